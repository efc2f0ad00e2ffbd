// Messages: sending (a direct call of the window procedure, so sends nest),
// posting, and retrieval from the one queue in the platform's order:
// posted messages, then input, then WM_QUIT, then WM_PAINT for a window
// with an update region, then WM_TIMER for a due timer. Host input becomes
// messages as it is read: each keystroke a WM_CHAR to the focus (or the
// active frame), the mouse to the capture or the window under it, with
// window coordinates y up from the bottom-left corner. Accelerators of the
// focus window's frame turn a WM_CHAR into a WM_COMMAND as it is taken.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "desktop/double_click.h"
#include "desktop/session.h"
#include "host/keys.h"
#include "host/machine.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Point;
using raster::Rect;

namespace {

// Moves host input and posted messages through the queue Q() to window procedures, and keeps track
// of focus and activation. Host events enter through PumpOne, and WinPostMsg adds to the same
// queue. FetchMessage, behind both WinGetMsg and WinPeekMsg, takes from it and falls back on the
// quit flag, update regions and timers. Focus, active frame and capture live in the desktop D(),
// where the queueing functions read them to pick a target. A send runs program code that may
// destroy windows or move the focus, so code that goes on after one keeps the HWND and looks the
// window up again with W().
bool g_quit = false;
// Example: a key at 0 becomes 0x81 when pressed, 0x01 when released, 0x80 at the next press and 0
// at the next release.
uint8_t g_keys[256] = {};  // PM virtual keys: bit 7 down, bit 0 toggled
Point g_last_mouse{-1, -1};

uint32_t Now() {
    return host::machine().ms_counter();
}

// Time and pointer position are stamped here, when the message is made, not when it is taken. A
// null window gives a message without a target.
desktop::Message MakeMsg(Wnd* w, USHORT msg, MPARAM mp1, MPARAM mp2) {
    desktop::Message m;
    m.target = w ? &w->node : nullptr;
    m.msg = msg;
    m.wparam = mp1;
    m.lparam = static_cast<intptr_t>(mp2);
    m.time = Now();
    m.pt = P().position();
    return m;
}

// The host's virtual keys (Windows numbering) in PM's.
USHORT PmVirtualKey(uint16_t vk, uint8_t mods) {
    namespace v = host::vk;
    // Relies on both numberings keeping F1 to F12 consecutive: F3 is F1 + 2 on either side.
    if (vk >= v::F1 && vk < v::F1 + 12) return static_cast<USHORT>(VK_F1 + (vk - v::F1));
    switch (vk) {
        case v::Back:
            return VK_BACKSPACE;
        case v::Tab:
            // Shift+Tab is a key of its own in PM, so the modifier has to be looked at here.
            return (mods & host::ModShift) ? VK_BACKTAB : VK_TAB;
        case v::Return:
            return VK_NEWLINE;
        case v::Escape:
            return VK_ESC;
        case v::Space:
            return VK_SPACE;
        case v::Prior:
            return VK_PAGEUP;
        case v::Next:
            return VK_PAGEDOWN;
        case v::End:
            return VK_END;
        case v::Home:
            return VK_HOME;
        case v::Left:
            return VK_LEFT;
        case v::Up:
            return VK_UP;
        case v::Right:
            return VK_RIGHT;
        case v::Down:
            return VK_DOWN;
        case v::Insert:
            return VK_INSERT;
        case v::Delete:
            return VK_DELETE;
        case v::Shift:
            return VK_SHIFT;
        case v::Control:
            return VK_CTRL;
        case v::Menu:
            return VK_ALT;
        case v::Pause:
            return VK_PAUSE;
        case v::Capital:
            return VK_CAPSLOCK;
        case v::NumLock:
            return VK_NUMLOCK;
        case v::Scroll:
            return VK_SCRLLOCK;
        default:
            // Zero means no PM equivalent: QueueKey then leaves out KC_VIRTUALKEY and does not
            // touch g_keys.
            return 0;
    }
}

// Builds one WM_CHAR for a press or a release. Without a focus window or an active one there is
// nobody to receive the key, and it is dropped.
void QueueKey(const host::Event& ev) {
    desktop::Desktop& d = D();
    bool down = ev.type == host::EventType::KeyDown;
    Wnd* target = W(d.focus);
    if (!target) target = W(d.active);
    if (!target) return;
    USHORT vk = PmVirtualKey(ev.vk, ev.mods);
    // The character the key types, Ctrl and Alt aside: Ctrl+R types 'r' with KC_CTRL.
    uint32_t ch = ev.vk ? host::key_char(ev.vk, ev.mods & host::ModShift) : ev.ch;
    // These four keys are reported by virtual key alone. With ch at 0 the message carries no
    // KC_CHAR, so they do not also arrive as typed control characters.
    if (ev.vk == host::vk::Return || ev.vk == host::vk::Escape || ev.vk == host::vk::Tab ||
        ev.vk == host::vk::Back)
        ch = 0;
    USHORT fs = KC_SCANCODE;
    if (vk) fs |= KC_VIRTUALKEY;
    // The message has room for single-byte characters only. A larger code gets neither KC_CHAR nor
    // a value in mp2.
    if (ch && ch < 256) fs |= KC_CHAR;
    if (ev.mods & host::ModShift) fs |= KC_SHIFT;
    if (ev.mods & host::ModCtrl) fs |= KC_CTRL;
    if (ev.mods & host::ModAlt) fs |= KC_ALT;
    // KC_PREVDOWN tells that the key was already down before this event, which holds for a release
    // and for an auto-repeat but not for a first press.
    if (!down)
        fs |= KC_KEYUP | KC_PREVDOWN;
    else if (ev.repeat)
        fs |= KC_PREVDOWN;
    if (vk) {
        if (down)
            g_keys[vk] = static_cast<uint8_t>((g_keys[vk] ^ 1) | 0x80);
        else
            g_keys[vk] &= 0x7F;
    }
    // mp1 packs the flags, a repeat count of 1 and, in the scan code byte, the low byte of the
    // host's key number. mp2 holds the character and the PM virtual key.
    MPARAM mp1 = MPFROMSH2CH(fs, 1, ev.vk & 0xFF);
    MPARAM mp2 = MPFROM2SHORT(ch < 256 ? ch : 0, vk);
    Q().post_input(MakeMsg(target, WM_CHAR, mp1, mp2));
}

// A window takes input only if it and its whole chain of parents are enabled, so disabling a frame
// also shuts off its controls.
bool InputEnabled(Wnd* w) {
    for (Wnd* p = w; p; p = Parent(p))
        if (p->style & WS_DISABLED) return false;
    return true;
}

void QueueMouse(const host::Event& ev) {
    desktop::Desktop& d = D();
    Point sp{ev.x, ev.y};
    // The pointer moves before anything else, because MakeMsg reads its position and a move over
    // no window must still count.
    P().move_to(sp);
    // A capture window gets the mouse wherever it is; the hit test runs only without one.
    Wnd* target = W(d.capture);
    if (!target) {
        target = W(d.node_at(sp));
        if (!target) return;
    }
    USHORT msg = static_cast<USHORT>(
        desktop::mouse_message(ev, {WM_MOUSEMOVE, WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON2DOWN,
                                    WM_BUTTON2UP, WM_BUTTON3DOWN, WM_BUTTON3UP}));
    // Input for a disabled window is swallowed here, before it can activate a frame. Only a press
    // of button 1 or 2 sounds the alarm; moves and releases vanish silently.
    if (!InputEnabled(target)) {
        if (msg == WM_BUTTON1DOWN || msg == WM_BUTTON2DOWN) WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    // A second press soon and near is a double click.
    static desktop::DoubleClick dbl;
    // The detector is asked before the capture is tested, so it sees presses made under capture
    // too, though those stay plain button-down messages.
    if ((msg == WM_BUTTON1DOWN || msg == WM_BUTTON2DOWN || msg == WM_BUTTON3DOWN) &&
        dbl.press(host::machine().ms_counter(), sp, ev.button, 500, 2, 2) && !d.capture)
        msg = static_cast<USHORT>(msg + 2);  // WM_BUTTONnDBLCLK
    // A press brings its frame to the front before the button message is queued, so the program
    // handles WM_ACTIVATE first. Frames with menu data are left out.
    if (msg == WM_BUTTON1DOWN || msg == WM_BUTTON2DOWN) {
        Wnd* frame = FrameOf(target);
        if (frame && d.active != &frame->node && !MenuDataOf(frame)) Activate(frame);
        if (!W(target->hwnd)) return;
    }
    POINTL p = PointToPm(target->node, sp);
    // A move that leaves the window coordinates as they were is not queued, so a resting pointer
    // does not flood the program.
    if (msg == WM_MOUSEMOVE) {
        Point key{static_cast<int>(p.x), static_cast<int>(p.y)};
        if (key == g_last_mouse) return;
        g_last_mouse = key;
    }
    USHORT kc = 0;
    if (ev.mods & host::ModShift) kc |= KC_SHIFT;
    if (ev.mods & host::ModCtrl) kc |= KC_CTRL;
    Q().post_input(MakeMsg(target, msg, MPFROM2SHORT(p.x, p.y), MPFROM2SHORT(HT_NORMAL, kc)));
}

// Flips y for the platform: on a screen 480 high, host row 0 becomes 479 and row 479 becomes 0.
void ToQmsg(const desktop::Message& m, QMSG* out) {
    out->hwnd = H(m.target);
    out->msg = static_cast<USHORT>(m.msg);
    out->mp1 = m.wparam;
    out->mp2 = static_cast<MPARAM>(m.lparam);
    out->time = m.time;
    // The pointer position in screen coordinates, y up.
    out->ptl = POINTL{m.pt.x, M().screen_h - 1 - m.pt.y};
}

ui::ModalStack<ModalLoop> g_modals;

}  // namespace

ModalLoop* CurrentModal() {
    return g_modals.current();
}
void PushModal(ModalLoop* m) {
    g_modals.push(m);
}
void PopModal(ModalLoop* m) {
    g_modals.pop(m);
}

// The user closed the screen: close the program as from its system menu.
void ScreenClosed() {
    // Both requests are posted, so the program handles them in its own message loop. An active
    // dialog gets its cancel ahead of the close.
    if (Wnd* dlg = ActiveDialog()) WinPostMsg(dlg->hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), 0);
    for (desktop::Node* n : D().root().children)
        if (Wnd* w = W(n); w && !w->owner && IsFrame(w) && !IsDialog(w)) {
            // Only the first unowned frame that is not a dialog is asked to close; the loop ends
            // there.
            WinPostMsg(w->hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), 0);
            break;
        }
}

