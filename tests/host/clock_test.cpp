#include "host/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// What the stopwatch of a program computes from the two readings.
uint32_t stamp(host::Clock& c) {
    uint32_t tick = c.tick_count();
    uint16_t count = c.inp(0x40);
    count = static_cast<uint16_t>(count | c.inp(0x40) << 8);
    return tick + static_cast<uint16_t>(0xFFFF - count) / 1191u;
}

TEST(Clock, TickPlusCounterFractionIsTheTrueTime) {
    host::Clock c;
    c.reset(host::ClockKind::Real, 0);
    uint32_t last = 0;
    for (int i = 0; i < 200000; ++i) {
        uint64_t before_ns = c.now_ns();
        uint32_t s = stamp(c);
        uint64_t after_ns = c.now_ns();
        // A sample the scheduler interrupted for longer than the counter's
        // guard (2 ms) between the two reads says nothing about coherence:
        // the program itself would see a stale tick there. Skip it.
        if (after_ns - before_ns > 1000000) continue;
        uint64_t before = before_ns / 1000000, after = after_ns / 1000000;
        ASSERT_GE(s + 1, before) << "sample " << i;
        ASSERT_LE(s, after + 1) << "sample " << i;
        // Never backwards: a loop never measures a negative time.
        ASSERT_GE(s, last) << "sample " << i;
        last = s;
        if (i % 1000 == 0) {
            // Spread the samples over a few ticks.
            auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(300);
            while (std::chrono::steady_clock::now() < until) {
            }
        }
    }
}

TEST(Clock, VirtualClockSweepsEveryPhaseOfATick) {
    host::Clock c;
    c.reset(host::ClockKind::Virtual, 37000);  // 37 us per call: hits every millisecond of many ticks
    uint32_t last = 0;
    for (int i = 0; i < 50000; ++i) {
        c.advance_call();
        uint64_t truth = c.now_ns() / 1000000;
        uint64_t counts = c.pit_counts();
        uint32_t tick = c.tick_count();
        // The tick count moves in whole ticks of 54.925 ms.
        ASSERT_EQ(tick, static_cast<uint32_t>(counts / 65536 * 65536 * 1000 / host::kPitHz)) << "call " << i;
        c.advance_call();  // a tick may pass between the two reads
        uint16_t lo = c.inp(0x40);
        uint16_t count = static_cast<uint16_t>(lo | c.inp(0x40) << 8);
        uint32_t s = tick + static_cast<uint16_t>(0xFFFF - count) / 1191u;
        ASSERT_LE(s, truth + 2) << "call " << i;
        ASSERT_GE(s + 1, truth) << "call " << i;
        ASSERT_GE(s, last) << "call " << i;
        last = s;
    }
}

TEST(Clock, CounterRunsDownThroughTheTick) {
    host::Clock c;
    c.reset(host::ClockKind::Virtual, 0);
    auto count = [&] {
        uint16_t lo = c.inp(0x40);
        return static_cast<uint16_t>(lo | c.inp(0x40) << 8);
    };
    EXPECT_EQ(count(), 0xFFFF);  // start of a tick: fraction 0
    EXPECT_EQ(c.tick_count(), 0u);
    // Half a tick later (27462.6 us): 27 whole milliseconds of 1191 counts, and a part of one.
    c.advance_ns(27462600);
    EXPECT_EQ((0xFFFF - count()) / 1191, 27);
    EXPECT_NEAR(count(), 0xFFFF - 27 * 1191 - 551, 2);
    // Just after the first tick: tick count 54, counter back near the top.
    c.advance_ns(27462600 + 10000);
    EXPECT_EQ(c.tick_count(), 54u);
    EXPECT_EQ((0xFFFF - count()) / 1191, 0);
    EXPECT_EQ(c.ms_counter(), 54u);

    // A latch command freezes the count until both halves are read.
    c.outp(0x43, 0x00);
    c.advance_ns(10000000);
    uint16_t latched = count();
    EXPECT_EQ((0xFFFF - latched) / 1191, 0);
    EXPECT_LT(count(), latched - 10000);

    // Other ports read as an open bus.
    EXPECT_EQ(c.inp(0x61), 0xFF);
}

TEST(Clock, CounterReadAcrossATickBoundaryReportsTheEndOfTheReadTick) {
    host::Clock c;
    c.reset(host::ClockKind::Virtual, 0);
    c.advance_ns(54925000);  // a few counts before the first tick ends
    uint32_t tick = c.tick_count();
    EXPECT_EQ(tick, 0u);
    c.advance_ns(5000);  // the tick passes between the two reads
    uint16_t lo = c.inp(0x40);
    uint16_t count = static_cast<uint16_t>(lo | c.inp(0x40) << 8);
    // The stamp lands on the next tick's start (54 ms), never past the true time.
    EXPECT_EQ(tick + (0xFFFF - count) / 1191u, 54u);
    // A read well after the tick count is live again.
    c.advance_ns(3000000);
    lo = c.inp(0x40);
    count = static_cast<uint16_t>(lo | c.inp(0x40) << 8);
    EXPECT_EQ(c.tick_count() + (0xFFFF - count) / 1191u, c.ms_counter());
}

TEST(Clock, MillisecondCounterWrapsAt32Bits) {
    host::Clock c;
    c.reset(host::ClockKind::Virtual, 0);
    c.advance_ns((uint64_t{1} << 32) * 1000000u + 5000000u);
    EXPECT_EQ(c.ms_counter(), 5u);
}

}  // namespace

// A stamp held up after its clock read (a busy machine) keeps the moment of
// that read; a stamp with no read behind it reads the clock anew.
TEST(Clock, StampKeepsTheMomentOfTheReadItCameFrom) {
    host::Clock c;
    c.reset(host::ClockKind::Real, 0);
    uint32_t ms = c.ms_counter();
    uint64_t read_ns = c.stamp_ns(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    EXPECT_EQ(c.stamp_ns(ms), read_ns);
    EXPECT_EQ(read_ns / 1000000u, ms);
    uint64_t fresh = c.stamp_ns(ms + 100);
    EXPECT_GE(fresh, read_ns + 3000000u);
}
