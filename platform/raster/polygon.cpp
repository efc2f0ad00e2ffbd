// Polygon scan conversion with exact edge stepping.
//
// All vertices are 24.8 fixed point. Pixel row y samples at ys = 256*y + 128
// (the pixel centres); an edge from (x0, y0) to (x1, y1), ordered so that
// y0 < y1, crosses the rows with y0 <= ys < y1. On such a row it crosses at
// xi = x0 + (ys - y0) * (x1 - x0) / (y1 - y0), and the first pixel whose
// centre lies at or right of the crossing is
//     c = ceil(Q / D),   Q = (ys - y0)*(x1 - x0) + (x0 - 128)*(y1 - y0),
//                        D = 256*(y1 - y0).
// From row to row Q grows by 256*(x1 - x0); keeping c and the remainder
// c*D - Q in [0, D), each row costs an add, a subtract and a compare, and the
// result is exact: the same pixels as testing every centre against every
// edge (the reference at the end of this file).
//
// A contour monotone in y (triangles, convex shapes, wide line pieces, the
// bow-tie) is walked as two chains. Otherwise, each row, the active edges
// are sorted by c (insertion sort: the order hardly changes between rows); under the alternate rule pixels from the 1st
// to the 2nd crossing, 3rd to 4th ... are in; under the winding rule the
// crossings carry +1 (downward edge) or -1 (upward), and pixels are in where
// the running sum is non-zero.
#include "polygon.h"

#include <algorithm>
#include <cmath>

#include "fastpath.h"
#include "penops.h"
#include "polygon_internal.h"
#include "span.h"

namespace raster {

namespace {

constexpr int32_t kLimit = (1 << 20) * FixPoint::kOne;

inline int32_t clamp_fix(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -kLimit, kLimit)); }

inline FixPoint clamp_point(FixPoint p) { return {clamp_fix(p.x), clamp_fix(p.y)}; }

struct Edge {
    int ytop, ybot;  // rows [ytop, ybot)
    int dir;         // +1 downward, -1 upward
    int64_t x0, y0, dx, dy;
    // Stepping state.
    int64_t c, rem, q, r, D;
};

// First row whose sample lies at or below fixed y: ceil((y - 128) / 256).
int first_row(int64_t y) { return static_cast<int>(detail::ceil_div(y - 128, 256)); }

// floor(a / b) for b > 0, by a floating estimate fixed up exactly (int64
// division is slow and every edge needs two).
inline int64_t fast_floor_div(int64_t a, int64_t b) {
    int64_t q = static_cast<int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
    // The estimate is off by at most one either way.
    q -= (q * b > a) ? 1 : 0;
    q += ((q + 1) * b <= a) ? 1 : 0;
    return q;
}

void init_edge_at(Edge& e, int y) {
    int64_t ys = 256 * static_cast<int64_t>(y) + 128;
    int64_t Q = (ys - e.y0) * e.dx + (e.x0 - 128) * e.dy;
    e.D = 256 * e.dy;
    e.c = -fast_floor_div(-Q, e.D);  // ceil(Q / D)
    e.rem = e.c * e.D - Q;
    int64_t step = 256 * e.dx;
    if (step >= 0 && step < e.D) {
        e.q = 0;
    } else if (step < 0 && -step <= e.D) {
        e.q = -1;
    } else {
        e.q = fast_floor_div(step, e.D);
    }
    e.r = step - e.q * e.D;
}

// One row down. Without a branch: on slanted edges the carry comes and goes
// at random and a mispredicted jump costs more than the whole step.
inline void step(Edge& e) {
    e.c += e.q;
    int64_t rem = e.rem - e.r;
    int64_t borrow = rem >> 63;  // -1 when rem < 0
    e.rem = rem + (e.D & borrow);
    e.c -= borrow;
}

void build_edges(const Contours& c, std::vector<Edge>& edges, int& ymin, int& ymax) {
    ymin = INT32_MAX;
    ymax = INT32_MIN;
    size_t start = 0;
    edges.reserve(c.pts.size());
    for (int cnt : c.counts) {
        const FixPoint* p = c.pts.data() + start;
        for (int i = 0; i < cnt; ++i) {
            FixPoint a = clamp_point(p[i]);
            FixPoint b = clamp_point(p[i + 1 == cnt ? 0 : i + 1]);
            if (a.y == b.y) continue;
            int dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            int ytop = first_row(a.y), ybot = first_row(b.y);
            if (ytop >= ybot) continue;
            // The stepping state is set when the edge is reached. (Filled in
            // field by field: a value-initialised edge is zeroed by a string
            // store that costs more than the rest of the edge.)
            Edge e;
            e.ytop = ytop;
            e.ybot = ybot;
            e.dir = dir;
            e.x0 = a.x;
            e.y0 = a.y;
            e.dx = static_cast<int64_t>(b.x) - a.x;
            e.dy = static_cast<int64_t>(b.y) - a.y;
            e.c = e.rem = e.q = e.r = e.D = 0;
            edges.push_back(e);
            ymin = std::min(ymin, ytop);
            ymax = std::max(ymax, ybot);
        }
        start += static_cast<size_t>(cnt);
    }
}

