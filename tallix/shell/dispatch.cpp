// Command handling and the paint pass of the main window.
//
// A test command only records CurrentCommand and CurrentFamily and
// invalidates the whole client; the paint pass that ends every WM_COMMAND
// then covers the whole client and runs the test before the command
// message returns. "All" lists, Run All Tests and Demo Mode send test
// commands to the window one after another; each send returns only when
// its test, its result dialog and its file section are done, so the tests
// run strictly one after another, nested inside the sender.
#include "shell/tallix.h"

static void Send(SHORT command) {
    WinSendMsg(MainClient, WM_COMMAND, MPFROM2SHORT(command, 0), (MPARAM)0);
}

static void RunAllList(const SHORT* list) {
    for (; *list; list++) {
        if (CancelFlag) break;
        Send(*list);
    }
}

static void RunAllTests() {
    static const SHORT families[] = {96, 81, 82, 51, 68, 101, 86, 103, 56};
    for (SHORT command : families)
        if (!CancelFlag) Send(command);
}

// Dialogs on and no file while the demo runs; OK in a result dialog ends it.
static void DemoMode() {
    USHORT savedShowResults = ShowResults;
    USHORT savedFileMode = FileMode;
    ShowResults = 1;
    FileMode = 0;
    DemoFlag = 1;
    while (!CancelFlag) Send(CMD_RUN_ALL);
    DemoFlag = 0;
    CancelFlag = 0;
    ShowResults = savedShowResults;
    FileMode = savedFileMode;
}

void DoCommand(HWND hwnd, USHORT command) {
    if (ResultRows((SHORT)command) > 0) {  // the result table lists exactly the 33 test commands
        CurrentCommand = (SHORT)command;
        CurrentFamily = (SHORT)(command & 15);
        WinInvalidateRect(hwnd, NULL, FALSE);
        return;
    }
    if (const SHORT* list = AllList(command)) {
        RunAllList(list);
        return;
    }
    switch (command) {
        case CMD_SYSTEM_INFO:
            PaintPS = WinGetPS(hwnd);
            GpiErase(PaintPS);
            DrawSystemInformation(PaintPS, ClientWidth, ClientHeight);
            WinReleasePS(PaintPS);
            break;
        case CMD_MODIFY_OPTIONS:
            WinDlgBox(HWND_DESKTOP, MainClient, MODIFYOPTIONSDLGPROC, NULLHANDLE,
                      DLG_MODIFY_OPTIONS, NULL);
            break;
        case CMD_RUN_ALL:
            RunAllTests();
            break;
        case CMD_DEMO:
            DemoMode();
            break;
        case CMD_ABOUT:
            WinDlgBox(HWND_DESKTOP, hwnd, ABOUTDLGPROC, NULLHANDLE, DLG_ABOUT, NULL);
            break;
        default:
            CurrentFamily = -1;
            break;
    }
}

// The pass keeps its own presentation space and test command: a pass of
// the main window that runs while the result dialog is up takes PaintPS
// and CurrentCommand for itself.
void PaintPass(HWND hwnd) {
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, NULL);
    PaintPS = hps;
    GpiCreateLogColorTable(PaintPS, 0L, LCOLF_CONSECRGB, 0L, ColourCount, ColourTable);
    GpiErase(PaintPS);
    if (CurrentFamily >= 0 && CurrentFamily < NUM_FAMILIES) {
        SHORT command = CurrentCommand;
        WinSetPointer(HWND_DESKTOP, TestPointer);
        WinSetPointerPos(HWND_DESKTOP, (SHORT)(ClientWidth / 2), (SHORT)(ClientHeight / 2));
        BusyFlag = 1;
        FamilyTable[CurrentFamily]();
        BusyFlag = 0;
        CurrentFamily = -1;
        if (ShowResults)
            WinDlgBox(HWND_DESKTOP, MainClient, GENERICOKDLGPROC, NULLHANDLE, (USHORT)command,
                      NULL);
        if (FileMode == 1 || FileMode == 2)
            WriteTabSection(command);
        else if (FileMode == 3)
            WriteQuotedSection(command);
        WinSetPointer(HWND_DESKTOP, SavedPointer);
    }
    WinEndPaint(hps);
    CurrentCommand = -1;
}
