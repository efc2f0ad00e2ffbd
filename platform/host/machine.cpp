/*
 * Ties the framebuffer, input queue, clock, optional window and recorder into one machine, and
 * owns the single instance the process uses. Events enter the queue through inject, from the
 * program or the window, and leave through poll_event, which stamps them and updates the mouse
 * state; both waiting calls end in it too. start, shutdown and machine replace, destroy or create
 * the instance held by current(). run_main puts these in order: options, script, start, entry,
 * shutdown, and only then the exit status, since destroying the recorder can still fail to write.
 */
#include "machine.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "png_io.h"
#include "window.h"

namespace host {

// `mutex` guards `events`; `cv` is notified after events are added, and the waiting calls sleep on
// it.
struct Machine::Queue {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<Event> events;
};

namespace {

// A variable that is set but empty counts as not set.
bool display_present() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    const char* v = std::getenv("SDL_VIDEODRIVER");
    return (d && *d) || (w && *w) || (v && *v);
}

}  // namespace

// The order matters: the screen, colours and clock are set up before the recorder receives them,
// and the window opens last because it is given the whole machine.
Machine::Machine(const Options& options, std::vector<ScriptAction> script)
    : options_(options),
      display_(&display_info(options.display)),
      script_(std::move(script)),
      framebuffer_(nullptr, std::free),
      queue_(std::make_unique<Queue>()) {
    const DisplayInfo& d = *display_;
    if (d.format == raster::Format::Index8)
        palette_ = d.colors <= 16 ? raster::standard_palette_16() : raster::standard_palette_256();
    color_space_.format = d.format;
    // Points into this object, so palette_ has to stay where it is as long as the colour space is
    // used.
    color_space_.palette = d.format == raster::Format::Index8 ? &palette_ : nullptr;

    const int stride = raster::surface_stride(d.format, d.width);
    // Rounded up to a multiple of 64, as aligned_alloc wants a size that is a multiple of the
    // alignment: 1000 bytes become 1024. The memory must go back through free, hence the deleter.
    const size_t bytes = (static_cast<size_t>(stride) * d.height + 63) / 64 * 64;
    framebuffer_.reset(static_cast<uint8_t*>(std::aligned_alloc(64, bytes)));
    std::memset(framebuffer_.get(), 0, bytes);
    screen_ = raster::Surface::wrap(framebuffer_.get(), d.width, d.height, stride, d.format);

    clock_.reset(options.clock, static_cast<int64_t>(options.clock_step_us) * 1000);
    recorder_ = std::make_unique<Recorder>(clock_, screen_, color_space_, options_);

    const bool want = options.window == WindowChoice::On ||
                      (options.window == WindowChoice::Auto && display_present());
    if (want) {
        std::string error;
        window_ = Window::open(*this, &error);
        // Only an explicit request for a window gets a message; with Auto the machine carries on
        // in memory silently.
        if (!window_ && options.window == WindowChoice::On)
            std::fprintf(stderr, "%s: no window (%s); the screen is in memory only\n",
                         options.program.empty() ? "machine" : options.program.c_str(), error.c_str());
    }
}

Machine::~Machine() {
    // Closed first, while the queue, sprite and framebuffer it works with still exist. Left to the
    // member order, the recorder would go before it.
    window_.reset();
    recorder_.reset();  // writes the measurements
}

void Machine::present() {
    if (window_) window_->mark_dirty();
}

void Machine::queue_from_window(const Event& ev) { inject(ev); }

void Machine::inject(const Event& ev) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->events.push_back(ev);
    }
    queue_->cv.notify_one();
}

// The batch goes in under one lock, so events from another thread cannot land in the middle of a
// keystroke.
void Machine::inject(const std::vector<Event>& events) {
    {
        std::lock_guard lock(queue_->mutex);
        queue_->events.insert(queue_->events.end(), events.begin(), events.end());
    }
    queue_->cv.notify_one();
}

bool Machine::has_events() {
    std::lock_guard lock(queue_->mutex);
    return !queue_->events.empty();
}

bool Machine::poll_event(Event& ev) {
    {
        std::lock_guard lock(queue_->mutex);
        if (queue_->events.empty()) return false;
        ev = queue_->events.front();
        queue_->events.pop_front();
    }
    // The time is that of taking the event, not of queueing it, so it follows the program's own
    // clock.
    ev.time = clock_.ms_counter();
    if (ev.type == EventType::MouseMove || ev.type == EventType::MouseDown || ev.type == EventType::MouseUp) {
        mouse_x_ = ev.x;
        mouse_y_ = ev.y;
        mouse_buttons_ = ev.buttons;
    }
    return true;
}

