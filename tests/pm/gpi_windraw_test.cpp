// The window layer's drawing helpers on a PS: rectangles that exclude their
// right and top edges, borders inside their rectangle, text aligned in its
// rectangle.
#include "gpi_fixture.h"

namespace {

TEST_F(GpiTest, FillRectAndBorderStayInsideTheirRectangle) {
    MemoryPS m(40, 40);
    RECTL r{10, 10, 20, 16};
    WinFillRect(m.hps, &r, CLR_RED);
    EXPECT_EQ(m.count_lit(), 10 * 6);
    EXPECT_EQ(m.rgb(10, 10), 0xFF0000u);
    EXPECT_EQ(m.rgb(19, 15), 0xFF0000u);
    EXPECT_FALSE(m.lit(20, 15));
    EXPECT_FALSE(m.lit(19, 16));
    GpiErase(m.hps);
    // A 2 x 1 border round the same rectangle: sides 2 wide, top and bottom 1 high.
    WinDrawBorder(m.hps, &r, 2, 1, CLR_BLUE, CLR_YELLOW, DB_PATCOPY);
    EXPECT_EQ(m.count_lit(), 10 * 6 - 6 * 4);
    EXPECT_EQ(m.rgb(11, 12), 0x0000FFu);  // left side
    EXPECT_EQ(m.rgb(12, 12), 0xFFFFFFu);  // inside, left alone
    EXPECT_EQ(m.rgb(15, 15), 0x0000FFu);  // top row
    WinDrawBorder(m.hps, &r, 2, 1, CLR_BLUE, CLR_YELLOW, DB_PATCOPY | DB_INTERIOR);
    EXPECT_EQ(m.rgb(12, 12), 0xFFFF00u);
    EXPECT_EQ(m.count_lit(), 10 * 6);
}

TEST_F(GpiTest, DrawTextAlignsInItsRectangleAndReportsWhatItDrew) {
    MemoryPS m(200, 60);
    FONTMETRICS fm;
    GpiQueryFontMetrics(m.hps, sizeof fm, &fm);
    RECTL r{0, 0, 200, 60};
    RECTL ext = r;
    EXPECT_EQ(WinDrawText(m.hps, -1, (PCH) "~File", &ext, CLR_BLACK, CLR_WHITE,
                          DT_CENTER | DT_VCENTER | DT_MNEMONIC | DT_QUERYEXTENT),
              5);
    EXPECT_EQ(m.count_lit(), 0);  // a query draws nothing
    EXPECT_EQ(ext.yTop - ext.yBottom, fm.lMaxBaselineExt);
    EXPECT_NEAR(ext.xLeft + ext.xRight, 200, 1);  // centred
    EXPECT_NEAR(ext.yBottom + ext.yTop, 60, 1);
    // Drawn, top-aligned: nothing outside the extent of the first line.
    WinDrawText(m.hps, -1, (PCH) "File", &r, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_TOP);
    for (int y = 0; y < 60 - fm.lMaxBaselineExt; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_FALSE(m.lit(x, y)) << x << "," << y;
    EXPECT_GT(m.count_lit(), 10);
    // Word break: only the words that fit are drawn, and their count comes back.
    RECTL narrow{0, 0, 4 * fm.lAveCharWidth, 60};
    SHORT n =
        WinDrawText(m.hps, -1, (PCH) "ab cdefghijkl", &narrow, CLR_BLACK, CLR_WHITE, DT_WORDBREAK);
    EXPECT_EQ(n, 3);
}

}  // namespace
