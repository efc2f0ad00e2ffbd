// What the tests leave on the screen, checked on the pixels: where the
// stopwatches end up, the ROP grid, the alignment squares, the colour pairs
// of Image Data, the one rubber band that remains, the rectangles of Region
// Clipping and the room Random Rectangles leaves. And the family contract:
// with the cancel flag set nothing is drawn but the section is written.
#include <stdio.h>
#include <string.h>

#include <unistd.h>

#include <filesystem>

#include "tests_fixture.h"

namespace {

const COLORREF kWhite = 0x00FFFFFF;

// The stopwatch as the window shows it, copied from memory with the
// default colours (set bits white, clear bits black).
std::vector<COLORREF> StopWatchPixels() {
    std::vector<COLORREF> out;
    HBITMAP hBmp = LoadBitmap(hInst, "StopWatch");
    HDC hMem = CreateCompatibleDC(NULL);
    HGDIOBJ old = SelectObject(hMem, (HGDIOBJ)hBmp);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) out.push_back(GetPixel(hMem, x, y) ? kWhite : 0);
    SelectObject(hMem, old);
    DeleteDC(hMem);
    DeleteObject((HGDIOBJ)hBmp);
    return out;
}

// How many pixels of the w x h block at (x, y) differ from `expected`
// (a w x h image).
int BlockDiffers(const BenchWindow& win, int x, int y, int w, int h,
                 const std::vector<COLORREF>& expected) {
    int bad = 0;
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (win.Pixel(x + i, y + j) != expected[j * w + i]) bad++;
    return bad;
}

TEST(BenchDrawing, ScreenMemoryLeavesTheStopwatchAtTheLastTablePoint) {
    QuietOptions();
    BenchWindow win(640, 440);
    BitBltFamily(win.hwnd(), 80);
    // Every screen-to-screen copy moves the block from where the previous
    // one put it, so the last point of the run shows the whole stopwatch.
    const SPOINT& last = RandomPoints[BoundToPoints(500 * Multiplier) - 1];
    EXPECT_EQ(BlockDiffers(win, last.x, last.y, 64, 64, StopWatchPixels()), 0)
        << "at " << last.x << ", " << last.y;
}

TEST(BenchDrawing, OverlapEndsWithTheStopwatchBackNearTheTop) {
    QuietOptions();
    BenchWindow win(640, 440);
    BitBltFamily(win.hwnd(), 32);
    // The vertical run ends moving up, its last copy landing at y = 40.
    EXPECT_EQ(BlockDiffers(win, W / 2 - 32, 40, 64, 64, StopWatchPixels()), 0);
}

TEST(BenchDrawing, AlignmentCopiesTheSquareWithThreeColumnsOfBackground) {
    QuietOptions();
    BenchWindow win(640, 440);
    BitBltFamily(win.hwnd(), 16);
    // Last case of 256 x 256: the blue square at (19, 19) to (272, 272),
    // copied 256 x 256 from (19, 19) to (301, 37).
    COLORREF blue = win.Nearest(RGB(0, 0, 255));
    EXPECT_EQ(win.Pixel(19, 19), blue);
    EXPECT_EQ(win.Pixel(271, 271), blue);
    EXPECT_EQ(win.Pixel(301, 37), blue);
    EXPECT_EQ(win.Pixel(301 + 252, 37 + 252), blue);
    for (int k = 253; k < 256; k++) {
        EXPECT_EQ(win.Pixel(301 + k, 37 + 100), kWhite) << "column " << k;
        EXPECT_EQ(win.Pixel(301 + 100, 37 + k), kWhite) << "row " << k;
    }
    EXPECT_EQ(win.Pixel(301 + 256, 37 + 100), kWhite);
}

