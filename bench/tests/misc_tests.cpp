// Miscellaneous family (6): the current position, stretched copies of the
// stopwatch, and a monochrome image expanded into colour.
//
//   22 Set/Query Current Position  MoveTo to every random point, then as
//                                  many GetCurrentPosition calls
//   54 Stretch                     the whole stopwatch stretched to eleven
//                                  sizes, centred in the window
//   70 Image Data                  a grid of 32 x 32 cells, each the same
//                                  monochrome picture in its own pair of
//                                  background and text colours
#include "tests/families.h"

// One entry of the Stretch table: the size the bitmap is drawn at, and whether the window is wiped
// after that size has been timed.
struct STRETCHSIZE {
    short width, height;
    short clearAfter;
};
// The index of an entry picks its result slot, entry i going to ResultText(54, i + 1), so
// reordering the table moves the timings to other slots. Wiping matters where a smaller picture
// follows a larger one: without it the 192 x 192 copy would still show around the 32 x 48 one. The
// last entry leaves its picture standing.
static const STRETCHSIZE StretchSizes[11] = {
    {32, 32, 1}, {48, 48, 1}, {80, 80, 1}, {96, 96, 1},  {192, 192, 1}, {32, 48, 1},
    {48, 96, 1}, {48, 32, 1}, {108, 96, 1}, {21, 21, 1}, {105, 105, 0},
};

// A ring with a square in its middle; set bits show in the background
// colour, clear bits in the text colour.
static const BYTE ImageBits[128] = {
    0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00,
    0x00, 0x1F, 0xF8, 0x00,
    0x00, 0x7F, 0xFE, 0x00,
    0x01, 0xFF, 0xFF, 0x80,
    0x03, 0xFF, 0xFF, 0xC0,
    0x07, 0xFF, 0xFF, 0xE0,
    0x0F, 0xFF, 0xFF, 0xF0,
    0x0F, 0xF0, 0x0F, 0xF0,
    0x1F, 0xE0, 0x07, 0xF8,
    0x1F, 0xC0, 0x03, 0xF8,
    0x3F, 0x80, 0x01, 0xFC,
    0x3F, 0x00, 0x00, 0xFC,
    0x3F, 0x07, 0xE0, 0xFC,
    0x3F, 0x07, 0xE0, 0xFC,
    0x3F, 0x07, 0xE0, 0xFC,
    0x3F, 0x07, 0xE0, 0xFC,
    0x3F, 0x07, 0xE0, 0xFC,
    0x3F, 0x07, 0xE0, 0xFC,
    0x3F, 0x00, 0x00, 0xFC,
    0x3F, 0x80, 0x01, 0xFC,
    0x1F, 0xC0, 0x03, 0xF8,
    0x1F, 0xE0, 0x07, 0xF8,
    0x0F, 0xF0, 0x0F, 0xF0,
    0x0F, 0xFF, 0xFF, 0xF0,
    0x07, 0xFF, 0xFF, 0xE0,
    0x03, 0xFF, 0xFF, 0xC0,
    0x01, 0xFF, 0xFF, 0x80,
    0x00, 0x7F, 0xFE, 0x00,
    0x00, 0x1F, 0xF8, 0x00,
    0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00
};

// Both grid loops in ImageDataTest index this with % 16, so the length and that modulus must
// change together.
static const COLORREF ImageColours[16] = {
    0x00000000, 0x000000FF, 0x00FF0000, 0x00FFFF00, 0x0000FF00, 0x0000FFFF,
    0x00FF00FF, 0x00AAAAAA, 0x00555555, 0x0000080E, 0x00800000, 0x00808000,
    0x00008000, 0x00008080, 0x00800080, 0x00303030,
};

// Times two loops separately on one DC. MoveTo only sets the position and draws nothing, so the
// window stays blank throughout.
static void PositionTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    long M = Multiplier;

    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++)
        for (short i = 0; i < NUM_POINTS; i++) MoveTo(hDC, RandomPoints[i].x, RandomPoints[i].y);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(22, 1), (DWORD)(5000 * M));

    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++)
        for (short i = 0; i < 5000; i++) GetCurrentPosition(hDC);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(22, 2), (DWORD)(5000 * M));

    ReleaseDC(hWnd, hDC);
}

