// Stretch blits: a source rectangle drawn onto a destination rectangle of
// another size, each axis shrinking or enlarging on its own.
//
// Destination column i of a destination w pixels wide, from a source w'
// pixels wide, takes the source columns [floor(i w'/w), floor((i+1) w'/w)),
// at least one: enlarging repeats columns, shrinking removes them. Rows the
// same. How removed columns and rows count is the mode:
//   Delete  only the first of them is kept ("colour on colour")
//   And     all of them are ANDed together (keeps black on white in monochrome)
//   Or      all of them are ORed together (keeps white on black)
// bitwise on source pixel values, before the source is brought into the
// destination format. A negative width or height mirrors when the source's
// and destination's signs differ. Destination pixels whose first source
// pixel lies outside the source surface are not drawn, and source pixels
// outside it take no part in And/Or. The result goes through bit_blt with
// the operation's ROP3, pattern and colours, so everything in blit.h holds.
#pragma once

#include "blit.h"

namespace raster {

enum class StretchMode : uint8_t { Delete, And, Or };

// A rectangle by corner and signed extent (a negative extent runs left/up from x/y).
struct Extent {
    int x = 0, y = 0, w = 0, h = 0;
};

void stretch_blt(Surface& dst, const Extent& d, const Surface& src, const Extent& s, const BlitOp& op,
                 StretchMode mode, const Region* clip);

namespace detail {
// For destination index i of n (0 <= i < n) from m source pixels: the first
// source index and how many, before mirroring and clamping.
inline void stretch_range(long i, long n, long m, long* first, long* count) {
    long a = i * m / n, b = (i + 1) * m / n;
    *first = a;
    *count = b > a ? b - a : 1;
}
}  // namespace detail

}  // namespace raster
