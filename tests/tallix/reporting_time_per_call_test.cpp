// TimePerCall: the average per call as a result text, the counter's wrap,
// the limit of the slot, and the result table the slots live in.
#include <gtest/gtest.h>
#include <string.h>

#include <chrono>
#include <string>
#include <thread>

#include "host/machine.h"
#include "shell/tallix.h"

namespace {

// One measurement. TimePerCall takes end before start, both by address, and a result too long for
// the slot must leave `before` standing.
struct Case {
    const char* what;
    ULONG start, end, count;
    const char* before;  // the slot's text before the measurement
    const char* after;
};

TEST(TimePerCall, Cases) {
    const Case cases[] = {
        {"1234 ms over 500 calls", 1000, 2234, 500, "", "    2.47\tms"},
        {"no time", 77, 77, 10, "", "    0.00\tms"},
        {"the counter wrapped", 4294967290u, 10, 1, "", "   16.00\tms"},
        {"99999.00 fits the slot", 0, 99999, 1, "", "99999.00\tms"},
        {"100000.00 does not fit and says so", 0, 100000, 1, "   12.34\tms", "********\tms"},
        {"the longest average", 0, 4294967295u, 1, "", "********\tms"},
        {"a second measurement replaces the first", 0, 3000, 1000, "   12.34\tms", "    3.00\tms"},
        {"no calls", 0, 1234, 0, "   12.34\tms", "    0.00\tms"},
        {"a count above 2^31 is unsigned", 0, 4294967295u, 4294967295u, "", "    1.00\tms"},
    };
    for (const Case& c : cases) {
        CHAR slot[RESULT_SLOT_SIZE];
        strcpy(slot, c.before);
        ULONG start = c.start, end = c.end;
        TimePerCall(&end, &start, slot, c.count);
        EXPECT_EQ(std::string(slot), c.after) << c.what;
    }
}

TEST(ResultTable, SlotsAreTheirOwnAndOutsideIsScratch) {
    // The table is shared by all tests in the process, so it is emptied before the checks for
    // empty slots.
    ClearResultSlots();
    EXPECT_EQ(ResultRows(48), 45);
    EXPECT_EQ(ResultRows(21), 16);
    EXPECT_EQ(ResultRows(26), 0);
    // Both texts are stored before either is read back, so two slots sharing storage would show as
    // a wrong text.
    strcpy(ResultSlot(48, 45), "last");
    strcpy(ResultSlot(80, 1), "first");
    EXPECT_STREQ(ResultSlot(48, 45), "last");
    EXPECT_STREQ(ResultSlot(80, 1), "first");
    EXPECT_STREQ(ResultSlot(48, 44), "");
    // Rows past a command's end and unknown commands never reach a real slot.
    CHAR* scratch = ResultSlot(48, 46);
    strcpy(scratch, "x");
    EXPECT_STREQ(ResultSlot(80, 1), "first");
    // Unknown command 99 must read empty although "x" was just stored through a scratch pointer.
    EXPECT_STREQ(ResultSlot(99, 1), "");
    EXPECT_STREQ(ResultSlot(16, 0), "");
    ClearResultSlots();
    EXPECT_STREQ(ResultSlot(48, 45), "");

    // Every slot knows its place; other texts have none.
    SHORT command = 0, row = 0;
    for (SHORT c : {16, 48, 21, 40})
        for (SHORT r = 1; r <= ResultRows(c); r++) {
            ASSERT_TRUE(SlotPlace(ResultSlot(c, r), &command, &row));
            EXPECT_EQ(command, c);
            EXPECT_EQ(row, r);
        }
    // Left unfilled on purpose: the answer has to come from the pointer, not from the text.
    CHAR other[RESULT_SLOT_SIZE];
    EXPECT_FALSE(SlotPlace(other, &command, &row));
    EXPECT_FALSE(SlotPlace(ResultSlot(99, 1), &command, &row));
}

TEST(ResultTable, ValueFieldsOfTheGridDialogs) {
    struct Field {
        SHORT command, row;
        USHORT id;
    };
    const Field fields[] = {
        {16, 1, 260},   {16, 2, 270},  {16, 3, 280},  {16, 4, 290},  {16, 5, 261},
        {16, 16, 293},  {48, 1, 256},  {48, 15, 270}, {48, 16, 512}, {48, 31, 1024},
        {48, 45, 1038}, {33, 1, 260},  {33, 4, 266},  {33, 5, 261},  {33, 8, 267},
        {20, 1, 261},   {22, 2, 262},  {71, 1, 261},  {87, 1, 261},  {52, 16, 275},
        {21, 16, 275},  {54, 11, 270}, {66, 8, 267},  {32, 3, 0},    {26, 1, 0},
    };
    for (const Field& f : fields)
        EXPECT_EQ(ResultFieldId(f.command, f.row), f.id) << f.command << "/" << f.row;
}

TEST(TabToSpace, FirstTabOnlyAndCut) {
    EXPECT_STREQ(TabToSpace("   12.34\tms"), "   12.34 ms");
    EXPECT_STREQ(TabToSpace("a\tb\tc"), "a b\tc");
    EXPECT_STREQ(TabToSpace("Helv 8"), "Helv 8");
    std::string longText(60, 'w');
    EXPECT_EQ(strlen(TabToSpace(longText.c_str())), 41u);
}

}  // namespace

namespace {

// The stopwatch on the real clock: a read after a pause of several
// milliseconds with no platform call in between is the clock's millisecond
// at that moment, never a value left from before the pause.
TEST(Stopwatch, ReadsTheClockAfterAPauseWithNoCall) {
    host::Options o;
    o.window = host::WindowChoice::Off;
    o.clock = host::ClockKind::Real;
    o.program = "tallix_tests";
    host::start(o);
    SEL global, local;
    DosGetInfoSeg(&global, &local);
    InfoSegment = MAKEP(global, 0);
    const host::Clock& clock = host::machine().clock();
    for (int pause_ms : {2, 7, 20}) {
        ULONG start = ReadMsCounter();
        std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms));
        ULONG low = static_cast<ULONG>(clock.now_ns() / 1000000u);
        ULONG end = ReadMsCounter();
        ULONG high = static_cast<ULONG>(clock.now_ns() / 1000000u);
        EXPECT_LE(low, end) << pause_ms;
        EXPECT_LE(end, high) << pause_ms;
        EXPECT_GE(end - start, static_cast<ULONG>(pause_ms)) << pause_ms;
    }
    host::shutdown();
}

}  // namespace
