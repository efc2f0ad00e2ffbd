// The preregistered control classes.
#include "win_internal.h"

namespace pm::wm {

void RegisterControlClasses() {
    for (PCSZ c : {WC_BUTTON, WC_STATIC, WC_ENTRYFIELD, WC_LISTBOX, WC_SCROLLBAR})
        WinRegisterClass(0, c, WinDefWindowProc, 0, 0);
}

}  // namespace pm::wm
