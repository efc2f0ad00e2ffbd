#include "rop3_rows.h"

#include <array>
#include <cstring>
#include <utility>

#include "rop.h"
#include "simd.h"

namespace raster::detail {

// The AVX2 build of the kernels (rop3_rows_avx2.cpp), when the machine has it.
const std::array<Rop3Row, 256>* rop3_rows_avx2(bool mask_always);
const std::array<Rop3Rect, 256>* rop3_rects_avx2(bool mask_always);

namespace {

typedef uint64_t V __attribute__((vector_size(16)));
#include "rop3_rows_impl.h"

template <bool Always, size_t... I>
constexpr std::array<Rop3Row, 256> make_table(std::index_sequence<I...>) {
    return {&row<static_cast<int>(I), Always>...};
}

constexpr std::array<Rop3Row, 256> kRows = make_table<false>(std::make_index_sequence<256>{});
constexpr std::array<Rop3Row, 256> kMaskedRows = make_table<true>(std::make_index_sequence<256>{});

template <bool Always, size_t... I>
constexpr std::array<Rop3Rect, 256> make_rects(std::index_sequence<I...>) {
    return {&rect<static_cast<int>(I), Always>...};
}

constexpr std::array<Rop3Rect, 256> kRects = make_rects<false>(std::make_index_sequence<256>{});
constexpr std::array<Rop3Rect, 256> kMaskedRects = make_rects<true>(std::make_index_sequence<256>{});

const std::array<Rop3Row, 256>* pick(bool mask_always) {
    if (const auto* t = rop3_rows_avx2(mask_always)) return t;
    return mask_always ? &kMaskedRows : &kRows;
}

const std::array<Rop3Rect, 256>* pick_rects(bool mask_always) {
    if (const auto* t = rop3_rects_avx2(mask_always)) return t;
    return mask_always ? &kMaskedRects : &kRects;
}

}  // namespace

Rop3Rect rop3_rect(uint8_t rop, bool mask_always) {
    static const std::array<Rop3Rect, 256>* plain = pick_rects(false);
    static const std::array<Rop3Rect, 256>* masked = pick_rects(true);
    return (*(mask_always ? masked : plain))[rop];
}

Rop3Row rop3_row(uint8_t rop, bool mask_always) {
    static const std::array<Rop3Row, 256>* plain = pick(false);
    static const std::array<Rop3Row, 256>* masked = pick(true);
    return (*(mask_always ? masked : plain))[rop];
}

}  // namespace raster::detail
