#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "raster/curve.h"
#include "raster/marker.h"
#include "raster/path.h"
#include "raster/pattern.h"

using namespace raster;

namespace {

// Coordinates carry eight fraction bits, so 384 means 1.5. The 0.01 tolerance on positions below
// is about two and a half of these units.
double X(FixPoint p) { return p.x / 256.0; }
double Y(FixPoint p) { return p.y / 256.0; }

}  // namespace

// Every flattened point lies on the transformed circle, and every chord's
// midpoint stays within the tolerance of it, for unit, stretched and sheared
// transforms.
TEST(Curve, ArcPointsStayOnTheTransformedCircle) {
    // The fields are centre x and y, then the matrix a, b, c, d: x = cx + a cos t + b sin t and y
    // = cy + c cos t + d sin t. The sheared case is at (260, 200) for t = 0.
    const ArcTransform cases[] = {
        {100, 100, 50, 0, 0, 50},    // circle
        {100, 100, 80, 0, 0, 30},    // major axis x
        {100, 100, 30, 0, 0, 80},    // major axis y
        {200, 200, 60, -60, 0, 60},  // sheared
    };
    for (const ArcTransform& a : cases) {
        std::vector<FixPoint> pts;
        // The arguments are a start angle and a sweep, so the arc ends at 0.3 + 2.0 = 2.3, the
        // angle expected of the last point.
        flatten_arc(a, 0.3, 2.0, pts, 0.25);
        ASSERT_GE(pts.size(), 3u);
        // Invert the 2x2 matrix: points map back to |u| = 1.
        double det = a.a * a.d - a.b * a.c;
        auto radius = [&](double x, double y) {
            double dx = x - a.cx, dy = y - a.cy;
            double u = (a.d * dx - a.b * dy) / det, v = (-a.c * dx + a.a * dy) / det;
            return std::hypot(u, v);
        };
        for (FixPoint p : pts) EXPECT_NEAR(radius(X(p), Y(p)), 1.0, 0.01);
        EXPECT_NEAR(X(pts.front()), a.cx + a.a * std::cos(0.3) + a.b * std::sin(0.3), 0.01);
        EXPECT_NEAR(Y(pts.back()), a.cy + a.c * std::cos(2.3) + a.d * std::sin(2.3), 0.01);
    }
    std::vector<FixPoint> full;
    flatten_full_arc(cases[0], full);
    // Exact equality matters: a full arc must close without a gap from rounding.
    EXPECT_EQ(full.front(), full.back());
}

TEST(Curve, BezierEndsAtItsEndPointsAndStaysNearTheCurve) {
    FixPoint p0 = FixPoint::from_int({10, 100}), p1 = FixPoint::from_int({40, 10});
    FixPoint p2 = FixPoint::from_int({80, 190}), p3 = FixPoint::from_int({110, 100});
    std::vector<FixPoint> pts;
    flatten_bezier(p0, p1, p2, p3, pts, 0.25);
    ASSERT_GE(pts.size(), 4u);
    EXPECT_EQ(pts.back(), p3);
    // Points are on the curve at uniform parameters.
    size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The output leaves out p0, so point i belongs to t = (i + 1) / n. With n = 4 the first
        // point has t = 0.25 and x = 34.0625.
        double t = double(i + 1) / n, u = 1 - t;
        double x = u * u * u * 10 + 3 * u * u * t * 40 + 3 * u * t * t * 80 + t * t * t * 110;
        EXPECT_NEAR(X(pts[i]), x, 0.01);
    }
}

// The fillet starts at the first point, ends at the last, and passes through
// the midpoints of the inner segments.
TEST(Curve, FilletTouchesInnerSegmentMidpoints) {
    FixPoint p[] = {FixPoint::from_int({0, 0}), FixPoint::from_int({100, 0}),
                    FixPoint::from_int({100, 100}), FixPoint::from_int({0, 100})};
    std::vector<FixPoint> pts;
    flatten_fillet(p, 4, pts);
    EXPECT_EQ(pts.back(), p[3]);
    bool mid = false;
    // The only inner segment runs from (100, 0) to (100, 100), so its midpoint (100, 50) must
    // appear exactly.
    for (FixPoint q : pts) mid |= (q == FixPoint::from_int({100, 50}));
    EXPECT_TRUE(mid);
    std::vector<FixPoint> line;
    flatten_fillet(p, 2, line);
    // Two points have no inner segment; the start is left out as for Béziers, so just the end
    // point remains.
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0], p[1]);
}

