// Timers (WM_TIMER through the queue), the current time and the alarm.
//
// A timer is a (window, id) pair in the desktop queue; its ticks are made up
// when the queue is otherwise empty, so a busy program sees one pending
// WM_TIMER, never a backlog. The alarm is a short note on the machine's
// speaker: the machine has none, so it is counted (tests read the count).
#include "host/machine.h"
#include "win_internal.h"

namespace pm::wm {

int g_alarms = 0;
int AlarmCount() {
    return g_alarms;
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

USHORT APIENTRY WinStartTimer(HAB, HWND h, USHORT id, USHORT ms) {
    EnsureStarted();
    Wnd* w = W(h);
    if (!w) return 0;
    Q().set_timer(&w->node, id, ms, host::machine().timer_now(), nullptr);
    return id ? id : 1;
}

BOOL APIENTRY WinStopTimer(HAB, HWND h, USHORT id) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    return Q().kill_timer(&w->node, id) ? TRUE : FALSE;
}

ULONG APIENTRY WinGetCurrentTime(HAB) {
    return host::machine().ms_counter();
}

BOOL APIENTRY WinAlarm(HWND, USHORT type) {
    if (type > WA_ERROR) return FALSE;
    ++g_alarms;
    return TRUE;
}
