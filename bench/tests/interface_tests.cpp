// User-interface family (7): what the window system itself does on the
// screen.
//
//   39 Dialogue Boxes  a dialog of fifteen controls created, shown, painted
//                      and destroyed, again and again, over the big logo
//   55 Rubber Banding  an exclusive-or rectangle dragged out and back
//   71 Scroll Window   a paragraph scrolled up line by line through a
//                      framed area, byte aligned and three pixels off
//   87 Clear Window    the whole client area painted grey
#include "tests/families.h"

// Sixteen lines of 25 characters; lines 0 to 14 fill the scroll area and
// line 15 is the first scrolled in.
static const char ScrollParagraph[16][26] = {
    "The most common types of ", "graphics work on a small ", "computer are drawing li- ",
    "nes and boxes, filling   ", "areas with colours and   ", "patterns, copying blocks ",
    "of pixels from one place ", "to another and writing   ", "text in several fonts. A ",
    "window system adds more: ", "menus that drop down, di-", "alog boxes that come and ",
    "go, windows that scroll  ", "and rubber bands dragged ", "out with the mouse. This ",
    "paragraph scrolls round. ",
};

// Set while TESTDLGPROC brings its dialog up to date, so the paint that
// UpdateWindow sends does not end the dialog a second time.
static short PaintGuard;

// The dialog closes itself at its first paint.
BOOL FAR PASCAL TESTDLGPROC(HWND hDlg, unsigned message, WORD wParam, LONG lParam) {
    (void)wParam;
    (void)lParam;
    switch (message) {
        case WM_PAINT:
            if (!PaintGuard) {
                PaintGuard = 1;
                UpdateWindow(hDlg);
                PaintGuard = 0;
                EndDialog(hDlg, 1);
            }
            return 1;
        case WM_INITDIALOG:
            return 1;
        default:
            return 0;
    }
}

static void DialogBoxesTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    PaintBigLogo(hDC);
    LogoFlag = 1;
    FARPROC lpProc = MakeProcInstance((FARPROC)(void (*)())TESTDLGPROC, hInst);

    DialogBox(hInst, "TestDlg", hWnd, lpProc);

    long count = IterationCount(20);
    StartStamp = ReadStopwatch(hDC);
    for (long n = 0; n < count; n++) DialogBox(hInst, "TestDlg", hWnd, lpProc);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(39, 1), (DWORD)count);

    FreeProcInstance(lpProc);
    LogoFlag = 0;
    ClearWindow(hDC);
    ReleaseDC(hWnd, hDC);
}

static void RubberBandTest(HWND hWnd) {
    short left = (short)((W - 250) / 2);
    short top = (short)((H - 250) / 2);
    short right = (short)(left + 50);
    short bottom = (short)(top + 50);
    long passes = IterationCount(5);
    DWORD moves = 0;

    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HPEN hPen = CreatePen(PS_SOLID, 1, 0x00FFFF00);
    SelectObject(hDC, GetStockObject(NULL_BRUSH));
    HPEN hOldPen = SelectPen(hDC, hPen);
    SetROP2(hDC, R2_XORPEN);

    Rectangle(hDC, left, top, right, bottom);

    StartStamp = ReadStopwatch(hDC);
    for (long p = 0; p < passes; p++) {
        for (short j = 0; j < 100; j++) {
            Rectangle(hDC, left, top, right, bottom);
            right += 2;
            bottom += 1;
            Rectangle(hDC, left, top, right, bottom);
            moves++;
        }
        for (short j = 0; j < 100; j++) {
            Rectangle(hDC, left, top, right, bottom);
            right -= 2;
            bottom -= 1;
            Rectangle(hDC, left, top, right, bottom);
            moves++;
        }
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(55, 1), moves);

    SelectPen(hDC, hOldPen);
    DeleteHandle(hPen);
    ReleaseDC(hWnd, hDC);
}

// Line height and average character width of the window DC's font.
static short LineHeight, CharWidth;

static void ScrollPass(HDC hDC, HWND hWnd, short x, short y, char* result) {
    short lh = LineHeight, cw = CharWidth;
    HPEN hPen = CreatePen(PS_SOLID, 4, 0);
    HPEN hOldPen = SelectPen(hDC, hPen);

    short tw = 0;
    for (int i = 0; i < 16; i++) {
        short w = (short)LOWORD(GetTextExtent(hDC, ScrollParagraph[i], 25));
        if (w > tw) tw = w;
    }
    RECT scroll;
    scroll.left = x;
    scroll.top = y;
    scroll.right = x + tw;
    scroll.bottom = y + 16 * lh;

    Rectangle(hDC, x - 4, y - 4 - lh, x + tw + 4 + cw, y + 16 * lh + 4);
    for (int i = 0; i < 15; i++) TextOut(hDC, x, y + i * lh, ScrollParagraph[i], 25);

    long count = IterationCount(100);
    scroll.right = x + tw + cw;
    short index = 15;
    short bottomLine = (short)(y + 15 * lh);

    StartStamp = ReadStopwatch(hDC);
    for (long n = 0; n < count; n++) {
        if (index > 15) index = 0;
        TextOut(hDC, x, bottomLine, ScrollParagraph[index], 25);
        ScrollWindow(hWnd, 0, -lh, &scroll, NULL);
        index++;
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)count);

    SelectPen(hDC, hOldPen);
    DeleteHandle(hPen);
}

static void ScrollWindowTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    LineHeight = (short)tm.tmHeight;
    CharWidth = (short)tm.tmAveCharWidth;
    // A font always has a height; the guard keeps the division sound.
    short lh = LineHeight > 0 ? LineHeight : 1;

    short x = (short)(((W - 25 * CharWidth) / 2) & ~7);
    short y = (short)((H - (H / lh - 15) * lh) / 2);

    ClearWindow(hDC);
    ScrollPass(hDC, hWnd, x, y, ResultText(71, 1));
    ClearWindow(hDC);
    ScrollPass(hDC, hWnd, (short)(x + 3), y, ResultText(71, 2));
    ClearWindow(hDC);
    ReleaseDC(hWnd, hDC);
}

static void ClearWindowTest(HWND hWnd) {
    long count = IterationCount(50);
    HDC hDC = GetDC(hWnd);
    HBRUSH hGrey = CreateSolidBrush(0x00808080);
    HBRUSH hOldBrush = SelectBrush(hDC, hGrey);

    StartStamp = ReadStopwatch(hDC);
    for (long n = 0; n < count; n++) Rectangle(hDC, 0, 0, W, H);
    EndStamp = ReadStopwatch(hDC);

    ClearWindow(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(87, 1), (DWORD)count);

    SelectBrush(hDC, hOldBrush);
    DeleteHandle(hGrey);
    ReleaseDC(hWnd, hDC);
}

void InterfaceFamily(HWND hWnd, WORD command) {
    short ran = 0;
    switch (command) {
        case 39:
            if (!CancelFlag) DialogBoxesTest(hWnd), ran = 1;
            break;
        case 55:
            if (!CancelFlag) RubberBandTest(hWnd), ran = 1;
            break;
        case 71:
            if (!CancelFlag) ScrollWindowTest(hWnd), ran = 1;
            break;
        case 87:
            if (!CancelFlag) ClearWindowTest(hWnd), ran = 1;
            break;
        default:
            return;
    }
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}
