// tallix driven by script: the Modify Options flows, Demo Mode stopped by
// OK in its first dialog, and a family's "All" list.
#include <gtest/gtest.h>

#include <string>

#include "shell_program.h"

namespace {

#define REQUIRE_STARTED(run) \
    if (!(run).started) GTEST_SKIP() << "no tallix executable"

// The start-up box is closed by the dialog robot during the first wait.
const std::string Start = "wait idle\n";
const std::string OpenOptions = "key Ctrl+M\nwait dialog \"#41\"\n";
const std::string Confirm = "click \"OK\"\nwait idle\n";
const std::string Header = "\r\nBenchmark Results\r\n\r\n\r\n";

TEST(ModifyOptions, CancelChangesNothing) {
    TallixRun run = RunTallix(Start + OpenOptions +
                              "click \"#264\"\nclick \"Lotus\"\nclick \"#263\"\nclick \"#287\"\n" +
                              "click \"ESC=Cancel\"\nwait idle\n" +
                              "menu \"Lines\" \"All Directions\"\nwait idle\nquit\n");
    REQUIRE_STARTED(run);
    EXPECT_EQ(run.status, 0) << run.log;
    // No file at all: file output stayed off; the result dialog still shows.
    EXPECT_TRUE(run.files.empty()) << run.files.begin()->first;
    EXPECT_EQ(run.Captures("Single Lines - All Directions"), 1) << run.log;
}

TEST(ModifyOptions, LotusSetsItsNameAndAppendsTheHeaderAtOnce) {
    TallixRun run =
        RunTallix(Start + OpenOptions + "click \"#264\"\nclick \"Lotus\"\n" + Confirm + "quit\n");
    REQUIRE_STARTED(run);
    EXPECT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Has("tallix.wks")) << run.log;
    EXPECT_EQ(run.File("tallix.wks"), Header);
    EXPECT_EQ(run.files.size(), 1u);

    // The quoted flavour goes to the same file after each test.
    run = RunTallix(Start + OpenOptions + "click \"#264\"\nclick \"Lotus\"\n" + Confirm +
                    "menu \"Lines\" \"All Directions\"\nwait idle\nquit\n");
    std::string text = run.File("tallix.wks");
    ASSERT_EQ(text.compare(0, Header.size(), Header), 0) << text;
    const std::string section = "\"LINES ALL DIRECTIONS\"\r\n\"Long\" ";
    EXPECT_EQ(text.substr(Header.size(), section.size()), section);
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}

TEST(ModifyOptions, AnEmptyFileNameGivesTallixTxt) {
    std::string clear = "click \"#272\"\nkey End\n";
    for (int i = 0; i < 12; i++) clear += "key Backspace\n";
    TallixRun run = RunTallix(Start + OpenOptions + "click \"#264\"\nclick \"Lotus\"\n" + clear +
                              Confirm + "quit\n");
    REQUIRE_STARTED(run);
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(run.Has("tallix.wks"));
    EXPECT_EQ(run.File("tallix.txt"), Header) << run.log;
}

TEST(DemoMode, OkInTheFirstDialogStopsItAndRestoresTheOptions) {
    // Display Results off and file output on, then the demo: dialogs on and
    // no file while it runs.
    TallixRun run =
        RunTallix(Start + OpenOptions + "click \"#263\"\nclick \"#264\"\n" + Confirm +
                  "key Ctrl+D\nwait dialog \"BitBlt Alignment\"\nclick \"OK\"\nwait idle\n" +
                  "menu \"Lines\" \"All Directions\"\nwait idle\nquit\n");
    REQUIRE_STARTED(run);
    EXPECT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.Captures("BitBlt Alignment"), 1);
    EXPECT_EQ(run.Captures("BitBlt Overlap"), 0) << "the demo went on after OK";
    // After it: no dialog again, and the section of the test is written.
    EXPECT_EQ(run.Captures("Single Lines - All Directions"), 0);
    std::vector<std::string> lines = SplitCrLf(run.File("tallix.txt"));
    ASSERT_EQ(lines.size(), 7u) << run.File("tallix.txt");
    EXPECT_EQ(lines[1], "Benchmark Results");
    EXPECT_EQ(lines[4], "LINES ALL DIRECTIONS");
}

TEST(AllLists, TextRunsInItsOwnOrder) {
    TallixRun run = RunTallix(Start + OpenOptions + "click \"#264\"\n" + Confirm +
                              "menu \"Text\" \"All\"\nwait idle\nquit\n");
    REQUIRE_STARTED(run);
    EXPECT_EQ(run.status, 0) << run.log;
    std::vector<std::string> titles;
    std::vector<std::string> lines = SplitCrLf(run.File("tallix.txt"));
    for (size_t i = 4; i < lines.size(); i++)
        if (i == 4 || (lines[i - 1].empty() && !lines[i].empty())) titles.push_back(lines[i]);
    std::vector<std::string> expected = {"IMAGE FONTS", "MIXED FONTS", "GREYED TEXT (9 Characters)",
                                         "TEXT - BACKGROUND MIXED", "EXTENDED TEXT"};
    EXPECT_EQ(titles, expected) << run.File("tallix.txt");
    // The result dialogs came in the same order.
    std::vector<std::string> captions = {"Image Fonts", "Mixed Fonts", "Greyed Text",
                                         "Text - Background Mix", "Extended Text"};
    size_t last = 0;
    for (const std::string& c : captions) {
        size_t at = 0;
        while (at < run.screenshots.size() && !CaptureOf(run.screenshots[at], c)) at++;
        ASSERT_LT(at, run.screenshots.size())
            << c << " in " << ::testing::PrintToString(run.screenshots);
        EXPECT_GE(at, last) << c;
        last = at;
    }
}

}  // namespace
