// The stopwatch on the machine's virtual clock: the interval-timer
// fraction at its edges and stamps that carry past 65535 ms.
#include <gtest/gtest.h>

#include "host/machine.h"
#include "shell/bench.h"
#include "shell_platform.h"

namespace {

constexpr uint64_t kTickCounts = 65536;

uint64_t NsForCounts(uint64_t counts) {
    // The first nanosecond at which the timer has counted `counts`.
    return (counts * 1000000000ull + host::kPitHz - 1) / host::kPitHz;
}

class Stopwatch : public ::testing::Test {
protected:
    // Platform calls take no time here: the clock stays where it is set.
    void SetUp() override {
        Platform();
        host::machine().clock().reset(host::ClockKind::Virtual, 0);
    }
    void TearDown() override { host::machine().clock().reset(host::ClockKind::Virtual, 100000); }
    void At(uint64_t counts) {
        host::Clock& c = host::machine().clock();
        c.advance_ns(NsForCounts(counts) - c.now_ns());
    }
};

TEST_F(Stopwatch, FractionRunsFromZeroToFiftyFiveThroughATick) {
    struct Case {
        uint64_t counts;   // timer counts since start
        DWORD fraction;
    } cases[] = {
        // The counter shows the milliseconds since the tick count's last step
        // (1193.18 timer counts each), so the fraction is the true time less
        // the tick count.
        {0, 0},                         // counter at 0xFFFF
        {1193, 0},                      // 0.9999 ms
        {1194, 1},                      // 1.0007 ms
        {30000, 25},
        {kTickCounts - 1, 54},          // tick 0 ends at 54.92 ms; the next tick count is 54
        {2 * kTickCounts - 1, 55},      // tick 1 runs from 54 to 109 ms
        {kTickCounts, 0},               // the next tick starts over
        {5 * kTickCounts + 1191 * 7, 7},
    };
    for (const Case& c : cases) {
        At(c.counts);
        EXPECT_EQ(ReadTimerFraction(), c.fraction) << c.counts << " counts";
    }
}

TEST_F(Stopwatch, StampIsTickCountPlusFractionAndCarriesIntoTheHighWord) {
    // Tick 1193 starts at 65526 ms; 40000 counts into it the fraction is 33.
    At(1193 * kTickCounts + 40000);
    DWORD ticks = GetTickCount();
    EXPECT_EQ(ticks, 65526u);
    At(1193 * kTickCounts + 40000);
    DWORD stamp = ReadStopwatch(NULL);
    EXPECT_EQ(stamp, 65559u);
    EXPECT_GT(stamp, 0xFFFFu);
}

}  // namespace
