// Wide words for the hot loops: 16-byte vectors through GCC's vector
// extensions (SSE2 on x86-64, NEON elsewhere), loaded and stored unaligned.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace raster::simd {

typedef uint64_t v2 __attribute__((vector_size(16)));

inline v2 ld(const void* p) {
    v2 v;
    std::memcpy(&v, p, 16);
    return v;
}
inline void st(void* p, v2 v) { std::memcpy(p, &v, 16); }
inline uint64_t ld8(const void* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void st8(void* p, uint64_t v) { std::memcpy(p, &v, 8); }

}  // namespace raster::simd

namespace raster::simd {
// Long runs and whole blocks of rows, with the widest stores the machine
// has (chosen once at load time) and the stores aligned: the C library's
// memset and memcpy take their string-instruction paths at a few hundred
// bytes, which on these machines cost two to three times the vector loop
// for the row lengths a screen has. n >= 32 in all three.
void fill8_long(uint8_t* d, uint8_t v, size_t n);
void fill8_rows(uint8_t* d, ptrdiff_t stride, uint8_t v, size_t n, int rows);
// Rows of n bytes from s to d; a source row never overlaps its destination
// row (rows may overlap one another: they are taken in the order given).
void copy_rows(uint8_t* d, ptrdiff_t dstride, const uint8_t* s, ptrdiff_t sstride, size_t n,
               int rows);
// out[j] = (r[j] << sh) | (r[j + 1] >> (8 - sh)) for j < n (1 <= sh <= 7,
// n >= 32; reads r[0..n]): a 1-bit row moved left by sh bits.
void shift_bits_left(uint8_t* out, const uint8_t* r, size_t n, int sh);
// Rows of that: n >= 33 bytes of each destination row from the source row
// (reading s[0..n]), keeping the bits outside `first` in the first byte and
// outside `last` in the last.
void shift_bits_rows(uint8_t* d, ptrdiff_t dstride, const uint8_t* s, ptrdiff_t sstride, size_t n, int sh,
                     int rows, uint8_t first, uint8_t last);
// Rows of n bytes (any n) XORed with a 32-byte pattern that repeats from
// each row's first byte.
void xor_rows(uint8_t* d, ptrdiff_t stride, const uint8_t* x32, size_t n, int rows);

// n bytes of v at d: short runs in line with overlapping stores (a call
// into the C library costs more than they do), long ones by fill8_long.
inline void fill8(uint8_t* d, uint8_t v, size_t n) {
    const uint64_t w8 = 0x0101010101010101ull * v;
    if (n >= 16 && n <= 64) {
        const v2 w = v2{} + w8;
        st(d, w);
        st(d + n - 16, w);
        if (n > 32) {
            st(d + 16, w);
            st(d + n - 32, w);
        }
    } else if (n >= 8 && n < 16) {
        st8(d, w8);
        st8(d + n - 8, w8);
    } else if (n >= 4 && n < 8) {
        const uint32_t w4 = static_cast<uint32_t>(w8);
        std::memcpy(d, &w4, 4);
        std::memcpy(d + n - 4, &w4, 4);
    } else if (n < 4) {
        for (size_t i = 0; i < n; ++i) d[i] = v;
    } else {
        fill8_long(d, v, n);
    }
}

// n <= 128 bytes from s to d, which do not overlap: in line, whole 16-byte
// words with the last one overlapping its neighbour.
inline void copy_short(uint8_t* d, const uint8_t* s, size_t n) {
    if (n >= 16) {
        const v2 last = ld(s + n - 16);
        for (size_t i = 0; i + 16 < n; i += 16) st(d + i, ld(s + i));
        st(d + n - 16, last);
    } else if (n >= 8) {
        const uint64_t a = ld8(s), b = ld8(s + n - 8);
        st8(d, a);
        st8(d + n - 8, b);
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(d, &a, 4);
        std::memcpy(d + n - 4, &b, 4);
    } else {
        for (size_t i = 0; i < n; ++i) d[i] = s[i];
    }
}

// n 32-bit words of value v at d (4-aligned); uses the widest stores the
// machine has (chosen once at load time).
void fill32(uint8_t* d, size_t n, uint32_t v);
}  // namespace raster::simd
