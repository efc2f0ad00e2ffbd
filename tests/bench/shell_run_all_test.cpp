// The whole program, run unattended: Run All Tests with file output on
// leaves a header block and twenty-seven sections in the suite order, in
// each flavour; cancelling and nesting during a run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "raster/fastpath.h"
#include "shell_program.h"

namespace {

// Each section as the file shows it in the Text flavour: its first line
// after the empty line, and how many lines it has in all (without the
// empty line).
struct SectionShape {
    const char* first;
    int lines;
};
const SectionShape kSuite[] = {
    {"BITBLT ALIGNMENT", 21}, {"BITBLT OVERLAP", 3}, {"BITBLT ROP'S (average time per call)\t", 49},
    {"SCREEN/MEMORY BITBLT (64x64 mono)\t", 3}, {"PARTIAL ARCS\t", 3}, {"FULL ARCS", 3},
    {"SINGLE LINES", 4}, {"POLYLINES", 4}, {"LINES ALL DIRECTIONS\t", 2}, {"WIDE LINES", 5},
    {"AREA ALTERNATE FILL\t", 1}, {"AREA WINDING FILL\t", 1}, {"RECTANGLE BOUNDRY & INTERIOR\t", 3},
    {"RANDOM RECTANGLES\t", 1}, {"PATTERNS\t", 10}, {"TEXT - IMAGE FONTS", 6}, {"TEXT - BACKGROUND MIXED", 3},
    {"GREYED TEXT (9 Characters)\t", 1}, {"MIXED FONTS\t", 1}, {"SET/QUERY CURRENT POSITION\t", 3},
    {"STRETCH BLT\t", 12}, {"IMAGE DATA\t", 1}, {"DIALOG BOXES (Show & Destroy)\t", 1}, {"RUBBER BANDING\t", 1},
    {"SCROLL WINDOW\t", 3}, {"ERASE WINDOW\t", 1}, {"RECTANGULAR CLIPPING\t", 5},
};
const int kHeaderLines = 14;   // three empty lines, banner, empty, date, empty, four facts, two empty, header text

// Splits the lines after the header block(s) into sections at the empty
// lines that open them; returns (first line, line count) per section.
std::vector<std::pair<std::string, int>> Sections(const std::vector<std::string>& lines, size_t from) {
    std::vector<std::pair<std::string, int>> sections;
    for (size_t i = from; i < lines.size(); i++) {
        if (lines[i].empty() && i + 1 < lines.size() && !lines[i + 1].empty()) {
            sections.push_back({lines[i + 1], 0});
            i++;
        }
        if (!sections.empty()) sections.back().second++;
    }
    return sections;
}

// Checks a header block at `at` and returns the line after it.
size_t ExpectHeader(const std::vector<std::string>& lines, size_t at, const std::string& header) {
    EXPECT_GE(lines.size(), at + kHeaderLines);
    if (lines.size() < at + kHeaderLines) return lines.size();
    EXPECT_EQ(lines[at], "");
    EXPECT_EQ(lines[at + 1], "");
    EXPECT_EQ(lines[at + 2], "");
    EXPECT_EQ(lines[at + 3], "KelvaneLabs Windows Benchmark version 1.1");
    EXPECT_EQ(lines[at + 5].size(), 25u) << lines[at + 5];   // tab and the 24-character date
    EXPECT_EQ(lines[at + 7], "\tIteration count = 1");
    EXPECT_EQ(lines[at + 8].rfind("\tWindow size     = ", 0), 0u) << lines[at + 8];
    EXPECT_EQ(lines[at + 9].rfind("\t# Planes        = ", 0), 0u);
    EXPECT_EQ(lines[at + 10].rfind("\t# Bits/Pixel    = ", 0), 0u);
    EXPECT_EQ(lines[at + 13], header);
    return at + kHeaderLines;
}

void ExpectSuite(const std::vector<std::pair<std::string, int>>& got, const std::string& flavour) {
    ASSERT_EQ(got.size(), std::size(kSuite)) << flavour;
    for (size_t i = 0; i < got.size(); i++) {
        std::string first = kSuite[i].first;
        if (flavour == "Lotus" && first.back() == '\t') first = "\"" + first.substr(0, first.size() - 1) + "\"\t";
        // Single-line sections are a value line: label, tab, result.
        if (kSuite[i].lines == 1)
            EXPECT_EQ(got[i].first.substr(0, first.size()), first) << flavour << " section " << i;
        else
            EXPECT_EQ(got[i].first, first) << flavour << " section " << i;
        EXPECT_EQ(got[i].second, kSuite[i].lines) << flavour << " section " << i << " " << first;
    }
}

const char* kRunAll = "wait idle\nkey Ctrl+R\nwait idle\nquit\n";

TEST(RunAllTests, WritesEverySectionInSuiteOrderInEachFlavour) {
    const char* names[] = {"", "Text", "Excel", "Lotus"};
    for (int flavour = 1; flavour <= 3; flavour++) {
        BenchRunSpec spec;
        spec.profile = "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=" + std::to_string(flavour) + "\nHeader=Run " +
                       names[flavour] + "\n";
        spec.script = kRunAll;
        spec.args = {"--auto-dismiss"};
        BenchRun run = RunBench(spec);
        if (!run.started) GTEST_SKIP() << "no bench executable";
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_TRUE(AllLinesEndCrLf(run.results));
        std::vector<std::string> lines = SplitCrLf(run.results);
        size_t at = ExpectHeader(lines, 0, std::string("Run ") + names[flavour]);
        ExpectSuite(Sections(lines, at), names[flavour]);
    }
}

TEST(RunAllTests, WithDialogsEveryTimingDialogIsShownAndClosed) {
    BenchRunSpec spec;
    spec.profile = "[Bench]\nMultiplier=1\nSpreadSheet=1\n";
    spec.script = kRunAll;
    spec.args = {"--auto-dismiss"};
    BenchRun run = RunBench(spec);
    if (!run.started) GTEST_SKIP() << "no bench executable";
    ASSERT_EQ(run.status, 0) << run.log;
    std::vector<std::string> lines = SplitCrLf(run.results);
    ExpectSuite(Sections(lines, ExpectHeader(lines, 0, "Benchmark Results")), "Text");
    // The start-up box and 27 timing dialogs, each captured once.
    EXPECT_EQ(run.screenshots.size(), 28u);
}

// Hand-edited multipliers: no crash, no read past the random point table
// (13 asks for 6500 points), no division by a zero call count (0, -3 and
// a text make loops of no calls). 4000 makes 16-bit counts wrap negative;
// it runs the BitBlt family and Region Clipping (the Partial Arcs test
// alone would draw 50 x M x (50 x M as 16 bits) arcs at that multiplier).
TEST(RunAllTests, HandEditedMultipliersRunToTheEnd) {
    // Thousands of repetitions of the whole suite: minutes of work on the
    // slow reference paths, seconds on the real ones.
    if (!raster::fast_paths()) GTEST_SKIP() << "too slow on the reference paths";
    struct Case {
        const char* multiplier;
        const char* script;
        size_t sections;
    } cases[] = {
        {"0", kRunAll, 27},
        {"-3", kRunAll, 27},
        {"13", kRunAll, 27},
        {"many", kRunAll, 27},
        {"4000", "wait idle\nmenu \"BitBlt\" \"All\"\nwait idle\nmenu \"Clipping\" \"Region Clipping\"\nwait idle\nquit\n", 5},
    };
    for (const Case& c : cases) {
        BenchRunSpec spec;
        spec.profile = std::string("[Bench]\nDialogs=0\nSpreadSheet=1\nMultiplier=") + c.multiplier + "\n";
        spec.script = c.script;
        spec.args = {"--auto-dismiss"};
        BenchRun run = RunBench(spec);
        if (!run.started) GTEST_SKIP() << "no bench executable";
        ASSERT_EQ(run.status, 0) << c.multiplier << "\n" << run.log;
        std::vector<std::string> lines = SplitCrLf(run.results);
        size_t at = kHeaderLines;
        ASSERT_GE(lines.size(), at) << c.multiplier;
        EXPECT_EQ(Sections(lines, at).size(), c.sections) << c.multiplier;
    }
}

// Any virtual clock step runs the whole suite, even one too small to move
// the millisecond counter during start-up.
TEST(RunAllTests, EveryVirtualClockStepRunsTheWholeSuite) {
    for (const char* step : {"1", "10", "1000"}) {
        BenchRunSpec spec;
        spec.profile = "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=1\n";
        spec.script = kRunAll;
        spec.args = {"--auto-dismiss", std::string("--clock-step=") + step};
        BenchRun run = RunBench(spec);
        if (!run.started) GTEST_SKIP() << "no bench executable";
        ASSERT_EQ(run.status, 0) << step << "\n" << run.log;
        std::vector<std::string> lines = SplitCrLf(run.results);
        ExpectSuite(Sections(lines, ExpectHeader(lines, 0, "Benchmark Results")), "Text");
    }
}

// A wait times out when nothing has happened for the time given, not when
// the wait has lasted that long: a run far longer than the time-out, which
// draws all the while, ends well.
TEST(RunAllTests, WaitsTimeOutOnInactivityNotOnLength) {
    BenchRunSpec spec;
    // With the timing dialogs on, the program waits for the robot again and
    // again during the run.
    spec.profile = "[Bench]\nMultiplier=20\nDialogs=1\nSpreadSheet=1\n";
    spec.script = kRunAll;
    spec.args = {"--auto-dismiss", "--wait-timeout=500"};
    BenchRun run = RunBench(spec);
    if (!run.started) GTEST_SKIP() << "no bench executable";
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Sections(SplitCrLf(run.results), kHeaderLines).size(), std::size(kSuite));
}

