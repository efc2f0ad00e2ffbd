// Lines, boxes, markers and single pels; the figure lists that areas and
// paths collect instead of drawing.
#include <algorithm>

#include "gpi_objects.h"
#include "raster/blit.h"
#include "raster/ellipse.h"
#include "raster/marker.h"
#include "raster/span.h"

namespace pm::gpi {

// Starts a figure with p as its first point. One entry goes onto `closed` for each contour begun,
// so the two lists stay in step by index. The figure before it is left as it was: unless close()
// ran first, its flag stays 0.
void Figures::move_to(raster::FixPoint p) {
    c.begin_contour();
    c.add(p);
    closed.push_back(0);
    open = true;
}

void Figures::line_to(raster::FixPoint p) {
    if (!open) move_to(p);
    c.add(p);
}

// Marks the last figure closed by its flag alone; no return point is added. With no figure open it
// does nothing, so callers may call it before a figure of their own and again after it.
void Figures::close() {
    if (open && !closed.empty()) closed.back() = 1;
    open = false;
}

void ensure_figure(PS& ps, Figures& f) {
    if (!f.open) f.move_to(ps.dev_fix(ps.at.pos));
}

namespace {

// The pels of a run of fixed-point points (each moved by `bias`, then
// floored) into ps.px, a pel that repeats its predecessor left out.
void gather_pels(PS& ps, const raster::FixPoint* p, size_t n, int32_t bias) {
    ps.px.clear();
    for (size_t i = 0; i < n; ++i) {
        // The shift floors, below zero too. With bias 128, x = 1407 gives 1535 >> 8 = 5 and 1408
        // gives 1536 >> 8 = 6, while -129 gives -1. With bias 0, the pel centre 5 * 256 + 128
        // comes back as 5.
        raster::Point q{(p[i].x + bias) >> 8, (p[i].y + bias) >> 8};
        // A run that stays within one pel ends up as a single entry, which both callers then have
        // to double.
        if (ps.px.empty() || !(ps.px.back() == q)) ps.px.push_back(q);
    }
}

}  // namespace

void stroke_fix_polyline(PS& ps, const raster::FixPoint* p, size_t n, bool closed) {
    if (n == 0) return;
    gather_pels(ps, p, n, 0);  // pel centres already
    // A copy, since last_pixel may be changed below and the PS's cached pen must keep its own
    // setting for later calls.
    raster::LinePen pen = ps.line_pen();
    if (closed && ps.px.size() > 1) {
        if (!(ps.px.front() == ps.px.back())) ps.px.push_back(ps.px.front());
        pen.last_pixel = false;  // the first pel closes the figure: draw it once
    }
    // One pel is no segment, so it is repeated to give the engine a line of no length. A closed
    // run of one pel skips the branch above and keeps the pen's last_pixel as it was.
    if (ps.px.size() == 1) ps.px.push_back(ps.px.front());
    // A fresh style state: the dashes start anew here and ps.dash_pos is left untouched.
    raster::LineStyleState style;
    raster::draw_polyline(*ps.surface, ps.px.data(), ps.px.size(), pen, ps.clip, &style);
}

void emit_curve(PS& ps, const raster::FixPoint* p, size_t n) {
    if (n == 0) return;
    if (Figures* f = collecting(ps)) {
        // The figure starts from p[0] and not from ps.at.pos, because the arc, spline and fillet
        // calls have already moved the position to the curve's end. When a figure is open it
        // already ends at p[0], so the loop skips that point.
        if (!f->open) f->move_to({p[0].x + 128, p[0].y + 128});
        for (size_t i = 1; i < n; ++i) f->c.add({p[i].x + 128, p[i].y + 128});
        return;
    }
    if (!ps.ready()) return;
    gather_pels(ps, p, n, 128);  // stroke coordinates round to the nearest pel
    if (ps.px.size() == 1) ps.px.push_back(ps.px.front());
    // dash_pos belongs to the PS and is shared with GpiLine and GpiPolyLine, so a dashed line can
    // run on through joined calls until GpiMove resets it.
    raster::draw_polyline(*ps.surface, ps.px.data(), ps.px.size(), ps.line_pen(), ps.clip,
                          &ps.dash_pos);
}

namespace {

raster::Marker marker_of(LONG symbol) {
    switch (symbol) {
        case MARKSYM_PLUS:
            return raster::Marker::Plus;
        case MARKSYM_DIAMOND:
            return raster::Marker::Diamond;
        case MARKSYM_SQUARE:
            return raster::Marker::Square;
        case MARKSYM_SIXPOINTSTAR:
            return raster::Marker::SixPointStar;
        case MARKSYM_EIGHTPOINTSTAR:
            return raster::Marker::EightPointStar;
        case MARKSYM_SOLIDDIAMOND:
            return raster::Marker::SolidDiamond;
        case MARKSYM_SOLIDSQUARE:
            return raster::Marker::SolidSquare;
        case MARKSYM_DOT:
            return raster::Marker::Dot;
        case MARKSYM_SMALLCIRCLE:
            return raster::Marker::SmallCircle;
        case MARKSYM_BLANK:
            return raster::Marker::Blank;
        default:
            return raster::Marker::Cross;  // MARKSYM_DEFAULT, MARKSYM_CROSS
    }
}

}  // namespace

// The marker box of the display, in pels.
int marker_box() {
    return 9;
}

}  // namespace pm::gpi