TEST(BenchDrawing, RopsLeaveTheMemoryGridOfSixteenResults) {
    QuietOptions();
    BenchWindow win(640, 440);
    BitBltFamily(win.hwnd(), 48);
    int cw = (W - 256) / 6 + 64, ch = (H - 256) / 6 + 64, x0 = (W - 256) / 4;
    auto cell = [&](int k, int& x, int& y) {
        x = (k / 4) * cw + x0;
        y = (k % 4) * ch + 30;
    };
    std::vector<COLORREF> stopwatch = StopWatchPixels(), sw63;
    for (int y = 0; y < 63; y++)
        for (int x = 0; x < 63; x++) sw63.push_back(stopwatch[y * 64 + x]);
    std::vector<COLORREF> black(63 * 63, 0), white(63 * 63, kWhite);
    int x, y;
    cell(0, x, y);
    EXPECT_EQ(BlockDiffers(win, x, y, 63, 63, sw63), 0) << "SRCCOPY";
    cell(15, x, y);
    EXPECT_EQ(BlockDiffers(win, x, y, 63, 63, sw63), 0) << "second SRCCOPY";
    // Each cell takes its operation 100 x Multiplier times, an even count:
    // the inverting ones end where they began.
    cell(12, x, y);
    EXPECT_EQ(BlockDiffers(win, x, y, 63, 63, white), 0) << "DSTINVERT, even count";
    cell(3, x, y);
    EXPECT_EQ(BlockDiffers(win, x, y, 63, 63, white), 0) << "SRCINVERT, even count";
    cell(13, x, y);
    EXPECT_EQ(BlockDiffers(win, x, y, 63, 63, black), 0) << "BLACKNESS";
    cell(14, x, y);
    EXPECT_EQ(BlockDiffers(win, x, y, 63, 63, white), 0) << "WHITENESS";
    // NOTSRCCOPY is the stopwatch inverted.
    cell(5, x, y);
    int inverted = 0;
    for (int j = 0; j < 63; j++)
        for (int i = 0; i < 63; i++)
            if (win.Pixel(x + i, y + j) == (sw63[j * 63 + i] ^ kWhite)) inverted++;
    EXPECT_EQ(inverted, 63 * 63) << "NOTSRCCOPY";
}

TEST(BenchDrawing, ImageDataCellsShowTheirColourPairs) {
    QuietOptions();
    BenchWindow win(640, 350);
    MiscFamily(win.hwnd(), 70);
    static const COLORREF colours[16] = {
        0x00000000, 0x000000FF, 0x00FF0000, 0x00FFFF00, 0x0000FF00, 0x0000FFFF,
        0x00FF00FF, 0x00AAAAAA, 0x00555555, 0x0000080E, 0x00800000, 0x00808000,
        0x00008000, 0x00008080, 0x00800080, 0x00303030,
    };
    int last = 50 * Multiplier - 1;  // the pass whose colours remain
    int cells = 0;
    for (int r = 0; r < 16 && 32 + 36 * r < H - 24; r++) {
        for (int c = 0; c < 16 && 40 * c < W - 40; c++) {
            int x = 40 * c, y = 32 + 36 * r;
            COLORREF text = win.Nearest(colours[(c + last) % 16]);
            COLORREF bk = win.Nearest(colours[(r + last) % 16]);
            // (0, 0) of the picture is a clear bit, (16, 4) a set one.
            EXPECT_EQ(win.Pixel(x, y), text) << "cell " << r << ", " << c;
            EXPECT_EQ(win.Pixel(x + 16, y + 4), bk) << "cell " << r << ", " << c;
            cells++;
        }
    }
    EXPECT_EQ(cells, 9 * 15);  // 640 x 350: nine rows of fifteen
    EXPECT_EQ(win.Pixel(15 * 40 + 5, 40), kWhite);
}

TEST(BenchDrawing, RubberBandingLeavesExactlyTheFirstBand) {
    QuietOptions();
    BenchWindow win(640, 440);
    InterfaceFamily(win.hwnd(), 55);
    int left = (W - 250) / 2, top = (H - 250) / 2, right = left + 50, bottom = top + 50;
    std::vector<COLORREF> px = win.Grab();
    int wrong = 0, outline = 0;
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            bool inside = x >= left && x < right && y >= top && y < bottom;
            bool edge = inside && (x == left || x == right - 1 || y == top || y == bottom - 1);
            bool marked = px[y * W + x] != kWhite;
            if (edge) outline++;
            if (marked != edge) wrong++;
        }
    }
    EXPECT_EQ(outline, 4 * 49);
    EXPECT_EQ(wrong, 0) << "pixels off the single band outline";
}