class SpanBuffer {
public:
    explicit SpanBuffer(SpanSink& out) : out_(out) {}
    ~SpanBuffer() { flush(); }
    void add(int y, int64_t x0, int64_t x1) {
        if (x1 <= x0) return;
        buf_[n_++] = Span{y, static_cast<int>(x0), static_cast<int>(x1)};
        if (n_ == kCap) flush();
    }
    void flush() {
        if (n_) out_.spans(buf_, n_);
        n_ = 0;
    }

private:
    static constexpr size_t kCap = 128;
    SpanSink& out_;
    Span buf_[kCap];
    size_t n_ = 0;
};

// Whether a single contour is monotone in y: going round it, the direction
// of travel in y (ignoring level edges) changes exactly twice. Every row is
// then crossed exactly twice, once by the downward chain and once by the
// upward one (their edges tile the same rows), whatever the fill rule.
bool y_monotone(const Contours& c) {
    if (c.counts.size() != 1 || c.counts[0] < 3) return false;
    const FixPoint* p = c.pts.data();
    int n = c.counts[0], changes = 0, first = 0, last = 0;
    for (int i = 0; i < n; ++i) {
        int32_t dy = clamp_point(p[i + 1 == n ? 0 : i + 1]).y - clamp_point(p[i]).y;
        int d = dy > 0 ? 1 : dy < 0 ? -1 : 0;
        if (d == 0) continue;
        if (first == 0) first = d;
        else if (d != last) ++changes;
        last = d;
    }
    if (first != 0 && last != first) ++changes;
    return changes == 2;
}

// Two chains, no sorting: each row's span lies between the current edge of
// the downward chain and that of the upward chain.
void scan_monotone(std::vector<Edge>& edges, SpanSink& out, int ymin, int ymax) {
    auto mid = std::partition(edges.begin(), edges.end(), [](const Edge& e) { return e.dir > 0; });
    auto by_top = [](const Edge& a, const Edge& b) { return a.ytop < b.ytop; };
    std::sort(edges.begin(), mid, by_top);
    std::sort(mid, edges.end(), by_top);
    Edge* a = edges.data();
    Edge* a_end = edges.data() + (mid - edges.begin());
    Edge* b = a_end;
    Edge* b_end = edges.data() + edges.size();
    SpanBuffer sb(out);
    // First edges covering ymin.
    while (a != a_end && a->ybot <= ymin) ++a;
    while (b != b_end && b->ybot <= ymin) ++b;
    if (a == a_end || b == b_end) return;
    init_edge_at(*a, std::max(ymin, a->ytop));
    init_edge_at(*b, std::max(ymin, b->ytop));
    // The two current edges are stepped in locals: the edges in memory are
    // only touched when a chain moves on to its next edge.
    Edge ea = *a, eb = *b;
    for (int y = ymin; y < ymax;) {
        while (ea.ybot <= y) {
            if (++a == a_end) return;
            init_edge_at(*a, y);
            ea = *a;
        }
        while (eb.ybot <= y) {
            if (++b == b_end) return;
            init_edge_at(*b, y);
            eb = *b;
        }
        const int yend = std::min(std::min(ea.ybot, eb.ybot), ymax);
        for (; y < yend; ++y) {
            int64_t ca = ea.c, cb = eb.c;
            sb.add(y, std::min(ca, cb), std::max(ca, cb));
            step(ea);
            step(eb);
        }
    }
}

