#include "simd.h"

namespace raster::simd {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void fill32(uint8_t* d, size_t n, uint32_t v) {
    // 32-byte words, two a step: a 64-byte vector type is split by the
    // compiler wherever the processor has no 64-byte registers (the AVX2
    // clone), through the stack, and every call stalled on the reload.
    typedef uint32_t v8 __attribute__((vector_size(32)));
    const v8 w = v8{} + v;
    const size_t bytes = n * 4;
    if (bytes < 64) {
        for (size_t i = 0; i < n; ++i) std::memcpy(d + 4 * i, &v, 4);
        return;
    }
    // First and last 64 bytes unaligned, whole aligned blocks between (d is
    // 4-aligned, so every 4-aligned offset sees the same 32 bytes).
    std::memcpy(d, &w, 32);
    std::memcpy(d + 32, &w, 32);
    uint8_t* p = d + ((64 - (reinterpret_cast<uintptr_t>(d) & 63)) & 63);
    uint8_t* const end = d + bytes;
    for (; p + 64 <= end; p += 64) {
        std::memcpy(p, &w, 32);
        std::memcpy(p + 32, &w, 32);
    }
    std::memcpy(end - 64, &w, 32);
    std::memcpy(end - 32, &w, 32);
}

namespace {
typedef uint8_t v32 __attribute__((vector_size(32), may_alias));               // aligned stores
typedef uint8_t v32u __attribute__((vector_size(32), may_alias, aligned(1)));  // unaligned
typedef uint16_t w16 __attribute__((vector_size(32), may_alias));              // for shifts

// The first and last 32 bytes unaligned, aligned 32-byte words between
// (n >= 32, so the two ends cover whatever the aligned words leave).
inline void fill_run(uint8_t* d, uint8_t v, size_t n) {
    const v32 w = v32{} + v;
    *reinterpret_cast<v32u*>(d) = w;
    size_t i = (32 - (reinterpret_cast<uintptr_t>(d) & 31)) & 31;
    for (; i + 64 <= n; i += 64) {
        *reinterpret_cast<v32*>(d + i) = w;
        *reinterpret_cast<v32*>(d + i + 32) = w;
    }
    if (i + 32 <= n) *reinterpret_cast<v32*>(d + i) = w;
    *reinterpret_cast<v32u*>(d + n - 32) = w;
}
}  // namespace

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// 32-byte words: 64-byte ones measured no faster for these row lengths.
#define RAVIX_WIDE __attribute__((target_clones("avx2", "default")))
#else
#define RAVIX_WIDE
#endif

RAVIX_WIDE void fill8_long(uint8_t* d, uint8_t v, size_t n) {
    fill_run(d, v, n);
}

RAVIX_WIDE void fill8_rows(uint8_t* d, ptrdiff_t stride, uint8_t v, size_t n, int rows) {
    for (; rows > 0; --rows, d += stride) fill_run(d, v, n);
}

RAVIX_WIDE void copy_rows(uint8_t* d, ptrdiff_t dstride, const uint8_t* s, ptrdiff_t sstride,
                          size_t n, int rows) {
    for (; rows > 0; --rows, d += dstride, s += sstride) {
        // Both ends read before any store: with no overlap inside a row the
        // order of the stores does not matter.
        const v32 first = *reinterpret_cast<const v32u*>(s),
                  last = *reinterpret_cast<const v32u*>(s + n - 32);
        size_t i = (32 - (reinterpret_cast<uintptr_t>(d) & 31)) & 31;
        for (; i + 64 <= n; i += 64) {
            const v32 a = *reinterpret_cast<const v32u*>(s + i),
                      b = *reinterpret_cast<const v32u*>(s + i + 32);
            *reinterpret_cast<v32*>(d + i) = a;
            *reinterpret_cast<v32*>(d + i + 32) = b;
        }
        if (i + 32 <= n) *reinterpret_cast<v32*>(d + i) = *reinterpret_cast<const v32u*>(s + i);
        *reinterpret_cast<v32u*>(d) = first;
        *reinterpret_cast<v32u*>(d + n - 32) = last;
    }
}

RAVIX_WIDE void xor_rows(uint8_t* d, ptrdiff_t stride, const uint8_t* x32, size_t n, int rows) {
    typedef uint8_t v16u __attribute__((vector_size(16), may_alias, aligned(1)));
    const v32 x = *reinterpret_cast<const v32u*>(x32);
    for (; rows > 0; --rows, d += stride) {
        // Every byte once (a second XOR would undo the first): whole words,
        // then the tail in halving pieces, each against its place in the pattern.
        size_t i = 0;
        for (; i + 32 <= n; i += 32) *reinterpret_cast<v32u*>(d + i) ^= x;
        if (i + 16 <= n) {
            *reinterpret_cast<v16u*>(d + i) ^= *reinterpret_cast<const v16u*>(x32);
            i += 16;
        }
        if (i + 8 <= n) {
            uint64_t w, p;
            std::memcpy(&w, d + i, 8);
            std::memcpy(&p, x32 + (i & 31), 8);
            w ^= p;
            std::memcpy(d + i, &w, 8);
            i += 8;
        }
        for (; i < n; ++i) d[i] ^= x32[i & 31];
    }
}

// Bytes shifted as 16-bit lanes, then masked: the bits a lane carries
// across its middle are exactly the ones the masks drop.
#define RAVIX_SHIFTED(j)                                                 \
    ((v32)((w16) * reinterpret_cast<const v32u*>(r + (j)) << sh) & hi) | \
        ((v32)((w16) * reinterpret_cast<const v32u*>(r + (j) + 1) >> (8 - sh)) & lo)

// One run of shift_bits_left, the masks made by the caller.
#define RAVIX_SHIFT_RUN(out)                                                                     \
    do {                                                                                         \
        /* The last word first: it overlaps the one before it, whose bytes come out the same. */ \
        const v32 last = RAVIX_SHIFTED(n - 32);                                                  \
        for (size_t j = 0; j + 32 <= n; j += 32)                                                 \
            *reinterpret_cast<v32u*>((out) + j) = RAVIX_SHIFTED(j);                              \
        *reinterpret_cast<v32u*>((out) + n - 32) = last;                                         \
    } while (0)

RAVIX_WIDE void shift_bits_left(uint8_t* out, const uint8_t* r, size_t n, int sh) {
    const uint8_t hb = static_cast<uint8_t>(0xFFu << sh),
                  lb = static_cast<uint8_t>(0xFFu >> (8 - sh));
    const v32 hi = v32{} + hb, lo = v32{} + lb;
    RAVIX_SHIFT_RUN(out);
}

RAVIX_WIDE void shift_bits_rows(uint8_t* d, ptrdiff_t dstride, const uint8_t* r, ptrdiff_t sstride,
                                size_t n, int sh, int rows, uint8_t first, uint8_t last_mask) {
    const uint8_t hb = static_cast<uint8_t>(0xFFu << sh),
                  lb = static_cast<uint8_t>(0xFFu >> (8 - sh));
    const v32 hi = v32{} + hb, lo = v32{} + lb;
    for (; rows > 0; --rows, d += dstride, r += sstride) {
        // The edge bytes from the source and the old row first: a byte read
        // back from the row's fresh vector stores would wait for them.
        const uint8_t f0 =
            static_cast<uint8_t>((((r[0] << sh) | (r[1] >> (8 - sh))) & first) | (d[0] & ~first));
        const uint8_t f1 = static_cast<uint8_t>(
            (((r[n - 1] << sh) | (r[n] >> (8 - sh))) & last_mask) | (d[n - 1] & ~last_mask));
        RAVIX_SHIFT_RUN(d);
        d[0] = f0;
        d[n - 1] = f1;
    }
}
#undef RAVIX_SHIFT_RUN
#undef RAVIX_SHIFTED

}  // namespace raster::simd