bool PumpOne() {
    return desktop::pump_host_event({&QueueKey, &QueueMouse, &ScreenClosed});
}

// Tries each source in turn and returns at the first match. With wait set it returns only with a
// message; otherwise it gives false once nothing fits the filter. With remove unset, a queued
// message, the quit flag and a timer stay in place for the next call.
bool FetchMessage(QMSG* out, HWND hfilter, USHORT lo, USHORT hi, bool remove, bool wait) {
    EnsureStarted();
    host::Machine& m = host::machine();
    Wnd* fw = W(hfilter);
    const desktop::Filter f{fw ? &fw->node : nullptr, lo, hi};
    for (;;) {
        desktop::Message dm;
        if (Q().get_pumping(f, remove, dm, &PumpOne)) {
            ToQmsg(dm, out);
            P().hide();
            // A keystroke may be an accelerator of the frame it was typed in.
            if (remove && out->msg == WM_CHAR) {
                Wnd* frame = FrameOf(W(out->hwnd));
                FrameData* fd = frame && IsFrame(frame) ? FrameDataOf(frame) : nullptr;
                // Rewrites the message in place. A mere peek is left as WM_CHAR, and while a modal
                // loop runs the frame's accelerators are off.
                if (fd && fd->accel && !CurrentModal()) TranslateAccel(fd->accel, frame->hwnd, out);
            }
            return true;
        }
        // Quit is a flag, not a queue entry, so it shows up only when no queued message matches. A
        // filter that excludes WM_QUIT leaves the flag set for a later call.
        if (g_quit && f.accepts_number(WM_QUIT)) {
            if (remove) g_quit = false;
            *out = QMSG{};
            out->msg = WM_QUIT;
            out->time = Now();
            P().hide();
            return true;
        }
        if (f.accepts_number(WM_PAINT)) {
            // Nothing is taken off a list here: the window is offered again until its update
            // region is emptied, by WinBeginPaint or by WinDispatchMsg.
            if (desktop::Node* n =
                    D().next_to_paint(f.window ? const_cast<desktop::Node*>(f.window) : nullptr)) {
                *out = QMSG{};
                out->hwnd = H(n);
                out->msg = WM_PAINT;
                out->time = Now();
                P().hide();
                return true;
            }
        }
        desktop::Timer t;
        // Fills in the message only if due_timer found one. The idle argument is passed on, so the
        // same code serves the ordinary check and the one made when nothing else is left to do.
        auto take_timer = [&](bool idle) {
            if (!Q().due_timer(f, WM_TIMER, Now(), idle, remove, t)) return false;
            *out = QMSG{};
            out->hwnd = H(t.target);
            out->msg = WM_TIMER;
            out->mp1 = MPFROMSHORT(t.id);
            out->time = Now();
            P().hide();
            return true;
        };
        if (take_timer(false)) return true;
        // A filtered peek stops here without running the input script, so looking for one kind of
        // message does not set off new input.
        if (!wait && (hfilter || lo || hi)) {
            if (m.timers_fire_when_idle() && take_timer(true)) return true;
            return false;
        }
        // When the script has done something, the search starts again from the top, since its
        // result may be a message of higher rank than a timer.
        if (IdleHook()) continue;
        if (m.timers_fire_when_idle() && take_timer(true)) return true;
        if (!wait) return false;
        ui::program_script().wait_for_input(Q(), P());
    }
}

