// Areas, paths filled, stroked wide and used as clip paths, regions as clip
// regions, and markers.
#include <cmath>

#include "gpi_fixture.h"

namespace {

TEST_F(GpiTest, AreasFillByTheirModeAndDrawTheirBoundary) {
    // Two nested squares drawn the same way round: winding fills the hole, alternate not.
    for (ULONG mode : {BA_ALTERNATE, BA_WINDING}) {
        MemoryPS m(60, 60);
        GpiSetColor(m.hps, CLR_RED);
        GpiBeginArea(m.hps, mode);
        POINTL outer[5] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 10}};
        POINTL inner[5] = {{20, 20}, {40, 20}, {40, 40}, {20, 40}, {20, 20}};
        GpiMove(m.hps, &outer[0]);
        GpiPolyLine(m.hps, 4, outer + 1);
        GpiMove(m.hps, &inner[0]);
        GpiPolyLine(m.hps, 4, inner + 1);
        GpiEndArea(m.hps);
        EXPECT_TRUE(m.lit(15, 15));
        EXPECT_EQ(m.lit(30, 30), mode == BA_WINDING);
        EXPECT_FALSE(m.lit(5, 5));
    }
    MemoryPS b(60, 60);
    GpiSetColor(b.hps, CLR_BLUE);
    GpiSetPattern(b.hps,
                  PATSYM_NOSHADE);  // an interior that draws nothing: only the boundary shows
    GpiBeginArea(b.hps, BA_BOUNDARY);
    POINTL tri[3] = {{10, 10}, {50, 10}, {30, 40}};
    GpiMove(b.hps, &tri[0]);
    GpiPolyLine(b.hps, 2, tri + 1);
    GpiEndArea(b.hps);
    EXPECT_EQ(b.rgb(30, 10), 0x0000FFu);  // on the boundary
    EXPECT_EQ(b.rgb(30, 20), 0xFFFFFFu);  // inside, no shading
    EXPECT_EQ(b.rgb(20, 25), 0x0000FFu);  // closing edge back to the start, drawn
}

TEST_F(GpiTest, WidePathStrokeCoversHalfTheWidthEachSide) {
    MemoryPS m(100, 100);
    GpiSetColor(m.hps, CLR_RED);
    GpiSetLineWidthGeom(m.hps, 10);
    POINTL a{20, 50}, b{80, 50};
    GpiBeginPath(m.hps, 1);
    GpiMove(m.hps, &a);
    GpiLine(m.hps, &b);
    GpiEndPath(m.hps);
    EXPECT_TRUE(GpiModifyPath(m.hps, 1, MPATH_STROKE));
    EXPECT_EQ(GpiFillPath(m.hps, 1, FPATH_WINDING), GPI_OK);
    for (int dy = -4; dy <= 4; ++dy) EXPECT_TRUE(m.lit(50, 50 + dy)) << dy;
    EXPECT_FALSE(m.lit(50, 57));
    EXPECT_FALSE(m.lit(50, 43));
    EXPECT_FALSE(m.lit(50, 80));
    // The path is used up: a second fill has nothing to fill.
    EXPECT_EQ(GpiFillPath(m.hps, 1, FPATH_WINDING), GPI_ERROR);
}

