// Messages: sending (a direct call of the window procedure, so sends nest),
// posting, and retrieval from the one queue in the platform's order:
// posted messages, then input, then WM_QUIT, then WM_PAINT for a window
// with an update region, then WM_TIMER for a due timer. Host input is turned
// into messages as it is read: keys go to the focus (or, as system keys, to
// the active window), the mouse to the capture or the window under it.
#include <algorithm>
#include <cstring>
#include <optional>

#include "desktop/session.h"
#include "host/keys.h"
#include "host/machine.h"
#include "user_internal.h"

namespace win::user {

using raster::Point;
using raster::Rect;

namespace {

// Quitting is a flag, not a queued message: FetchMessage makes up WM_QUIT when the queue has
// nothing that fits the filter. Messages posted after PostQuit are therefore still delivered
// first, and two calls give one WM_QUIT with the later code.
bool g_quit = false;
int g_quit_code = 0;
uint8_t g_keys[256] = {};  // bit 7 down, bit 0 toggled
// Position and time of the last message removed from the queue. Peeked messages leave them alone,
// and so do WM_QUIT, WM_PAINT and WM_TIMER, which do not pass through NoteTaken.
DWORD g_msg_pos = 0;
LONG g_msg_time = 0;
int g_send_depth = 0;
Point g_last_mouse{-1, -1};
// The cursor shape follows the mouse when mouse input is read. A retrieval
// that takes only other messages (a keyboard pump during a long command)
// leaves the question for later, so a cursor the program set (the busy
// cursor) stays up even though SetCursorPos queued a move.
bool g_mouse_wanted = true;
// Holds the handle, not the Wnd pointer, because the window may be destroyed before the question
// is asked; AskCursor looks it up again.
struct PendingSetCursor {
    HWND target = nullptr;
    int hit = 0;
    unsigned base = 0;
};
std::optional<PendingSetCursor> g_set_cursor;

// Window and capture are checked here because a postponed question may be stale by now. The hit
// code goes in the low word and the mouse message in the high word: a move over the client area
// gives 0x02000001.
void AskCursor(HWND target, int hit, unsigned base) {
    Wnd* w = W(target);
    if (!w || D().capture) return;
    Send(w, WM_SETCURSOR, HandleToWord(target), MAKELONG(hit, base));
}

uint32_t Now() {
    return host::machine().ms_counter();
}

desktop::Message MakeMsg(Wnd* w, unsigned msg, WORD wp, LONG lp, Point pt) {
    desktop::Message m;
    m.target = w ? &w->node : nullptr;
    m.msg = msg;
    m.wparam = wp;
    m.lparam = lp;
    m.time = Now();
    m.pt = pt;
    return m;
}

// Whether input may reach a window: it and its top-level window are enabled.
bool InputEnabled(Wnd* w) {
    // The climb goes on through child windows only and ends at the first window without WS_CHILD,
    // so a disabled owner does not block its popup.
    for (Wnd* p = w; p; p = (p->style & WS_CHILD) ? W(p->node.parent) : nullptr)
        if (p->style & WS_DISABLED) return false;
    return true;
}

void QueueKey(const host::Event& ev) {
    desktop::Desktop& d = D();
    bool down = ev.type == host::EventType::KeyDown;
    bool alt = (ev.mods & host::ModAlt) != 0;
    uint16_t vk = ev.vk;
    Point pt = P().position();
    if (vk == 0) {
        // A character no key types: deliver it as a character only.
        if (down && ev.ch && ev.ch < 256) {
            // With no focus the character is dropped. The lParam of 1 is a repeat count of one.
            Wnd* f = W(d.focus);
            if (f) Q().post_input(MakeMsg(f, WM_CHAR, static_cast<WORD>(ev.ch), 1, pt));
        }
        return;
    }
    Wnd* target = W(d.focus);
    bool sys = alt || vk == VK_F10 || (vk == VK_MENU);
    // Without a focus window even a plain letter becomes a system key for the active window. Bit
    // 29 stays clear in that case, which is how TranslateMessage tells it from a real Alt
    // combination.
    if (!target) {
        target = W(d.active);
        sys = true;
    }
    if (!target) return;
    unsigned msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // Bit 0 is the repeat count, bit 29 says Alt is held, bit 30 that the key was already down,
    // bit 31 that it is being released. Alt with a first press gives 0x20000001, a plain release
    // 0xC0000001. The scan code bits stay zero.
    LONG lp = 1 | (alt ? (1L << 29) : 0) | (down ? 0 : (3L << 30)) | (ev.repeat ? (1L << 30) : 0);
    Q().post_input(MakeMsg(target, msg, vk, lp, pt));
}

// The result is cut to 16 bits and sign-extended, so a procedure that returns 0xFFFF in the low
// word still compares equal to HTTRANSPARENT, which is -1.
int HitTest(Wnd* w, Point sp) {
    return static_cast<int>(static_cast<int16_t>(Send(w, WM_NCHITTEST, 0, MAKELONG(sp.x, sp.y))));
}

void QueueMouse(const host::Event& ev) {
    desktop::Desktop& d = D();
    Point sp{ev.x, ev.y};
    P().move_to(sp);
    Wnd* target = W(d.capture);
    // A captured mouse gets no hit test: it counts as a client hit wherever the pointer is, so the
    // capture window receives client messages even from outside its bounds.
    int hit = HTCLIENT;
    if (!target) {
        target = W(d.node_at(sp));
        if (!target) return;
        hit = HitTest(target, sp);
        if (!W(target->hwnd)) return;
        // Transparent controls (labels, group boxes) let the click through to
        // the sibling below them, or to their parent.
        while (hit == HTTRANSPARENT && (target->style & WS_CHILD) && target->node.parent) {
            target = W(d.node_behind(target->node, sp));
            if (!target) return;
            hit = HitTest(target, sp);
            if (!W(target->hwnd)) return;
        }
    }
    // Button and modifier flags come from the event itself, not from g_keys, which lags behind for
    // keys still waiting in the queue.
    WORD keys = 0;
    if (ev.buttons & host::ButtonLeftBit) keys |= MK_LBUTTON;
    if (ev.buttons & host::ButtonRightBit) keys |= MK_RBUTTON;
    if (ev.buttons & host::ButtonMiddleBit) keys |= MK_MBUTTON;
    if (ev.mods & host::ModShift) keys |= MK_SHIFT;
    if (ev.mods & host::ModCtrl) keys |= MK_CONTROL;
    unsigned base =
        desktop::mouse_message(ev, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN,
                                    WM_RBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONUP});
    if (ev.type == host::EventType::MouseDown || ev.type == host::EventType::MouseUp) {
        bool dn = ev.type == host::EventType::MouseDown;
        // Button state changes as soon as the event is read, unlike key state, which waits in
        // NoteTaken until the program takes the message.
        SetKeyDown(ev.button == host::ButtonLeft    ? VK_LBUTTON
                   : ev.button == host::ButtonRight ? VK_RBUTTON
                                                    : VK_MBUTTON,
                   dn);
        // A second press soon and near: a double click, on the frame always,
        // in the client area for classes that ask for them.
        static desktop::DoubleClick dbl;
        // The order of the tests matters: dbl hears of every press, even when the class or a
        // capture then rules the double click out. The distance added is 2 for each button, so
        // 0x201 becomes 0x203 and 0x204 becomes 0x206.
        if (dn && dbl.press(Now(), sp, ev.button, 500, 2, 2) &&
            (hit != HTCLIENT || (target->cls->wc.style & CS_DBLCLKS)) && !d.capture)
            base += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    }
    // Input for a disabled window ends here, before any cursor question, activation or queueing.
    // The button state above has already been recorded.
    if (!InputEnabled(target)) {
        if (base == WM_LBUTTONDOWN || base == WM_RBUTTONDOWN) MessageBeep(0);
        return;
    }
    // Cursor shape for the window under the pointer.
    if (!d.capture) {
        // A fresh question replaces a postponed one. While mouse input is not wanted, only the
        // latest position is kept, so a long run of moves leads to a single WM_SETCURSOR later.
        if (g_mouse_wanted) {
            g_set_cursor.reset();
            AskCursor(target->hwnd, hit, base);
        } else {
            g_set_cursor = PendingSetCursor{target->hwnd, hit, base};
        }
    }
    if (!W(target->hwnd)) return;
    // Activation is sent before the press is queued, so the program has seen its activation
    // messages by the time it retrieves the click. Those sends run program code, hence the new
    // check of the target.
    if (base == WM_LBUTTONDOWN || base == WM_RBUTTONDOWN || base == WM_LBUTTONDBLCLK) {
        Wnd* top = TopLevelOf(target);
        if (top && d.active != &top->node) Activate(top, true);
        if (!W(target->hwnd)) return;
    }
    if (hit == HTCLIENT || d.capture) {
        // Under capture the result can be negative: a pointer at x 90 with the client edge at 100
        // gives -10, stored as 0xFFF6. Receivers must read the coordinates as signed 16-bit
        // values.
        Point cp{sp.x - target->node.client.left, sp.y - target->node.client.top};
        // A move that does not change the client position is not queued, but the cursor question
        // above has been handled by then.
        if (base == WM_MOUSEMOVE && cp == g_last_mouse) return;
        if (base == WM_MOUSEMOVE) g_last_mouse = cp;
        Q().post_input(MakeMsg(target, base, keys, MAKELONG(cp.x, cp.y), sp));
    } else if (hit != HTNOWHERE && hit != HTERROR && hit != HTTRANSPARENT) {
        // The frame messages run parallel to the client ones, so a shift converts them:
        // WM_LBUTTONDOWN 0x201 becomes 0xA1. They carry the hit code in wParam and screen
        // coordinates in lParam.
        unsigned nc = base - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
        Q().post_input(MakeMsg(target, nc, static_cast<WORD>(hit), MAKELONG(sp.x, sp.y), sp));
    }
}

}  // namespace

