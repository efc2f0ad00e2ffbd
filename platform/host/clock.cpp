#include "clock.h"

namespace host {

namespace {
constexpr uint64_t kCountsPerTick = 65536;
// What a program takes from the counter: (0xFFFF - count) / 1191 milliseconds.
constexpr uint64_t kCountsPerMs = 1191;
// Counts within which a counter read still belongs to the preceding tick-count read (2 ms).
constexpr uint64_t kPairWindow = 2 * kPitHz / 1000;
}  // namespace

Clock::Clock() : start_(std::chrono::steady_clock::now()) {}

void Clock::reset(ClockKind kind, int64_t virtual_step_ns) {
    kind_ = kind;
    start_ = std::chrono::steady_clock::now();
    virtual_ns_ = 0;
    last_read_ns_ = UINT64_MAX;
    calls_ = 0;
    step_ns_ = virtual_step_ns > 0 ? static_cast<uint64_t>(virtual_step_ns) : 0;
    last_tick_read_ = UINT64_MAX;
    snapshot_ = 0;
    high_next_ = false;
    latched_ = false;
}

uint64_t Clock::now_ns() const {
    if (kind_ == ClockKind::Virtual) return virtual_ns_;
    auto d = std::chrono::steady_clock::now() - start_;
    last_read_ns_ =
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
    return last_read_ns_;
}

uint64_t Clock::pit_counts() const {
    uint64_t ns = now_ns();
    // ns * kPitHz / 1e9 without overflowing 64 bits.
    return ns / 1000000000u * kPitHz + ns % 1000000000u * kPitHz / 1000000000u;
}

uint32_t Clock::ms_counter() const {
    uint32_t ms = static_cast<uint32_t>(now_ns() / 1000000u);
    if (mirror_) __atomic_store_n(mirror_, ms, __ATOMIC_RELAXED);
    return ms;
}

static uint64_t tick_ms(uint64_t ticks) {
    return ticks * kCountsPerTick * 1000u / kPitHz;
}

uint32_t Clock::tick_count() {
    uint64_t c = pit_counts();
    last_tick_read_ = c;
    return static_cast<uint32_t>(tick_ms(c / kCountsPerTick));
}

// The count the counter shows at PIT time c. Programs turn it into
// milliseconds with (0xFFFF - count) / 1191 and add the tick count; the
// tick count moves in whole ticks of 54.925 ms, truncated to 54 or 55 ms
// steps, so a count running down at the crystal's rate would make that sum
// run up to a millisecond past the next tick's start and then step back.
// Instead the count is placed so that the sum is exactly the true
// millisecond, with the sub-millisecond part below it: stamps never go back.
static uint16_t count_at(uint64_t c) {
    uint64_t ticks = c / kCountsPerTick;
    uint64_t milli = c * 1000u;  // PIT counts x 1000: true milliseconds x kPitHz
    uint64_t f = milli / kPitHz - tick_ms(ticks);
    uint64_t v = f * kCountsPerMs + (milli % kPitHz) * kCountsPerMs / kPitHz;
    if (v > 0xFFFF) v = 0xFFFF;
    return static_cast<uint16_t>(0xFFFF - v);
}

// The end of tick `ticks`: the count whose milliseconds bring the tick count
// to the next tick's start.
static uint16_t end_of_tick(uint64_t ticks) {
    uint64_t v = (tick_ms(ticks + 1) - tick_ms(ticks)) * kCountsPerMs;
    return static_cast<uint16_t>(0xFFFF - (v > 0xFFFF ? 0xFFFF : v));
}

uint8_t Clock::inp(uint16_t port) {
    if (port != 0x40) return 0xFF;  // nothing else is decoded: an open bus reads all ones
    if (!high_next_) {
        if (!latched_) {
            uint64_t c = pit_counts();
            if (last_tick_read_ != UINT64_MAX &&
                c / kCountsPerTick == last_tick_read_ / kCountsPerTick + 1 &&
                c - last_tick_read_ < kPairWindow)
                snapshot_ = end_of_tick(last_tick_read_ /
                                        kCountsPerTick);  // the tick the program just read
            else
                snapshot_ = count_at(c);
        }
        high_next_ = true;
        return static_cast<uint8_t>(snapshot_ & 0xFF);
    }
    high_next_ = false;
    latched_ = false;
    return static_cast<uint8_t>(snapshot_ >> 8);
}

void Clock::outp(uint16_t port, uint8_t value) {
    // Control word: counter 0 (bits 7-6 = 0) with access bits 5-4 = 0 is the latch command.
    if (port == 0x43 && (value & 0xF0) == 0x00 && !latched_) {
        snapshot_ = count_at(pit_counts());
        latched_ = true;
        high_next_ = false;
    }
}

}  // namespace host
