// The preregistered control classes.
#include "win_internal.h"

namespace pm::wm {

MRESULT EXPENTRY ButtonProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY StaticProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY EntryFieldProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY ListBoxProc(HWND, USHORT, MPARAM, MPARAM);

// RoleOf and IsPushButton recognise controls by looking up these classes, so the names must match
// the ones used there.
void RegisterControlClasses() {
    WinRegisterClass(0, WC_BUTTON, ButtonProc, 0, 0);
    WinRegisterClass(0, WC_STATIC, StaticProc, 0, 0);
    WinRegisterClass(0, WC_ENTRYFIELD, EntryFieldProc, 0, 0);
    WinRegisterClass(0, WC_LISTBOX, ListBoxProc, 0, 0);
    // Scroll bars get the default procedure, so the class exists but adds no behaviour.
    WinRegisterClass(0, WC_SCROLLBAR, WinDefWindowProc, 0, 0);
}

}  // namespace pm::wm
