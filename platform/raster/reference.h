// The slow, obvious implementations of the engine's pixel operations.
//
// Every fast path is checked against these on seeded random cases, and
// fast_paths() == false (RAVIX_REFERENCE=1) routes the public entry points
// here so the whole suite can run on them. They work one pixel at a time
// through Surface::pixel/set_pixel, evaluate raster operations from their
// truth tables, read the source from a snapshot taken before anything is
// written, and clip by asking the region about every pixel.
#pragma once

#include <cstddef>

#include "pattern.h"
#include "region.h"
#include "span.h"
#include "surface.h"

namespace raster {
struct BlitOp;
struct StretchOp;
}

namespace raster::reference {

// Whether a pixel may be written: inside the surface and the clip.
bool visible(const Surface& s, const Region* clip, int x, int y);
// ROP2 of a paint at one pixel, limited to the paint's planes.
Pixel paint_pixel(const Paint& paint, Format f, int x, int y, Pixel d);

void fill_spans(Surface& dst, const Span* spans, size_t n, const Paint& paint, const Region* clip);
void fill_rect(Surface& dst, const Rect& r, const Paint& paint, const Region* clip);

}  // namespace raster::reference

namespace raster::reference {
void bit_blt(Surface& dst, const Rect& dst_rect, const Surface* src, Point src_pos, const BlitOp& op,
             const Region* clip);
void pat_blt(Surface& dst, const Rect& r, const Pattern& pattern, Point origin, uint8_t rop, const Region* clip,
             Pixel planes);
}  // namespace raster::reference

#include "stretch.h"

namespace raster::reference {
void stretch_blt(Surface& dst, const Extent& d, const Surface& src, const Extent& s, const BlitOp& op,
                 StretchMode mode, const Region* clip);
}  // namespace raster::reference
