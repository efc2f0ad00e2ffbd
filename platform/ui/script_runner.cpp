/*
 * Carries out a parsed input script one action at a time and dismisses waiting dialogs after a
 * delay. Each idle() call first captures a dialog newly seen waiting, then honours a running
 * sleep, then looks at the next action; the robot gets its turn only when the script is held by a
 * wait or has run out. When idle() returns false, the countdowns it has left in the runner tell
 * wait_for_input() how long it may block, so idle() has to run before it. Failures end the process
 * from inside these calls.
 */
#include "script_runner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/keys.h"
#include "host/machine.h"

namespace ui {

namespace {

// Callers go on as if the failed check had passed, for example by indexing with a control number
// that was -1, so this must not return. A null `a` means no action is to blame, and the script and
// line are left out.
[[noreturn]] void fail(const host::ScriptAction* a, const std::string& what, int status = 1) {
    const host::Options& o = host::machine().options();
    // Captions and texts come from the script and the program: no raw control bytes to the
    // terminal.
    const std::string said = host::printable(what);
    if (a)
        std::fprintf(stderr, "%s: script %s:%d: %s\n", o.program.c_str(),
                     host::printable(o.script).c_str(), a->line, said.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", o.program.c_str(), said.c_str());
    std::fflush(stderr);
    std::exit(status);
}

// A line on stderr about an action that ran otherwise than written.
void note(const host::ScriptAction* a, const std::string& what) {
    // Unlike fail(), this needs a non-null action, and the script goes on afterwards.
    const host::Options& o = host::machine().options();
    std::fprintf(stderr, "%s: script %s:%d: %s\n", o.program.c_str(),
                 host::printable(o.script).c_str(), a->line, host::printable(what).c_str());
    std::fflush(stderr);
}

// A 64-bit FNV-1a hash of the pixels of an area of the screen and where it is.
uint64_t area_hash(const raster::Surface& s, Rect r) {
    // Clipping to the surface keeps the row reads below inside its memory when a dialog hangs over
    // the screen's edge.
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, s.width());
    r.bottom = std::min(r.bottom, s.height());
    uint64_t h = 14695981039346656037ull;
    auto mix = [&](const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // With the clipped edges in the hash, a dialog that comes up again at another place counts as
    // a new one.
    int where[4] = {r.left, r.top, r.right, r.bottom};
    mix(reinterpret_cast<const uint8_t*>(where), sizeof where);
    // Without this return, an area wholly off to one side would have its right edge before its
    // left, and the unsigned `to - from` would wrap to a huge length.
    if (r.right <= r.left || r.bottom <= r.top) return h;
    const int bits = s.format() == raster::Format::Mono1    ? 1
                     : s.format() == raster::Format::Index8 ? 8
                                                            : 32;
    // The range is widened to whole bytes. At 1 bit per pixel, left 10 and right 21 give from 1
    // and to 3, so bytes 1 and 2 are hashed, which cover pixels 8 to 23 and thus a few neighbours
    // of the area.
    const size_t from = static_cast<size_t>(r.left) * bits / 8;
    const size_t to = (static_cast<size_t>(r.right) * bits + 7) / 8;
    for (int y = r.top; y < r.bottom; ++y) mix(s.row(y) + from, to - from);
    return h;
}

// A quoted "#41" names by id as #41 does: it is how an untitled dialog is
// known (its captures carry the id).
Target target_of(const host::ScriptAction& a) {
    Target t;
    t.id = a.id;
    t.capture = a.name;
    // Text counts only when the action gave neither an id nor a name.
    if (a.id < 0 && a.name.empty() && !a.texts.empty()) t.text = a.texts[0];
    const std::string& s = t.text;
    // One to five digits are accepted, which keeps atoi within an int. "#41" becomes id 41, while
    // "#" alone and "#123456" remain plain text.
    if (t.id < 0 && s.size() > 1 && s.size() < 7 && s[0] == '#' &&
        s.find_first_not_of("0123456789", 1) == std::string::npos) {
        t.id = std::atoi(s.c_str() + 1);
        t.text.clear();
    }
    return t;
}

}  // namespace

ScriptRunner& program_script() {
    static ScriptRunner r;
    return r;
}

void ScriptRunner::capture(ScriptHost& h, const ScriptHost::Dialog& d) {
    host::Machine& mach = host::machine();
    // Set before the directory check, so idle() handles each wait's first look once even when no
    // captures are wanted.
    d.wait->captured = true;
    if (mach.options().screenshots.empty()) return;
    // The pointer goes before the hash is taken, not just before the capture, or its position
    // could make two equal dialogs look different.
    h.hide_pointer();
    // A look already in the set returns here without using up a capture number.
    if (!dialogs_seen_.insert(area_hash(mach.screen(), d.frame)).second) return;
    std::string file = capture_name(++dialogs_captured_, d.caption, d.name);
    std::string err;
    // The screenshot is tried first in the condition, so later dialogs are still attempted after a
    // failure and only the message is held back.
    if (!mach.screenshot(file, &err) && !capture_failed_) {
        std::fprintf(stderr, "%s: dialog captures not written: %s\n",
                     mach.options().program.c_str(), host::printable(err).c_str());
        capture_failed_ = true;
        host::note_output_failure();
    }
}

bool ScriptRunner::idle(ScriptHost& h) {
    using K = host::ScriptAction::Kind;
    host::Machine& m = host::machine();
    const auto& script = m.script();
    uint32_t now = m.ms_counter();
    ScriptHost::Dialog dlg;
    bool has_dlg = h.waiting_dialog(dlg);
    bool modal = h.modal();
    // Cleared on every look, because a countdown left from an earlier one would cut the next wait
    // short.
    robot_due_ms_ = wait_left_ms_ = sleep_left_ms_ = -1;
    if (has_dlg && !dlg.wait->captured) {
        dlg.wait->waiting_since = now;
        capture(h, dlg);
    }
    if (sleeping_) {
        // The signed difference stays right when the 32-bit counter wraps: with an end at 5 and
        // now at 0xFFFFFFFB, 10 ms are left.
        const int32_t left = static_cast<int32_t>(sleep_until_ - now);
        if (left > 0) {
            sleep_left_ms_ = left;
            // Returning here holds back the robot as well as the next action until the sleep is
            // over.
            return false;
        }
        sleeping_ = false;
    }
    const host::ScriptAction* a = next_ < script.size() ? &script[next_] : nullptr;
    Target waited;  // the dialog a `wait dialog` waits for
    bool waiting_for_dialog = false;
    bool in_wait = false;
    auto named = [&](const Target& t) {
        return has_dlg && dialog_matches(dlg.caption, dlg.id, dlg.name, t);
    };
    if (a) {
        switch (a->kind) {
            case K::WaitDialog:
            case K::WaitIdle:
            case K::Quit: {
                bool ok = false;
                if (a->kind == K::WaitDialog) {
                    waited = target_of(*a);
                    waiting_for_dialog = true;
                    ok = named(waited);
                } else {
                    // `quit` shares this test, so it is held until no dialog or menu loop runs.
                    ok = !modal && !h.menu_loop();
                }
                if (ok) {
                    // Makes the next wait start its own time-out instead of inheriting this one's.
                    waiting_ = false;
                    ++next_;
                    if (a->kind == K::Quit) h.quit();
                    return true;
                }
                // Waits are timed on the wall clock (a virtual clock may race
                // ahead) and time out on inactivity: any platform call since the
                // last look (a message, a paint, a dialog, drawing) starts the
                // time again, so a long run that progresses never times out.
                auto wall = std::chrono::steady_clock::now();
                if (!waiting_ || m.platform_calls() != calls_seen_) {
                    waiting_ = true;
                    wait_start_ = wall;
                    calls_seen_ = m.platform_calls();
                }
                const long long idle_ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(wall - wait_start_)
                        .count();
                // Clamped at 0 because -1 means that no wait is running. With a time-out of 5000
                // and 1200 ms idle, 3800 are left.
                wait_left_ms_ =
                    static_cast<int>(std::max(0LL, m.options().wait_timeout_ms - idle_ms));
                if (idle_ms > m.options().wait_timeout_ms) {
                    if (a->kind == K::WaitDialog)
                        fail(a, "timed out: nothing happened for " +
                                    std::to_string(m.options().wait_timeout_ms) +
                                    " ms while waiting for dialog " + describe(waited) +
                                    (!has_dlg ? ""
                                     : dlg.caption.empty()
                                         ? " (the dialog up is #" + capture_part("", dlg.name) + ")"
                                         : " (the dialog up is \"" + dlg.caption + "\")"));
                    fail(a, std::string("timed out: nothing happened for ") +
                                std::to_string(m.options().wait_timeout_ms) +
                                " ms while waiting for the program to be idle" +
                                (has_dlg ? " (dialog \"" + dlg.caption + "\" is up)" : ""));
                }
                // Only a wait that still holds leaves the switch by `break`; the other actions
                // return, so the robot code below never runs in the same look as one of them.
                in_wait = true;
                break;
            }
            case K::Menu: {
                // The script moves on before the choice is made, so a message loop run inside
                // choose_menu() that comes back to idle() finds the next action and not this one
                // again.
                ++next_;
                std::string err;
                if (!h.choose_menu(a->texts, err))
                    fail(a, err.empty() ? "no menu to choose from" : err);
                return true;
            }
            case K::Key:
                ++next_;
                m.inject(host::keystroke_events(a->key));
                return true;
            case K::Type:
                ++next_;
                if (!a->texts.empty()) m.inject(host::typing_events(a->texts[0]));
                return true;
            case K::Click: {
                ++next_;
                Target t = target_of(*a);
                std::vector<ControlView> controls;
                std::vector<Rect> where;
                std::string caption;
                bool any = h.active_controls(controls, where, caption);
                // `where` runs parallel to `controls`, so the index found in one picks the
                // rectangle in the other.
                int i = any ? find_control(controls, t, h.marker()) : -1;
                if (i < 0)
                    fail(a, std::string(t.by_id() ? "no control " : "no button ") + describe(t) +
                                " in the active dialog" + (any ? " \"" + caption + "\"" : ""));
                // A press and release at its middle, as a user's: a check box or
                // radio button gets what a mouse click gives it.
                const Rect& r = where[i];
                m.inject(host::left_click_events((r.left + r.right) / 2, (r.top + r.bottom) / 2));
                return true;
            }
            case K::Screenshot: {
                ++next_;
                h.hide_pointer();
                std::string err;
                if (!m.screenshot(a->texts.empty() ? "screenshot.png" : a->texts[0], &err))
                    fail(a, "screenshot: " + err, host::kOutputFailed);
                return true;
            }
            case K::Size: {
                ++next_;
                Rect frame, c;
                TrackLimits lim;
                if (!h.main_window().get(frame, c, lim)) fail(a, "no main window to size");
                c = size_main_client(h.main_window(), a->x, a->y);
                if (c.width() != a->x || c.height() != a->y)
                    note(a, "size " + std::to_string(a->x) + " " + std::to_string(a->y) +
                                ": the window cannot take that size; its client is " +
                                std::to_string(c.width()) + " x " + std::to_string(c.height()));
                return true;
            }
            case K::Move: {
                ++next_;
                MainWindowHost& mw = h.main_window();
                Rect frame, client;
                TrackLimits lim;
                if (!mw.get(frame, client, lim)) fail(a, "no main window to move");
                // Restoring can change the frame, so it is read again before the offset to the new
                // position is worked out from it.
                if (!mw.restored()) {
                    mw.restore();
                    mw.get(frame, client, lim);
                }
                // The target is turned into a shift: a frame at left 40 moved to x 100 is
                // translated by 60 and keeps its size.
                mw.place(frame.translated(a->x - frame.left, a->y - frame.top));
                return true;
            }
            case K::Sleep:
                // Waited for in wait_for_input, like a timer.
                ++next_;
                sleeping_ = a->ms > 0;
                // A negative time is clamped to 0, since the cast to unsigned would turn it into a
                // very long one.
                sleep_until_ = now + static_cast<uint32_t>(std::max(a->ms, 0));
                return true;
        }
    }
    // The robot.
    if (m.options().auto_dismiss && (in_wait || !a) && has_dlg && !h.menu_loop()) {
        bool the_scripts = waiting_for_dialog && named(waited);
        if (!the_scripts) {
            // Unsigned subtraction gives the right elapsed time across a wrap of the counter.
            const uint32_t waited_ms = now - dlg.wait->waiting_since;
            const uint32_t due = static_cast<uint32_t>(std::max(0, m.options().auto_dismiss_ms));
            if (waited_ms >= due) {
                std::vector<int> ids = h.robot_ids();
                std::vector<ControlView> controls = h.waiting_controls();
                int i = -1;
                // Ids are tried one at a time, so their order decides which button is pressed.
                for (int id : ids) {
                    i = robot_choice(controls, {id});
                    if (i >= 0) break;
                }
                if (i >= 0)
                    h.press(i);
                else
                    h.cancel();  // a dialog without such buttons: as if Escape was pressed
                dlg.wait->waiting_since = now;  // once per wait
                return true;
            }
            // With a delay of 500 and 120 ms waited, the robot is due in 380.
            robot_due_ms_ = static_cast<int>(due - waited_ms);
            return false;
        }
    }
    // Headless, with nothing left that could bring input, waiting would never end.
    if (program_ && !a && !m.has_window() && !h.has_timers() &&
        !(m.options().auto_dismiss && has_dlg)) {
        fail(nullptr,
             m.options().script.empty()
                 ? "the program waits for input, but there is no screen window and no script"
                 : "the program waits for input, but the script has ended (end it with `quit`)");
    }
    return false;
}

void ScriptRunner::wait_for_input(const desktop::Queue& q, desktop::Pointer& p) const {
    host::Machine& m = host::machine();
    p.draw();
    m.present();
    // A negative result means no timer is pending; the robot's and the sleep's countdowns then
    // replace it or shorten it, so a timer in 200 ms and a robot due in 80 give 80.
    int t = q.next_timer_in(m.ms_counter());
    if (m.timers_fire_when_idle() && t >= 0) t = 0;
    if (robot_due_ms_ >= 0 && (t < 0 || robot_due_ms_ < t)) t = robot_due_ms_;
    if (sleep_left_ms_ >= 0 && (t < 0 || sleep_left_ms_ < t)) t = sleep_left_ms_;
    host::Event ev;
    bool got = false;
    if (m.has_window()) {
        // The 50 ms cap brings control back regularly, so the script's time-out gets checked
        // without entering into this wait.
        got = m.wait_event(ev, t < 0 ? 50 : std::min(t, 50));
    } else if (t >= 0) {
        // The time left for a script wait is in real milliseconds and `t` is in clock ones, so
        // they can be compared only on a real clock.
        if (wait_left_ms_ >= 0 && m.clock().kind() == host::ClockKind::Real)
            t = std::min(t, wait_left_ms_ + 1);
        got = m.wait_event(ev, t);
    } else if (wait_left_ms_ >= 0) {
        // The extra millisecond matters because idle() gives up only when the idle time exceeds
        // the limit: at exactly 5000 of 5000 it would still wait.
        got = m.wait_event_real(ev, wait_left_ms_ + 1);
    }
    if (got) m.inject(ev);
}

}  // namespace ui