// The toggle bit flips only when a key goes from up to down, so auto-repeat does not disturb it.
// Two presses take a key through 0x81, 0x01, 0x80 and 0x00.
void SetKeyDown(int vk, bool down) {
    uint8_t& k = g_keys[vk & 0xFF];
    if (down) {
        if (!(k & 0x80)) k ^= 1;
        k |= 0x80;
    } else {
        k &= ~0x80;
    }
}

void PumpHost() {
    while (PumpOne()) {
    }
}

// The user closed the screen: close the program as from its system menu.
static void ScreenClosed() {
    // Both messages are posted, so the program's own loop handles them, and the dialog's cancel
    // comes before the close. Only the first top-level window without an owner is asked to close.
    if (Wnd* dlg = ActiveDialog()) PostMessage(dlg->hwnd, WM_COMMAND, IDCANCEL, 0);
    for (desktop::Node* n : D().root().children)
        if (W(n) && !W(n)->owner) {
            PostMessage(H(n), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
}

bool PumpOne() {
    return desktop::pump_host_event({&QueueKey, &QueueMouse, &ScreenClosed});
}

// Dispatched and sent messages both reach a window procedure through here, and each call moves the
// virtual clock on. A missing window or procedure gives 0. The procedure may destroy its window,
// so callers must look the handle up again before using the Wnd.
LONG CallProc(Wnd* w, unsigned msg, WORD wp, LONG lp) {
    if (!w || !w->proc) return 0;
    host::machine().advance_call();
    ++g_send_depth;
    LONG r = w->proc(w->hwnd, msg, wp, lp);
    --g_send_depth;
    return r;
}

LONG Send(Wnd* w, unsigned msg, WORD wp, LONG lp) {
    return CallProc(w, msg, wp, lp);
}

// Keyboard state follows the messages as the program takes them.
static void NoteTaken(const MSG& m) {
    // Runs only for messages being removed, so GetKeyState answers for the key messages the
    // program has taken so far, not for what is still queued.
    if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) {
        bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
        bool up = m.message == WM_KEYUP || m.message == WM_SYSKEYUP;
        if (down || up) {
            SetKeyDown(m.wParam, down);
            if (m.wParam == VK_SHIFT || m.wParam == VK_CONTROL || m.wParam == VK_MENU) {
            }
        }
    }
    g_msg_pos = static_cast<DWORD>(MAKELONG(m.pt.x, m.pt.y));
    g_msg_time = static_cast<LONG>(m.time);
}

static void ToMsg(const desktop::Message& d, MSG* out) {
    out->hwnd = H(d.target);
    out->message = d.msg;
    out->wParam = static_cast<WORD>(d.wparam);
    out->lParam = static_cast<LONG>(d.lparam);
    out->time = d.time;
    out->pt = POINT{d.pt.x, d.pt.y};
}

// Returns true with a message in out, or false when nothing is found and wait is false. With wait
// set it loops until there is something to return.
bool FetchMessage(MSG* out, HWND hfilter, unsigned lo, unsigned hi, bool remove, bool wait) {
    EnsureStarted();
    host::Machine& m = host::machine();
    Wnd* fw = W(hfilter);
    const desktop::Filter f{fw ? &fw->node : nullptr, lo, hi};
    bool unfiltered = !hfilter && lo == 0 && hi == 0;
    // Restores the flag on every return path. Window procedures called from here may fetch
    // messages with another filter, and each nested call must leave the outer call's setting
    // intact.
    struct MouseWanted {
        bool saved = g_mouse_wanted;
        ~MouseWanted() { g_mouse_wanted = saved; }
    } mouse_wanted;
    g_mouse_wanted = f.accepts_number(WM_MOUSEMOVE);
    // The pending question is copied and cleared before it is asked, because the window procedure
    // may fetch messages itself and would otherwise ask it a second time.
    if (g_mouse_wanted && g_set_cursor) {
        PendingSetCursor p = *g_set_cursor;
        g_set_cursor.reset();
        AskCursor(p.target, p.hit, p.base);
    }
    for (;;) {
        desktop::Message dm;
        if (Q().get_pumping(f, remove, dm, &PumpOne)) {
            ToMsg(dm, out);
            if (remove) NoteTaken(*out);
            P().hide();
            return true;
        }
        // WM_QUIT belongs to no window, so a window filter holds it back. Peeking without removal
        // leaves the flag set for the next call.
        if (g_quit && f.accepts_number(WM_QUIT) && !hfilter) {
            if (remove) g_quit = false;
            *out = MSG{nullptr, WM_QUIT, static_cast<WORD>(g_quit_code), 0, Now(), {}};
            P().hide();
            return true;
        }
        // WM_PAINT is made from the update region and is not stored in the queue, so removing it
        // changes nothing: it comes back until BeginPaint or a validation empties the region.
        if (f.accepts_number(WM_PAINT)) {
            bool again = false;
            while (desktop::Node* n = D().next_to_paint(
                       f.window ? const_cast<desktop::Node*>(f.window) : nullptr)) {
                Wnd* pw = W(n);
                if (n->update.empty()) {
                    // Only the frame: redrawn here, never a message of its own.
                    n->frame_dirty = false;
                    Send(pw, WM_NCPAINT, 0, 0);
                    again = true;
                    continue;
                }
                *out = MSG{pw->hwnd, WM_PAINT, 0, 0, Now(), {}};
                P().hide();
                return true;
            }
            (void)again;
        }
        // Timers due by the clock; in the idle timer mode the others fire once
        // the script and the robot have had their turn.
        desktop::Timer t;
        // The timer's callback travels in lParam, where DispatchMessage picks it up.
        auto take_timer = [&](bool idle) {
            if (!Q().due_timer(f, WM_TIMER, Now(), idle, remove, t)) return false;
            *out =
                MSG{H(t.target), WM_TIMER, static_cast<WORD>(t.id), PtrToLParam(t.proc), Now(), {}};
            P().hide();
            return true;
        };
        if (take_timer(false)) return true;
        // A filtered peek gives up here without running the idle hook; only unfiltered peeks and
        // waiting calls count as idle.
        if (!wait && !unfiltered) {
            if (m.timers_fire_when_idle() && take_timer(true)) return true;
            P().hide();
            return false;
        }
        // When the hook returns true the search restarts from the top, so new posted messages and
        // input again go ahead of paint and timers.
        if (IdleHook()) continue;
        if (m.timers_fire_when_idle() && take_timer(true)) return true;
        if (!wait) {
            P().hide();
            return false;
        }
        ui::program_script().wait_for_input(Q(), P());
    }
}

void ResetMessageState() {
    g_quit = false;
    g_quit_code = 0;
    std::memset(g_keys, 0, sizeof g_keys);
    g_last_mouse = {-1, -1};
    g_mouse_wanted = true;
    g_set_cursor.reset();
}

void PostQuit(int code) {
    g_quit = true;
    g_quit_code = code;
}

}  // namespace win::user

