// The command table of the timing dialogs and the section table of the
// results file, in the order the tests appear in the menu.
#include "reporting/sections.h"

// Two constant tables keyed by command number tie a test to its texts. Sections gives the results
// file its headings and value lines, and TimingDialogs gives the dialogs their captions and row
// labels. The results writer and the measurement recorder look up the first through FindSection,
// the dialog code the second through FindTimingDialog. Both sides reach a value by command and row
// through ResultText, so a row number must mean the same measurement in both tables. The name
// arrays serve the two grid tests, 16 and 48, and are indexed in step with AlignResults and
// RopResults.
const char* const RopNames[ROP_SHOWN] = {
    "SRCCOPY",    "SRCPAINT", "SRCAND",    "SRCINVERT", "SRCERASE", "NOTSRCCOPY", "NOTSRCERASE", "MERGECOPY",
    "MERGEPAINT", "PATCOPY",  "PATPAINT",  "PATINVERT", "DSTINVERT", "ZERO",      "ONE",
};

// The index is the second subscript of AlignResults and the index of AlignSizeNames is the first:
// AlignResults[2][1] is the 128x128 value under "Source Aligned Destination Not Aligned:".
// Reordering either array puts names on the wrong values.
const char* const AlignCaseNames[4] = {
    "Source Aligned Destination Aligned:",
    "Source Aligned Destination Not Aligned:",
    "Source Not Aligned Destination Aligned:",
    "Source Not Aligned Destination Not Aligned:",
};

// Same four cases in the same order as AlignCaseNames, in a shorter form; the two arrays have to
// change together.
const char* const AlignCaseLabels[4] = {"Src and Dst aligned", "Only src aligned", "Only dst aligned",
                                        "Neither aligned"};

const char* const AlignSizeNames[4] = {"32 x 32", "64 x 64", "128x128", "256x256"};

// The index is the first subscript of RopResults, while RopNames follows the second.
const char* const RopKindNames[3] = {"Screen to Screen:", "Memory to Screen:", "Memory to Memory:"};

// The loops over a line table stop at the first null label, so every table needs this entry last;
// without it they would read past the array.
#define END {nullptr, 0}

// The grid tests have no value lines here: the first label is already null, so the line loop ends
// at once. Their values are written by AlignmentSection and RopSection.
static const SECTIONLINE NoLines[] = {END};
// The array order is the order in the file, and the number is the row handed to ResultText,
// counted from 1. Labels go out exactly as spelled, spaces included.
static const SECTIONLINE Overlap[] = {{"Horizontal Overlap: ", 1}, {"Vertical Overlap:", 2}, END};
static const SECTIONLINE ScreenMemory[] = {{"Memory To Screen:", 1}, {"Screen To Screen:", 2}, END};
// Shared by commands 17 and 33. The slots stay apart because ResultText also takes the command.
static const SECTIONLINE Arcs[] = {{"Major Axis X", 1}, {"Major Axis Y", 2}, END};
static const SECTIONLINE Lines3[] = {{"Horizontal", 1}, {"Vertical", 2}, {"Diagonal", 3}, END};
static const SECTIONLINE AllDirections[] = {{"Long ", 1}, END};
static const SECTIONLINE WideLines[] = {{"Width  3", 1}, {"Width  5", 2}, {"Width 10", 3}, {"Width 20", 4}, END};
static const SECTIONLINE Alternate[] = {{"AREA ALTERNATE FILL", 1}, END};
static const SECTIONLINE Winding[] = {{"AREA WINDING FILL", 1}, END};
static const SECTIONLINE Boxes[] = {{"Square Corners", 1}, {"Rounded Corners", 2}, END};
static const SECTIONLINE RandomRects[] = {{"RANDOM RECTANGLES", 1}, END};
static const SECTIONLINE Patterns[] = {{"12% GREY", 1}, {"24% GREY", 2}, {"36% GREY", 3}, {"48% GREY", 4},
                                       {"60% GREY", 5}, {"72% GREY", 6}, {"84% GREY", 7}, {"96% GREY", 8},
                                       {"Hatch Patterns", 9}, END};
