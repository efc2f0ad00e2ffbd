#include <gtest/gtest.h>

#include <random>
#include <set>

#include "geom_test_util.h"
#include "raster/polygon.h"

using namespace raster;
using geomtest::CoverSink;
using geomtest::FastPaths;

namespace {

CoverSink spans_of(const Contours& c, FillRule rule, bool fast) {
    FastPaths fp(fast);
    CoverSink s;
    polygon_spans(c, rule, s);
    return s;
}

// Random polygons (integer and sub-pixel, several contours, self-crossing)
// against the point-in-polygon test at every pixel centre.
TEST(Polygons, ScanMatchesPointInPolygonReference) {
    for (uint32_t seed = 0; seed < 800; ++seed) {
        std::mt19937 rng(seed);
        Contours c;
        int nc = 1 + static_cast<int>(rng() % 3);
        bool sub = rng() & 1;
        int range = (rng() % 4 == 0) ? 8 : 40;
        for (int k = 0; k < nc; ++k) {
            c.begin_contour();
            int n = 1 + static_cast<int>(rng() % 8);
            for (int i = 0; i < n; ++i) {
                int x = static_cast<int>(rng() % (range * 256)) - 5 * 256, y = static_cast<int>(rng() % (range * 256)) - 5 * 256;
                if (!sub) {
                    x &= ~255;
                    y &= ~255;
                }
                if (sub && rng() % 3 == 0) x = (x & ~255) | 128;  // centres exactly on edges
                c.add({x, y});
            }
        }
        for (FillRule rule : {FillRule::Alternate, FillRule::Winding}) {
            CoverSink fast = spans_of(c, rule, true), ref = spans_of(c, rule, false);
            ASSERT_EQ(fast.hits, ref.hits) << "seed " << seed << " rule " << int(rule);
            ASSERT_LE(fast.max_hits(), 1) << "seed " << seed;
        }
    }
}

TEST(Polygons, IntegerConventionsAndRules) {
    // A 10 x 10 square fills exactly 100 pixels, left/top edges in, right/bottom out.
    Point sq[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    CoverSink s;
    polygon_spans(sq, 4, FillRule::Alternate, s);
    EXPECT_EQ(s.hits.size(), 100u);
    EXPECT_TRUE(s.covered(0, 0));
    EXPECT_TRUE(s.covered(9, 9));
    EXPECT_FALSE(s.covered(10, 5));
    // A square wound twice: the alternate rule leaves it empty, the winding rule fills it.
    Point twice[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    CoverSink alt, wind;
    polygon_spans(twice, 8, FillRule::Alternate, alt);
    polygon_spans(twice, 8, FillRule::Winding, wind);
    EXPECT_EQ(alt.hits.size(), 0u);
    EXPECT_EQ(wind.hits.size(), 100u);
    // Bow-tie: two triangles meeting at the middle; pixel counts are symmetric.
    Point bow[] = {{30, 0}, {0, 40}, {30, 40}, {0, 0}, {30, 0}};
    CoverSink b;
    polygon_spans(bow, 5, FillRule::Alternate, b);
    EXPECT_TRUE(b.covered(15, 2));
    EXPECT_TRUE(b.covered(15, 38));
    EXPECT_FALSE(b.covered(2, 20));
    // Degenerate input: no points, one point, a line.
    CoverSink none;
    polygon_spans(sq, 0, FillRule::Winding, none);
    polygon_spans(sq, 1, FillRule::Winding, none);
    polygon_spans(sq, 2, FillRule::Winding, none);
    EXPECT_EQ(none.hits.size(), 0u);
    // Far-away vertices are clamped, not overflowed.
    Point huge[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
    struct Rows final : SpanSink {
        std::set<int> ys;
        void spans(const Span* s, size_t k) override {
            for (size_t i = 0; i < k; ++i) ys.insert(s[i].y);
        }
    } rows;
    Contours hc;
    hc.clear();
    hc.begin_contour();
    for (Point p : huge) hc.add(FixPoint::from_double(p.x, p.y));
    polygon_spans(hc, FillRule::Winding, rows, 0, 10);
    EXPECT_EQ(rows.ys.size(), 10u);
}

TEST(Polygons, RegionFromPolygonAndSpans) {
    Point tri[] = {{0, 0}, {20, 0}, {0, 20}};
    Region r = region_from_polygon(tri, 3, FillRule::Winding);
    CoverSink s;
    polygon_spans(tri, 3, FillRule::Winding, s);
    int count = 0;
    for (const Rect& rc : r) count += rc.width() * rc.height();
    EXPECT_EQ(count, static_cast<int>(s.hits.size()));
    for (auto& [yx, n] : s.hits) EXPECT_TRUE(r.contains(Point{yx.second, yx.first}));
    // Overlapping and unordered spans; identical rows merge into one rectangle.
    Span sp[] = {{3, 0, 5}, {1, 2, 6}, {1, 0, 3}, {2, 0, 6}, {3, 4, 6}, {5, 1, 1}};
    Region q = region_from_spans(sp, 6);
    EXPECT_EQ(q.rect_count(), 1);
    EXPECT_EQ(q.bounds(), (Rect{0, 1, 6, 4}));
}

}  // namespace
