// The names a measurement is recorded under, taken from the results file's
// own lines.
#include <gtest/gtest.h>

#include <string>

#include "reporting/sections.h"

namespace {

// Checks how a command and row turn into recorded names. A sub-heading is joined to the section
// with " / ", which keeps rows 1 and 5 of command 66 apart although both are labelled "Width  3".
TEST(MeasuredNames, SectionGroupAndLabel) {
    struct Case {
        SHORT command, row;
        const char* section;
        const char* label;
    };
    const Case cases[] = {
        {17, 4, "PARTIAL ARCS", "Tilted"},
        {66, 5, "WIDE LINES / Patterned", "Width  3"},
        {66, 1, "WIDE LINES / Solid", "Width  3"},
        {33, 8, "FULL ARCS / Filled", "Tilted"},
        {49, 1, "POLYSPLINES (Ten splines per call)", ""},
        {32, 1, "BITBLT OVERLAP", "Horizontal Overlap:"},
        {16, 6, "BITBLT ALIGNMENT / Source Aligned Destination Not Aligned", "64 x 64"},
        {48, 16, "BITBLT ROP'S (average time per call) / Memory to Screen", "SRCCOPY"},
        {52, 16, "PATTERNS", "NOSHADE"},
        {38, 2, "MARKERS SYMBOLS (100 markers)", "EIGHT POINT STAR"},
        {26, 1, "", ""},
    };
    for (const Case& c : cases) {
        CHAR section[120], label[120];
        // One size is passed for two buffers, so section and label must stay equally long.
        MeasuredRowNames(c.command, c.row, section, label, sizeof section);
        EXPECT_EQ(std::string(section), c.section) << c.command << "/" << c.row;
        EXPECT_EQ(std::string(label), c.label) << c.command << "/" << c.row;
    }
    EXPECT_STREQ(MeasuredTestName(22), "Set/Query Current Position");
    // Command 26 has no name, and its row above likewise expects empty strings, not an error.
    EXPECT_STREQ(MeasuredTestName(26), "");
}

}  // namespace
