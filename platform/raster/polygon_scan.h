// The polygon scan converter, as a template over the row writer.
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
// edge (the reference in polygon.cpp).
//
// A contour monotone in y (triangles, convex shapes, wide line pieces, the
// bow-tie) is walked straight from its vertices as two chains that start at
// the top vertex, one going forward round the contour and one backward: each
// row's span lies between the current edges of the two, with no edge list,
// no sorting and no allocation. Everything else goes through an active edge
// list kept in order of the crossings (insertion sort: the order hardly
// changes between rows, and between the rows where an edge starts or ends
// the set stays the same), its stepping state in lanes of four stepped
// together (polygon_lanes.h); a band of rows with at most four edges (the
// self-crossing star, most overlapping stroke pieces) keeps them in vector
// registers. Under the alternate rule pixels from the 1st to the 2nd
// crossing, 3rd to 4th ... are in; under the winding rule the crossings
// carry +1 (downward edge) or -1 (upward), and pixels are in where the
// running sum is non-zero, one span per run.
//
// Spans go straight to a writer, `w(y, x0, x1)` with x0 <= x1 (empty spans
// possible), rows top to bottom and each row's spans left to right, so the
// fills can write each span into the surface where it is found.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "polygon.h"
#include "polygon_lanes.h"
#include "span.h"

namespace raster::detail {

constexpr int32_t kFixLimit = (1 << 20) * FixPoint::kOne;

inline int32_t clamp_fix(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -kFixLimit, kFixLimit));
}
inline FixPoint clamp_point(FixPoint p) {
    return {clamp_fix(p.x), clamp_fix(p.y)};
}

// First row whose sample lies at or below fixed y: ceil((y - 128) / 256).
inline int first_row(int32_t y) {
    return (y + 127) >> 8;
}

// floor(a / b) for b > 0, given inv = 1.0 / b: a floating estimate fixed up
// exactly (int64 division is slow, and an edge needs two with one divisor).
inline int64_t floor_div_inv(int64_t a, int64_t b, double inv) {
    // Truncated (no call to floor), and off by a little either way: walked to the floor.
    int64_t q = static_cast<int64_t>(static_cast<double>(a) * inv);
    while (q * b > a) --q;
    while ((q + 1) * b <= a) ++q;
    return q;
}

// An edge's crossing, row by row.
struct EdgeStep {
    int64_t c, rem, q, r, D;

    // Edge a -> b (clamped, a.y < b.y) on row y, to be stepped over `rows` rows.
    void init(FixPoint a, FixPoint b, int y, int rows) {
        const int64_t dx = static_cast<int64_t>(b.x) - a.x, dy = static_cast<int64_t>(b.y) - a.y;
        const int64_t ys = 256 * static_cast<int64_t>(y) + 128;
        const int64_t Q = (ys - a.y) * dx + (a.x - 128) * dy;
        D = 256 * dy;
        const double inv = 1.0 / static_cast<double>(D);
        c = -floor_div_inv(-Q, D, inv);  // ceil(Q / D)
        rem = c * D - Q;
        const int64_t s = 256 * dx;
        if (rows <= 1 || (s >= 0 && s < D))  // one row (short pieces of round caps) needs no step
            q = 0;
        else if (s < 0 && -s <= D)
            q = -1;
        else
            q = floor_div_inv(s, D, inv);
        r = rows <= 1 ? 0 : s - q * D;
    }
    // One row down. Without a branch: on slanted edges the carry comes and
    // goes at random and a mispredicted jump costs more than the whole step.
    void step() {
        c += q;
        const int64_t m = rem - r;
        const int64_t borrow = m >> 63;  // -1 when m < 0
        rem = m + (D & borrow);
        c -= borrow;
    }
};

// Closed contours as plain arrays.
struct ContourView {
    const FixPoint* pts;
    const int* counts;
    size_t ncontours;
};

inline ContourView view_of(const Contours& c) {
    return {c.pts.data(), c.counts.data(), c.counts.size()};
}

// Rows [top, bottom) of a single contour if it is monotone in y: going round
// it, the direction of travel in y (ignoring level edges) changes exactly
// twice. Every row is then crossed exactly twice, once by each chain (their
// edges tile the same rows), whatever the fill rule. `first` is a topmost vertex.
inline bool monotone_rows(const FixPoint* p, int n, int& top, int& bottom, int& first) {
    if (n < 3) return false;
    int changes = 0, dfirst = 0, last = 0;
    int32_t ymin = INT32_MAX, ymax = INT32_MIN;
    int32_t prev = clamp_fix(p[0].y);
    for (int i = 0; i < n; ++i) {
        const int32_t y = prev;
        if (y < ymin) ymin = y, first = i;
        ymax = std::max(ymax, y);
        prev = clamp_fix(p[i + 1 == n ? 0 : i + 1].y);
        const int d = prev > y ? 1 : prev < y ? -1 : 0;
        if (d == 0) continue;
        if (dfirst == 0)
            dfirst = d;
        else if (d != last)
            ++changes;
        last = d;
    }
    if (dfirst != 0 && last != dfirst) ++changes;
    top = first_row(ymin);
    bottom = first_row(ymax);
    return changes == 2;
}

