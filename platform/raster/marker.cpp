/*
 * Draws small symbols centred on points, either through general line and polygon drawing or by
 * replaying cached pixel spans. The reference drawer maps unit-square shapes to pixels and strokes
 * or fills them. For small boxes that same drawer runs once into a scratch surface, whose set
 * pixels become a stamp of spans about the centre. Stamps wholly inside the visible rectangle go
 * straight to the rows; markers that fail that test are collected and sent through the clipping
 * span writer afterwards. The stamp cache and the work buffers are static, shared by all calls.
 */
#include "marker.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "curve.h"
#include "fastpath.h"
#include "pattern.h"
#include "penops.h"

namespace raster {

namespace {

struct UnitPt {
    double x, y;
};

// Only the offset from the centre is rounded, never the sum, so a shape's corner offsets do not
// depend on where the centre lies. A box of 9 has scale 4 and maps -1 and 1 to -4 and 4, nine
// pixels. A box of 8 has scale 3.5, and since lround takes halves away from zero it reaches -4 and
// 4 as well.
struct Mapper {
    Point c;
    double sx, sy;
    Point px(UnitPt u) const {
        return {c.x + int(std::lround(u.x * sx)), c.y + int(std::lround(u.y * sy))};
    }
};

// Must hold a shape's points plus the repeated first point that closes it; neither user checks.
// The longest list here has four points, so five slots are used.
constexpr size_t kMaxPts = 8;

void stroke(Surface& dst, const Mapper& m, std::initializer_list<UnitPt> pts, bool closed,
            const LinePen& pen, const Region* clip) {
    Point p[kMaxPts];
    size_t n = 0;
    for (UnitPt u : pts) p[n++] = m.px(u);
    if (closed) p[n++] = p[0];
    draw_polyline(dst, p, n, pen, clip);
}

// A solid: the polygon through the pel centres of its corners (where its
// outline runs), then the outline, so small solids keep their right and
// bottom edges.
void solid(Surface& dst, const Mapper& m, std::initializer_list<UnitPt> pts, Pixel color, Rop2 rop,
           const Region* clip) {
    Point p[kMaxPts];
    FixPoint f[kMaxPts];
    size_t n = 0;
    for (UnitPt u : pts) {
        p[n] = m.px(u);
        // Fixed point with 8 fraction bits, the 128 moving to the pixel centre: pixel 3 becomes
        // 896, which is 3.5 * 256.
        f[n] = {p[n].x * 256 + 128, p[n].y * 256 + 128};
        ++n;
    }
    Pattern pat = Pattern::solid_pixel(color);
    Paint paint{&pat, {}, rop};
    fill_polygon(dst, f, n, FillRule::Winding, paint, clip);
    LinePen pen;
    pen.color = color;
    pen.rop = rop;
    pen.last_pixel = true;
    p[n++] = p[0];
    // Under another mix the outline would combine a second time with pixels the fill has already
    // written; xor, for one, would turn them back.
    if (rop == rop2::CopyPen) draw_polyline(dst, p, n, pen, clip);
}

// The pels of one symbol at one box size, as spans about the centre.
struct Stamp {
    Marker symbol;
    int w, h;
    Rect bounds;  // of the spans, about the centre
    std::vector<Span> spans;
};

Stamp make_stamp(Marker symbol, int w, int h) {
    Stamp st{symbol, w, h, {}, {}};
    // Half the scratch surface's side: the largest cached box reaches about half of
    // kMarkerCacheBox from the centre, so nothing is cut off at the edges.
    const int r = kMarkerCacheBox + 2;
    Surface s(2 * r + 1, 2 * r + 1, Format::Index8);
    // Colour 1 with a plain copy marks the covered pixels; the scan below takes any nonzero byte
    // as covered, so it relies on a new Surface starting out zeroed.
    draw_marker_reference(s, {r, r}, symbol, w, h, 1, rop2::CopyPen, nullptr);
    for (int y = 0; y < s.height(); ++y) {
        const uint8_t* row = s.row(y);
        for (int x = 0; x < s.width();) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int e = x;
            while (e < s.width() && row[e]) ++e;
            // Spans are half open, e being the first uncovered column, and are stored relative to
            // the centre at (r, r).
            st.spans.push_back({y - r, x - r, e - r});
            x = e;
        }
    }
    if (!st.spans.empty()) {
        // The scan runs from top to bottom, so the first and last spans give the vertical extent;
        // left and right need a pass over every span.
        st.bounds = {st.spans[0].x0, st.spans[0].y, st.spans[0].x1, st.spans.back().y + 1};
        for (const Span& sp : st.spans) {
            st.bounds.left = std::min(st.bounds.left, sp.x0);
            st.bounds.right = std::max(st.bounds.right, sp.x1);
        }
    }
    return st;
}

// Stamps made so far; a program uses a handful of symbols at one box size.
const Stamp& stamp_of(Marker symbol, int w, int h) {
    static std::deque<Stamp> stamps;
    for (const Stamp& s : stamps)
        if (s.symbol == symbol && s.w == w && s.h == h) return s;
    // A deque keeps references to its elements valid when it grows at the end, so stamps handed
    // out earlier stay usable. Entries are not removed.
    stamps.push_back(make_stamp(symbol, w, h));
    return stamps.back();
}

// Markers lying wholly inside `vis` (inside the surface): the spans straight
// to the rows, format and mode fixed at compile time.
template <Format F, int M>
void stamp_inside(Surface& dst, const Stamp& st, const Point* c, size_t n,
                  const detail::RopPair& rp, const Rect& vis, std::vector<Point>& rest) {
    const ptrdiff_t stride = dst.stride();
    uint8_t* const base = dst.data();
    for (size_t i = 0; i < n; ++i) {
        const Rect b = st.bounds.translated(c[i].x, c[i].y);
        // One test for the whole marker replaces clipping per span; a marker that fails is left
        // undrawn here and handed back through rest.
        if (!vis.contains(b)) {
            rest.push_back(c[i]);
            continue;
        }
        for (const Span& sp : st.spans) {
            uint8_t* row = base + (c[i].y + sp.y) * stride;
            const int x0 = c[i].x + sp.x0, x1 = c[i].x + sp.x1;
            if constexpr (F == Format::Index8)
                detail::run8<M>(row, x0, x1, static_cast<int>(stride), static_cast<uint8_t>(rp.a),
                                static_cast<uint8_t>(rp.x));
            else if constexpr (F == Format::Xrgb32)
                detail::run32<M>(row, x0, x1, rp.a, rp.x);
            else
                detail::pen_run(dst, c[i].y + sp.y, x0, x1, rp);
        }
    }
}

// Turns the run-time mode into a template argument. Noop draws nothing and adds nothing to rest;
// draw_markers returns before getting here in that case.
template <Format F>
void stamp_f(Surface& dst, const Stamp& st, const Point* c, size_t n, const detail::RopPair& rp,
             const Rect& vis, std::vector<Point>& rest) {
    using detail::RopPair;
    switch (rp.mode) {
        case RopPair::Store:
            stamp_inside<F, RopPair::Store>(dst, st, c, n, rp, vis, rest);
            break;
        case RopPair::Xor:
            stamp_inside<F, RopPair::Xor>(dst, st, c, n, rp, vis, rest);
            break;
        case RopPair::General:
            stamp_inside<F, RopPair::General>(dst, st, c, n, rp, vis, rest);
            break;
        case RopPair::Noop:
            break;
    }
}

}  // namespace

