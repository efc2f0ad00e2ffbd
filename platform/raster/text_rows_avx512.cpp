// The text compositor's row writers built for AVX-512, chosen at run time
// when the processor has it: a word of the block is 64 Index8 pixels, one
// 64-byte vector, blended with the pen by the word as a lane mask (other
// ROPs: two logic operations first); the opaque box blends the two colours
// by the word. Xrgb32 takes a word as four 16-pixel vectors.
#include "text_internal.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw")
#include <immintrin.h>

namespace raster {
namespace {

// The bits of word k that lie inside [b0, b1).
inline uint64_t edge(int k, int b0, int b1) {
    const int lo = 64 * k;
    uint64_t m = ~0ull;
    if (lo < b0) m <<= b0 - lo;
    if (lo + 64 > b1) m &= ~0ull >> (lo + 64 - b1);
    return m;
}

// The words of a row a span covers, with the masks of its first and last.
struct Words {
    int k0, k1;
    uint64_t first, last;
    explicit Words(const BlockRect& r)
        : k0(r.b0 >> 6),
          k1((r.b1 - 1) >> 6),
          first(edge(k0, r.b0, r.b1)),
          last(edge(k1, r.b0, r.b1)) {
        if (k0 == k1) first = last = first & last;
    }
    uint64_t mask(int k) const { return k == k0 ? first : k == k1 ? last : ~0ull; }
};

// Where the 64 bytes of a word lie inside the destination row they are
// loaded, blended and stored whole (a masked store costs more on some
// processors); at the row's right end the masked forms keep to the row.
void index8_ink(uint8_t* row, ptrdiff_t stride, const BlockRect& r, uint32_t a, uint32_t x) {
    const __m512i va = _mm512_set1_epi8(static_cast<char>(a));
    const __m512i vx = _mm512_set1_epi8(static_cast<char>(x));
    const Words ws(r);
    for (int y = 0; y < r.rows; ++y, row += stride) {
        for (int k = ws.k0; k <= ws.k1; ++k) {
            uint64_t w = r.col[k * r.rh + y];
            if (!w) continue;
            w &= ws.mask(k);
            uint8_t* d = row + 64 * k;
            if (64 * k + 64 <= r.limit) {
                const __m512i v = _mm512_loadu_si512(d);
                const __m512i t = a ? _mm512_xor_si512(_mm512_and_si512(v, va), vx) : vx;
                _mm512_storeu_si512(d, _mm512_mask_mov_epi8(v, w, t));
            } else if (a == 0) {
                _mm512_mask_storeu_epi8(d, w, vx);
            } else {
                const __m512i v = _mm512_maskz_loadu_epi8(w, d);
                _mm512_mask_storeu_epi8(d, w, _mm512_xor_si512(_mm512_and_si512(v, va), vx));
            }
        }
    }
}

void index8_box(uint8_t* row, ptrdiff_t stride, const BlockRect& r, uint32_t c1, uint32_t c0) {
    const __m512i v1 = _mm512_set1_epi8(static_cast<char>(c1));
    const __m512i v0 = _mm512_set1_epi8(static_cast<char>(c0));
    const Words ws(r);
    for (int y = 0; y < r.rows; ++y, row += stride) {
        for (int k = ws.k0; k <= ws.k1; ++k) {
            const __m512i v = _mm512_mask_blend_epi8(r.col[k * r.rh + y], v0, v1);
            const uint64_t e = ws.mask(k);
            uint8_t* d = row + 64 * k;
            if (64 * k + 64 > r.limit)
                _mm512_mask_storeu_epi8(d, e, v);
            else if (e == ~0ull)
                _mm512_storeu_si512(d, v);
            else
                _mm512_storeu_si512(d, _mm512_mask_mov_epi8(_mm512_loadu_si512(d), e, v));
        }
    }
}

void xrgb32_ink(uint8_t* row, ptrdiff_t stride, const BlockRect& r, uint32_t a, uint32_t x) {
    const __m512i va = _mm512_set1_epi32(static_cast<int>(a));
    const __m512i vx = _mm512_set1_epi32(static_cast<int>(x));
    const Words ws(r);
    for (int y = 0; y < r.rows; ++y, row += stride) {
        for (int k = ws.k0; k <= ws.k1; ++k) {
            uint64_t w = r.col[k * r.rh + y];
            if (!w) continue;
            w &= ws.mask(k);
            uint32_t* d = reinterpret_cast<uint32_t*>(row) + 64 * k;
            for (int q = 0; q < 4; ++q, d += 16) {
                const __mmask16 m = static_cast<__mmask16>(w >> (16 * q));
                if (!m) continue;
                if (64 * k + 16 * q + 16 <= r.limit) {
                    const __m512i v = _mm512_loadu_si512(d);
                    const __m512i t = _mm512_xor_si512(_mm512_and_si512(v, va), vx);
                    _mm512_storeu_si512(d, _mm512_mask_mov_epi32(v, m, t));
                } else {
                    const __m512i v = _mm512_maskz_loadu_epi32(m, d);
                    _mm512_mask_storeu_epi32(d, m, _mm512_xor_si512(_mm512_and_si512(v, va), vx));
                }
            }
        }
    }
}

void xrgb32_box(uint8_t* row, ptrdiff_t stride, const BlockRect& r, uint32_t c1, uint32_t c0) {
    const __m512i v1 = _mm512_set1_epi32(static_cast<int>(c1));
    const __m512i v0 = _mm512_set1_epi32(static_cast<int>(c0));
    const Words ws(r);
    for (int y = 0; y < r.rows; ++y, row += stride) {
        for (int k = ws.k0; k <= ws.k1; ++k) {
            const uint64_t w = r.col[k * r.rh + y], e = ws.mask(k);
            uint32_t* d = reinterpret_cast<uint32_t*>(row) + 64 * k;
            for (int q = 0; q < 4; ++q, d += 16) {
                const __mmask16 em = static_cast<__mmask16>(e >> (16 * q));
                if (!em) continue;
                const __m512i v =
                    _mm512_mask_blend_epi32(static_cast<__mmask16>(w >> (16 * q)), v0, v1);
                if (64 * k + 16 * q + 16 > r.limit)
                    _mm512_mask_storeu_epi32(d, em, v);
                else if (em == 0xFFFF)
                    _mm512_storeu_si512(d, v);
                else
                    _mm512_storeu_si512(d, _mm512_mask_mov_epi32(_mm512_loadu_si512(d), em, v));
            }
        }
    }
}

}  // namespace
}  // namespace raster
#pragma GCC pop_options

namespace raster {
namespace {
bool wide_on = true;
}
const WideTextRows* wide_text_rows() {
    static const WideTextRows rows{index8_ink, index8_box, xrgb32_ink, xrgb32_box};
    static const bool have =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return have && wide_on ? &rows : nullptr;
}
void set_wide_text_rows(bool on) {
    wide_on = on;
}
}  // namespace raster
#else
namespace raster {
const WideTextRows* wide_text_rows() {
    return nullptr;
}
void set_wide_text_rows(bool) {}
}  // namespace raster
#endif
