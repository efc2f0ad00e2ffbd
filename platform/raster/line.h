// Thin (one-pixel) lines: solid and styled, any ROP2, clipped to a region.
//
// A line from a to b lights, for every step i = 0 .. D along its major axis
// (D = max(|dx|, |dy|)), the pixel whose minor coordinate is the exact
// rounding of i * dminor / D. Rounding is exact in integers; only exact
// halves need a rule, and `tie_bias` gives it per octant, so both APIs' own
// conventions can be expressed. The last pixel (i = D) is drawn or not as the
// pen says: Windows leaves it out, PM draws it.
//
// Clipping never tests pixels: for each clip rectangle the range of steps
// whose pixels fall inside is solved for exactly, and the line is stepped
// through that range only, starting with the error term it would have had
// there. A clipped line therefore lights exactly the pixels of the unclipped
// line that lie inside the clip.
#pragma once

#include <cstddef>
#include <cstdint>

#include "region.h"
#include "rop.h"
#include "surface.h"

namespace raster {

// An on/off dash mask, one bit per pixel along the line, bit 0 first; the
// mask repeats every `length` pixels (1..32). bits == 0 draws nothing. The
// named styles belong to each personality (its pen styles or line types).
struct DashPattern {
    uint32_t bits = 0xFFFFFFFFu;
    uint8_t length = 32;
    uint32_t mask() const { return length >= 32 ? 0xFFFFFFFFu : ((1u << length) - 1); }
    bool solid() const { return (bits & mask()) == mask(); }
    bool on(uint32_t pos) const { return (bits >> (pos % (length ? length : 1u))) & 1u; }
};

// What a thin line draws with.
struct LinePen {
    Pixel color = 0;
    Rop2 rop = rop2::CopyPen;
    bool last_pixel = false;  // Windows: false; PM: true
    // Bit o set: in octant o exact halves round toward the larger minor
    // coordinate, clear: toward the smaller. Octant o = (y-major ? 1 : 0) |
    // (dy < 0 ? 2 : 0) | (dx < 0 ? 4 : 0). 0 rounds every tie toward smaller
    // coordinates whatever the direction, so a line and its reverse light the
    // same pixels.
    uint8_t tie_bias = 0;
    // nullptr (or a solid mask): solid line.
    const DashPattern* dash = nullptr;
    // Styled lines: the pixels of the gaps take `gap_color` (opaque background) or are left alone.
    bool opaque_gaps = false;
    Pixel gap_color = 0;
};

// Position in the dash mask; it continues from line to line when the caller
// keeps it (PM keeps it along a figure; a polyline always does).
struct LineStyleState {
    uint32_t pos = 0;
};

// Draw the line a -> b. `clip` nullptr: the surface bounds. `style` (optional)
// is read and advanced by the number of steps the line takes (the excluded
// last pixel does not count).
void draw_line(Surface& dst, Point a, Point b, const LinePen& pen, const Region* clip,
               LineStyleState* style = nullptr);

// Connected segments p[0] -> p[1] -> ... -> p[n-1]. Every joint pixel is
// drawn once: all segments but the last leave out their last pixel, the last
// one follows pen.last_pixel. The dash position runs on along the polyline.
void draw_polyline(Surface& dst, const Point* p, size_t n, const LinePen& pen, const Region* clip,
                   LineStyleState* style = nullptr);

// The pixels of the line as solid spans (horizontal runs), in the same
// stepping as draw_line; used for outlines that must be merged with other
// shapes before drawing. Unclipped.
class SpanSink;
void line_spans(Point a, Point b, bool last_pixel, uint8_t tie_bias, SpanSink& out);

// Fill horizontal spans with a solid pen pixel under a ROP2 (no pattern): the
// outline and line-run writer, clipped to `clip` (nullptr: the surface).
struct Span;
void pen_spans(Surface& dst, const Span* s, size_t n, Pixel color, Rop2 rop, const Region* clip);

}  // namespace raster
