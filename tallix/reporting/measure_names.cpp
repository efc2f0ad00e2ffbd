// The names the machine's measurement recorder files each average under:
// the test's menu item text (without its mnemonic), the results-file title
// of its section ("TITLE / group" for a row under a sub-heading, the group
// without its colon) and the label of the row's value line without its
// padding, all taken from the program's own tables.
#include <stdio.h>
#include <string.h>

#include "reporting/sections.h"

namespace {

// Turns a test command and a result row into the names the measurement recorder files an average
// under. RecordMeasurement first has SlotPlace find the command and row of a slot, then calls
// MeasuredRowNames for section and label and MeasuredTestName for the test. Sections built from
// repeated lines take their names from the shared name arrays; the others are read back out of the
// tab flavour of their section lines.
struct TESTNAME {
    SHORT command;
    const char* name;
};

// Looked up by command, so order is free. These texts are independent of the section titles:
// command 87 is "Clear Window" here but "ERASE WINDOW" in the results file.
const TESTNAME TestNames[] = {
    {16, "Alignment"},
    {32, "Overlap"},
    {48, "ROP's"},
    {80, "Screen/Memory"},
    {17, "Partial Arcs"},
    {33, "Full Arcs"},
    {49, "PolySplines"},
    {65, "PolyFillet"},
    {18, "Single Lines"},
    {34, "PolyLines"},
    {50, "All Directions"},
    {66, "Wide Lines"},
    {19, "Alternate Fill"},
    {35, "Winding Fill"},
    {20, "Boxes"},
    {36, "Random"},
    {52, "Patterns"},
    {21, "Image Fonts"},
    {69, "Background Mix"},
    {85, "Extended Text"},
    {53, "Greyed Text"},
    {37, "Mixed Fonts"},
    {22, "Set/Query Current Position"},
    {38, "Markers"},
    {54, "Stretch"},
    {70, "Image Data"},
    {23, "Menus"},
    {39, "Dialogue Boxes"},
    {55, "Rubber Banding"},
    {71, "Scroll Window"},
    {87, "Clear Window"},
    {24, "Complex Clipping"},
    {40, "Region Clipping"},
};

// A line's text without its line end, its "%s" and the padding before it.
void Plain(const char* format, CHAR* out, size_t size) {
    size_t n = 0;
    // The bound keeps one byte for the terminator, so size must be at least 1. "Unit Circle
    // \t%s\n" loses its tab, stops at "%s" and is then trimmed to "Unit Circle".
    for (const char* p = format; *p && n + 1 < size; p++) {
        if (*p == '\n' || *p == '\t') continue;
        if (p[0] == '%' && p[1] == 's') break;
        out[n++] = *p;
    }
    while (n > 0 && out[n - 1] == ' ') n--;
    out[n] = 0;
}

}  // namespace

const char* MeasuredTestName(SHORT command) {
    for (const TESTNAME& t : TestNames)
        if (t.command == command) return t.name;
    return "";
}

// Both buffers must hold size bytes. They are emptied first, so an unknown command yields two
// empty strings. Rows count from 1; row 0 marks headings in the section lines.
void MeasuredRowNames(SHORT command, SHORT row, CHAR* section, CHAR* label, size_t size) {
    section[0] = label[0] = 0;
    switch (command) {
        case 16: {
            static const char* const sizes[4] = {"32 x 32", "64 x 64", "128x128", "256x256"};
            // Four sizes per group: row 7 gives g = 6 / 4 = 1 and size index 6 & 3 = 2, "128x128".
            int g = (row - 1) / 4 & 3;
            snprintf(section, size, "BITBLT ALIGNMENT / %.*s",
                     (int)strlen(AlignmentGroupNames[g]) - 1, AlignmentGroupNames[g]);
            snprintf(label, size, "%s", sizes[(row - 1) & 3]);
            return;
        }
        case 48: {
            static const char* const kinds[3] = {"Screen to Screen", "Memory to Screen",
                                                 "Memory to Memory"};
            // Fifteen rows per kind: row 17 gives k = 16 / 15 = 1, "Memory to Screen", and name
            // index 16 % 15 = 1, "SRCPAINT".
            int k = row >= 1 && row <= 45 ? (row - 1) / 15 : 0;
            snprintf(section, size, "BITBLT ROP'S (average time per call) / %s", kinds[k]);
            snprintf(label, size, "%s", row >= 1 && row <= 45 ? RopFileNames[(row - 1) % 15] : "");
            return;
        }
        case 52:
            snprintf(section, size, "PATTERNS");
            snprintf(label, size, "%s",
                     row >= 1 && row <= PATTERN_NAMES ? PatternFileNames[row - 1] : "");
            return;
        case 38:
            snprintf(section, size, "MARKERS SYMBOLS (100 markers)");
            snprintf(label, size, "%s",
                     row >= 1 && row <= MARKER_NAMES ? MarkerFileNames[row - 1] : "");
            return;
        case 21:
            snprintf(section, size, "IMAGE FONTS");
            if (row >= 1 && row <= MAX_FONT_LINES)
                snprintf(label, size, "%.41s", FontLines[row - 1]);
            return;
        default:
            break;
    }
    const SECTIONLINE* lines = FixedSectionLines(command);
    if (!lines) return;
    CHAR group[64] = "";
    Plain(lines[0].tab, section, size);
    // The latest sub-heading passed is the row's group. For command 33, row 6, "Filled:" has
    // replaced "Outlined:", giving "FULL ARCS / Filled" and "Major Axis X".
    for (const SECTIONLINE* l = lines + 1; l->tab; l++) {
        if (l->row == row) {
            Plain(l->tab, label, size);
            if (group[0])
                snprintf(section + strlen(section), size - strlen(section), " / %s", group);
            return;
        }
        // A blank line also has row 0; its leading line feed keeps it from being taken as a group.
        if (!l->row && l->tab[0] != '\n') {  // a sub-heading, without its colon
            Plain(l->tab, group, sizeof group);
            size_t n = strlen(group);
            if (n && group[n - 1] == ':') group[n - 1] = 0;
        }
    }
}
