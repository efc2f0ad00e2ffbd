// Arcs, chords and pies of an ellipse.
//
// Directions are compared exactly in doubled coordinates about the centre,
// with y turned up so that "counter-clockwise" means what it does on the
// screen: the centre is C = (l + r, t + b), a point (x, y) is (2x - Cx,
// Cy - 2y) and a pixel centre (2x + 1 - Cx, Cy - 2y - 1). With S and E the
// start and end radials, a direction P lies in the sweep when
//   S x E > 0 (less than half a turn):  S x P >= 0 and P x E >= 0,
//   S x E < 0 (more than half a turn):  S x P >= 0 or  P x E >= 0,
//   S, E opposite (half a turn):        S x P >= 0,
//   S, E the same direction:            always (the whole ellipse).
// An arc is the ellipse outline filtered by that test. A chord's interior is
// the ellipse cut by the line between the arc's ends (the points where the
// radials meet the ellipse, pulled half a pixel inwards so that their pixels
// touch the arc); a pie's interior is the ellipse filtered by the sweep.
// Chord and pie outlines are the arc plus thin lines; outline and interior
// are made into regions, the interior minus the outline, so that a pixel is
// never written twice.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ellipse.h"
#include "fastpath.h"
#include "line_internal.h"
#include "penops.h"
#include "polygon.h"
#include "shape_internal.h"
#include "span.h"

namespace raster {

namespace {

using detail::Sweep;

struct Geo {
    Rect box;
    Rect vis{INT32_MIN / 2, -32768, INT32_MAX / 2, 32768};  // the part worth computing
    int64_t cx2, cy2;
    Sweep sw;
};

Geo setup(const Rect& box0, Point start, Point end) {
    Geo g;
    static constexpr int kLim = 1 << 29;  // as the ellipse rows clamp boxes
    auto c = [](int v) { return std::clamp(v, -kLim, kLim); };
    g.box = Rect{c(box0.left), c(box0.top), c(box0.right), c(box0.bottom)}.normalized();
    g.cx2 = static_cast<int64_t>(g.box.left) + g.box.right;
    g.cy2 = static_cast<int64_t>(g.box.top) + g.box.bottom;
    Sweep& s = g.sw;
    s.sx = 2 * static_cast<int64_t>(start.x) - g.cx2;
    s.sy = g.cy2 - 2 * static_cast<int64_t>(start.y);
    s.ex = 2 * static_cast<int64_t>(end.x) - g.cx2;
    s.ey = g.cy2 - 2 * static_cast<int64_t>(end.y);
    int64_t cr = s.sx * s.ey - s.sy * s.ex, dot = s.sx * s.ex + s.sy * s.ey;
    if ((s.sx == 0 && s.sy == 0) || (s.ex == 0 && s.ey == 0))
        s.kind = Sweep::Full;
    else if (cr > 0)
        s.kind = Sweep::Less;
    else if (cr < 0)
        s.kind = Sweep::More;
    else
        s.kind = dot > 0 ? Sweep::Full : Sweep::Half;
    return g;
}

bool pixel_in_sweep(const Geo& g, int x, int y) {
    return g.sw.in(2 * static_cast<int64_t>(x) + 1 - g.cx2,
                   g.cy2 - 2 * static_cast<int64_t>(y) - 1);
}

// Where a radial (doubled, y up) meets the ellipse, pulled half a pixel in; as a pixel.
Point radial_end(const Geo& g, int64_t dx2, int64_t dy2) {
    double cx = g.cx2 / 2.0, cy = g.cy2 / 2.0;
    double a = g.box.width() / 2.0, b = g.box.height() / 2.0;
    double dx = dx2 / 2.0, dy = -dy2 / 2.0;  // screen direction
    double len = std::hypot(dx, dy);
    if (len == 0 || a <= 0 || b <= 0)
        return {static_cast<int>(std::floor(cx)), static_cast<int>(std::floor(cy))};
    double t = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
    t = std::max(0.0, t - 0.5 / len);
    double x = cx + dx * t, y = cy + dy * t;
    // Keep the pixel inside the box.
    int px = std::clamp(static_cast<int>(std::floor(x)), g.box.left, g.box.right - 1);
    int py = std::clamp(static_cast<int>(std::floor(y)), g.box.top, g.box.bottom - 1);
    return {px, py};
}

Point centre_pixel(const Geo& g) {
    return {static_cast<int>(detail::floor_div(g.cx2, 2)),
            static_cast<int>(detail::floor_div(g.cy2, 2))};
}

class VecSink final : public SpanSink {
  public:
    void spans(const Span* s, size_t n) override { v.insert(v.end(), s, s + n); }
    std::vector<Span> v;
};

// Filter spans by the sweep, pixel runs kept as spans.
class SweepFilter final : public SpanSink {
  public:
    SweepFilter(const Geo& g, SpanSink& o) : g_(g), out_(o) {}
    void spans(const Span* s, size_t n) override {
        for (size_t i = 0; i < n; ++i) {
            int x0 = std::max(s[i].x0, g_.vis.left), x1 = std::min(s[i].x1, g_.vis.right);
            int run = x0;
            for (int x = x0; x < x1; ++x) {
                if (!pixel_in_sweep(g_, x, s[i].y)) {
                    if (run < x) out_.span(s[i].y, run, x);
                    run = x + 1;
                }
            }
            if (run < x1) out_.span(s[i].y, run, x1);
        }
    }

