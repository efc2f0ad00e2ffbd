#include "simd.h"

namespace raster::simd {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void fill32(uint8_t* d, size_t n, uint32_t v) {
    typedef uint32_t v16 __attribute__((vector_size(64)));
    const v16 w = {v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v};
    const size_t bytes = n * 4;
    if (bytes < 64) {
        for (size_t i = 0; i < n; ++i) std::memcpy(d + 4 * i, &v, 4);
        return;
    }
    // First and last 64 bytes unaligned, whole aligned blocks between (d is
    // 4-aligned, so every 4-aligned offset sees the same 64 bytes).
    std::memcpy(d, &w, 64);
    uint8_t* p = d + ((64 - (reinterpret_cast<uintptr_t>(d) & 63)) & 63);
    uint8_t* const end = d + bytes;
    for (; p + 64 <= end; p += 64) std::memcpy(p, &w, 64);
    std::memcpy(end - 64, &w, 64);
}

}  // namespace raster::simd
