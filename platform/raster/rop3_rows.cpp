#include "rop3_rows.h"

#include <array>
#include <utility>

#include "rop.h"
#include "simd.h"

namespace raster::detail {
namespace {

// The 16 functions of (s, d), indexed by their truth table (bit s<<1|d).
template <int C, class T>
inline T f2(T s, T d) {
    if constexpr (C == 0x0) return s ^ s;
    else if constexpr (C == 0x1) return ~(s | d);
    else if constexpr (C == 0x2) return ~s & d;
    else if constexpr (C == 0x3) return ~s;
    else if constexpr (C == 0x4) return s & ~d;
    else if constexpr (C == 0x5) return ~d;
    else if constexpr (C == 0x6) return s ^ d;
    else if constexpr (C == 0x7) return ~(s & d);
    else if constexpr (C == 0x8) return s & d;
    else if constexpr (C == 0x9) return ~(s ^ d);
    else if constexpr (C == 0xA) return d;
    else if constexpr (C == 0xB) return ~s | d;
    else if constexpr (C == 0xC) return s;
    else if constexpr (C == 0xD) return s | ~d;
    else if constexpr (C == 0xE) return s | d;
    else return ~(s ^ s);
}

template <int R, class T>
inline T f3(T p, T s, T d) {
    constexpr int lo = R & 0xF, hi = (R >> 4) & 0xF;
    if constexpr (lo == hi) {
        return f2<lo>(s, d);
    } else if constexpr (lo == 0) {
        return p & f2<hi>(s, d);
    } else if constexpr (hi == 0) {
        return ~p & f2<lo>(s, d);
    } else if constexpr (lo == 0xF) {
        return ~p | f2<hi>(s, d);
    } else if constexpr (hi == 0xF) {
        return p | f2<lo>(s, d);
    } else if constexpr (lo == (~hi & 0xF)) {
        return ~p ^ f2<hi>(s, d);
    } else {
        T a = f2<lo>(s, d);
        return a ^ (p & (a ^ f2<hi>(s, d)));
    }
}

template <int R, bool Always>
void row(uint8_t* d, const uint8_t* s, const uint8_t* p, size_t n, const uint8_t* mask) {
    constexpr bool masked = Always || (R & 1);
    // Operands the code does not read may be null: never load them.
    constexpr bool P = rop3_uses_pattern(R), S = rop3_uses_source(R), D = rop3_uses_dest(R);
    const simd::v2 z{0, 0};
    size_t i = 0;
    if (n >= 32) {
        const simd::v2 m0 = simd::ld(mask), m1 = simd::ld(mask + 16);
        for (; i + 32 <= n; i += 32) {
            simd::v2 r0 = f3<R>(P ? simd::ld(p + i) : z, S ? simd::ld(s + i) : z, D ? simd::ld(d + i) : z);
            simd::v2 r1 = f3<R>(P ? simd::ld(p + i + 16) : z, S ? simd::ld(s + i + 16) : z,
                                D ? simd::ld(d + i + 16) : z);
            if constexpr (masked) r0 &= m0, r1 &= m1;
            simd::st(d + i, r0);
            simd::st(d + i + 16, r1);
        }
    }
    for (; i + 8 <= n; i += 8) {
        uint64_t r = f3<R>(P ? simd::ld8(p + i) : 0, S ? simd::ld8(s + i) : 0, D ? simd::ld8(d + i) : 0);
        if constexpr (masked) r &= simd::ld8(mask + (i & 31));
        simd::st8(d + i, r);
    }
    for (; i < n; ++i) {
        uint8_t r = static_cast<uint8_t>(f3<R>(P ? p[i] : 0, S ? s[i] : 0, D ? d[i] : 0));
        if constexpr (masked) r &= mask[i & 31];
        d[i] = r;
    }
}

template <bool Always, size_t... I>
constexpr std::array<Rop3Row, 256> make_table(std::index_sequence<I...>) {
    return {&row<static_cast<int>(I), Always>...};
}

constexpr std::array<Rop3Row, 256> kRows = make_table<false>(std::make_index_sequence<256>{});
constexpr std::array<Rop3Row, 256> kMaskedRows = make_table<true>(std::make_index_sequence<256>{});

}  // namespace

Rop3Row rop3_row(uint8_t rop, bool mask_always) { return mask_always ? kMaskedRows[rop] : kRows[rop]; }

}  // namespace raster::detail
