// Rectangles, ellipses, rounded rectangles, arcs, chords and pies.
//
// Every shape is given by its bounding box, half-open like every Rect (the
// Windows convention: right and bottom exclusive); boxes with swapped corners
// are normalised first, and coordinates are limited to +-2^29. A pixel belongs to the ellipse of a box when its
// centre lies inside or on the ellipse inscribed in the box (the ellipse
// through the midpoints of the box's edges). The outline of a shape is the
// set of its pixels that have a 4-neighbour outside it: a closed, one pixel
// thin curve lying inside the box. The interior is the rest of the shape.
// A shape with both a brush and a pen draws the interior first and then the
// outline, so that each pixel is touched once.
//
// Arcs, chords and pies take two radial points: the start radial runs from
// the centre through the first point, the end radial through the second, and
// the arc goes counter-clockwise (as seen on the screen) from the start
// radial to the end radial; equal radials give the whole ellipse. A pixel of
// the ellipse outline is on the arc when the direction from the centre to its
// centre lies in that sweep. A chord is the part of the ellipse cut off by
// the line joining the two ends of the arc, a pie the sector between the
// radials; their outlines are the arc plus the line(s) joining its ends (and
// the centre), drawn with the thin line stepping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "line.h"
#include "region.h"
#include "surface.h"

namespace raster {

struct Paint;
class SpanSink;

// A shape as one horizontal interval per row: rows y0 .. y0 + rows.size() - 1,
// row i covering [l[i], r[i]) (empty when l >= r). Ellipses, rounded and
// plain rectangles are of this kind.
struct RowShape {
    int y0 = 0;
    std::vector<int> l, r;
    int rows() const { return static_cast<int>(l.size()); }
};

RowShape ellipse_rows(const Rect& box);
RowShape round_rect_rows(const Rect& box, int corner_w, int corner_h);
RowShape rect_rows(const Rect& box);

// The spans of a row shape: all of it, its outline, or its interior.
void shape_spans(const RowShape& s, SpanSink& out);
void shape_outline_spans(const RowShape& s, SpanSink& out);
void shape_interior_spans(const RowShape& s, SpanSink& out);

// Ellipse spans straight from the box (all / outline / interior).
void ellipse_spans(const Rect& box, SpanSink& out);
void ellipse_outline_spans(const Rect& box, SpanSink& out);

// What a closed shape is drawn with: either part may be absent.
struct ShapeStyle {
    const Paint* brush = nullptr;  // interior
    const LinePen* pen = nullptr;  // one-pixel outline (colour and ROP2; dash ignored)
};

void draw_rectangle(Surface& dst, const Rect& box, const ShapeStyle& st, const Region* clip);
void draw_ellipse(Surface& dst, const Rect& box, const ShapeStyle& st, const Region* clip);
void draw_round_rect(Surface& dst, const Rect& box, int corner_w, int corner_h, const ShapeStyle& st,
                     const Region* clip);
// Convenience: interior only / outline only.
void fill_ellipse(Surface& dst, const Rect& box, const Paint& paint, const Region* clip);
void outline_ellipse(Surface& dst, const Rect& box, const LinePen& pen, const Region* clip);

// Arcs (outline only), chords and pies.
void arc_spans(const Rect& box, Point start, Point end, SpanSink& out);
void draw_arc(Surface& dst, const Rect& box, Point start, Point end, const LinePen& pen,
              const Region* clip);
void draw_chord(Surface& dst, const Rect& box, Point start, Point end, const ShapeStyle& st,
                const Region* clip);
void draw_pie(Surface& dst, const Rect& box, Point start, Point end, const ShapeStyle& st,
              const Region* clip);
// Interior and outline of a chord or pie as regions (also used for region APIs).
void chord_regions(const Rect& box, Point start, Point end, Region* interior, Region* outline);
void pie_regions(const Rect& box, Point start, Point end, Region* interior, Region* outline);

// Regions of whole shapes (CreateEllipticRgn, CreateRoundRectRgn).
Region region_from_ellipse(const Rect& box);
Region region_from_round_rect(const Rect& box, int corner_w, int corner_h);

// Slow references: the implicit ellipse equation at every pixel centre of the box.
bool ellipse_contains_reference(const Rect& box, int x, int y);
RowShape ellipse_rows_reference(const Rect& box, int ylo = INT32_MIN, int yhi = INT32_MAX);

}  // namespace raster
