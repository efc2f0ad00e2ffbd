/*
 * Looks up the kernel for a ROP3 code, either a row or a whole rectangle, in one of two 256-entry
 * tables, masked or plain. The AVX2 tables win when the processor supports them, else the ones
 * built here on 16-byte words serve.
 */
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

// Must precede the two includes, whose templates take their word width from V.
typedef uint64_t V __attribute__((vector_size(16)));
#include "rop3_rows_impl.h"
#include "rop3_tables.h"

const std::array<Rop3Row, 256>* pick(bool mask_always) {
    if (const auto* t = rop3_rows_avx2(mask_always)) return t;
    return mask_always ? &kMaskedRows : &kRows;
}

const std::array<Rop3Rect, 256>* pick_rects(bool mask_always) {
    if (const auto* t = rop3_rects_avx2(mask_always)) return t;
    return mask_always ? &kMaskedRects : &kRects;
}

}  // namespace

// The static pointers are set on the first call, so the processor is queried once and later calls
// only index.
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