using namespace win;
using namespace win::user;

// A null msg still takes a message from the queue, through the local copy. As the fetch waits, it
// always fills msg, and the result is false only for WM_QUIT.
BOOL FAR PASCAL GetMessage(LPMSG msg, HWND h, unsigned lo, unsigned hi) {
    MSG tmp;
    if (!msg) msg = &tmp;
    FetchMessage(msg, h, lo, hi, true, true);
    return msg->message != WM_QUIT;
}

BOOL FAR PASCAL PeekMessage(LPMSG msg, HWND h, unsigned lo, unsigned hi, WORD flags) {
    MSG tmp;
    if (!msg) msg = &tmp;
    return FetchMessage(msg, h, lo, hi, (flags & PM_REMOVE) != 0, false);
}

// Peeks without removing, so the message that ends the wait is still there for the next
// GetMessage.
void FAR PASCAL WaitMessage(void) {
    MSG m;
    if (!FetchMessage(&m, nullptr, 0, 0, false, false))
        ui::program_script().wait_for_input(Q(), P());
}

BOOL FAR PASCAL TranslateMessage(const MSG FAR* m) {
    if (!m) return FALSE;
    if (m->message != WM_KEYDOWN && m->message != WM_SYSKEYDOWN) return FALSE;
    uint8_t mods = 0;
    // Shift and Ctrl come from the state as of the messages taken, so they match this key press
    // even if the user has since let go.
    if (GetKeyState(VK_SHIFT) < 0) mods |= host::ModShift;
    if (GetKeyState(VK_CONTROL) < 0) mods |= host::ModCtrl;
    bool alt = m->message == WM_SYSKEYDOWN && (m->lParam & (1L << 29));
    uint32_t ch = host::key_char(m->wParam, mods);
    if (!ch || ch > 255) return FALSE;
    unsigned msg = alt ? WM_SYSCHAR : WM_CHAR;
    if (m->message == WM_SYSKEYDOWN && !alt) return FALSE;  // F10 and friends type nothing
    // The character goes in front of other input, as if typed right after.
    Wnd* w = W(m->hwnd);
    if (!w) return FALSE;
    desktop::Message dm;
    dm.target = &w->node;
    dm.msg = msg;
    dm.wparam = ch;
    dm.lparam = m->lParam;
    dm.time = m->time;
    dm.pt = {m->pt.x, m->pt.y};
    // A posted message is retrieved before input, so the character arrives ahead of the next key
    // even when that key is already queued.
    Q().post(dm);
    return TRUE;
}

