// Closed shapes: rectangles, rounded rectangles, ellipses, arcs, chords,
// pies and polygons, and the brush-only rectangle calls.
//
// A shape is given by a bounding box whose right and bottom edges are left
// out. With a thin pen the outline is the box's outermost ring of pixels and
// the brush fills the inside; with the null pen the brush fills the box less
// its right column and bottom row, as on the platform. A wide pen's outline
// is the shape's boundary stroked with the pen width, centred on the path
// through the outermost pixel centres (PS_INSIDEFRAME: moved in so that it
// stays inside the box); the brush fills the inside first.
#include <cmath>
#include <vector>

#include "gdi_objects.h"
#include "raster/ellipse.h"
#include "raster/polygon.h"
#include "raster/span.h"
#include "raster/wideline.h"

using namespace win;
using namespace win::gdi;

namespace {

// Selects the raster call in draw_shape() and the path built by shape_path(). Rect is also the
// only kind whose wide outline gets mitred corners.
enum class Shape { Rect, RoundRect, Ellipse };

// The device box of a shape, ordered.
raster::Rect device_box(const DC* dc, int x1, int y1, int x2, int y2) {
    // The corners are put in order before the shift by the DC origin, so a caller may give them
    // either way round: x1=10, x2=4 becomes left 4, right 10.
    raster::Rect r = raster::Rect{x1, y1, x2, y2}.normalized();
    return r.translated(dc->origin.x, dc->origin.y);
}

// Points on the ellipse inscribed in `box` (pixel-centre coordinates),
// counter-clockwise on the screen from angle a0 through sweep (radians).
void ellipse_path(const raster::Rect& box, double inset, double a0, double sweep, int steps,
                  std::vector<raster::FixPoint>& out) {
    // The half added here is taken off again when each point is stored, so whole numbers stand for
    // pixel centres. For a box from 0 to 10, cx is 5 and rx is 4.5; angle 0 then gives 5 + 4.5 -
    // 0.5 = 9, the last column inside the box.
    double cx = (box.left + box.right - 1) / 2.0 + 0.5;
    double cy = (box.top + box.bottom - 1) / 2.0 + 0.5;
    // An inset larger than the half-width would turn the radius negative and mirror the curve, so
    // it stops at zero.
    double rx = std::max(0.0, (box.right - box.left - 1) / 2.0 - inset);
    double ry = std::max(0.0, (box.bottom - box.top - 1) / 2.0 - inset);
    // Both ends are included, giving steps + 1 points. A full turn therefore repeats its first
    // point at the end. The sine is subtracted because y grows downwards on the screen.
    for (int i = 0; i <= steps; ++i) {
        double a = a0 + sweep * i / steps;
        out.push_back(raster::FixPoint::from_double(cx + rx * std::cos(a) - 0.5,
                                                    cy - ry * std::sin(a) - 0.5));
    }
}

int steps_for(const raster::Rect& box) {
    // One segment for each pixel of the mean side length, within limits: a 100 by 60 box gets 80
    // steps, a 10 by 10 box is raised to 16, and large boxes stop at 256.
    int s = (box.width() + box.height()) / 2;
    return std::clamp(s, 16, 256);
}

// The closed boundary path of a shape, for wide outlines.
void shape_path(Shape kind, const raster::Rect& box, double inset, int cw, int ch,
                std::vector<raster::FixPoint>& out) {
    const double pi = 3.14159265358979323846;
    // These are the centres of the outermost pixels, hence the extra 1 on the right and bottom,
    // whose edges lie outside the box. A box from 10 to 20 gives l=10 and r=19; an inset of 2
    // gives 12 and 17.
    double l = box.left + inset, t = box.top + inset;
    double r = box.right - 1 - inset, b = box.bottom - 1 - inset;
    if (kind == Shape::Ellipse) {
        ellipse_path(box, inset, 0, 2 * pi, steps_for(box), out);
        // The point at the full turn equals the one at angle 0. The outline is stroked as closed,
        // which joins last to first by itself, so the duplicate would only add a segment of no
        // length.
        out.pop_back();
        return;
    }
    // A corner ellipse of one pixel or less in either direction has nothing to round, so such a
    // RoundRect uses the four square corners.
    if (kind == Shape::Rect || cw <= 1 || ch <= 1) {
        out.push_back(raster::FixPoint::from_double(l, t));
        out.push_back(raster::FixPoint::from_double(r, t));
        out.push_back(raster::FixPoint::from_double(r, b));
        out.push_back(raster::FixPoint::from_double(l, b));
        return;
    }
    // cw and ch are full diameters, so they are halved, and then held to half the path so that
    // neighbouring corners cannot overlap. With a box 20 wide and cw=30, rx is min(15, 9.5) = 9.5
    // and the two arcs meet in the middle.
    double rx = std::min(cw / 2.0, (r - l) / 2.0), ry = std::min(ch / 2.0, (b - t) / 2.0);
    const int n = 8;
    auto corner = [&](double ccx, double ccy, double a0) {
        for (int i = 0; i <= n; ++i) {
            double a = a0 + (pi / 2) * i / n;
            out.push_back(raster::FixPoint::from_double(ccx + rx * std::cos(a), ccy - ry * std::sin(a)));
        }
    };
    // The order matters: each quarter turns counter-clockwise and starts where the previous one
    // left off in angle. The straight sides are not added separately; they arise from joining the
    // last point of one corner to the first of the next.
    corner(r - rx, t + ry, 0);           // top right
    corner(l + rx, t + ry, pi / 2);      // top left
    corner(l + rx, b - ry, pi);          // bottom left
    corner(r - rx, b - ry, 3 * pi / 2);  // bottom right
}

// Turns the path into the outline of a thick line and fills that. The winding rule keeps places
// where the stroke overlaps itself, as at joins, filled; the alternate rule would punch holes
// there. Each caller runs pen_for_lines() before coming here, ahead of the pen_paint() call.
void stroke_path(DC* dc, const std::vector<raster::FixPoint>& path, bool closed, raster::LineJoin join) {
    raster::Contours c;
    raster::stroke_wide_polyline(path.data(), path.size(), wide_pen_of(dc->st.pen, join), closed, c);
    raster::fill_contours(*dc->surface, c, raster::FillRule::Winding, dc->pen_paint(), dc->clip_ptr);
}

// Fills and thin outlines go to the raster engine in one call through `style`; a wide outline is
// stroked afterwards so that it lies over the fill. cw and ch matter only for RoundRect. FALSE
// means a missing or unready DC, while a shape with nothing to paint still returns TRUE.
BOOL draw_shape(HDC hdc, Shape kind, int x1, int y1, int x2, int y2, int cw = 0, int ch = 0) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !dc->ready()) return FALSE;
    raster::Rect box = device_box(dc, x1, y1, x2, y2);
    const Pen* pen = dc->st.pen;
    raster::Paint brush;
    bool has_brush = dc->paint_of(dc->st.brush, brush);
    raster::ShapeStyle style;
    // `style` keeps a pointer to the local `brush`, which must therefore live until the raster
    // call is done. A brush that yields no paint leaves the pointer unset, and the inside is
    // skipped.
    if (has_brush) style.brush = &brush;
    if (pen->null()) {
        box.right -= 1;
        box.bottom -= 1;
        // The box has just lost a column and a row, so a shape one pixel wide or high ends here
        // with nothing drawn.
        if (!has_brush || box.empty()) return TRUE;
    } else if (!pen->wide()) {
        style.pen = &dc->pen_for_lines();
    } else {
        // The result is not needed, since the wide outline is drawn from a path, but the call
        // still has to come before stroke_path() uses pen_paint().
        dc->pen_for_lines();
    }
    if (box.empty()) return TRUE;
    if (style.brush || style.pen) {
        switch (kind) {
        case Shape::Rect: raster::draw_rectangle(*dc->surface, box, style, dc->clip_ptr); break;
        case Shape::RoundRect:
            raster::draw_round_rect(*dc->surface, box, cw, ch, style, dc->clip_ptr);
            break;
        case Shape::Ellipse: raster::draw_ellipse(*dc->surface, box, style, dc->clip_ptr); break;
        }
    }
    if (pen->wide()) {
        // Moves the path in so that the stroke's outer edge meets the box edge. A width of 5 gives
        // an inset of 2: centred on the third pixel, the stroke covers pixels 0 to 4.
        double inset = pen->style == PS_INSIDEFRAME ? pen->width / 2.0 - 0.5 : 0.0;
        std::vector<raster::FixPoint> path;
        shape_path(kind, box, inset, cw, ch, path);
        // Mitred joins keep a rectangle's corners square; the other shapes approximate curves with
        // short segments, where round joins hide the bends.
        stroke_path(dc, path, true,
                    kind == Shape::Rect ? raster::LineJoin::Miter : raster::LineJoin::Round);
    }
    return TRUE;
}

