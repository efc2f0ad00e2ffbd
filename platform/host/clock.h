// The machine's clocks.
//
// One time base, counted from program start in units of the PC interval
// timer (1.193182 MHz), gives all three readings the programs use:
//
//   ms_counter()  milliseconds since start, 32 bits, wrapping; the fine clock
//                 (PM's millisecond counter, platform timers).
//   tick_count()  the Windows tick count: milliseconds since start at the
//                 last system timer tick. A tick is 65536 timer counts
//                 (54.925 ms), so the count moves in steps of 54 or 55.
//   inp(0x40)     counter 0 of the emulated 8254. It counts down through
//                 each tick from 0xFFFF to 0, so 0xFFFF - count is the part of
//                 the current tick already elapsed. Read without a latch
//                 command, a low-byte read takes the whole count and the
//                 following high-byte read returns the other half of that
//                 same count, so the pair is always consistent. A latch
//                 command (outp(0x43, 0x00)) freezes the count until both
//                 halves are read.
//
// tick_count() + (0xFFFF - count) / 1191 is therefore the true time since
// start to a millisecond. A program reads the two one after the other; if a
// tick falls between the tick-count read and the counter read, the counter
// would show the start of the new tick and the sum would be 55 ms short. The
// counter therefore reports the end of the tick that was read (count 0) when
// it is read less than 2 ms after a tick-count read of the previous tick.
//
// The virtual clock (--clock=virtual) does not follow the wall clock: it
// stands still except when advance() or advance_call() moves it (the API
// layers call advance_call() once per platform call; waiting for input
// advances it by the time waited), so runs are deterministic.
//
// Clocks are read from the program's thread only.
#pragma once

#include <chrono>
#include <cstdint>

#include "options.h"

namespace host {

inline constexpr uint64_t kPitHz = 1193182;

class Clock {
  public:
    Clock();
    // Restarts from zero.
    void reset(ClockKind kind, int64_t virtual_step_ns);

    ClockKind kind() const { return kind_; }
    // Nanoseconds since start.
    uint64_t now_ns() const;
    // The nanosecond reading behind a program's millisecond stamp `ms`: on
    // the real clock the last reading, when the stamp came from it (the
    // program read the clock just before, and however long it was held up
    // since, its millisecond and this nanosecond are one moment); otherwise
    // the clock now.
    uint64_t stamp_ns(uint32_t ms) const {
        if (kind_ == ClockKind::Real && last_read_ns_ != UINT64_MAX &&
            static_cast<uint32_t>(last_read_ns_ / 1000000u) == ms)
            return last_read_ns_;
        return now_ns();
    }
    uint32_t ms_counter() const;
    uint32_t tick_count();
    uint8_t inp(uint16_t port);
    void outp(uint16_t port, uint8_t value);

    // One platform call: moves the virtual clock by its step (the real clock
    // is not moved) and is counted on either clock.
    void advance_call() {
        ++calls_;
        if (kind_ == ClockKind::Virtual) {
            virtual_ns_ += step_ns_;
            mirror();
        }
    }
    // Platform calls since start: while it stands still the program does nothing.
    uint64_t calls() const { return calls_; }
    // Virtual clock only (no effect on the real clock).
    void advance_ns(uint64_t ns) {
        if (kind_ == ClockKind::Virtual) {
            virtual_ns_ += ns;
            mirror();
        }
    }

    // A 32-bit word in memory that the clock keeps equal to ms_counter():
    // stored at every ms_counter() read and, on the virtual clock, whenever
    // the clock moves (PM's information segment, which programs read straight
    // from memory); null: none.
    void set_ms_mirror(uint32_t* word) {
        mirror_ = word;
        (void)ms_counter();
    }

    // Interval-timer counts since start.
    uint64_t pit_counts() const;

  private:
    void mirror() {
        if (mirror_ && kind_ == ClockKind::Virtual)
            __atomic_store_n(mirror_, static_cast<uint32_t>(virtual_ns_ / 1000000u), __ATOMIC_RELAXED);
    }

    ClockKind kind_ = ClockKind::Real;
    uint32_t* mirror_ = nullptr;
    std::chrono::steady_clock::time_point start_;
    uint64_t virtual_ns_ = 0;
    mutable uint64_t last_read_ns_ = UINT64_MAX;  // the real clock's last reading
    uint64_t calls_ = 0;
    uint64_t step_ns_ = 100000;
    uint64_t last_tick_read_ = UINT64_MAX;  // pit_counts() at the last tick_count()
    uint16_t snapshot_ = 0;                 // the count being read, low byte first
    bool high_next_ = false;                // the next 0x40 read returns the high byte
    bool latched_ = false;
};

}  // namespace host