  private:
    const Geo& g_;
    SpanSink& out_;
};

void arc_spans_reference(const Geo& g, SpanSink& out) {
    const Rect& b = g.box;
    Rect area = b.intersected(g.vis);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!ellipse_contains_reference(b, x, y)) continue;
            bool edge = !ellipse_contains_reference(b, x - 1, y) ||
                        !ellipse_contains_reference(b, x + 1, y) ||
                        !ellipse_contains_reference(b, x, y - 1) ||
                        !ellipse_contains_reference(b, x, y + 1);
            if (edge && pixel_in_sweep(g, x, y)) out.span(y, x, x + 1);
        }
}

void arc_spans_geo(const Geo& g, SpanSink& out) {
    if (!fast_paths()) {
        arc_spans_reference(g, out);
        return;
    }
    RowShape& s = detail::scratch_rows();
    detail::ellipse_rows_into(g.box, s, g.vis.top, g.vis.bottom);
    if (g.sw.kind == Sweep::Full) {
        shape_outline_spans(s, out);
        return;
    }
    SweepFilter f(g, out);
    shape_outline_spans(s, f);
}

void draw_regions(Surface& dst, const Region& interior, const Region& outline, const ShapeStyle& st,
                  const Region* clip) {
    if (st.brush)
        for (const Rect& r : interior) fill_rect(dst, r, *st.brush, clip);
    if (st.pen) {
        std::vector<Span> sp;
        for (const Rect& r : outline)
            for (int y = r.top; y < r.bottom; ++y) sp.push_back({y, r.left, r.right});
        pen_spans(dst, sp.data(), sp.size(), st.pen->color, st.pen->rop, clip);
    }
}

}  // namespace

void arc_spans(const Rect& box, Point start, Point end, SpanSink& out) {
    Geo g = setup(box, start, end);
    if (g.box.empty()) return;
    arc_spans_geo(g, out);
}

void draw_arc(Surface& dst, const Rect& box, Point start, Point end, const LinePen& pen,
              const Region* clip) {
    Geo g = setup(box, start, end);
    Rect v = dst.bounds();
    if (clip) v = v.intersected(clip->bounds());
    g.vis = Rect{v.left - 1, v.top - 1, v.right + 1, v.bottom + 1};
    if (g.box.empty()) return;
    if (detail::arc_direct(dst, g.box, g.sw, pen, clip)) return;
    detail::PenSink ps(dst, pen.color, pen.rop, clip);
    arc_spans_geo(g, ps);
}

