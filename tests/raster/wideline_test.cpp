#include <gtest/gtest.h>

#include <random>

#include "geom_test_util.h"
#include "raster/wideline.h"

using namespace raster;
using geomtest::CoverSink;

namespace {

CoverSink stroke_cover(std::vector<Point> pts, WidePen pen, bool closed = false) {
    Contours c;
    stroke_wide_polyline(pts.data(), pts.size(), pen, closed, c);
    CoverSink s;
    polygon_spans(c, FillRule::Winding, s);
    return s;
}

TEST(WideLines, CapsOnAStraightLine) {
    WidePen pen;
    pen.width = 3;
    pen.cap = LineCap::Flat;
    CoverSink flat = stroke_cover({{0, 5}, {10, 5}}, pen);
    EXPECT_EQ(flat.hits.size(), 30u);  // rows 4..6, columns 0..9
    EXPECT_TRUE(flat.covered(0, 4) && flat.covered(9, 6));
    EXPECT_FALSE(flat.covered(10, 5) || flat.covered(0, 3) || flat.covered(0, 7));
    pen.cap = LineCap::Square;
    CoverSink sq = stroke_cover({{0, 5}, {10, 5}}, pen);
    EXPECT_TRUE(sq.covered(-1, 4) && sq.covered(11, 6));
    pen.width = 10;
    pen.cap = LineCap::Round;
    CoverSink round = stroke_cover({{20, 20}, {60, 20}}, pen);
    EXPECT_TRUE(round.covered(16, 20) && round.covered(64, 20));
    EXPECT_FALSE(round.covered(16, 16) || round.covered(64, 24));
    EXPECT_EQ(round.max_hits(), 1);
    // A zero-length round line is a dot.
    CoverSink dot = stroke_cover({{5, 5}, {5, 5}}, pen);
    EXPECT_TRUE(dot.covered(5, 5));
    EXPECT_GT(dot.hits.size(), 50u);
}

TEST(WideLines, JoinsAndSingleCoverage) {
    WidePen pen;
    pen.width = 8;
    pen.cap = LineCap::Flat;
    std::vector<Point> corner = {{10, 30}, {30, 30}, {30, 10}};
    pen.join = LineJoin::Miter;
    CoverSink miter = stroke_cover(corner, pen);
    pen.join = LineJoin::Bevel;
    CoverSink bevel = stroke_cover(corner, pen);
    pen.join = LineJoin::Round;
    CoverSink round = stroke_cover(corner, pen);
    // The outer corner (lower right of the turn) is square with a miter, cut with a bevel.
    EXPECT_TRUE(miter.covered(33, 33));
    EXPECT_FALSE(bevel.covered(33, 33));
    EXPECT_FALSE(round.covered(33, 33));
    EXPECT_TRUE(round.covered(32, 32));
    EXPECT_GT(miter.hits.size(), round.hits.size());
    EXPECT_GT(round.hits.size(), bevel.hits.size());
    for (const CoverSink* s : {&miter, &bevel, &round}) EXPECT_EQ(s->max_hits(), 1);
    // A sharp turn beyond the miter limit falls back to a bevel.
    pen.join = LineJoin::Miter;
    pen.miter_limit = 2;
    CoverSink sharp = stroke_cover({{0, 40}, {60, 40}, {0, 44}}, pen);
    EXPECT_FALSE(sharp.covered(90, 41));
    // A closed figure joins its last point to the first.
    CoverSink box = stroke_cover({{10, 10}, {40, 10}, {40, 40}, {10, 40}}, pen, true);
    EXPECT_TRUE(box.covered(10, 25) && box.covered(7, 7));
}

// Single segments are one convex piece with many vertices (round caps), so
// the two-chain scan changes edges often on both sides: it must give the
// pixels of the per-centre reference, at any slope, width and sub-pixel end.
TEST(WideLines, SegmentPiecesMatchReferenceScan) {
    for (uint32_t seed = 0; seed < 400; ++seed) {
        std::mt19937 rng(seed);
        WidePen pen;
        pen.width = 1 + static_cast<int>(rng() % 30);
        pen.cap = static_cast<LineCap>(rng() % 3);
        FixPoint pts[2];
        for (FixPoint& q : pts) q = {static_cast<int32_t>(rng() % (60 * 256)), static_cast<int32_t>(rng() % (60 * 256))};
        Contours c;
        stroke_wide_polyline(pts, 2, pen, false, c);
        CoverSink fast, ref;
        {
            geomtest::FastPaths fp(true);
            polygon_spans(c, FillRule::Winding, fast);
        }
        polygon_spans_reference(c, FillRule::Winding, ref);
        ASSERT_EQ(fast.hits, ref.hits) << "seed " << seed;
    }
}

}  // namespace