enum class ArcKind { Arc, Chord, Pie };

// Angle of the ray from the box centre through p, which must be in device coordinates like the
// box. Only the direction counts, not the distance. y is negated so that angles grow
// counter-clockwise on the screen: a point straight above the centre gives pi/2.
double ray_angle(const raster::Rect& box, raster::Point p) {
    double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
    return std::atan2(-(p.y - cy), p.x - cx);
}

// The arc's path from the start ray counter-clockwise to the end ray, for wide pens.
void arc_path(const raster::Rect& box, raster::Point s, raster::Point e, std::vector<raster::FixPoint>& out) {
    const double pi = 3.14159265358979323846;
    double a0 = ray_angle(box, s), a1 = ray_angle(box, e);
    // Rays hit the ellipse at the parametric angle atan2(rx sin, ry cos).
    double rx = std::max(1.0, box.width() / 2.0), ry = std::max(1.0, box.height() / 2.0);
    // On a stretched ellipse the two angles differ: with rx=20 and ry=10, a ray at 45 degrees
    // meets the curve at parameter atan2(20, 10), about 63 degrees. The lower limit of 1 on the
    // radii keeps a very thin box from reducing both arguments to zero.
    double t0 = std::atan2(rx * std::sin(a0), ry * std::cos(a0));
    double t1 = std::atan2(rx * std::sin(a1), ry * std::cos(a1));
    // The difference can be zero or negative, and full turns are added until it is positive. From
    // 90 to 0 degrees gives -90, which becomes 270; two equal rays give the whole ellipse.
    double tsweep = t1 - t0;
    while (tsweep <= 0) tsweep += 2 * pi;
    // The step count shrinks with the sweep, so a quarter of an 80-step ellipse gets about 20, and
    // a tiny arc still gets 4.
    int steps = std::max(4, static_cast<int>(steps_for(box) * tsweep / (2 * pi)));
    ellipse_path(box, 0, t0, tsweep, steps, out);
}