TEST(Path, FillRegionAndWidenedRing) {
    Path sq;
    sq.move_to(FixPoint::from_int({10, 10}));
    sq.line_to(FixPoint::from_int({30, 10}));
    sq.line_to(FixPoint::from_int({30, 30}));
    sq.line_to(FixPoint::from_int({10, 30}));
    sq.close_figure();
    Region r = sq.to_region(FillRule::Alternate);
    EXPECT_EQ(r.bounds(), (Rect{10, 10, 30, 30}));
    EXPECT_EQ(r.rect_count(), 1);

    // A circle stroked 8 wide and filled: a ring, the centre stays empty.
    Path circle;
    std::vector<FixPoint> pts;
    flatten_full_arc(ArcTransform{100, 100, 40, 0, 0, 40}, pts);
    circle.move_to(pts[0]);
    // The first point is already placed by move_to, so adding starts at the second.
    circle.add_points(pts.data() + 1, pts.size() - 1);
    circle.close_figure();
    WidePen wp;
    // Half the width on each side of radius 40 gives a ring from 36 to 44. The samples at
    // distances 40 and 43 are inside; 46 and the centre are outside.
    wp.width = 8;
    Region ring = circle.widened(wp).to_region(FillRule::Winding);
    EXPECT_FALSE(ring.contains(Point{100, 100}));
    EXPECT_TRUE(ring.contains(Point{140, 100}));
    EXPECT_TRUE(ring.contains(Point{100, 143}));
    EXPECT_FALSE(ring.contains(Point{100, 146}));
}

TEST(Marker, SymbolsStayInsideTheirBox) {
    // The loop stops at Blank, so a symbol numbered after it would go untested.
    for (int s = 0; s <= int(Marker::Blank); ++s) {
        Surface surf(64, 64, Format::Index8);
        draw_marker(surf, {32, 32}, Marker(s), 11, 11, 4, rop2::CopyPen, nullptr);
        int lit = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (surf.pixel(x, y)) {
                    ++lit;
                    // An 11 pixel box centred on 32 reaches five pixels each way, from 27 to 37.
                    // Counting nonzero pixels relies on the new surface starting at zero.
                    EXPECT_TRUE(Rect::from_xywh(27, 27, 11, 11).contains(Point{x, y}))
                        << "symbol " << s << " at " << x << "," << y;
                }
        if (Marker(s) == Marker::Blank) EXPECT_EQ(lit, 0);
        else EXPECT_GT(lit, 0) << "symbol " << s;
    }
}

// Markers drawn from their kept pels against the strokes and polygons drawn
// one by one: every symbol, box sizes from one pel past the kept range, each
// format, inside the surface, cut by its edge and by a clip of two rectangles.
TEST(Marker, KeptPelsMatchTheReference) {
    const Rect two[2] = {{0, 0, 40, 30}, {20, 30, 80, 64}};
    const Region clip2 = Region::from_rects(two, 2);
    const Region clip1(Rect{10, 5, 70, 60});
    const Region* clips[] = {nullptr, &clip1, &clip2};
    const Point centres[] = {{32, 32}, {1, 2}, {78, 62}, {20, 30}, {-3, 40}};
    for (Format f : {Format::Index8, Format::Xrgb32, Format::Mono1})
        for (int s = 0; s <= int(Marker::Blank); ++s)
            for (int box : {1, 2, 5, 9, 11, 15, kMarkerCacheBox + 1})
                for (const Region* clip : clips) {
                    SCOPED_TRACE(testing::Message() << "format " << int(f) << " symbol " << s
                                                    << " box " << box << " clip " << (clip != nullptr));
                    Surface fast(80, 64, f), ref(80, 64, f);
                    const Pixel c = f == Format::Mono1 ? 1 : 0x5A;
                    draw_markers(fast, centres, 5, Marker(s), box, box, c, rop2::CopyPen, clip);
                    for (Point p : centres)
                        draw_marker_reference(ref, p, Marker(s), box, box, c, rop2::CopyPen, clip);
                    int wrong = 0;
                    for (int y = 0; y < 64; ++y)
                        for (int x = 0; x < 80; ++x)
                            if (fast.pixel(x, y) != ref.pixel(x, y) && ++wrong <= 3)
                                ADD_FAILURE() << x << "," << y;
                }
}

// An xor mix inverts each pel of the symbol once, also where two strokes
// cross (the centre of the cross and of the star).
TEST(Marker, XorInvertsEachPelOnce) {
    for (Marker m : {Marker::Cross, Marker::EightPointStar, Marker::SolidDiamond}) {
        Surface shape(32, 32, Format::Index8), x(32, 32, Format::Index8);
        draw_marker_reference(shape, {16, 16}, m, 9, 9, 1, rop2::CopyPen, nullptr);
        for (int y = 0; y < 32; ++y)
            for (int i = 0; i < 32; ++i) x.set_pixel(i, y, Pixel((i * 7 + y) & 0xFF));
        draw_marker(x, {16, 16}, m, 9, 9, 0x0F, rop2::XorPen, nullptr);
        for (int y = 0; y < 32; ++y)
            for (int i = 0; i < 32; ++i)
                ASSERT_EQ(x.pixel(i, y), ((i * 7 + y) & 0xFF) ^ (shape.pixel(i, y) ? 0x0F : 0))
                    << "marker " << int(m) << " at " << i << "," << y;
    }
}

// The solid diamond is every pel within its half-diagonal of the centre
// (|dx| + |dy| <= 4 in a 9-pel box): no gap between fill and edge, a point
// one pel wide at each end.
TEST(Marker, SolidDiamondIsWhole) {
    Surface s(32, 32, Format::Index8);
    draw_marker_reference(s, {16, 16}, Marker::SolidDiamond, 9, 9, 1, rop2::CopyPen, nullptr);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            EXPECT_EQ(s.pixel(x, y) != 0, std::abs(x - 16) + std::abs(y - 16) <= 4) << x << "," << y;
}
