// The input script and the dialog robot on PM windows, run whenever a
// message loop finds nothing to do (the program waits for input).
//
// Actions run one after another; a `wait` holds the script until its
// condition holds, giving up after the machine's wait time-out with a
// message and exit status 1. Keys and typing go through the host's input
// queue, clicks are mouse presses at the middle of the control, menu
// choices go through the menus by the texts they show (without '~').
// Dialogs and controls are named by their text or by "#id" (PM's dialogs
// often have no title). The robot presses the default button of a modal
// dialog that has waited long enough while the script waits or has ended,
// never the dialog a `wait dialog` is waiting for; with a screenshot
// directory every dialog is captured once, when it first waits for input,
// named by its order and its title (its id when it has none), without spaces.
#include <strings.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "host/keys.h"
#include "host/machine.h"
#include "ui/script_choice.h"
#include "win_control.h"
#include "win_dialog.h"
#include "win_internal.h"

namespace pm::wm {

namespace {

struct ScriptState {
    size_t next = 0;
    bool waiting = false;
    std::chrono::steady_clock::time_point wait_start{};
    int dialogs_captured = 0;
    uint64_t calls_seen = 0;
    int robot_due_ms = -1;  // machine ms until the robot presses, -1: not waiting for it
    int wait_left_ms = -1;  // wall ms until a script wait times out, -1: none
    bool program = false;
};

ScriptState& SS() {
    static ScriptState s;
    return s;
}

[[noreturn]] void Fail(const host::ScriptAction* a, const std::string& what) {
    const host::Options& o = host::machine().options();
    if (a)
        std::fprintf(stderr, "%s: script %s:%d: %s\n", o.program.c_str(), o.script.c_str(), a->line,
                     what.c_str());
    else
        std::fprintf(stderr, "%s: %s\n", o.program.c_str(), what.c_str());
    std::fflush(stderr);
    std::exit(1);
}

std::string FileNamePart(const std::string& s) {
    std::string out;
    for (char c : s) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == ' ' || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' ||
            c == '"' || c == '<' || c == '>' || c == '|')
            out += '_';
        else
            out += c;
    }
    while (!out.empty() && (out.back() == '_' || out.back() == '.')) out.pop_back();
    return out;
}

// A dialog's name for scripts and captures: its title, or "#id" without one.
std::string DialogName(Wnd* dlg) {
    return dlg->text.empty() ? "#" + std::to_string(dlg->id) : dlg->text;
}

// A quoted "#41" names by id too: it is how an untitled dialog is known
// (its captures carry the id).
ui::Target TargetOf(const host::ScriptAction& a) {
    ui::Target t;
    t.id = a.id;
    if (a.id < 0 && !a.texts.empty()) t.text = a.texts[0];
    const std::string& s = t.text;
    if (t.id < 0 && s.size() > 1 && s[0] == '#' &&
        s.find_first_not_of("0123456789", 1) == std::string::npos && s.size() < 7) {
        t.id = std::atoi(s.c_str() + 1);
        t.text.clear();
    }
    return t;
}

std::vector<ui::ControlView> Views(const std::vector<Wnd*>& all) {
    std::vector<ui::ControlView> v;
    for (Wnd* c : all)
        v.push_back({RoleOf(c), c->id, c->text, c->node.visible, !(c->style & WS_DISABLED)});
    return v;
}

// Whether the dialog is the one a `wait dialog` names (by title or by template id).
bool Named(Wnd* dlg, const ui::Target& t) {
    return ui::dialog_matches(dlg->text, dlg->id, t);
}

Wnd* MainFrame() {
    for (auto it = D().root().children.rbegin(); it != D().root().children.rend(); ++it)
        if (Wnd* w = W(*it); w && IsFrame(w) && !IsDialog(w) && !w->owner) return w;
    return nullptr;
}

Wnd* WaitingDialog() {
    ModalLoop* m = CurrentModal();
    if (!m || m->menu || !m->dialog || !W(m->dialog->hwnd) || m->ended) return nullptr;
    if (!D().shown(m->dialog->node)) return nullptr;
    return m->dialog;
}

Wnd* FindControl(Wnd* parent, const ui::Target& t) {
    std::vector<Wnd*> all = DialogItems(parent);
    int i = ui::find_control(Views(all), t, '~');
    return i >= 0 ? all[i] : nullptr;
}