LONG FAR PASCAL DispatchMessage(const MSG FAR* m) {
    if (!m) return 0;
    // A timer with a callback never reaches the window procedure, and works without a window. With
    // a zero lParam it goes on as an ordinary message.
    if (m->message == WM_TIMER && m->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(LParamToPtr(m->lParam));
        if (proc) {
            proc(m->hwnd, WM_TIMER, m->wParam, GetTickCount());
            return 0;
        }
    }
    Wnd* w = W(m->hwnd);
    if (!w) return 0;
    if (m->message == WM_PAINT) {
        if (PaintIconic(w)) return 0;
        HWND h = w->hwnd;
        LONG r = CallProc(w, WM_PAINT, 0, 0);
        // A window that leaves its update region alone would be asked forever.
        if ((w = W(h)) && !w->node.update.empty() && w->paint_depth == 0) {
            (void)0;
        }
        return r;
    }
    return CallProc(w, m->message, m->wParam, m->lParam);
}

LONG FAR PASCAL SendMessage(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    return Send(w, msg, wp, lp);
}

BOOL FAR PASCAL PostMessage(HWND h, unsigned msg, WORD wp, LONG lp) {
    EnsureStarted();
    Wnd* w = W(h);
    if (!w && h) return FALSE;
    // A null handle is refused too; a message without a window has to go through PostAppMessage.
    if (!w) {
        return FALSE;
    }
    desktop::Message dm;
    dm.target = &w->node;
    dm.msg = msg;
    dm.wparam = wp;
    dm.lparam = lp;
    dm.time = host::machine().ms_counter();
    dm.pt = P().position();
    Q().post(dm);
    return TRUE;
}