// An Arc has no inside and returns early without touching the brush. Chord and Pie are filled
// first and then, for a wide pen, outlined along the same arc path with a different closing line.
BOOL draw_arc_kind(HDC hdc, ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !dc->ready()) return FALSE;
    raster::Rect box = device_box(dc, x1, y1, x2, y2);
    if (box.empty()) return TRUE;
    // The ray points need the same conversion to device coordinates as the box, because
    // ray_angle() compares the two directly.
    raster::Point s = dc->to_device(x3, y3), e = dc->to_device(x4, y4);
    const Pen* pen = dc->st.pen;
    if (kind == ArcKind::Arc) {
        if (pen->null()) return TRUE;
        const raster::LinePen& lp = dc->pen_for_lines();
        if (!pen->wide()) {
            raster::draw_arc(*dc->surface, box, s, e, lp, dc->clip_ptr);
        } else {
            std::vector<raster::FixPoint> path;
            arc_path(box, s, e, path);
            stroke_path(dc, path, false, raster::LineJoin::Round);
        }
        return TRUE;
    }
    raster::Paint brush;
    raster::ShapeStyle style;
    if (dc->paint_of(dc->st.brush, brush)) style.brush = &brush;
    // A wide pen is left out of `style`, so the raster call below paints just the inside and the
    // outline follows separately.
    if (!pen->null() && !pen->wide()) style.pen = &dc->pen_for_lines();
    if (style.brush || style.pen) {
        if (kind == ArcKind::Chord)
            raster::draw_chord(*dc->surface, box, s, e, style, dc->clip_ptr);
        else
            raster::draw_pie(*dc->surface, box, s, e, style, dc->clip_ptr);
    }
    if (pen->wide()) {
        dc->pen_for_lines();
        std::vector<raster::FixPoint> path;
        arc_path(box, s, e, path);
        // Closing the path draws the missing edge. For a Chord that is the straight line from the
        // arc's end to its start; with the centre added, a Pie gets its two radii instead.
        if (kind == ArcKind::Pie) {
            double cx = (box.left + box.right - 1) / 2.0, cy = (box.top + box.bottom - 1) / 2.0;
            path.push_back(raster::FixPoint::from_double(cx, cy));
        }
        stroke_path(dc, path, true, raster::LineJoin::Round);
    }
    return TRUE;
}

