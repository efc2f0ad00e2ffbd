// The results files byte for byte in both flavours: every section with its
// slots in row order, the header block, CR LF line ends, appending, and a
// file that cannot be opened.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/tallix.h"

namespace {

// One expected line of a section, written with a bare \n because CrLf adds the carriage returns at
// the end. Slot rows count from 1, which leaves 0 free to mark headings and blank lines, whose
// text Expect copies as it stands.
struct Line {
    const char* format;  // one %s for a value line
    int row;             // its slot row, 0 for none
};

// What one command should write in both flavours. The two lists name the same slot rows, so one
// filling of the slots serves both comparisons; they differ in quoting and in where the padding
// stands.
struct Section {
    int command;
    std::vector<Line> tab;
    std::vector<Line> quoted;
};

// The sections with fixed lines, in both flavours.
const Section FixedSections[] = {
    {32,
     {{"BITBLT OVERLAP\n", 0},
      {"Horizontal Overlap: \t%s\n", 1},
      {"Vertical Overlap: \t%s\n", 2},
      {"\n", 0}},
     {{"\"BITBLT OVERLAP\"\n", 0},
      {"\"Horizontal Overlap: \"%s\n", 1},
      {"\"Vertical Overlap: \"%s\n", 2},
      {"\n", 0}}},
    {80,
     {{"SCREEN/MEMORY BITBLT (64x64 mono)\n", 0},
      {"Memory To Screen: \t%s\n", 1},
      {"Screen To Screen: \t%s\n", 2},
      {"\n", 0}},
     {{"\"SCREEN/MEMORY BITBLT (64x64 mono)\"\n", 0},
      {"\"Memory To Screen: \"%s\n", 1},
      {"\"Screen To Screen: \"%s\n", 2},
      {"\n", 0}}},
    {17,
     {{"PARTIAL ARCS\n", 0},
      {"Unit Circle  \t%s\n", 1},
      {"Major Axis X \t%s\n", 2},
      {"Major Axis Y \t%s\n", 3},
      {"Tilted       \t%s\n", 4},
      {"\n", 0}},
     {{"\"PARTIAL ARCS\"\n", 0},
      {"\"Unit Circle\"  %s\n", 1},
      {"\"Major Axis X\" %s\n", 2},
      {"\"Major Axis Y\" %s\n", 3},
      {"\"Tilted      \" %s\n", 4},
      {"\n", 0}}},
    {33,
     {{"FULL ARCS\n", 0},
      {"Outlined:\n", 0},
      {"Unit Circle  \t%s\n", 1},
      {"Major Axis X \t%s\n", 2},
      {"Major Axis Y \t%s\n", 3},
      {"Tilted       \t%s\n", 4},
      {"Filled:\n", 0},
      {"Unit Circle  \t%s\n", 5},
      {"Major Axis X \t%s\n", 6},
      {"Major Axis Y \t%s\n", 7},
      {"Tilted       \t%s\n", 8},
      {"\n", 0}},
     {{"\"FULL ARCS\"\n", 0},
      {"\"Outlined:\"\n", 0},
      {"\"Unit Circle\"  %s\n", 1},
      {"\"Major Axis X\" %s\n", 2},
      {"\"Major Axis Y\" %s\n", 3},
      {"\"Tilted      \" %s\n", 4},
      {"\"Filled:\"\n", 0},
      {"\"Unit Circle\"  %s\n", 5},
      {"\"Major Axis X\" %s\n", 6},
      {"\"Major Axis Y\" %s\n", 7},
      {"\"Tilted      \" %s\n", 8},
      {"\n", 0}}},
    {49,
     {{"POLYSPLINES (Ten splines per call)\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"POLYSPLINES (Ten splines per call)\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {65,
     {{"POLYFILLETS (Five fillets per call)\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"POLYFILLETS (Five fillets per call)\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {18,
     {{"SINGLE LINES\n", 0},
      {"Horizontal \t%s\n", 1},
      {"Vertical   \t%s\n", 2},
      {"Diagonal   \t%s\n", 3},
      {"\n", 0}},
     {{"\"SINGLE LINES\"\n", 0},
      {"\"Horizontal\" %s\n", 1},
      {"\"Vertical\"   %s\n", 2},
      {"\"Diagonal\"   %s\n", 3},
      {"\n", 0}}},
    {34,
     {{"POLYLINES\n", 0},
      {"Solid:\n", 0},
      {"Horizontal \t%s\n", 1},
      {"Vertical   \t%s\n", 2},
      {"Diagonal   \t%s\n", 3},
      {"\n", 0}},
     {{"\"POLYLINES\"\n", 0},
      {"\"Solid:\"\n", 0},
      {"\"Horizontal\" %s\n", 1},
      {"\"Vertical\"   %s\n", 2},
      {"\"Diagonal\"   %s\n", 3},
      {"\n", 0}}},
    {50,
     {{"LINES ALL DIRECTIONS\n", 0}, {"Long \t%s\n", 1}, {"\n", 0}},
     {{"\"LINES ALL DIRECTIONS\"\n", 0}, {"\"Long\" %s\n", 1}, {"\n", 0}}},
    {66,
     {{"WIDE LINES\n", 0},
      {"Solid:\n", 0},
      {"Width  3 \t%s\n", 1},
      {"Width  5 \t%s\n", 2},
      {"Width 10 \t%s\n", 3},
      {"Width 20 \t%s\n", 4},
      {"Patterned:\n", 0},
      {"Width  3 \t%s\n", 5},
      {"Width  5 \t%s\n", 6},
      {"Width 10 \t%s\n", 7},
      {"Width 20 \t%s\n", 8},
      {"\n", 0}},
     {{"\"WIDE LINES\"\n", 0},
      {"\"Solid\":\n", 0},
      {"\"Width  3\" %s\n", 1},
      {"\"Width  5\" %s\n", 2},
      {"\"Width 10\" %s\n", 3},
      {"\"Width 20\" %s\n", 4},
      {"\"Patterned:\"\n", 0},
      {"\"Width  3\" %s\n", 5},
      {"\"Width  5\" %s\n", 6},
      {"\"Width 10\" %s\n", 7},
      {"\"Width 20\" %s\n", 8},
      {"\n", 0}}},
    {19,
     {{"AREA ALTERNATE FILL\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"AREA ALTERNATE FILL\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {35,
     {{"AREA WINDING FILL\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"AREA WINDING FILL\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {20,
     {{"RECTANGLE BOUNDRY & INTERIOR\n", 0},
      {"Square Corners  \t%s\n", 1},
      {"Rounded Corners \t%s\n", 2},
      {"\n", 0}},
     {{"\"RECTANGLE BOUNDRY & INTERIOR\"\n", 0},
      {"\"Square Corners\"  %s\n", 1},
      {"\"Rounded Corners\" %s\n", 2},
      {"\n", 0}}},
    {36,
     {{"RANDOM RECTANGLES\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"RANDOM RECTANGLES\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {37,
     {{"MIXED FONTS\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"MIXED FONTS\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {53,
     {{"GREYED TEXT (9 Characters)\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"GREYED TEXT (9 Characters)\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {69,
     {{"TEXT - BACKGROUND MIXED\n", 0},
      {"LeaveAlone \t%s\n", 1},
      {"OverPaint  \t%s\n", 2},
      {"\n", 0}},
     {{"\"TEXT - BACKGROUND MIXED\"\n", 0},
      {"\"LeaveAlone\" %s\n", 1},
      {"\"OverPaint\"  %s\n", 2},
      {"\n", 0}}},
    {85,
     {{"EXTENDED TEXT\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"EXTENDED TEXT\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {22,
     {{"SET/QUERY CURRENT POSITION\n", 0}, {"Set   \t%s\n", 1}, {"Query \t%s\n", 2}, {"\n", 0}},
     {{"\"SET/QUERY CURRENT POSITION\"\n", 0},
      {"\"Set\"   %s\n", 1},
      {"\"Query\" %s\n", 2},
      {"\n", 0}}},
    {54,
     {{"STRETCH BLT\n", 0},
      {"32 x 32 \t%s\n", 1},
      {"48 x 48 \t%s\n", 2},
      {"80 x 80 \t%s\n", 3},
      {"96 x 96 \t%s\n", 4},
      {"192x192 \t%s\n", 5},
      {"32 x 48 \t%s\n", 6},
      {"48 x 96 \t%s\n", 7},
      {"48 x 32 \t%s\n", 8},
      {"108x 96 \t%s\n", 9},
      {"21 x 21 \t%s\n", 10},
      {"105x105 \t%s\n", 11},
      {"\n", 0}},
     {{"\"STRETCH BLT\"\n", 0},
      {"\"32 x 32\" %s\n", 1},
      {"\"48 x 48\" %s\n", 2},
      {"\"80 x 80\" %s\n", 3},
      {"\"96 x 96\" %s\n", 4},
      {"\"192x192\" %s\n", 5},
      {"\"32 x 48\" %s\n", 6},
      {"\"48 x 96\" %s\n", 7},
      {"\"48 x 32\" %s\n", 8},
      {"\"108x 96\" %s\n", 9},
      {"\"21 x 21\" %s\n", 10},
      {"\"105x105\" %s\n", 11},
      {"\n", 0}}},
    {70,
     {{"IMAGE DATA\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"IMAGE DATA\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {23,
     {{"PULL DOWN MENUS\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"PULL DOWN MENUS\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {39,
     {{"DIALOG BOXES (Show & Destroy)\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"DIALOG BOXES (Show & Destroy)\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {55,
     {{"RUBBER BANDING\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"RUBBER BANDING\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {71,
     {{"SCROLL WINDOW\n", 0}, {"Byte Aligned \t%s\n", 1}, {"Not Aligned  \t%s\n", 2}, {"\n", 0}},
     {{"\"SCROLL WINDOW\"\n", 0},
      {"\"Byte Aligned\" %s\n", 1},
      {"\"Not Aligned\"  %s\n", 2},
      {"\n", 0}}},
    {87,
     {{"ERASE WINDOW\n", 0}, {"%s\n", 1}, {"\n", 0}},
     {{"\"ERASE WINDOW\"\n", 0}, {"%s\n", 1}, {"\n", 0}}},
    {24,
     {{"COMPLEX CLIPPING\n", 0},
      {"BitBlt \t%s\n", 1},
      {"Lines  \t%s\n", 2},
      {"Text   \t%s\n", 3},
      {"\n", 0}},
     {{"\"COMPLEX CLIPPING\"\n", 0},
      {"\"BitBlt\" %s\n", 1},
      {"\"Lines\"  %s\n", 2},
      {"\"Text\"   %s\n", 3},
      {"\n", 0}}},
    {40,
     {{"REGION CLIPPING\n", 0},
      {"BitBlt \t%s\n", 1},
      {"Lines  \t%s\n", 2},
      {"Text   \t%s\n", 3},
      {"\n", 0}},
     {{"\"REGION CLIPPING\"\n", 0},
      {"\"BitBlt\" %s\n", 1},
      {"\"Lines\"  %s\n", 2},
      {"\"Text\"   %s\n", 3},
      {"\n", 0}}},
};

// Puts a carriage return before each newline, so "a\n\n" becomes "a\r\n\r\n". The input must hold
// bare newlines: a text that already had \r\n would come out with \r\r\n and match nothing.
std::string CrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Swaps the first %s for the value by plain text replacement, not through printf, so a percent
// sign in a value would stay as it is. A format without %s comes back unchanged.
std::string Fill(const char* format, const char* value) {
    std::string s = format;
    size_t p = s.find("%s");
    if (p != std::string::npos) s.replace(p, 2, value);
    return s;
}

// A value that names its slot, so a line that takes another row's slot shows.
void FillSlots(int command, int rows) {
    // Rows start at 1, as in the expected tables; a slot past the given count keeps what it held.
    for (int r = 1; r <= rows; r++) {
        char text[24];
        // Command 48, row 45 gives "   48.45\tms": five places, a point, two digits, a tab and the
        // unit. The remainders hold the number to eight characters, the width that real averages
        // have in these tests.
        snprintf(text, sizeof text, "%5d.%02d\tms", command % 1000, r % 100);
        // The slot must have room for 12 bytes here, the eleven characters and the closing null.
        strcpy(ResultSlot((SHORT)command, (SHORT)r), text);
    }
}

// Gives each test its own folder under /tmp and points the program's results file into it. The
// file name option and the result slots are globals shared by all tests in the process, so they
// are reset both before and after each test. A test fills slots first, then has a section written
// and compares the bytes read back.
class ResultsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // A writable array, not a pointer to a literal, because mkdtemp overwrites the six X
        // characters in place.
        char tmpl[] = "/tmp/tallix_results_XXXXXX";
        // mkdtemp returns a pointer into the local array; dir_ keeps its own copy of the name,
        // which outlives this method.
        dir_ = mkdtemp(tmpl);
        path_ = dir_ + "/tallix.txt";
        // The section writers take a command but no path, so this option is what leads their
        // output to path_, where Read looks.
        SetOptionText(ResultFileName, path_.c_str());
        ClearResultSlots();
    }
    void TearDown() override {
        // The file has to go first, since rmdir removes an empty folder only. A test that makes
        // anything else in dir_ must delete it itself, or the folder stays behind.
        unlink(path_.c_str());
        rmdir(dir_.c_str());
        // Moves the option off the folder just deleted, so that code running later in this process
        // does not inherit its path.
        SetOptionText(ResultFileName, "tallix.txt");
        ClearResultSlots();
    }
    std::string Read() const {
        // Binary mode keeps the \r\n pairs as they are on disk. A file that does not exist reads
        // as an empty string, just like an empty one, so a test that must tell the two apart has
        // to use stat.
        std::ifstream f(path_, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    // Builds the expected bytes from the slots as they are at the time of the call, so the slots
    // must not change between writing a section and calling this. Line ends are converted last,
    // over the whole text.
    std::string Expect(const std::vector<Line>& lines, int command) const {
        std::string s;
        for (const Line& l : lines)
            s += l.row ? Fill(l.format, ResultSlot((SHORT)command, (SHORT)l.row)) : l.format;
        return CrLf(s);
    }
    // Returns the bytes of one section alone. The writers append, so the old file is removed
    // first; without that a second call would return both sections. It reads path_ whatever the
    // option says, so it suits only tests that leave ResultFileName as SetUp put it.
    std::string Section(int command, bool quoted) {
        unlink(path_.c_str());
        if (quoted)
            WriteQuotedSection((SHORT)command);
        else
            WriteTabSection((SHORT)command);
        return Read();
    }
    std::string dir_, path_;
};

TEST_F(ResultsFile, FixedSectionsInBothFlavours) {
    // The type has to be auto here: inside the fixture the name Section means the method, which
    // hides the struct.
    for (const auto& s : FixedSections) {
        // ResultRows supplies the row count. A row it left out would keep an empty slot in both
        // the file and the expected text, so the comparison alone would not reveal it.
        FillSlots(s.command, ResultRows((SHORT)s.command));
        EXPECT_EQ(Section(s.command, false), Expect(s.tab, s.command))
            << "tab flavour, command " << s.command;
        EXPECT_EQ(Section(s.command, true), Expect(s.quoted, s.command))
            << "quoted flavour, command " << s.command;
    }
}

// The expected text is spelled out, which checks the bytes without relying on Expect, Fill or
// CrLf. The value brings four leading spaces of its own, so two spaces of padding after "Unit
// Circle" make six in the file.
TEST_F(ResultsFile, PartialArcsQuotedAsSixCrLfLines) {
    for (int r = 1; r <= 4; r++) strcpy(ResultSlot(17, (SHORT)r), "    2.47\tms");
    std::string text = Section(17, true);
    EXPECT_EQ(text,
              "\"PARTIAL ARCS\"\r\n"
              "\"Unit Circle\"      2.47\tms\r\n"
              "\"Major Axis X\"     2.47\tms\r\n"
              "\"Major Axis Y\"     2.47\tms\r\n"
              "\"Tilted      \"     2.47\tms\r\n"
              "\r\n");
}

// The colon stands outside the quotes after Solid but inside them after Patterned, and both forms
// must be kept. The slots are empty here, so each search stops before the value; the leading \r\n
// pins the heading to the start of a line.
TEST_F(ResultsFile, WideLinesSubHeadingsOfTheQuotedFlavour) {
    std::string text = Section(66, true);
    EXPECT_NE(text.find("\r\n\"Solid\":\r\n\"Width  3\" "), std::string::npos);
    EXPECT_NE(text.find("\r\n\"Patterned:\"\r\n\"Width  3\" "), std::string::npos);
    std::string tab = Section(66, false);
    EXPECT_NE(tab.find("\r\nSolid:\r\nWidth  3 \t"), std::string::npos);
    EXPECT_NE(tab.find("\r\nPatterned:\r\nWidth  3 \t"), std::string::npos);
}

// Four groups of four sizes, with rows running through the sizes before the next group starts.
TEST_F(ResultsFile, AlignmentGroups) {
    FillSlots(16, 16);
    const char* groups[] = {
        "Source Aligned Destination Aligned:", "Source Aligned Destination Not Aligned:",
        "Source Not Aligned Destination Aligned:", "Source Not Aligned Destination Not Aligned:"};
    const char* sizes[] = {"32 x 32 ", "64 x 64 ", "128x128 ", "256x256 "};
    std::string tab = "BITBLT ALIGNMENT\n", quoted = "\"BITBLT ALIGNMENT\"\n";
    for (int g = 0; g < 4; g++) {
        tab += std::string(groups[g]) + "\n";
        quoted += "\"" + std::string(groups[g]) + "\"\n";
        for (int s = 0; s < 4; s++) {
            // Group 2, size 1 gives row 4 * 2 + 1 + 1 = 10, so "64 x 64" under "Source Not Aligned
            // Destination Aligned:" must show "   16.10\tms".
            const char* v = ResultSlot(16, (SHORT)(4 * g + s + 1));
            tab += std::string(sizes[s]) + "\t" + v + "\n";
            // No space is added after the closing quote: the size names are already padded to
            // eight characters inside the quotes.
            quoted += "\"" + std::string(sizes[s]) + "\"" + v + "\n";
        }
    }
    EXPECT_EQ(Section(16, false), CrLf(tab + "\n"));
    EXPECT_EQ(Section(16, true), CrLf(quoted + "\n"));
}

// The 45 slots are three runs of 15, one run for each heading, with the operations in the same
// order in each.
TEST_F(ResultsFile, RopColumnsWithTheFileNames) {
    FillSlots(48, 45);
    const char* names[] = {"SRCCOPY",    "SRCPAINT",    "SRCAND",    "SRCINVERT",  "SRCERASE",
                           "NOTSRCCOPY", "NOTSRCERASE", "MERGECOPY", "MERGEPAINT", "PATCOPY",
                           "PATPAINT",   "PATINVERT",   "DSTINVERT", "ZERO",       "ONE"};
    const char* heads[] = {"Screen to Screen:", "Memory to Screen:", "Memory to Memory:"};
    std::string tab = "BITBLT ROP'S (average time per call)\n";
    std::string quoted = "\"BITBLT ROP'S (average time per call)\"\n";
    for (int k = 0; k < 3; k++) {
        // The blank line separates the blocks, so the first heading follows the title directly.
        // The blank line after the last block comes from the "\n" added in the comparison.
        tab += std::string(k ? "\n" : "") + heads[k] + "\n";
        quoted += std::string(k ? "\n" : "") + "\"" + heads[k] + "\"\n";
        for (int i = 0; i < 15; i++) {
            // The last line has k = 2 and i = 14, which gives row 15 * 2 + 14 + 1 = 45, the last
            // slot filled.
            const char* v = ResultSlot(48, (SHORT)(15 * k + i + 1));
            tab += std::string(names[i]) + " \t" + v + "\n";
            quoted += "\"" + std::string(names[i]) + "\" " + v + "\n";
        }
    }
    EXPECT_EQ(Section(48, false), CrLf(tab + "\n"));
    EXPECT_EQ(Section(48, true), CrLf(quoted + "\n"));
}

// Names of different lengths are not padded in these two sections: one space and then the tab or
// the value follows directly, unlike the aligned columns of most fixed sections.
TEST_F(ResultsFile, PatternsAndMarkers) {
    FillSlots(52, 16);
    FillSlots(38, 5);
    const char* patterns[] = {"DEFAULT", "DENSE1", "DENSE2", "DENSE3", "DENSE4", "DENSE5",
                              "DENSE6",  "DENSE7", "DENSE8", "VERT",   "HORIZ",  "DIAG1",
                              "DIAG2",   "DIAG3",  "DIAG4",  "NOSHADE"};
    const char* markers[] = {"DEFAULT", "EIGHT POINT STAR", "SOLID DIAMOND", "DOT", "SMALL CIRCLE"};
    std::string tab = "PATTERNS\n", quoted = "\"PATTERNS\"\n";
    for (int i = 0; i < 16; i++) {
        tab += std::string(patterns[i]) + " \t" + ResultSlot(52, (SHORT)(i + 1)) + "\n";
        quoted += "\"" + std::string(patterns[i]) + "\" " + ResultSlot(52, (SHORT)(i + 1)) + "\n";
    }
    EXPECT_EQ(Section(52, false), CrLf(tab + "\n"));
    EXPECT_EQ(Section(52, true), CrLf(quoted + "\n"));
    // Plain assignment drops the pattern lines, so both strings start again with the marker
    // heading.
    tab = "MARKERS SYMBOLS (100 markers)\n";
    quoted = "\"MARKERS SYMBOLS (100 markers)\"\n";
    for (int i = 0; i < 5; i++) {
        tab += std::string(markers[i]) + " \t" + ResultSlot(38, (SHORT)(i + 1)) + "\n";
        quoted += "\"" + std::string(markers[i]) + "\" " + ResultSlot(38, (SHORT)(i + 1)) + "\n";
    }
    EXPECT_EQ(Section(38, false), CrLf(tab + "\n"));
    EXPECT_EQ(Section(38, true), CrLf(quoted + "\n"));
}

TEST_F(ResultsFile, ImageFontsTakeFontCountLines) {
    // These two comparisons need FontCount to be 0 on entry: a section without fonts is its
    // heading and one blank line.
    EXPECT_EQ(Section(21, false), "IMAGE FONTS\r\n\r\n");
    EXPECT_EQ(Section(21, true), "\"IMAGE FONTS\"\r\n\r\n");
    // Sixteen slots are filled but two lines are expected, which shows that FontCount limits the
    // section and not the number of slots that hold a value.
    FillSlots(21, 16);
    strcpy(FontLines[0], "Helv 8 pt");
    strcpy(FontLines[1], "Tms Rmn 10 pt");
    FontCount = 2;
    EXPECT_EQ(Section(21, false),
              CrLf(std::string("IMAGE FONTS\nHelv 8 pt \t") + ResultSlot(21, 1) +
                   "\nTms Rmn 10 pt \t" + ResultSlot(21, 2) + "\n\n"));
    EXPECT_EQ(Section(21, true),
              CrLf(std::string("\"IMAGE FONTS\"\n\"Helv 8 pt\" ") + ResultSlot(21, 1) +
                   "\n\"Tms Rmn 10 pt\" " + ResultSlot(21, 2) + "\n\n"));
}

// The slots are as SetUp cleared them. An empty slot still gets its line, with label, tab and line
// end, so the section keeps its number of lines.
TEST_F(ResultsFile, EmptySlotsInsertNothingAndOtherCommandsWriteNothing) {
    EXPECT_EQ(Section(80, false),
              "SCREEN/MEMORY BITBLT (64x64 mono)\r\nMemory To Screen: \t\r\nScreen To Screen: "
              "\t\r\n\r\n");
    EXPECT_EQ(Section(26, false), "");
    EXPECT_EQ(Section(57, true), "");
    // Read gives an empty string for a missing file too, so stat is what shows that the file
    // exists. Section removed it just before the last call, so that call must have created it.
    struct stat st;
    EXPECT_EQ(stat(path_.c_str(), &st), 0) << "the writer still opened (and so created) the file";
}

TEST_F(ResultsFile, HeaderBlocksAndSectionsAppend) {
    WriteFileHeader("Benchmark Results", path_.c_str());
    WriteFileHeader("", path_.c_str());
    FillSlots(50, 1);
    WriteTabSection(50);
    WriteTabSection(50);
    std::string section =
        std::string("LINES ALL DIRECTIONS\r\nLong \t") + ResultSlot(50, 1) + "\r\n\r\n";
    // A header block is one line end, the text and three more line ends. The empty header
    // therefore adds four, which with the three after "Benchmark Results" makes the seven seen
    // here. The section stands twice because each write appends.
    EXPECT_EQ(Read(), "\r\nBenchmark Results\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + section + section);
    EXPECT_FALSE(ResultsFileOpen());
}

TEST_F(ResultsFile, TextAndExcelBytesAreTheSame) {
    // Both flavours of FileMode 1 and 2 go through the tab writer; what
    // differs is only the name Modify Options proposes.
    FillSlots(54, 11);
    // Section deletes the file before each write, so each string holds one copy and the two can be
    // compared whole.
    std::string first = Section(54, false);
    EXPECT_EQ(first, Section(54, false));
    EXPECT_NE(first, Section(54, true));
}

TEST_F(ResultsFile, AFileThatCannotBeOpenedTakesNothing) {
    // A directory, a missing folder: nothing is written and the program goes on.
    std::string missing = dir_ + "/no/such/folder/tallix.txt";
    // Two ways for the open to fail: a name that is a folder, and a path whose folders do not
    // exist. Each name gets its own capture, so each must be reported afresh.
    for (const std::string& name : {dir_, missing}) {
        SetOptionText(ResultFileName, name.c_str());
        testing::internal::CaptureStderr();
        WriteTabSection(32);
        WriteQuotedSection(32);
        WriteFileHeader("Header", name.c_str());
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(ResultsFileOpen());
        // Said once for the name, not once for every block.
        size_t first = said.find(name);
        EXPECT_NE(first, std::string::npos) << said;
        // Searching again from one past the first hit finds a second mention. If there was no
        // first hit, npos + 1 wraps to 0 and this check passes, leaving the one above to report
        // the failure.
        EXPECT_EQ(said.find(name, first + 1), std::string::npos) << said;
    }
    struct stat st;
    // The failed open must not have created the missing folders or the file either.
    EXPECT_NE(stat(missing.c_str(), &st), 0);
}

// A file that stops taking bytes (a full disk: here the file-size limit
// at what the file holds) loses the blocks, and stderr says so once for the
// name, with the system's reason, however many blocks fail.
TEST_F(ResultsFile, AFileThatCannotBeWrittenIsSaidOnceWithTheReason) {
    // All 45 rows are needed to make the file long, over 800 bytes. Its size becomes the limit for
    // every file the process writes, including the temporary file in which gtest captures stderr,
    // so the message must fit below it.
    FillSlots(48, 45);
    WriteTabSection(48);
    std::string before = Read();
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit full = old;
    // Lowers the soft limit only. The hard limit stays as it was, because an unprivileged process
    // could not raise it again afterwards.
    full.rlim_cur = before.size();
    // By default this signal ends the process when a write passes the limit. Once it is ignored,
    // the write fails with EFBIG instead and the program can report it.
    sighandler_t was = signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    // Fifteen blocks of three kinds fail on the same name, and a single message is expected for
    // all of them.
    for (int i = 0; i < 5; i++) {
        WriteTabSection(48);
        WriteTabSection(32);
        WriteFileHeader("Header", path_.c_str());
    }
    // The limit goes back before the signal handling does: with the old handling in place and the
    // limit still low, any long write to a file could end the test run.
    setrlimit(RLIMIT_FSIZE, &old);
    std::string said = testing::internal::GetCapturedStderr();
    signal(SIGXFSZ, was);
    EXPECT_FALSE(ResultsFileOpen());
    EXPECT_EQ(Read(), before);
    size_t first = said.find(path_);
    EXPECT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(path_, first + 1), std::string::npos) << said;
    EXPECT_NE(said.find(strerror(EFBIG)), std::string::npos) << said;
}

// The file's name is a DOS name: a drive letter and backslashes lead into
// the folder that stands for drive C, whatever the case of the name.
TEST_F(ResultsFile, ADosNameMapsOntoDriveC) {
    // The folder is made in lower case while the option names it in capitals, so the write
    // succeeds only if the lookup ignores case.
    mkdir((dir_ + "/res").c_str(), 0755);
    setenv("RAVIX_DRIVE_C", dir_.c_str(), 1);
    SetOptionText(ResultFileName, "C:\\RES\\TALLIX.TXT");
    FillSlots(32, 2);
    WriteTabSection(32);
    unsetenv("RAVIX_DRIVE_C");
    // The existing folder keeps its own lower-case name, while the file, which is new, takes the
    // capitals of the option.
    std::string made = dir_ + "/res/TALLIX.TXT";
    std::ifstream f(made, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    // Relies on command 32 being the first entry of FixedSections; a new entry must not be put
    // before it.
    EXPECT_EQ(ss.str(), Expect(FixedSections[0].tab, 32));
    // TearDown knows only path_, so this file and its folder are removed here; otherwise its rmdir
    // would find dir_ not empty.
    unlink(made.c_str());
    rmdir((dir_ + "/res").c_str());
}

// An average too long for its slot goes out in the shape of every value
// line, its number's places filled with stars, and never as an older value.
TEST_F(ResultsFile, AnAverageThatDidNotFitKeepsTheLineShape) {
    // Stands for an earlier result. If TimePerCall left the slot alone when the number does not
    // fit, this 1.25 would turn up in the file.
    strcpy(ResultSlot(32, 1), "    1.25\tms");
    ULONG start = 0, end = 100000;
    // 100000 over one call is 100000.00, nine characters where the number has eight places, so
    // eight stars are expected. The second call divides 500 by 1000 and fits as "    0.50".
    TimePerCall(&end, &start, ResultSlot(32, 1), 1);
    end = 500;
    TimePerCall(&end, &start, ResultSlot(32, 2), 1000);
    WriteTabSection(32);
    EXPECT_EQ(Read(), CrLf("BITBLT OVERLAP\nHorizontal Overlap: \t********\tms\n"
                           "Vertical Overlap: \t    0.50\tms\n\n"));
}

TEST_F(ResultsFile, LongestHeaderGoesOutWhole) {
    std::string header(255, 'h');
    char text[OPTION_TEXT_SIZE + 40];
    memset(text, 'x', sizeof text);
    text[sizeof text - 1] = 0;
    SetOptionText(ResultFileHeader, text);  // cut to 255 characters
    EXPECT_EQ(strlen(ResultFileHeader), 255u);
    // The option is a global that TearDown does not reset, so the test puts a short header back
    // itself.
    SetOptionText(ResultFileHeader, "Benchmark Results");
    // The header is passed as an argument and does not go through the option, so this checks that
    // the writer itself passes on all 255 characters between its line ends.
    WriteFileHeader(header.c_str(), path_.c_str());
    EXPECT_EQ(Read(), "\r\n" + header + "\r\n\r\n\r\n");
}

}  // namespace
