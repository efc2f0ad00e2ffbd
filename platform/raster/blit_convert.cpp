#include "blit_convert.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace raster::detail {

namespace {
inline uint64_t be64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    return v;
}
inline void put_be64(uint8_t* p, uint64_t v) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    v = __builtin_bswap64(v);
#endif
    std::memcpy(p, &v, 8);
}

// One bit per byte of v (little-endian: the byte at the lowest address is the
// leftmost pixel), 1 where the byte equals the matching byte of b, packed MSB
// first: the leftmost pixel becomes bit 7.
inline unsigned eq_bits8(uint64_t v, uint64_t b) {
    const uint64_t t = ~(v ^ b);  // 0xFF bytes where equal
    const uint64_t hi = ((t & 0x7F7F7F7F7F7F7F7Full) + 0x0101010101010101ull) & t & 0x8080808080808080ull;
    // Byte k's flag (bit 8k+7) lands on bit 63-k: only the diagonal terms reach the top byte.
    return static_cast<unsigned>(((hi >> 7) * 0x8040201008040201ull) >> 56);
}
struct Reverse {
    uint8_t v[256];
    constexpr Reverse() : v() {
        for (int i = 0; i < 256; ++i) {
            int r = 0;
            for (int k = 0; k < 8; ++k) r |= ((i >> k) & 1) << (7 - k);
            v[i] = static_cast<uint8_t>(r);
        }
    }
};
[[maybe_unused]] constexpr Reverse kReverse;
}  // namespace

void fetch_bits(const uint8_t* row, long row_bits, long start, uint8_t* out, int nbytes) {
    const long row_bytes = (row_bits + 7) >> 3;
    auto byte_at = [&](long i) -> unsigned { return (i >= 0 && i < row_bytes) ? row[i] : 0u; };
    const long b = start >> 3;  // arithmetic shift: floor for negative starts
    const int sh = static_cast<int>(start & 7);
    // Output bytes j in [j0, j1) read only bytes inside the row: no checks there.
    long j0 = std::max(0L, -b), j1 = std::min<long>(nbytes, row_bytes - b - (sh ? 1 : 0));
    if (j1 < j0) j1 = j0;
    for (long j = 0; j < std::min<long>(j0, nbytes); ++j)
        out[j] = static_cast<uint8_t>((byte_at(b + j) << sh) | (sh ? byte_at(b + j + 1) >> (8 - sh) : 0));
    if (sh == 0) {
        if (j1 > j0) std::memcpy(out + j0, row + b + j0, static_cast<size_t>(j1 - j0));
    } else {
        const uint8_t* r = row + b;
        long j = j0;
        if (j1 - j0 >= 32) {
            simd::shift_bits_left(out + j0, r + j0, static_cast<size_t>(j1 - j0), sh);
            j = j1;
        }
        // Eight output bytes per step from nine input bytes, as big-endian words.
        for (; j + 8 <= j1; j += 8) {
            const uint64_t w = be64(r + j);
            put_be64(out + j, (w << sh) | (r[j + 8] >> (8 - sh)));
        }
        if (j < j1 && j1 - j0 >= 8) {
            // The rest as one word overlapping the last (the same bytes again).
            const long k = j1 - 8;
            put_be64(out + k, (be64(r + k) << sh) | (r[k + 8] >> (8 - sh)));
            j = j1;
        }
        for (; j < j1; ++j) out[j] = static_cast<uint8_t>((r[j] << sh) | (r[j + 1] >> (8 - sh)));
    }
    for (long j = std::max(j0, j1); j < nbytes; ++j)
        out[j] = static_cast<uint8_t>((byte_at(b + j) << sh) | (sh ? byte_at(b + j + 1) >> (8 - sh) : 0));
    // Bits at or past row_bits are padding: clear them so they never leak.
    const long last = start + 8L * nbytes;
    if (last > row_bits) {
        long k = std::max(row_bits, start) - start;  // first output bit to clear
        out[k >> 3] = static_cast<uint8_t>(out[k >> 3] & ~(0xFFu >> (k & 7)));
        for (long j = (k >> 3) + 1; j < nbytes; ++j) out[j] = 0;
    }
}

