// What every control window shares: notices, the model's host, input
// translation, the role of each class and style.
#include "win_control.h"

#include <algorithm>

#include "win_dialog.h"

namespace pm::wm {

// A notice with no case here gives 0, and PmHost::notify takes 0, from here or from a field, to
// mean that the owner is not told.
USHORT NoticeCodes::of(ui::Notice n) const {
    switch (n) {
        case ui::Notice::Clicked:
            return clicked;
        case ui::Notice::Changed:
            return changed;
        case ui::Notice::MaxText:
            return max_text;
        case ui::Notice::SetFocus:
            return set_focus;
        case ui::Notice::KillFocus:
            return kill_focus;
        case ui::Notice::SelChanged:
            return sel_changed;
        case ui::Notice::Entered:
            return entered;
    }
    return 0;
}

// Returns whether the control still exists afterwards. WM_CONTROL is sent, so the owner's
// procedure runs inside this call and may destroy the control; a caller must not touch it after
// false.
bool PmHost::notify(ui::Notice n) {
    Wnd* w = W(hwnd_);
    if (!w) return false;
    // A control created without an owner reports to its parent.
    HWND owner = w->owner ? w->owner : H(w->node.parent);
    USHORT code = codes_.of(n);
    if (RoleOf(w) == ui::Role::Push || RoleOf(w) == ui::Role::Default) {
        // A push button's click is a command, posted as the platform does.
        if (n != ui::Notice::Clicked) return alive();
        // BS_HELP wins when BS_SYSCOMMAND is set as well.
        USHORT msg = (w->style & BS_HELP)         ? WM_HELP
                     : (w->style & BS_SYSCOMMAND) ? WM_SYSCOMMAND
                                                  : WM_COMMAND;
        WinPostMsg(owner, msg, MPFROMSHORT(w->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
        return alive();
    }
    if (code) WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(w->id, code), MPFROMHWND(hwnd_));
    return alive();
}

// The window is looked up from its handle on each call, so a redraw after its destruction does
// nothing.
void PmHost::redraw() {
    if (Wnd* w = W(hwnd_)) RedrawControl(w, draw_);
}

void PmHost::capture(bool on) {
    WinSetCapture(HWND_DESKTOP, on ? hwnd_ : 0);
}

// Moving the focus runs window procedures, which may destroy this control, hence the result.
bool PmHost::take_focus() {
    WinSetFocus(HWND_DESKTOP, hwnd_);
    return alive();
}

// The other automatic radio buttons of the group lose their check.
void PmHost::clear_radio_group() {
    Wnd* w = W(hwnd_);
    Wnd* dlg = w ? Parent(w) : nullptr;
    if (!dlg) return;
    std::vector<Wnd*> items = DialogItems(dlg);
    int at = -1;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == w) at = static_cast<int>(i);
    // A window that is not among its parent's dialog items has no group to clear.
    if (at < 0) return;
    // A group runs from an item with WS_GROUP up to the one before the next WS_GROUP. With the
    // style on items 0 and 3 of five, a button at 1 gives first = 0 and last = 2.
    int first = at, last = at;
    while (first > 0 && !(items[first]->style & WS_GROUP)) --first;
    while (last + 1 < static_cast<int>(items.size()) && !(items[last + 1]->style & WS_GROUP))
        ++last;
    // Handles are collected before anything is sent, because a BM_SETCHECK may run code that
    // destroys windows and leaves the pointers in items stale.
    std::vector<HWND> clear;
    for (int i = first; i <= last; ++i)
        if (items[i] != w && IsAutoRadio(items[i])) clear.push_back(items[i]->hwnd);
    for (HWND h : clear) WinSendMsg(h, BM_SETCHECK, MPFROMSHORT(0), 0);
}

// Turns the message's bottom-left origin into the model's top-left one: in a control 50 high, y =
// 0 becomes 49 and y = 49 becomes 0. The SHORT casts keep positions left of or below the window
// negative, as 0xFFFF becomes -1.
raster::Point LocalPoint(Wnd* w, MPARAM mp1) {
    int x = static_cast<SHORT>(SHORT1FROMMP(mp1)), y = static_cast<SHORT>(SHORT2FROMMP(mp1));
    return {x, w->node.frame.height() - 1 - y};
}

// A listed virtual key wins over the character in the same message; an unlisted one falls through
// to the character test below.
ui::KeyIn KeyOf(MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1), ch = SHORT1FROMMP(mp2), vk = SHORT2FROMMP(mp2);
    ui::KeyIn k;
    k.shift = fs & KC_SHIFT;
    k.ctrl = fs & KC_CTRL;
    k.alt = fs & KC_ALT;
    k.release = fs & KC_KEYUP;
    if (fs & KC_VIRTUALKEY) {
        switch (vk) {
            case VK_TAB:
                k.key = ui::Key::Tab;
                return k;
            case VK_BACKTAB:
                // Back-tab becomes Tab with shift forced on, whatever KC_SHIFT says.
                k.key = ui::Key::Tab;
                k.shift = true;
                return k;
            case VK_NEWLINE:
            case VK_ENTER:
                k.key = ui::Key::Enter;
                return k;
            case VK_ESC:
                k.key = ui::Key::Escape;
                return k;
            case VK_SPACE:
                // Space presses a button and types a blank into a field.
                k.key = ui::Key::Space;
                if (fs & KC_CHAR) k.ch = ' ';
                return k;
            case VK_BACKSPACE:
                k.key = ui::Key::Backspace;
                return k;
            case VK_DELETE:
                k.key = ui::Key::Delete;
                return k;
            case VK_LEFT:
                k.key = ui::Key::Left;
                return k;
            case VK_RIGHT:
                k.key = ui::Key::Right;
                return k;
            case VK_UP:
                k.key = ui::Key::Up;
                return k;
            case VK_DOWN:
                k.key = ui::Key::Down;
                return k;
            case VK_HOME:
                k.key = ui::Key::Home;
                return k;
            case VK_END:
                k.key = ui::Key::End;
                return k;
            case VK_PAGEUP:
                k.key = ui::Key::PageUp;
                return k;
            case VK_PAGEDOWN:
                k.key = ui::Key::PageDown;
                return k;
            case VK_F10:
                k.key = ui::Key::Menu;
                return k;
            default:
                break;
        }
    }
    // Control characters below 32 are left out. Codes from 128 up turn negative in k.ch where char
    // is signed.
    if ((fs & KC_CHAR) && ch >= 32 && ch < 256) {
        k.key = ui::Key::Char;
        k.ch = static_cast<char>(ch);
    }
    return k;
}