TEST_F(GpiTest, ClipPathsMeetTheOneInForce) {
    MemoryPS m(120, 120);
    POINTL c{60, 60};
    auto circle = [&](LONG r) {
        GpiBeginPath(m.hps, 1);
        GpiSetCurrentPosition(m.hps, &c);
        GpiFullArc(m.hps, DRO_OUTLINE, MAKEFIXED(r, 0));
        GpiEndPath(m.hps);
    };
    circle(40);
    EXPECT_TRUE(GpiSetClipPath(m.hps, 1, SCP_AND));
    // A second circle further right, met with the first.
    GpiBeginPath(m.hps, 1);
    POINTL c2{90, 60};
    GpiSetCurrentPosition(m.hps, &c2);
    GpiFullArc(m.hps, DRO_OUTLINE, MAKEFIXED(40, 0));
    GpiEndPath(m.hps);
    EXPECT_TRUE(GpiSetClipPath(m.hps, 1, SCP_AND));
    GpiSetColor(m.hps, CLR_RED);
    POINTL o{0, 0}, e{119, 119};
    GpiSetCurrentPosition(m.hps, &o);
    GpiBox(m.hps, DRO_FILL, &e, 0, 0);
    EXPECT_TRUE(m.lit(75, 60));    // in both circles
    EXPECT_FALSE(m.lit(30, 60));   // only in the first
    EXPECT_FALSE(m.lit(110, 60));  // only in the second
    EXPECT_FALSE(m.lit(5, 5));
    // Reset: the whole PS again.
    GpiSetClipPath(m.hps, 0, SCP_RESET);
    GpiBox(m.hps, DRO_FILL, &e, 0, 0);
    EXPECT_TRUE(m.lit(5, 5));
    // Resetting the attributes lets go of the clip path too: the erase that
    // follows clears the whole PS.
    circle(20);
    GpiSetClipPath(m.hps, 1, SCP_AND);
    GpiResetPS(m.hps, GRES_ATTRS);
    GpiErase(m.hps);
    EXPECT_EQ(m.count_lit(), 0);
}

TEST_F(GpiTest, ClipRegionsKeepTheirLowerLeftEdgesAndDropTheUpperRight) {
    MemoryPS m(40, 40);
    RECTL r{10, 10, 20, 15};
    HRGN rgn = GpiCreateRegion(m.hps, 1, &r);
    HRGN old = 1;
    EXPECT_EQ(GpiSetClipRegion(m.hps, rgn, &old), RGN_RECT);
    EXPECT_EQ(old, 0u);
    EXPECT_FALSE(GpiDestroyRegion(m.hps, rgn));  // in use
    GpiSetColor(m.hps, CLR_RED);
    POINTL o{0, 0}, e{39, 39};
    GpiSetCurrentPosition(m.hps, &o);
    GpiBox(m.hps, DRO_FILL, &e, 0, 0);
    EXPECT_EQ(m.count_lit(), 10 * 5);
    EXPECT_TRUE(m.lit(10, 10));
    EXPECT_TRUE(m.lit(19, 14));
    EXPECT_FALSE(m.lit(20, 14));
    EXPECT_FALSE(m.lit(19, 15));
    EXPECT_EQ(GpiSetClipRegion(m.hps, 0, &old), RGN_RECT);
    EXPECT_EQ(old, rgn);
    EXPECT_TRUE(GpiDestroyRegion(m.hps, rgn));
}

TEST_F(GpiTest, MarkersCentreOnTheirPointsAndMoveThePosition) {
    MemoryPS m(60, 30);
    GpiSetColor(m.hps, CLR_RED);
    POINTL pts[2] = {{10, 15}, {40, 15}};
    for (LONG sym : {MARKSYM_SOLIDSQUARE, MARKSYM_CROSS, MARKSYM_DOT, MARKSYM_SMALLCIRCLE,
                     MARKSYM_EIGHTPOINTSTAR}) {
        SCOPED_TRACE(sym);
        GpiErase(m.hps);
        ASSERT_TRUE(GpiSetMarker(m.hps, sym));
        GpiPolyMarker(m.hps, 2, pts);
        // Each marker's pels stay within its box, left and right of the centre alike.
        int left = 0, right = 0, far = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                if (!m.lit(x, y)) continue;
                if (std::abs(x - 10) > 5 || std::abs(y - 15) > 5) ++far;
                left += x < 10;
                right += x > 10;
            }
        EXPECT_EQ(far, 0);
        EXPECT_EQ(left, right);
        EXPECT_GT(m.count_lit(), 1);
        POINTL pos;
        GpiQueryCurrentPosition(m.hps, &pos);
        EXPECT_EQ(pos.x, 40);
    }
    EXPECT_TRUE(m.lit(40, 15) || m.lit(41, 15) || m.lit(39, 15));
}

}  // namespace
