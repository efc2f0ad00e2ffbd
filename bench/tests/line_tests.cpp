// Line family (2): one-pixel lines and polylines along three fixed
// segments, a star of lines in every direction, and wide lines between
// random points.
//
//   18 Single Lines    MoveTo + LineTo along the horizontal, vertical and
//                      diagonal segment, 5000 lines a pass
//   34 PolyLines       200-point polylines running back and forth over the
//                      same segments
//   50 All Directions  stars from the centre to every pixel of a rectangle's
//                      outline, one pen of eight per star
//   66 Wide Lines      50 lines between random points with pens 3, 5, 10
//                      and 20 pixels wide
//
// The family holds the window DC for the whole command, timing dialog
// included.
#include "tests/families.h"

DWORD LineCounter;

struct LINESEGMENT {
    POINT from;
    POINT to;
};

#define SEG_HORIZONTAL 0
#define SEG_VERTICAL 1
#define SEG_DIAGONAL 2
static LINESEGMENT LineSegments[3];

static void ComputeLineSegments() {
    LineSegments[SEG_HORIZONTAL].from.x = 20;
    LineSegments[SEG_HORIZONTAL].from.y = H / 2;
    LineSegments[SEG_HORIZONTAL].to.x = W - 20;
    LineSegments[SEG_HORIZONTAL].to.y = H / 2;
    LineSegments[SEG_VERTICAL].from.x = W / 2;
    LineSegments[SEG_VERTICAL].from.y = 20;
    LineSegments[SEG_VERTICAL].to.x = W / 2;
    LineSegments[SEG_VERTICAL].to.y = H - 20;
    LineSegments[SEG_DIAGONAL].from.x = 20;
    LineSegments[SEG_DIAGONAL].from.y = H - 20;
    LineSegments[SEG_DIAGONAL].to.x = W - 20;
    LineSegments[SEG_DIAGONAL].to.y = 20;
}

// The pen ring of Single Lines and PolyLines: red, green, blue.
static void CreatePenRing(HPEN pens[3]) {
    pens[0] = CreatePen(PS_SOLID, 0, 0x000000FF);
    pens[1] = CreatePen(PS_SOLID, 0, 0x0000FF00);
    pens[2] = CreatePen(PS_SOLID, 0, 0x00FF0000);
}

static void DeletePenRing(HPEN pens[3]) {
    for (int i = 0; i < 3; i++) DeleteHandle(pens[i]);
}

static void SingleLinesTest(HDC hDC) {
    ComputeLineSegments();
    ClearWindow(hDC);
    HPEN pens[3];
    CreatePenRing(pens);
    HPEN hOldPen = SelectPen(hDC, pens[2]);
    long M = Multiplier;

    for (int s = 0; s < 3; s++) {
        if (s > 0) SelectPen(hDC, pens[2]);
        int x1 = LineSegments[s].from.x, y1 = LineSegments[s].from.y;
        int x2 = LineSegments[s].to.x, y2 = LineSegments[s].to.y;
        StartStamp = ReadStopwatch(hDC);
        for (long k = 0; k < M; k++) {
            for (short j = 0; j < 5000; j++) {
                MoveTo(hDC, x1, y1);
                LineTo(hDC, x2, y2);
            }
            SelectPen(hDC, pens[k % 3]);
        }
        EndStamp = ReadStopwatch(hDC);
        RecordAverage(EndStamp, StartStamp, ResultText(18, s + 1), (DWORD)(M * 5000));
    }

    SelectPen(hDC, hOldPen);
    DeletePenRing(pens);
}

// One segment of PolyLines: polylines of 200 points alternating between the
// segment's ends, each counted as 100 lines.
static void PolylineSegmentTest(HDC hDC, const LINESEGMENT& segment, char* result) {
    HPEN pens[3];
    CreatePenRing(pens);
    HPEN hOldPen = SelectPen(hDC, pens[2]);

    POINT points[200];
    for (int i = 0; i < 200; i += 2) {
        points[i] = segment.from;
        points[i + 1] = segment.to;
    }
    MoveTo(hDC, points[0].x, points[0].y);

    long M = Multiplier;
    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++) {
        for (short j = 0; j < 50; j++) Polyline(hDC, points, 200);
        SelectPen(hDC, pens[k % 3]);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)(10000L * M / 2));

    SelectPen(hDC, hOldPen);
    DeletePenRing(pens);
}

static void PolylinesTest(HDC hDC) {
    ComputeLineSegments();
    ClearWindow(hDC);
    PolylineSegmentTest(hDC, LineSegments[SEG_HORIZONTAL], ResultText(34, 1));
    PolylineSegmentTest(hDC, LineSegments[SEG_VERTICAL], ResultText(34, 2));
    PolylineSegmentTest(hDC, LineSegments[SEG_DIAGONAL], ResultText(34, 3));
}