void draw_marker_reference(Surface& dst, Point centre, Marker symbol, int box_w, int box_h,
                           Pixel color, Rop2 rop, const Region* clip) {
    // A box of n pixels spans n - 1 steps between its outer pixel centres, hence the halved n - 1
    // as scale.
    Mapper m{centre, (box_w - 1) / 2.0, (box_h - 1) / 2.0};
    LinePen pen;
    pen.color = color;
    pen.rop = rop;
    pen.last_pixel = true;
    switch (symbol) {
        case Marker::Cross:
            stroke(dst, m, {{-1, -1}, {1, 1}}, false, pen, clip);
            stroke(dst, m, {{-1, 1}, {1, -1}}, false, pen, clip);
            break;
        case Marker::Plus:
            stroke(dst, m, {{-1, 0}, {1, 0}}, false, pen, clip);
            stroke(dst, m, {{0, -1}, {0, 1}}, false, pen, clip);
            break;
        case Marker::Diamond:
            stroke(dst, m, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, true, pen, clip);
            break;
        case Marker::Square:
            stroke(dst, m, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, true, pen, clip);
            break;
        case Marker::SixPointStar: {
            // Two triangles, one pointing up and one down.
            double s = std::sqrt(3.0) / 2;
            // The corners lie on the unit circle, as s is about 0.866 and s * s + 0.5 * 0.5 = 1.
            // At a box of 21 the scale is 10, so this one has offsets (0, -10), (9, 5) and (-9,
            // 5).
            stroke(dst, m, {{0, -1}, {s, 0.5}, {-s, 0.5}}, true, pen, clip);
            stroke(dst, m, {{0, 1}, {s, -0.5}, {-s, -0.5}}, true, pen, clip);
            break;
        }
        case Marker::EightPointStar:
            // Eight rays: the plus and the cross together.
            stroke(dst, m, {{-1, 0}, {1, 0}}, false, pen, clip);
            stroke(dst, m, {{0, -1}, {0, 1}}, false, pen, clip);
            // 0.7 is close to 1 / sqrt(2), which makes the diagonal rays about as long as the
            // straight ones in a square box.
            stroke(dst, m, {{-0.7, -0.7}, {0.7, 0.7}}, false, pen, clip);
            stroke(dst, m, {{-0.7, 0.7}, {0.7, -0.7}}, false, pen, clip);
            break;
        case Marker::SolidDiamond:
            solid(dst, m, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, color, rop, clip);
            break;
        case Marker::SolidSquare:
            solid(dst, m, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, color, rop, clip);
            break;
        case Marker::Dot:
            solid(dst, m, {{-0.25, -0.25}, {0.25, -0.25}, {0.25, 0.25}, {-0.25, 0.25}}, color, rop,
                  clip);
            break;
        // The radii are half the scale, so a box of 21 gives a circle of radius 5.
        case Marker::SmallCircle: {
            std::vector<FixPoint> f;
            ArcTransform arc{centre.x + 0.0, centre.y + 0.0, m.sx * 0.5, 0, 0, m.sy * 0.5};
            flatten_full_arc(arc, f);
            std::vector<Point> p = to_pixels(f.data(), f.size());
            draw_polyline(dst, p.data(), p.size(), pen, clip);
            break;
        }
        case Marker::Blank:
            break;
    }
}

