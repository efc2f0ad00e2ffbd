// The Misc family on the pels it leaves: nothing for Set/Query, the small
// circles of Markers in their rows, the last stretched bitmap centred, and
// the image grid of every colour pairing.
#include <cstdlib>

#include "family_window.h"

namespace {

TEST(MiscTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({22, 38, 54, 70}, {{640, 480}, {0, 0}, {1, 1}, {64, 64}});
}

TEST(MiscTests, CurrentPositionCallsDrawNothing) {
    FamilyWindow win(640, 480);
    win.Run(22);
    EXPECT_EQ(win.CountColour(kWhite), 640 * 480);
}

// Markers leaves the last symbol (small circles, red) at the 100 points of
// five rows of twenty: (c + 1) * (W / 22), (r + 2) * (H / 7).
TEST(MiscTests, MarkersLeaveSmallCirclesInTheirRows) {
    FamilyWindow win(640, 480);
    win.Run(38);
    const int dx = 640 / 22, dy = 480 / 7, reach = 6;
    auto near_point = [&](int x, int y) {
        int c = (x + dx / 2) / dx - 1, r = (y + dy / 2) / dy - 2;
        if (c < 0 || c >= 20 || r < 0 || r >= 5) return false;
        return std::abs(x - (c + 1) * dx) <= reach && std::abs(y - (r + 2) * dy) <= reach;
    };
    EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb c) {
        return c != kWhite && (c != Colour(2) || !near_point(x, y));
    }),
              0)
        << "only red, and only around the marker points";
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 20; c++) {
            int px = (c + 1) * dx, py = (r + 2) * dy;
            int red = 0;
            for (int y = py - reach; y <= py + reach; y++)
                for (int x = px - reach; x <= px + reach; x++) red += win.At(x, y) == Colour(2);
            EXPECT_GT(red, 4) << "marker " << c << " of row " << r;
            // A circle, not a dot: its centre is left open.
            EXPECT_EQ(win.At(px, py), kWhite) << "marker " << c << " of row " << r;
        }
    win.Save("markers");
}

// The last size, 105 x 105, centred: ((W - 105) / 2, (H - 105) / 2).
TEST(MiscTests, StretchLeavesTheLastSizeCentred) {
    FamilyWindow win(640, 480);
    win.Run(54);
    const int x0 = (640 - 105) / 2, y0 = (480 - 105) / 2;
    int left = 640, right = -1, bottom = 480, top = -1;
    win.Count([&](int x, int y, raster::Rgb c) {
        if (c == kWhite) return false;
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
        return true;
    });
    ASSERT_GE(right, 0) << "nothing drawn";
    EXPECT_GE(left, x0);
    EXPECT_LE(right, x0 + 104);
    EXPECT_GE(bottom, y0);
    EXPECT_LE(top, y0 + 104);
    // The picture spans the target, not its 64 x 64 source size.
    EXPECT_GT(right - left, 80);
    EXPECT_GT(top - bottom, 80);
    win.Save("stretch");
}

// Image (c, r) has its top-left pel at (40 c, 32 + 36 r) and shows colour c
// on background r; a client 440 high has room for 12 rows, 480 for 13.
TEST(MiscTests, ImageDataDrawsEveryColourPairing) {
    for (int height : {480, 440}) {
        FamilyWindow win(640, height);
        win.Run(70);
        int rows = 0;
        for (int r = 0; r < 16 && 32 + 36 * r < height; r++, rows++)
            for (int c = 0; c < 16; c++) {
                int fg = 0, bg = 0, other = 0;
                for (int y = 32 + 36 * r - 31; y <= 32 + 36 * r; y++)
                    for (int x = 40 * c; x < 40 * c + 32; x++) {
                        raster::Rgb p = win.At(x, y);
                        if (p == Colour(c))
                            fg++;
                        else if (p == Colour(r))
                            bg++;
                        else
                            other++;
                    }
                EXPECT_EQ(other, 0) << "image " << c << ", " << r << " at height " << height;
                if (c != r) {
                    EXPECT_TRUE(fg > 0 && bg > 0) << "image " << c << ", " << r;
                }
            }
        EXPECT_EQ(rows, height == 480 ? 13 : 12);
        // Nothing between the images, nor above the last row.
        EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb p) {
            int r = (y - 1) / 36, top = 32 + 36 * r;  // the row whose image may cover y
            bool in_image = x % 40 < 32 && x / 40 < 16 && r < rows && y <= top && y > top - 32;
            return !in_image && p != kWhite;
        }),
                  0)
            << "height " << height;
        if (height == 480) win.Save("image-data");
    }
}

}  // namespace
