// The Text family on what it leaves: the font lines of Image Fonts (one a
// measured font, never longer than their field, also without the font
// file), the four fonts of Mixed Fonts, the greyed labels, the background
// mixes and the widening rows of Extended Text.
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "family_window.h"
#include "tests/families.h"

namespace {

const std::vector<std::pair<int, int>> kSizes = {{640, 480}, {0, 0}, {1, 1}, {64, 64}};

TEST(TextTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({37, 53, 69, 85}, kSizes);
    // Image Fonts fills the rows of the fonts it measured.
    for (auto [w, h] : kSizes) {
        FamilyWindow win(w, h);
        LiveObjects before = CountLiveObjects();
        win.Run(21);
        EXPECT_TRUE(SameLiveObjects(before, CountLiveObjects())) << w << "x" << h;
        for (int r = 1; r <= FontCount; r++) EXPECT_NE(ResultSlot(21, (SHORT)r)[0], 0) << r;
    }
}

int CharsPerLine(int line) {
    const char* text = FontLines[line - 1];
    const char* tail = strstr(text, " chars/line");
    if (!tail || tail - text < 2) return -1;
    return atoi(tail - 2);
}

// Every image font of entries 2 .. 15 gets a line and a slot; the font
// file holds no outline fonts, so the default font and fourteen more.
TEST(TextTests, ImageFontsShowsOneLineForEveryFontMeasured) {
    FamilyWindow win(1024, 480);
    win.Run(21);
    int expected = 1;
    for (int k = 2; k <= 15; k++) expected += !(FontTable[k].fsDefn & FM_DEFN_OUTLINE);
    EXPECT_EQ(FontCount, expected);
    EXPECT_EQ(FontCount, 15);
    for (int r = 1; r <= 16; r++) {
        EXPECT_LE(strlen(FontLines[r - 1]), 41u) << "line " << r;
        EXPECT_EQ(FontLines[r - 1][0] != 0, r <= FontCount) << "line " << r;
        EXPECT_EQ(ResultSlot(21, (SHORT)r)[0] != 0, r <= FontCount) << "slot " << r;
    }
    // The client is wide enough for the whole sentence in the default font.
    EXPECT_EQ(CharsPerLine(1), 80) << FontLines[0];
    // The private fonts are the file's Helv faces; the larger ones fit fewer characters.
    EXPECT_NE(strstr(FontLines[1], "Helv"), nullptr) << FontLines[1];
    int fewest = 80;
    for (int r = 2; r <= FontCount; r++) fewest = std::min(fewest, CharsPerLine(r));
    EXPECT_LT(fewest, 80);
    EXPECT_GT(fewest, 0);
}

// The longest prefix that ends inside the client, down to none at all.
TEST(TextTests, TextBlockShortensToTheClientAndStopsAtNothing) {
    {
        FamilyWindow win(200, 200);
        win.Run(21);
        int n = CharsPerLine(1);
        EXPECT_GT(n, 10);
        EXPECT_LT(n, 80);
    }
    {
        // The overpainted lines of Background Mix end inside the client, and
        // no further from its edge than a few characters.
        FamilyWindow win(200, 200);
        win.Run(69);
        int right = -1;
        win.Count([&](int x, int, raster::Rgb c) {
            if (c != Colour(15)) right = std::max(right, x);
            return false;
        });
        EXPECT_LE(right, 199);
        EXPECT_GT(right, 199 - 3 * CharWidth);
    }
    for (int w : {0, 1}) {
        FamilyWindow win(w, 50);
        win.Run(21);
        EXPECT_EQ(CharsPerLine(1), 0) << FontLines[0];
        EXPECT_EQ(FontCount, 15);
    }
}

// Without its font file Image Fonts still shows the default font's row and
// fourteen rows of empty entries, on a first run.
TEST(TextTests, ImageFontsWithoutTheFontFile) {
    namespace fs = std::filesystem;
    fs::path empty = fs::temp_directory_path() / ("tallix-no-fonts-" + std::to_string(getpid()));
    fs::create_directories(empty);
    const char* saved = getenv("RAVIX_DRIVE_C");
    std::string saved_value = saved ? saved : "";
    {
        FamilyWindow win(640, 480);
        GpiUnloadFonts(AnchorBlock, (PSZ) "c:\\os2\\dll\\helv.fon");
        setenv("RAVIX_DRIVE_C", empty.c_str(), 1);
        FontsLoaded = 0;
        memset(FontTable, 0, sizeof FontTable);
        LiveObjects before = CountLiveObjects();
        win.Run(21);
        EXPECT_TRUE(SameLiveObjects(before, CountLiveObjects()));
        EXPECT_EQ(FontsLoaded, 1);
        EXPECT_EQ(FontCount, 15);
        for (int r = 1; r <= 15; r++) EXPECT_NE(ResultSlot(21, (SHORT)r)[0], 0) << r;
        EXPECT_GT(CharsPerLine(1), 0);
        const std::string zero_entry = std::string(11, ' ') + "  0 pt  0w  0h   ";
        for (int r = 2; r <= 15; r++)
            EXPECT_EQ(std::string(FontLines[r - 1]).substr(0, zero_entry.size()), zero_entry)
                << "line " << r;
        FontsLoaded = 0;  // the next run tries the file again
    }
    if (saved)
        setenv("RAVIX_DRIVE_C", saved_value.c_str(), 1);
    else
        unsetenv("RAVIX_DRIVE_C");
    fs::remove_all(empty);
}

// The pels of text line i of a block drawn from the top with step L: the
// line whose baseline is H - L (i + 1).
std::vector<raster::Rgb> LinePels(const FamilyWindow& win, int i, int step, int x_end) {
    std::vector<raster::Rgb> pels;
    int base = win.height() - step * (i + 1);
    for (int y = base - CharDescender; y < base - CharDescender + step; y++)
        for (int x = 0; x < x_end; x++) pels.push_back(win.At(x, y));
    return pels;
}

// Six blocks of a plain line and lines with underscored, bold and italic
// pieces; each line starts with "The quick " in the default font.
TEST(TextTests, MixedFontsSwitchFontsInMidLine) {
    FamilyWindow win(640, 480);
    win.Run(37);
    HPS hps = WinGetPS(win.hwnd());
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(hps, 10, (PCH) "The quick ", TXTBOX_COUNT, box);
    WinReleasePS(hps);
    const int prefix = box[TXTBOX_BOTTOMRIGHT].x, step = CharHeight;
    for (int i = 1; i < 4; i++)
        EXPECT_EQ(LinePels(win, i, step, prefix), LinePels(win, 0, step, prefix)) << "line " << i;
    EXPECT_NE(LinePels(win, 1, step, 640), LinePels(win, 0, step, 640)) << "underscored pieces";
    EXPECT_NE(LinePels(win, 3, step, 640), LinePels(win, 0, step, 640)) << "italic pieces";
    for (int i = 4; i < 24; i++)
        EXPECT_EQ(LinePels(win, i, step, 640), LinePels(win, i % 4, step, 640)) << "line " << i;
    EXPECT_EQ(win.Count([&](int, int y, raster::Rgb c) {
        return c != kWhite && y < 480 - 24 * step - CharDescender;
    }),
              0)
        << "24 lines a repetition";
    win.Save("mixed-fonts");
}

// Greyed labels: black in a halftone (no two neighbouring pels both set),
// their background left alone.
TEST(TextTests, GreyedTextIsHalftoneBlackOnTheBackground) {
    FamilyWindow win(640, 480);
    win.Run(53);
    const raster::Rgb black = 0x000000;
    EXPECT_EQ(win.Count([&](int, int, raster::Rgb c) { return c != kWhite && c != black; }), 0);
    EXPECT_GT(win.CountColour(black), 1000);
    EXPECT_EQ(win.Count([&](int x, int y, raster::Rgb c) {
        return c == black && x + 1 < 640 && y + 1 < 480 &&
               (win.At(x + 1, y) == black || win.At(x, y + 1) == black);
    }),
              0);
    win.Save("greyed-text");
}

// The text block over the grey fill, the second pass overpainting its
// background in yellow: grey, yellow and black text, nothing white.
TEST(TextTests, BackgroundMixOverpaintsInYellow) {
    FamilyWindow win(640, 480);
    win.Run(69);
    const raster::Rgb black = 0x000000;
    EXPECT_EQ(win.Count([&](int, int, raster::Rgb c) {
        return c != Colour(15) && c != Colour(6) && c != black;
    }),
              0);
    EXPECT_GT(win.CountColour(Colour(6)), 640 * 480 / 4);
    EXPECT_GT(win.CountColour(black), 1000);
    win.Save("background-mix");
}

// Row j spaces its 21 characters CharWidth + j apart: its last character
// stands 20 j pels further right than that of row 0.
TEST(TextTests, ExtendedTextWidensEveryRow) {
    FamilyWindow win(640, 480);
    win.Run(85);
    auto rightmost = [&](int j) {
        int base = 480 - CharHeight * (j + 1), right = -1;
        for (int y = base - CharDescender; y < base - CharDescender + CharHeight; y++)
            for (int x = 0; x < 640; x++)
                if (win.At(x, y) != kWhite) right = std::max(right, x);
        return right;
    };
    int first = rightmost(0);
    ASSERT_GT(first, 0);
    for (int j = 1; j < 24; j++) EXPECT_EQ(rightmost(j) - first, 20 * j) << "row " << j;
    win.Save("extended-text");
}

}  // namespace