// One side of a monotone contour, walking from the top vertex in one direction.
struct Chain {
    Chain(const FixPoint* pts, int count, int start, int d)
        : p(pts), n(count), i(start), dir(d), left(count) {}
    const FixPoint* p;
    int n, i, dir, left;
    int ybot = INT32_MIN;
    EdgeStep e{};
    // Moves on to the edge that crosses row y; false if the contour has none.
    bool reach(int y) {
        while (ybot <= y) {
            if (left-- <= 0) return false;
            int j = i + dir;
            j = j < 0 ? n - 1 : j == n ? 0 : j;
            const FixPoint a = clamp_point(p[i]), b = clamp_point(p[j]);
            i = j;
            if (b.y <= a.y) continue;
            const int bot = first_row(b.y);
            if (bot <= y) continue;  // the rows before `bot` are behind
            e.init(a, b, y, bot - y);
            ybot = bot;
        }
        return true;
    }
};

template <class W>
void scan_monotone(const FixPoint* p, int n, int first, int y, int y1, W& w) {
    Chain A(p, n, first, 1), B(p, n, first, -1);
    if (!A.reach(y) || !B.reach(y)) return;
    for (;;) {
        const int end = std::min(std::min(A.ybot, B.ybot), y1);
        // The two current edges are stepped in locals.
        EdgeStep a = A.e, b = B.e;
        for (; y < end; ++y) {
            w(y, std::min(a.c, b.c), std::max(a.c, b.c));
            a.step();
            b.step();
        }
        if (y >= y1) return;
        A.e = a;
        B.e = b;
        if (!A.reach(y) || !B.reach(y)) return;
    }
}

struct ScanEdge {
    int ytop, ybot, dir;
    FixPoint a, b;  // a.y < b.y
};

// Working storage of the general scan, kept between calls.
struct ScanScratch {
    std::vector<ScanEdge> edges;
    ActiveLanes<int32_t> act32;
    ActiveLanes<int64_t> act64;
};

// The edges that cross rows, and the rows they cross. `small` tells whether
// every edge spans less than 2^23 in x and y (32768 pixels), so that its
// stepping state fits 32-bit lanes.
inline void build_edges(const ContourView& cv, std::vector<ScanEdge>& edges, int& ymin, int& ymax,
                        bool& small) {
    ymin = INT32_MAX;
    ymax = INT32_MIN;
    edges.clear();
    small = true;
    const FixPoint* p = cv.pts;
    for (size_t k = 0; k < cv.ncontours; ++k) {
        const int cnt = cv.counts[k];
        for (int i = 0; i < cnt; ++i) {
            FixPoint a = clamp_point(p[i]);
            FixPoint b = clamp_point(p[i + 1 == cnt ? 0 : i + 1]);
            if (a.y == b.y) continue;
            const int dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            const int ytop = first_row(a.y), ybot = first_row(b.y);
            if (ytop >= ybot) continue;
            small &= static_cast<int64_t>(b.y) - a.y < (1 << 23) &&
                     std::abs(static_cast<int64_t>(b.x) - a.x) < (1 << 23);
            edges.push_back({ytop, ybot, dir, a, b});
            ymin = std::min(ymin, ytop);
            ymax = std::max(ymax, ybot);
        }
        p += cnt;
    }
}

// One row's spans under the winding rule: from where the running sum of
// edge directions leaves zero to where it comes back (crossings in x order).
template <class X, class D, class W>
inline void winding_spans(int y, const X& x, const D& dir, size_t n, W& w) {
    int wind = 0;
    int64_t x0 = 0;
    for (size_t i = 0; i < n; ++i) {
        const int before = wind;
        wind += dir[i];
        if (before == 0)
            x0 = x[i];
        else if (wind == 0)
            w(y, x0, x[i]);
    }
}

