/*
 * Turns arcs, cubic and quadratic curves into polyline points by deriving a step count from the
 * curve's size and the tolerance, then evaluating at uniform parameter steps. Splines and fillets
 * are chains of the single-curve functions. Points are appended to the caller's vector, and the
 * Bezier family leaves out the starting point, so chained pieces do not repeat their joints.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>

namespace raster {

namespace {

constexpr double kPi = 3.14159265358979323846;

double fx(int32_t v) { return v / double(FixPoint::kOne); }

int steps_for_radius(double r, double angle, double tol) {
    // An ellipse no larger than the tolerance gets quarter-turn steps; a zero angle still yields
    // one step, so flatten_arc never divides by zero.
    if (r <= tol || angle <= 0) return std::max(1, int(std::ceil(angle / (kPi / 2))));
    // Solves r (1 - cos(h/2)) = tol for h: r = 100 and tol = 0.25 give h of about 0.141, so a full
    // turn takes 45 steps.
    double h = 2.0 * std::acos(std::max(-1.0, 1.0 - tol / r));
    h = std::min(h, kPi / 2);
    return std::max(1, int(std::ceil(angle / h)));
}

// An upper bound: a circle of radius R gives R times sqrt(2), which only costs extra steps.
double max_radius(const ArcTransform& a) { return std::sqrt(a.a * a.a + a.b * a.b + a.c * a.c + a.d * a.d); }

}  // namespace

FixPoint ArcTransform::at(double t) const {
    double ct = std::cos(t), st = std::sin(t);
    return FixPoint::from_double(cx + a * ct + b * st, cy + c * ct + d * st);
}

void flatten_arc(const ArcTransform& arc, double start, double sweep, std::vector<FixPoint>& out,
                 double tolerance) {
    int n = steps_for_radius(max_radius(arc), std::fabs(sweep), tolerance);
    out.reserve(out.size() + size_t(n) + 1);
    for (int i = 0; i <= n; ++i) out.push_back(arc.at(start + sweep * i / n));
}

void flatten_full_arc(const ArcTransform& arc, std::vector<FixPoint>& out, double tolerance) {
    flatten_arc(arc, 0.0, 2 * kPi, out, tolerance);
    // The last point is computed from cos/sin(2 pi); make the figure close exactly.
    out.back() = arc.at(0.0);
}

void flatten_bezier(FixPoint p0, FixPoint p1, FixPoint p2, FixPoint p3, std::vector<FixPoint>& out,
                    double tolerance) {
    double x0 = fx(p0.x), y0 = fx(p0.y), x1 = fx(p1.x), y1 = fx(p1.y);
    double x2 = fx(p2.x), y2 = fx(p2.y), x3 = fx(p3.x), y3 = fx(p3.y);
    double m = std::max(std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2),
                        std::hypot(x1 - 2 * x2 + x3, y1 - 2 * y2 + y3));
    // M = 12 at tolerance 0.25 gives sqrt(36) = 6 steps.
    int n = std::max(1, int(std::ceil(std::sqrt(0.75 * m / tolerance))));
    // Bounds the points per curve; for huge curves this cap takes precedence over the tolerance.
    n = std::min(n, 4096);
    for (int i = 1; i < n; ++i) {
        double t = double(i) / n, u = 1 - t;
        double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        out.push_back(FixPoint::from_double(b0 * x0 + b1 * x1 + b2 * x2 + b3 * x3,
                                            b0 * y0 + b1 * y1 + b2 * y2 + b3 * y3));
    }
    // The end point is copied rather than evaluated, so the next piece of a chain starts on
    // exactly the same coordinates.
    out.push_back(p3);
}

void flatten_polyspline(FixPoint start, const FixPoint* p, size_t n, std::vector<FixPoint>& out,
                        double tolerance) {
    FixPoint cur = start;
    for (size_t i = 0; i + 3 <= n; i += 3) {
        flatten_bezier(cur, p[i], p[i + 1], p[i + 2], out, tolerance);
        cur = p[i + 2];
    }
}

void flatten_quadratic(FixPoint p0, FixPoint p1, FixPoint p2, std::vector<FixPoint>& out,
                       double tolerance) {
    double x0 = fx(p0.x), y0 = fx(p0.y), x1 = fx(p1.x), y1 = fx(p1.y), x2 = fx(p2.x), y2 = fx(p2.y);
    // Degree 2: n = sqrt(2/8 * M / tol), M = |p0 - 2p1 + p2|.
    double m = std::hypot(x0 - 2 * x1 + x2, y0 - 2 * y1 + y2);
    int n = std::max(1, int(std::ceil(std::sqrt(0.25 * m / tolerance))));
    n = std::min(n, 4096);
    for (int i = 1; i < n; ++i) {
        double t = double(i) / n, u = 1 - t;
        out.push_back(FixPoint::from_double(u * u * x0 + 2 * u * t * x1 + t * t * x2,
                                            u * u * y0 + 2 * u * t * y1 + t * t * y2));
    }
    out.push_back(p2);
}

void flatten_fillet(const FixPoint* p, size_t n, std::vector<FixPoint>& out, double tolerance) {
    if (n < 2) return;
    if (n == 2) {
        out.push_back(p[1]);
        return;
    }
    auto mid = [](FixPoint a, FixPoint b) { return FixPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    FixPoint from = p[0];
    for (size_t i = 1; i + 1 < n; ++i) {
        // With four points, the first curve runs from p[0] to the midpoint of p[1] and p[2], the
        // second from there to p[3].
        FixPoint to = (i + 2 == n) ? p[n - 1] : mid(p[i], p[i + 1]);
        flatten_quadratic(from, p[i], to, out, tolerance);
        from = to;
    }
}

std::vector<Point> to_pixels(const FixPoint* p, size_t n) {
    std::vector<Point> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // Round half up: floor(v / 256 + 1/2).
        Point q{(p[i].x + FixPoint::kOne / 2) >> 8, (p[i].y + FixPoint::kOne / 2) >> 8};
        // Only consecutive repeats are dropped, so a closed figure spanning several pixels keeps
        // its closing point.
        if (out.empty() || !(out.back() == q)) out.push_back(q);
    }
    return out;
}

}  // namespace raster