// Shared by the brush-only calls. Unlike device_box(), it does not put the corners in order. A
// null rectangle returns FALSE here, which FillRect and InvertRect rely on because they do not
// test it themselves.
BOOL fill_rect_with(HDC hdc, const RECT* r, const raster::Paint& paint) {
    DC* dc = get_dc(hdc);
    if (!dc || !r || !dc->ready()) return FALSE;
    raster::Rect box = raster::Rect{r->left, r->top, r->right, r->bottom}.translated(dc->origin.x, dc->origin.y);
    if (box.empty()) return TRUE;
    raster::fill_rect(*dc->surface, box, paint, dc->clip_ptr);
    return TRUE;
}

}  // namespace

BOOL FAR PASCAL Rectangle(HDC hdc, int x1, int y1, int x2, int y2) {
    return draw_shape(hdc, Shape::Rect, x1, y1, x2, y2);
}

BOOL FAR PASCAL RoundRect(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3) {
    // The sign of the corner size is dropped, so -12 rounds like 12.
    return draw_shape(hdc, Shape::RoundRect, x1, y1, x2, y2, x3 < 0 ? -x3 : x3, y3 < 0 ? -y3 : y3);
}

BOOL FAR PASCAL Ellipse(HDC hdc, int x1, int y1, int x2, int y2) {
    return draw_shape(hdc, Shape::Ellipse, x1, y1, x2, y2);
}

BOOL FAR PASCAL Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return draw_arc_kind(hdc, ArcKind::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL FAR PASCAL Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return draw_arc_kind(hdc, ArcKind::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL FAR PASCAL Pie(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return draw_arc_kind(hdc, ArcKind::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

// lpPoints holds the polygons end to end and lpPolyCounts their lengths. They are filled together
// as one set of contours, so the fill rule works across polygons: under the alternate rule, one
// inside another leaves a hole. Outlines are drawn afterwards, one polygon at a time.
BOOL FAR PASCAL PolyPolygon(HDC hdc, const POINT FAR* lpPoints, const int FAR* lpPolyCounts, int nCount) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !lpPoints || !lpPolyCounts || nCount <= 0 || !dc->ready()) return FALSE;
    raster::Contours c;
    int total = 0;
    for (int k = 0; k < nCount; ++k) {
        int n = lpPolyCounts[k];
        // All contours are gathered before anything is painted, so a negative count leaves the
        // surface untouched.
        if (n < 0) return FALSE;
        c.begin_contour();
        for (int i = 0; i < n; ++i) {
            const POINT& p = lpPoints[total + i];
            c.add(raster::FixPoint::from_int({p.x + dc->origin.x, p.y + dc->origin.y}));
        }
        total += n;
    }
    raster::Paint brush;
    raster::FillRule rule =
        dc->st.poly_fill == WINDING ? raster::FillRule::Winding : raster::FillRule::Alternate;
    if (dc->paint_of(dc->st.brush, brush)) raster::fill_contours(*dc->surface, c, rule, brush, dc->clip_ptr);
    const Pen* pen = dc->st.pen;
    if (pen->null()) return TRUE;
    const raster::LinePen& lp = dc->pen_for_lines();
    // The outline pass walks the points again from the start. With counts 4 and 3, the second
    // polygon begins at index 4; `total` also moves past polygons too short to outline.
    total = 0;
    for (int k = 0; k < nCount; ++k) {
        int n = lpPolyCounts[k];
        if (n >= 2) {
            std::vector<raster::Point>& pts = device_points(dc, lpPoints + total, n, true);
            if (!pen->wide()) {
                raster::draw_polyline(*dc->surface, pts.data(), pts.size(), lp, dc->clip_ptr);
            } else {
                // The list was requested closed, with the start repeated at the end for the thin
                // polyline. The wide call closes the path itself, so the repeat is removed.
                pts.pop_back();
                raster::draw_wide_polyline(*dc->surface, pts.data(), pts.size(),
                                           wide_pen_of(pen, raster::LineJoin::Round), true,
                                           dc->pen_paint(), dc->clip_ptr);
            }
        }
        total += n;
    }
    return TRUE;
}

BOOL FAR PASCAL Polygon(HDC hdc, const POINT FAR* lpPoints, int nCount) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !lpPoints || nCount < 2 || !dc->ready()) return FALSE;
    std::vector<raster::Point>& pts = device_points(dc, lpPoints, nCount, true);
    raster::Paint brush;
    raster::FillRule rule =
        dc->st.poly_fill == WINDING ? raster::FillRule::Winding : raster::FillRule::Alternate;
    // The point list carries a closing point for the thin outline. Passing nCount instead of
    // pts.size() leaves it out here and in the wide outline.
    if (dc->paint_of(dc->st.brush, brush))
        raster::fill_polygon(*dc->surface, pts.data(), static_cast<size_t>(nCount), rule, brush, dc->clip_ptr);
    const Pen* pen = dc->st.pen;
    if (pen->null()) return TRUE;
    const raster::LinePen& lp = dc->pen_for_lines();
    if (!pen->wide()) {
        raster::draw_polyline(*dc->surface, pts.data(), pts.size(), lp, dc->clip_ptr);
    } else {
        raster::draw_wide_polyline(*dc->surface, pts.data(), static_cast<size_t>(nCount),
                                   wide_pen_of(pen, raster::LineJoin::Round), true, dc->pen_paint(),
                                   dc->clip_ptr);
    }
    return TRUE;
}

