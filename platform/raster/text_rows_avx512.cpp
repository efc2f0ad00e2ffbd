// The text compositor's row writers built for AVX-512, chosen at run time
// when the processor has it: a word of the block is 64 Index8 pixels, so one
// masked store writes them (copy), or a masked load, two logic operations
// and a masked store (other ROPs); the opaque box blends the two colours by
// the word and stores under the span's edge mask. Xrgb32 takes a word as
// four 16-pixel stores. Masked-off lanes are neither read nor written, so a
// span's edges need no care.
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

void index8_ink(uint8_t* row, const BlockRow& r, uint32_t a, uint32_t x) {
    const __m512i va = _mm512_set1_epi8(static_cast<char>(a));
    const __m512i vx = _mm512_set1_epi8(static_cast<char>(x));
    for (int k = r.b0 >> 6; k <= (r.b1 - 1) >> 6; ++k) {
        uint64_t w = r.col[k * r.rh];
        if (!w) continue;
        w &= edge(k, r.b0, r.b1);
        uint8_t* d = row + 64 * k;
        if (a == 0) {
            _mm512_mask_storeu_epi8(d, w, vx);
        } else {
            const __m512i v = _mm512_maskz_loadu_epi8(w, d);
            _mm512_mask_storeu_epi8(d, w, _mm512_xor_si512(_mm512_and_si512(v, va), vx));
        }
    }
}

void index8_box(uint8_t* row, const BlockRow& r, uint32_t c1, uint32_t c0) {
    const __m512i v1 = _mm512_set1_epi8(static_cast<char>(c1));
    const __m512i v0 = _mm512_set1_epi8(static_cast<char>(c0));
    for (int k = r.b0 >> 6; k <= (r.b1 - 1) >> 6; ++k) {
        const uint64_t w = r.col[k * r.rh];
        _mm512_mask_storeu_epi8(row + 64 * k, edge(k, r.b0, r.b1),
                                _mm512_mask_blend_epi8(w, v0, v1));
    }
}

void xrgb32_ink(uint8_t* row, const BlockRow& r, uint32_t a, uint32_t x) {
    const __m512i va = _mm512_set1_epi32(static_cast<int>(a));
    const __m512i vx = _mm512_set1_epi32(static_cast<int>(x));
    for (int k = r.b0 >> 6; k <= (r.b1 - 1) >> 6; ++k) {
        uint64_t w = r.col[k * r.rh];
        if (!w) continue;
        w &= edge(k, r.b0, r.b1);
        uint32_t* d = reinterpret_cast<uint32_t*>(row) + 64 * k;
        for (int q = 0; q < 4; ++q, d += 16) {
            const __mmask16 m = static_cast<__mmask16>(w >> (16 * q));
            if (!m) continue;
            const __m512i v = _mm512_maskz_loadu_epi32(m, d);
            _mm512_mask_storeu_epi32(d, m, _mm512_xor_si512(_mm512_and_si512(v, va), vx));
        }
    }
}

void xrgb32_box(uint8_t* row, const BlockRow& r, uint32_t c1, uint32_t c0) {
    const __m512i v1 = _mm512_set1_epi32(static_cast<int>(c1));
    const __m512i v0 = _mm512_set1_epi32(static_cast<int>(c0));
    for (int k = r.b0 >> 6; k <= (r.b1 - 1) >> 6; ++k) {
        const uint64_t w = r.col[k * r.rh], e = edge(k, r.b0, r.b1);
        uint32_t* d = reinterpret_cast<uint32_t*>(row) + 64 * k;
        for (int q = 0; q < 4; ++q, d += 16) {
            const __mmask16 em = static_cast<__mmask16>(e >> (16 * q));
            if (em)
                _mm512_mask_storeu_epi32(
                    d, em, _mm512_mask_blend_epi32(static_cast<__mmask16>(w >> (16 * q)), v0, v1));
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