using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

BOOL APIENTRY GpiMove(HPS hps, PPOINTL pptlPoint) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlPoint) return FALSE;
    ps->at.pos = *pptlPoint;
    ps->dash_pos = {};
    if (g::Figures* f = g::collecting(*ps)) {
        if (ps->in_area) f->close();  // every figure of an area is closed
        // In a path the figure is ended but keeps its flag of 0, so it stays an open line. Either
        // way the next primitive finds nothing open and starts a figure at the new position.
        f->open = false;
    }
    return TRUE;
}

LONG APIENTRY GpiLine(HPS hps, PPOINTL pptlEndPoint) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlEndPoint) return GPI_ERROR;
    // Saved first, as the position moves to the end point even when nothing can be drawn, and both
    // the figure and the line need the old one.
    POINTL from = ps->at.pos;
    ps->at.pos = *pptlEndPoint;
    if (g::Figures* f = g::collecting(*ps)) {
        if (!f->open) f->move_to(ps->dev_fix(from));
        f->c.add(ps->dev_fix(*pptlEndPoint));
        return GPI_OK;
    }
    if (!ps->ready()) return GPI_OK;
    raster::draw_line(*ps->surface, ps->dev(from), ps->dev(*pptlEndPoint), ps->line_pen(), ps->clip,
                      &ps->dash_pos);
    return GPI_OK;
}

LONG APIENTRY GpiPolyLine(HPS hps, LONG lCount, PPOINTL aptlPoints) {
    PS* ps = g::call_ps(hps);
    if (!ps || lCount < 0 || (lCount > 0 && !aptlPoints)) return GPI_ERROR;
    if (lCount == 0) return GPI_OK;
    POINTL from = ps->at.pos;
    ps->at.pos = aptlPoints[lCount - 1];
    if (g::Figures* f = g::collecting(*ps)) {
        if (!f->open) f->move_to(ps->dev_fix(from));
        for (LONG i = 0; i < lCount; ++i) f->c.add(ps->dev_fix(aptlPoints[i]));
        return GPI_OK;
    }
    if (!ps->ready()) return GPI_OK;
    // One more than the count, for the starting position: 3 points make 4 pels and 3 segments.
    ps->px.resize(static_cast<size_t>(lCount) + 1);
    ps->px[0] = ps->dev(from);
    for (LONG i = 0; i < lCount; ++i) ps->px[static_cast<size_t>(i) + 1] = ps->dev(aptlPoints[i]);
    raster::draw_polyline(*ps->surface, ps->px.data(), ps->px.size(), ps->line_pen(), ps->clip,
                          &ps->dash_pos);
    return GPI_OK;
}

