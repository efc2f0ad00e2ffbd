#include "raster/line.h"

#include <gtest/gtest.h>

#include <random>

#include "geom_test_util.h"

using namespace raster;
using geomtest::FastPaths;

namespace {

// Masks of the shapes the personalities use: long and short periods, a
// period that is not a power of two, every other pixel, nothing at all.
constexpr DashPattern kDash18of24{0x3FFFFu, 24};
constexpr DashPattern kDot3of6{0x07u, 6};
constexpr DashPattern kDashDot16{0x10FFu, 16};
constexpr DashPattern kAlternate{0x1u, 2};
constexpr DashPattern kInvisible{0x0u, 1};
const DashPattern* const kDashes[] = {nullptr,     &kDash18of24, &kDot3of6,
                                      &kDashDot16, &kAlternate,  &kInvisible};

// Fast stepping and clipping against the per-pixel reference (which draws the
// unclipped line and masks it pixel by pixel).
TEST(Lines, FastMatchesReferenceOnRandomLines) {
    for (Format f : geomtest::kFormats) {
        for (uint32_t seed = 0; seed < 600; ++seed) {
            std::mt19937 rng(seed);
            const int W = 70, H = 50;
            Surface base = geomtest::noise_surface(rng, W, H, f);
            LinePen pen;
            pen.color = geomtest::random_pixel(rng, f);
            pen.rop = Rop2{static_cast<uint8_t>(rng() & 15)};
            pen.last_pixel = rng() & 1;
            pen.tie_bias = static_cast<uint8_t>(rng());
            if (rng() % 3 == 0) {
                pen.dash = kDashes[rng() % 6];
                pen.opaque_gaps = rng() & 1;
                pen.gap_color = geomtest::random_pixel(rng, f);
            }
            bool clipped = rng() & 1;
            Region clip = geomtest::random_clip(rng, W, H);
            std::vector<Point> pts;
            int n = 2 + static_cast<int>(rng() % 4);
            for (int i = 0; i < n; ++i) {
                int span = (rng() % 4 == 0) ? 400 : 110;
                pts.push_back({static_cast<int>(rng() % span) - (span - W) / 2,
                               static_cast<int>(rng() % span) - (span - H) / 2});
            }
            if (rng() % 4 == 0) pts[1].y = pts[0].y;  // horizontal
            if (rng() % 4 == 0) pts[1].x = pts[0].x;  // vertical
            LineStyleState s0{static_cast<uint32_t>(rng() % 40)}, s1 = s0;
            Surface fast = base.clone(), ref = base.clone();
            {
                FastPaths on(true);
                draw_polyline(fast, pts.data(), pts.size(), pen, clipped ? &clip : nullptr, &s0);
            }
            {
                FastPaths off(false);
                draw_polyline(ref, pts.data(), pts.size(), pen, clipped ? &clip : nullptr, &s1);
            }
            int x = 0, y = 0;
            ASSERT_TRUE(geomtest::same_pixels(fast, ref, &x, &y))
                << "seed " << seed << " format " << geomtest::format_name(f) << " differs at " << x
                << "," << y << " fast " << fast.pixel(x, y) << " ref " << ref.pixel(x, y)
                << " base " << base.pixel(x, y);
            ASSERT_EQ(s0.pos, s1.pos) << "seed " << seed;
        }
    }
}

std::vector<Point> lit(Point a, Point b, const LinePen& pen) {
    Surface s(20, 20, Format::Index8);
    draw_line(s, a, b, pen, nullptr);
    std::vector<Point> out;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (s.pixel(x, y)) out.push_back({x, y});
    return out;
}

TEST(Lines, EndpointsAndTieRounding) {
    LinePen pen;
    pen.color = 1;
    struct Case {
        Point a, b;
        bool last;
        uint8_t bias;
        std::vector<Point> want;
    };
    const Case cases[] = {
        // Windows leaves out the last pixel, PM draws it.
        {{1, 1}, {4, 1}, false, 0, {{1, 1}, {2, 1}, {3, 1}}},
        {{1, 1}, {4, 1}, true, 0, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {{3, 3}, {3, 3}, false, 0, {}},
        {{3, 3}, {3, 3}, true, 0, {{3, 3}}},
        // Exact halves: (0,0)-(4,2) passes y = 0.5 at x = 1 and y = 1.5 at x = 3.
        {{0, 0}, {4, 2}, true, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {{0, 0}, {4, 2}, true, 1, {{0, 0}, {2, 1}, {1, 1}, {4, 2}, {3, 2}}},
        // Reversed with bias 0: the same pixels.
        {{4, 2}, {0, 0}, true, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        // y-major, octant 1.
        {{0, 0}, {2, 4}, true, 0, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        {{0, 0}, {2, 4}, true, 2, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
    };
    for (const Case& c : cases) {
        pen.last_pixel = c.last;
        pen.tie_bias = c.bias;
        std::vector<Point> want = c.want;
        std::sort(want.begin(), want.end(),
                  [](Point p, Point q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
        EXPECT_EQ(lit(c.a, c.b, pen), want)
            << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
    }
}

// XOR polylines: every joint pixel is touched once, so a closed square turns
// each pixel of its outline on exactly once, for both end conventions.
TEST(Lines, XorPolylineTouchesJointsOnce) {
    for (Format f : geomtest::kFormats) {
        for (bool last : {false, true}) {
            Surface s(20, 20, f);
            LinePen pen;
            pen.color = 1;
            pen.rop = rop2::XorPen;
            pen.last_pixel = last;
            Point sq[] = {{2, 2}, {12, 2}, {12, 9}, {2, 9}, {2, 2}};
            draw_polyline(s, sq, 5, pen, nullptr);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    bool edge = (x >= 2 && x <= 12 && (y == 2 || y == 9)) ||
                                (y >= 2 && y <= 9 && (x == 2 || x == 12));
                    ASSERT_EQ(s.pixel(x, y), edge ? 1u : 0u)
                        << geomtest::format_name(f) << " " << x << "," << y;
                }
        }
    }
}

// The dash position runs on across the segments of a polyline and from call to call.
TEST(Lines, DashContinuesAlongPolyline) {
    LinePen pen;
    pen.color = 1;
    pen.last_pixel = true;
    pen.dash = &kDashDot16;
    Surface one(80, 4, Format::Index8), split(80, 4, Format::Index8), calls(80, 4, Format::Index8);
    draw_line(one, {0, 1}, {70, 1}, pen, nullptr);
    Point pl[] = {{0, 1}, {13, 1}, {41, 1}, {70, 1}};
    draw_polyline(split, pl, 4, pen, nullptr);
    LineStyleState st;
    LinePen inner = pen;
    inner.last_pixel = false;
    draw_line(calls, {0, 1}, {29, 1}, inner, nullptr, &st);
    draw_line(calls, {29, 1}, {70, 1}, pen, nullptr, &st);
    EXPECT_TRUE(geomtest::same_pixels(one, split));
    EXPECT_TRUE(geomtest::same_pixels(one, calls));
    EXPECT_EQ(one.pixel(8, 1), 0u);
    EXPECT_EQ(one.pixel(12, 1), 1u);
}

// Lines that start far outside a small surface (the stepping starts with a
// division at the first visible step: 32- and 64-bit forms), short lines in
// every octant, and dashed lines, against the
// reference for every format and a store, an xor and a general ROP.
TEST(Lines, FastMatchesReferenceOnLongAndShortLines) {
    struct Case {
        Point a, b;
    };
    // Long lines through (30, 20), whose first visible step lies far along.
    std::vector<Case> cases;
    const Point far[] = {{100000, 35500}, {3000000, 3},   {-7, 2500000},
                         {90000, -60000}, {46341, 46300}, {70000, 1}};
    for (Point v : far) cases.push_back({{30 - v.x, 20 - v.y}, {30 + v.x, 20 + v.y}});
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) cases.push_back({{30, 20}, {30 + dx, 20 + dy}});
    const Rop2 rops[] = {rop2::CopyPen, rop2::XorPen, Rop2{0x2}};
    for (Format f : geomtest::kFormats)
        for (const Case& c : cases)
            for (Rop2 rop : rops)
                for (const DashPattern* dash :
                     {static_cast<const DashPattern*>(nullptr), &kDash18of24, &kDot3of6})
                    for (bool last : {false, true}) {
                        std::mt19937 rng(static_cast<uint32_t>(c.a.x * 7 + c.b.y));
                        Surface base = geomtest::noise_surface(rng, 61, 43, f);
                        LinePen pen;
                        pen.color = geomtest::random_pixel(rng, f);
                        pen.rop = rop;
                        pen.last_pixel = last;
                        pen.dash = dash;
                        Region clip(Rect{3, 2, 50, 40});
                        clip.subtract(Region(Rect{20, 10, 31, 25}));
                        for (const Region* cl : {static_cast<const Region*>(nullptr),
                                                 static_cast<const Region*>(&clip)}) {
                            Surface fast = base.clone(), ref = base.clone();
                            LineStyleState s0{5}, s1{5};
                            {
                                FastPaths on(true);
                                draw_line(fast, c.a, c.b, pen, cl, &s0);
                            }
                            {
                                FastPaths off(false);
                                draw_line(ref, c.a, c.b, pen, cl, &s1);
                            }
                            int x = 0, y = 0;
                            ASSERT_TRUE(geomtest::same_pixels(fast, ref, &x, &y))
                                << geomtest::format_name(f) << " " << c.a.x << "," << c.a.y
                                << " -> " << c.b.x << "," << c.b.y << " rop " << int(rop.code)
                                << " differs at " << x << "," << y;
                            ASSERT_EQ(s0.pos, s1.pos);
                        }
                    }
}

// Unclipped lines with both ends on the surface take the quick path: dashed
// lines longer than 64 steps (the dash bits are taken 64 steps at a time)
// from several dash positions, with gaps left alone or drawn, and lines in
// every direction across 1-bit byte boundaries, against the reference.
TEST(Lines, QuickPathMatchesReference) {
    const Point vs[] = {{32, 13}, {-13, 32}, {64, -27}, {-64, -64}, {27, 64}, {64, 3}, {-5, 64}};
    const DashPattern* const dashes[] = {nullptr, &kDash18of24, &kDot3of6, &kAlternate};
    const Rop2 rops[] = {rop2::CopyPen, Rop2{0x2}};
    for (Format f : geomtest::kFormats)
        for (Point v : vs)
            for (const DashPattern* dash : dashes)
                for (bool opaque : {false, true})
                    for (Rop2 rop : rops)
                        for (bool last : {false, true})
                            for (uint32_t pos : {0u, 100003u}) {
                                std::mt19937 rng(static_cast<uint32_t>(v.x * 31 + v.y + pos));
                                Surface base = geomtest::noise_surface(rng, 139, 133, f);
                                LinePen pen;
                                pen.color = geomtest::random_pixel(rng, f);
                                pen.gap_color = geomtest::random_pixel(rng, f);
                                pen.opaque_gaps = opaque;
                                pen.rop = rop;
                                pen.last_pixel = last;
                                pen.dash = dash;
                                const Point a{69 - v.x, 66 - v.y}, b{69 + v.x, 66 + v.y};
                                Surface fast = base.clone(), ref = base.clone();
                                LineStyleState s0{pos}, s1{pos};
                                {
                                    FastPaths on(true);
                                    draw_line(fast, a, b, pen, nullptr, &s0);
                                }
                                {
                                    FastPaths off(false);
                                    draw_line(ref, a, b, pen, nullptr, &s1);
                                }
                                int x = 0, y = 0;
                                ASSERT_TRUE(geomtest::same_pixels(fast, ref, &x, &y))
                                    << geomtest::format_name(f) << " " << a.x << "," << a.y
                                    << " -> " << b.x << "," << b.y << " rop " << int(rop.code)
                                    << " pos " << pos << " differs at " << x << "," << y;
                                ASSERT_EQ(s0.pos, s1.pos);
                            }
}

}  // namespace
