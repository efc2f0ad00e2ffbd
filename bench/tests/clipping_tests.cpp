// Clipping family (8): block transfers, lines and text drawn through a
// clip region made of four rectangles, two columns by two rows of windows
// into the client area, each framed by a 4-pixel black outline.
//
//   40 Region Clipping  the stopwatch at the random points, a star of lines
//                       and lines of text, all clipped to the region
#include "tests/families.h"

static const char ClipString[] =
    "string is clipped.This string is clipped. This string is clipped. This string is "
    "clipped. This string is clipped. This string is clipped. This string is clipped. This "
    "string is clipped. This string i";

// The four region objects: the first becomes the union of all four and the
// DC's clip region; all four live until the test ends.
static HRGN ClipRegions[4];

// Draws the four frames, builds the region and selects it into the DC.
static void MakeClipRegion(HDC hDC) {
    WORD u = (WORD)W / 5;
    WORD v = (WORD)H / 5;
    short ClipRects[4][4] = {
        {(short)(u - 16), (short)(3 * v + 16), (short)(2 * u + 16), (short)(4 * v - 16)},
        {(short)(u - 16), (short)(v + 16), (short)(2 * u + 16), (short)(2 * v - 16)},
        {(short)(3 * u - 16), (short)(3 * v + 16), (short)(4 * u + 16), (short)(4 * v - 16)},
        {(short)(3 * u - 16), (short)(v + 16), (short)(4 * u + 16), (short)(2 * v - 16)},
    };

    HPEN hPen = CreatePen(PS_SOLID, 4, 0);
    HPEN hOldPen = SelectPen(hDC, hPen);
    for (int i = 0; i < 4; i++) {
        short left = ClipRects[i][0], top = ClipRects[i][1];
        short right = ClipRects[i][2], bottom = ClipRects[i][3];
        ClipRegions[i] = CreateRectRgn(left, top, right, bottom);
        Rectangle(hDC, left - 2, top - 2, right + 2, bottom + 2);
    }
    if (!ClipRegions[0] || !ClipRegions[1] || !ClipRegions[2] || !ClipRegions[3])
        MessageBox(NULL, "Invalid region", "ERROR", MB_OK);
    CombineRgn(ClipRegions[0], ClipRegions[0], ClipRegions[1], RGN_OR);
    CombineRgn(ClipRegions[0], ClipRegions[0], ClipRegions[2], RGN_OR);
    CombineRgn(ClipRegions[0], ClipRegions[0], ClipRegions[3], RGN_OR);
    SelectPen(hDC, hOldPen);
    DeleteHandle(hPen);

    SelectObject(hDC, (HGDIOBJ)ClipRegions[0]);
}

static void ClippedBlitPass(HDC hDC, char* result) {
    long count = BoundToPoints(IterationCount(500));
    HBITMAP hStopWatch = LoadBitmap(hInst, "StopWatch");
    HDC hMemDC = CreateCompatibleDC(hDC);
    HBITMAP hOldBitmap = SelectBitmap(hMemDC, hStopWatch);

    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) {
        const SPOINT& p = RandomPoints[i];
        BitBlt(hDC, p.x, p.y, 63, 63, hMemDC, 0, 0, SRCCOPY);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)count);

    SelectBitmap(hMemDC, hOldBitmap);
    DeleteDC(hMemDC);
    DeleteHandle(hStopWatch);
}

// Stars like those of All Directions, red on even passes and white on odd
// ones (white on the white inside of the region, timed all the same).
static void ClippedLinePass(HDC hDC, char* result) {
    LineCounter = 0;
    WORD a = (WORD)W / 8;
    WORD b = (WORD)H / 8;
    WORD c = (WORD)W - a;
    WORD d = (WORD)H - b;

    HPEN hRed = CreatePen(PS_SOLID, 1, 0x000000FF);
    HPEN hWhite = CreatePen(PS_SOLID, 1, 0x00FFFFFF);
    HPEN hOldPen = SelectPen(hDC, hRed);

    long M = Multiplier;
    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++) {
        SelectPen(hDC, (k % 2 == 0) ? hRed : hWhite);
        StarPass(hDC, (short)a, (short)b, (short)c, (short)d);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, LineCounter);

    SelectPen(hDC, hOldPen);
    DeleteHandle(hRed);
    DeleteHandle(hWhite);
}

static void ClippedTextPass(HDC hDC, char* result) {
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    short h = (short)tm.tmHeight;
    long count = IterationCount(200);
    short y = 0;

    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) {
        TextOut(hDC, 0, y, ClipString, 199);
        y += h;
        if (y > H) y = 0;
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)count);
}

static void ClippingTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    MakeClipRegion(hDC);
    ClippedBlitPass(hDC, ResultText(40, 1));
    ClearWindow(hDC);
    ClippedLinePass(hDC, ResultText(40, 2));
    ClearWindow(hDC);
    ClippedTextPass(hDC, ResultText(40, 3));
    ReleaseDC(hWnd, hDC);
    for (int i = 0; i < 4; i++) {
        DeleteHandle(ClipRegions[i]);
        ClipRegions[i] = NULL;
    }
}

void ClippingFamily(HWND hWnd, WORD command) {
    if (command != 40) return;
    if (!CancelFlag) ClippingTest(hWnd);
    if (Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}
