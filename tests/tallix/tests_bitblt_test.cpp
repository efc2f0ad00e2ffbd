// The BitBlt family on the pels it leaves: the last alignment case, the
// walks of Overlap, the ROP's grid whose last column goes to memory only,
// and the random copies of Screen/Memory.
#include <vector>

#include "family_window.h"

namespace {

TEST(BitBltTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({16, 32, 48, 80}, {{640, 480}, {0, 0}, {1, 1}, {64, 64}});
}

// The largest multiplier: 16-bit counts of up to 5000 calls, every random point used.
TEST(BitBltTests, EveryTestRunsAtTheLargestMultiplier) {
    RunEveryCommand({16, 32, 48, 80}, {{640, 480}}, 10);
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

TEST(BitBltTests, AlignmentCasesMoveOnlyTheirXCoordinates) {
    FamilyWindow win(640, 480, host::DisplayMode::TrueColor, true);
    win.Run(16);
    const int sizes[4] = {32, 64, 128, 256};
    const int colours[4] = {1, 2, 4, 6};       // blue, red, green, yellow
    const int sourceX[4] = {16, 16, 19, 19};   // aligned, aligned, not, not
    const int targetShift[4] = {0, -3, 0, 5};  // from the multiple of 8
    for (int g = 0; g < 4; g++)
        for (int s = 0; s < 4; s++) {
            int size = sizes[s], sx = sourceX[g];
            int tx = ((16 + size + 24) & ~7) + targetShift[g];
            FamilyWindow::Picture p = win.LoopPicture(16, 4 * g + s + 1);
            raster::Rgb c = Colour(colours[g]);
            int wrong = p.Count(
                [&](int x, int y, raster::Rgb pel) {
                    bool source = x >= sx && x < sx + size && y >= 16 && y < 16 + size;
                    bool copy = x >= tx && x < tx + size && y >= 32 && y < 32 + size;
                    return pel != (source || copy ? c : kWhite);
                },
                640, 480);
            EXPECT_EQ(wrong, 0) << "case " << g << ", " << size << " x " << size << ", copy at "
                                << tx;
        }
}

// Each ROP cell after its 99 transfers onto white: the source S (black or
// white) alone decides the cells whose operation leaves the pattern out.
TEST(BitBltTests, RopGridCellsHoldTheirOperations) {
    FamilyWindow win(640, 480, host::DisplayMode::TrueColor, true);
    win.Run(48);
    enum Want { S, NotS, Black, White, Skip };
    const Want want[15] = {S,     White, S,     NotS, Black, NotS,  Black, Skip,
                           White, Skip,  White, Skip, Black, Black, White};
    FamilyWindow::Picture screen = win.LoopPicture(48, 15);
    FamilyWindow::Picture memory = win.LoopPicture(48, 30);
    auto source = [&](int x, int y) { return screen.At(16 + x, 120 + y); };  // (16, H / 4)
    int black = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) black += source(x, y) == 0;
    ASSERT_GT(black, 64) << "the source block is drawn";
    // 640 x 480: cells every 128 pels across and 101 up, from (112, 16) for
    // screen to screen and 16 pels further left for memory to screen.
    for (int column = 0; column < 2; column++) {
        const FamilyWindow::Picture& p = column == 0 ? screen : memory;
        for (int e = 0; e < 15; e++) {
            if (want[e] == Skip) continue;
            int cx = (column == 0 ? 112 : 96) + (e / 4) * 128, cy = 16 + (e % 4) * 101;
            int wrong = 0;
            for (int y = 0; y < 64; y++)
                for (int x = 0; x < 64; x++) {
                    raster::Rgb s = source(x, y);
                    raster::Rgb expect = want[e] == S       ? s
                                         : want[e] == NotS  ? (~s & 0xFFFFFF)
                                         : want[e] == Black ? 0
                                                            : kWhite;
                    wrong += p.At(cx + x, cy + y) != expect;
                }
            EXPECT_EQ(wrong, 0) << "column " << column << ", cell " << e;
            EXPECT_EQ(p.At(cx - 1, cy), kWhite) << "column " << column << ", cell " << e;
        }
    }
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