void ClickAt(Wnd* c) {
    raster::Rect r = c->node.frame;
    host::machine().inject(host::left_click_events((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

void Capture(ModalLoop* m) {
    host::Machine& mach = host::machine();
    m->captured = true;
    if (mach.options().screenshots.empty()) return;
    char num[16];
    std::snprintf(num, sizeof num, "%03d-", ++SS().dialogs_captured);
    std::string name =
        m->dialog->text.empty() ? std::to_string(m->dialog->id) : FileNamePart(m->dialog->text);
    if (name.empty()) name = "dialog";
    std::string file = num + name + ".png";
    P().hide();
    std::string err;
    if (!mach.screenshot(file, &err))
        std::fprintf(stderr, "%s: screenshot %s: %s\n", mach.options().program.c_str(),
                     file.c_str(), err.c_str());
}

// The robot's press: the default button, else OK, else Cancel.
void Dismiss(Wnd* dlg) {
    std::vector<Wnd*> all = DialogItems(dlg);
    int i = ui::robot_choice(Views(all), {DialogDefaultId(dlg), DID_OK, DID_CANCEL});
    USHORT id = i >= 0 ? all[i]->id : static_cast<USHORT>(DID_CANCEL);
    WinPostMsg(dlg->hwnd, WM_COMMAND, MPFROMSHORT(id),
               MPFROM2SHORT(i >= 0 ? CMDSRC_PUSHBUTTON : CMDSRC_OTHER, FALSE));
}

}  // namespace

void IdleWakeUp(int& clock_ms, int& real_ms) {
    clock_ms = SS().robot_due_ms;
    real_ms = SS().wait_left_ms;
}

void SetProgramRunning() {
    SS().program = true;
}

bool IdleHook() {
    host::Machine& m = host::machine();
    ScriptState& st = SS();
    const auto& script = m.script();
    uint32_t now = m.ms_counter();
    ModalLoop* modal = CurrentModal();
    Wnd* dlg = WaitingDialog();
    st.robot_due_ms = st.wait_left_ms = -1;
    if (dlg && modal->waiting_since == 0) {
        modal->waiting_since = now ? now : 1;
        Capture(modal);
    }
    const host::ScriptAction* a = st.next < script.size() ? &script[st.next] : nullptr;
    ui::Target waited;
    bool waiting_for_dialog = false;
    bool in_wait = false;
    using K = host::ScriptAction::Kind;
    if (a) {
        switch (a->kind) {
            case K::WaitDialog:
            case K::WaitIdle:
            case K::Quit: {
                bool ok;
                if (a->kind == K::WaitDialog) {
                    waited = TargetOf(*a);
                    waiting_for_dialog = true;
                    ok = dlg && Named(dlg, waited);
                } else {
                    ok = !modal && !MenuLoopActive();
                }
                if (ok) {
                    st.waiting = false;
                    ++st.next;
                    if (a->kind == K::Quit)
                        if (Wnd* f = MainFrame())
                            WinPostMsg(f->hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE),
                                       MPFROM2SHORT(CMDSRC_MENU, FALSE));
                    return true;
                }
                // Waits are timed on the wall clock (a virtual clock may race
                // ahead) and time out on inactivity: any platform call since
                // the last look starts the time again.
                auto wall = std::chrono::steady_clock::now();
                if (!st.waiting || m.platform_calls() != st.calls_seen) {
                    st.waiting = true;
                    st.wait_start = wall;
                    st.calls_seen = m.platform_calls();
                }
                long long idle_ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(wall - st.wait_start)
                        .count();
                st.wait_left_ms =
                    static_cast<int>(std::max(0LL, m.options().wait_timeout_ms - idle_ms));
                if (idle_ms > m.options().wait_timeout_ms) {
                    std::string up = dlg ? " (the dialog up is \"" + DialogName(dlg) + "\")" : "";
                    if (a->kind == K::WaitDialog)
                        Fail(a, "timed out after " + std::to_string(m.options().wait_timeout_ms) +
                                    " ms waiting for dialog " + ui::describe(waited) + up);
                    Fail(a, "timed out after " + std::to_string(m.options().wait_timeout_ms) +
                                " ms waiting for the program to be idle" + up);
                }
                in_wait = true;
                break;
            }
            case K::Menu: {
                ++st.next;
                Wnd* target = MainFrame();
                if (Wnd* act = ActiveFrame(); act && !IsDialog(act) && Child(act, FID_MENU))
                    target = act;
                std::string err;
                if (!target || !ScriptMenu(target, a->texts, err))
                    Fail(a, err.empty() ? "no menu to choose from" : err);
                return true;
            }
            case K::Key:
                ++st.next;
                m.inject(host::keystroke_events(a->key));
                return true;
            case K::Type:
                ++st.next;
                if (!a->texts.empty()) m.inject(host::typing_events(a->texts[0]));
                return true;
            case K::Click: {
                ++st.next;
                ui::Target t = TargetOf(*a);
                Wnd* where = ActiveDialog();
                if (!where) where = ActiveFrame();
                Wnd* c = where ? FindControl(where, t) : nullptr;
                if (!c)
                    Fail(a, "no control " + ui::describe(t) + " in the active dialog" +
                                (where ? " \"" + DialogName(where) + "\"" : ""));
                ClickAt(c);
                return true;
            }
            case K::Screenshot: {
                ++st.next;
                P().hide();
                std::string err;
                if (!m.screenshot(a->texts.empty() ? "screenshot.png" : a->texts[0], &err))
                    Fail(a, "screenshot: " + err);
                return true;
            }
            case K::Sleep:
                ++st.next;
                Present();
                m.sleep_ms(a->ms);
                return true;
        }
    }
    if (m.options().auto_dismiss && (in_wait || !a) && dlg && !MenuLoopActive()) {
        bool the_scripts = waiting_for_dialog && Named(dlg, waited);
        if (!the_scripts) {
            uint32_t so_far = now - modal->waiting_since;
            uint32_t due = static_cast<uint32_t>(std::max(0, m.options().auto_dismiss_ms));
            if (so_far >= due) {
                Dismiss(dlg);
                modal->waiting_since = now ? now : 1;  // once per wait
                return true;
            }
            st.robot_due_ms = static_cast<int>(due - so_far);
            return false;
        }
    }
    if (st.program && !a && !m.has_window() && !Q().has_timers() &&
        !(m.options().auto_dismiss && dlg)) {
        Fail(nullptr,
             m.options().script.empty()
                 ? "the program waits for input, but there is no screen window and no script"
                 : "the program waits for input, but the script has ended (end it with `quit`)");
    }
    return false;
}

}  // namespace pm::wm
