// The Curves family on the pels it leaves: the tilted rings of Partial
// Arcs, the filled unit circles of Full Arcs, the ten splines and the
// chain of fillets through the random points.
#include <math.h>

#include <algorithm>
#include <string>

#include "family_window.h"

namespace {

TEST(CurveTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({17, 33, 49, 65}, {{640, 480}, {0, 0}, {1, 1}, {64, 64}});
}

// The largest multiplier: 16-bit counts of up to 5000 calls, every random point used.
TEST(CurveTests, EveryTestRunsAtTheLargestMultiplier) {
    RunEveryCommand({17, 33, 49, 65}, {{640, 480}}, 10);
}

bool Near(const FamilyWindow& win, int x, int y, raster::Rgb c, int d = 1) {
    for (int dy = -d; dy <= d; dy++)
        for (int dx = -d; dx <= d; dx++)
            if (win.At(x + dx, y + dy) == c) return true;
    return false;
}

// A transform (P, Q, R, S) puts the unit circle's (u, v) at
// m (P u + R v, S u + Q v); this is m times the unit radius of a pel.
double UnitRadius(int dx, int dy, int p, int q, int r, int s) {
    double det = p * q - r * s;
    double mu = (q * dx - r * dy) / det, mv = (p * dy - s * dx) / det;
    return sqrt(mu * mu + mv * mv);
}

struct Transform {
    int p, q, r, s;
};
const Transform kUnit{1, 1, 0, 0}, kMajorX{2, 1, 0, 0}, kMajorY{1, 2, 0, 0}, kTilted{2, -2, -2, 0};

TEST(CurveTests, EachArcPassDrawsItsTransform) {
    struct Case {
        SHORT command;
        int row;
        Transform t;
        int largest;  // the largest multiplier
        bool filled;
    };
    const Case cases[] = {
        {17, 1, kUnit, 120, false},  {17, 2, kMajorX, 120, false}, {17, 3, kMajorY, 60, false},
        {17, 4, kTilted, 60, false}, {33, 1, kUnit, 110, false},   {33, 2, kMajorX, 110, false},
        {33, 3, kMajorY, 55, false}, {33, 4, kTilted, 55, false},  {33, 5, kUnit, 110, true},
        {33, 6, kMajorX, 110, true}, {33, 7, kMajorY, 55, true},   {33, 8, kTilted, 55, true},
    };
    raster::Rgb red = Colour(2);
    for (SHORT command : {17, 33}) {
        FamilyWindow win(640, 480, host::DisplayMode::TrueColor, true);
        win.Run(command);
        for (const Case& c : cases) {
            if (c.command != command) continue;
            FamilyWindow::Picture pic = win.LoopPicture(c.command, c.row);
            int outside = 0, outer = 0, inside = 0;
            pic.Count(
                [&](int x, int y, raster::Rgb pel) {
                    double radius = UnitRadius(x - 320, y - 240, c.t.p, c.t.q, c.t.r, c.t.s);
                    outside += pel != kWhite && (pel != red || radius > c.largest + 2);
                    outer += pel == red && radius > c.largest - 2;
                    inside += pel == red;
                    return false;
                },
                640, 480);
            std::string what = std::to_string(c.command) + "/" + std::to_string(c.row);
            EXPECT_EQ(outside, 0) << what;
            EXPECT_GT(outer, 50) << what << ": the largest arc";
            double det = std::abs(c.t.p * c.t.q - c.t.r * c.t.s);
            double area = 3.14159 * c.largest * c.largest * det;
            if (c.filled) {
                EXPECT_NEAR(inside, area, 0.04 * area) << what;
            } else {
                EXPECT_LT(inside, 0.25 * area) << what << " is an outline";
            }
        }
    }
}

TEST(CurveTests, PartialArcsEndWithTheTiltedRings) {
    FamilyWindow win(640, 480);
    win.Run(17);
    // Under (P, Q, R, S) = (2, -2, -2, 0) the unit circle's (cos, sin) lands
    // at m (2 cos - 2 sin, -2 sin): (dx - dy)^2 + dy^2 = (2m)^2, m up to 60.
    raster::Rgb red = Colour(2);
    auto ring = [](int x, int y) {
        int dx = x - 320, dy = y - 240;
        return (dx - dy) * (dx - dy) + dy * dy;
    };
    EXPECT_EQ(
        win.Count([&](int x, int y, raster::Rgb c) { return c == red && ring(x, y) > 123 * 123; }),
        0);
    EXPECT_GT(
        win.Count([&](int x, int y, raster::Rgb c) { return c == red && ring(x, y) > 116 * 116; }),
        100);
    // The outer ring reaches 2 sqrt(2) 60 pels across, further than any circle.
    EXPECT_GT(
        win.Count([&](int x, int, raster::Rgb c) { return c == red && std::abs(x - 320) > 150; }),
        0);
    // The earlier transforms were erased: the unit circle of multiplier 120 is gone.
    EXPECT_EQ(win.At(320, 240 + 120), kWhite);
    EXPECT_EQ(win.At(320 - 119, 240 + 60), kWhite);
    EXPECT_EQ(win.At(320, 240), red) << "each piece starts with a line from the centre";
    win.Save("partial-arcs");
}

TEST(CurveTests, FullArcsLeaveTheFilledUnitCircles) {
    FamilyWindow win(640, 480);
    win.Run(33);
    raster::Rgb red = Colour(2);
    // The largest filled circle, of radius 110, covers the ones inside it.
    for (auto [x, y] : {std::pair{320, 240},
                        {320 + 105, 240},
                        {320 - 105, 240},
                        {320, 240 + 105},
                        {320, 240 - 105},
                        {320 + 70, 240 + 70}})
        EXPECT_EQ(win.At(x, y), red) << x << "," << y;
    int outside = win.Count([](int x, int y, raster::Rgb c) {
        int dx = x - 320, dy = y - 240;
        return c != kWhite && dx * dx + dy * dy > 112 * 112;
    });
    EXPECT_EQ(outside, 0) << "the ellipses of the other transforms were erased";
    int filled = win.CountColour(red);
    EXPECT_NEAR(filled, 3.14159 * 110 * 110, 0.03 * 3.14159 * 110 * 110);
    win.Save("full-arcs");
}

TEST(CurveTests, PolySplinesSwingAboveAndBelowTheMiddleLine) {
    FamilyWindow win(640, 480);
    win.Run(49);
    // 640 x 480: a = 10, levels 372, 240, 132. The first curve from (20, 240)
    // over (30, 372), (70, 372) to (80, 240) peaks at (50, 339); the second,
    // over (90, 132), (130, 132) to (140, 240), dips to (110, 159).
    raster::Rgb red = Colour(2);
    EXPECT_TRUE(Near(win, 20, 240, red));
    EXPECT_TRUE(Near(win, 50, 339, red));
    EXPECT_TRUE(Near(win, 80, 240, red));
    EXPECT_TRUE(Near(win, 110, 159, red));
    EXPECT_TRUE(Near(win, 620, 240, red)) << "ten curves reach x = 20 + 60 a";
    EXPECT_TRUE(Near(win, 590, 159, red));
    EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb c) {
        return c != kWhite && (c != red || x < 19 || x > 621 || y < 157 || y > 341);
    }),
              0);
    win.Save("polysplines");
}

TEST(CurveTests, PolyFilletChainsRandomPointsZeroToOneHundred) {
    FamilyWindow win(640, 480);
    win.Run(65);
    raster::Rgb red = Colour(2);
    // A fillet starts and ends on its end points, and stays inside the hull
    // of the points it rounds.
    EXPECT_TRUE(Near(win, RandomPoints[0].x, RandomPoints[0].y, red));
    EXPECT_TRUE(Near(win, RandomPoints[100].x, RandomPoints[100].y, red));
    int x0 = 640, x1 = 0, y0 = 480, y1 = 0;
    for (int i = 0; i <= 100; i++) {
        x0 = std::min(x0, (int)RandomPoints[i].x);
        x1 = std::max(x1, (int)RandomPoints[i].x);
        y0 = std::min(y0, (int)RandomPoints[i].y);
        y1 = std::max(y1, (int)RandomPoints[i].y);
    }
    EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb c) {
        return c != kWhite && (c != red || x < x0 - 1 || x > x1 + 1 || y < y0 - 1 || y > y1 + 1);
    }),
              0);
    EXPECT_GT(win.CountColour(red), 2000) << "twenty fillets of five points";
    win.Save("polyfillet");
}

}  // namespace
