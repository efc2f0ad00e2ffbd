// The input script and the dialog robot, run whenever a message loop finds
// nothing to do (the program waits for input).
//
// Actions run one after another; a `wait` holds the script until its
// condition holds, giving up after the machine's wait time-out with a
// message and exit status 1. Keys and typing go through the host's input
// queue, clicks are mouse presses at the middle of the button, menu choices
// drive the menu loop. The robot presses the default button of a modal
// dialog that has waited long enough while the script waits or has ended,
// but never the dialog a `wait dialog` is waiting for; with a screenshot
// directory every dialog is captured once, when it first waits for input.
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "host/keys.h"
#include "host/machine.h"
#include "ui/script_choice.h"
#include "user_dialog.h"
#include "user_draw.h"

namespace win::user {

namespace {

struct ScriptState {
    size_t next = 0;
    bool waiting = false;
    std::chrono::steady_clock::time_point wait_start{};  // the last progress seen during the wait
    uint64_t calls_seen = 0;  // platform calls then: any call since is progress
    // For WaitForInput, as the last IdleHook left them: clock ms until the
    // robot acts and real ms until the wait times out (-1: not at all).
    int robot_due_ms = -1;
    int wait_left_ms = -1;
    int dialogs_captured = 0;
    std::unordered_set<uint64_t> dialogs_seen;  // hashes of the dialogs captured: each look once
    bool program = false;  // started through the program entry
};

ScriptState& SS() {
    static ScriptState s;
    return s;
}

[[noreturn]] void Fail(const host::ScriptAction* a, const std::string& what) {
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
    std::exit(1);
}

Wnd* MainWindow() {
    for (auto it = D().root().children.rbegin(); it != D().root().children.rend(); ++it)
        if (W(*it) && !W(*it)->owner && !IsDialog(W(*it))) return W(*it);
    for (auto it = D().root().children.rbegin(); it != D().root().children.rend(); ++it)
        if (W(*it)) return W(*it);
    return nullptr;
}

// The dialog whose modal loop is the innermost one now (it is the one waiting).
Wnd* WaitingDialog() {
    ModalLoop* m = CurrentModal();
    if (!m || m->menu || !m->dialog || !W(m->dialog->hwnd)) return nullptr;
    if (!D().shown(m->dialog->node)) return nullptr;
    return m->dialog;
}

// The controls of a window (a dialog's, in template order) as scripts see them.
std::vector<Wnd*> Children(Wnd* parent) {
    std::vector<Wnd*> v;
    for (desktop::Node* n : parent->node.children)
        if (Wnd* c = W(n)) v.push_back(c);
    return v;
}

std::vector<ui::ControlView> Views(const std::vector<Wnd*>& all) {
    std::vector<ui::ControlView> v;
    for (Wnd* c : all) v.push_back({RoleOf(c), c->id, c->text, c->node.visible, !(c->style & WS_DISABLED)});
    return v;
}

ui::Target TargetOf(const host::ScriptAction& a) {
    ui::Target t;
    t.id = a.id;
    if (a.id < 0 && !a.texts.empty()) t.text = a.texts[0];
    return t;
}

// Whether the dialog is the one a `wait dialog` names.
bool Named(Wnd* dlg, const ui::Target& t) { return ui::dialog_matches(dlg->text, DialogTemplateNumber(dlg), t); }

void ClickAt(Wnd* c) {
    raster::Rect r = c->node.client;
    host::machine().inject(host::left_click_events((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// A 64-bit FNV-1a hash of the pixels of an area of the screen and where it is.
uint64_t AreaHash(const raster::Surface& s, raster::Rect r) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, s.width());
    r.bottom = std::min(r.bottom, s.height());
    uint64_t h = 14695981039346656037ull;
    auto mix = [&](const uint8_t* p, size_t n) {
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    int where[4] = {r.left, r.top, r.right, r.bottom};
    mix(reinterpret_cast<const uint8_t*>(where), sizeof where);
    if (r.right <= r.left || r.bottom <= r.top) return h;
    const int bits = s.format() == raster::Format::Mono1    ? 1
                     : s.format() == raster::Format::Index8 ? 8
                                                            : 32;
    const size_t from = static_cast<size_t>(r.left) * bits / 8;
    const size_t to = (static_cast<size_t>(r.right) * bits + 7) / 8;
    for (int y = r.top; y < r.bottom; ++y) mix(s.row(y) + from, to - from);
    return h;
}

// Each dialog is captured when it first waits for input, unless one that
// looked the same to the pixel was captured before (Demo mode shows the
// same boxes over and over).
void Capture(ModalLoop* m) {
    host::Machine& mach = host::machine();
    m->captured = true;
    if (mach.options().screenshots.empty()) return;
    P().hide();
    if (!SS().dialogs_seen.insert(AreaHash(mach.screen(), m->dialog->node.frame)).second) return;
    std::string file = ui::capture_name(++SS().dialogs_captured, m->dialog->text, DialogTemplateName(m->dialog));
    std::string err;
    if (!mach.screenshot(file, &err)) std::fprintf(stderr, "%s: screenshot %s: %s\n", mach.options().program.c_str(), file.c_str(), err.c_str());
}

// Presses the default button (or OK, Cancel, Yes) of a dialog.
bool Dismiss(Wnd* dlg) {
    std::vector<Wnd*> all = Children(dlg);
    int i = ui::robot_choice(Views(all), {DialogDefaultId(dlg), IDOK, IDCANCEL, IDYES});
    if (i >= 0) {
        PostMessage(dlg->hwnd, WM_COMMAND, all[i]->id, MAKELONG(HandleToWord(all[i]->hwnd), BN_CLICKED));
        return true;
    }
    // A dialog without such buttons: as if Escape was pressed.
    PostMessage(dlg->hwnd, WM_COMMAND, IDCANCEL, 0);
    return true;
}

}  // namespace

void SetProgramRunning() { SS().program = true; }

void ResetScriptState() { SS() = ScriptState{}; }

void IdleWakeUp(int& clock_ms, int& real_ms) {
    clock_ms = SS().robot_due_ms;
    real_ms = SS().wait_left_ms;
}

bool IdleHook() {
    host::Machine& m = host::machine();
    ScriptState& st = SS();
    const auto& script = m.script();
    uint32_t now = m.ms_counter();
    ModalLoop* modal = CurrentModal();
    Wnd* dlg = WaitingDialog();
    st.robot_due_ms = st.wait_left_ms = -1;
    if (dlg && !modal->captured) {
        modal->waiting_since = now;
        Capture(modal);
    }
    const host::ScriptAction* a = st.next < script.size() ? &script[st.next] : nullptr;
    ui::Target waited;  // the dialog a `wait dialog` waits for
    bool waiting_for_dialog = false;
    bool in_wait = false;
    if (a) {
        switch (a->kind) {
            case host::ScriptAction::Kind::WaitDialog:
            case host::ScriptAction::Kind::WaitIdle:
            case host::ScriptAction::Kind::Quit: {
                bool ok = false;
                if (a->kind == host::ScriptAction::Kind::WaitDialog) {
                    waited = TargetOf(*a);
                    waiting_for_dialog = true;
                    ok = dlg && Named(dlg, waited);
                } else {
                    ok = !modal && !MenuLoopActive();
                }
                if (ok) {
                    st.waiting = false;
                    ++st.next;
                    if (a->kind == host::ScriptAction::Kind::Quit) {
                        if (Wnd* mw = MainWindow()) PostMessage(mw->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
                    }
                    return true;
                }
                // Waits are timed on the wall clock (a virtual clock may race
                // ahead) and time out on inactivity: any platform call since the
                // last look (a message, a paint, a dialog, drawing) starts the
                // time again, so a long run that progresses never times out.
                auto wall = std::chrono::steady_clock::now();
                if (!st.waiting || m.platform_calls() != st.calls_seen) {
                    st.waiting = true;
                    st.wait_start = wall;
                    st.calls_seen = m.platform_calls();
                }
                const long long idle_ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(wall - st.wait_start)
                        .count();
                st.wait_left_ms =
                    static_cast<int>(std::max(0LL, m.options().wait_timeout_ms - idle_ms));
                if (idle_ms > m.options().wait_timeout_ms) {
                    if (a->kind == host::ScriptAction::Kind::WaitDialog)
                        Fail(a, "timed out: nothing happened for " +
                                    std::to_string(m.options().wait_timeout_ms) +
                                    " ms while waiting for dialog " + ui::describe(waited) +
                                    (dlg ? " (the dialog up is \"" + dlg->text + "\")" : ""));
                    Fail(a, std::string("timed out: nothing happened for ") +
                                std::to_string(m.options().wait_timeout_ms) +
                                " ms while waiting for the program to be idle" +
                                (dlg ? " (dialog \"" + dlg->text + "\" is up)" : ""));
                }
                in_wait = true;
                break;
            }
            case host::ScriptAction::Kind::Menu: {
                ++st.next;
                Wnd* target = MainWindow();
                if (Wnd* act = ActiveWnd(); act && !IsDialog(act)) target = act;
                std::string err;
                if (!target || !ScriptMenu(target, a->texts, err)) Fail(a, err.empty() ? "no menu to choose from" : err);
                return true;
            }
            case host::ScriptAction::Kind::Key:
                ++st.next;
                m.inject(host::keystroke_events(a->key));
                return true;
            case host::ScriptAction::Kind::Type:
                ++st.next;
                if (!a->texts.empty()) m.inject(host::typing_events(a->texts[0]));
                return true;
            case host::ScriptAction::Kind::Click: {
                ++st.next;
                ui::Target t = TargetOf(*a);
                Wnd* where = ActiveDialog();
                if (!where) where = ActiveWnd();
                std::vector<Wnd*> all = where ? Children(where) : std::vector<Wnd*>{};
                int i = ui::find_control(Views(all), t, '&');
                if (i < 0)
                    Fail(a, std::string(t.by_id() ? "no control " : "no button ") + ui::describe(t) +
                                " in the active dialog" + (where ? " \"" + where->text + "\"" : ""));
                // A press and release at its middle, as a user's: a check box or
                // radio button gets what a mouse click gives it.
                ClickAt(all[i]);
                return true;
            }
            case host::ScriptAction::Kind::Screenshot: {
                ++st.next;
                P().hide();
                std::string err;
                if (!m.screenshot(a->texts.empty() ? "screenshot.png" : a->texts[0], &err)) Fail(a, "screenshot: " + err);
                return true;
            }
            case host::ScriptAction::Kind::Sleep:
                ++st.next;
                Present();
                m.sleep_ms(a->ms);
                return true;
        }
    }
    // The robot.
    if (m.options().auto_dismiss && (in_wait || !a) && dlg && !MenuLoopActive()) {
        bool the_scripts = waiting_for_dialog && Named(dlg, waited);
        if (!the_scripts) {
            const uint32_t waited = now - modal->waiting_since;
            const uint32_t due = static_cast<uint32_t>(std::max(0, m.options().auto_dismiss_ms));
            if (waited >= due) {
                Dismiss(dlg);
                modal->waiting_since = now;  // once per wait
                return true;
            }
            st.robot_due_ms = static_cast<int>(due - waited);
            return false;
        }
    }
    // Headless, with nothing left that could bring input, waiting would never end.
    if (st.program && !a && !m.has_window() && !Q().has_timers() && !(m.options().auto_dismiss && dlg)) {
        Fail(nullptr, m.options().script.empty()
                          ? "the program waits for input, but there is no screen window and no script"
                          : "the program waits for input, but the script has ended (end it with `quit`)");
    }
    return false;
}

}  // namespace win::user