void PostQuit() {
    g_quit = true;
}

// Puts the state of this file back to its starting values; messages already in Q() are not
// touched.
void ResetMessageState() {
    g_quit = false;
    std::fill(std::begin(g_keys), std::end(g_keys), 0);
    g_last_mouse = {-1, -1};
    g_modals.clear();
}

// ---- Focus and activation ------------------------------------------------------

Wnd* FocusWnd() {
    return W(D().focus);
}
Wnd* ActiveFrame() {
    return W(D().active);
}

// Works on the frame that holds the window. The callbacks capture the handle rather than the
// pointer, because WM_ACTIVATE runs program code that may destroy the window. The active window is
// cleared before the old one is told, so its handler does not still find itself active.
void Activate(Wnd* w) {
    if (!w) return;
    w = FrameOf(w);
    const HWND h = w->hwnd;
    D().activate(w->node, {[h](desktop::Node& old) {
                               D().active = nullptr;
                               if (Wnd* o = W(&old))
                                   Send(o, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(h));
                           },
                           [h] { return W(h) != nullptr; }, [] { GeometryChanged(); },
                           [h] { Send(W(h), WM_ACTIVATE, MPFROMSHORT(TRUE), 0); }});
}

// Moves the focus, activating the frame first if needed. A disabled window is refused and the
// focus stays put; null clears it, and only the old holder is told.
void SetFocusTo(Wnd* w) {
    desktop::Desktop& d = D();
    HWND h = w ? w->hwnd : 0;
    if (w && (w->style & WS_DISABLED)) return;
    if (w) {
        Wnd* frame = FrameOf(w);
        if (frame && d.active != &frame->node) Activate(frame);
        // Activation may have destroyed the window or already given it the focus, and in either
        // case nothing is left to do.
        if (!(w = W(h))) return;
        if (d.focus == &w->node) return;
    }
    HWND old = H(d.focus);
    if (old == h) return;
    // Set before the sends, so both handlers see the new focus. Each later step checks that the
    // window still exists and still has it, as the previous handler may have moved it on.
    d.focus = w ? &w->node : nullptr;
    if (Wnd* o = W(old)) Send(o, WM_SETFOCUS, MPFROMHWND(h), MPFROMSHORT(FALSE));
    if ((w = W(h)) && d.focus == &w->node) Send(w, WM_SETFOCUS, MPFROMHWND(old), MPFROMSHORT(TRUE));
    extern void DialogFocusChanged(Wnd * control);
    if ((w = W(h)) && d.focus == &w->node) DialogFocusChanged(w);
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

BOOL APIENTRY WinGetMsg(HAB, PQMSG q, HWND h, USHORT lo, USHORT hi) {
    QMSG tmp;
    if (!q) q = &tmp;
    // A waiting fetch always comes back with a message, so the result needs no check. WM_QUIT
    // gives FALSE, which ends the usual message loop.
    FetchMessage(q, h, lo, hi, true, true);
    return q->msg != WM_QUIT;
}

BOOL APIENTRY WinPeekMsg(HAB, PQMSG q, HWND h, USHORT lo, USHORT hi, USHORT fs) {
    QMSG tmp;
    if (!q) q = &tmp;
    return FetchMessage(q, h, lo, hi, (fs & PM_REMOVE) != 0, false);
}

MRESULT APIENTRY WinDispatchMsg(HAB, PQMSG q) {
    if (!q) return 0;
    Wnd* w = W(q->hwnd);
    if (!w) return 0;
    if (q->msg == WM_PAINT) {
        HWND h = w->hwnd;
        // The handler may destroy the window, hence the second lookup by handle. A paint_depth
        // above 0 means a WinBeginPaint is still open, and then the region is left alone.
        MRESULT r = Send(w, WM_PAINT, 0, 0);
        // A window that leaves its update region alone would be asked forever.
        if ((w = W(h)) && !w->node.update.empty() && w->paint_depth == 0) D().validate_all(w->node);
        return r;
    }
    return Send(w, q->msg, q->mp1, q->mp2);
}

MRESULT APIENTRY WinSendMsg(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return Send(W(h), msg, mp1, mp2);
}

BOOL APIENTRY WinPostMsg(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    EnsureStarted();
    Wnd* w = W(h);
    if (!w) {
        if (h == 0 && msg == WM_QUIT) {
            PostQuit();
            return TRUE;
        }
        return FALSE;
    }
    // WM_QUIT is never queued, whatever window it names: it sets the flag, so several quits posted
    // before a fetch count as one.
    if (msg == WM_QUIT) {
        PostQuit();
        return TRUE;
    }
    Q().post(MakeMsg(w, msg, mp1, mp2));
    return TRUE;
}

BOOL APIENTRY WinSetFocus(HWND, HWND h) {
    Wnd* w = W(h);
    // An unknown handle fails, while 0 and HWND_DESKTOP are let through as ways to name no
    // particular window.
    if (h && h != HWND_DESKTOP && !w) return FALSE;
    SetFocusTo(w);
    return TRUE;
}

HWND APIENTRY WinQueryFocus(HWND, BOOL) {
    return H(D().focus);
}

BOOL APIENTRY WinSetCapture(HWND, HWND h) {
    Wnd* w = W(h);
    // A handle that names no window ends the capture, and the mouse goes by position again.
    D().capture = w ? &w->node : nullptr;
    return TRUE;
}

HWND APIENTRY WinQueryCapture(HWND, BOOL) {
    return H(D().capture);
}

SHORT APIENTRY WinGetKeyState(HWND, SHORT vk) {
    uint8_t k = g_keys[vk & 0xFF];
    // A key that is down gives a negative SHORT: state 0x81 returns 0x8001, and 0x01, up but
    // toggled, returns 1.
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

MRESULT APIENTRY WinDefWindowProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* w = W(h);
    if (!w) return 0;
    switch (msg) {
        case WM_CLOSE:
            // A window that leaves WM_CLOSE to the default ends the program's message loop.
            WinPostMsg(h, WM_QUIT, 0, 0);
            return 0;
        case WM_PAINT: {
            // The empty begin and end pair draws nothing but validates the window, which stops
            // WM_PAINT from coming back.
            HPS hps = WinBeginPaint(h, 0, nullptr);
            WinEndPaint(hps);
            return 0;
        }
        case WM_MOUSEMOVE:
            WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
            return MRFROMSHORT(TRUE);
        case WM_SETWINDOWPARAMS: {
            const WNDPARAMS* wp = static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1));
            if (!wp || !(wp->fsStatus & WPM_TEXT)) return MRFROMSHORT(FALSE);
            // The length comes from cchText, so the text need not end in a zero. A null pointer
            // clears the text.
            w->text = wp->pszText ? std::string(wp->pszText, wp->cchText) : std::string();
            // A frame shows its text in its title bar.
            if (Wnd* tb = Child(w, FID_TITLEBAR)) {
                tb->text = w->text;
                WinInvalidateRect(tb->hwnd, nullptr, FALSE);
            } else if (w->created) {
                WinInvalidateRect(h, nullptr, FALSE);
            }
            return MRFROMSHORT(TRUE);
        }
        case WM_QUERYWINDOWPARAMS: {
            WNDPARAMS* wp = static_cast<WNDPARAMS*>(PVOIDFROMMP(mp1));
            if (!wp) return MRFROMSHORT(FALSE);
            if ((wp->fsStatus & WPM_TEXT) && wp->pszText && wp->cchText > 0) {
                // cchText is the buffer size, terminator included: with 5 and the text "Options",
                // "Opti" and a zero are stored. The full length, 7, replaces cchText only
                // afterwards, because the copy still needs the size.
                size_t n = std::min<size_t>(wp->cchText - 1, w->text.size());
                std::memcpy(wp->pszText, w->text.data(), n);
                wp->pszText[n] = 0;
            }
            if (wp->fsStatus & WPM_CCHTEXT) wp->cchText = static_cast<USHORT>(w->text.size());
            return MRFROMSHORT(TRUE);
        }
        case WM_CHAR:
            // Passed up to the owner: keys a client does not want reach its frame.
            if (Wnd* o = W(w->owner)) return Send(o, msg, mp1, mp2);
            return 0;
        default:
            return 0;
    }
}
