#include "simd.h"

namespace raster::simd {

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void fill32(uint8_t* d, size_t n, uint32_t v) {
    typedef uint32_t v8 __attribute__((vector_size(32)));
    const v8 w = {v, v, v, v, v, v, v, v};
    size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        std::memcpy(d + 4 * i, &w, 32);
        std::memcpy(d + 4 * i + 32, &w, 32);
    }
    for (; i < n; ++i) std::memcpy(d + 4 * i, &v, 4);
}

}  // namespace raster::simd
