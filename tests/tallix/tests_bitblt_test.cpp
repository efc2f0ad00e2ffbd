// The BitBlt family on the pels it leaves: the last alignment case, the
// walks of Overlap, the ROP's grid whose last column goes to memory only,
// and the random copies of Screen/Memory.
#include <vector>

#include "family_window.h"

namespace {

TEST(BitBltTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({16, 32, 48, 80}, {{640, 480}, {0, 0}, {1, 1}, {64, 64}});
}

TEST(BitBltTests, AlignmentEndsWithTheLargestBlockNeitherAligned) {
    FamilyWindow win(640, 480);
    win.Run(16);
    // The yellow 256 x 256 block moved 3 pels right of 16, its copy at x = 296 + 5, y = 32.
    int wrong = win.Count([](int x, int y, raster::Rgb c) {
        bool source = x >= 19 && x < 19 + 256 && y >= 16 && y < 16 + 256;
        bool copy = x >= 301 && x < 301 + 256 && y >= 32 && y < 32 + 256;
        return c != (source || copy ? Colour(6) : kWhite);
    });
    EXPECT_EQ(wrong, 0);
    win.Save("alignment");
}

TEST(BitBltTests, OverlapWalksStayInTheirBands) {
    FamilyWindow win(640, 480);
    win.Run(32);
    // Horizontal: x0 = (640 - 464) / 2, y0 = (480 - 64) / 2, pels x0 .. x0 + 471;
    // vertical: x0 = (640 - 64) / 2, y0 = (480 - 264) / 2, pels y0 .. y0 + 267.
    auto across = [](int x, int y) {
        return x >= 88 && x <= 88 + 471 && y >= 208 && y <= 208 + 63;
    };
    auto upward = [](int x, int y) {
        return x >= 288 && x <= 288 + 63 && y >= 108 && y <= 108 + 267;
    };
    EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb c) {
        return c != kWhite && !across(x, y) && !upward(x, y);
    }),
              0);
    // Both walks went the whole way: drawn pels at both ends of each band.
    auto drawn = [&](int x0, int x1, int y0, int y1) {
        return win.Count([&](int x, int y, raster::Rgb c) {
            return c != kWhite && x >= x0 && x <= x1 && y >= y0 && y <= y1;
        });
    };
    EXPECT_GT(drawn(88, 88 + 63, 208, 208 + 63), 0);
    EXPECT_GT(drawn(88 + 408, 88 + 471, 208, 208 + 63), 0);
    EXPECT_GT(drawn(288, 288 + 63, 108, 108 + 63), 0);
    EXPECT_GT(drawn(288, 288 + 63, 108 + 204, 108 + 267), 0);
    win.Save("overlap");
}

TEST(BitBltTests, RopsMemoryColumnShowsNothingButItsCaption) {
    FamilyWindow win(640, 480);
    win.Run(48);
    int baseline = 480 - 2 * CharHeight;
    int below = win.Count(
        [&](int, int y, raster::Rgb c) { return c != kWhite && y < baseline - CharDescender; });
    EXPECT_EQ(below, 0) << "the memory-to-memory cells reached the screen";
    int left = 640, right = -1;
    win.Count([&](int x, int y, raster::Rgb c) {
        if (c != kWhite && y >= baseline - CharDescender) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
        return false;
    });
    ASSERT_GE(right, 0) << "no caption";
    EXPECT_NEAR((left + right) / 2, 320, CharWidth) << "the caption is centred";
    win.Save("rops");
}

TEST(BitBltTests, ScreenMemoryCopiesLandOnTheRandomPoints) {
    FamilyWindow win(640, 480);
    win.Run(80);
    // Only the source block at (16, H - 72) and the 500 copies at the
    // random points may show anything.
    std::vector<char> allowed(640 * 480, 0);
    auto allow = [&](int x0, int y0) {
        for (int y = y0; y < y0 + 64 && y < 480; y++)
            for (int x = x0; x < x0 + 64 && x < 640; x++) allowed[y * 640 + x] = 1;
    };
    allow(16, 480 - 72);
    for (int i = 0; i < 500; i++) allow(RandomPoints[i].x, RandomPoints[i].y);
    EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb c) {
        return c != kWhite && !allowed[y * 640 + x];
    }),
              0);
    EXPECT_GT(win.Count([](int, int, raster::Rgb c) { return c != kWhite; }), 64 * 8);
    win.Save("screen-memory");
}

}  // namespace
