// Start-up of tallix: the anchor block, the message queue, the client class
// and the standard window (whose creation shows the start-up box), placed
// maximised over the whole screen, the global information segment for the
// millisecond counter, and the message loop.
#include "shell/tallix.h"

int main(void) {
    QMSG qmsg;
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                  FCF_BORDER | FCF_ACCELTABLE;  // 0x00008237: a thin border that does not size

    AnchorBlock = WinInitialize(0);
    MessageQueue = WinCreateMsgQueue(AnchorBlock, 0);
    WinRegisterClass(AnchorBlock, (PCSZ) "Tallix", TALLIXWNDPROC, CS_SIZEREDRAW, 0);
    MainFrame = WinCreateStdWindow(HWND_DESKTOP, FS_ICON | FS_TASKLIST, &flags, (PCSZ) "Tallix",
                                   (PCSZ) "", 0L, NULLHANDLE, 1, &MainClient);
    WinSetWindowText(MainFrame, (PCSZ) "Kelvane Labs Presentation Manager Benchmark");

    SHORT cx = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    SHORT cy = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    WinSetWindowPos(MainFrame, NULLHANDLE, 0, 0, cx, cy,
                    SWP_SIZE | SWP_MOVE | SWP_ACTIVATE | SWP_MAXIMIZE);
    WinShowWindow(MainFrame, TRUE);

    SEL globalSelector, localSelector;
    DosGetInfoSeg(&globalSelector, &localSelector);
    InfoSegment = MAKEP(globalSelector, 0);

    while (WinGetMsg(AnchorBlock, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(AnchorBlock, &qmsg);

    WinDestroyWindow(MainFrame);
    WinDestroyMsgQueue(MessageQueue);
    WinTerminate(AnchorBlock);
    return 0;
}
