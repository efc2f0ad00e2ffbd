// The ROP3 row kernels built for AVX2 (32-byte words), chosen at run time
// when the processor has it.
#include <array>
#include <cstring>
#include <utility>

#include "rop.h"
#include "rop3_rows.h"
#include "simd.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC target("avx2")

namespace raster::detail {
namespace {
namespace avx2 {

typedef uint64_t V __attribute__((vector_size(32)));
#include "rop3_rows_impl.h"
#include "rop3_tables.h"

}  // namespace avx2
}  // namespace
}  // namespace raster::detail
#pragma GCC pop_options

namespace raster::detail {
const std::array<Rop3Row, 256>* rop3_rows_avx2(bool mask_always) {
    if (!__builtin_cpu_supports("avx2")) return nullptr;
    return mask_always ? &avx2::kMaskedRows : &avx2::kRows;
}
const std::array<Rop3Rect, 256>* rop3_rects_avx2(bool mask_always) {
    if (!__builtin_cpu_supports("avx2")) return nullptr;
    return mask_always ? &avx2::kMaskedRects : &avx2::kRects;
}
}  // namespace raster::detail
#else
namespace raster::detail {
const std::array<Rop3Row, 256>* rop3_rows_avx2(bool) { return nullptr; }
const std::array<Rop3Rect, 256>* rop3_rects_avx2(bool) { return nullptr; }
}  // namespace raster::detail
#endif
