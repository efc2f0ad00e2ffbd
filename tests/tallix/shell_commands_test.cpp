// Command handling without a window: which commands start a test, the
// "All" lists, the tables the paint pass runs from, and the random points.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "shell/tallix.h"

namespace {

TEST(Commands, AnyOtherCommandClearsThePendingFamilyAndNothingElse) {
    // -1 stands for no command, so a test started by mistake would show here.
    CurrentCommand = -1;
    for (USHORT command : {26, 0, 1, 42, 88, 102, 104, 1000, 65535}) {
        // Set again for each command; otherwise the -1 left by the previous one would let the next
        // pass unchecked.
        CurrentFamily = 3;
        DoCommand(NULLHANDLE, command);
        EXPECT_EQ(CurrentFamily, -1) << command;
        EXPECT_EQ(CurrentCommand, -1) << command;
    }
}

TEST(Commands, TheThirtyThreeTestCommandsAndTheirFamilies) {
    std::set<int> tests;
    // A command counts as a test when it has result rows, so the set is found by asking for each
    // number below 256.
    for (int c = 0; c < 256; c++)
        if (ResultRows((SHORT)c) > 0) tests.insert(c);
    std::set<int> expected = {16, 17, 18, 19, 20, 21, 22, 23, 24, 32, 33, 34, 35, 36, 37, 38, 39,
                              40, 48, 49, 50, 52, 53, 54, 55, 65, 66, 69, 70, 71, 80, 85, 87};
    EXPECT_EQ(tests, expected);
    // Every "All" list holds tests of its own family only, and together
    // they hold every test once.
    std::multiset<int> all;
    // The low four bits of a command are its family: 101 & 15 and 21 & 15 are both 5. These nine
    // lists cover families 0 to 8.
    for (USHORT a : {96, 81, 82, 51, 68, 101, 86, 103, 56}) {
        const SHORT* list = AllList(a);
        ASSERT_NE(list, nullptr) << a;
        // A list ends with a 0 entry, so 0 can't be a test command.
        for (; *list; list++) {
            EXPECT_EQ(*list & 15, a & 15) << a;
            all.insert(*list);
        }
    }
    // The set comparison finds missing or foreign tests; the size comparison finds a test listed
    // twice, which the multiset keeps.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()), expected);
    EXPECT_EQ(all.size(), expected.size());
    EXPECT_EQ(AllList(57), nullptr);
}

TEST(Commands, TextAllRunsInItsOwnOrder) {
    std::vector<int> order;
    for (const SHORT* c = AllList(101); *c; c++) order.push_back(*c);
    EXPECT_EQ(order, (std::vector<int>{21, 37, 53, 69, 85}));
}

TEST(RandomPoints, SequenceAndTable) {
    // The sequence's first values; the table takes 10000 of them per build.
    SHORT first[3] = {NextRandom(), NextRandom(), NextRandom()};
    // These values depend on where the sequence stands: an earlier draw in the same process would
    // shift them.
    EXPECT_EQ(first[0], 41);
    EXPECT_EQ(first[1], 18467);
    EXPECT_EQ(first[2], 6334);

    ClientWidth = 640;
    ClientHeight = 413;
    MakeRandomPoints();
    // A copy is needed because the next build overwrites RandomPoints in place.
    std::vector<POINTL> before(RandomPoints, RandomPoints + NUM_POINTS);
    for (const POINTL& p : before) {
        ASSERT_TRUE(p.x >= 0 && p.x < 640) << p.x;
        ASSERT_TRUE(p.y >= 0 && p.y < 413) << p.y;
    }
    MakeRandomPoints();
    int same = 0;
    for (int i = 0; i < NUM_POINTS; i++)
        same += RandomPoints[i].x == before[i].x && RandomPoints[i].y == before[i].y;
    // A few points may coincide by chance, so the check allows some matches instead of demanding
    // none.
    EXPECT_LT(same, 50) << "the sequence goes on: a second table differs";
}

TEST(RandomPoints, AClientWithNoWidthOrHeight) {
    // A zero extent has no valid remainder or range, so that coordinate must be 0 while the other
    // still spreads over its own extent.
    for (auto [w, h] : {std::pair<SHORT, SHORT>{0, 300}, {300, 0}, {0, 0}, {1, 1}}) {
        ClientWidth = w;
        ClientHeight = h;
        MakeRandomPoints();
        for (const POINTL& p : RandomPoints) {
            ASSERT_TRUE(p.x >= 0 && (w == 0 ? p.x == 0 : p.x < w)) << w << "x" << h;
            ASSERT_TRUE(p.y >= 0 && (h == 0 ? p.y == 0 : p.y < h)) << w << "x" << h;
        }
    }
}

TEST(ColourTable, SixteenEntriesWhiteBackground) {
    EXPECT_EQ(ColourCount, 16);
    EXPECT_EQ(ColourTable[0], 0xFFFFFF);
    EXPECT_EQ(ColourTable[7], 0x000000);
    EXPECT_EQ(ColourTable[14], 0x956500);
}

}  // namespace
