// BitBlt family (0): block transfers within the window, with overlapping
// source and destination, with every raster operation, and between memory
// and screen.
//
//   16 Alignment      S x S copies for S = 32, 64, 128, 256, with source
//                     and destination on and off byte boundaries
//   32 Overlap        the stopwatch pushed across and down the window in
//                     steps of 8 and 4 pixels, each copy overlapping the last
//   48 ROP's          sixteen raster operations, screen to screen, memory to
//                     screen and memory to memory, laid out as 4 x 4 grids
//   80 Screen/Memory  the stopwatch copied to the random points, from memory
//                     and then from where the previous copy put it
#include "tests/families.h"

// The raster operations of the ROP's test; the last is a second SRCCOPY
// that is measured but shown nowhere.
static const DWORD RopCodes[ROP_ENTRIES] = {
    0x00CC0020, 0x00EE0086, 0x008800C6, 0x00660046, 0x00440328, 0x00330008,
    0x001100A6, 0x00C000CA, 0x00BB0226, 0x00F00021, 0x00FB0A09, 0x005A0049,
    0x00550009, 0x00000042, 0x00FF0062, 0x00CC0020,
};

#define ROP_SCREEN 0
#define ROP_MEMORY 1

// One block size of the Alignment test: four measurements of S x S copies
// inside the window, the four combinations of aligned and unaligned source
// and destination x.
static void AlignmentSizeTest(HWND hWnd, short S, char results[ALIGN_CASES][RESULT_TEXT_SIZE]) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);

    short N = (short)(50 * Multiplier);
    if (S <= 64) N = (short)(N * 10);
    long count = N;

    RECT R;
    R.left = 16;
    R.top = 16;
    R.right = 16 + S;
    R.bottom = 16 + S;

    HBRUSH hBlue = CreateSolidBrush(RGB(0, 0, 255));
    HBRUSH hRed = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH hOldBrush = SelectBrush(hDC, hRed);
    FillRect(hDC, &R, hRed);

    short D = (short)((16 + S + 24) & ~7);
    short Y = 32;

    // Src and Dst aligned.
    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) BitBlt(hDC, D, Y, S, S, hDC, 16, 16, SRCCOPY);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, results[0], (DWORD)count);

    // Only src aligned.
    ClearWindow(hDC);
    FillRect(hDC, &R, hBlue);
    D -= 3;
    Y -= 3;
    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) BitBlt(hDC, D, Y, S, S, hDC, 16, 16, SRCCOPY);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, results[1], (DWORD)count);

    // Only dst aligned.
    ClearWindow(hDC);
    R.left = 19;
    R.top = 19;
    D += 3;
    Y += 3;
    FillRect(hDC, &R, hRed);
    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) BitBlt(hDC, D, Y, S, S, hDC, 19, 19, SRCCOPY);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, results[2], (DWORD)count);

    // Neither aligned.
    ClearWindow(hDC);
    D += 5;
    Y += 5;
    FillRect(hDC, &R, hBlue);
    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) BitBlt(hDC, D, Y, S, S, hDC, 19, 19, SRCCOPY);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, results[3], (DWORD)count);

    SelectBrush(hDC, hOldBrush);
    ReleaseDC(hWnd, hDC);
    DeleteHandle(hRed);
    DeleteHandle(hBlue);
}

static void AlignmentTest(HWND hWnd) {
    AlignmentSizeTest(hWnd, 32, AlignResults[0]);
    AlignmentSizeTest(hWnd, 64, AlignResults[1]);
    AlignmentSizeTest(hWnd, 128, AlignResults[2]);
    AlignmentSizeTest(hWnd, 256, AlignResults[3]);
}

static void OverlapTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    long passes = IterationCount(10);
    HBITMAP hStopWatch = LoadBitmap(hInst, "StopWatch");
    HDC hMemDC = CreateCompatibleDC(hDC);
    HBITMAP hOldBitmap = SelectBitmap(hMemDC, hStopWatch);

    // Horizontal: the block travels right n steps of 8 and back again.
    short y = (short)(H / 2 - 32);
    BitBlt(hDC, 32, y, 64, 64, hMemDC, 0, 0, SRCCOPY);
    short x0 = 32;
    short x = 40;
    short n = (short)((W - 128) / 8);
    DWORD calls = 0;
    StartStamp = ReadStopwatch(hDC);
    for (long p = 0; p < passes; p++) {
        for (short j = 0; j < n; j++) {
            BitBlt(hDC, x, y, 64, 64, hDC, x0, y, SRCCOPY);
            x0 = x;
            x += 8;
            calls++;
        }
        for (short j = 0; j < n; j++) {
            BitBlt(hDC, x, y, 64, 64, hDC, x0, y, SRCCOPY);
            x0 = x;
            x -= 8;
            calls++;
        }
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(32, 1), calls);

    // Vertical: down m steps of 4 and back up, without clearing first.
    x = (short)(W / 2 - 32);
    BitBlt(hDC, x, 32, 64, 64, hMemDC, 0, 0, SRCCOPY);
    short y0 = 32;
    y = 36;
    short m = (short)((H - 128) / 4);
    calls = 0;
    StartStamp = ReadStopwatch(hDC);
    for (long p = 0; p < passes; p++) {
        for (short j = 0; j < m; j++) {
            BitBlt(hDC, x, y, 64, 64, hDC, x, y0, SRCCOPY);
            y0 = y;
            y += 4;
            calls++;
        }
        for (short j = 0; j < m; j++) {
            BitBlt(hDC, x, y, 64, 64, hDC, x, y0, SRCCOPY);
            y0 = y;
            y -= 4;
            calls++;
        }
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(32, 2), calls);

    SelectBitmap(hMemDC, hOldBitmap);
    DeleteDC(hMemDC);
    DeleteHandle(hStopWatch);
    ReleaseDC(hWnd, hDC);
}