void scan(const Contours& c, FillRule rule, SpanSink& out, int clip_top, int clip_bottom) {
    thread_local std::vector<Edge> edges;
    edges.clear();
    int ymin, ymax;
    build_edges(c, edges, ymin, ymax);
    if (edges.empty()) return;
    ymin = std::max(ymin, clip_top);
    ymax = std::min(ymax, clip_bottom);
    if (ymin >= ymax) return;
    if (y_monotone(c)) {
        scan_monotone(edges, out, ymin, ymax);
        return;
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ytop < b.ytop; });
    size_t next = 0;
    // The active edges by value, kept in order of their crossing: each row
    // walks one small contiguous array (no pointers to chase), and since the
    // order hardly changes between rows the insertion sort rarely moves one.
    // Between the rows where an edge starts or ends the set stays the same.
    thread_local std::vector<Edge> act;
    act.clear();
    SpanBuffer sb(out);
    for (int y = ymin; y < ymax; ++y) {
        while (next < edges.size() && edges[next].ytop <= y) {
            Edge& e = edges[next++];
            if (e.ybot <= y) continue;
            init_edge_at(e, y);
            act.push_back(e);
        }
        // Drop finished edges.
        size_t w = 0;
        for (size_t i = 0; i < act.size(); ++i)
            if (act[i].ybot > y) {
                if (w != i) act[w] = act[i];
                ++w;
            }
        act.resize(w);
        if (act.empty()) {
            if (next >= edges.size()) break;
            y = std::max(y, edges[next].ytop) - 1;  // jump the gap
            if (y + 1 >= ymax) break;
            continue;
        }
        Edge* const A = act.data();
        const size_t n = act.size();
        int band_end = ymax;
        if (next < edges.size()) band_end = std::min(band_end, edges[next].ytop);
        for (size_t i = 0; i < n; ++i) band_end = std::min(band_end, A[i].ybot);
        for (;; ++y) {
            for (size_t i = 1; i < n; ++i) {
                if (A[i - 1].c <= A[i].c) continue;
                Edge e = A[i];
                size_t j = i;
                while (j > 0 && A[j - 1].c > e.c) {
                    A[j] = A[j - 1];
                    --j;
                }
                A[j] = e;
            }
            if (rule == FillRule::Alternate) {
                for (size_t i = 0; i + 1 < n; i += 2) sb.add(y, A[i].c, A[i + 1].c);
            } else {
                int wind = 0;
                int64_t x0 = 0;
                for (size_t i = 0; i < n; ++i) {
                    const int before = wind;
                    wind += A[i].dir;
                    if (before == 0) x0 = A[i].c;
                    else if (wind == 0) sb.add(y, x0, A[i].c);
                }
            }
            for (size_t i = 0; i < n; ++i) step(A[i]);
            if (y + 1 >= band_end) break;
        }
    }
}

}  // namespace

namespace detail {
Contours single_contour(const FixPoint* p, size_t n) {
    Contours c;
    c.add_contour(p, n);
    return c;
}

Contours single_contour(const Point* p, size_t n) {
    Contours c;
    c.begin_contour();
    c.pts.reserve(n);
    for (size_t i = 0; i < n; ++i) c.add(clamp_point({static_cast<int32_t>(std::clamp(p[i].x, -(1 << 20), 1 << 20)) * 256,
                                                       static_cast<int32_t>(std::clamp(p[i].y, -(1 << 20), 1 << 20)) * 256}));
    return c;
}

}  // namespace detail

using detail::single_contour;

FixPoint FixPoint::from_double(double x, double y) {
    auto cv = [](double v) {
        double s = std::nearbyint(v * kOne);
        if (!(s > -kLimit)) return -kLimit;  // also NaN
        if (s > kLimit) return kLimit;
        return static_cast<int32_t>(s);
    };
    return {cv(x), cv(y)};
}

void Contours::add_contour(const FixPoint* p, size_t n) {
    begin_contour();
    for (size_t i = 0; i < n; ++i) add(p[i]);
}

void polygon_spans(const Contours& c, FillRule rule, SpanSink& out, int clip_top, int clip_bottom) {
    if (!fast_paths()) {
        polygon_spans_reference(c, rule, out, clip_top, clip_bottom);
        return;
    }
    scan(c, rule, out, clip_top, clip_bottom);
}

void polygon_spans(const Contours& c, FillRule rule, SpanSink& out) {
    polygon_spans(c, rule, out, INT32_MIN, INT32_MAX);
}

void polygon_spans(const Point* p, size_t n, FillRule rule, SpanSink& out) {
    polygon_spans(single_contour(p, n), rule, out);
}

void polygon_spans(const FixPoint* p, size_t n, FillRule rule, SpanSink& out) {
    polygon_spans(single_contour(p, n), rule, out);
}