static const SECTIONLINE ImageFonts[] = {{"System Font", 1},         {"TmsRmn 21pt Font", 2},
                                         {"TmsRmn 27pt Font", 3},    {"Helvetica 20pt Font", 4},
                                         {"Helvetica 24pt Font", 5}, END};
static const SECTIONLINE MixedFonts[] = {{"MIXED FONTS", 1}, END};
static const SECTIONLINE GreyText[] = {{"GREYED TEXT (9 Characters)", 1}, END};
// Here the file order differs from the row order: the first line reads row 2, which the dialog
// labels "Transparent Text", and the second reads row 1, "Opaque Text". The recorder counts file
// positions, so "LeaveAlone" is its row 1.
static const SECTIONLINE BackgroundMix[] = {{"LeaveAlone", 2}, {"OverPaint", 1}, END};
static const SECTIONLINE Position[] = {{"Set", 1}, {"Query", 2}, END};
static const SECTIONLINE Stretch[] = {{"32 x 32", 1}, {"48 x 48", 2}, {"80 x 80", 3},  {"96 x 96", 4},
                                      {"192x192", 5}, {"32 x 48", 6}, {"48 x 96", 7},  {"48 x 32", 8},
                                      {"108x 96", 9}, {"21 x 21", 10}, {"105x105", 11}, END};
static const SECTIONLINE ImageData[] = {{"IMAGE DATA", 1}, END};
static const SECTIONLINE DialogBoxes[] = {{"DIALOG BOXES (Show & Destroy)", 1}, END};
static const SECTIONLINE RubberBanding[] = {{"RUBBER BANDING", 1}, END};
static const SECTIONLINE Scroll[] = {{"Byte Aligned", 1}, {"Not Aligned", 2}, END};
static const SECTIONLINE EraseWindow[] = {{"ERASE WINDOW", 1}, END};
static const SECTIONLINE Clipping[] = {{"BitBlt", 1}, {"Lines", 2}, {"Text", 3}, END};

// The two numbers after the heading are the tab and newline flags of PutField. In the Lotus
// flavour the tab flag also adds quotes: command 80 (1, 1) writes its heading quoted, then a tab
// and a newline, while command 32 (0, 1) writes it bare with a newline. Without a heading the
// value line stands alone, and the recorder uses its label as the heading.
static const SECTION Sections[] = {
    {16, "BITBLT ALIGNMENT", 0, 1, NoLines, 0},
    {32, "BITBLT OVERLAP", 0, 1, Overlap, 0},
    {48, "BITBLT ROP'S (average time per call)", 1, 1, NoLines, 0},
    {80, "SCREEN/MEMORY BITBLT (64x64 mono)", 1, 1, ScreenMemory, 0},
    {17, "PARTIAL ARCS", 1, 1, Arcs, 0},
    {33, "FULL ARCS", 0, 1, Arcs, 0},
    {18, "SINGLE LINES", 0, 1, Lines3, 0},
    {34, "POLYLINES", 0, 1, Lines3, 0},
    {50, "LINES ALL DIRECTIONS", 1, 1, AllDirections, 0},
    {66, "WIDE LINES", 0, 1, WideLines, 0},
    {19, nullptr, 0, 0, Alternate, 0},
    {35, nullptr, 0, 0, Winding, 0},
    {20, "RECTANGLE BOUNDRY & INTERIOR", 1, 1, Boxes, 0},
    {36, nullptr, 0, 0, RandomRects, 0},
    {52, "PATTERNS", 1, 1, Patterns, 0},
    {21, "TEXT - IMAGE FONTS", 0, 1, ImageFonts, 0},
    {37, nullptr, 0, 0, MixedFonts, 0},
    {53, nullptr, 0, 0, GreyText, 0},
    {69, "TEXT - BACKGROUND MIXED", 0, 1, BackgroundMix, 0},
    {22, "SET/QUERY CURRENT POSITION", 1, 1, Position, 0},
    {54, "STRETCH BLT", 1, 1, Stretch, 0},
    {70, nullptr, 0, 0, ImageData, 0},
    {39, nullptr, 0, 0, DialogBoxes, 0},
    {55, nullptr, 0, 0, RubberBanding, 0},
    {71, "SCROLL WINDOW", 1, 1, Scroll, 0},
    {87, nullptr, 0, 0, EraseWindow, 0},
    {40, "RECTANGULAR CLIPPING", 1, 1, Clipping, 1},
};