void FillBackground(Canvas& c, Wnd* w) {
    Wnd* p = Parent(w);
    c.fill(Box(w), p && IsDialog(p) ? look::kDialog : look::kWhite);
}

// dx and dy shift the top-left corner while cx and cy replace the size: a frame of 10, 20, 110, 70
// with cx 80, cy 30, dx 5, dy 0 becomes 15, 20, 95, 50. Client and frame are kept equal.
void SetBoxSize(Wnd* w, int cx, int cy, int dx, int dy) {
    raster::Rect r = w->node.frame;
    r = raster::Rect{r.left + dx, r.top + dy, r.left + dx + cx, r.top + dy + cy};
    w->node.frame = w->node.client = r;
    GeometryChanged();
}

// A character height of 16 gives 4; one of 6 would give 1 and is raised to 2.
int EntryMargin() {
    return std::max(2, M().char_h / 4);
}

// Answers a paint request using the pending update region, whereas RedrawControl draws at once
// without one.
void PaintControl(Wnd* w, PmHost::DrawFn draw) {
    raster::Region area = TakeUpdate(w);
    Canvas c(w, &area);
    draw(w, c);
    Present();
}

void RedrawControl(Wnd* w, PmHost::DrawFn draw) {
    if (!D().shown(w->node)) return;
    Canvas c(w);
    draw(w, c);
    Present();
}

// The low four bits hold the button's kind, so they are masked out before comparing.
bool IsAutoRadio(Wnd* w) {
    return w && w->cls == FindClass(WC_BUTTON) && (w->style & 0x0F) == BS_AUTORADIOBUTTON;
}

ui::Role RoleOf(Wnd* w) {
    if (!w || !w->cls) return ui::Role::Other;
    ULONG k = w->style & 0x0F;
    if (w->cls == FindClass(WC_BUTTON)) {
        switch (k) {
            case BS_PUSHBUTTON:
            case BS_USERBUTTON:
                // User buttons count as push buttons, so PmHost::notify posts their clicks as
                // commands too.
                return (w->style & BS_DEFAULT) ? ui::Role::Default : ui::Role::Push;
            case BS_RADIOBUTTON:
            case BS_AUTORADIOBUTTON:
                return ui::Role::Radio;
            default:
                return ui::Role::Check;
        }
    }
    if (w->cls == FindClass(WC_STATIC)) {
        // Statics keep their kind in seven bits, not the four used for buttons.
        switch (w->style & 0x7F) {
            case SS_TEXT:
                return ui::Role::Label;
            case SS_GROUPBOX:
                return ui::Role::GroupBox;
            case SS_ICON:
            case SS_BITMAP:
            case SS_SYSICON:
                return ui::Role::Image;
            default:
                return ui::Role::Frame;
        }
    }
    if (w->cls == FindClass(WC_ENTRYFIELD)) return ui::Role::Edit;
    if (w->cls == FindClass(WC_LISTBOX)) return ui::Role::List;
    if (w->cls == FindClass(WC_SCROLLBAR)) return ui::Role::ScrollBar;
    return ui::Role::Other;
}

}  // namespace pm::wm
