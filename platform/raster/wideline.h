// Geometric wide lines: the outline of a stroke as polygons, filled with the
// winding rule.
//
// A polyline's stroke is the union of one rectangle per segment (the segment
// pushed out by half the width on both sides), one join piece per inner
// vertex and one cap piece per end. Every piece is a convex polygon wound
// the same way, so filling all of them together under the winding rule gives
// their union with no pixel painted twice. Points are pixel positions; the
// stroke is centred on the pixel centres (x + 0.5, y + 0.5).
#pragma once

#include <cstddef>

#include "line.h"
#include "polygon.h"

namespace raster {

struct Paint;

enum class LineCap : uint8_t { Flat, Square, Round };
enum class LineJoin : uint8_t { Bevel, Round, Miter };

struct WidePen {
    int width = 1;  // in pixels
    LineCap cap = LineCap::Round;
    LineJoin join = LineJoin::Round;
    double miter_limit = 10.0;  // miter tip distance from the vertex / half width; beyond it, bevel
};

// Append the stroke of p[0..n) to `out` (contours to fill with FillRule::Winding).
// `closed` joins the last point back to the first (no caps).
void stroke_wide_polyline(const Point* p, size_t n, const WidePen& pen, bool closed, Contours& out);
void stroke_wide_polyline(const FixPoint* p, size_t n, const WidePen& pen, bool closed,
                          Contours& out);

// Stroke and fill in one go.
void draw_wide_polyline(Surface& dst, const Point* p, size_t n, const WidePen& pen, bool closed,
                        const Paint& paint, const Region* clip);

}  // namespace raster
