// The lines of every results-file section, byte for byte as they go out.
// The labels keep their padding, their spelling and their quirks (the
// quoted Wide Lines section puts its first colon after the closing quote).
#include "reporting/sections.h"

// Supplies the fixed wording of the results file, which also serves as the source of the
// recorder's names. WriteSection gets a command's list from FixedSectionLines and walks it to the
// end entry, passing row 0 lines through as plain text and formatting the others with the slot of
// their row. MeasuredRowNames walks the same lists but reads just the tab flavour, so a changed
// title or label there changes the recorded name as well. The name arrays serve the sections
// written by code, where the position in the array decides the row: here entry i names rows i + 1,
// i + 16 and i + 31 of command 48.
const char* const RopFileNames[ROP_NAMES] = {
    "SRCCOPY",    "SRCPAINT",    "SRCAND",    "SRCINVERT",  "SRCERASE",
    "NOTSRCCOPY", "NOTSRCERASE", "MERGECOPY", "MERGEPAINT", "PATCOPY",
    "PATPAINT",   "PATINVERT",   "DSTINVERT", "ZERO",       "ONE",
};

// Entry i names row i + 1 of command 52, so "VERT" at index 9 belongs to row 10. Reordering the
// names would put them beside the wrong results.
const char* const PatternFileNames[PATTERN_NAMES] = {
    "DEFAULT", "DENSE1", "DENSE2", "DENSE3", "DENSE4", "DENSE5", "DENSE6", "DENSE7",
    "DENSE8",  "VERT",   "HORIZ",  "DIAG1",  "DIAG2",  "DIAG3",  "DIAG4",  "NOSHADE",
};

// Entry i names row i + 1 of command 38; the count has to agree with the five rows the result
// table gives that command.
const char* const MarkerFileNames[MARKER_NAMES] = {"DEFAULT", "EIGHT POINT STAR", "SOLID DIAMOND",
                                                   "DOT", "SMALL CIRCLE"};

// Group g heads rows 4g + 1 to 4g + 4 of command 16. The colon goes out to the file, while
// MeasuredRowNames cuts the last character unseen, so each entry has to end in exactly one colon.
const char* const AlignmentGroupNames[4] = {
    "Source Aligned Destination Aligned:",
    "Source Aligned Destination Not Aligned:",
    "Source Not Aligned Destination Aligned:",
    "Source Not Aligned Destination Not Aligned:",
};