// Centres the target, so a width of 192 in a 640-pixel window gives x = (640 - 192) / 2 = 224. The
// source is a fixed 64 x 64 area, whatever the target size.
static void StretchPass(HDC hDC, HDC hSourceDC, short width, short height, char* result,
                        short clearAfter) {
    short x = (short)((W - width) / 2);
    short y = (short)((H - height) / 2);
    long count = IterationCount(30);
    // COLORONCOLOR drops surplus rows and columns when shrinking, as for 21 x 21, instead of
    // combining their pixels.
    SetStretchBltMode(hDC, COLORONCOLOR);

    StartStamp = ReadStopwatch(hDC);
    for (long n = 0; n < count; n++)
        StretchBlt(hDC, x, y, width, height, hSourceDC, 0, 0, 64, 64, SRCCOPY);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)count);

    // Comes after EndStamp, so the wipe is not part of the measured time.
    if (clearAfter) ClearWindow(hDC);
}

static void StretchTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HBITMAP hStopWatch = LoadBitmap(hInst, "StopWatch");
    // Only the window DC is held at this point, so it is all that has to be released.
    if (!hStopWatch) {
        MessageBox(hWnd, "Cannot load resource", "ERROR", MB_OK);
        ReleaseDC(hWnd, hDC);
        return;
    }
    HDC hMemDC = CreateCompatibleDC(hDC);
    HBITMAP hOldBitmap = SelectBitmap(hMemDC, hStopWatch);

    for (short i = 0; i < 11; i++)
        StretchPass(hDC, hMemDC, StretchSizes[i].width, StretchSizes[i].height,
                    ResultText(54, i + 1), StretchSizes[i].clearAfter);

    // A bitmap cannot be deleted while selected into a DC, so the old one goes back first.
    SelectBitmap(hMemDC, hOldBitmap);
    DeleteDC(hMemDC);
    ReleaseDC(hWnd, hDC);
    DeleteHandle(hStopWatch);
}

// Cells are 40 pixels apart across and 36 down, and the grid stops early in a small window. At 640
// x 480 that gives 15 columns and 12 rows, 180 copies a pass, which is why calls are counted
// instead of computed.
static void ImageDataTest(HWND hWnd) {
    long passes = IterationCount(50);
    DWORD calls = 0;

    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HDC hMemDC = CreateCompatibleDC(hDC);
    HBITMAP hImage = CreateBitmap(32, 32, 1, 1, ImageBits);
    HBITMAP hOldBitmap = SelectBitmap(hMemDC, hImage);

    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < passes; i++) {
        short y = 32;
        for (short r = 0; r < 16 && y < H - 24; r++, y += 36) {
            // Colours are set on the destination DC, since that is where BitBlt takes them when
            // expanding monochrome to colour. Adding i moves every cell one colour on each pass:
            // row 3 in pass 14 uses entry 17 % 16 = 1. Where r equals c both colours match and the
            // cell is a solid square.
            SetBkColor(hDC, ImageColours[(r + i) % 16]);
            short x = 0;
            for (short c = 0; c < 16 && x < W - 40; c++, x += 40) {
                SetTextColor(hDC, ImageColours[(c + i) % 16]);
                BitBlt(hDC, x, y, 32, 32, hMemDC, 0, 0, SRCCOPY);
                calls++;
            }
        }
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(70, 1), calls);

    SelectBitmap(hMemDC, hOldBitmap);
    DeleteDC(hMemDC);
    DeleteHandle(hImage);
    ReleaseDC(hWnd, hDC);
}

void MiscFamily(HWND hWnd, WORD command) {
    short ran = 0;
    switch (command) {
        case 22:
            if (!CancelFlag) PositionTest(hWnd), ran = 1;
            break;
        case 54:
            if (!CancelFlag) StretchTest(hWnd), ran = 1;
            break;
        case 70:
            if (!CancelFlag) ImageDataTest(hWnd), ran = 1;
            break;
        default:
            return;
    }
    // A command cancelled before it starts leaves ran at 0 and shows no timings, while the results
    // section depends on SpreadSheet alone.
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}
