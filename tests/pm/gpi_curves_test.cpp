// Arcs under the four arc transforms the curve tests use, held against the
// analytic curve; fillets tangent to their segments; splines through their
// end points.
#include <algorithm>
#include <cmath>
#include <string>

#include "gpi_fixture.h"
#include "raster/ellipse.h"

namespace {

struct Transform {
    const char* name;
    LONG p, q, r, s;
};
const Transform kTransforms[] = {{"UnitCircle", 1, 1, 0, 0},
                                 {"MajorAxisX", 2, 1, 0, 0},
                                 {"MajorAxisY", 1, 2, 0, 0},
                                 {"Tilted", 2, -2, -2, 0}};

// Distance from (x, y) to the curve c + m (P cos t + R sin t, S cos t + Q sin t), sampled finely.
double DistanceToArc(const Transform& t, double m, double cx, double cy, double x, double y) {
    double best = 1e9;
    for (int i = 0; i < 1024; ++i) {
        double a = i * 2 * M_PI / 1024;
        double px = cx + m * (t.p * std::cos(a) + t.r * std::sin(a));
        double py = cy + m * (t.s * std::cos(a) + t.q * std::sin(a));
        best = std::min(best, std::hypot(px - x, py - y));
    }
    return best;
}

TEST_F(GpiTest, FullArcOutlinesFollowTheirTransformWithinAPel) {
    for (const Transform& t : kTransforms) {
        SCOPED_TRACE(t.name);
        MemoryPS m(200, 200);
        ARCPARAMS ap{t.p, t.q, t.r, t.s};
        GpiSetArcParams(m.hps, &ap);
        POINTL c{100, 100};
        GpiSetCurrentPosition(m.hps, &c);
        const double mult = 30;
        GpiFullArc(m.hps, DRO_OUTLINE, MAKEFIXED(30, 0));
        // Every lit pel lies on the curve, and the curve is lit all round.
        int lit = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (m.lit(x, y)) {
                    ++lit;
                    EXPECT_LE(DistanceToArc(t, mult, 100, 100, x, y), 1.2) << x << "," << y;
                }
        EXPECT_GT(lit, 100);
        for (int i = 0; i < 64; ++i) {
            double a = i * 2 * M_PI / 64;
            int px =
                static_cast<int>(std::lround(100 + mult * (t.p * std::cos(a) + t.r * std::sin(a))));
            int py =
                static_cast<int>(std::lround(100 + mult * (t.s * std::cos(a) + t.q * std::sin(a))));
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) near |= m.lit(px + dx, py + dy);
            EXPECT_TRUE(near) << "angle " << i << " at " << px << "," << py;
        }
        // The position stays at the centre.
        POINTL pos;
        GpiQueryCurrentPosition(m.hps, &pos);
        EXPECT_EQ(pos.x, 100);
        EXPECT_EQ(pos.y, 100);
    }
}

TEST_F(GpiTest, FilledArcsCoverTheInsideOfTheirCurve) {
    for (const Transform& t : kTransforms) {
        SCOPED_TRACE(t.name);
        MemoryPS m(200, 200);
        ARCPARAMS ap{t.p, t.q, t.r, t.s};
        GpiSetArcParams(m.hps, &ap);
        POINTL c{100, 100};
        GpiSetCurrentPosition(m.hps, &c);
        GpiFullArc(m.hps, DRO_FILL, MAKEFIXED(30, 0));
        // Inside: (x, y) = c + M (u, v) with |(u, v)| < 1, M = [[P R] [S Q]].
        const double det = double(t.p) * t.q - double(t.r) * t.s;
        for (int y = 1; y < 200; y += 7)
            for (int x = 0; x < 200; x += 5) {
                double dx = (x - 100) / 30.0, dy = (y - 100) / 30.0;
                double u = (t.q * dx - t.r * dy) / det, v = (-t.s * dx + t.p * dy) / det;
                double rho = std::hypot(u, v);
                double edge = DistanceToArc(t, 30, 100, 100, x, y);
                if (edge < 1.5) continue;  // pels on the boundary may go either way
                EXPECT_EQ(m.lit(x, y), rho < 1) << x << "," << y;
            }
    }
}

