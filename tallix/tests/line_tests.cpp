// Lines family: Single Lines (18), PolyLines (34), All Directions (50), Wide Lines (66).
//
// Single Lines and PolyLines draw three fixed segments of the client
// (horizontal, vertical, diagonal), one line a call or a hundred a call.
// All Directions draws fans from the centre of a rectangle to every pel of
// its outline, in the colours of the colour table. Wide Lines strokes one
// line at a time as a path at a geometric width and fills the outline,
// solid and patterned, between random points pulled in from the edges.
#include "tests/families.h"

typedef struct _SEGMENT {
    POINTL start;
    POINTL end;
} SEGMENT;

// Horizontal, vertical and diagonal, from the client size.
static SEGMENT FixedLines[3];
ULONG FanLineCount;

static void SetFixedLines(void) {
    SHORT w = ClientWidth, h = ClientHeight;
    FixedLines[0] = {{20, h / 2}, {w - 20, h / 2}};
    FixedLines[1] = {{w / 2, 20}, {w / 2, h - 20}};
    FixedLines[2] = {{20, h - 20}, {w - 20, 20}};
}

static void SingleLines(void) {
    SHORT n = (SHORT)(100 * IterationMultiplier);
    SetFixedLines();
    for (SHORT s = 0; s < 3; s++) {
        SEGMENT* line = &FixedLines[s];
        StartTime = ReadMsCounter();
        for (SHORT i = 0; i < n; i++) {
            GpiMove(PaintPS, &line->start);
            GpiLine(PaintPS, &line->end);
        }
        EndTime = ReadMsCounter();
        TimePerCall(&EndTime, &StartTime, ResultSlot(18, (SHORT)(s + 1)), (ULONG)n);
    }
}

// A hundred lines a call, back and forth along the segment; the first
// call starts at the segment's start, later ones where the last one ended.
static void PolyLinePass(const SEGMENT* line, CHAR* slot) {
    POINTL list[200];
    for (SHORT i = 0; i < 100; i++) {
        list[2 * i] = line->start;
        list[2 * i + 1] = line->end;
    }
    GpiMove(PaintPS, &list[0]);
    StartTime = ReadMsCounter();
    for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++) GpiPolyLine(PaintPS, 200L, list);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, (ULONG)IterationMultiplier);
}

static void PolyLines(void) {
    SetFixedLines();
    GpiSetBackColor(PaintPS, CLR_WHITE);
    GpiErase(PaintPS);
    GpiSetLineType(PaintPS, LINETYPE_SOLID);
    for (SHORT s = 0; s < 3; s++) PolyLinePass(&FixedLines[s], ResultSlot(34, (SHORT)(s + 1)));
}

// Bottom edge left to right, right edge upwards, top edge right to left,
// left edge downwards: one line to each pel of the outline, each corner
// once, 2 (x2 - x1) + 2 (y2 - y1) lines in all.
void FanPass(SHORT x1, SHORT y1, SHORT x2, SHORT y2) {
    POINTL centre = {(SHORT)((x1 + x2) / 2), (SHORT)((y1 + y2) / 2)};
    POINTL p = {x1, y1};
    while (p.x < x2) {
        GpiMove(PaintPS, &centre);
        GpiLine(PaintPS, &p);
        FanLineCount++;
        p.x++;
    }
    while (p.y < y2) {
        GpiMove(PaintPS, &centre);
        GpiLine(PaintPS, &p);
        FanLineCount++;
        p.y++;
    }
    while (p.x > x1) {
        GpiMove(PaintPS, &centre);
        GpiLine(PaintPS, &p);
        FanLineCount++;
        p.x--;
    }
    while (p.y > y1) {
        GpiMove(PaintPS, &centre);
        GpiLine(PaintPS, &p);
        FanLineCount++;
        p.y--;
    }
}

// Five fans for a multiplier of 1, coloured 1, 2, 3 ... The lines are
// counted as they are drawn, so the average is per line whatever shape
// the client gives the fan; a client with no room draws none, and the
// average of no lines is 0.
static void LineFan(void) {
    SHORT x1 = (SHORT)(ClientWidth / 8), y1 = (SHORT)(ClientHeight / 8);
    SHORT x2 = (SHORT)(ClientWidth - ClientWidth / 8),
          y2 = (SHORT)(ClientHeight - ClientHeight / 8);
    FanLineCount = 0;
    SHORT fans = (SHORT)(6 * IterationMultiplier);
    StartTime = ReadMsCounter();
    for (SHORT r = 1; r < fans; r++) {
        GpiSetColor(PaintPS, r % ColourCount);
        FanPass(x1, y1, x2, y2);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(50, 1), FanLineCount);
    GpiSetColor(PaintPS, CLR_DEFAULT);
}

// Twenty-five wide lines a repetition, between the fifty random points
// from `first` on; a point within half a width of an edge moves a whole
// width inward so that the line keeps its width inside the client.
static void WideLinePass(LONG width, LONG pattern, SHORT first, CHAR* slot, BOOL eraseAfter) {
    POINTL ends[50];
    LONG half = width / 2;
    for (SHORT k = 0; k < 50; k++) {
        LONG x = RandomPoints[first + k].x, y = RandomPoints[first + k].y;
        if (x + half > ClientWidth)
            ends[k].x = x - width;
        else if (x - half < 0)
            ends[k].x = x + width;
        else
            ends[k].x = x;
        if (y + half > ClientHeight)
            ends[k].y = y - width;
        else if (y - half < 0)
            ends[k].y = y + width;
        else
            ends[k].y = y;
    }
    GpiSetPattern(PaintPS, pattern);
    GpiSetLineWidthGeom(PaintPS, width);

    StartTime = ReadMsCounter();
    for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++) {
        for (SHORT m = 0; m < 25; m++) {
            GpiBeginPath(PaintPS, 1L);
            GpiMove(PaintPS, &ends[2 * m]);
            GpiLine(PaintPS, &ends[2 * m + 1]);
            GpiCloseFigure(PaintPS);
            GpiEndPath(PaintPS);
            GpiModifyPath(PaintPS, 1L, MPATH_STROKE);
            GpiFillPath(PaintPS, 1L, FPATH_WINDING);
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, 25 * (ULONG)IterationMultiplier);
    if (eraseAfter) GpiErase(PaintPS);
}

static void WideLines(void) {
    GpiSetColor(PaintPS, 2L);
    WideLinePass(3, PATSYM_SOLID, 0, ResultSlot(66, 1), TRUE);
    WideLinePass(3, PATSYM_DENSE3, 50, ResultSlot(66, 5), TRUE);
    WideLinePass(5, PATSYM_SOLID, 100, ResultSlot(66, 2), TRUE);
    WideLinePass(5, PATSYM_DENSE3, 150, ResultSlot(66, 6), TRUE);
    WideLinePass(10, PATSYM_SOLID, 200, ResultSlot(66, 3), TRUE);
    WideLinePass(10, PATSYM_DENSE3, 250, ResultSlot(66, 7), TRUE);
    WideLinePass(20, PATSYM_SOLID, 300, ResultSlot(66, 4), TRUE);
    WideLinePass(20, PATSYM_DENSE3, 350, ResultSlot(66, 8), FALSE);
}

void LineTests(void) {
    switch (CurrentCommand) {
        case 18:
            SingleLines();
            break;
        case 34:
            PolyLines();
            break;
        case 50:
            LineFan();
            break;
        case 66:
            WideLines();
            break;
    }
}