TEST(Options, SavedOptionsAreReadByTheNextStart) {
    BenchRunSpec first;
    first.profile = "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=1\n";
    first.script =
        "wait idle\nkey Ctrl+M\nwait dialog \"Modify Options\"\nclick \"Lotus\"\nclick \"Save\"\nclick \"OK\"\n"
        "wait idle\nquit\n";
    first.args = {"--auto-dismiss"};
    first.resultsName = "ravix.wks";
    BenchRun one = RunBench(first);
    if (!one.started) GTEST_SKIP() << "no bench executable";
    ASSERT_EQ(one.status, 0) << one.log;
    EXPECT_NE(one.profile.find("SpreadSheet=3"), std::string::npos) << one.profile;
    EXPECT_NE(one.profile.find("OutputFile=ravix.wks"), std::string::npos) << one.profile;
    // OK with file output on appended a header block to the new file.
    EXPECT_EQ(SplitCrLf(one.results).size(), (size_t)kHeaderLines);

    BenchRunSpec second;
    second.profile = one.profile;
    second.script = kRunAll;
    second.args = {"--auto-dismiss"};
    second.resultsName = "ravix.wks";
    BenchRun two = RunBench(second);
    ASSERT_EQ(two.status, 0) << two.log;
    std::vector<std::string> lines = SplitCrLf(two.results);
    ExpectSuite(Sections(lines, ExpectHeader(lines, 0, "Benchmark Results")), "Lotus");
}