// Upright arcs of whole half axes are the ellipse of the box 2A + 1 by
// 2B + 1 round the centre pel: filled, every pel whose centre lies in the
// box's inscribed ellipse; outlined, those of them with a 4-neighbour
// outside. Pel for pel, also where the bitmap's edge cuts the arc.
TEST_F(GpiTest, UprightFullArcsLightTheEllipseOfTheirBox) {
    struct Case {
        const char* name;
        LONG p, q, mult;
        POINTL c;
    };
    const Case kCases[] = {{"Circle", 1, 1, 30, {60, 50}},    {"Small", 1, 1, 1, {10, 10}},
                           {"Wide", 2, 1, 20, {60, 50}},      {"Tall", 1, 2, 17, {60, 50}},
                           {"Mirrored", -3, -1, 11, {60, 50}}, {"CutByEdge", 1, 1, 40, {5, 90}}};
    for (const Case& c : kCases) {
        for (LONG control : {DRO_FILL, DRO_OUTLINE, DRO_OUTLINEFILL}) {
            SCOPED_TRACE(std::string(c.name) + " control " + std::to_string(control));
            MemoryPS m(120, 100);
            ARCPARAMS ap{c.p, c.q, 0, 0};
            GpiSetArcParams(m.hps, &ap);
            POINTL centre = c.c;
            GpiSetCurrentPosition(m.hps, &centre);
            GpiFullArc(m.hps, control, MAKEFIXED(c.mult, 0));
            const LONG a = std::abs(c.p) * c.mult, b = std::abs(c.q) * c.mult;
            const raster::Rect box{c.c.x - a, c.c.y - b, c.c.x + a + 1, c.c.y + b + 1};
            auto in = [&](int x, int y) { return raster::ellipse_contains_reference(box, x, y); };
            int wrong = 0;
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x) {
                    bool edge = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
                    bool want = in(x, y) && (control != DRO_OUTLINE || edge);
                    if (m.lit(x, y) != want && ++wrong <= 5)
                        ADD_FAILURE() << x << "," << y << " want " << want;
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// A dashed outline keeps its dashes (the flattened stroke): fewer pels than
// the solid outline of the same circle, all of them on it.
TEST_F(GpiTest, DashedFullArcOutlineKeepsItsDashes) {
    MemoryPS solid(100, 100), dashed(100, 100);
    POINTL c{50, 50};
    GpiSetCurrentPosition(solid.hps, &c);
    GpiFullArc(solid.hps, DRO_OUTLINE, MAKEFIXED(30, 0));
    GpiSetLineType(dashed.hps, LINETYPE_DOT);
    GpiSetCurrentPosition(dashed.hps, &c);
    GpiFullArc(dashed.hps, DRO_OUTLINE, MAKEFIXED(30, 0));
    EXPECT_GT(dashed.count_lit(), 20);
    EXPECT_LT(dashed.count_lit(), solid.count_lit() * 3 / 4);
}

TEST_F(GpiTest, PartialArcDrawsTheLineFromThePositionAndEndsAtTheArcEnd) {
    MemoryPS m(200, 200);
    POINTL c{100, 100};
    GpiSetCurrentPosition(m.hps, &c);
    GpiPartialArc(m.hps, &c, MAKEFIXED(40, 0), MAKEFIXED(0, 0), MAKEFIXED(90, 0));
    POINTL pos;
    GpiQueryCurrentPosition(m.hps, &pos);
    EXPECT_EQ(pos.x, 100);  // 90 degrees counter-clockwise from the +x axis: straight up
    EXPECT_EQ(pos.y, 140);
    for (int x = 100; x <= 140; ++x) EXPECT_TRUE(m.lit(x, 100)) << x;  // the radial line
    // On the arc at 45 degrees (40 / sqrt 2 = 28.3), within a pel; nothing on the other side.
    EXPECT_TRUE(m.lit(128, 128) || m.lit(129, 128) || m.lit(128, 129));
    EXPECT_FALSE(m.lit(72, 128));
}

// An arc far larger than the device still ends the position at its true
// end point (not where the device's coordinates run out), and a sweep of
// many turns costs no more segments than one.
TEST_F(GpiTest, PartialArcOfAHugeRadiusEndsThePositionAtItsEnd) {
    struct Case {
        const char* name;
        ARCPARAMS ap;
        LONG mult, start, sweep;
        POINTL end;
    };
    const Case kCases[] = {
        {"QuarterTurn", {1000, 1000, 0, 0}, 20000, 0, 90, {0, 20000000}},
        {"ManyTurns", {1 << 20, 1 << 20, 0, 0}, 1000, 0, 360 * 90 + 180, {-1048576000, 0}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MemoryPS m(100, 100);
        GpiSetArcParams(m.hps, const_cast<PARCPARAMS>(&c.ap));
        POINTL centre{0, 0};
        GpiSetCurrentPosition(m.hps, &centre);
        EXPECT_EQ(GpiPartialArc(m.hps, &centre, MAKEFIXED(c.mult, 0), MAKEFIXED(c.start, 0),
                                MAKEFIXED(c.sweep, 0)),
                  GPI_OK);
        POINTL pos;
        GpiQueryCurrentPosition(m.hps, &pos);
        EXPECT_EQ(pos.x, c.end.x);
        EXPECT_EQ(pos.y, c.end.y);
    }
}

TEST_F(GpiTest, FilletIsTangentToItsFirstAndLastSegments) {
    MemoryPS m(100, 100);
    POINTL start{10, 10};
    POINTL pts[2] = {{60, 10}, {60, 60}};
    GpiSetCurrentPosition(m.hps, &start);
    GpiPolyFillet(m.hps, 2, pts);
    // Leaving the start along the first segment, arriving along the last.
    for (int x = 10; x <= 14; ++x) EXPECT_TRUE(m.lit(x, 10)) << x;
    for (int y = 56; y <= 60; ++y) EXPECT_TRUE(m.lit(60, y)) << y;
    // The corner itself is cut off; the curve passes its quadratic midpoint (47.5, 22.5).
    EXPECT_FALSE(m.lit(60, 10));
    bool mid = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) mid |= m.lit(47 + dx, 22 + dy) || m.lit(48 + dx, 23 + dy);
    EXPECT_TRUE(mid);
    POINTL pos;
    GpiQueryCurrentPosition(m.hps, &pos);
    EXPECT_EQ(pos.x, 60);
    EXPECT_EQ(pos.y, 60);
}

TEST_F(GpiTest, SplineRunsFromThePositionToItsLastPoint) {
    MemoryPS m(100, 100);
    POINTL start{10, 50};
    POINTL pts[3] = {{30, 90}, {70, 10}, {90, 50}};
    GpiSetCurrentPosition(m.hps, &start);
    GpiPolySpline(m.hps, 3, pts);
    EXPECT_TRUE(m.lit(10, 50));
    EXPECT_TRUE(m.lit(90, 50));
    EXPECT_FALSE(m.lit(30, 90));  // control points pull, they are not reached
    // Symmetric about (50, 50): the curve crosses the middle there.
    bool mid = false;
    for (int dy = -1; dy <= 1; ++dy) mid |= m.lit(50, 50 + dy);
    EXPECT_TRUE(mid);
}

// Three points on the ellipse of each arc transform, in the order the arc
// meets them: the arc through them is that ellipse from the first to the
// last, the way through the middle one, and no more of it.
TEST_F(GpiTest, PointArcFollowsTheEllipseThroughItsThreePoints) {
    struct Angles {
        const char* name;
        double t1, t2, t3;  // monotonic: the arc covers [min, max]
    };
    const Angles kAngles[] = {{"ForwardShort", 0.3, 1.2, 2.5},
                              {"Backward", 2.5, 1.2, 0.3},
                              {"ForwardLong", 0.5, 3.0, 5.0}};
    const double mult = 30, cx = 120, cy = 120;
    for (const Transform& t : kTransforms)
        for (const Angles& an : kAngles) {
            SCOPED_TRACE(std::string(t.name) + " " + an.name);
            auto on = [&](double a) {
                return POINTL{static_cast<LONG>(
                                  std::lround(cx + mult * (t.p * std::cos(a) + t.r * std::sin(a)))),
                              static_cast<LONG>(std::lround(
                                  cy + mult * (t.s * std::cos(a) + t.q * std::sin(a))))};
            };
            MemoryPS m(240, 240);
            ARCPARAMS ap{t.p, t.q, t.r, t.s};
            GpiSetArcParams(m.hps, &ap);
            POINTL start = on(an.t1);
            POINTL pts[2] = {on(an.t2), on(an.t3)};
            GpiSetCurrentPosition(m.hps, &start);
            EXPECT_EQ(GpiPointArc(m.hps, pts), GPI_OK);
            for (int y = 0; y < 240; ++y)
                for (int x = 0; x < 240; ++x)
                    if (m.lit(x, y)) {
                        EXPECT_LE(DistanceToArc(t, mult, cx, cy, x, y), 1.5) << x << "," << y;
                    }
            const double lo = std::min(an.t1, an.t3), hi = std::max(an.t1, an.t3);
            for (int i = 0; i < 64; ++i) {
                double a = i * 2 * M_PI / 64;
                POINTL p = on(a);
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) near |= m.lit(p.x + dx, p.y + dy);
                if (a >= lo && a <= hi) {
                    EXPECT_TRUE(near) << "angle " << a << " at " << p.x << "," << p.y;
                } else if (a < lo - 0.3 || a > hi + 0.3) {
                    EXPECT_FALSE(near) << "angle " << a << " at " << p.x << "," << p.y;
                }
            }
            POINTL pos;
            GpiQueryCurrentPosition(m.hps, &pos);
            EXPECT_EQ(pos.x, pts[1].x);
            EXPECT_EQ(pos.y, pts[1].y);
        }
}

// Points on one line, or so nearly that the circle would be immense, draw
// the two lines; the position still ends at the last point.
TEST_F(GpiTest, PointArcThroughPointsOnALineDrawsTheLines) {
    struct Case {
        const char* name;
        POINTL start, p1, p2;
        POINTL on[3];  // pels the lines light
    };
    const Case kCases[] = {
        {"Collinear", {10, 10}, {40, 40}, {70, 70}, {{10, 10}, {40, 40}, {70, 70}}},
        {"NearlyCollinear", {10, 10}, {6010, 11}, {1010, 10}, {{10, 10}, {50, 10}, {99, 10}}},
        // Far apart: the cross product needs more than 64 bits.
        {"Extreme",
         {-2000000000, -2000000000},
         {2000000000, 2000000000},
         {2000000000, -2000000000},
         {{20, 20}, {50, 50}, {90, 90}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MemoryPS m(100, 100);
        GpiSetCurrentPosition(m.hps, const_cast<POINTL*>(&c.start));
        POINTL pts[2] = {c.p1, c.p2};
        EXPECT_EQ(GpiPointArc(m.hps, pts), GPI_OK);
        for (const POINTL& p : c.on) {
            EXPECT_TRUE(m.lit(p.x, p.y)) << p.x << "," << p.y;
        }
        EXPECT_FALSE(m.lit(10, 60));
        POINTL pos;
        GpiQueryCurrentPosition(m.hps, &pos);
        EXPECT_EQ(pos.x, c.p2.x);
        EXPECT_EQ(pos.y, c.p2.y);
    }
}

}  // namespace
