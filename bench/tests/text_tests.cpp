// Text family (5): lines of text in the system font and four image fonts,
// transparent and opaque backgrounds, greyed strings and lines that mix
// normal, bold, italic and underlined faces.
//
//   21 Image Fonts     the sample line in System, Tms Rmn 21 and 27, Helv 20
//                      and 24, line after line down the window
//   69 Background Mix  the sample line on grey, transparent then opaque
//   53 Greyed Text     "Grey Text" greyed at 200 random places
//   37 Mixed Fonts     groups of four lines, three of them changing font
//                      every word or two
#include <string.h>

#include "tests/families.h"

static const char SampleLine[] =
    "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";
static const char MixedSentence[] = "The quick brown fox jumped over the lazy sleeping dog";

struct TEXTPIECE {
    const char* text;
    short length;
};
static const TEXTPIECE MixedPieces[6] = {
    {"The quick ", 10}, {"brown ", 6}, {"fox jumped ", 11},
    {"over ", 5},       {"the lazy ", 9}, {"sleeping dog", 12},
};

// The sample line, as much of it as fits the window, written line after
// line down the window (back to the second line at the bottom). Returns the
// number of characters drawn.
static short TextLineTest(HDC hDC, char* result) {
    long count = IterationCount(200);
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    short h = (short)tm.tmHeight;

    // Fitting stops at no characters at all, for a window with no width.
    short n = 80;
    while (n > 0 && (short)LOWORD(GetTextExtent(hDC, SampleLine, n)) > W - 1) n--;

    TextOut(hDC, 0, 0, SampleLine, n);

    short y = 0;
    StartStamp = ReadStopwatch(hDC);
    for (long i = 0; i < count; i++) {
        TextOut(hDC, 0, y, SampleLine, n);
        y += h;
        if (y > H - h) y = h;
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)count);
    return n;
}

static HFONT CreateTestFont(short height, short width, short weight, BYTE italic, BYTE underline,
                            const char* face) {
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

static void ImageFontsTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    TextLineTest(hDC, ResultText(21, 1));

    static const struct {
        short height;
        const char* face;
    } fonts[4] = {{21, "Tms Rmn"}, {27, "Tms Rmn"}, {20, "Helv"}, {24, "Helv"}};
    for (int i = 0; i < 4; i++) {
        HFONT hFont = CreateTestFont(fonts[i].height, 0, 400, 0, 0, fonts[i].face);
        HFONT hOldFont = SelectFont(hDC, hFont);
        ClearWindow(hDC);
        TextLineTest(hDC, ResultText(21, i + 2));
        SelectFont(hDC, hOldFont);
        DeleteHandle(hFont);
    }
    ReleaseDC(hWnd, hDC);
}

static void FillGrey(HDC hDC) {
    HBRUSH hOldBrush = SelectBrush(hDC, GetStockObject(GRAY_BRUSH));
    PatBlt(hDC, 0, 0, W, H, PATCOPY);
    SelectBrush(hDC, hOldBrush);
}

static void BackgroundMixTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    FillGrey(hDC);
    SetBkMode(hDC, TRANSPARENT);
    TextLineTest(hDC, ResultText(69, 2));
    FillGrey(hDC);
    SetBkColor(hDC, 0x0000FFFF);
    SetBkMode(hDC, OPAQUE);
    TextLineTest(hDC, ResultText(69, 1));
    ReleaseDC(hWnd, hDC);
}

static void GreyTextTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HBRUSH hGrey = (HBRUSH)GetStockObject(GRAY_BRUSH);
    SetBkColor(hDC, 0x00FFFF00);
    SetBkMode(hDC, OPAQUE);
    DWORD extent = GetTextExtent(hDC, "Grey Text", 9);
    short cx = (short)LOWORD(extent);
    short cy = (short)HIWORD(extent);

    POINT positions[200];
    for (int i = 0; i < 200; i++) {
        short px = RandomPoints[i].x, py = RandomPoints[i].y;
        positions[i].x = (px + cx > W - 1) ? px - cx : px;
        positions[i].y = (py + cy > H - 1) ? py - cy : py;
    }

    long M = Multiplier;
    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++)
        for (int i = 0; i < 200; i++)
            GrayString(hDC, hGrey, NULL, "Grey Text", 9, positions[i].x, positions[i].y, cx, cy);
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(53, 1), (DWORD)(200 * M));

    ReleaseDC(hWnd, hDC);
}

// The six pieces of a mixed line at x = 0 onward, in the normal font and
// hOther by turns. The first piece of line B keeps the font already
// selected (selectFirst clear).
static void MixedLine(HDC hDC, short y, short cw, HFONT hNormal, HFONT hOther, short selectFirst) {
    short x = 0;
    for (int p = 0; p < 6; p++) {
        if (p > 0 || selectFirst) SelectFont(hDC, (p % 2 == 0) ? hNormal : hOther);
        TextOut(hDC, x, y, MixedPieces[p].text, MixedPieces[p].length);
        x += (MixedPieces[p].length + 1) * cw - 1;
    }
}

static void MixedFontsTest(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    short h = (short)tm.tmHeight;
    short cw = (short)tm.tmAveCharWidth;
    HFONT hNormal = CreateTestFont(h, cw, 400, 0, 0, "System");
    HFONT hBold = CreateTestFont(h, cw, 700, 0, 0, "System");
    HFONT hItalic = CreateTestFont(h, cw, 400, 1, 0, "System");
    HFONT hUnderline = CreateTestFont(h, cw, 400, 0, 1, "System");

    long M = Multiplier;
    StartStamp = ReadStopwatch(hDC);
    short lines = (short)(H / (tm.tmHeight > 0 ? tm.tmHeight : 1));
    for (long i = 0; i < M; i++) {
        short y = 0;
        for (short g = 0; g < lines; g++) {
            SelectFont(hDC, hNormal);
            TextOut(hDC, 0, y, MixedSentence, 53);
            y += h;
            if (y < H - h) MixedLine(hDC, y, cw, hNormal, hUnderline, 0);
            y += h;
            if (y < H - h) MixedLine(hDC, y, cw, hNormal, hBold, 1);
            y += h;
            if (y < H - h) {
                MixedLine(hDC, y, cw, hNormal, hItalic, 1);
                y += h;
            }
        }
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(37, 1), (DWORD)IterationCount(80));

    // Releasing the DC takes the last font out of it before the fonts go.
    ReleaseDC(hWnd, hDC);
    DeleteHandle(hNormal);
    DeleteHandle(hBold);
    DeleteHandle(hItalic);
    DeleteHandle(hUnderline);
}

void TextFamily(HWND hWnd, WORD command) {
    short ran = 0;
    switch (command) {
        case 21:
            if (!CancelFlag) ImageFontsTest(hWnd), ran = 1;
            break;
        case 37:
            if (!CancelFlag) MixedFontsTest(hWnd), ran = 1;
            break;
        case 53:
            if (!CancelFlag) GreyTextTest(hWnd), ran = 1;
            break;
        case 69:
            if (!CancelFlag) BackgroundMixTest(hWnd), ran = 1;
            break;
        default:
            return;
    }
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}