void draw_markers(Surface& dst, const Point* centres, size_t n, Marker symbol, int box_w, int box_h,
                  Pixel color, Rop2 rop, const Region* clip) {
    if (n == 0 || symbol == Marker::Blank) return;
    // Larger boxes might not fit the scratch surface of make_stamp, and a box below 1 would give a
    // negative scale, so these are drawn directly each time.
    if (!fast_paths() || box_w < 1 || box_h < 1 || box_w > kMarkerCacheBox ||
        box_h > kMarkerCacheBox) {
        for (size_t i = 0; i < n; ++i)
            draw_marker_reference(dst, centres[i], symbol, box_w, box_h, color, rop, clip);
        return;
    }
    const Stamp& st = stamp_of(symbol, box_w, box_h);
    if (st.spans.empty()) return;
    const detail::RopPair rp = detail::rop_pair(rop, color, dst.format());
    if (rp.mode == detail::RopPair::Noop) return;
    // What lies wholly inside the surface and one rectangle of the clip
    // goes straight to the rows; the rest through the clipping span writer.
    Rect vis = dst.bounds();
    // With several clip rectangles vis is left empty, which sends the markers to the clipping
    // writer instead of testing each rectangle.
    if (clip) vis = clip->rect_count() == 1 ? vis.intersected(clip->bounds()) : Rect{};
    // Static so that their storage is reused from call to call; each has to be cleared before it
    // is filled.
    static std::vector<Point> rest;
    static std::vector<Span> spans;
    rest.clear();
    switch (dst.format()) {
        case Format::Mono1:
            stamp_f<Format::Mono1>(dst, st, centres, n, rp, vis, rest);
            break;
        case Format::Index8:
            stamp_f<Format::Index8>(dst, st, centres, n, rp, vis, rest);
            break;
        case Format::Xrgb32:
            stamp_f<Format::Xrgb32>(dst, st, centres, n, rp, vis, rest);
            break;
    }
    // One call per marker, so overlapping markers combine with the surface one after another, as
    // on the direct path. These come after all the direct ones, so the order of centres is not
    // kept.
    for (const Point& c : rest) {
        spans.clear();
        for (const Span& sp : st.spans) spans.push_back({c.y + sp.y, c.x + sp.x0, c.x + sp.x1});
        pen_spans(dst, spans.data(), spans.size(), color, rop, clip);
    }
}

void draw_marker(Surface& dst, Point centre, Marker symbol, int box_w, int box_h, Pixel color,
                 Rop2 rop, const Region* clip) {
    // The by-value centre serves as an array of one, so a single marker shares the cache and the
    // fallback.
    draw_markers(dst, &centre, 1, symbol, box_w, box_h, color, rop, clip);
}

}  // namespace raster