LONG APIENTRY GpiBox(HPS hps, LONG lControl, PPOINTL pptlPoint, LONG lHRound, LONG lVRound) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlPoint || lControl < DRO_FILL || lControl > DRO_OUTLINEFILL) return GPI_ERROR;
    const POINTL a = ps->at.pos, b = *pptlPoint;
    raster::Rect box = ps->dev_box(a.x, a.y, b.x, b.y);
    // Negative roundings become 0 and large ones stop at the box's size: in a box 10 pels wide, 25
    // becomes 10. If either ends as 0 the corners are square.
    int hr = static_cast<int>(std::min<LONG>(std::max<LONG>(lHRound, 0), box.width()));
    int vr = static_cast<int>(std::min<LONG>(std::max<LONG>(lVRound, 0), box.height()));
    bool round = hr > 0 && vr > 0;
    // lControl plays no part while collecting: the outline is recorded whatever it says. The
    // current position stays in both modes.
    if (g::Figures* f = g::collecting(*ps)) {
        // A closed figure round the box's pel centres (rounded corners flattened).
        f->close();
        if (!round) {
            raster::FixPoint p0{box.left * 256 + 128, box.top * 256 + 128};
            // The box is half-open, so its last pel is right - 1: left 10 and right 15 give x from
            // 2688 to 3712, the centres of pels 10 and 14.
            raster::FixPoint p1{(box.right - 1) * 256 + 128, (box.bottom - 1) * 256 + 128};
            f->move_to(p0);
            f->c.add({p1.x, p0.y});
            f->c.add(p1);
            f->c.add({p0.x, p1.y});
        } else {
            raster::RowShape rows = raster::round_rect_rows(box, hr, vr);
            // Left edges top to bottom, then right edges bottom to top.
            bool started = false;
            for (int i = 0; i < rows.rows(); ++i) {
                if (rows.l[i] >= rows.r[i]) continue;
                // x lies on the pel's edge and y on the row's centre. A span from 3 to 7 in row 20
                // gives (768, 5248) here and (1792, 5248) on the way back.
                raster::FixPoint p{rows.l[i] * 256, (rows.y0 + i) * 256 + 128};
                if (!started)
                    f->move_to(p), started = true;
                else
                    f->c.add(p);
            }
            // The same test for empty rows as above, so points are added only if the first pass
            // has begun a figure.
            for (int i = rows.rows() - 1; i >= 0; --i)
                if (rows.l[i] < rows.r[i]) f->c.add({rows.r[i] * 256, (rows.y0 + i) * 256 + 128});
        }
        f->close();
        return GPI_OK;
    }
    if (!ps->ready()) return GPI_OK;
    raster::Paint paint;
    bool fill = (lControl & DRO_FILL) && ps->area_paint(paint);
    bool outline = (lControl & DRO_OUTLINE) != 0;
    const raster::LinePen& pen = ps->line_pen();
    bool dashed = outline && pen.dash && !pen.dash->solid();
    raster::ShapeStyle style;
    style.brush = fill ? &paint : nullptr;
    // A dashed outline is left out of the style, so the fill covers the edge pels too and shows
    // between the dashes drawn later.
    style.pen = outline && !dashed ? &pen : nullptr;
    if (round) {
        if (style.brush || style.pen)
            raster::draw_round_rect(*ps->surface, box, hr, vr, style, ps->clip);
    } else {
        // Square boxes: the interior is one rectangle fill; the outline's
        // pels (the box's edge) are drawn once, after it.
        raster::Rect inner =
            style.pen ? raster::Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}
                      : box;
        // Under an outline the fill stops one pel short on each side, so a mix that depends on the
        // old pixel acts once on each pel. A box two pels wide has left + 1 == right - 1: nothing
        // inside, outline only.
        if (style.brush && !inner.empty()) raster::fill_rect(*ps->surface, inner, paint, ps->clip);
        if (style.pen) {
            raster::ShapeStyle outline;
            outline.pen = style.pen;
            raster::draw_rectangle(*ps->surface, box, outline, ps->clip);
        }
    }
    if (dashed) {
        raster::Point c[5] = {{box.left, box.top},
                              {box.right - 1, box.top},
                              {box.right - 1, box.bottom - 1},
                              {box.left, box.bottom - 1},
                              {box.left, box.top}};
        raster::LinePen p = pen;
        // The fifth point repeats the first corner; leaving out the last pel keeps that corner
        // from being drawn twice.
        p.last_pixel = false;
        raster::LineStyleState st;
        raster::draw_polyline(*ps->surface, c, 5, p, ps->clip, &st);
    }
    return GPI_OK;
}