TEST(BenchDrawing, RegionClippingChangesNothingOutsideTheRectanglesAndFrames) {
    QuietOptions();
    BenchWindow win(640, 440);
    ClippingFamily(win.hwnd(), 40);
    int u = W / 5, v = H / 5;
    RECT rects[4] = {{u - 16, 3 * v + 16, 2 * u + 16, 4 * v - 16},
                     {u - 16, v + 16, 2 * u + 16, 2 * v - 16},
                     {3 * u - 16, 3 * v + 16, 4 * u + 16, 4 * v - 16},
                     {3 * u - 16, v + 16, 4 * u + 16, 2 * v - 16}};
    std::vector<COLORREF> px = win.Grab();
    int outside = 0, drawnInside = 0;
    for (int y = 0; y < H; y++) {
        for (int x = 0; x < W; x++) {
            bool nearFrame = false, inside = false;
            for (const RECT& r : rects) {
                // The frame: a 4-pixel pen on the rectangle 2 pixels outside.
                if (x >= r.left - 5 && x < r.right + 5 && y >= r.top - 5 && y < r.bottom + 5)
                    nearFrame = true;
                if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) inside = true;
            }
            COLORREF c = px[y * W + x];
            if (!nearFrame && c != kWhite) outside++;
            if (inside && c != kWhite) drawnInside++;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(drawnInside, 0) << "the text pass shows inside the rectangles";
    for (const RECT& r : rects) {
        EXPECT_EQ(win.Pixel(r.left - 2, (r.top + r.bottom) / 2), 0u) << "left frame";
        EXPECT_EQ(win.Pixel((r.left + r.right) / 2, r.bottom + 1), 0u) << "bottom frame";
    }
}

TEST(BenchDrawing, RandomRectanglesKeepOffTheLastRowAndColumn) {
    QuietOptions();
    Multiplier = 3;
    BenchWindow win(200, 120);
    RectangleFamily(win.hwnd(), 36);
    int coloured = 0;
    for (int x = 0; x < W; x++) EXPECT_EQ(win.Pixel(x, H - 1), kWhite) << "x " << x;
    for (int y = 0; y < H; y++) EXPECT_EQ(win.Pixel(W - 1, y), kWhite) << "y " << y;
    for (COLORREF c : win.Grab()) coloured += c != kWhite;
    EXPECT_GT(coloured, W * H / 4);
    QuietOptions();
}

TEST(BenchDrawing, BoxesEndGreenRimmedBlue) {
    QuietOptions();
    BenchWindow win(640, 440);
    RectangleFamily(win.hwnd(), 20);
    // The first shape of a pass (green) is the whole box; the last (blue)
    // is the box one step in, 4 pixels left and right and 2 up and down.
    int left = (W - 400) / 2, top = (H - 200) / 2;
    COLORREF green = win.Nearest(0x0000FF00), blue = win.Nearest(0x00FF0000);
    EXPECT_EQ(win.Pixel(left + 1, H / 2), green);
    EXPECT_EQ(win.Pixel(left + 6, H / 2), blue);
    EXPECT_EQ(win.Pixel(W / 2, top + 1), green);
    EXPECT_EQ(win.Pixel(W / 2, H / 2), blue);
    EXPECT_EQ(win.Pixel(left - 2, H / 2), kWhite);
}

TEST(BenchDrawing, PatternsEndWithTheForwardDiagonalHatchOverTheWindow) {
    QuietOptions();
    BenchWindow win(320, 200);
    RectangleFamily(win.hwnd(), 52);
    std::vector<COLORREF> px = win.Grab();
    int black = 0, breaks = 0;
    for (int y = 0; y + 1 < H; y++)
        for (int x = 0; x + 1 < W; x++) {
            COLORREF c = px[y * W + x];
            black += c == 0;
            breaks += c != px[(y + 1) * W + x + 1];  // lines run down to the right
        }
    EXPECT_EQ(breaks, 0);
    EXPECT_NEAR(black, (W - 1) * (H - 1) / 8, (W - 1) * (H - 1) / 40);
}

TEST(BenchDrawing, AlternateFillLeavesTheBowTie) {
    QuietOptions();
    BenchWindow win(640, 440);
    PolygonFamily(win.hwnd(), 19);
    // Two triangles meeting at the centre, filled green (the first pass).
    int c = W / 2, q = W / 4;
    COLORREF green = win.Nearest(0x0000FF00);
    EXPECT_EQ(win.Pixel(c, H / 4), green);
    EXPECT_EQ(win.Pixel(c, H - H / 4), green);
    EXPECT_EQ(win.Pixel(c - q / 2, H / 2), kWhite);
    EXPECT_EQ(win.Pixel(c + q / 2, H / 2), kWhite);
    EXPECT_EQ(win.Pixel(c - q - 4, H / 4), kWhite);
}

TEST(BenchDrawing, WindingFillFillsWhereTheFigureOverlapsItself) {
    QuietOptions();
    BenchWindow win(640, 440);
    ASSERT_EQ(W, 640);
    ASSERT_EQ(H, 440);
    // (320, 260) lies inside the upper triangle and inside the lower figure
    // too, both edges to its right running down: winding number 2, so the
    // winding mode fills it and the alternate mode would not.
    COLORREF green = win.Nearest(0x0000FF00);
    PolygonFamily(win.hwnd(), 35);
    EXPECT_EQ(win.Pixel(320, 260), green);
    EXPECT_EQ(win.Pixel(320, 400), green);   // the lower figure alone
    EXPECT_EQ(win.Pixel(100, 300), kWhite);  // left of it, below the triangle
}

TEST(BenchDrawing, PartialArcsLeaveBothHalvesOfTheTallEllipseOnly) {
    QuietOptions();
    BenchWindow win(640, 440);
    CurveFamily(win.hwnd(), 17);
    COLORREF blue = win.Nearest(0x00FF0000);
    auto blueIn = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++)
                if (win.Pixel(x, y) == blue) return true;
        return false;
    };
    // The tall box runs from (W / 4, 50) to (3W / 4, H - 50).
    EXPECT_TRUE(blueIn(W / 2 - 2, W / 2 + 2, 47, 53)) << "upper half";
    EXPECT_TRUE(blueIn(W / 2 - 2, W / 2 + 2, H - 53, H - 47)) << "lower half";
    EXPECT_TRUE(blueIn(W / 4 - 3, W / 4 + 3, H / 2 - 2, H / 2 + 2)) << "left end";
    // The wide box's ellipse, drawn first, was cleared with its pass.
    EXPECT_FALSE(blueIn(97, 110, H / 2 - 2, H / 2 + 2)) << "wide ellipse left behind";
}