Region region_from_spans(const Span* s, size_t n) {
    std::vector<Span> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (s[i].x1 > s[i].x0) v.push_back(s[i]);
    std::sort(v.begin(), v.end(), [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    // Merge overlapping spans within each row.
    size_t w = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (w > 0 && v[w - 1].y == v[i].y && v[i].x0 <= v[w - 1].x1)
            v[w - 1].x1 = std::max(v[w - 1].x1, v[i].x1);
        else
            v[w++] = v[i];
    }
    v.resize(w);
    // Rows with the same spans as the row above extend its rectangles.
    std::vector<Rect> rects;
    size_t prev_begin = 0, prev_end = 0;  // rects of the previous row
    int prev_y = INT32_MIN;
    for (size_t i = 0; i < v.size();) {
        size_t j = i;
        while (j < v.size() && v[j].y == v[i].y) ++j;
        int y = v[i].y;
        bool same = prev_y == y - 1 && prev_end - prev_begin == j - i;
        for (size_t k = 0; same && k < j - i; ++k)
            same = rects[prev_begin + k].left == v[i + k].x0 && rects[prev_begin + k].right == v[i + k].x1;
        if (same) {
            for (size_t k = prev_begin; k < prev_end; ++k) rects[k].bottom = y + 1;
        } else {
            prev_begin = rects.size();
            for (size_t k = i; k < j; ++k) rects.push_back(Rect{v[k].x0, y, v[k].x1, y + 1});
            prev_end = rects.size();
        }
        prev_y = y;
        i = j;
    }
    return Region::from_rects(rects.data(), static_cast<int>(rects.size()));
}

namespace {
class VecSink final : public SpanSink {
public:
    void spans(const Span* s, size_t n) override { v.insert(v.end(), s, s + n); }
    std::vector<Span> v;
};
}  // namespace

Region region_from_contours(const Contours& c, FillRule rule) {
    VecSink sink;
    polygon_spans(c, rule, sink);
    return region_from_spans(sink.v.data(), sink.v.size());
}

Region region_from_polygon(const Point* p, size_t n, FillRule rule) {
    return region_from_contours(single_contour(p, n), rule);
}

Region region_from_polygon(const FixPoint* p, size_t n, FillRule rule) {
    return region_from_contours(single_contour(p, n), rule);
}

void polygon_spans_reference(const Contours& c, FillRule rule, SpanSink& out) {
    polygon_spans_reference(c, rule, out, INT32_MIN, INT32_MAX);
}

void polygon_spans_reference(const Contours& c, FillRule rule, SpanSink& out, int clip_top, int clip_bottom) {
    struct E {
        int64_t x0, y0, x1, y1;
        int dir;
    };
    std::vector<E> es;
    int64_t minx = INT64_MAX, maxx = INT64_MIN, miny = INT64_MAX, maxy = INT64_MIN;
    size_t start = 0;
    for (int cnt : c.counts) {
        for (int i = 0; i < cnt; ++i) {
            FixPoint a = clamp_point(c.pts[start + i]), b = clamp_point(c.pts[start + (i + 1) % cnt]);
            minx = std::min<int64_t>({minx, a.x, b.x});
            maxx = std::max<int64_t>({maxx, a.x, b.x});
            miny = std::min<int64_t>({miny, a.y, b.y});
            maxy = std::max<int64_t>({maxy, a.y, b.y});
            if (a.y == b.y) continue;
            int dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            es.push_back({a.x, a.y, b.x, b.y, dir});
        }
        start += static_cast<size_t>(cnt);
    }
    if (es.empty()) return;
    SpanBuffer sb(out);
    int py0 = static_cast<int>(detail::floor_div(miny, 256)), py1 = static_cast<int>(detail::floor_div(maxy, 256));
    py0 = std::max(py0, clip_top);
    py1 = std::min(py1, clip_bottom - 1);
    int px0 = static_cast<int>(detail::floor_div(minx, 256)), px1 = static_cast<int>(detail::floor_div(maxx, 256));
    // No surface is wider than this: the reference need not test pixels beyond it.
    px0 = std::max(px0, -(1 << 16));
    px1 = std::min(px1, 1 << 16);
    for (int y = py0; y <= py1; ++y) {
        int64_t ys = 256 * static_cast<int64_t>(y) + 128;
        for (int x = px0; x <= px1; ++x) {
            int64_t xs = 256 * static_cast<int64_t>(x) + 128;
            int wind = 0, cross = 0;
            for (const E& e : es) {
                if (ys < e.y0 || ys >= e.y1) continue;
                // Crossing at or left of the centre: xi <= xs.
                if ((xs - e.x0) * (e.y1 - e.y0) >= (ys - e.y0) * (e.x1 - e.x0)) {
                    wind += e.dir;
                    ++cross;
                }
            }
            bool in = rule == FillRule::Alternate ? (cross & 1) : wind != 0;
            if (in) sb.add(y, x, x + 1);
        }
    }
}

}  // namespace raster
