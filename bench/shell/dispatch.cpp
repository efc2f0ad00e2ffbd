// Menu command dispatch and test sequencing: single tests go to their
// family, "All" commands, Run All Tests and Demo mode send the main window
// one WM_COMMAND per sub-command, so each is dispatched again, nested.
#include "shell/bench.h"

// Routes menu commands to the test families and runs groups of them by sending WM_COMMAND back to
// the main window. SendMessage returns only when the command is done, so a group runs strictly in
// order and Run All Tests nests up to three dispatches deep. Each dispatch first drains the
// keyboard and then looks at CancelFlag, which is how Escape stops a run between tests.
static void Send(HWND hWnd, WORD command) { SendMessage(hWnd, WM_COMMAND, command, 0L); }

static void SendAll(HWND hWnd, const WORD* commands, int count) {
    for (int i = 0; i < count; i++) Send(hWnd, commands[i]);
}

static void ClearMainWindow(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    ReleaseDC(hWnd, hDC);
}

static void RunAllTests(HWND hWnd) {
    // Apart from 40, a single test, these are group commands: 96, for example, expands to 16, 32,
    // 48 and 80.
    static const WORD suite[] = {96, 81, 82, 51, 68, 101, 86, 103, 40};
    RunAllFlag = 1;
    for (WORD command : suite)
        if (!CancelFlag) Send(hWnd, command);
    // In Demo mode the flag must stay set, since DemoMode's loop ends only when it sees it after
    // this run returns.
    if (!DemoFlag) CancelFlag = 0;
    RunAllFlag = 0;
    ClearMainWindow(hWnd);
}

static void DemoMode(HWND hWnd) {
    DemoFlag = 1;
    WorkDialogs = Dialogs;
    WorkSpreadSheet = SpreadSheet;
    Dialogs = 1;
    SpreadSheet = 0;
    // A flag left set would make the first pass skip its tests.
    CancelFlag = 0;
    do
        Send(hWnd, CMD_RUN_ALL);
    while (!CancelFlag);
    DemoFlag = 0;
    CancelFlag = 0;
    ClearMainWindow(hWnd);
    Dialogs = WorkDialogs;
    SpreadSheet = WorkSpreadSheet;
}

static void ModifyOptions(HWND hWnd) {
    // The dialog works on these copies, so they must be loaded before it opens.
    WorkMultiplier = Multiplier;
    WorkDialogs = Dialogs;
    WorkSpreadSheet = SpreadSheet;
    FARPROC lpProc = MakeProcInstance((FARPROC)(void (*)())MODIFYOPTIONSHANDLER, hInst);
    DialogBox(hInst, (LPSTR) "ModifyOptions", hWnd, lpProc);
    // DialogBox is modal, so the procedure instance is no longer in use here.
    FreeProcInstance(lpProc);
}

void DispatchCommand(HWND hWnd, WORD command) {
    static const WORD bitbltAll[] = {16, 32, 48, 80};
    static const WORD curvesAll[] = {17, 33};
    static const WORD linesAll[] = {18, 34, 50, 66};
    static const WORD polygonsAll[] = {19, 35};
    static const WORD rectanglesAll[] = {20, 36, 52};
    // The array order is the running order; this one is not ascending.
    static const WORD textAll[] = {21, 69, 53, 37};
    static const WORD miscAll[] = {22, 54, 70};
    static const WORD interfaceAll[] = {39, 55, 71, 87};
// A macro because sizeof needs the array itself; inside a function the list would be a pointer and
// the count wrong.
#define SEND_ALL(list) SendAll(hWnd, list, (int)(sizeof list / sizeof list[0]))

    SetCursor(hBusyCursor);
    POINT p;
    p.x = W / 2;
    p.y = H / 2;
    // SetCursorPos takes screen coordinates, so the client centre is converted first.
    ClientToScreen(hWnd, &p);
    SetCursorPos(p.x, p.y);
    // Must come before the switch: an Escape waiting in the queue can set CancelFlag here, and the
    // cases below then skip the test.
    PumpKeyboard(hWnd);

    switch (command) {
        case 16: case 32: case 48: case 80:
            if (!CancelFlag) BitBltFamily(hWnd, command);
            break;
        case 17: case 33:
            if (!CancelFlag) CurveFamily(hWnd, command);
            break;
        case 18: case 34: case 50: case 66:
            if (!CancelFlag) LineFamily(hWnd, command);
            break;
        case 19: case 35:
            if (!CancelFlag) PolygonFamily(hWnd, command);
            break;
        case 20: case 36: case 52:
            if (!CancelFlag) RectangleFamily(hWnd, command);
            break;
        case 21: case 37: case 53: case 69:
            if (!CancelFlag) TextFamily(hWnd, command);
            break;
        case 22: case 54: case 70:
            if (!CancelFlag) MiscFamily(hWnd, command);
            break;
        case 39: case 55: case 71: case 87:
            if (!CancelFlag) InterfaceFamily(hWnd, command);
            break;
        case 40:
            if (!CancelFlag) ClippingFamily(hWnd, command);
            break;
        case 96: SEND_ALL(bitbltAll); break;
        case 81: SEND_ALL(curvesAll); break;
        case 82: SEND_ALL(linesAll); break;
        case 51: SEND_ALL(polygonsAll); break;
        case 68: SEND_ALL(rectanglesAll); break;
        case 101: SEND_ALL(textAll); break;
        case 86: SEND_ALL(miscAll); break;
        case 103: SEND_ALL(interfaceAll); break;
        case CMD_MODIFY_OPTIONS: ModifyOptions(hWnd); break;
        case CMD_SYSTEM_INFO: ShowSystemInformation(hWnd); break;
        case CMD_RUN_ALL: RunAllTests(hWnd); break;
        case CMD_DEMO: DemoMode(hWnd); break;
        default: break;
    }
#undef SEND_ALL

    SetCursor(LoadCursor(NULL, IDC_ARROW));
}

void PumpKeyboard(HWND hWnd) {
    MSG msg;
    // Takes keyboard messages only; paint and mouse messages stay queued. A WM_CHAR posted by
    // TranslateMessage is picked up by a later turn of this same loop, so a key press is handled
    // fully before returning.
    while (PeekMessage(&msg, hWnd, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE | PM_NOYIELD)) {
        if (!TranslateAccelerator(msg.hwnd, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}