TEST(BenchDrawing, BackgroundMixEndsWithOpaqueYellowTextOnGrey) {
    QuietOptions();
    BenchWindow win(640, 440);
    TextFamily(win.hwnd(), 69);
    COLORREF yellow = win.Nearest(0x0000FFFF);
    int yellows = 0, whites = 0;
    for (COLORREF c : win.Grab()) {
        yellows += c == yellow;
        whites += c == kWhite;
    }
    EXPECT_GT(yellows, W * 10);
    EXPECT_EQ(whites, 0) << "the window was filled grey before the text";
}

TEST(BenchDrawing, StretchLeavesOnlyTheLastSizeCentred) {
    QuietOptions();
    BenchWindow win(640, 440);
    MiscFamily(win.hwnd(), 54);
    int x = (W - 105) / 2, y = (H - 105) / 2, inside = 0, outside = 0;
    std::vector<COLORREF> px = win.Grab();
    for (int j = 0; j < H; j++)
        for (int i = 0; i < W; i++) {
            bool in = i >= x && i < x + 105 && j >= y && j < y + 105;
            if (px[j * W + i] != kWhite) (in ? inside : outside)++;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 105 * 4);
}

// With the cancel flag set a family draws nothing and shows no dialog,
// but still appends its section to the results file.
TEST(BenchDrawing, CancelledTestsDrawNothingButWriteTheirSections) {
    QuietOptions();
    BenchWindow win(160, 120);
    std::string path = (std::filesystem::temp_directory_path() /
                        ("bench-tests-cancel-" + std::to_string(getpid()) + ".txt"))
                           .string();
    std::filesystem::remove(path);
    snprintf(OutputFile, sizeof OutputFile, "%s", path.c_str());
    SpreadSheet = 1;
    Dialogs = 1;  // must not be shown: the test did not run
    CancelFlag = 1;
    HDC hDC = GetDC(win.hwnd());
    PatBlt(hDC, 0, 0, W, H, BLACKNESS);
    ReleaseDC(win.hwnd(), hDC);
    uintmax_t size = 0;
    for (const TestCommand& t : kTestCommands) {
        if (t.command == 40) continue;  // Clipping shows its dialog in any case
        t.family(win.hwnd(), t.command);
        uintmax_t now = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
        EXPECT_GT(now, size) << t.name << " wrote no section";
        size = now;
    }
    for (COLORREF c : win.Grab()) ASSERT_EQ(c, 0u) << "a cancelled test drew";
    QuietOptions();
    std::filesystem::remove(path);
}

}  // namespace
