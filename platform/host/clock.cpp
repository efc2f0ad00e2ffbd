#include "clock.h"

namespace host {

namespace {
constexpr uint64_t kCountsPerTick = 65536;
// Counts within which a counter read still belongs to the preceding tick-count read (2 ms).
constexpr uint64_t kPairWindow = 2 * kPitHz / 1000;
}  // namespace

Clock::Clock() : start_(std::chrono::steady_clock::now()) {}

void Clock::reset(ClockKind kind, int64_t virtual_step_ns) {
    kind_ = kind;
    start_ = std::chrono::steady_clock::now();
    virtual_ns_ = 0;
    step_ns_ = virtual_step_ns > 0 ? static_cast<uint64_t>(virtual_step_ns) : 0;
    last_tick_read_ = UINT64_MAX;
    snapshot_ = 0;
    high_next_ = false;
    latched_ = false;
}

uint64_t Clock::now_ns() const {
    if (kind_ == ClockKind::Virtual) return virtual_ns_;
    auto d = std::chrono::steady_clock::now() - start_;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

uint64_t Clock::pit_counts() const {
    uint64_t ns = now_ns();
    // ns * kPitHz / 1e9 without overflowing 64 bits.
    return ns / 1000000000u * kPitHz + ns % 1000000000u * kPitHz / 1000000000u;
}

uint32_t Clock::ms_counter() const { return static_cast<uint32_t>(now_ns() / 1000000u); }

uint32_t Clock::tick_count() {
    uint64_t c = pit_counts();
    last_tick_read_ = c;
    uint64_t ticks = c / kCountsPerTick;
    return static_cast<uint32_t>(ticks * kCountsPerTick * 1000u / kPitHz);
}

uint8_t Clock::inp(uint16_t port) {
    if (port != 0x40) return 0xFF;  // nothing else is decoded: an open bus reads all ones
    if (!high_next_) {
        if (!latched_) {
            uint64_t c = pit_counts();
            if (last_tick_read_ != UINT64_MAX && c / kCountsPerTick == last_tick_read_ / kCountsPerTick + 1 &&
                c - last_tick_read_ < kPairWindow)
                snapshot_ = 0;  // the end of the tick the program just read
            else
                snapshot_ = static_cast<uint16_t>(0xFFFF - c % kCountsPerTick);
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
        uint64_t c = pit_counts();
        snapshot_ = static_cast<uint16_t>(0xFFFF - c % kCountsPerTick);
        latched_ = true;
        high_next_ = false;
    }
}

}  // namespace host
