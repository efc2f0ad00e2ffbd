// The results file byte for byte: the header block, every section of a Run
// All Tests in the three flavours, and files that cannot be opened.
#include <ctype.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "shell/bench.h"

namespace {

// "\n" in the expectations stands for the CR LF the file holds.
std::string Crlf(const std::string& s) {
    std::string out;
    for (char c : s) {
        // The carriage return goes in ahead of each newline, so "a\n" becomes "a\r\n". Input must
        // hold bare newlines; text already in CR LF form would come out with two carriage returns.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the CR LF pairs intact for a byte comparison on platforms that translate
    // line ends. A file that cannot be opened reads as an empty string rather than raising an
    // error.
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Sections land in the file in the order of these calls, so ExpectedTextSuite has to list its
// blocks in the same sequence. Moving a command here means moving its block there.
const WORD kSuiteOrder[] = {16, 32, 48, 80, 17, 33, 18, 34, 50, 66, 19, 35, 20, 36,
                            52, 21, 69, 53, 37, 22, 54, 70, 39, 55, 71, 87, 40};

// A name's position is its entry index in a row of RopResults: "ONE" at 14 labels
// RopResults[k][14]. The rows have 16 entries, and the last one gets no line in the expected file.
const char* kRopNames[15] = {"SRCCOPY",    "SRCPAINT", "SRCAND",   "SRCINVERT", "SRCERASE",
                             "NOTSRCCOPY", "NOTSRCERASE", "MERGECOPY", "MERGEPAINT", "PATCOPY",
                             "PATPAINT",   "PATINVERT", "DSTINVERT", "ZERO",      "ONE"};

// The strict comparison leaves room for the terminating zero, which the copy includes through
// size() + 1. A text that is too long fails the test and leaves the slot as it was. ASSERT macros
// need a void function, so this cannot return a value.
void Set(char* slot, const std::string& text) {
    ASSERT_LT(text.size(), (size_t)RESULT_TEXT_SIZE);
    memcpy(slot, text.c_str(), text.size() + 1);
}

// "Tue Jan 01 00:00:00 1970": weekday, month, two-digit day, time, year.
bool IsDateText(const std::string& s) {
    // The names are packed three letters each, so a real one starts at a multiple of three: "Tue"
    // is found at 3, while "onT" is found at 1 and refused.
    static const std::string days = "MonTueWedThuFriSatSun", months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // Checks its own bounds, so a range running past the end is false instead of an invalid read.
    auto digits = [&](size_t at, size_t n) {
        for (size_t i = at; i < at + n; i++)
            if (i >= s.size() || !isdigit((unsigned char)s[i])) return false;
        return true;
    };
    // The length test must come first, because substr and the indexing after it rely on 24
    // characters. The separate npos tests matter too: npos is the largest size_t,
    // 18446744073709551615 with 64 bits, which divides by three and would pass the remainder test
    // alone.
    return s.size() == 24 && days.find(s.substr(0, 3)) % 3 == 0 && days.find(s.substr(0, 3)) != std::string::npos &&
           s[3] == ' ' && months.find(s.substr(4, 3)) != std::string::npos && months.find(s.substr(4, 3)) % 3 == 0 &&
           s[7] == ' ' && digits(8, 2) && s[10] == ' ' && digits(11, 2) && s[13] == ':' && digits(14, 2) &&
           s[16] == ':' && digits(17, 2) && s[19] == ' ' && digits(20, 4);
}

class ResultsFile : public ::testing::Test {
protected:
    // The output name, the flavour and the result tables are globals shared with the program, so
    // each test starts by pointing them at a fresh folder and known texts.
    void SetUp() override {
        char tmpl[] = "/tmp/bench_results_XXXXXX";
        // mkdtemp replaces the X characters in place, which is why the template is a writable
        // array and not a pointer to a literal.
        dir_ = mkdtemp(tmpl);
        path_ = dir_ + "/ravix.txt";
        snprintf(OutputFile, sizeof OutputFile, "%s", path_.c_str());
        saved_ = SpreadSheet;
        // Every result text tells where it belongs: "c.r", "A<size><case>", "R<kind>.<entry>".
        for (int c = 16; c <= 103; c++)
            for (int r = 1; r <= 11; r++) Set(ResultText(c, r), std::to_string(c) + "." + std::to_string(r));
        // Size comes first and case second, so AlignResults[1][2] holds "A12" and belongs to the
        // 64 x 64 line under the third case heading.
        for (int s = 0; s < 4; s++)
            for (int k = 0; k < 4; k++) Set(AlignResults[s][k], "A" + std::to_string(s) + std::to_string(k));
        for (int k = 0; k < 3; k++)
            for (int i = 0; i < 16; i++) Set(RopResults[k][i], "R" + std::to_string(k) + "." + std::to_string(i));
    }
    // This runs even when a test stops at a failed ASSERT, so the flavour and file name do not
    // leak into the next test.
    void TearDown() override {
        SpreadSheet = saved_;
        strcpy(OutputFile, "ravix.txt");
        std::string cmd = "rm -rf '" + dir_ + "'";
        if (system(cmd.c_str()) != 0) ADD_FAILURE() << "cleanup";
    }
    std::string dir_, path_;
    short saved_ = 0;
};

// The whole suite in the Text flavour, written from the section table.
std::string ExpectedTextSuite() {
    std::string e;
    e += "\nBITBLT ALIGNMENT\n";
    const char* cases[4] = {"Source Aligned Destination Aligned:", "Source Aligned Destination Not Aligned:",
                            "Source Not Aligned Destination Aligned:",
                            "Source Not Aligned Destination Not Aligned:"};
    // The file groups by case and then by size, the reverse of the table's index order; hence k
    // stays fixed while the size digit runs from 0 to 3.
    for (int k = 0; k < 4; k++) {
        e += std::string(cases[k]) + "\n";
        e += "32 x 32\tA0" + std::to_string(k) + "\n";
        e += "64 x 64\tA1" + std::to_string(k) + "\n";
        e += "128x128\tA2" + std::to_string(k) + "\n";
        e += "256x256\tA3" + std::to_string(k) + "\n";
    }
    e += "\nBITBLT OVERLAP\nHorizontal Overlap: \t32.1\nVertical Overlap:\t32.2\n";
    // Some headings end in a tab and others do not. The difference is part of the expected bytes,
    // and it decides which headings are quoted in the Lotus flavour.
    e += "\nBITBLT ROP'S (average time per call)\t\n";
    const char* kinds[3] = {"Screen to Screen:", "Memory to Screen:", "Memory to Memory:"};
    for (int k = 0; k < 3; k++) {
        e += std::string(kinds[k]) + "\t\n";
        for (int i = 0; i < 15; i++) e += std::string(kRopNames[i]) + "\tR" + std::to_string(k) + "." + std::to_string(i) + "\n";
    }
    e += "\nSCREEN/MEMORY BITBLT (64x64 mono)\t\nMemory To Screen:\t80.1\nScreen To Screen:\t80.2\n";
    e += "\nPARTIAL ARCS\t\nMajor Axis X\t17.1\nMajor Axis Y\t17.2\n";
    e += "\nFULL ARCS\nMajor Axis X\t33.1\nMajor Axis Y\t33.2\n";
    e += "\nSINGLE LINES\nHorizontal\t18.1\nVertical\t18.2\nDiagonal\t18.3\n";
    e += "\nPOLYLINES\nHorizontal\t34.1\nVertical\t34.2\nDiagonal\t34.3\n";
    e += "\nLINES ALL DIRECTIONS\t\nLong \t50.1\n";
    e += "\nWIDE LINES\nWidth  3\t66.1\nWidth  5\t66.2\nWidth 10\t66.3\nWidth 20\t66.4\n";
    e += "\nAREA ALTERNATE FILL\t19.1\n";
    e += "\nAREA WINDING FILL\t35.1\n";
    e += "\nRECTANGLE BOUNDRY & INTERIOR\t\nSquare Corners\t20.1\nRounded Corners\t20.2\n";
    e += "\nRANDOM RECTANGLES\t36.1\n";
    e += "\nPATTERNS\t\n12% GREY\t52.1\n24% GREY\t52.2\n36% GREY\t52.3\n48% GREY\t52.4\n60% GREY\t52.5\n"
         "72% GREY\t52.6\n84% GREY\t52.7\n96% GREY\t52.8\nHatch Patterns\t52.9\n";
    e += "\nTEXT - IMAGE FONTS\nSystem Font\t21.1\nTmsRmn 21pt Font\t21.2\nTmsRmn 27pt Font\t21.3\n"
         "Helvetica 20pt Font\t21.4\nHelvetica 24pt Font\t21.5\n";
    e += "\nTEXT - BACKGROUND MIXED\nLeaveAlone\t69.2\nOverPaint\t69.1\n";
    e += "\nGREYED TEXT (9 Characters)\t53.1\n";
    e += "\nMIXED FONTS\t37.1\n";
    e += "\nSET/QUERY CURRENT POSITION\t\nSet\t22.1\nQuery\t22.2\n";
    e += "\nSTRETCH BLT\t\n32 x 32\t54.1\n48 x 48\t54.2\n80 x 80\t54.3\n96 x 96\t54.4\n192x192\t54.5\n"
         "32 x 48\t54.6\n48 x 96\t54.7\n48 x 32\t54.8\n108x 96\t54.9\n21 x 21\t54.10\n105x105\t54.11\n";
    e += "\nIMAGE DATA\t70.1\n";
    e += "\nDIALOG BOXES (Show & Destroy)\t39.1\n";
    e += "\nRUBBER BANDING\t55.1\n";
    e += "\nSCROLL WINDOW\t\nByte Aligned\t71.1\nNot Aligned\t71.2\n";
    e += "\nERASE WINDOW\t87.1\n";
    // The clipping section closes with an extra empty line, which no other section has.
    e += "\nRECTANGULAR CLIPPING\t\nBitBlt\t40.1\nLines\t40.2\nText\t40.3\n\n";
    return e;
}

TEST_F(ResultsFile, TextAndExcelSuiteByteForByte) {
    for (short flavour : {1, 2}) {
        SpreadSheet = flavour;
        // Each section is appended to what the file holds, so without this the second flavour
        // would be compared with two suites in a row. On the first pass there is nothing to
        // remove, and the failed call is ignored.
        unlink(path_.c_str());
        for (WORD c : kSuiteOrder) WriteResultsSection(c);
        EXPECT_EQ(ReadAll(path_), Crlf(ExpectedTextSuite())) << "flavour " << flavour;
    }
}

TEST_F(ResultsFile, LotusQuotesTabbedFieldsOnly) {
    SpreadSheet = 3;
    // The choice mixes headings with a tab (17, 48, 40), headings without (18, 16) and one that is
    // itself the label of a value (19).
    for (WORD c : {17, 18, 19, 16, 48, 40}) WriteResultsSection(c);
    std::string e;
    e += "\n\"PARTIAL ARCS\"\t\n\"Major Axis X\"\t17.1\n\"Major Axis Y\"\t17.2\n";
    e += "\nSINGLE LINES\n\"Horizontal\"\t18.1\n\"Vertical\"\t18.2\n\"Diagonal\"\t18.3\n";
    e += "\n\"AREA ALTERNATE FILL\"\t19.1\n";
    e += "\nBITBLT ALIGNMENT\nSource Aligned Destination Aligned:\n\"32 x 32\"\tA00\n\"64 x 64\"\tA10\n"
         "\"128x128\"\tA20\n\"256x256\"\tA30\n";
    e += "Source Aligned Destination Not Aligned:\n\"32 x 32\"\tA01\n\"64 x 64\"\tA11\n\"128x128\"\tA21\n"
         "\"256x256\"\tA31\n";
    e += "Source Not Aligned Destination Aligned:\n\"32 x 32\"\tA02\n\"64 x 64\"\tA12\n\"128x128\"\tA22\n"
         "\"256x256\"\tA32\n";
    e += "Source Not Aligned Destination Not Aligned:\n\"32 x 32\"\tA03\n\"64 x 64\"\tA13\n\"128x128\"\tA23\n"
         "\"256x256\"\tA33\n";
    e += "\n\"BITBLT ROP'S (average time per call)\"\t\n";
    const char* kinds[3] = {"Screen to Screen:", "Memory to Screen:", "Memory to Memory:"};
    for (int k = 0; k < 3; k++) {
        e += "\"" + std::string(kinds[k]) + "\"\t\n";
        for (int i = 0; i < 15; i++)
            e += "\"" + std::string(kRopNames[i]) + "\"\tR" + std::to_string(k) + "." + std::to_string(i) + "\n";
    }
    e += "\n\"RECTANGULAR CLIPPING\"\t\n\"BitBlt\"\t40.1\n\"Lines\"\t40.2\n\"Text\"\t40.3\n\n";
    EXPECT_EQ(ReadAll(path_), Crlf(e));
}

TEST_F(ResultsFile, SuffixesRideWithTheResultAndTextsGoOutAsTheyAre) {
    // Measured in Text, written in Lotus: the " ms" stays, the label gets quotes.
    SpreadSheet = 1;
    // 250 ms over 100 calls gives 2.50, padded to eight characters.
    DWORD start = 0, end = 250;
    RecordAverage(end, start, ResultText(18, 1), 100);
    RecordAverage(end, start, ResultText(18, 2), 100);
    // The separator before "ms" is fixed when the average is recorded, the quotes when the section
    // is written. Only the third value is recorded after this switch, so it alone carries a tab.
    SpreadSheet = 3;
    RecordAverage(end, start, ResultText(18, 3), 100);
    WriteResultsSection(18);
    EXPECT_EQ(ReadAll(path_), Crlf("\nSINGLE LINES\n\"Horizontal\"\t    2.50 ms\n\"Vertical\"\t    2.50 ms\n"
                                   "\"Diagonal\"\t    2.50\tms\n"));
}

TEST_F(ResultsFile, CommandsWithoutSectionWriteOnlyTheEmptyLine) {
    SpreadSheet = 1;
    // Slots 96.1 to 96.11 were filled in SetUp, so the bare line shows that a stored result alone
    // does not produce a section.
    WriteResultsSection(96);
    WriteResultsSection(0);
    EXPECT_EQ(ReadAll(path_), "\r\n\r\n");
}

TEST_F(ResultsFile, HeaderBlock) {
    SpreadSheet = 2;
    // TearDown does not restore these globals, so the test keeps its own copies.
    short savedW = W, savedH = H, savedMult = Multiplier, savedPlanes = Planes, savedBits = BitsPixel;
    W = 640;
    H = 441;
    Multiplier = 7;
    Planes = 1;
    BitsPixel = 4;
    // The quotes and the percent sign must reach the file unchanged, even in a line the program
    // might otherwise format.
    strcpy(Header, "Lab \"A\" 100%");
    WriteResultsHeader();
    WriteResultsSection(87);
    std::string got = ReadAll(path_);
    const std::string before = "\r\n\r\n\r\nKelvaneLabs Windows Benchmark version 1.1\r\n\r\n\t";
    const std::string after =
        "\r\n\r\n\tIteration count = 7\r\n\tWindow size     = 640 x 441\r\n\t# Planes        = 1\r\n"
        "\t# Bits/Pixel    = 4\r\n\r\n\r\nLab \"A\" 100%\r\n"
        "\r\nERASE WINDOW\t87.1\r\n";
    // The date varies from run to run, so the text is compared in three parts around its 24
    // characters. The size has to match first, since the substr calls below would throw if they
    // started past the end.
    ASSERT_EQ(got.size(), before.size() + 24 + after.size()) << got;
    EXPECT_EQ(got.substr(0, before.size()), before);
    EXPECT_TRUE(IsDateText(got.substr(before.size(), 24))) << got.substr(before.size(), 24);
    EXPECT_EQ(got.substr(before.size() + 24), after);
    W = savedW, H = savedH, Multiplier = savedMult, Planes = savedPlanes, BitsPixel = savedBits;
    strcpy(Header, "Benchmark Results");
}

TEST_F(ResultsFile, UnopenableFileWritesNothingAndTheProgramGoesOn) {
    SpreadSheet = 1;
    const std::string missing = dir_ + "/no/such/folder/ravix.txt";
    // One target exists but is a folder, the other lies in a folder that does not exist.
    for (const std::string& target : {dir_, missing}) {
        snprintf(OutputFile, sizeof OutputFile, "%s", target.c_str());
        WriteResultsHeader();
        for (WORD c : kSuiteOrder) WriteResultsSection(c);
        // The lower-level calls are made directly after the failed open, and the second close runs
        // with nothing left to close.
        OpenResultsFile();
        PutField("x", 1, 1);
        CloseResultsFile();
        CloseResultsFile();
    }
    struct stat st;
    EXPECT_EQ(stat(missing.c_str(), &st), -1);
    // The next good name works again.
    snprintf(OutputFile, sizeof OutputFile, "%s", path_.c_str());
    // Exactly one section is expected, so neither the failure nor text from the failed attempts
    // may carry over to the next file.
    WriteResultsSection(87);
    EXPECT_EQ(ReadAll(path_), "\r\nERASE WINDOW\t87.1\r\n");
}

TEST_F(ResultsFile, OtherFlavourValuesWriteNoFields) {
    // With a value outside the three flavours tested above, headings disappear along with labels
    // and results, and only the line ends remain.
    SpreadSheet = 7;
    WriteResultsSection(18);
    WriteResultsSection(40);
    EXPECT_EQ(ReadAll(path_), "\r\n\r\n\r\n");   // two opening newlines and the clipping section's extra one
}

}  // namespace
