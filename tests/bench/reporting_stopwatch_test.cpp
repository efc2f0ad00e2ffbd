// Per-call averages as result texts: format, unit suffix by flavour, the
// 12-byte slot, wrapped stamps and loops that made no calls.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "shell/bench.h"

namespace {

struct SpreadSheetScope {
    short saved = SpreadSheet;
    explicit SpreadSheetScope(short v) { SpreadSheet = v; }
    ~SpreadSheetScope() { SpreadSheet = saved; }
};

// A slot inside a larger buffer, so a write past its 12 bytes shows.
struct GuardedSlot {
    char bytes[RESULT_TEXT_SIZE + 8];
    GuardedSlot() {
        memset(bytes, '#', sizeof bytes);
        bytes[0] = 0;
    }
    char* text() { return bytes; }
    bool guardIntact() const {
        for (size_t i = RESULT_TEXT_SIZE; i < sizeof bytes; i++)
            if (bytes[i] != '#') return false;
        return true;
    }
};

std::string Record(DWORD end, DWORD start, DWORD calls, short flavour, const char* before = "") {
    SpreadSheetScope scope(flavour);
    GuardedSlot slot;
    strcpy(slot.text(), before);
    RecordAverage(end, start, slot.text(), calls);
    EXPECT_TRUE(slot.guardIntact()) << "wrote past the 12-byte slot";
    return slot.text();
}

TEST(RecordAverage, FormatsAndSuffixes) {
    struct Case {
        DWORD end, start, calls;
        short flavour;
        const char* expected;
    } cases[] = {
        {250, 0, 100, 0, "    2.50"},
        {250, 0, 100, 1, "    2.50 ms"},
        {250, 0, 100, 2, "    2.50\tms"},
        {250, 0, 100, 3, "    2.50\tms"},
        {250, 0, 100, 4, "    2.50"},
        {250, 0, 100, -1, "    2.50"},
        {1125, 1000, 100, 0, "    1.25"},
        {123456, 0, 10, 1, "12345.60 ms"},  // eight characters, no leading space
        {2, 0, 3, 0, "    0.67"},           // 0.666... rounds
        {1005, 5, 400, 0, "    2.50"},      // elapsed is end - start, divided by the calls
    };
    for (const Case& c : cases)
        EXPECT_EQ(Record(c.end, c.start, c.calls, c.flavour), c.expected)
            << c.end << "-" << c.start << " / " << c.calls << " flavour " << c.flavour;
}

TEST(RecordAverage, StampsAreWrittenByReferenceUnchanged) {
    DWORD start = 10, end = 60;
    char text[RESULT_TEXT_SIZE] = "";
    SpreadSheetScope scope(0);
    RecordAverage(end, start, text, 5);
    EXPECT_EQ(start, 10u);
    EXPECT_EQ(end, 60u);
    EXPECT_STREQ(text, "   10.00");
}

TEST(RecordAverage, LongAveragesSayTheyDidNotFitAndNeverOverrunTheSlot) {
    // 100000 ms and more format to 9 characters or more: the text fits
    // without its unit; at 12 characters or more the number's places are
    // stars, with the unit, and no older text stays to be read as new.
    EXPECT_EQ(Record(100000, 0, 1, 0, "old"), "100000.00");
    EXPECT_EQ(Record(100000, 0, 1, 1, "old"), "100000.00");      // no room for " ms"
    EXPECT_EQ(Record(12345678, 0, 1, 2, "old"), "12345678.00");  // 11 characters
    EXPECT_EQ(Record(123456789, 0, 1, 0, "old"), "********");    // 12 characters
    EXPECT_EQ(Record(123456789, 0, 1, 1, "old"), "******** ms");
    EXPECT_EQ(Record(123456789, 0, 1, 1, "    2.50 ms"), "******** ms");
    EXPECT_EQ(Record(0xFFFFFFFFu, 0, 1, 3, "    9.99\tms"), "********\tms");
}

TEST(RecordAverage, EndBeforeStartWrapsToAHugeElapsedTime) {
    // 5 - 10 modulo 2^32 = 4294967291 ms over 1000 calls.
    EXPECT_EQ(Record(5, 10, 1000, 0), "4294967.29");
    // Over one call the average has 13 characters and does not fit.
    EXPECT_EQ(Record(5, 10, 1, 0, "keep"), "********");
}

TEST(RecordAverage, NoCallsDividesNothing) {
    EXPECT_EQ(Record(500, 0, 0, 0), "    0.00");
    EXPECT_EQ(Record(500, 0, 0, 1), "    0.00 ms");
    // A negative 16-bit count widened to 32 bits is a huge unsigned count.
    EXPECT_EQ(Record(500, 0, (DWORD)(LONG)(short)-31616, 0), "    0.00");
}

}  // namespace
