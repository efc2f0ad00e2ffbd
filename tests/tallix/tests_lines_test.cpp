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

// The largest multiplier: 16-bit counts of up to 5000 calls, every random point used.
TEST(LineTests, EveryTestRunsAtTheLargestMultiplier) {
    RunEveryCommand({18, 34, 50, 66}, {{640, 480}}, 10);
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

// Each pass: twenty-five lines between random points first .. first + 49,
// each pulled a whole width inward when within half a width of an edge;
// solid passes fill the whole stroke, patterned ones part of it.
TEST(LineTests, WideLinesStrokeEachWidthSolidAndPatterned) {
    FamilyWindow win(640, 480, host::DisplayMode::TrueColor, true);
    win.Run(66);
    struct Pass {
        int row, width, first;
        bool solid;
    };
    const Pass passes[] = {{1, 3, 0, true},    {5, 3, 50, false},  {2, 5, 100, true},
                           {6, 5, 150, false}, {3, 10, 200, true}, {7, 10, 250, false},
                           {4, 20, 300, true}, {8, 20, 350, false}};
    raster::Rgb red = Colour(2);
    for (const Pass& pass : passes) {
        double ends[50][2];
        int w = pass.width, h = w / 2;
        for (int k = 0; k < 50; k++) {
            int x = RandomPoints[pass.first + k].x, y = RandomPoints[pass.first + k].y;
            ends[k][0] = x + h > 640 ? x - w : x - h < 0 ? x + w : x;
            ends[k][1] = y + h > 480 ? y - w : y - h < 0 ? y + w : y;
        }
        // Distance from the nearest line, and whether the pel lies beside a
        // line's length (not beyond its ends).
        auto nearest = [&](int x, int y, bool* beside) {
            double d = 1e9;
            *beside = false;
            for (int m = 0; m < 25; m++) {
                const double* a = ends[2 * m];
                const double* b = ends[2 * m + 1];
                double dd = Distance(x, y, a[0], a[1], b[0], b[1]);
                double vx = b[0] - a[0], vy = b[1] - a[1], len2 = vx * vx + vy * vy;
                double t = len2 > 0 ? ((x - a[0]) * vx + (y - a[1]) * vy) / len2 : -1;
                if (t > 0.02 && t < 0.98 && dd <= w / 2.0 - 1) *beside = true;
                d = std::min(d, dd);
            }
            return d;
        };
        FamilyWindow::Picture p = win.LoopPicture(66, pass.row);
        int stray = 0, core = 0, coreRed = 0;
        p.Count(
            [&](int x, int y, raster::Rgb c) {
                bool beside;
                double d = nearest(x, y, &beside);
                stray += c != kWhite && (c != red || d > w / 2.0 + 1.5);
                if (beside) {
                    core++;
                    coreRed += c == red;
                }
                return false;
            },
            640, 480);
        EXPECT_EQ(stray, 0) << "width " << w << ": only red, only within half a width";
        ASSERT_GT(core, 0);
        if (pass.solid)
            EXPECT_GT(coreRed, 0.98 * core) << "width " << w << " solid";
        else
            EXPECT_TRUE(coreRed > 0.2 * core && coreRed < 0.9 * core)
                << "width " << w << " patterned: " << coreRed << " of " << core;
    }
    win.Save("wide-lines");
}

}  // namespace