namespace {

// Expansion tables for one (zero, one) pair, rebuilt only when the pair changes.
struct Expand8 {
    bool valid = false;
    Pixel zero = 0, one = 0;
    uint64_t t[256];
    void build(Pixel z, Pixel o) {
        if (valid && z == zero && o == one) return;
        zero = z, one = o, valid = true;
        for (int b = 0; b < 256; ++b) {
            uint64_t w = 0;
            for (int j = 0; j < 8; ++j) w |= static_cast<uint64_t>(((b >> (7 - j)) & 1) ? (o & 0xFF) : (z & 0xFF)) << (8 * j);
            t[b] = w;
        }
    }
};
struct Expand32 {
    bool valid = false;
    Pixel zero = 0, one = 0;
    uint32_t t[256][8];
    void build(Pixel z, Pixel o) {
        if (valid && z == zero && o == one) return;
        zero = z, one = o, valid = true;
        for (int b = 0; b < 256; ++b)
            for (int j = 0; j < 8; ++j) t[b][j] = ((b >> (7 - j)) & 1) ? o : z;
    }
};
thread_local Expand8 g_e8;
thread_local Expand32 g_e32;

}  // namespace

void expand_mono(const uint8_t* row, long row_bits, long sx, int n, Format to, Pixel zero, Pixel one,
                 uint8_t* out) {
    const int nbytes = (n + 7) >> 3;
    uint8_t stack[256];
    std::unique_ptr<uint8_t[]> heap;
    uint8_t* bits = stack;
    if (nbytes > static_cast<int>(sizeof stack)) heap.reset(bits = new uint8_t[nbytes]);
    const uint8_t* src = row + (sx >> 3);
    if ((sx & 7) || sx < 0 || sx + n > row_bits) fetch_bits(row, row_bits, sx, bits, nbytes);
    else bits = const_cast<uint8_t*>(src);  // aligned: read the row in place
    const int full = n >> 3, rest = n & 7;
    if (to == Format::Index8) {
        g_e8.build(zero, one);
        for (int j = 0; j < full; ++j) std::memcpy(out + 8 * j, &g_e8.t[bits[j]], 8);
        if (rest) std::memcpy(out + 8 * full, &g_e8.t[bits[full]], static_cast<size_t>(rest));
    } else {
        g_e32.build(zero & 0xFFFFFF, one & 0xFFFFFF);
        for (int j = 0; j < full; ++j) std::memcpy(out + 32 * j, g_e32.t[bits[j]], 32);
        if (rest) std::memcpy(out + 32 * full, g_e32.t[bits[full]], static_cast<size_t>(rest) * 4);
    }
}

void expand_mono_rect(const Surface& src, Point s0, Surface& dst, const Rect& r, Pixel zero, Pixel one) {
    const int n = r.width(), full = n >> 3, rest = n & 7, nbytes = (n + 7) >> 3;
    thread_local std::vector<uint8_t> buf;
    if (buf.size() < static_cast<size_t>(nbytes)) buf.resize(static_cast<size_t>(nbytes));
    const long row_bits = src.width();
    const bool aligned = (s0.x & 7) == 0;  // the caller keeps the source inside the surface
    const uint64_t* t8 = nullptr;
    const uint32_t(*t32)[8] = nullptr;
    if (dst.format() == Format::Index8) g_e8.build(zero, one), t8 = g_e8.t;
    else g_e32.build(zero & 0xFFFFFF, one & 0xFFFFFF), t32 = g_e32.t;
    for (int y = r.top; y < r.bottom; ++y) {
        const uint8_t* srow = src.row(s0.y + (y - r.top));
        const uint8_t* bits = srow + (s0.x >> 3);
        if (!aligned) {
            fetch_bits(srow, row_bits, s0.x, buf.data(), nbytes);
            bits = buf.data();
        }
        if (t8) {
            uint8_t* d = dst.row(y) + r.left;
            int j = 0;
            // Two lookups joined into one 16-byte store: stores are what this loop waits on.
            for (; j + 2 <= full; j += 2) {
                const simd::v2 v = {t8[bits[j]], t8[bits[j + 1]]};
                simd::st(d + 8 * j, v);
            }
            for (; j < full; ++j) std::memcpy(d + 8 * j, &t8[bits[j]], 8);
            if (rest) std::memcpy(d + 8 * full, &t8[bits[full]], static_cast<size_t>(rest));
        } else {
            uint8_t* d = dst.row(y) + 4 * static_cast<size_t>(r.left);
            for (int j = 0; j < full; ++j) std::memcpy(d + 32 * j, t32[bits[j]], 32);
            if (rest) std::memcpy(d + 32 * full, t32[bits[full]], static_cast<size_t>(rest) * 4);
        }
    }
}

