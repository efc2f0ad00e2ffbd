// Rectangle family (4): filled rectangles, rounded rectangles, random
// rectangles with a new brush each, and whole-window fills with grey and
// hatch brushes.
//
//   20 Boxes     a 400 x 200 box shrinking through zero and growing back,
//                square and then rounded, green and blue in turn
//   36 Random    rectangles of random place, size and colour
//   52 Patterns  the client area filled with eight greys and six hatches
#include "tests/families.h"

// One pass of Boxes: 100 steps inward, then 100 back out, alternating the
// green and blue brush before every shape.
static void BoxesPasses(HDC hDC, HBRUSH hGreen, HBRUSH hBlue, short rounded, char* result) {
    short left = (short)((W - 400) / 2);
    short top = (short)((H - 200) / 2);
    short right = (short)(left + 400);
    short bottom = (short)(top + 200);
    long M = Multiplier;

    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++) {
        for (short j = 0; j < 100; j++) {
            SelectBrush(hDC, (j % 2 == 0) ? hGreen : hBlue);
            if (rounded)
                RoundRect(hDC, left, top, right, bottom, 25, 12);
            else
                Rectangle(hDC, left, top, right, bottom);
            left += 4;
            top += 2;
            right -= 4;
            bottom -= 2;
        }
        for (short j = 0; j < 100; j++) {
            SelectBrush(hDC, (j % 2 == 0) ? hGreen : hBlue);
            if (rounded)
                RoundRect(hDC, left, top, right, bottom, 25, 12);
            else
                Rectangle(hDC, left, top, right, bottom);
            left -= 4;
            top -= 2;
            right += 4;
            bottom += 2;
        }
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)(200 * M));
}

static void BoxesTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HBRUSH hBlue = CreateSolidBrush(0x00FF0000);
    HBRUSH hGreen = CreateSolidBrush(0x0000FF00);
    SelectObject(hDC, GetStockObject(NULL_PEN));
    SelectBrush(hDC, hGreen);

    BoxesPasses(hDC, hGreen, hBlue, 0, ResultText(20, 1));
    ClearWindow(hDC);
    BoxesPasses(hDC, hGreen, hBlue, 1, ResultText(20, 2));

    // Releasing the DC takes the brushes out of it before they are deleted.
    ReleaseDC(hWnd, hDC);
    DeleteHandle(hGreen);
    DeleteHandle(hBlue);
}

static void RandomRectanglesTest(HWND hWnd) {
    // The modulo needs divisors of at least 1: on a window of 1 pixel or
    // less in either direction every rectangle is empty.
    short xmax = (short)(W - 1);
    short ymax = (short)(H - 1);
    if (xmax < 1) xmax = 1;
    if (ymax < 1) ymax = 1;
    long count = IterationCount(500);

    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    SelectObject(hDC, GetStockObject(NULL_PEN));

    StartStamp = ReadStopwatch(hDC);
    for (long n = 0; n < count; n++) {
        short green = (short)(NextRandom() % 256);
        short red = (short)(NextRandom() % 256);
        short blue = (short)(NextRandom() % 256);
        HBRUSH hBrush = CreateSolidBrush(RGB(red, green, blue));
        HBRUSH hOldBrush = SelectBrush(hDC, hBrush);
        short left = (short)(NextRandom() % xmax);
        short top = (short)(NextRandom() % ymax);
        short right = (short)(left + NextRandom() % (xmax - left));
        short bottom = (short)(top + NextRandom() % (ymax - top));
        Rectangle(hDC, left, top, right, bottom);
        SelectBrush(hDC, hOldBrush);
        DeleteHandle(hBrush);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(36, 1), (DWORD)count);

    ReleaseDC(hWnd, hDC);
}

static void PatternsTest(HWND hWnd) {
    RECT fill;
    fill.left = 0;
    fill.top = 0;
    fill.right = W;
    fill.bottom = H;

    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    static const short hatches[6] = {HS_VERTICAL, HS_HORIZONTAL, HS_BDIAGONAL,
                                     HS_CROSS,    HS_DIAGCROSS,  HS_FDIAGONAL};
    HBRUSH PatternBrushes[14];
    for (short i = 0; i < 8; i++) PatternBrushes[i] = CreateSolidBrush(RGB(31 * i, 31 * i, 31 * i));
    for (short i = 0; i < 6; i++) PatternBrushes[8 + i] = CreateHatchBrush(hatches[i], 0);

    long count = IterationCount(30);
    for (short i = 0; i < 8; i++) {
        HBRUSH hBrush = PatternBrushes[i];
        StartStamp = ReadStopwatch(hDC);
        for (long n = 0; n < count; n++) FillRect(hDC, &fill, hBrush);
        EndStamp = ReadStopwatch(hDC);
        RecordAverage(EndStamp, StartStamp, ResultText(52, i + 1), (DWORD)count);
    }

    StartStamp = ReadStopwatch(hDC);
    for (short i = 8; i < 14; i++) {
        HBRUSH hBrush = PatternBrushes[i];
        for (long n = 0; n < count; n++) FillRect(hDC, &fill, hBrush);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(52, 9), (DWORD)IterationCount(180));

    ReleaseDC(hWnd, hDC);
    for (short i = 0; i < 14; i++) DeleteHandle(PatternBrushes[i]);
}

void RectangleFamily(HWND hWnd, WORD command) {
    short ran = 0;
    switch (command) {
        case 20:
            if (!CancelFlag) BoxesTest(hWnd), ran = 1;
            break;
        case 36:
            if (!CancelFlag) RandomRectanglesTest(hWnd), ran = 1;
            break;
        case 52:
            if (!CancelFlag) PatternsTest(hWnd), ran = 1;
            break;
        default:
            return;
    }
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}
