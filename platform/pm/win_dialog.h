// Dialog manager state shared with the controls and the script runner.
#pragma once

#include <vector>

#include "win_internal.h"

namespace pm::wm {

struct DialogState : Extra {
    PFNWP proc = nullptr;
    bool ended = false;
    USHORT result = 0;
    HWND focus = 0;  // the control that had the focus last
    ModalLoop* loop = nullptr;
    std::vector<HWND> order;  // the controls in template order (the tab order)
};

DialogState* DialogOf(Wnd* w);
// The dialog's controls in template order (frame controls left out).
std::vector<Wnd*> DialogItems(Wnd* dlg);
HWND FirstFocus(Wnd* dlg);
// The dialog keys (Tab, arrows, Enter, Escape, mnemonics) a control passed up.
bool DialogKey(Wnd* dlg, MPARAM mp1, MPARAM mp2);
bool IsPushButton(Wnd* w);
void DialogFocusChanged(Wnd* control);

}  // namespace pm::wm
