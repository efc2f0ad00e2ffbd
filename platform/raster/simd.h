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
// n 32-bit words of value v at d (4-aligned); uses the widest stores the
// machine has (chosen once at load time).
void fill32(uint8_t* d, size_t n, uint32_t v);
}  // namespace raster::simd
