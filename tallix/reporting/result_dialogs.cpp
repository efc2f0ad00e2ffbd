// The result dialogs: one dialog procedure for all 33, each dialog's id
// being its test command. In Demo Mode a dialog closes itself after five
// seconds, and OK stops the demo.
#include "shell/tallix.h"

void FillResultRows(HWND hwnd, SHORT command) {
    if (command == 21) {
        SHORT count = FontCount < 0 ? 0 : FontCount > MAX_FONT_LINES ? MAX_FONT_LINES : FontCount;
        for (SHORT k = 1; k <= count; k++)
            WinSetDlgItemText(hwnd, (USHORT)(259 + k), TabToSpace(ResultSlot(21, k)));
        for (SHORT k = 1; k <= count; k++)
            WinSetDlgItemText(hwnd, (USHORT)(359 + k), TabToSpace(FontLines[k - 1]));
        return;
    }
    SHORT rows = ResultRows(command);
    for (SHORT r = 1; r <= rows; r++)
        WinSetDlgItemText(hwnd, ResultFieldId(command, r), TabToSpace(ResultSlot(command, r)));
}

MRESULT EXPENTRY GENERICOKDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG: {
            SHORT id = (SHORT)WinQueryWindowUShort(hwnd, QWS_ID);
            CenterWindow(hwnd);
            FillResultRows(hwnd, id);
            if (DemoFlag) WinStartTimer(AnchorBlock, hwnd, DEMO_TIMER, DEMO_DIALOG_MS);
            return (MRESULT)0;
        }
        case WM_TIMER:
            WinStopTimer(AnchorBlock, hwnd, DEMO_TIMER);
            WinDismissDlg(hwnd, TRUE);
            return (MRESULT)0;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == DID_OK) {
                WinDismissDlg(hwnd, TRUE);
                if (DemoFlag) CancelFlag = 1;
            }
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
        default:
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}
