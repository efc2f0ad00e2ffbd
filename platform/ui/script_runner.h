// The input script and the dialog robot, run whenever a personality's
// message loop finds nothing to do (the program waits for input).
//
// Actions run one after another; a `wait` holds the script until its
// condition holds, giving up after the machine's wait time-out (a time of
// no progress: any platform call starts it again) with a message and exit
// status 1. Keys and typing go through the host's input queue, clicks are
// mouse presses at the middle of the control, menu choices go through the
// personality's menu loop. The robot presses the default button of a modal
// dialog that has waited long enough while the script waits or has ended,
// but never the dialog a `wait dialog` is waiting for; with a screenshot
// directory every dialog is captured once, when it first waits for input,
// unless one that looked the same to the pixel was captured before.
//
// The personality supplies a ScriptHost: what waits, its ids and controls,
// and how to choose a menu item, close the main window, press a button. It
// hands over its queue and pointer: the runner asks the one for timers and
// hides the other before a capture.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "desktop/pointer.h"
#include "desktop/queue.h"
#include "frame_track.h"
#include "host/script.h"
#include "script_choice.h"

namespace ui {

// Kept per modal loop by the personality: when its dialog began to wait
// (ms counter) and whether it was captured.
struct DialogWait {
    uint32_t waiting_since = 0;
    bool captured = false;
};

class ScriptHost {
  public:
    ScriptHost(const desktop::Queue& queue, desktop::Pointer& pointer)
        : queue_(queue), pointer_(pointer) {}
    virtual ~ScriptHost() = default;
    struct Dialog {
        DialogWait* wait = nullptr;
        std::string caption;
        int id = -1;       // template number (-1: none)
        std::string name;  // template name or number, for an untitled dialog's capture
        Rect frame{};      // screen
    };
    // The dialog whose modal loop is the innermost one and waits for input.
    virtual bool waiting_dialog(Dialog& out) = 0;
    // Any modal loop (a dialog's or a menu's) is running.
    virtual bool modal() = 0;
    virtual bool menu_loop() = 0;
    virtual bool choose_menu(const std::vector<std::string>& path, std::string& error) = 0;
    // The controls of the active dialog (or window) in template order with
    // their screen rectangles, and its caption; false when there is none.
    virtual bool active_controls(std::vector<ControlView>& out, std::vector<Rect>& where,
                                 std::string& caption) = 0;
    virtual char marker() const = 0;
    // Closes the main window as a user would.
    virtual void quit() = 0;
    // The main window, for `size` and `move`.
    virtual MainWindowHost& main_window() = 0;
    // The robot: the ids it tries in order on the waiting dialog, pressing
    // one (as its button would) or, without any, cancelling the dialog.
    virtual std::vector<int> robot_ids() = 0;
    virtual void press(int index) = 0;  // index into the waiting dialog's controls
    virtual void cancel() = 0;
    virtual std::vector<ControlView> waiting_controls() = 0;
    bool has_timers() const { return queue_.has_timers(); }
    void hide_pointer() { pointer_.hide(); }

  private:
    const desktop::Queue& queue_;
    desktop::Pointer& pointer_;
};

class ScriptRunner {
  public:
    // One look at the script; true when it produced input or changed state.
    bool idle(ScriptHost& h);
    // The program waits for input: puts the pointer up, shows the screen and
    // waits for host input, a timer of `q` or the robot's next press. Headless,
    // only a timer or the robot can bring input: the wait is for the first of
    // them (the virtual clock jumps to it), no longer than a script wait or
    // `sleep` has left; with nothing at all to come it sleeps until the
    // script's wait would time out. What arrives goes back to the host's
    // queue. A `sleep` is such a wait, so the program paints, runs its timers
    // and takes input while the script sleeps.
    void wait_for_input(const desktop::Queue& q, desktop::Pointer& p) const;
    // Started through the program entry: a headless wait that can never end is an error.
    void set_program_running() { program_ = true; }
    void reset() { *this = ScriptRunner{}; }

  private:
    void capture(ScriptHost& h, const ScriptHost::Dialog& d);
    size_t next_ = 0;
    bool waiting_ = false;
    std::chrono::steady_clock::time_point wait_start_{};  // the last progress seen during the wait
    uint64_t calls_seen_ = 0;                             // platform calls then
    int robot_due_ms_ = -1;  // as the last look left them: clock ms until the robot acts
    int wait_left_ms_ = -1;  // and real ms until the wait times out (-1: not at all)
    int sleep_left_ms_ = -1;  // and clock ms until a `sleep` ends
    bool sleeping_ = false;
    uint32_t sleep_until_ = 0;  // clock ms
    int dialogs_captured_ = 0;
    bool capture_failed_ = false;                // said once
    std::unordered_set<uint64_t> dialogs_seen_;  // hashes of the dialogs captured
    bool program_ = false;
};

// The script and robot of the program's one personality.
ScriptRunner& program_script();

}  // namespace ui
