// Every test command runs to the end, fills all its result texts and leaves
// no GDI object, DC or window behind: on a full VGA client area (where the
// screen it leaves goes to the gallery), on minimised and tiny windows, and
// with multipliers a hand-edited profile can hold.
#include "tests_fixture.h"

namespace {

void RunAndCheck(const TestCommand& t, const char* where) {
    SCOPED_TRACE(std::string(t.name) + " on " + where);
    win::LiveCounts before = win::LiveObjects();
    t.family(hWndMain, t.command);
    EXPECT_TRUE(SameLiveObjects(before, win::LiveObjects()));
    EXPECT_TRUE(ResultsFilled(t));
}

TEST(BenchSuite, EveryTestOnAFullWindowFillsItsResultsAndFreesWhatItMade) {
    QuietOptions();
    BenchWindow window(640, 440);
    int n = 1;
    for (const TestCommand& t : kTestCommands) {
        RunAndCheck(t, "640 x 440");
        char name[64];
        snprintf(name, sizeof name, "%02d-%s", n++, t.name);
        SaveGallery(name);
    }
    EXPECT_EQ(LogoFlag, 0);
}

// Window sizes where counts come out zero or negative, boxes invert and
// text does not fit: 0 x 0 is a minimised window; below 136 x 132 Overlap
// makes no calls; below 2 x 2 Random Rectangles has no room.
class BenchSuiteSmall : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BenchSuiteSmall, EveryTestRunsWithoutDividingByZeroOrLeaking) {
    QuietOptions();
    auto [w, h] = GetParam();
    BenchWindow window(w, h);
    char where[32];
    snprintf(where, sizeof where, "%d x %d", w, h);
    for (const TestCommand& t : kTestCommands) RunAndCheck(t, where);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BenchSuiteSmall,
                         ::testing::Values(std::make_pair(0, 0), std::make_pair(1, 1),
                                           std::make_pair(64, 64), std::make_pair(100, 90),
                                           std::make_pair(300, 150)));

// A main window minimised by the user: its size messages give 0 x 0.
TEST(BenchSuite, EveryTestRunsInAMinimisedWindow) {
    QuietOptions();
    BenchWindow window(640, 440);
    ShowWindow(window.hwnd(), SW_MINIMIZE);
    EXPECT_EQ(W, 0);
    EXPECT_EQ(H, 0);
    for (const TestCommand& t : kTestCommands) RunAndCheck(t, "a minimised window");
}

// A multiplier above 10 asks for more random points than the table holds;
// zero and negative ones make every loop empty.
TEST(BenchSuite, MultipliersOutsideTheDialogsChoices) {
    QuietOptions();
    BenchWindow window(320, 200);
    for (short m : {11, 0, -3}) {
        Multiplier = m;
        char where[32];
        snprintf(where, sizeof where, "320 x 200, Multiplier %d", m);
        for (WORD c : {80, 40, 22, 53}) {
            for (const TestCommand& t : kTestCommands)
                if (t.command == c) RunAndCheck(t, where);
        }
    }
    QuietOptions();
}

}  // namespace