BOOL FAR PASCAL PostAppMessage(HINSTANCE, unsigned msg, WORD wp, LONG lp) {
    desktop::Message dm;
    dm.msg = msg;
    dm.wparam = wp;
    dm.lparam = lp;
    Q().post(dm);
    return TRUE;
}

void FAR PASCAL PostQuitMessage(int code) {
    PostQuit(code);
}

DWORD FAR PASCAL GetMessagePos(void) {
    return g_msg_pos;
}
LONG FAR PASCAL GetMessageTime(void) {
    return g_msg_time;
}
BOOL FAR PASCAL InSendMessage(void) {
    return FALSE;
}
DWORD FAR PASCAL GetQueueStatus(WORD) {
    return Q().empty() ? 0 : 1;
}

// A key that is down gives a negative number, which is what callers test: 0xFF81 (-127) when down
// and toggled, 1 when up but toggled.
int FAR PASCAL GetKeyState(int vk) {
    uint8_t k = g_keys[vk & 0xFF];
    return static_cast<int16_t>(((k & 0x80) ? 0xFF80 : 0) | (k & 1));
}
int FAR PASCAL GetAsyncKeyState(int vk) {
    return GetKeyState(vk) & 0x8000 ? static_cast<int16_t>(0x8000) : 0;
}
BOOL FAR PASCAL EnableHardwareInput(BOOL) {
    return TRUE;
}