// Packs n flags into bits from bit `bit0` of out: one(i) gives pixel i's
// flag, eight(i) the byte of pixels i..i+7 (MSB first). Every output byte is
// built in a register and stored once; bits outside the n are 0.
template <class One, class Eight>
static inline void pack_bits(int n, int bit0, uint8_t* out, One one, Eight eight) {
    int i = 0;
    if (bit0) {
        unsigned v = 0;
        for (int k = bit0; k < 8 && i < n; ++k, ++i) v |= one(i) << (7 - k);
        *out++ = static_cast<uint8_t>(v);
    }
    for (; i + 8 <= n; i += 8) *out++ = static_cast<uint8_t>(eight(i));
    if (i < n) {
        unsigned v = 0;
        for (int k = 7; i < n; ++i, --k) v |= one(i) << k;
        *out = static_cast<uint8_t>(v);
    }
}

void compare_to_mono(const uint8_t* src, Format from, int n, Pixel bg, int bit0, uint8_t* out) {
    if (from == Format::Index8) {
        const uint8_t b = static_cast<uint8_t>(bg);
        const uint64_t bb = 0x0101010101010101ull * b;
        pack_bits(n, bit0, out, [&](int i) -> unsigned { return src[i] == b; },
                  [&](int i) -> unsigned {
                      uint64_t v;
                      std::memcpy(&v, src + i, 8);
                      return eq_bits8(v, bb);
                  });
        return;
    }
    const uint32_t b = bg & 0xFFFFFF;
    auto one = [&](int i) -> unsigned {
        uint32_t v;
        std::memcpy(&v, src + 4 * i, 4);
        return (v & 0xFFFFFF) == b;
    };
#if defined(__SSE2__)
    // Four lanes per compare; the lane masks come out with pixel k in bit k.
    const __m128i mk = _mm_set1_epi32(0xFFFFFF), bv = _mm_set1_epi32(static_cast<int>(b));
    pack_bits(n, bit0, out, one, [&](int i) -> unsigned {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4 * i + 16));
        const unsigned m = static_cast<unsigned>(
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(lo, mk), bv))) |
            (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(hi, mk), bv))) << 4));
        return kReverse.v[m];
    });
#else
    pack_bits(n, bit0, out, one, [&](int i) -> unsigned {
        unsigned v = 0;
        for (int k = 0; k < 8; ++k) v = (v << 1) | one(i + k);
        return v;
    });
#endif
}

namespace {
// Nearest-colour lookups are slow; a direct-mapped cache keeps repeated colours cheap.
struct NearestCache {
    const Palette* pal = nullptr;
    uint32_t key[1024];
    uint8_t val[1024];
    void reset(const Palette* p) {
        if (p == pal) return;
        pal = p;
        std::memset(key, 0xFF, sizeof key);
    }
    uint8_t get(Rgb c) {
        uint32_t h = (c * 2654435761u) >> 22;
        if (key[h] != c) {
            key[h] = c;
            val[h] = static_cast<uint8_t>(nearest_pixel(ColorSpace{Format::Index8, pal}, c));
        }
        return val[h];
    }
};
thread_local NearestCache g_near;
}  // namespace

void convert_colour(const uint8_t* src, Format from, int n, Format to, const BlitOp& op, uint8_t* out) {
    if (from == Format::Index8 && to == Format::Xrgb32) {
        const Palette& p = op.src_palette && op.src_palette->size ? *op.src_palette : standard_palette_256();
        for (int i = 0; i < n; ++i) {
            uint32_t v = p.entries[src[i] % static_cast<unsigned>(p.size)];
            std::memcpy(out + 4 * i, &v, 4);
        }
    } else {
        g_near.reset(op.dst_palette && op.dst_palette->size ? op.dst_palette : &standard_palette_256());
        for (int i = 0; i < n; ++i) {
            uint32_t v;
            std::memcpy(&v, src + 4 * i, 4);
            out[i] = g_near.get(v & 0xFFFFFF);
        }
    }
}

}  // namespace raster::detail
