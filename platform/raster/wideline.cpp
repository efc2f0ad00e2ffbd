// Wide line stroking: pieces of the stroke as convex polygons.
//
// For a polyline with half width h, each segment a -> b with unit direction
// d and normal n = (-d.y, d.x) gives the rectangle a + h n, b + h n, b - h n,
// a - h n. An end that is round (a round cap, or any vertex under round
// joins) gets a half disc of radius h on that side, still one convex piece;
// the union of two such pieces meeting at a vertex is exactly the round
// join. Other joins close the gap on the outer side of the turn with the
// triangle between the two rectangles' outer corners and the vertex (bevel),
// or that triangle grown to the point where the two outer edges meet
// (miter), if that point lies within miter_limit * h of the vertex, else a
// bevel. Square caps push the end of the rectangle out by h; flat caps add
// nothing.
//
// Every piece is emitted with the same orientation, so the winding rule
// fills their union exactly once. Half discs are polygons with enough
// vertices to stay within a tenth of a pixel of the circle; their cos/sin
// tables are built once per size.
#include "wideline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "span.h"

namespace raster {

namespace {

struct V {
    double x, y;
};

V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, double s) { return {a.x * s, a.y * s}; }
double cross(V a, V b) { return a.x * b.y - a.y * b.x; }

class Emitter {
public:
    explicit Emitter(Contours& out) : out_(out) {}
    // A convex piece; flipped if needed so that all pieces wind the same way.
    void piece(const V* v, int n) {
        double area = cross(v[n - 1], v[0]);
        for (int i = 0; i + 1 < n; ++i) area += cross(v[i], v[i + 1]);
        if (std::fabs(area) < 1e-9) return;
        std::vector<FixPoint>& o = out_.pts;
        o.reserve(o.size() + static_cast<size_t>(n));
        out_.counts.push_back(n);
        if (area > 0) {
            for (int i = 0; i < n; ++i) o.push_back(FixPoint::from_double(v[i].x, v[i].y));
        } else {
            for (int i = n - 1; i >= 0; --i) o.push_back(FixPoint::from_double(v[i].x, v[i].y));
        }
    }

private:
    Contours& out_;
};

int disc_vertices(double width) {
    int n = static_cast<int>(std::ceil(width * 1.2 / 4.0)) * 4;
    return std::clamp(n, 8, 128);
}

const std::vector<V>& unit_circle(int n) {
    thread_local std::array<std::vector<V>, 129> tables;
    std::vector<V>& t = tables[static_cast<size_t>(n)];
    if (t.empty()) {
        t.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            double a = (2 * M_PI * (i + 0.5)) / n;  // no vertex on the axes
            t[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
        }
    }
    return t;
}

// cos/sin of k * pi / (n/2), k = 0 .. n/2: a half turn in n/2 steps.
const std::vector<V>& half_circle(int n) {
    thread_local std::array<std::vector<V>, 129> tables;
    std::vector<V>& t = tables[static_cast<size_t>(n)];
    if (t.empty()) {
        int m = n / 2;
        t.resize(static_cast<size_t>(m + 1));
        for (int k = 0; k <= m; ++k) t[static_cast<size_t>(k)] = {std::cos(M_PI * k / m), std::sin(M_PI * k / m)};
    }
    return t;
}

void disc(Emitter& em, V c, double h, int n) {
    const std::vector<V>& u = unit_circle(n);
    V buf[128];
    for (int i = 0; i < n; ++i) buf[i] = c + u[static_cast<size_t>(i)] * h;
    em.piece(buf, n);
}

void stroke(std::vector<V>& p, const WidePen& pen, bool closed, Contours& out) {
    // Drop repeated points.
    size_t w = 0;
    for (size_t i = 0; i < p.size(); ++i)
        if (w == 0 || std::fabs(p[i].x - p[w - 1].x) > 1e-9 || std::fabs(p[i].y - p[w - 1].y) > 1e-9) p[w++] = p[i];
    p.resize(w);
    if (closed && p.size() > 1 && std::fabs(p.front().x - p.back().x) < 1e-9 && std::fabs(p.front().y - p.back().y) < 1e-9)
        p.pop_back();
    if (p.empty()) return;
    double width = std::max(pen.width, 1);
    double h = width / 2.0;
    int nd = disc_vertices(width);
    Emitter em(out);
    if (p.size() == 1) {
        if (pen.cap == LineCap::Round) {
            disc(em, p[0], h, nd);
        } else if (pen.cap == LineCap::Square) {
            V q[4] = {{p[0].x - h, p[0].y - h}, {p[0].x + h, p[0].y - h}, {p[0].x + h, p[0].y + h}, {p[0].x - h, p[0].y + h}};
            em.piece(q, 4);
        }
        return;
    }
    if (closed && p.size() < 3) closed = false;
    size_t nseg = closed ? p.size() : p.size() - 1;
    auto dir = [&](size_t i) {  // unit direction of segment i
        V d = p[(i + 1) % p.size()] - p[i];
        double len = std::hypot(d.x, d.y);
        return d * (1.0 / len);
    };
    const bool round_join = pen.join == LineJoin::Round, round_cap = pen.cap == LineCap::Round;
    const std::vector<V>& hc = half_circle(nd);
    V piece[2 * 65 + 2];  // at most two half circles of 65 points (see disc_vertices)
    for (size_t i = 0; i < nseg; ++i) {
        V a = p[i], b = p[(i + 1) % p.size()];
        V d = dir(i);
        V n{-d.y * h, d.x * h}, dh = d * h;
        bool first = !closed && i == 0, last = !closed && i + 1 == nseg;
        bool round_a = first ? round_cap : round_join, round_b = last ? round_cap : round_join;
        if (pen.cap == LineCap::Square) {
            if (first) a = a - dh;
            if (last) b = b + dh;
        }
        // One convex piece: the rectangle with half discs on its round ends
        // (round joins are then the union of neighbouring pieces).
        int k = 0;
        piece[k++] = a + n;
        if (round_b) {
            for (const V& cs : hc) piece[k++] = b + n * cs.x + dh * cs.y;
        } else {
            piece[k++] = b + n;
            piece[k++] = b - n;
        }
        if (round_a) {
            for (const V& cs : hc) piece[k++] = a - n * cs.x - dh * cs.y;
            --k;  // back at a + n
        } else {
            piece[k++] = a - n;
        }
        em.piece(piece, k);
    }
    // Joins.
    size_t first = closed ? 0 : 1, last = closed ? p.size() : p.size() - 1;
    for (size_t k = first; k < last; ++k) {
        V v = p[k];
        if (round_join) continue;  // made by the segment pieces
        V d0 = dir((k + p.size() - 1) % p.size()), d1 = dir(k);
        double turn = cross(d0, d1);
        if (std::fabs(turn) < 1e-12 && d0.x * d1.x + d0.y * d1.y > 0) continue;  // straight on
        // Outer side: left of the path for a right turn, and vice versa.
        double side = turn > 0 ? -1.0 : 1.0;
        V n0{-d0.y * h * side, d0.x * h * side}, n1{-d1.y * h * side, d1.x * h * side};
        V o0 = v + n0, o1 = v + n1;
        if (pen.join == LineJoin::Miter) {
            // Intersection of the outer edges o0 + t d0 and o1 - s d1.
            double cos_half = std::sqrt(std::max(0.0, (1 + d0.x * d1.x + d0.y * d1.y) / 2));
            double miter_len = cos_half > 1e-9 ? h / cos_half : 1e300;
            if (miter_len <= pen.miter_limit * h) {
                double den = cross(d0, d1);
                if (std::fabs(den) > 1e-12) {
                    double t = cross(o1 - o0, d1) / den;
                    V m = o0 + d0 * t;
                    V q[4] = {v, o0, m, o1};
                    em.piece(q, 4);
                    continue;
                }
            }
        }
        V tri[3] = {v, o0, o1};
        em.piece(tri, 3);
    }
}

}  // namespace

void stroke_wide_polyline(const Point* p, size_t n, const WidePen& pen, bool closed, Contours& out) {
    thread_local std::vector<V> v;
    v.resize(n);
    for (size_t i = 0; i < n; ++i) v[i] = {p[i].x + 0.5, p[i].y + 0.5};
    stroke(v, pen, closed, out);
}

void stroke_wide_polyline(const FixPoint* p, size_t n, const WidePen& pen, bool closed, Contours& out) {
    thread_local std::vector<V> v;
    v.resize(n);
    for (size_t i = 0; i < n; ++i) v[i] = {p[i].x / 256.0, p[i].y / 256.0};
    stroke(v, pen, closed, out);
}

void draw_wide_polyline(Surface& dst, const Point* p, size_t n, const WidePen& pen, bool closed,
                        const Paint& paint, const Region* clip) {
    thread_local Contours c;
    c.clear();
    stroke_wide_polyline(p, n, pen, closed, c);
    if (!c.counts.empty()) fill_contours(dst, c, FillRule::Winding, paint, clip);
}

}  // namespace raster
