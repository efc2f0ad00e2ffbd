// Dialog templates of the timing dialogs: the generic ones of one to eleven
// rows, the Alignment grid and the ROP grid.
#include "bench_resources.h"
#include "dialog_items.h"

// Builds the timing dialogs as data: one routine makes the plain row layouts, two more make the
// grids, and BenchTimingDialogs collects them by value. Result fields start with empty text and
// are told apart only by their ids, which are computed from row and column. NO_ID goes to items
// that need no id of their own, such as the unit texts and icons.
#define NO_ID (-1)

namespace {

// A generic timing dialog of `rows` rows: row r has its label (300 + r), its
// result field (320 + r) and an "ms" at y 10 r; the OK button and two icons
// sit below.
DialogResource GenericTiming(const char* name, int rows, int cy, int x, int buttonId, int buttonTop) {
    DialogResource d{name, WS_POPUP | WS_CAPTION, x, 31, 144, cy, "Timing Results", {}};
    // Rows count from 1, so row 3 gets ids 303 and 323 at y 30. The two id ranges stay apart as
    // long as there are fewer than 20 rows.
    for (int r = 1; r <= rows; r++) {
        d.items.push_back(LText("", 300 + r, 5, 10 * r, 85, 8));
        d.items.push_back(LText("", 320 + r, 90, 10 * r, 35, 8));
        d.items.push_back(LText("ms", NO_ID, 130, 10 * r, 10, 8));
    }
    d.items.push_back(DefPushButton("OK", buttonId, 40, buttonTop, 65, 14));
    d.items.push_back(Icon("LoResBenchIcon", NO_ID, 10, buttonTop - 5, 16, 17));
    d.items.push_back(Icon("LoResBenchIcon", NO_ID, 120, buttonTop - 5, 16, 17));
    return d;
}

DialogResource Alignments() {
    DialogResource d{"Alignments", WS_POPUP | WS_CAPTION, 31, 26, 249, 93, "Alignment Tests", {}};
    d.items.push_back(LText("Alignments", NO_ID, 5, 5, 60, 8));
    const char* heads[] = {"32x32", "64x64", "128x128", "256x256"};
    for (int c = 0; c < 4; c++) d.items.push_back(RText(heads[c], NO_ID, 90 + 35 * c, 5, 35, 8));
    const char* rows[] = {"Src and Dst aligned", "Only src aligned", "Only dst aligned", "Neither aligned"};
    const int labelY[] = {20, 30, 39, 50};
    for (int r = 0; r < 4; r++) {
        d.items.push_back(LText(rows[r], NO_ID, 7, labelY[r], 80, 8));
        d.items.push_back(LText("ms", NO_ID, 230, 20 + 10 * r, 10, 8));
    }
    // Ids run down a column before moving right: column 2, row 3 gives 321 + 8 + 3 = 332 at x 160,
    // y 50. The sixteen fields take 321 to 336.
    for (int c = 0; c < 4; c++)
        for (int r = 0; r < 4; r++) d.items.push_back(LText("", 321 + 4 * c + r, 90 + 35 * c, 20 + 10 * r, 35, 8));
    d.items.push_back(DefPushButton("OK", IDOK, 92, 70, 65, 14));
    d.items.push_back(Icon("LoResBenchIcon", NO_ID, 40, 65, 16, 17));
    d.items.push_back(Icon("LoResBenchIcon", NO_ID, 190, 65, 16, 17));
    return d;
}

DialogResource Rops() {
    DialogResource d{"Rops", WS_POPUP | WS_CAPTION, 41, 11, 219, 199, "Timing Results", {}};
    d.items.push_back(LText("Raster Operation", 147, 5, 5, 80, 8));
    d.items.push_back(LText("Scr->Scr", 148, 95, 5, 40, 8));
    d.items.push_back(LText("Mem->Scr", 155, 135, 5, 40, 8));
    d.items.push_back(LText("Mem->Mem", 154, 175, 5, 40, 8));
    const char* names[] = {"SRCCOPY",     "SRCPAINT",  "SRCAND",     "SRCINVERT", "SRCERASE",
                           "NOTSRCCOPY",  "NOTSRCERASE", "MERGECOPY", "MERGEPAINT", "PATCOPY",
                           "PATPAINT",    "PATINVERT", "DSTINVERT",  "ZERO",      "ONE"};
    // Fifteen rows, although RopResults has ROP_ENTRIES (16) per kind. The labels take ids 301 to
    // 315, below the first result id.
    for (int i = 0; i < 15; i++) {
        d.items.push_back(LText(names[i], 301 + i, 5, 20 + 10 * i, 80, 8));
        d.items.push_back(LText("ms", NO_ID, 205, 20 + 10 * i, 10, 8));
    }
    // The id stride is 15, not the 16 of the result array, so an id cannot serve as a flat index
    // into RopResults. Column 1, row 0 is 321 + 15 = 336 at x 130, and the last field is 365.
    for (int k = 0; k < 3; k++)
        for (int i = 0; i < 15; i++)
            d.items.push_back(LText("", 321 + 15 * k + i, 90 + 40 * k, 20 + 10 * i, 35, 8));
    d.items.push_back(DefPushButton("OK", IDOK, 77, 180, 65, 14));
    d.items.push_back(Icon("LoResBenchIcon", NO_ID, 10, 175, 16, 17));
    d.items.push_back(Icon("LoResBenchIcon", NO_ID, 190, 175, 16, 17));
    return d;
}

}  // namespace

// From two rows up, the button top is 20 + 10 * rows and the height 39 + 10 * rows: five rows give
// 70 and 89. The one-row dialog has its own values. The three smallest use button id 100, the
// others IDOK.
std::vector<DialogResource> BenchTimingDialogs() {
    return {
        GenericTiming("OneLine", 1, 53, 86, 100, 35),     GenericTiming("TwoLine", 2, 59, 85, 100, 40),
        GenericTiming("ThreeLine", 3, 69, 85, 100, 50),   GenericTiming("FourLine", 4, 79, 85, IDOK, 60),
        GenericTiming("FiveLine", 5, 89, 85, IDOK, 70),   GenericTiming("SixLine", 6, 99, 85, IDOK, 80),
        GenericTiming("SevenLine", 7, 109, 85, IDOK, 90), GenericTiming("NineLine", 9, 129, 85, IDOK, 110),
        GenericTiming("ElevenLine", 11, 149, 85, IDOK, 130),
        Alignments(),
        Rops(),
    };
}