void StarPass(HDC hDC, short left, short top, short right, short bottom) {
    short cx = (short)((left + right) / 2);
    short cy = (short)((top + bottom) / 2);
    DWORD lines = LineCounter;
    for (short x = left; x < right; x++) {
        MoveTo(hDC, cx, cy);
        LineTo(hDC, x, top);
        lines++;
    }
    for (short y = top; y < bottom; y++) {
        MoveTo(hDC, cx, cy);
        LineTo(hDC, right, y);
        lines++;
    }
    for (short x = right; x > left; x--) {
        MoveTo(hDC, cx, cy);
        LineTo(hDC, x, bottom);
        lines++;
    }
    for (short y = bottom; y > top; y--) {
        MoveTo(hDC, cx, cy);
        LineTo(hDC, left, y);
        lines++;
    }
    LineCounter = lines;
}

static void AllDirectionsTest(HDC hDC) {
    short left = (short)(W / 8);
    short top = (short)(H / 8);
    short right = (short)(W - left);
    short bottom = (short)(H - top);
    LineCounter = 0;
    long passes = IterationCount(6);

    ClearWindow(hDC);
    static const COLORREF colours[8] = {0x00FF0000, 0x0000FF00, 0x00FFFF00, 0x000000FF,
                                        0x00FF00FF, 0x0000FFFF, 0x00FFFFFF, 0x00000000};
    HPEN pens[8];
    for (int i = 0; i < 8; i++) pens[i] = CreatePen(PS_SOLID, 1, colours[i]);
    HPEN hOldPen = SelectPen(hDC, pens[0]);

    StartStamp = ReadStopwatch(hDC);
    for (long r = 1; r < passes; r++) {
        SelectPen(hDC, pens[r % 8]);
        StarPass(hDC, left, top, right, bottom);
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, ResultText(50, 1), LineCounter);

    SelectPen(hDC, hOldPen);
    for (int i = 0; i < 8; i++) DeleteHandle(pens[i]);
}

// A random point moved a whole pen width inward where a line of that width
// would reach past the window's edge.
static short InsideFor(short p, short width, short limit) {
    if (p + width / 2 > limit) return (short)(p - width);
    if (p - width / 2 < 0) return (short)(p + width);
    return p;
}

// One width of Wide Lines: 50 lines between 100 consecutive random points,
// green on even passes and red on odd ones.
static void WideLineTest(HDC hDC, short width, short first, char* result) {
    POINT WidePoints[100];
    for (int i = 0; i < 100; i++) {
        const SPOINT& p = RandomPoints[first + i];
        WidePoints[i].x = InsideFor(p.x, width, W);
        WidePoints[i].y = InsideFor(p.y, width, H);
    }

    ClearWindow(hDC);
    HPEN hRed = CreatePen(PS_SOLID, width, 0x000000FF);
    HPEN hGreen = CreatePen(PS_SOLID, width, 0x0000FF00);
    HPEN hOldPen = SelectPen(hDC, hRed);

    long M = Multiplier;
    StartStamp = ReadStopwatch(hDC);
    for (long k = 0; k < M; k++) {
        SelectPen(hDC, (k % 2 == 0) ? hGreen : hRed);
        for (int i = 0; i < 100; i += 2) {
            MoveTo(hDC, WidePoints[i].x, WidePoints[i].y);
            LineTo(hDC, WidePoints[i + 1].x, WidePoints[i + 1].y);
        }
    }
    EndStamp = ReadStopwatch(hDC);
    RecordAverage(EndStamp, StartStamp, result, (DWORD)(50 * M));

    ClearWindow(hDC);
    SelectPen(hDC, hOldPen);
    DeleteHandle(hRed);
    DeleteHandle(hGreen);
}

static void WideLinesTest(HDC hDC) {
    WideLineTest(hDC, 3, 0, ResultText(66, 1));
    WideLineTest(hDC, 5, 100, ResultText(66, 2));
    WideLineTest(hDC, 10, 200, ResultText(66, 3));
    WideLineTest(hDC, 20, 300, ResultText(66, 4));
}

void LineFamily(HWND hWnd, WORD command) {
    HDC hDC = GetDC(hWnd);
    short ran = 0;
    switch (command) {
        case 18:
            if (!CancelFlag) SingleLinesTest(hDC), ran = 1;
            break;
        case 34:
            if (!CancelFlag) PolylinesTest(hDC), ran = 1;
            break;
        case 50:
            if (!CancelFlag) AllDirectionsTest(hDC), ran = 1;
            break;
        case 66:
            if (!CancelFlag) WideLinesTest(hDC), ran = 1;
            break;
        default:
            ReleaseDC(hWnd, hDC);
            return;
    }
    if (ran && Dialogs) ShowCommandTimings(hWnd, command);
    ReleaseDC(hWnd, hDC);
    if (SpreadSheet) WriteResultsSection(command);
}