// The early returns are ordered: past the second a negative time-out implies a window, which makes
// the cast in the virtual-clock branch valid. There 50 ms advance the clock by 50,000,000 ns
// without sleeping. With a window the wait takes real time, as input may come from another thread.
bool Machine::wait_event(Event& ev, int timeout_ms) {
    if (poll_event(ev)) return true;
    if (timeout_ms == 0) return false;
    if (!window_ && timeout_ms < 0) return false;  // nothing could ever arrive
    if (clock_.kind() == ClockKind::Virtual && !window_) {
        clock_.advance_ns(static_cast<uint64_t>(timeout_ms) * 1000000u);
        return false;
    }
    {
        std::unique_lock lock(queue_->mutex);
        // Tested under the lock, so an event queued since the first poll is noticed and a spurious
        // wake-up goes back to waiting.
        auto ready = [&] { return !queue_->events.empty(); };
        if (timeout_ms < 0) queue_->cv.wait(lock, ready);
        else if (!queue_->cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), ready)) {
            lock.unlock();
            clock_.advance_ns(static_cast<uint64_t>(timeout_ms) * 1000000u);
            return false;
        }
    }
    // The lock is released by now; poll_event takes the same mutex and would deadlock otherwise.
    return poll_event(ev);
}

// A negative time-out only polls here, unlike in wait_event, where it means no limit.
bool Machine::wait_event_real(Event& ev, int timeout_ms) {
    if (poll_event(ev)) return true;
    if (timeout_ms <= 0) return false;
    {
        std::unique_lock lock(queue_->mutex);
        if (!queue_->cv.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                 [&] { return !queue_->events.empty(); }))
            return false;
    }
    return poll_event(ev);
}

void Machine::set_pointer_sprite(const PointerSprite& sprite) {
    {
        std::lock_guard lock(sprite_mutex_);
        sprite_ = sprite;
    }
    present();
}

// Returns a copy made under the lock, so the picture cannot change while the caller draws it.
PointerSprite Machine::pointer_sprite() const {
    std::lock_guard lock(sprite_mutex_);
    return sprite_;
}

void Machine::set_mouse_position(int x, int y) {
    x = std::clamp(x, 0, display_->width - 1);
    y = std::clamp(y, 0, display_->height - 1);
    Event ev;
    ev.type = EventType::MouseMove;
    ev.x = x;
    ev.y = y;
    ev.buttons = mouse_buttons_;
    inject(ev);
    // Set at once, so mouse_x() and mouse_y() answer correctly before the queued move is polled.
    mouse_x_ = x;
    mouse_y_ = y;
    // The window's pointer follows; the motion the warp makes repeats this position.
    if (window_) window_->warp_mouse(x, y);
}

void Machine::sleep_ms(int ms) {
    if (ms <= 0) return;
    if (clock_.kind() == ClockKind::Virtual) {
        clock_.advance_ns(static_cast<uint64_t>(ms) * 1000000u);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string Machine::screenshot_path(const std::string& path) const {
    std::filesystem::path p(path);
    if (p.is_relative() && !options_.screenshots.empty()) p = std::filesystem::path(options_.screenshots) / p;
    return p.string();
}

bool Machine::screenshot(const std::string& path, std::string* error) {
    std::filesystem::path p(screenshot_path(path));
    std::error_code ec;
    // An error here is ignored; write_png meets the missing directory itself.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    return write_png(p.string(), screen_, color_space_, error);
}

bool Machine::sync_window(int timeout_ms) { return window_ && window_->sync(timeout_ms); }
unsigned long Machine::native_window() const { return window_ ? window_->native() : 0; }
int Machine::window_scale() const { return window_ ? window_->scale() : 0; }

namespace {
// Kept outside Machine because run_main reads it after the machine is destroyed.
std::atomic<bool> outputs_failed{false};
}  // namespace

void note_output_failure() {
    outputs_failed = true;
}
bool output_failed() {
    return outputs_failed;
}

namespace {
std::unique_ptr<Machine>& current() {
    static std::unique_ptr<Machine> m;
    return m;
}
}  // namespace

Machine& machine() {
    auto& m = current();
    if (!m) {
        Options o;
        o.window = WindowChoice::Off;
        m = std::make_unique<Machine>(o);
    }
    return *m;
}

Machine& start(const Options& options, std::vector<ScriptAction> script) {
    auto& m = current();
    // Destroys the old machine before the new one is built; assigning alone would have both alive
    // for a moment, with two windows and the old measurements not yet written.
    m.reset();
    m = std::make_unique<Machine>(options, std::move(script));
    return *m;
}

void shutdown() { current().reset(); }

int run_main(int argc, char** argv, const std::function<int()>& entry, WindowChoice unset_window) {
    std::string program = argc > 0 && argv[0] ? std::filesystem::path(argv[0]).filename().string() : "program";
    // Cleared so that a second run in the same process does not inherit the first one's failure.
    outputs_failed = false;
    ParsedOptions p = parse_options(argc, argv);
    if (!p.ok) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), p.error.c_str());
        return 2;
    }
    if (p.help) {
        std::fputs(options_help(program).c_str(), stdout);
        return 0;
    }
    p.options.program = program;
    if (p.options.window == WindowChoice::Auto) p.options.window = unset_window;
    std::vector<ScriptAction> actions;
    if (!p.options.script.empty()) {
        ParsedScript s = load_script(p.options.script);
        if (!s.ok) {
            std::fprintf(stderr, "%s\n", s.error.c_str());
            return 2;
        }
        actions = std::move(s.actions);
    }
    start(p.options, std::move(actions));
    int rc = entry();
    shutdown();  // writes the measurements for the last time
    // A nonzero status from `entry` is kept; a failed output only replaces success.
    return rc == 0 && output_failed() ? kOutputFailed : rc;
}

}  // namespace host