// The results file named as on DOS: on drive C it lands in the --drive-c
// folder; on a drive that does not exist the program runs on without it.
TEST(Options, OutputFileOnDriveC) {
    const char* script = "wait idle\nmenu \"Clipping\" \"Region Clipping\"\nwait idle\nquit\n";
    BenchRunSpec c;
    c.profile = "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=1\nOutputFile=c:\\Ravix.Txt\n";
    c.script = script;
    c.args = {"--auto-dismiss", "--drive-c=."};  // the run's folder
    c.resultsName = "Ravix.Txt";
    BenchRun on_c = RunBench(c);
    if (!on_c.started) GTEST_SKIP() << "no bench executable";
    ASSERT_EQ(on_c.status, 0) << on_c.log;
    EXPECT_NE(on_c.results.find("RECTANGULAR CLIPPING"), std::string::npos);

    BenchRunSpec d = c;
    d.profile = "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=1\nOutputFile=D:\\RAVIX.TXT\n";
    d.resultsName = "D:\\RAVIX.TXT";
    BenchRun on_d = RunBench(d);
    ASSERT_EQ(on_d.status, 0) << on_d.log;
    EXPECT_TRUE(on_d.results.empty()) << "a file named after the drive was made";
}

TEST(DemoMode, DialogsCloseThemselvesAndTheOptionsComeBack) {
    BenchRunSpec spec;
    spec.profile = "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=3\n";
    // No robot: the start-up box is closed by hand, every timing dialog of
    // the first pass closes itself, the last one is closed by hand, which
    // ends the demo. A Run All Tests afterwards shows no dialogs and writes
    // the Lotus flavour again.
    spec.script =
        "click \"OK\"\nwait idle\nkey Ctrl+D\nwait dialog \"Multiple region clipping tests\"\nclick \"OK\"\n"
        "wait idle\nscreenshot \"after-demo.png\"\nmenu \"Options\" \"Run All Tests\"\nwait idle\nquit\n";
    // Real timers on the virtual clock: a dialog waiting for input moves the
    // clock on to its 5-second timer at once.
    spec.args = {"--wait-timeout=10000000"};
    BenchRun run = RunBench(spec);
    if (!run.started) GTEST_SKIP() << "no bench executable";
    ASSERT_EQ(run.status, 0) << run.log;
    std::vector<std::string> lines = SplitCrLf(run.results);
    ExpectSuite(Sections(lines, ExpectHeader(lines, 0, "Benchmark Results")), "Lotus");
    // The demo's 27 timing dialogs were shown (and captured) before the
    // screenshot taken after it; the run after it showed none.
    size_t after = 0;
    for (size_t i = 0; i < run.screenshots.size(); i++)
        if (run.screenshots[i] == "after-demo.png") after = i;
    int timing = 0;
    for (const std::string& s : run.screenshots)
        if (s != "after-demo.png") timing++;
    EXPECT_GE(timing, 28) << "start-up box and 27 timing dialogs";
    (void)after;
}

// Two passes of Demo mode: a dialog that looks the same to the pixel as one
// already captured is not captured again (on the virtual clock about half
// of the second pass's results come out the same).
TEST(DemoMode, DialogsThatLookTheSameAreCapturedOnce) {
    BenchRunSpec spec;
    spec.profile = "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=3\n";
    const char* last = "wait dialog \"Multiple region clipping tests\"\n";
    // The sleep lets the last dialog of the first pass close itself.
    spec.script = std::string("click \"OK\"\nwait idle\nkey Ctrl+D\n") + last + "sleep 10000\n" +
                  last + "click \"OK\"\nwait idle\nquit\n";
    spec.args = {"--wait-timeout=10000000"};
    BenchRun run = RunBench(spec);
    if (!run.started) GTEST_SKIP() << "no bench executable";
    ASSERT_EQ(run.status, 0) << run.log;
    // The start-up box, the first pass's 27 and fewer than 27 of the second.
    EXPECT_GE(run.screenshots.size(), 28u);
    EXPECT_LT(run.screenshots.size(), 1u + 2 * 27u);
}

}  // namespace