// ---- Timers ----------------------------------------------------------------

WORD FAR PASCAL SetTimer(HWND h, int id, WORD ms, FARPROC proc) {
    EnsureStarted();
    Wnd* w = W(h);
    if (h && !w) return 0;
    static int next_id = 1;
    // Without a window the caller's id is ignored and a new one handed out: the first such call
    // returns 1 even if 7 was passed. KillTimer needs the returned id.
    if (!w) id = next_id++;
    Q().set_timer(w ? &w->node : nullptr, static_cast<uintptr_t>(id), ms,
                  host::machine().ms_counter(), reinterpret_cast<void*>(proc));
    // Zero would mean failure, so a window timer with id 0 reports 1.
    return static_cast<WORD>(id ? id : 1);
}

BOOL FAR PASCAL KillTimer(HWND h, int id) {
    Wnd* w = W(h);
    return Q().kill_timer(w ? &w->node : nullptr, static_cast<uintptr_t>(id));
}

// ---- Focus, capture, activation ----------------------------------------------

namespace win::user {

Wnd* FocusWnd() {
    return W(D().focus);
}
Wnd* ActiveWnd() {
    return W(D().active);
}

void Activate(Wnd* w, bool mouse) {
    if (!w) return;
    w = TopLevelOf(w);
    const HWND h = w->hwnd;
    // The steps capture the handle rather than w, since any of these sends may destroy either
    // window. The old window's focus is saved before it hears of the change, as its handlers may
    // move the focus.
    D().activate(w->node, {[h](desktop::Node& n) {
                               Wnd* old = W(&n);
                               if (!old) return;
                               HWND oh = old->hwnd;
                               old->last_focus = H(D().focus);
                               Send(old, WM_NCACTIVATE, FALSE, 0);
                               if ((old = W(oh)))
                                   Send(old, WM_ACTIVATE, WA_INACTIVE,
                                        MAKELONG(HandleToWord(h), 0));
                           },
                           [h] { return W(h) != nullptr; }, [] { GeometryChanged(); },
                           [h, mouse] {
                               Send(W(h), WM_NCACTIVATE, TRUE, 0);
                               if (Wnd* w = W(h))
                                   Send(w, WM_ACTIVATE, mouse ? WA_CLICKACTIVE : WA_ACTIVE, 0);
                           }});
}

}  // namespace win::user

// Returns the earlier focus window on refusal as well, so the result alone does not show whether
// the focus moved.
HWND FAR PASCAL SetFocus(HWND h) {
    desktop::Desktop& d = D();
    HWND old = H(d.focus);
    Wnd* w = W(h);
    if (h && !w) return old;
    if (w && (w->style & WS_DISABLED)) return old;
    if (old == h) return old;
    if (w) {
        Wnd* top = TopLevelOf(w);
        if (top && d.active != &top->node) Activate(top, false);
        // Activation sends messages whose handlers may destroy this window or set the focus
        // themselves, so both are checked again and the old focus is read anew.
        if (!(w = W(h))) return old;
        if (H(d.focus) == h) return old;
    }
    old = H(d.focus);
    // The focus changes before WM_KILLFOCUS is sent, so GetFocus inside that handler already names
    // the new window. If the handler moves the focus elsewhere, the test below skips WM_SETFOCUS
    // for this one.
    d.focus = w ? &w->node : nullptr;
    if (Wnd* o = W(old)) Send(o, WM_KILLFOCUS, HandleToWord(h), 0);
    if ((w = W(h)) && d.focus == &w->node) {
        Send(w, WM_SETFOCUS, HandleToWord(old), 0);
        if ((w = W(h)) && (w->style & WS_CHILD)) DialogFocusChanged(w);
    }
    return old;
}

HWND FAR PASCAL GetFocus(void) {
    return H(D().focus);
}

HWND FAR PASCAL SetCapture(HWND h) {
    HWND old = H(D().capture);
    Wnd* w = W(h);
    // A null or unknown handle ends the capture. No window is sent a message about the change.
    D().capture = w ? &w->node : nullptr;
    return old;
}
void FAR PASCAL ReleaseCapture(void) {
    D().capture = nullptr;
}
HWND FAR PASCAL GetCapture(void) {
    return H(D().capture);
}
