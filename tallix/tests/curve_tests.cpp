// Curves family: Partial Arcs (17), Full Arcs (33), PolySplines (49), PolyFillet (65).
//
// The arc tests draw rings of arcs about the centre of the client under
// four arc transforms: a point (x, y) of the unit circle lands at
// (P x + R y, S x + Q y) times the call's multiplier. The multipliers step
// by 10 / |Q|, so every transform draws the same number of arcs; that
// arithmetic belongs to the measured loop. Multipliers and angles are
// fixed-point values with no fraction.
#include <stdlib.h>

#include "tests/families.h"

static void PartialArcPass(LONG p, LONG q, LONG r, LONG s, CHAR* slot, BOOL eraseAfter) {
    ARCPARAMS params = {p, q, r, s};
    GpiSetArcParams(PaintPS, &params);
    POINTL centre = {ClientWidth / 2, ClientHeight / 2};
    LONG aq = labs(q);  // the parameters keep the sign of Q

    StartTime = ReadMsCounter();
    for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++) {
        for (LONG m = 10 / aq; m < 130 / aq; m += 10 / aq) {
            for (SHORT j = 0; j < 8; j++) {
                GpiSetCurrentPosition(PaintPS, &centre);
                GpiPartialArc(PaintPS, &centre, MAKEFIXED(m, 0), MAKEFIXED(45 * j, 0),
                              MAKEFIXED(45, 0));
            }
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, 96 * (ULONG)IterationMultiplier);
    if (eraseAfter) GpiErase(PaintPS);
}

static void PartialArcs(void) {
    GpiSetColor(PaintPS, 2L);
    PartialArcPass(1, 1, 0, 0, ResultSlot(17, 1), TRUE);     // unit circle
    PartialArcPass(2, 1, 0, 0, ResultSlot(17, 2), TRUE);     // major axis x
    PartialArcPass(1, 2, 0, 0, ResultSlot(17, 3), TRUE);     // major axis y
    PartialArcPass(2, -2, -2, 0, ResultSlot(17, 4), FALSE);  // tilted
}

static void FullArcPass(LONG p, LONG q, LONG r, LONG s, LONG control, CHAR* slot, BOOL eraseAfter) {
    ARCPARAMS params = {p, q, r, s};
    GpiSetArcParams(PaintPS, &params);
    POINTL centre = {ClientWidth / 2, ClientHeight / 2};
    LONG aq = labs(q);

    StartTime = ReadMsCounter();
    for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++) {
        for (LONG m = 10 / aq; m < 120 / aq; m += 10 / aq) {
            GpiSetCurrentPosition(PaintPS, &centre);
            GpiFullArc(PaintPS, control, MAKEFIXED(m, 0));
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, 11 * (ULONG)IterationMultiplier);
    if (eraseAfter) GpiErase(PaintPS);
}

// Largest last: each filled arc covers the ones inside it. The filled unit
// circles stay on the screen.
static void FullArcs(void) {
    GpiSetColor(PaintPS, 2L);
    FullArcPass(2, 1, 0, 0, DRO_OUTLINE, ResultSlot(33, 2), TRUE);
    FullArcPass(2, 1, 0, 0, DRO_FILL, ResultSlot(33, 6), TRUE);
    FullArcPass(1, 2, 0, 0, DRO_OUTLINE, ResultSlot(33, 3), TRUE);
    FullArcPass(1, 2, 0, 0, DRO_FILL, ResultSlot(33, 7), TRUE);
    FullArcPass(2, -2, -2, 0, DRO_OUTLINE, ResultSlot(33, 4), TRUE);
    FullArcPass(2, -2, -2, 0, DRO_FILL, ResultSlot(33, 8), TRUE);
    FullArcPass(1, 1, 0, 0, DRO_OUTLINE, ResultSlot(33, 1), TRUE);
    FullArcPass(1, 1, 0, 0, DRO_FILL, ResultSlot(33, 5), FALSE);
}

// Thirty points after the start, three a curve: ten curves that swing
// above and below the middle line, across the client.
static void PolySplines(void) {
    SHORT q = (SHORT)(ClientHeight / 4);
    SHORT a = (SHORT)((ClientWidth - 39) / 60);
    SHORT b = (SHORT)(4 * a);
    SHORT top = (SHORT)(3 * q + 12), middle = (SHORT)(2 * q), bottom = (SHORT)(q + 12);
    const SHORT steps[6] = {a, b, a, a, b, a};
    const SHORT levels[6] = {top, top, middle, bottom, bottom, middle};

    POINTL points[31];
    points[0].x = 20;
    points[0].y = middle;
    for (SHORT k = 1; k <= 30; k++) {
        points[k].x = points[k - 1].x + steps[(k - 1) % 6];
        points[k].y = levels[(k - 1) % 6];
    }
    SHORT n = (SHORT)(5 * IterationMultiplier);
    GpiSetColor(PaintPS, 2L);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        GpiSetCurrentPosition(PaintPS, &points[0]);
        GpiPolySpline(PaintPS, 30L, &points[1]);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(49, 1), (ULONG)n);
}

// One chain of twenty fillets through random points 0 to 100: each call
// starts at the point where the one before ended.
static void PolyFillets(void) {
    GpiSetColor(PaintPS, 2L);
    StartTime = ReadMsCounter();
    for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++) {
        for (SHORT j = 0; j < 100; j += 5) {
            GpiSetCurrentPosition(PaintPS, &RandomPoints[j]);
            GpiPolyFillet(PaintPS, 5L, &RandomPoints[j + 1]);
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(65, 1), 20 * (ULONG)IterationMultiplier);
}

void CurveTests(void) {
    switch (CurrentCommand) {
        case 17:
            PartialArcs();
            break;
        case 33:
            FullArcs();
            break;
        case 49:
            PolySplines();
            break;
        case 65:
            PolyFillets();
            break;
    }
}
