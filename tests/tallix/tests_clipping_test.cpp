// The Clipping family on the screens its loops leave: everything each
// measurement draws stays inside the red ring of the clip path, or inside
// the four clip rectangles and their frames; both tests end with the client
// erased and no clip left behind.
#include <cmath>
#include <functional>
#include <string>

#include "family_window.h"

namespace {

TEST(ClipTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({24, 40}, {{640, 480}, {0, 0}, {1, 1}, {64, 64}});
}

// The three screens a test's loops leave, and whether it ends with the
// client erased.
struct PicturedRun {
    std::vector<FamilyWindow::Picture> screens;
    bool final_white = false;
    int w, h;

    PicturedRun(SHORT command, int width, int height) : w(width), h(height) {
        FamilyWindow win(w, h, host::DisplayMode::TrueColor, true);
        win.Run(command);
        for (int row = 1; row <= 3; row++) screens.push_back(win.LoopPicture(command, row));
        final_white = win.CountColour(kWhite) == w * h;
    }
    // The pels of screen `row` (from 1) that `bad` finds.
    int Count(int row, const std::function<bool(int, int, raster::Rgb)>& bad) const {
        return screens.at(row - 1).Count(bad, w, h);
    }
};

TEST(ClipTests, ComplexClippingDrawsInsideTheRing) {
    const int w = 640, h = 480, cx = w / 2, cy = h / 2;
    PicturedRun run(24, w, h);
    ASSERT_EQ(run.screens.size(), 3u);
    auto radius = [&](int x, int y) { return std::hypot(x - cx, y - cy); };
    const raster::Rgb red = Colour(2);
    const raster::Rgb drawn[3] = {0x000000, Colour(6), 0x000000};  // bitmap, fan, text
    for (int row = 1; row <= 3; row++) {
        SCOPED_TRACE("row " + std::to_string(row));
        // The ring: red, 8 pels wide around the circle of radius 125.
        EXPECT_EQ(run.Count(row,
                            [&](int x, int y, raster::Rgb c) {
                                return c == red && (radius(x, y) < 119 || radius(x, y) > 131);
                            }),
                  0);
        EXPECT_GT(run.Count(row, [&](int, int, raster::Rgb c) { return c == red; }),
                  int(2 * M_PI * 125 * 6));
        // What the measurement drew lies inside the circle of radius 120.
        EXPECT_EQ(run.Count(row,
                            [&](int x, int y, raster::Rgb c) {
                                return c != red && c != kWhite && radius(x, y) > 121;
                            }),
                  0);
        EXPECT_GT(run.Count(row,
                            [&](int x, int y, raster::Rgb c) {
                                return c == drawn[row - 1] && radius(x, y) < 120;
                            }),
                  500);
    }
    EXPECT_TRUE(run.final_white);
}

TEST(ClipTests, RegionClippingChangesNothingOutsideItsRegions) {
    const int w = 640, h = 480, a = w / 5, b = h / 5;
    PicturedRun run(40, w, h);
    ASSERT_EQ(run.screens.size(), 3u);
    struct Box {
        int l, b, r, t;
    } rects[4] = {{a - 16, 3 * b - 16, 2 * a + 16, 4 * b + 16},
                  {a - 16, b - 16, 2 * a + 16, 2 * b + 16},
                  {3 * a - 16, 3 * b - 16, 4 * a + 16, 4 * b + 16},
                  {3 * a - 16, b - 16, 4 * a + 16, 2 * b + 16}};
    // Region and frame rectangles both leave out their right and top edges.
    auto inside = [&](int x, int y, int grow) {
        for (const Box& r : rects)
            if (x >= r.l - grow && x < r.r + grow && y >= r.b - grow && y < r.t + grow) return true;
        return false;
    };
    const raster::Rgb frame = Colour(8);
    const raster::Rgb drawn[3] = {0x000000, Colour(6), 0x000000};  // bitmap, fan, text
    for (int row = 1; row <= 3; row++) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(run.Count(row,
                            [&](int x, int y, raster::Rgb c) {
                                return c != kWhite && c != frame && !inside(x, y, 0);
                            }),
                  0)
            << "drawn outside the regions";
        EXPECT_EQ(run.Count(row,
                            [&](int x, int y, raster::Rgb c) {
                                return c == frame && (inside(x, y, 0) || !inside(x, y, 4));
                            }),
                  0)
            << "frames only in their 4 pels outside the regions";
        for (const Box& r : rects)
            EXPECT_GT(run.Count(row,
                                [&](int x, int y, raster::Rgb c) {
                                    return c == drawn[row - 1] && x >= r.l && x < r.r && y >= r.b &&
                                           y < r.t;
                                }),
                      50);
    }
    // The frames of the first set-up stand; the later ones were clipped away.
    EXPECT_GT(run.Count(1, [&](int, int, raster::Rgb c) { return c == frame; }), 4 * 4 * 4 * 100);
    // The last erase reached the whole client: no clip region was left.
    EXPECT_TRUE(run.final_white);
}

}  // namespace