// Returns nullptr for a command without a section, such as menu item 96. FindResultPlace uses the
// results for 16 and 48 without a null check, so those two entries must stay in the table.
const SECTION* FindSection(WORD command) {
    // The loop variable has to be a reference: its address is returned and must point into the
    // static table, not at a copy that ends with the loop.
    for (const SECTION& s : Sections)
        if (s.command == command) return &s;
    return nullptr;
}

// The row count picks the dialog template, so it must be one that TemplateForRows knows, or 0 for
// the grid tests. Label r - 1 belongs to row r: for command 52, labels[8], "Hatch Patterns", names
// row 9, as in the Patterns lines.
static const TIMINGDIALOG TimingDialogs[] = {
    {16, 0, "Alignment Tests", {}},
    {32, 2, "Overlapping Blt tests", {"Horizontal overlap", "Vertical overlap"}},
    {48, 0, "Timing Results", {}},
    {80, 2, "SRCCOPY Bitblts", {"Memory to Screen blt", "Screen to Screen blt"}},
    {17, 2, "Partial arc tests", {"Major Axis x", "Major Axis y"}},
    {33, 2, "Full arc tests", {"Major Axis x", "Major Axis y"}},
    {18, 3, "Line tests", {"Single Horizontal lines", "Single Vertical lines", "Single Diagonal lines"}},
    {34, 3, "Line tests", {"Horizontal Polylines", "Vertical Polylines", "Diagonal Polylines"}},
    {50, 1, "Line tests", {"All directions"}},
    {66, 4, "Line tests", {"Line width 3", "Line width 5", "Line width 10", "Line width 20"}},
    {19, 1, "Polygon tests", {"Alternate fill Polygon"}},
    {35, 1, "Polygon tests", {"Winding fill Polygon"}},
    {20, 2, "Rectangle tests", {"Square Rectangles", "Rounded Rectangles"}},
    {36, 1, "Rectangle tests", {"Random Rectangles"}},
    {52, 9, "Rectangle tests",
     {"12% Grey Pattern", "24% Grey Pattern", "36% Grey Pattern", "48% Grey Pattern", "60% Grey Pattern",
      "72% Grey Pattern", "84% Grey Pattern", "96% Grey Pattern", "Hatch Patterns"}},
    {21, 5, "Text tests", {"System font", "TmsRmn 21pt", "TmsRmn 27pt", "Helv 20pt", "Helv 24pt"}},
    {37, 1, "Text tests", {"Mixed fonts"}},
    {53, 1, "Text tests", {"9 Chars Grey Text"}},
    {69, 2, "Text tests", {"Opaque Text", "Transparent Text"}},
    {22, 2, "Miscellaneous tests", {"Set position", "Get position"}},
    {54, 11, "Miscellaneous tests",
     {"Stretch 32x32", "Stretch 48x48", "Stretch 80x80", "Stretch 96x96", "Stretch 192x192", "Stretch 32x48",
      "Stretch 48x96", "Stretch 48x32", "Stretch 108x96", "Stretch 21x21", "Stretch 105x105"}},
    {70, 1, "Miscellaneous tests", {"Image data"}},
    {39, 1, "Interface tests", {"Dialog Boxes"}},
    {55, 1, "Interface tests", {"Rubber banding"}},
    {71, 2, "Interface Tests", {"Byte Aligned", "Non Aligned"}},
    {87, 1, "Interface tests", {"Clear Screen"}},
    {40, 3, "Multiple region clipping tests", {"Bitblt clipping", "Line clipping", "Text clipping"}},
};

// The first match wins, so a command may appear only once. On nullptr ShowCommandTimings opens no
// dialog.
const TIMINGDIALOG* FindTimingDialog(WORD command) {
    for (const TIMINGDIALOG& d : TimingDialogs)
        if (d.command == command) return &d;
    return nullptr;
}
