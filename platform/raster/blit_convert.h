// Bringing source rows into the destination's format for the blits: bit
// streams of Mono1 rows at any bit offset, Mono1 expanded into colour through
// 256-entry tables (8 pixels per lookup), colour compared into Mono1, and
// Index8 <-> Xrgb32 through palettes.
#pragma once

#include <cstdint>

#include "blit.h"

namespace raster::detail {

// out[j] = the 8 bits of `row` starting at bit start + 8j (MSB first); bits
// outside [0, row_bits) read as 0.
void fetch_bits(const uint8_t* row, long row_bits, long start, uint8_t* out, int nbytes);

// n pixels of a Mono1 row from bit sx, expanded into Index8 or Xrgb32 at `out`.
void expand_mono(const uint8_t* row, long row_bits, long sx, int n, Format to, Pixel zero, Pixel one,
                 uint8_t* out);

// The rectangle r of dst (Index8 or Xrgb32) from the Mono1 pixels of src at
// s0 onwards (all inside src), expanded: the SRCCOPY fast path.
void expand_mono_rect(const Surface& src, Point s0, Surface& dst, const Rect& r, Pixel zero, Pixel one);

// n colour pixels compared with bg, written as bits from bit `bit0` of out
// (the bits of out[0] before bit0 are left 0).
void compare_to_mono(const uint8_t* src, Format from, int n, Pixel bg, int bit0, uint8_t* out);

// n pixels Index8 -> Xrgb32 or Xrgb32 -> Index8.
void convert_colour(const uint8_t* src, Format from, int n, Format to, const BlitOp& op, uint8_t* out);

}  // namespace raster::detail
