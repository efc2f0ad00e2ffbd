// Each average reaches the machine's measurements under the names the
// program gives it: the menu item, the results-file heading (with the group
// line of the grid tests), the value line's label and its place in the file.
#include <gtest/gtest.h>

#include "host/machine.h"
#include "shell/bench.h"

namespace {

struct MeasuringMachine {
    MeasuringMachine() {
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.clock = host::ClockKind::Virtual;
        o.measure_dir = ::testing::TempDir() + "bench_measurements_unused";
        host::start(o);
        host::machine().recorder().finish();  // nothing to write later
    }
    ~MeasuringMachine() { host::shutdown(); }
};

TEST(Measurements, NamedByTheProgramsOwnTables) {
    MeasuringMachine machine;
    struct Case {
        char* text;
        int command;
        const char* test;
        const char* section;
        int row;
        const char* label;
    } cases[] = {
        {AlignResults[1][2], 16, "Alignment",
         "BITBLT ALIGNMENT / Source Not Aligned Destination Aligned", 10, "64 x 64"},
        {RopResults[2][14], 48, "ROP's", "BITBLT ROP'S (average time per call) / Memory to Memory",
         45, "ONE"},
        {ResultText(32, 1), 32, "Overlap", "BITBLT OVERLAP", 1, "Horizontal Overlap:"},
        {ResultText(69, 1), 69, "Background Mix", "TEXT - BACKGROUND MIXED", 2, "OverPaint"},
        {ResultText(19, 1), 19, "Alternate Fill", "AREA ALTERNATE FILL", 1, "AREA ALTERNATE FILL"},
        {ResultText(22, 2), 22, "Set/Query Current Position", "SET/QUERY CURRENT POSITION", 2,
         "Query"},
    };
    DWORD start = 100, end = 103;
    for (const Case& c : cases) {
        host::measure_stamp(start);
        host::measure_stamp(end);
        RecordAverage(end, start, c.text, 10);
    }
    // Shown nowhere: entry 15 of the ROP grid, a slot outside the table.
    RecordAverage(end, start, RopResults[0][15], 10);
    RecordAverage(end, start, ResultText(200, 1), 10);

    const auto& records = host::machine().recorder().records();
    ASSERT_EQ(records.size(), std::size(cases));
    for (size_t i = 0; i < records.size(); i++) {
        const host::Measurement& m = records[i];
        EXPECT_EQ(m.command, cases[i].command) << i;
        EXPECT_EQ(m.test, cases[i].test) << i;
        EXPECT_EQ(m.section, cases[i].section) << i;
        EXPECT_EQ(m.row, cases[i].row) << i;
        EXPECT_EQ(m.label, cases[i].label) << i;
        EXPECT_EQ(m.multiplier, Multiplier) << i;
        EXPECT_EQ(m.calls, 10u) << i;
        EXPECT_TRUE(m.precise) << i;
        EXPECT_EQ(m.result_text, host::clean_result_text(cases[i].text)) << i;
    }
}

}  // namespace
