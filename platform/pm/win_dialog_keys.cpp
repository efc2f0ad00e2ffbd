// The dialog keys a control passes up to its dialog, as the shared dialog
// navigation decides them: Tab and Backtab walk the tab stops, the arrows
// walk a group, Enter presses the default button, Escape cancels, a
// mnemonic moves to (and presses) its control.
#include "ui/dialog_nav.h"
#include "win_control.h"
#include "win_dialog.h"

namespace pm::wm {

namespace {

std::vector<ui::NavItem> NavItems(const std::vector<Wnd*>& items) {
    std::vector<ui::NavItem> out;
    for (Wnd* c : items) {
        ui::NavItem n;
        n.role = RoleOf(c);
        n.id = c->id;
        n.tab_stop = c->style & WS_TABSTOP;
        n.group = c->style & WS_GROUP;
        n.visible = c->node.visible;
        n.enabled = !(c->style & WS_DISABLED);
        n.automatic = IsAutoRadio(c);
        if (n.role == ui::Role::Edit) n.wants = ui::kWantsChars | ui::kWantsArrows;
        if (n.role == ui::Role::List) n.wants = ui::kWantsArrows | ui::kWantsChars;
        if (ui::is_button(n.role) || n.role == ui::Role::Label || n.role == ui::Role::GroupBox)
            n.mnemonic = MnemonicOf(c->text);
        out.push_back(n);
    }
    return out;
}

int IndexOf(const std::vector<Wnd*>& items, Wnd* w) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == w) return static_cast<int>(i);
    return -1;
}

}  // namespace

HWND FirstFocus(Wnd* dlg) {
    std::vector<Wnd*> items = DialogItems(dlg);
    std::vector<ui::NavItem> nav = NavItems(items);
    int i = ui::first_focus(nav);
    return i >= 0 ? items[i]->hwnd : 0;
}

bool IsPushButton(Wnd* w) {
    return w && w->cls == FindClass(WC_BUTTON) &&
           ((w->style & 0x0F) == BS_PUSHBUTTON || (w->style & 0x0F) == BS_USERBUTTON);
}

bool DialogKey(Wnd* dlg, MPARAM mp1, MPARAM mp2) {
    ui::KeyIn k = KeyOf(mp1, mp2);
    if (k.key == ui::Key::None || k.release) return false;
    // A letter typed with Alt, or typed where nothing takes characters, may be a mnemonic.
    std::vector<Wnd*> items = DialogItems(dlg);
    std::vector<ui::NavItem> nav = NavItems(items);
    int focus = IndexOf(items, FocusWnd());
    int def = IndexOf(items, Child(dlg, DialogDefaultId(dlg)));
    ui::DialogAction a = ui::dialog_key(nav, focus, k, def);
    HWND h = dlg->hwnd;
    switch (a.kind) {
        case ui::DialogAction::Pass:
            return false;
        case ui::DialogAction::Swallow:
            return true;
        case ui::DialogAction::Focus: {
            HWND to = items[a.index]->hwnd;
            SetFocusTo(items[a.index]);
            if (a.press && W(to)) WinSendMsg(to, BM_CLICK, 0, 0);
            return true;
        }
        case ui::DialogAction::Default:
            if (a.index >= 0)
                WinSendMsg(items[a.index]->hwnd, BM_CLICK, 0, 0);
            else
                WinPostMsg(h, WM_COMMAND, MPFROMSHORT(DialogDefaultId(dlg)),
                           MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            return true;
        case ui::DialogAction::Beep:
            WinAlarm(HWND_DESKTOP, WA_WARNING);
            return true;
        case ui::DialogAction::Cancel:
            WinPostMsg(h, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return true;
    }
    return false;
}

}  // namespace pm::wm
