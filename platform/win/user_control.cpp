// What every control window shares: notifications, the model's host, the
// role of each built-in class and style.
#include "user_control.h"

namespace win::user {

// Only a child window with a live parent notifies. The message is sent, not posted, so the
// parent's handler has run by the time this returns and may have destroyed w.
void Notify(Wnd* w, WORD code) {
    Wnd* p = W(w->node.parent);
    if (p && (w->style & WS_CHILD))
        Send(p, WM_COMMAND, w->id, MAKELONG(HandleToWord(w->hwnd), code));
}

// The result tells the model whether its window outlived the parent's handler. On false the caller
// must stop at once, as the model went with the window.
bool WinHost::notify(ui::Notice n) {
    Wnd* w = W(hwnd_);
    if (!w) return false;
    WORD code = 0;
    switch (n) {
        case ui::Notice::Clicked:
            code = BN_CLICKED;
            break;
        case ui::Notice::Changed:
            code = EN_CHANGE;
            break;
        case ui::Notice::MaxText:
            code = EN_MAXTEXT;
            break;
        case ui::Notice::SetFocus:
            code = EN_SETFOCUS;
            break;
        case ui::Notice::KillFocus:
            code = EN_KILLFOCUS;
            break;
        case ui::Notice::SelChanged:
            code = LBN_SELCHANGE;
            break;
        case ui::Notice::Entered:
            code = LBN_DBLCLK;
            break;
    }
    Notify(w, code);
    return alive();
}

// Works from the handle, so a redraw asked for after the window is gone does nothing.
void WinHost::redraw() {
    if (Wnd* w = W(hwnd_)) RedrawWith(w, draw_);
}

void WinHost::capture(bool on) {
    if (on)
        SetCapture(hwnd_);
    else
        ReleaseCapture();
}

bool WinHost::take_focus() {
    // A focus change sends messages to the program, which may destroy the control while handling
    // them; hence the check afterwards.
    SetFocus(hwnd_);
    return alive();
}

// Clears the other automatic radio buttons of the control's group.
void WinHost::clear_radio_group() {
    Wnd* w = W(hwnd_);
    Wnd* parent = w ? W(w->node.parent) : nullptr;
    if (!parent) return;
    HWND it = hwnd_;
    // The group is walked as a ring, so coming back to hwnd_ ends it. The bound of 256 steps ends
    // the loop if the walk never returns to its start.
    for (int guard = 0; guard < 256; ++guard) {
        it = GetNextDlgGroupItem(parent->hwnd, it, FALSE);
        if (!it || it == hwnd_) break;
        Wnd* o = W(it);
        // Plain BS_RADIOBUTTON controls and check boxes in the group are passed over; their state
        // is the program's to manage.
        if (o && IsKind(o, Builtin::Button) && (o->style & 0x0F) == BS_AUTORADIOBUTTON)
            SendMessage(it, BM_SETCHECK, 0, 0);
    }
}

// The low four style bits mean different things in different classes, so the class is settled
// first. A button kind without a case counts as a push button, and a static one as a label.
ui::Role RoleOf(Wnd* w) {
    if (!w || !w->cls) return ui::Role::Other;
    DWORD k = w->style & 0x0F;
    switch (w->cls->kind) {
        case Builtin::Button:
            switch (k) {
                case BS_DEFPUSHBUTTON:
                    return ui::Role::Default;
                case BS_CHECKBOX:
                case BS_AUTOCHECKBOX:
                case BS_3STATE:
                case BS_AUTO3STATE:
                    return ui::Role::Check;
                case BS_RADIOBUTTON:
                case BS_AUTORADIOBUTTON:
                    return ui::Role::Radio;
                case BS_GROUPBOX:
                    return ui::Role::GroupBox;
                default:
                    return ui::Role::Push;
            }
        case Builtin::Static:
            if (k == SS_ICON) return ui::Role::Image;
            // The range test relies on the SS_ rectangle and frame styles being consecutive
            // numbers, from SS_BLACKRECT (4) to SS_WHITEFRAME (9).
            if (k >= SS_BLACKRECT && k <= SS_WHITEFRAME) return ui::Role::Frame;
            return ui::Role::Label;
        case Builtin::Edit:
            return ui::Role::Edit;
        case Builtin::ListBox:
            return ui::Role::List;
        case Builtin::ScrollBar:
            return ui::Role::ScrollBar;
        default:
            return ui::Role::Other;
    }
}

// The message carries only the key itself, so Shift and Ctrl are read from the key state at the
// time of the call. A key without a case leaves k.key at its default.
ui::KeyIn KeyFromVk(WORD vk, bool release) {
    ui::KeyIn k;
    k.release = release;
    // A negative result means the high bit is set, that is, the key is down; the low bit only
    // tells whether it is toggled.
    k.shift = GetKeyState(VK_SHIFT) < 0;
    k.ctrl = GetKeyState(VK_CONTROL) < 0;
    switch (vk) {
        case VK_TAB:
            k.key = ui::Key::Tab;
            break;
        case VK_RETURN:
            k.key = ui::Key::Enter;
            break;
        case VK_ESCAPE:
            k.key = ui::Key::Escape;
            break;
        case VK_SPACE:
            k.key = ui::Key::Space;
            break;
        case VK_BACK:
            k.key = ui::Key::Backspace;
            break;
        case VK_DELETE:
            k.key = ui::Key::Delete;
            break;
        case VK_LEFT:
            k.key = ui::Key::Left;
            break;
        case VK_RIGHT:
            k.key = ui::Key::Right;
            break;
        case VK_UP:
            k.key = ui::Key::Up;
            break;
        case VK_DOWN:
            k.key = ui::Key::Down;
            break;
        case VK_HOME:
            k.key = ui::Key::Home;
            break;
        case VK_END:
            k.key = ui::Key::End;
            break;
        case VK_PRIOR:
            k.key = ui::Key::PageUp;
            break;
        case VK_NEXT:
            k.key = ui::Key::PageDown;
            break;
        case VK_MENU:
        case VK_F10:
            k.key = ui::Key::Menu;
            break;
        default:
            // Virtual key codes of letters and digits equal their ASCII codes, with letters in
            // upper case: the A key gives 'A' with or without Shift, and k.shift tells the two
            // apart.
            if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
                k.key = ui::Key::Char;
                k.ch = static_cast<char>(vk);
            }
            break;
    }
    return k;
}

}  // namespace win::user
