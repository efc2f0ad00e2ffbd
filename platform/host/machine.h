// The emulated machine: one screen, a keyboard and a mouse, clocks and the
// machine options, shared by everything above it.
//
//   host::run_main(argc, argv, entry)  parses the options (exit status 2 and one
//                                      line on stderr for a bad one), reads the
//                                      script, starts the machine, runs entry.
//   host::machine()                    the running machine; started with default
//                                      options (headless) if nothing started it.
//
// The screen is a framebuffer of the display mode's size and format. With a
// display and no --headless it is shown in an SDL2 window by a presenter
// thread (see window.cpp); drawing never waits for the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "clock.h"
#include "event.h"
#include "keys.h"
#include "measure.h"
#include "options.h"
#include "raster/color.h"
#include "raster/surface.h"
#include "script.h"

namespace host {

class Window;

// The mouse pointer as the window shows it on top of the screen: 1-bit rows
// of (width + 7) / 8 bytes, MSB leftmost; opaque (mask) pixels are black where
// the image bit is set, white elsewhere. `left`/`top` is the picture's corner.
struct PointerSprite {
    bool visible = false;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> image, mask;
};

class Machine {
public:
    explicit Machine(const Options& options, std::vector<ScriptAction> script = {});
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    const Options& options() const { return options_; }
    const DisplayInfo& display() const { return *display_; }
    const std::vector<ScriptAction>& script() const { return script_; }

    // The screen. Drawing on it is drawing on the display.
    raster::Surface& screen() { return screen_; }
    raster::ColorSpace color_space() const { return color_space_; }
    const raster::Palette& palette() const { return palette_; }

    // Tells the window that the screen changed. Cheap (one atomic store) and
    // never blocks; the window shows the screen at most ~30 times a second
    // and at least every 100 ms even without it.
    void present();
    bool has_window() const { return window_ != nullptr; }

    // Input. poll_event takes the next queued event if any. wait_event waits up
    // to `timeout_ms` (negative: no limit) for one; on the virtual clock a wait
    // that finds nothing advances the clock by the time-out instead of sleeping.
    // Without a window nothing but inject() can bring events, so a wait without
    // limit returns false at once when the queue is empty.
    bool poll_event(Event& ev);
    bool wait_event(Event& ev, int timeout_ms);
    // Waits up to `timeout_ms` of real time for an event (another thread's
    // inject(), the window), whatever the clock; the virtual clock stays put.
    bool wait_event_real(Event& ev, int timeout_ms);
    void inject(const Event& ev);  // thread-safe; same queue as real input
    void inject(const std::vector<Event>& events);
    bool has_events();
    // Where the mouse is (last move or button event seen by poll/wait).
    int mouse_x() const { return mouse_x_; }
    int mouse_y() const { return mouse_y_; }
    // Moves the pointer (the window layer's SetCursorPos), clamped to the screen;
    // queues a MouseMove there.
    void set_mouse_position(int x, int y);
    // The pointer the window draws over every frame (never into the screen,
    // so drawing and screenshots do not see it). Thread-safe; marks the
    // window dirty so the change shows within a frame.
    void set_pointer_sprite(const PointerSprite& sprite);
    PointerSprite pointer_sprite() const;

    // Clocks (see clock.h). tick_count() is what GetTickCount returns.
    uint32_t ms_counter() const { return clock_.ms_counter(); }
    uint32_t tick_count() { return clock_.tick_count(); }
    uint8_t inp(uint16_t port) { return clock_.inp(port); }
    void outp(uint16_t port, uint8_t value) { clock_.outp(port, value); }
    void advance_call() { clock_.advance_call(); }
    uint64_t platform_calls() const { return clock_.calls(); }
    // Sleeps (real clock) or advances the virtual clock.
    void sleep_ms(int ms);
    Clock& clock() { return clock_; }
    // The measurements beside the programs' stopwatches (see measure.h).
    Recorder& recorder() { return *recorder_; }

    // Platform timers: the time they are due by, and whether due timers fire as
    // soon as the queue is idle (--timers=idle) instead of at their time.
    uint32_t timer_now() const { return clock_.ms_counter(); }
    bool timers_fire_when_idle() const { return options_.timers == TimerMode::Idle; }

    // The screen as PNG. A relative path is taken relative to --screenshots
    // (the current directory without it); missing directories are created.
    bool screenshot(const std::string& path, std::string* error = nullptr);
    std::string screenshot_path(const std::string& path) const;

    // For tests of the window: waits until a frame that started after this
    // call has been shown. False without a window or on time-out.
    bool sync_window(int timeout_ms = 2000);
    // The X11 window id and the integer scale of the window (0, 0 without one).
    unsigned long native_window() const;
    int window_scale() const;

private:
    friend class Window;
    void queue_from_window(const Event& ev);

    Options options_;
    const DisplayInfo* display_;
    std::vector<ScriptAction> script_;
    raster::Palette palette_;
    raster::ColorSpace color_space_;
    std::unique_ptr<uint8_t, void (*)(void*)> framebuffer_;
    raster::Surface screen_;
    Clock clock_;
    int mouse_x_ = 0, mouse_y_ = 0;
    uint8_t mouse_buttons_ = 0;
    mutable std::mutex sprite_mutex_;
    PointerSprite sprite_;
    struct Queue;
    std::unique_ptr<Queue> queue_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Recorder> recorder_;
};

// The running machine. If none was started, starts one with default options
// and no window.
Machine& machine();
// Starts (or restarts) the machine; the previous one, if any, is shut down first.
Machine& start(const Options& options, std::vector<ScriptAction> script = {});
// Shuts the machine down (closes the window). machine() afterwards starts a new one.
void shutdown();

// What a machine option asked to be written (--measure, --screenshots,
// --measure-pictures) could not be: the writer has said what and why once
// on stderr, and the program ends with kOutputFailed instead of 0.
inline constexpr int kOutputFailed = 3;
void note_output_failure();
bool output_failed();

// Start-up: parses the options and the script, then runs `entry` with the
// machine started. Returns the exit status: 2 for a bad option or script
// (after one line on stderr, before `entry` runs), 0 after --help, otherwise
// what `entry` returns, or kOutputFailed where that is 0 and an output
// failed (output_failed(), the measurements' last write included). `unset_window` is what neither
// --headless nor --window means (Auto: a window when a display is present).
int run_main(int argc, char** argv, const std::function<int()>& entry, WindowChoice unset_window = WindowChoice::Auto);

}  // namespace host
