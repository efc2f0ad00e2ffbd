// The Polygons and Rectangles families on the pels they leave: the
// alternate bow-tie and the winding polygon, the last rounded box, the
// random boxes and the patterns.
#include <set>

#include "family_window.h"

namespace {

TEST(PolygonTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({19, 35, 20, 36, 52},
                    {{640, 480}, {0, 0}, {1, 1}, {64, 64}, {2, 300}, {300, 1}});
}

// The largest multiplier: 16-bit counts of up to 5000 calls, every random point used.
TEST(PolygonTests, EveryTestRunsAtTheLargestMultiplier) {
    RunEveryCommand({19, 35, 20, 36, 52}, {{640, 480}}, 10);
}

// Pels of colour c and of the background in the square of side 2d + 1 about (x, y).
std::pair<int, int> Mix(const FamilyWindow& win, int x0, int y0, raster::Rgb c, int d = 6) {
    int fg = 0, bg = 0;
    for (int y = y0 - d; y <= y0 + d; y++)
        for (int x = x0 - d; x <= x0 + d; x++) {
            fg += win.At(x, y) == c;
            bg += win.At(x, y) == kWhite;
        }
    return {fg, bg};
}

TEST(PolygonTests, AlternateFillShadesBothHalvesOfTheBowTie) {
    FamilyWindow win(640, 480);
    win.Run(19);
    raster::Rgb red = Colour(2);
    // (480, 16), (160, 464), (480, 464), (160, 16): halves above and below the centre.
    for (auto [x, y] : {std::pair{320, 400}, {320, 80}}) {
        auto [fg, bg] = Mix(win, x, y, red);
        EXPECT_GT(fg, 0) << x << "," << y;
        EXPECT_GT(bg, 0) << x << "," << y << " is patterned";
    }
    EXPECT_EQ(Mix(win, 175, 240, red).first, 0) << "beside the waist is outside";
    EXPECT_EQ(Mix(win, 465, 240, red).first, 0);
    for (int x = 170; x <= 470; x += 20) {
        EXPECT_EQ(win.At(x, 464), red) << "the boundary is drawn: " << x;
        EXPECT_EQ(win.At(x, 16), red) << x;
    }
    win.Save("alternate-fill");
}

TEST(PolygonTests, WindingFillShadesWhereThePolygonCrossesItself) {
    FamilyWindow win(640, 480);
    win.Run(35);
    raster::Rgb red = Colour(2);
    // (640, 160), (0, 160), (320, 480), (640, 160), (426, 160), (640, 0),
    // (0, 0), (320, 240), (426, 160), (640, 160): the triangle above y = 160
    // and the loop below it wind the same way, so where they overlap (about
    // (320, 200)) the winding number is 2 and the area is filled.
    for (auto [x, y] : {std::pair{320, 200}, {320, 350}, {200, 60}}) {
        auto [fg, bg] = Mix(win, x, y, red);
        EXPECT_GT(fg, 0) << x << "," << y;
        EXPECT_GT(bg, 0) << x << "," << y;
    }
    EXPECT_EQ(Mix(win, 60, 300, red).first, 0) << "left of the triangle";
    win.Save("winding-fill");
}

TEST(RectangleTests, BoxesEndWithTheLargestRoundedBox) {
    FamilyWindow win(640, 480);
    win.Run(20);
    // p = (120, 140), q = (520, 340); the last box grows back to p + (4, 2) ..
    // q - (4, 2) with corner axes 98 x 49, in colour 9 (k = 49 is odd).
    raster::Rgb blue = Colour(9);
    EXPECT_EQ(win.At(320, 240), blue);
    EXPECT_EQ(win.At(124, 240), blue);
    EXPECT_EQ(win.At(516, 240), blue);
    EXPECT_EQ(win.At(320, 142), blue);
    EXPECT_EQ(win.At(320, 338), blue);
    for (auto [x, y] : {std::pair{124, 142}, {516, 142}, {124, 338}, {516, 338}, {128, 144}})
        EXPECT_EQ(win.At(x, y), kWhite) << "a rounded corner at " << x << "," << y;
    EXPECT_EQ(win.At(123, 240), kWhite);
    EXPECT_EQ(win.At(517, 240), kWhite);
    int n = win.CountColour(blue);
    EXPECT_LT(n, 393 * 197 - 500) << "the corners are cut";
    EXPECT_GT(n, 393 * 197 - 2000);
    EXPECT_EQ(n + win.CountColour(kWhite), 640 * 480) << "nothing else is left";
    win.Save("boxes");
}

TEST(RectangleTests, BoxesWithSquareCornersComeFirst) {
    FamilyWindow win(640, 480, host::DisplayMode::TrueColor, true);
    win.Run(20);
    // The end of the square-cornered loop: the last box grown back, corners and all.
    FamilyWindow::Picture p = win.LoopPicture(20, 1);
    raster::Rgb blue = Colour(9);
    for (auto [x, y] : {std::pair{124, 142}, {516, 142}, {124, 338}, {516, 338}, {320, 240}})
        EXPECT_EQ(p.At(x, y), blue) << x << "," << y;
    EXPECT_EQ(p.Count(
                  [&](int x, int y, raster::Rgb c) {
                      bool in = x >= 124 && x <= 516 && y >= 142 && y <= 338;
                      return c != (in ? blue : kWhite);
                  },
                  640, 480),
              0);
}

// Pattern s over the whole client in dark grey: DEFAULT solid, DENSE1 over
// it, then ever lighter shades, lines, diagonals and NOSHADE (nothing).
TEST(RectangleTests, PatternsFillTheClientWithEachPattern) {
    FamilyWindow win(640, 480, host::DisplayMode::TrueColor, true);
    win.Run(52);
    raster::Rgb grey = Colour(8);
    double share[16];
    for (int s = 0; s < 16; s++) {
        FamilyWindow::Picture p = win.LoopPicture(52, s + 1);
        int dark = 0, other = 0;
        p.Count(
            [&](int, int, raster::Rgb c) {
                dark += c == grey;
                other += c != grey && c != kWhite;
                return false;
            },
            640, 480);
        EXPECT_EQ(other, 0) << "pattern " << s;
        share[s] = dark / (640.0 * 480.0);
    }
    EXPECT_EQ(share[0], 1.0) << "PATSYM_DEFAULT is solid";
    EXPECT_EQ(share[1], 1.0) << "DENSE1 lies over the solid fill";
    for (int s = 2; s <= 14; s++) {
        EXPECT_GT(share[s], 0.0) << s;
        EXPECT_LT(share[s], 1.0) << s;
    }
    for (int s = 3; s <= 8; s++) EXPECT_LT(share[s], share[s - 1]) << "DENSE" << s << " is lighter";
    EXPECT_EQ(share[15], 0.0) << "NOSHADE";
    // VERT: every column one colour; HORIZ: every row.
    FamilyWindow::Picture vert = win.LoopPicture(52, 10), horiz = win.LoopPicture(52, 11);
    EXPECT_EQ(vert.Count([&](int x, int, raster::Rgb c) { return c != vert.At(x, 0); }, 640, 480),
              0);
    EXPECT_EQ(horiz.Count([&](int, int y, raster::Rgb c) { return c != horiz.At(0, y); }, 640, 480),
              0);
}

TEST(RectangleTests, RandomBoxesKeepOffTheLastColumnAndRow) {
    FamilyWindow win(640, 480);
    win.Run(36);
    EXPECT_EQ(win.Count([](int x, int y, raster::Rgb c) {
        return (x == 639 || y == 479) && c != kWhite;
    }),
              0);
    std::set<raster::Rgb> colours;
    win.Count([&](int, int, raster::Rgb c) {
        colours.insert(c);
        return false;
    });
    EXPECT_GE(colours.size(), 12u) << "the colour cycles through the table";
    for (raster::Rgb c : colours) {
        bool inTable = false;
        for (int i = 0; i < 16; i++) inTable |= c == Colour(i);
        EXPECT_TRUE(inTable) << std::hex << c;
    }
    win.Save("random");
}

// The generator's state behind three consecutive values: bits 16 to 30
// are the first value, bit 31 and the low 16 bits are found by trial.
ULONG StateBehind(SHORT v1, SHORT v2, SHORT v3) {
    auto next = [](ULONG s) { return s * 214013u + 2531011u; };
    for (ULONG hi = 0; hi < 2; hi++)
        for (ULONG lo = 0; lo < 65536; lo++) {
            ULONG s = (hi << 31) | ((ULONG)v1 << 16) | lo;
            ULONG s2 = next(s), s3 = next(s2);
            if ((SHORT)((s2 >> 16) & 0x7FFF) == v2 && (SHORT)((s3 >> 16) & 0x7FFF) == v3) return s3;
        }
    return 0;
}

TEST(RectangleTests, RandomOnAClientWithNoRangeStillTakesFourValuesABox) {
    for (auto [w, h] : {std::pair{1, 1}, {0, 0}, {1, 300}, {300, 1}, {640, 480}}) {
        FamilyWindow win(w, h);
        SHORT v1 = NextRandom(), v2 = NextRandom(), v3 = NextRandom();
        ULONG state = StateBehind(v1, v2, v3);
        win.Run(36);
        EXPECT_TRUE(SlotsFilled(36));
        for (int i = 0; i < 2000 + 1; i++) state = state * 214013u + 2531011u;
        EXPECT_EQ(NextRandom(), (SHORT)((state >> 16) & 0x7FFF)) << w << "x" << h;
    }
}

TEST(RectangleTests, PatternsEraseAfterEveryPatternButTheFirst) {
    FamilyWindow win(640, 480);
    win.Run(52);
    EXPECT_EQ(win.CountColour(kWhite), 640 * 480);
    EXPECT_TRUE(SlotsFilled(52));
}

}  // namespace
