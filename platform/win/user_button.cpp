// Buttons: the BUTTON class as a translation onto ui::Button. Styles pick
// the kind, BM_ messages reach the model, BN_CLICKED goes to the parent.
#include "ui/button.h"
#include "user_control.h"
#include "user_dialog.h"

namespace win::user {

namespace {

// Hangs the toolkit's model on the window; w->extra owns it.
struct ButtonState : Extra {
    ui::Button model;
};

// The low four style bits hold one number, not flags, so the kind is compared whole.
DWORD KindOf(Wnd* w) {
    return w->style & 0x0F;
}

// Besides the role, the model learns whether it changes its check by itself and whether it has a
// third state. BS_AUTO3STATE sets both flags, BS_3STATE only the second.
void SetKind(Wnd* w, ui::Button& b) {
    DWORD k = KindOf(w);
    b.set_kind(RoleOf(w), k == BS_AUTOCHECKBOX || k == BS_AUTO3STATE || k == BS_AUTORADIOBUTTON,
               k == BS_3STATE || k == BS_AUTO3STATE);
}

// Builds the model on first use, from the style of that moment. A later change of kind reaches it
// only through SetKind. The cast relies on a button's extra holding nothing but a ButtonState.
ui::Button& Model(Wnd* w) {
    if (!w->extra) {
        auto s = std::make_unique<ButtonState>();
        SetKind(w, s->model);
        w->extra = std::move(s);
    }
    return static_cast<ButtonState*>(w->extra.get())->model;
}

void Draw(Wnd* w, Canvas& c) {
    // Inside a group box the dialog shows through; the controls of the group draw themselves.
    if (Model(w).role() == ui::Role::GroupBox) FillParentBackground(w, c);
    Model(w).paint(c, Look(), ClientBox(w), w->text, w->style & WS_DISABLED,
                   w->style & BS_LEFTTEXT);
}

void Redraw(Wnd* w) {
    RedrawWith(w, Draw);
}

}  // namespace

// Input goes to the model together with a host, through which the model redraws and notifies the
// parent. The parent may destroy the window during a notification, so those cases return without
// touching w or b again.
LONG FAR PASCAL ButtonProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    ui::Button& b = Model(w);
    WinHost host(w, Draw);
    DWORD k = KindOf(w);
    switch (msg) {
        case WM_PAINT:
            PaintWith(w, Draw);
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as done without painting any; all that shows is left to Draw.
            return 1;
        case WM_GETDLGCODE:
            if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (k == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON)
                return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (k == BS_GROUPBOX) return DLGC_STATIC;
            return DLGC_BUTTON;
        case WM_NCHITTEST:
            // Lets the mouse through to the windows beneath, so the controls inside the group can
            // be clicked.
            if (k == BS_GROUPBOX) return HTTRANSPARENT;
            break;
        case BM_GETCHECK:
            return b.check();
        case BM_SETCHECK:
            if (b.set_check(wp)) Redraw(w);
            return 0;
        case BM_GETSTATE:
            // The check value sits in the low bits, with 4 for pushed and 8 for focused: check 1
            // with the focus gives 9.
            return b.check() | (b.pushed() ? 4 : 0) | (b.focused() ? 8 : 0);
        case BM_SETSTATE:
            b.set_pushed(host, wp != 0);
            return 0;
        case BM_SETSTYLE:
            // Only the kind is replaced and the other style bits stay. SetKind must follow,
            // because the model took its kind when it was built.
            w->style = (w->style & ~0x0FUL) | (wp & 0x0F);
            SetKind(w, b);
            if (lp) Redraw(w);
            return 0;
        case kBmClick:
            b.click(host);
            return 0;
        case WM_SETFOCUS:
            b.set_focus(host, true);
            return 0;
        case WM_KILLFOCUS:
            b.set_focus(host, false);
            return 0;
        case WM_LBUTTONDOWN:
            b.mouse(host, {ui::MouseIn::Down, PointOf(lp)}, ClientBox(w));
            return 0;
        case WM_MOUSEMOVE:
            b.mouse(host, {ui::MouseIn::Move, PointOf(lp)}, ClientBox(w));
            return 0;
        case WM_LBUTTONUP:
            b.mouse(host, {ui::MouseIn::Up, PointOf(lp)}, ClientBox(w));
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            b.key(host, KeyFromVk(wp, msg == WM_KEYUP));
            return 0;
        case WM_CHAR:
            // Characters are swallowed, since the keyboard works the button through WM_KEYDOWN and
            // WM_KEYUP.
            return 0;
        case WM_SETTEXT: {
            LONG r = DefWindowProc(h, msg, wp, lp);
            // DefWindowProc stores the text; the handle is looked up again so that a window gone
            // by then is not drawn.
            if ((w = W(h))) Redraw(w);
            return r;
        }
        case WM_ENABLE:
            Redraw(w);
            return 0;
        default:
            break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
