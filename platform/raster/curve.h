// Curves flattened to polylines: conic arcs under an affine transform, cubic
// Bezier splines and fillets.
//
// Everything here produces points in 24.8 fixed point (FixPoint), in device
// space; the caller strokes them as a thin polyline (rounded to pixels), as a
// wide line, or keeps them in a path to fill. Flattening keeps the chord
// error under `tolerance` pixels:
//
//   * Arcs. A point t of the unit circle goes to
//       (cx + a cos t + b sin t,  cy + c cos t + d sin t),
//     an ellipse (possibly sheared, possibly degenerate). With r the largest
//     radius of that ellipse (bounded by the Frobenius norm of the matrix),
//     a chord over an angle step h deviates by r (1 - cos(h/2)); the step is
//     chosen so that stays under the tolerance, and never more than 1/4 turn.
//   * Cubic Bezier curves. Wang's bound: n = ceil(sqrt(3/4 * M / tol))
//     uniform steps, M the larger of |p0 - 2p1 + p2| and |p1 - 2p2 + p3|,
//     keeps every chord within tol of the curve.
//   * Fillets. For the polyline p0 ... pn, the fillet is the chain of
//     quadratic curves that starts at p0 tangent to the first segment, ends
//     at pn tangent to the last, and touches every other segment at its
//     midpoint tangentially: curve i runs from the midpoint of p(i-1)p(i)
//     (p0 for the first) to the midpoint of p(i)p(i+1) (pn for the last),
//     with p(i) as its control point. Two points give a straight line.
#pragma once

#include <vector>

#include "polygon.h"

namespace raster {

struct ArcTransform {
    double cx = 0, cy = 0;  // centre
    double a = 1, b = 0;    // x = cx + a cos t + b sin t
    double c = 0, d = 1;    // y = cy + c cos t + d sin t
    FixPoint at(double t) const;
};

inline constexpr double kDefaultTolerance = 0.25;

// Append the points of the arc from angle `start` through `sweep` (radians;
// positive sweep increases t), the start point and the end point included.
void flatten_arc(const ArcTransform& arc, double start, double sweep, std::vector<FixPoint>& out,
                 double tolerance = kDefaultTolerance);
// The whole closed ellipse, starting and ending at t = 0 (the end point repeated).
void flatten_full_arc(const ArcTransform& arc, std::vector<FixPoint>& out,
                      double tolerance = kDefaultTolerance);

// Append the points of the cubic curve p0 -> p3 after p0 (p3 included).
void flatten_bezier(FixPoint p0, FixPoint p1, FixPoint p2, FixPoint p3, std::vector<FixPoint>& out,
                    double tolerance = kDefaultTolerance);
// A chain of cubics from `start` through ctrl/ctrl/end triples (n a multiple of 3; extra points ignored).
void flatten_polyspline(FixPoint start, const FixPoint* p, size_t n, std::vector<FixPoint>& out,
                        double tolerance = kDefaultTolerance);
// Append the points of the quadratic curve p0 -> p2 after p0 (p2 included).
void flatten_quadratic(FixPoint p0, FixPoint p1, FixPoint p2, std::vector<FixPoint>& out,
                       double tolerance = kDefaultTolerance);
// The fillet through p[0..n), as above; appends the points after p[0].
void flatten_fillet(const FixPoint* p, size_t n, std::vector<FixPoint>& out,
                    double tolerance = kDefaultTolerance);

// Round fixed-point points to pixels for thin stroking, dropping repeats.
std::vector<Point> to_pixels(const FixPoint* p, size_t n);

}  // namespace raster