// Rows [y, end) of a band with at most four edges: the lanes stay in vector
// registers from row to row (read back from memory they would wait on the
// stores of the step before), and go back to memory only when two edges
// cross and the order must be mended.
template <class T, class W>
void band4(ActiveLanes<T>& act, FillRule rule, int y, int end, W& w) {
    using V = typename ActiveLanes<T>::V;
    const size_t n = act.n;
    V c, rem, q, r, D;
    int32_t dir[4];
    bool joined = false;
    auto load = [&] {
        std::memcpy(&c, act.c, sizeof c);
        std::memcpy(&rem, act.rem, sizeof rem);
        std::memcpy(&q, act.q, sizeof q);
        std::memcpy(&r, act.r, sizeof r);
        std::memcpy(&D, act.D, sizeof D);
        std::memcpy(dir, act.dir, sizeof dir);
        // Two or four crossings: the winding rule gives the alternate rule's
        // spans, or one span from the first crossing to the last when the
        // first two wind the same way.
        joined = rule == FillRule::Winding && n == 4 && dir[0] + dir[1] != 0;
    };
    auto store = [&] {
        std::memcpy(act.c, &c, sizeof c);
        std::memcpy(act.rem, &rem, sizeof rem);
    };
    load();
    for (; y < end; ++y) {
        T x[4] = {c[0], c[1], c[2], c[3]};
        if (x[0] > x[1] || x[1] > x[2] || x[2] > x[3]) {  // lanes past n hold the largest c
            store();
            act.sort();
            load();
            for (int i = 0; i < 4; ++i) x[i] = c[i];
        }
        if (joined) {
            w(y, x[0], x[3]);
        } else if (rule == FillRule::Alternate || !(n & 1)) {
            if (n >= 2) w(y, x[0], x[1]);
            if (n == 4) w(y, x[2], x[3]);
        } else {  // never met: closed contours cross each row an even number of times
            winding_spans(y, x, dir, n, w);
        }
        const V m = rem - r;
        const V borrow = m >> (8 * sizeof(T) - 1);
        rem = m + (D & borrow);
        c = c + q - borrow;
    }
    store();
}

template <class T, class W>
void scan_active(const std::vector<ScanEdge>& edges, FillRule rule, int ymin, int ymax,
                 ActiveLanes<T>& act, W& w) {
    size_t next = 0;
    act.clear();
    for (int y = ymin; y < ymax;) {
        while (next < edges.size() && edges[next].ytop <= y) {
            const ScanEdge& e = edges[next++];
            if (e.ybot <= y) continue;
            EdgeStep st;
            st.init(e.a, e.b, y, e.ybot - y);
            act.add(st.c, st.rem, st.q, st.r, st.D, e.ybot, e.dir);
        }
        act.drop_finished(y);
        const size_t n = act.n;
        if (n == 0) {
            if (next >= edges.size()) return;
            y = edges[next].ytop;  // jump the gap
            continue;
        }
        int band_end = ymax;
        if (next < edges.size()) band_end = std::min(band_end, edges[next].ytop);
        for (size_t i = 0; i < n; ++i) band_end = std::min<int>(band_end, act.ybot[i]);
        if (n <= 4) {
            band4(act, rule, y, band_end, w);
            y = band_end;
            continue;
        }
        // The lanes stay put for the band: their addresses in locals (the
        // writer's byte stores would otherwise make the compiler reload them).
        const T* const c = act.c;
        const int32_t* const dir = act.dir;
        for (; y < band_end; ++y) {
            act.sort();
            if (rule == FillRule::Alternate) {
                for (size_t i = 0; i + 1 < n; i += 2) w(y, c[i], c[i + 1]);
            } else {
                winding_spans(y, c, dir, n, w);
            }
            act.step();
        }
    }
}

template <class W>
void scan_general(const ContourView& cv, FillRule rule, int clip_top, int clip_bottom,
                  ScanScratch& sc, W& w) {
    std::vector<ScanEdge>& edges = sc.edges;
    int ymin, ymax;
    bool small;
    build_edges(cv, edges, ymin, ymax, small);
    if (edges.empty()) return;
    ymin = std::max(ymin, clip_top);
    ymax = std::min(ymax, clip_bottom);
    if (ymin >= ymax) return;
    std::sort(edges.begin(), edges.end(),
              [](const ScanEdge& a, const ScanEdge& b) { return a.ytop < b.ytop; });
    if (small)
        scan_active(edges, rule, ymin, ymax, sc.act32, w);
    else
        scan_active(edges, rule, ymin, ymax, sc.act64, w);
}

// Every row in [clip_top, clip_bottom) of the contours, to w.
template <class W>
void scan_contours(const ContourView& cv, FillRule rule, int clip_top, int clip_bottom,
                   ScanScratch& sc, W& w) {
    if (cv.ncontours == 1) {
        int top, bottom, first = 0;
        if (monotone_rows(cv.pts, cv.counts[0], top, bottom, first)) {
            top = std::max(top, clip_top);
            bottom = std::min(bottom, clip_bottom);
            if (top < bottom) scan_monotone(cv.pts, cv.counts[0], first, top, bottom, w);
            return;
        }
    }
    scan_general(cv, rule, clip_top, clip_bottom, sc, w);
}

// Spans batched for a SpanSink.
class SpanBuffer {
public:
    explicit SpanBuffer(SpanSink& out) : out_(out) {}
    ~SpanBuffer() { flush(); }
    void operator()(int y, int64_t x0, int64_t x1) { add(y, x0, x1); }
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

}  // namespace raster::detail
