// Buttons (WC_BUTTON): push, default and help buttons, check boxes and
// radio buttons, automatic or not, as a translation onto the shared button
// model: PM's mouse and key messages in, WM_COMMAND / WM_HELP (push buttons)
// and WM_CONTROL BN_CLICKED (the others) out, BM_ messages answered from
// the model.
#include "ui/button.h"
#include "win_control.h"

namespace pm::wm {

namespace {

// Declared ahead because ButtonState hands this function to its PmHost, while the definition below
// needs ButtonState in turn.
void Draw(Wnd* w, Canvas& c);

// Clicks alone have a code here. Any other notice maps to 0, for which PmHost sends no WM_CONTROL.
constexpr NoticeCodes kCodes{.clicked = BN_CLICKED};

// Created in WM_CREATE and owned by the window's extra pointer. The model keeps the check, pushed
// and tracking state; the host turns the model's notices into PM messages.
struct ButtonState : Extra {
    explicit ButtonState(Wnd* w) : host(w, Draw, kCodes) {}
    ui::Button model;
    PmHost host;
    bool shown_default = false;  // a push button that shows as the dialog's default
};

// Gives null for a null window, before WM_CREATE has stored the state, or when extra holds another
// type, so callers test the result.
ButtonState* StateOf(Wnd* w) {
    return w ? dynamic_cast<ButtonState*>(w->extra.get()) : nullptr;
}

// Derives the model's role and behaviour from the style and shown_default, so it has to run again
// when shown_default changes. The button kind is the low four bits of the style.
void SetKind(Wnd* w, ButtonState* s) {
    ULONG k = w->style & 0x0F;
    ui::Role role = RoleOf(w);
    if (role == ui::Role::Push && s->shown_default) role = ui::Role::Default;
    bool automatic = k == BS_AUTOCHECKBOX || k == BS_AUTORADIOBUTTON || k == BS_AUTO3STATE;
    bool three = k == BS_3STATE || k == BS_AUTO3STATE;
    s->model.set_kind(role, automatic, three);
}

void Draw(Wnd* w, Canvas& c) {
    ButtonState* s = StateOf(w);
    if (!s) return;
    // Check boxes and radio buttons first get the background of the window they lie on.
    if (!ui::is_push(s->model.role())) FillBackground(c, w);
    s->model.paint(c, Look(), Box(w), w->text, (w->style & WS_DISABLED) != 0, false);
}

}  // namespace

// DialogFocusChanged calls this for each push button of the dialog, so the early return spares a
// repaint of those that keep their look.
void SetShownDefault(Wnd* w, bool on) {
    ButtonState* s = StateOf(w);
    if (!s || s->shown_default == on) return;
    s->shown_default = on;
    SetKind(w, s);
    RedrawControl(w, Draw);
}

MRESULT EXPENTRY ButtonProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* w = W(h);
    if (!w) return 0;
    ButtonState* s = StateOf(w);
    switch (msg) {
        case WM_CREATE: {
            auto st = std::make_unique<ButtonState>(w);
            st->shown_default = (w->style & BS_DEFAULT) != 0;
            // The kind is set on the new state directly, since s was looked up before the state
            // existed and is null here.
            SetKind(w, st.get());
            w->extra = std::move(st);
            return 0;
        }
        case WM_PAINT:
            PaintControl(w, Draw);
            return 0;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
        case WM_BUTTON1UP:
        case WM_MOUSEMOVE: {
            if (!s || (w->style & WS_DISABLED)) return MRFROMSHORT(TRUE);
            // Moves concern the model only while it tracks a press; otherwise the default
            // procedure gets them.
            if (msg == WM_MOUSEMOVE && !s->model.tracking())
                return WinDefWindowProc(h, msg, mp1, mp2);
            ui::MouseIn m;
            // A double click counts as another press, so the second of two fast clicks is not
            // lost.
            m.kind = msg == WM_BUTTON1UP   ? ui::MouseIn::Up
                     : msg == WM_MOUSEMOVE ? ui::MouseIn::Move
                                           : ui::MouseIn::Down;
            m.at = LocalPoint(w, mp1);
            s->model.mouse(s->host, m, Box(w));
            return MRFROMSHORT(TRUE);
        }
        case WM_CHAR: {
            ui::KeyIn k = KeyOf(mp1, mp2);
            // Space reaches the model on press and on release alike, as k.release tells them
            // apart. Other keys, and Space with Alt or Ctrl, go to the default procedure.
            if (s && k.key == ui::Key::Space && !k.alt && !k.ctrl) {
                s->model.key(s->host, k);
                return MRFROMSHORT(TRUE);
            }
            return WinDefWindowProc(h, msg, mp1, mp2);
        }
        case WM_SETFOCUS:
            if (s) s->model.set_focus(s->host, SHORT1FROMMP(mp2) != 0);
            return 0;
        case WM_ENABLE:
            RedrawControl(w, Draw);
            return 0;
        case BM_SETCHECK: {
            if (!s) return 0;
            int old = s->model.check();
            // set_check is given no host, so a check set by message sends no BN_CLICKED. That lets
            // clear_radio_group use this message without notifying the owner for each button it
            // clears.
            if (s->model.set_check(SHORT1FROMMP(mp1))) RedrawControl(w, Draw);
            return MRFROMSHORT(old);
        }
        case BM_QUERYCHECK:
            return s ? MRFROMSHORT(s->model.check()) : 0;
        case BM_QUERYCHECKINDEX:
            return MRFROMSHORT(-1);
        case BM_CLICK:
            if (s) s->model.click(s->host);
            return 0;
        case BM_SETHILITE: {
            if (!s) return 0;
            bool old = s->model.pushed();
            s->model.set_pushed(s->host, SHORT1FROMMP(mp1) != 0);
            return MRFROMSHORT(old);
        }
        case BM_QUERYHILITE:
            return s ? MRFROMSHORT(s->model.pushed()) : 0;
        case BM_SETDEFAULT:
            // The style bit is what DialogDefaultId searches for, so it decides which button is
            // the dialog's default; shown_default affects only the look.
            if (SHORT1FROMMP(mp1))
                w->style |= BS_DEFAULT;
            else
                w->style &= ~BS_DEFAULT;
            SetShownDefault(w, SHORT1FROMMP(mp1) != 0);
            return MRFROMSHORT(TRUE);
        case WM_SETWINDOWPARAMS: {
            MRESULT r = WinDefWindowProc(h, msg, mp1, mp2);
            // The handle is looked up again because the window may be gone once the default
            // procedure returns.
            if ((w = W(h))) RedrawControl(w, Draw);
            return r;
        }
        default:
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm
