// The main window of tallix (class "Tallix") and the logo window of the
// start-up box (class "OpenDlg"); ResetAndErase and CenterWindow, which the
// tests and the dialog procedures use too.
#include "shell/tallix.h"

// Both calls act on the shared PaintPS, so call this only while that variable holds a live
// presentation space.
void ResetAndErase() {
    GpiResetPS(PaintPS, GRES_ATTRS);
    GpiErase(PaintPS);
}

void CenterWindow(HWND hwnd) {
    RECTL desk, r;
    WinQueryWindowRect(HWND_DESKTOP, &desk);
    WinQueryWindowRect(hwnd, &r);
    SHORT w = (SHORT)(r.xRight - r.xLeft);
    SHORT h = (SHORT)(r.yTop - r.yBottom);
    // WinQueryWindowRect gives coordinates relative to the window itself, so desk.xRight is the
    // desktop's width: 640 with a window 200 wide gives x = 220. A window larger than the desktop
    // gets a negative position.
    SHORT x = (SHORT)((desk.xRight - w) / 2);
    SHORT y = (SHORT)((desk.yTop - h) / 2);
    WinSetWindowPos(hwnd, HWND_TOP, x, y, 0, 0, SWP_MOVE);
}

// The system menu gets a separator and "A~bout Bench..." (command 100) at its end.
static void AddAboutEntry(HWND hwnd) {
    // This runs during WM_CREATE, before WinCreateStdWindow has returned and MainFrame is set, so
    // the frame is found as the client's parent.
    HWND frame = WinQueryWindow(hwnd, QW_PARENT, FALSE);
    HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
    USHORT firstId =
        SHORT1FROMMR(WinSendMsg(sysMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(0), (MPARAM)0));
    MENUITEM item;
    // The system menu's top level holds one item; its hwndSubMenu is the pull-down that takes the
    // new entries.
    WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(firstId, FALSE), MPFROMP(&item));

    MENUITEM entry;
    entry.iPosition = MIT_END;
    entry.afStyle = MIS_SEPARATOR;
    entry.afAttribute = 0;
    entry.id = 0;
    entry.hwndSubMenu = NULLHANDLE;
    entry.hItem = 0;
    WinSendMsg(item.hwndSubMenu, MM_INSERTITEM, MPFROMP(&entry), MPFROMP(NULL));
    // The same structure serves again with only style and id changed; MIT_END puts the text after
    // the separator just added.
    entry.afStyle = MIS_TEXT;
    entry.id = CMD_ABOUT;
    WinSendMsg(item.hwndSubMenu, MM_INSERTITEM, MPFROMP(&entry), MPFROMP("A~bout Bench..."));
}

static MRESULT Create(HWND hwnd) {
    FONTMETRICS metrics;
    PaintPS = WinGetPS(hwnd);
    GpiQueryFontMetrics(PaintPS, 208, &metrics);
    CharWidth = (SHORT)metrics.lAveCharWidth;
    CharHeight = (SHORT)metrics.lMaxBaselineExt;
    CharDescender = (SHORT)metrics.lMaxDescender;
    TestPointer = WinLoadPointer(HWND_DESKTOP, NULLHANDLE, 555);
    // Taken before any test can show TestPointer, so the pointer restored later is the ordinary
    // one.
    SavedPointer = WinQueryPointer(HWND_DESKTOP);
    AddAboutEntry(hwnd);
    // The box is modal: WM_CREATE, and with it WinCreateStdWindow in main, does not return until
    // it is closed.
    WinDlgBox(HWND_DESKTOP, hwnd, ABOUTDLGPROC, NULLHANDLE, DLG_STARTUP, NULL);
    WinReleasePS(PaintPS);
    return (MRESULT)0;
}

MRESULT EXPENTRY TALLIXWNDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    // Set on every message because messages arrive before WinCreateStdWindow stores the handle in
    // main.
    MainClient = hwnd;
    switch (msg) {
        case WM_CREATE:
            return Create(hwnd);
        case WM_DESTROY:
            // TestPointer was loaded in Create and is freed here; SavedPointer was only queried,
            // so it is not destroyed.
            WinDestroyPointer(TestPointer);
            if (ResultsFileOpen()) CloseResultsFile();
            WinAlarm(HWND_DESKTOP, WA_NOTE);
            return (MRESULT)0;
        case WM_SIZE:
            ClientWidth = (SHORT)SHORT1FROMMP(mp2);
            ClientHeight = (SHORT)SHORT2FROMMP(mp2);
            WinQueryWindowRect(hwnd, &ClientRect);
            // Must follow the new width and height, which bound the points: a width of 600 gives x
            // from 0 to 599.
            MakeRandomPoints();
            return (MRESULT)0;
        case WM_MOUSEMOVE:
            // The default processing would put the class pointer back.
            if (BusyFlag) WinSetPointer(HWND_DESKTOP, TestPointer);
            return (MRESULT)0;
        case WM_COMMAND:
            DoCommand(hwnd, SHORT1FROMMP(mp1));
            PaintPass(hwnd);
            return (MRESULT)0;
        case WM_PAINT:
            PaintPass(hwnd);
            return (MRESULT)0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

// The logo, white on red: the large one when the menu is taller than 18 pels.
MRESULT EXPENTRY OPENWNDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);

    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, NULL);
    GpiErase(hps);
    // With AM_PRESERVE each of the two colour calls saves the old value; the GpiPop of 2 below
    // undoes exactly these, so the counts must agree.
    GpiSetAttrMode(hps, AM_PRESERVE);
    GpiSetBackColor(hps, CLR_RED);
    GpiSetColor(hps, CLR_WHITE);
    USHORT id = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) > LOGO_MENU_THRESHOLD ? BIG_LOGO_ID
                                                                                : SMALL_LOGO_ID;
    HBITMAP hbm = GpiLoadBitmap(hps, NULLHANDLE, id, 0L, 0L);
    BITMAPINFOHEADER header;
    header.cbFix = sizeof header;
    GpiQueryBitmapParameters(hbm, &header);
    LONG cx = header.cx, cy = header.cy;

    HDC hdc = DevOpenDC(AnchorBlock, OD_MEMORY, (PSZ) "*", 0L, NULL, NULLHANDLE);
    SIZEL size = {cx, cy};
    HPS hpsMem = GpiCreatePS(AnchorBlock, hdc, &size, PU_PELS | GPIA_ASSOC);
    GpiSetBitmap(hpsMem, hbm);
    // Target corners, then source corners. Equal extents mean no stretching.
    POINTL points[4] = {{0, 0}, {cx - 1, cy - 1}, {0, 0}, {cx - 1, cy - 1}};
    GpiBitBlt(hps, hpsMem, 4L, points, ROP_SRCCOPY, BBO_IGNORE);
    GpiPop(hps, 2L);
    WinEndPaint(hps);

    // The bitmap is deselected before it is deleted, and the space is detached and destroyed
    // before its device context closes.
    GpiSetBitmap(hpsMem, NULLHANDLE);
    GpiDeleteBitmap(hbm);
    GpiAssociate(hpsMem, NULLHANDLE);
    GpiDestroyPS(hpsMem);
    DevCloseDC(hdc);
    return (MRESULT)0;
}