namespace {

// Ends a list. The loops over a list test the tab pointer alone, so a list without this entry
// would be read past its end.
#define END \
    { nullptr, nullptr, 0 }
// The empty line that separates a section from the next one in the file. Its text has to begin
// with the line feed, because that is how MeasuredRowNames tells it from a sub-heading.
#define BLANK \
    { "\n", "\n", 0 }

// The first entry of a list is its title, which MeasuredRowNames takes without checking. A line
// with a row is used as a printf format with one argument, so it needs exactly one "%s". The colon
// stays in the recorded label, "Horizontal Overlap:", since it is dropped from groups only.
const SECTIONLINE Overlap[] = {{"BITBLT OVERLAP\n", "\"BITBLT OVERLAP\"\n", 0},
                               {"Horizontal Overlap: \t%s\n", "\"Horizontal Overlap: \"%s\n", 1},
                               {"Vertical Overlap: \t%s\n", "\"Vertical Overlap: \"%s\n", 2},
                               BLANK,
                               END};

const SECTIONLINE ScreenMemory[] = {
    {"SCREEN/MEMORY BITBLT (64x64 mono)\n", "\"SCREEN/MEMORY BITBLT (64x64 mono)\"\n", 0},
    {"Memory To Screen: \t%s\n", "\"Memory To Screen: \"%s\n", 1},
    {"Screen To Screen: \t%s\n", "\"Screen To Screen: \"%s\n", 2},
    BLANK,
    END};

// The labels are padded to 13 characters before the tab. In the quoted flavour the spaces may
// stand inside or outside the quotes, yet each value starts after 15 characters.
const SECTIONLINE PartialArcs[] = {{"PARTIAL ARCS\n", "\"PARTIAL ARCS\"\n", 0},
                                   {"Unit Circle  \t%s\n", "\"Unit Circle\"  %s\n", 1},
                                   {"Major Axis X \t%s\n", "\"Major Axis X\" %s\n", 2},
                                   {"Major Axis Y \t%s\n", "\"Major Axis Y\" %s\n", 3},
                                   {"Tilted       \t%s\n", "\"Tilted      \" %s\n", 4},
                                   BLANK,
                                   END};

// The four labels occur twice, so a label alone does not identify a result; the sub-heading and
// the row numbers, running on from 4 to 5, keep the two halves apart.
const SECTIONLINE FullArcs[] = {{"FULL ARCS\n", "\"FULL ARCS\"\n", 0},
                                {"Outlined:\n", "\"Outlined:\"\n", 0},
                                {"Unit Circle  \t%s\n", "\"Unit Circle\"  %s\n", 1},
                                {"Major Axis X \t%s\n", "\"Major Axis X\" %s\n", 2},
                                {"Major Axis Y \t%s\n", "\"Major Axis Y\" %s\n", 3},
                                {"Tilted       \t%s\n", "\"Tilted      \" %s\n", 4},
                                {"Filled:\n", "\"Filled:\"\n", 0},
                                {"Unit Circle  \t%s\n", "\"Unit Circle\"  %s\n", 5},
                                {"Major Axis X \t%s\n", "\"Major Axis X\" %s\n", 6},
                                {"Major Axis Y \t%s\n", "\"Major Axis Y\" %s\n", 7},
                                {"Tilted       \t%s\n", "\"Tilted      \" %s\n", 8},
                                BLANK,
                                END};

// A section of one value alone under its title.
#define SINGLE(name, title) \
    const SECTIONLINE name[] = {{title "\n", "\"" title "\"\n", 0}, {"%s\n", "%s\n", 1}, BLANK, END}

// The value line is a bare "%s", so the recorded label is empty and the title alone names the
// result. The title is joined to its neighbours as a string literal, so it has to be one itself.
SINGLE(PolySplines, "POLYSPLINES (Ten splines per call)");
SINGLE(PolyFillets, "POLYFILLETS (Five fillets per call)");
SINGLE(AlternateFill, "AREA ALTERNATE FILL");
SINGLE(WindingFill, "AREA WINDING FILL");
SINGLE(RandomRectangles, "RANDOM RECTANGLES");
SINGLE(MixedFonts, "MIXED FONTS");
SINGLE(GreyedText, "GREYED TEXT (9 Characters)");
SINGLE(ExtendedText, "EXTENDED TEXT");
SINGLE(ImageData, "IMAGE DATA");
SINGLE(PullDownMenus, "PULL DOWN MENUS");
SINGLE(DialogBoxes, "DIALOG BOXES (Show & Destroy)");
SINGLE(RubberBanding, "RUBBER BANDING");
SINGLE(EraseWindow, "ERASE WINDOW");

const SECTIONLINE SingleLines[] = {{"SINGLE LINES\n", "\"SINGLE LINES\"\n", 0},
                                   {"Horizontal \t%s\n", "\"Horizontal\" %s\n", 1},
                                   {"Vertical   \t%s\n", "\"Vertical\"   %s\n", 2},
                                   {"Diagonal   \t%s\n", "\"Diagonal\"   %s\n", 3},
                                   BLANK,
                                   END};

// A lone sub-heading still counts as a group: row 2 is recorded under "POLYLINES / Solid" with the
// label "Vertical".
const SECTIONLINE PolyLines[] = {{"POLYLINES\n", "\"POLYLINES\"\n", 0},
                                 {"Solid:\n", "\"Solid:\"\n", 0},
                                 {"Horizontal \t%s\n", "\"Horizontal\" %s\n", 1},
                                 {"Vertical   \t%s\n", "\"Vertical\"   %s\n", 2},
                                 {"Diagonal   \t%s\n", "\"Diagonal\"   %s\n", 3},
                                 BLANK,
                                 END};

// Has one value like the SINGLE sections, but with a label of its own, so it is written out in
// full.
const SECTIONLINE AllDirections[] = {{"LINES ALL DIRECTIONS\n", "\"LINES ALL DIRECTIONS\"\n", 0},
                                     {"Long \t%s\n", "\"Long\" %s\n", 1},
                                     BLANK,
                                     END};

// Row 7 is recorded as "WIDE LINES / Patterned", "Width 10". The two spaces in "Width  3" survive,
// because only trailing spaces are trimmed.
const SECTIONLINE WideLines[] = {{"WIDE LINES\n", "\"WIDE LINES\"\n", 0},
                                 {"Solid:\n", "\"Solid\":\n", 0},
                                 {"Width  3 \t%s\n", "\"Width  3\" %s\n", 1},
                                 {"Width  5 \t%s\n", "\"Width  5\" %s\n", 2},
                                 {"Width 10 \t%s\n", "\"Width 10\" %s\n", 3},
                                 {"Width 20 \t%s\n", "\"Width 20\" %s\n", 4},
                                 {"Patterned:\n", "\"Patterned:\"\n", 0},
                                 {"Width  3 \t%s\n", "\"Width  3\" %s\n", 5},
                                 {"Width  5 \t%s\n", "\"Width  5\" %s\n", 6},
                                 {"Width 10 \t%s\n", "\"Width 10\" %s\n", 7},
                                 {"Width 20 \t%s\n", "\"Width 20\" %s\n", 8},
                                 BLANK,
                                 END};

// The title's spelling is also part of the recorded section name.
const SECTIONLINE Boxes[] = {
    {"RECTANGLE BOUNDRY & INTERIOR\n", "\"RECTANGLE BOUNDRY & INTERIOR\"\n", 0},
    {"Square Corners  \t%s\n", "\"Square Corners\"  %s\n", 1},
    {"Rounded Corners \t%s\n", "\"Rounded Corners\" %s\n", 2},
    BLANK,
    END};

const SECTIONLINE BackgroundMix[] = {
    {"TEXT - BACKGROUND MIXED\n", "\"TEXT - BACKGROUND MIXED\"\n", 0},
    {"LeaveAlone \t%s\n", "\"LeaveAlone\" %s\n", 1},
    {"OverPaint  \t%s\n", "\"OverPaint\"  %s\n", 2},
    BLANK,
    END};

const SECTIONLINE CurrentPosition[] = {
    {"SET/QUERY CURRENT POSITION\n", "\"SET/QUERY CURRENT POSITION\"\n", 0},
    {"Set   \t%s\n", "\"Set\"   %s\n", 1},
    {"Query \t%s\n", "\"Query\" %s\n", 2},
    BLANK,
    END};

// The row number, not the position, ties a line to its slot; a line that is moved has to keep its
// number. Row 9 is recorded as "108x 96", inner space included.
const SECTIONLINE Stretch[] = {{"STRETCH BLT\n", "\"STRETCH BLT\"\n", 0},
                               {"32 x 32 \t%s\n", "\"32 x 32\" %s\n", 1},
                               {"48 x 48 \t%s\n", "\"48 x 48\" %s\n", 2},
                               {"80 x 80 \t%s\n", "\"80 x 80\" %s\n", 3},
                               {"96 x 96 \t%s\n", "\"96 x 96\" %s\n", 4},
                               {"192x192 \t%s\n", "\"192x192\" %s\n", 5},
                               {"32 x 48 \t%s\n", "\"32 x 48\" %s\n", 6},
                               {"48 x 96 \t%s\n", "\"48 x 96\" %s\n", 7},
                               {"48 x 32 \t%s\n", "\"48 x 32\" %s\n", 8},
                               {"108x 96 \t%s\n", "\"108x 96\" %s\n", 9},
                               {"21 x 21 \t%s\n", "\"21 x 21\" %s\n", 10},
                               {"105x105 \t%s\n", "\"105x105\" %s\n", 11},
                               BLANK,
                               END};

const SECTIONLINE ScrollWindow[] = {{"SCROLL WINDOW\n", "\"SCROLL WINDOW\"\n", 0},
                                    {"Byte Aligned \t%s\n", "\"Byte Aligned\" %s\n", 1},
                                    {"Not Aligned  \t%s\n", "\"Not Aligned\"  %s\n", 2},
                                    BLANK,
                                    END};

const SECTIONLINE ComplexClipping[] = {{"COMPLEX CLIPPING\n", "\"COMPLEX CLIPPING\"\n", 0},
                                       {"BitBlt \t%s\n", "\"BitBlt\" %s\n", 1},
                                       {"Lines  \t%s\n", "\"Lines\"  %s\n", 2},
                                       {"Text   \t%s\n", "\"Text\"   %s\n", 3},
                                       BLANK,
                                       END};
// Same labels and rows as ComplexClipping; the title and the command, 40 instead of 24, keep the
// results apart.
const SECTIONLINE RegionClipping[] = {{"REGION CLIPPING\n", "\"REGION CLIPPING\"\n", 0},
                                      {"BitBlt \t%s\n", "\"BitBlt\" %s\n", 1},
                                      {"Lines  \t%s\n", "\"Lines\"  %s\n", 2},
                                      {"Text   \t%s\n", "\"Text\"   %s\n", 3},
                                      BLANK,
                                      END};

// Ties a test command to the title line of its list.
struct FIXEDSECTION {
    SHORT command;
    const SECTIONLINE* lines;
};

// Commands 16, 48, 52, 38 and 21 are absent because both users handle them before asking for a
// list. Rows used in a list must lie within the command's row count in the result table, or
// ResultSlot hands back an empty text for them.
const FIXEDSECTION FixedSections[] = {
    {32, Overlap},       {80, ScreenMemory},     {17, PartialArcs},     {33, FullArcs},
    {49, PolySplines},   {65, PolyFillets},      {18, SingleLines},     {34, PolyLines},
    {50, AllDirections}, {66, WideLines},        {19, AlternateFill},   {35, WindingFill},
    {20, Boxes},         {36, RandomRectangles}, {37, MixedFonts},      {53, GreyedText},
    {69, BackgroundMix}, {85, ExtendedText},     {22, CurrentPosition}, {54, Stretch},
    {70, ImageData},     {23, PullDownMenus},    {39, DialogBoxes},     {55, RubberBanding},
    {71, ScrollWindow},  {87, EraseWindow},      {24, ComplexClipping}, {40, RegionClipping},
};

}  // namespace

const SECTIONLINE* FixedSectionLines(SHORT command) {
    for (const FIXEDSECTION& s : FixedSections)
        if (s.command == command) return s.lines;
    // Both callers test for null: WriteSection then writes no lines, and MeasuredRowNames leaves
    // its names empty.
    return nullptr;
}