// One transfer kind of the ROP's test: sixteen measurements of 63 x 63
// copies from hSourceDC to hTargetDC, one per raster operation, placed as a
// 4 x 4 grid (on screen directly; from memory copied to the window after
// each measurement).
static void RopPass(HDC hWindowDC, HDC hTargetDC, HDC hSourceDC, short kind,
                    char results[ROP_ENTRIES][RESULT_TEXT_SIZE]) {
    short x0, y0, sx, sy;
    short cw = 0, ch = 0;
    if (kind == ROP_SCREEN) {
        x0 = (short)(((W - 256) / 4) & ~7);
        y0 = 16;
        sx = (short)((W - 256) / 6 + 64);
        sy = (short)((H - 256) / 6 + 64);
    } else {
        x0 = y0 = sx = sy = 0;
        cw = (short)((W - 256) / 6 + 64);
        ch = (short)((H - 256) / 6 + 64);
    }
    long count = IterationCount(100);

    for (short i = 0; i < 4; i++) {
        for (short j = 0; j < 4; j++) {
            short k = (short)(4 * i + j);
            short x = (short)(x0 + i * sx);
            short y = (short)(y0 + j * sy);
            DWORD rop = RopCodes[k];
            if (kind == ROP_MEMORY) PatBlt(hTargetDC, 0, 0, 100, 100, WHITENESS);
            StartStamp = ReadStopwatch(hTargetDC);
            for (long n = 0; n < count; n++) BitBlt(hTargetDC, x, y, 63, 63, hSourceDC, 0, 0, rop);
            EndStamp = ReadStopwatch(hTargetDC);
            RecordAverage(EndStamp, StartStamp, results[k], (DWORD)count);
            if (kind == ROP_MEMORY)
                BitBlt(hWindowDC, i * cw + (W - 256) / 4, j * ch + 30, 63, 63, hTargetDC, 0, 0,
                       SRCCOPY);
        }
    }
}

static void RopTest(HWND hWnd) {
    HBITMAP hStopWatch = LoadBitmap(hInst, "StopWatch");
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);

    HDC hSourceDC = CreateCompatibleDC(hDC);
    SelectBitmap(hSourceDC, hStopWatch);
    HDC hMemDC = CreateCompatibleDC(hDC);
    HBITMAP hMemBitmap = CreateCompatibleBitmap(hDC, 64, 64);
    SelectBitmap(hMemDC, hMemBitmap);

    HBRUSH hHatch = CreateHatchBrush(HS_BDIAGONAL, 0);
    SelectBrush(hDC, hHatch);
    SelectBrush(hSourceDC, hHatch);
    SelectBrush(hMemDC, hHatch);

    BitBlt(hDC, 0, 0, 63, 63, hSourceDC, 0, 0, SRCCOPY);

    RECT label;
    label.left = 0;
    label.top = 0;
    label.right = W;
    label.bottom = 40;
    DrawText(hDC, "Screen to Screen", 16, &label, DT_CENTER);
    RopPass(hDC, hDC, hDC, ROP_SCREEN, RopResults[0]);

    ClearWindow(hDC);
    DrawText(hDC, "Memory to Screen", 16, &label, DT_CENTER);
    RopPass(hDC, hDC, hSourceDC, ROP_SCREEN, RopResults[1]);

    ClearWindow(hDC);
    DrawText(hDC, "Memory to Memory", 16, &label, DT_CENTER);
    RopPass(hDC, hMemDC, hSourceDC, ROP_MEMORY, RopResults[2]);

    ReleaseDC(hWnd, hDC);
    DeleteDC(hSourceDC);
    DeleteDC(hMemDC);
    DeleteHandle(hStopWatch);
    DeleteHandle(hMemBitmap);
    DeleteHandle(hHatch);
}

static void ScreenMemoryTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HDC hMemDC = CreateCompatibleDC(hDC);
    HBITMAP hStopWatch = LoadBitmap(hInst, "StopWatch");
    SelectBitmap(hMemDC, hStopWatch);
    long count = BoundToPoints(IterationCount(500));
    ClearWindow(hDC);

    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) {
        const SPOINT& p = RandomPoints[i];
        BitBlt(hDC, p.x, p.y, 64, 64, hMemDC, 0, 0, SRCCOPY);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(80, 1), (DWORD)count);

    ClearWindow(hDC);
    BitBlt(hDC, 0, 0, 64, 64, hMemDC, 0, 0, SRCCOPY);

    short px = 0, py = 0;
    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) {
        const SPOINT& p = RandomPoints[i];
        BitBlt(hDC, p.x, p.y, 64, 64, hDC, px, py, SRCCOPY);
        px = p.x;
        py = p.y;
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(80, 2), (DWORD)count);

    DeleteDC(hMemDC);
    ReleaseDC(hWnd, hDC);
    DeleteHandle(hStopWatch);
}

void BitBltFamily(HWND hWnd, WORD command) {
    short ran = 0;
    switch (command) {
        case 16:
            if (!CancelFlag) AlignmentTest(hWnd), ran = 1;
            break;
        case 32:
            if (!CancelFlag) OverlapTest(hWnd), ran = 1;
            break;
        case 48:
            if (!CancelFlag) RopTest(hWnd), ran = 1;
            break;
        case 80:
            if (!CancelFlag) ScreenMemoryTest(hWnd), ran = 1;
            break;
        default:
            return;
    }
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}