namespace {
void chord_impl(const Geo& g, Region* interior, Region* outline) {
    VecSink out, in;
    if (!g.box.empty()) {
        arc_spans_geo(g, out);
        Point e1 = radial_end(g, g.sw.sx, g.sw.sy), e2 = radial_end(g, g.sw.ex, g.sw.ey);
        if (g.sw.kind != Sweep::Full) detail::line_spans_in(e1, e2, true, 0, g.vis, out);
        // Interior: ellipse pixels on the arc's side of the chord line (through the geometric
        // ends).
        double cx = g.cx2 / 2.0, cy = g.cy2 / 2.0;
        auto geo_end = [&](int64_t dx2, int64_t dy2) {
            double a = g.box.width() / 2.0, b = g.box.height() / 2.0;
            double dx = dx2 / 2.0, dy = -dy2 / 2.0;
            double t = 1.0 / std::sqrt((dx / a) * (dx / a) + (dy / b) * (dy / b));
            return std::pair<double, double>{cx + dx * t, cy + dy * t};
        };
        auto [x1, y1] = geo_end(g.sw.sx, g.sw.sy);
        auto [x2, y2] = geo_end(g.sw.ex, g.sw.ey);
        RowShape s;
        detail::ellipse_rows_into(g.box, s, g.vis.top, g.vis.bottom);
        for (int i = 0; i < s.rows(); ++i) {
            int y = s.y0 + i, xl = std::max(s.l[i], g.vis.left), xr = std::min(s.r[i], g.vis.right);
            int run = xl;
            for (int x = xl; x < xr; ++x) {
                // Screen coordinates (y down): the arc side is the left of e1 -> e2.
                double px = x + 0.5, py = y + 0.5;
                double c = (x2 - x1) * (py - y1) - (y2 - y1) * (px - x1);
                bool keep = g.sw.kind == Sweep::Full || c >= 0;
                if (!keep) {
                    if (run < x) in.span(y, run, x);
                    run = x + 1;
                }
            }
            if (run < xr) in.span(y, run, xr);
        }
    }
    Region o = region_from_spans(out.v.data(), out.v.size());
    if (interior) {
        *interior = region_from_spans(in.v.data(), in.v.size());
        interior->subtract(o);
    }
    if (outline) *outline = std::move(o);
}

void pie_impl(const Geo& g, Region* interior, Region* outline) {
    VecSink out, in;
    if (!g.box.empty()) {
        arc_spans_geo(g, out);
        if (g.sw.kind != Sweep::Full) {
            Point c = centre_pixel(g);
            detail::line_spans_in(c, radial_end(g, g.sw.sx, g.sw.sy), true, 0, g.vis, out);
            detail::line_spans_in(c, radial_end(g, g.sw.ex, g.sw.ey), true, 0, g.vis, out);
        }
        RowShape s;
        detail::ellipse_rows_into(g.box, s, g.vis.top, g.vis.bottom);
        SweepFilter f(g, in);
        shape_spans(s, f);
    }
    Region o = region_from_spans(out.v.data(), out.v.size());
    if (interior) {
        *interior = region_from_spans(in.v.data(), in.v.size());
        interior->subtract(o);
    }
    if (outline) *outline = std::move(o);
}

Rect visible_area(const Surface& dst, const Region* clip) {
    Rect v = dst.bounds();
    if (clip) v = v.intersected(clip->bounds());
    return Rect{v.left - 1, v.top - 1, v.right + 1, v.bottom + 1};
}
}  // namespace

void chord_regions(const Rect& box, Point start, Point end, Region* interior, Region* outline) {
    chord_impl(setup(box, start, end), interior, outline);
}

void pie_regions(const Rect& box, Point start, Point end, Region* interior, Region* outline) {
    pie_impl(setup(box, start, end), interior, outline);
}

void draw_chord(Surface& dst, const Rect& box, Point start, Point end, const ShapeStyle& st,
                const Region* clip) {
    Region in, out;
    Geo g = setup(box, start, end);
    g.vis = visible_area(dst, clip);
    chord_impl(g, &in, &out);
    if (!st.pen) in.unite(out);  // without a pen the interior keeps its boundary pixels
    draw_regions(dst, in, out, st, clip);
}

void draw_pie(Surface& dst, const Rect& box, Point start, Point end, const ShapeStyle& st,
              const Region* clip) {
    Region in, out;
    Geo g = setup(box, start, end);
    g.vis = visible_area(dst, clip);
    pie_impl(g, &in, &out);
    if (!st.pen) in.unite(out);
    draw_regions(dst, in, out, st, clip);
}

}  // namespace raster