int FAR PASCAL FillRect(HDC hdc, const RECT FAR* lpRect, HBRUSH hBrush) {
    tick();
    DC* dc = get_dc(hdc);
    Brush* b = lookup<Brush>(hBrush);
    if (!dc || !b || !dc->ready()) return FALSE;
    raster::Paint paint;
    if (!dc->paint_of(b, paint)) return TRUE;
    // The DC's ROP2 is overridden, so the rectangle is painted plainly whatever drawing mode is
    // set. FrameRect does the same.
    paint.rop = raster::rop2::CopyPen;
    return fill_rect_with(hdc, lpRect, paint);
}

int FAR PASCAL FrameRect(HDC hdc, const RECT FAR* lpRect, HBRUSH hBrush) {
    tick();
    DC* dc = get_dc(hdc);
    Brush* b = lookup<Brush>(hBrush);
    if (!dc || !b || !lpRect || !dc->ready()) return FALSE;
    raster::Paint paint;
    if (!dc->paint_of(b, paint)) return TRUE;
    paint.rop = raster::rop2::CopyPen;
    const RECT& r = *lpRect;
    if (r.right <= r.left || r.bottom <= r.top) return TRUE;
    // The vertical sides leave out the top and bottom rows, so the corners are not painted twice.
    // For a rectangle 10 wide and 5 high, the horizontal sides take rows 0 and 4 and the vertical
    // ones rows 1 to 3.
    RECT sides[4] = {{r.left, r.top, r.right, r.top + 1},
                     {r.left, r.bottom - 1, r.right, r.bottom},
                     {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                     {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
    for (const RECT& s : sides) fill_rect_with(hdc, &s, paint);
    return TRUE;
}

void FAR PASCAL InvertRect(HDC hdc, const RECT FAR* lpRect) {
    tick();
    static const raster::Pattern zero = raster::Pattern::solid_pixel(0);
    DC* dc = get_dc(hdc);
    if (!dc || !dc->ready()) return;
    raster::Paint paint;
    // Not inverts the destination and ignores the pattern's colour, so any solid pattern would do.
    // It is static because the paint holds a pointer to it. The plane mask is set by hand, as this
    // paint does not come from paint_of().
    paint.pattern = &zero;
    paint.rop = raster::rop2::Not;
    paint.planes = raster::plane_mask(dc->cs);
    fill_rect_with(hdc, lpRect, paint);
}
