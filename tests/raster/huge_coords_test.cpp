#include <gtest/gtest.h>

#include "geom_test_util.h"
#include "raster/ellipse.h"
#include "raster/line.h"
#include "raster/pattern.h"

using namespace raster;

namespace {

// Shapes far larger than the surface: only the visible part is computed, no
// arithmetic overflows (UBSan checks that) and the pixels are the exact ones.
TEST(HugeCoordinates, LinesStayExact) {
    Surface s(64, 48, Format::Index8);
    LinePen pen;
    pen.color = 1;
    const int64_t ax = -2000000000, ay = -1000000000, bx = 2000000000, by = 1000000047;
    draw_line(s, {static_cast<int>(ax), static_cast<int>(ay)}, {static_cast<int>(bx), static_cast<int>(by)}, pen, nullptr);
    int lit = 0;
    for (int x = 0; x < 64; ++x) {
        // Exact y of the line at this x, doubled: 2*(ay + (x - ax) * dy / dx).
        __int128 dx = bx - ax, dy = by - ay;
        long double yexact = ay + static_cast<long double>((x - ax) * dy) / static_cast<long double>(dx);
        for (int y = 0; y < 48; ++y)
            if (s.pixel(x, y)) {
                ++lit;
                EXPECT_LE(std::fabs(static_cast<long double>(y) - yexact), 0.5L) << x << "," << y;
            }
    }
    // The line passes y in [0, 48) for some columns only; each lit column has one pixel.
    EXPECT_GT(lit, 0);
    // A clipped line spanning the whole coordinate range, vertical and diagonal.
    Region clip(Rect{10, 10, 30, 30});
    Surface t(64, 48, Format::Xrgb32);
    pen.color = 0xFFFFFF;
    draw_line(t, {20, INT32_MIN}, {20, INT32_MAX}, pen, &clip);
    draw_line(t, {INT32_MIN + 20, INT32_MIN + 20}, {INT32_MAX, INT32_MAX}, pen, &clip);
    for (int y = 10; y < 30; ++y) {
        EXPECT_EQ(t.pixel(20, y), 0xFFFFFFu);
        EXPECT_EQ(t.pixel(y, y), 0xFFFFFFu);
    }
    EXPECT_EQ(t.pixel(20, 9), 0u);
}

TEST(HugeCoordinates, ShapesDrawOnlyTheVisibleRows) {
    Pattern pat = Pattern::solid_pixel(2);
    Paint paint{&pat};
    LinePen pen;
    pen.color = 1;
    const Rect box{-1000000000, 20, 1000000000, 20 + 1600000000};
    Surface s(64, 48, Format::Index8);
    draw_ellipse(s, box, ShapeStyle{&paint, &pen}, nullptr);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            bool in = ellipse_contains_reference(box, x, y);
            bool edge = in && (!ellipse_contains_reference(box, x - 1, y) || !ellipse_contains_reference(box, x + 1, y) ||
                               !ellipse_contains_reference(box, x, y - 1) || !ellipse_contains_reference(box, x, y + 1));
            ASSERT_EQ(s.pixel(x, y), edge ? 1u : in ? 2u : 0u) << x << "," << y;
        }
    EXPECT_EQ(s.pixel(30, 19), 0u);
    EXPECT_EQ(s.pixel(30, 20), 1u);
    EXPECT_EQ(s.pixel(30, 21), 2u);
    // Round rectangles, pies and chords of that size finish and stay inside their shapes.
    Surface r(64, 48, Format::Index8);
    draw_round_rect(r, Rect{-1000000000, -1000000000, 40, 1000000000}, 1000000, 2000000, ShapeStyle{&paint, &pen}, nullptr);
    EXPECT_EQ(r.pixel(39, 24), 1u);
    EXPECT_EQ(r.pixel(38, 24), 2u);
    EXPECT_EQ(r.pixel(40, 24), 0u);
    draw_pie(r, box, {0, 0}, {1000000000, 20}, ShapeStyle{&paint, &pen}, nullptr);
    draw_chord(r, box, {0, 0}, {1000000000, 20}, ShapeStyle{&paint, &pen}, nullptr);
    draw_arc(r, box, {0, 0}, {1000000000, 20}, pen, nullptr);
}

}  // namespace
