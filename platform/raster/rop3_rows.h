// Row kernels of the ROP3 blits, one per ROP3 code.
//
// Each of the 256 codes gets its own loop, generated from its truth table at
// compile time: a code is split on the pattern bit into two functions of
// (S, D), each of which is one of the 16 two-input functions written out by
// hand, and joined as f0 ^ (P & (f0 ^ f1)) unless both halves agree. So
// SRCCOPY is a copy, 0xB8 is three operations, and even the odd codes cost a
// handful of operations on 16-byte words; nothing is decided per pixel.
// Codes whose result is 1 where all operands are 0 would set bits that do not
// exist on the display; their results are masked with the planes. When only
// some planes are drawn (a 16-colour display on 8-bit pixels) every result is
// masked, so operands with stray high bits cannot leak them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace raster::detail {

// d and s are parallel byte rows of n bytes; p is the pattern row, 32 bytes
// repeating from d's first byte, given as 64 bytes (two periods) so a word
// may start anywhere in the first period (s and p may be unused by the code); `mask` is 32 bytes of plane mask repeating every 4 bytes. s and p
// never overlap d (callers copy a source row that shares d's row first).
using Rop3Row = void (*)(uint8_t* d, const uint8_t* s, const uint8_t* p, size_t n, const uint8_t* mask);

Rop3Row rop3_row(uint8_t rop, bool mask_always);

// h rows of the same kernel: row k is d + k*ds, s + k*ss (s unused when the
// code does not read the source) and pattern row prows + 64 * ((py + k*pstep) & pm)
// (prows holds eight 64-byte rows laid out as for Rop3Row; pm is 7, or 0 for
// one row serving all).
using Rop3Rect = void (*)(uint8_t* d, ptrdiff_t ds, const uint8_t* s, ptrdiff_t ss, const uint8_t* prows, int py,
                          int pstep, int pm, int h, size_t n, const uint8_t* mask);

Rop3Rect rop3_rect(uint8_t rop, bool mask_always);

}  // namespace raster::detail
