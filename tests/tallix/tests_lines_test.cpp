// The Lines family on the pels it leaves: the three fixed segments, the
// fans over the rectangle in the colours of the table, and the wide lines,
// patterned in the last pass.
#include <math.h>

#include <algorithm>

#include "family_window.h"
#include "tests/families.h"

namespace {

TEST(LineTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({18, 34, 50, 66}, {{640, 480}, {0, 0}, {1, 1}, {64, 64}});
}

// Distance of (x, y) from the segment a-b.
double Distance(double x, double y, double ax, double ay, double bx, double by) {
    double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / len2, 0.0, 1.0) : 0.0;
    return hypot(x - (ax + t * vx), y - (ay + t * vy));
}

TEST(LineTests, SingleAndPolyLinesDrawTheThreeFixedSegments) {
    for (SHORT command : {18, 34}) {
        FamilyWindow win(640, 480);
        win.Run(command);
        auto onASegment = [](int x, int y) {
            return Distance(x, y, 20, 240, 620, 240) < 1 || Distance(x, y, 320, 20, 320, 460) < 1 ||
                   Distance(x, y, 20, 460, 620, 20) < 1;
        };
        EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb c) {
            return c != kWhite && !onASegment(x, y);
        }),
                  0)
            << command;
        for (int x = 20; x <= 620; x += 50)
            EXPECT_NE(win.At(x, 240), kWhite) << command << " x " << x;
        for (int y = 20; y <= 460; y += 40)
            EXPECT_NE(win.At(320, y), kWhite) << command << " y " << y;
        EXPECT_NE(win.At(20, 460), kWhite) << command;
        EXPECT_NE(win.At(620, 20), kWhite) << command;
        EXPECT_NE(win.At(320, 240), kWhite) << command;
        if (command == 34) win.Save("polylines");
    }
}

TEST(LineTests, AllDirectionsFillsItsRectangleWithTheLastFan) {
    // Multiplier 1: fans 1 to 5, the last one cyan; multiplier 2: 1 to 11.
    for (auto [multiplier, last] : {std::pair{1, 5}, {2, 11}}) {
        FamilyWindow win(640, 480);
        IterationMultiplier = (USHORT)multiplier;
        win.Run(50);
        // 2 (560 - 80) + 2 (420 - 60) lines a fan.
        EXPECT_EQ(FanLineCount, (ULONG)((6 * multiplier - 1) * 1680));
        int inside = 0, outside = 0;
        win.Count([&](int x, int y, raster::Rgb c) {
            bool in = x >= 80 && x <= 560 && y >= 60 && y <= 420;
            inside += in && c == Colour(last);
            outside += !in && c != kWhite;
            return false;
        });
        EXPECT_EQ(outside, 0) << multiplier;
        EXPECT_GT(inside, 0.99 * 481 * 361) << multiplier;
        for (int x = 80; x <= 560; x += 40) {
            EXPECT_EQ(win.At(x, 60), Colour(last)) << x;
            EXPECT_EQ(win.At(x, 420), Colour(last)) << x;
        }
        if (multiplier == 1) win.Save("all-directions");
    }
}

TEST(LineTests, AllDirectionsOnAClientWithNoRoomAveragesNoLinesAsZero) {
    FamilyWindow win(0, 0);
    win.Run(50);
    EXPECT_EQ(FanLineCount, 0u);
    EXPECT_STREQ(ResultSlot(50, 1), "    0.00\tms");
}

TEST(LineTests, WideLinesEndWithPatternedLinesTwentyPelsWide) {
    FamilyWindow win(640, 480);
    win.Run(66);
    // The last pass: random points 350 .. 399, pulled a width inward near the edges.
    struct End {
        double x, y;
    } ends[50];
    for (int k = 0; k < 50; k++) {
        int x = RandomPoints[350 + k].x, y = RandomPoints[350 + k].y;
        ends[k].x = x + 10 > 640 ? x - 20 : x - 10 < 0 ? x + 20 : x;
        ends[k].y = y + 10 > 480 ? y - 20 : y - 10 < 0 ? y + 20 : y;
    }
    auto nearest = [&](int x, int y) {
        double d = 1e9;
        for (int m = 0; m < 25; m++)
            d = std::min(d, Distance(x, y, ends[2 * m].x, ends[2 * m].y, ends[2 * m + 1].x,
                                     ends[2 * m + 1].y));
        return d;
    };
    raster::Rgb red = Colour(2);
    int red_pels = 0, stroke_pels = 0, stray = 0;
    win.Count([&](int x, int y, raster::Rgb c) {
        double d = nearest(x, y);
        if (c != kWhite && (c != red || d > 10 + 1.5)) stray++;
        if (d <= 9) {
            stroke_pels++;
            red_pels += c == red;
        }
        return false;
    });
    EXPECT_EQ(stray, 0) << "only red, and only within half the width of a line";
    // Patterned: part of the stroke shows the background; wide: much more
    // than a thin line's share of it.
    EXPECT_GT(red_pels, 0.2 * stroke_pels);
    EXPECT_LT(red_pels, 0.9 * stroke_pels);
    win.Save("wide-lines");
}

}  // namespace
