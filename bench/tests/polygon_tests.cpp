// Polygon family (3) and Curve family (1): filled polygons under both fill
// modes, and elliptical arcs and ellipses in a wide and a tall box.
//
//   19 Alternate Fill  a bow-tie of two triangles meeting at a point
//   35 Winding Fill    a ten-point figure whose parts overlap, so the two
//                      fill modes fill it differently
//   17 Partial Arcs    the lower and the upper half of each box's ellipse
//   33 Full Arcs       the whole ellipse of each box, filled
#include "tests/families.h"

static short PolygonVertices(short mode, POINT v[10]) {
    if (mode == WINDING) {
        short b = (short)((H / 3) * 2);
        short w23 = (short)((W / 3) * 2);
        const short xy[10][2] = {{W, b},   {0, b}, {(short)(W / 2), 0}, {W, b},
                                 {w23, b}, {W, H}, {0, H},              {(short)(W / 2), (short)(H / 2)},
                                 {w23, b}, {W, b}};
        for (int i = 0; i < 10; i++) {
            v[i].x = xy[i][0];
            v[i].y = xy[i][1];
        }
        return 10;
    }
    short q = (short)(W / 4);
    short c = (short)(W / 2);
    const short xy[5][2] = {{(short)(c + q), 16},
                            {(short)(c - q), (short)(H - 16)},
                            {(short)(c + q), (short)(H - 16)},
                            {(short)(c - q), 16},
                            {(short)(c + q), 16}};
    for (int i = 0; i < 5; i++) {
        v[i].x = xy[i][0];
        v[i].y = xy[i][1];
    }
    return 5;
}

static void PolygonTest(HWND hWnd, short mode, char* result) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HBRUSH ring[2];
    ring[0] = CreateSolidBrush(0x000000FF);
    ring[1] = CreateSolidBrush(0x0000FF00);
    HBRUSH hOldBrush = SelectBrush(hDC, ring[1]);
    SetPolyFillMode(hDC, mode);

    POINT vertices[10];
    short count = PolygonVertices(mode, vertices);

    long M = Multiplier;
    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++) {
        for (short j = 0; j < 75; j++) Polygon(hDC, vertices, count);
        SelectBrush(hDC, ring[k % 2]);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)(75 * M));

    SelectBrush(hDC, hOldBrush);
    ReleaseDC(hWnd, hDC);
    DeleteHandle(ring[0]);
    DeleteHandle(ring[1]);
}

void PolygonFamily(HWND hWnd, WORD command) {
    short ran = 0;
    switch (command) {
        case 19:
            if (!CancelFlag) PolygonTest(hWnd, ALTERNATE, ResultText(19, 1)), ran = 1;
            break;
        case 35:
            if (!CancelFlag) PolygonTest(hWnd, WINDING, ResultText(35, 1)), ran = 1;
            break;
        default:
            return;
    }
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}

// The two boxes of the curve tests: wider than high, then higher than wide
// (on most screens).
static void CurveBoxes(RECT& wide, RECT& tall) {
    wide.left = 100;
    wide.top = H / 4;
    wide.right = W - 100;
    wide.bottom = H / 4 + H / 2;
    tall.left = W / 4;
    tall.top = 50;
    tall.right = W / 4 + W / 2;
    tall.bottom = H - 50;
}

static void CreateCurvePens(HPEN pens[3]) {
    pens[0] = CreatePen(PS_SOLID, 0, 0x000000FF);
    pens[1] = CreatePen(PS_SOLID, 0, 0x0000FF00);
    pens[2] = CreatePen(PS_SOLID, 0, 0x00FF0000);
}

// Lower halves 50 x M times, then upper halves 50 x M x M times; the
// average is over all of them.
static void PartialArcPass(HWND hWnd, const RECT& box, char* result) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HPEN pens[3];
    CreateCurvePens(pens);
    HPEN hOldPen = SelectPen(hDC, pens[2]);
    DWORD calls = 0;
    short left = (short)box.left, top = (short)box.top;
    short right = (short)box.right, bottom = (short)box.bottom;
    long M = Multiplier;
    long upper = IterationCount(50);

    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++) {
        for (short j = 0; j < 50; j++) {
            short ym = (short)(top + (bottom - top) / 2);
            Arc(hDC, left, top, right, bottom, left, ym, right, ym);
            calls++;
        }
        SelectPen(hDC, pens[k % 3]);
    }
    SelectPen(hDC, pens[2]);
    for (long k = 0; k < M; k++) {
        for (long j = 0; j < upper; j++) {
            short ym = (short)(top + (bottom - top) / 2);
            Arc(hDC, left, top, right, bottom, right, ym, left, ym);
            calls++;
        }
        SelectPen(hDC, pens[k % 3]);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, calls);

    SelectPen(hDC, hOldPen);
    ReleaseDC(hWnd, hDC);
    for (int i = 0; i < 3; i++) DeleteHandle(pens[i]);
}

static void FullArcPass(HWND hWnd, const RECT& box, char* result) {
    HDC hDC = GetDC(hWnd);
    ClearWindow(hDC);
    HPEN pens[3];
    CreateCurvePens(pens);
    SelectPen(hDC, pens[2]);
    DWORD calls = 0;
    long M = Multiplier;

    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++) {
        for (short j = 0; j < 50; j++) {
            Ellipse(hDC, box.left, box.top, box.right, box.bottom);
            calls++;
        }
        SelectPen(hDC, pens[k % 3]);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, calls);

    // Releasing the DC takes the pens out of it before they are deleted.
    ReleaseDC(hWnd, hDC);
    for (int i = 0; i < 3; i++) DeleteHandle(pens[i]);
}

static void PartialArcsTest(HWND hWnd) {
    RECT wide, tall;
    CurveBoxes(wide, tall);
    PartialArcPass(hWnd, wide, ResultText(17, 1));
    PartialArcPass(hWnd, tall, ResultText(17, 2));
}

static void FullArcsTest(HWND hWnd) {
    RECT wide, tall;
    CurveBoxes(wide, tall);
    FullArcPass(hWnd, wide, ResultText(33, 1));
    FullArcPass(hWnd, tall, ResultText(33, 2));
}

void CurveFamily(HWND hWnd, WORD command) {
    short ran = 0;
    switch (command) {
        case 17:
            if (!CancelFlag) PartialArcsTest(hWnd), ran = 1;
            break;
        case 33:
            if (!CancelFlag) FullArcsTest(hWnd), ran = 1;
            break;
        default:
            return;
    }
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}
