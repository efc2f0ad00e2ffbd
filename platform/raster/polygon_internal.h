// Helpers shared by the polygon files.
#pragma once

#include "polygon.h"
#include "polygon_scan.h"

namespace raster::detail {

// Integer vertices as one contour in fixed point (in storage of the calling
// thread, valid until its next call); `count` holds the vertex count.
ContourView single_contour(const Point* p, size_t n, int& count);
// Spans of the contours in rows [clip_top, clip_bottom) (the reference when fast paths are off).
void view_spans(const ContourView& cv, FillRule rule, SpanSink& out, int clip_top, int clip_bottom);
// The scan's working storage for the calling thread.
ScanScratch& scan_scratch();

}  // namespace raster::detail
