// The dialog keys a control passes up to its dialog: Tab and Backtab walk
// the tab stops, Enter presses the default button, Escape cancels.
#include "win_dialog.h"

namespace pm::wm {

namespace {
bool CanFocus(Wnd* c) {
    return c->node.visible && !(c->style & WS_DISABLED);
}
}  // namespace

HWND FirstFocus(Wnd* dlg) {
    for (Wnd* c : DialogItems(dlg))
        if ((c->style & WS_TABSTOP) && CanFocus(c)) return c->hwnd;
    return 0;
}

bool IsPushButton(Wnd* w) {
    return w && w->cls == FindClass(WC_BUTTON) && (w->style & 0x000F) == BS_PUSHBUTTON;
}

bool DialogKey(Wnd* dlg, MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1), vk = SHORT2FROMMP(mp2);
    if ((fs & KC_KEYUP) || !(fs & KC_VIRTUALKEY)) return false;
    HWND h = dlg->hwnd;
    switch (vk) {
        case VK_ESC:
            WinPostMsg(h, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return true;
        case VK_NEWLINE:
        case VK_ENTER: {
            Wnd* f = FocusWnd();
            USHORT id = IsPushButton(f) && Parent(f) == dlg ? f->id : DialogDefaultId(dlg);
            WinPostMsg(h, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
            return true;
        }
        case VK_TAB:
        case VK_BACKTAB: {
            std::vector<Wnd*> items = DialogItems(dlg);
            int n = static_cast<int>(items.size()), at = -1;
            for (int i = 0; i < n; ++i)
                if (&items[i]->node == D().focus) at = i;
            int dir = vk == VK_TAB ? 1 : -1;
            for (int k = 1; k <= n; ++k) {
                Wnd* c = items[((at + dir * k) % n + n) % n];
                if ((c->style & WS_TABSTOP) && CanFocus(c)) {
                    SetFocusTo(c);
                    break;
                }
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace pm::wm