LONG APIENTRY GpiPolyMarker(HPS hps, LONG lCount, PPOINTL aptlPoints) {
    PS* ps = g::call_ps(hps);
    if (!ps || lCount < 0 || (lCount > 0 && !aptlPoints)) return GPI_ERROR;
    if (lCount == 0) return GPI_OK;
    ps->at.pos = aptlPoints[lCount - 1];
    // Markers are not collected into areas or paths; there, only the position moves.
    if (ps->in_path || ps->in_area || !ps->ready()) return GPI_OK;
    raster::Marker sym = g::marker_of(ps->at.marker);
    raster::Pixel px = ps->marker_pixel();
    raster::Rop2 rop = g::rop_of_mix(ps->at.marker_mix);
    int box = g::marker_box();
    ps->px.clear();
    for (LONG i = 0; i < lCount; ++i) ps->px.push_back(ps->dev(aptlPoints[i]));
    raster::draw_markers(*ps->surface, ps->px.data(), ps->px.size(), sym, box, box, px, rop,
                         ps->clip);
    return GPI_OK;
}

LONG APIENTRY GpiMarker(HPS hps, PPOINTL pptlPoint) {
    // A null point is turned away by GpiPolyMarker, whose count is 1 here.
    return GpiPolyMarker(hps, 1, pptlPoint);
}

LONG APIENTRY GpiSetPel(HPS hps, PPOINTL pptlPoint) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlPoint) return GPI_ERROR;
    if (!ps->ready()) return GPI_OK;
    raster::Point d = ps->dev(*pptlPoint);
    const raster::LinePen& pen = ps->line_pen();
    raster::Pixel old = 0;
    if (!raster::get_pixel(*ps->surface, d.x, d.y, &old)) return GPI_OK;
    // The line mix combines the pen with the pixel already there, and the mask drops bits outside
    // planes(): with a mask of 15, inverting 3 leaves 12.
    raster::Pixel v = raster::apply_rop2(pen.rop, pen.color, old) & ps->planes();
    raster::set_pixel(*ps->surface, d.x, d.y, v, ps->clip);
    return GPI_OK;
}

LONG APIENTRY GpiQueryPel(HPS hps, PPOINTL pptlPoint) {
    PS* ps = get_ps(hps);
    // ready() has to run before dev() below, since it may refresh `base`.
    if (!ps || !pptlPoint || !ps->ready()) return CLR_NOINDEX;
    raster::Point d = ps->dev(*pptlPoint);
    // A null clip means the whole surface, so there is nothing to test.
    if (ps->clip && !ps->clip->contains(d)) return CLR_NOINDEX;
    raster::Pixel v = 0;
    if (!raster::get_pixel(*ps->surface, d.x, d.y, &v)) return CLR_NOINDEX;
    // The logical colour whose pixel this is (the first one, as the table is searched).
    for (size_t i = 0; i < ps->colors.size(); ++i)
        if (ps->pixel_of(static_cast<LONG>(i), false) == v) return static_cast<LONG>(i);
    // A pixel that matches no table entry gives the same answer as a failed call.
    return CLR_NOINDEX;
}
