// Rectangles family: Boxes (20), Random (36), Patterns (52).
//
// Boxes draws fifty boxes shrinking to the centre, erases, and fifty
// growing back, first with square and then with rounded corners; the
// erase and the colour changes are part of what it measures. Random fills
// boxes of random place, size and colour, drawing its random numbers
// inside the measured loop. Patterns fills the whole client once with each
// of the sixteen standard patterns.
#include "tests/families.h"

static void BoxBoundaryInterior(void) {
    POINTL p = {(SHORT)((ClientWidth - 400) / 2), (SHORT)((ClientHeight - 200) / 2)};
    POINTL q = {p.x + 400, p.y + 200};

    StartTime = ReadMsCounter();
    for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++) {
        for (SHORT k = 0; k < 50; k++) {
            GpiSetColor(PaintPS, (k & 1) ? 9L : 8L);
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINEFILL, &q, 0L, 0L);
            p.x += 4;
            p.y += 2;
            q.x -= 4;
            q.y -= 2;
        }
        GpiErase(PaintPS);
        for (SHORT k = 0; k < 50; k++) {
            GpiSetColor(PaintPS, (k & 1) ? 9L : 8L);
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINEFILL, &q, 0L, 0L);
            p.x -= 4;
            p.y -= 2;
            q.x += 4;
            q.y += 2;
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(20, 1), 100 * (ULONG)IterationMultiplier);

    GpiErase(PaintPS);

    // The corner axes shrink and grow with the box: 100 x 50 down to 2 x 1,
    // 0 x 0 up to 98 x 49.
    p.x = (SHORT)((ClientWidth - 400) / 2);
    p.y = (SHORT)((ClientHeight - 200) / 2);
    q.x = p.x + 400;
    q.y = p.y + 200;
    LONG h = (q.x - p.x) / 4, v = (q.y - p.y) / 4;
    StartTime = ReadMsCounter();
    for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++) {
        for (SHORT k = 0; k < 50; k++) {
            GpiSetColor(PaintPS, (k & 1) ? 9L : 8L);
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINEFILL, &q, h, v);
            p.x += 4;
            p.y += 2;
            q.x -= 4;
            q.y -= 2;
            h -= 2;
            v -= 1;
        }
        GpiErase(PaintPS);
        for (SHORT k = 0; k < 50; k++) {
            GpiSetColor(PaintPS, (k & 1) ? 9L : 8L);
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINEFILL, &q, h, v);
            p.x -= 4;
            p.y -= 2;
            q.x += 4;
            q.y += 2;
            h += 2;
            v += 1;
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(20, 2), 100 * (ULONG)IterationMultiplier);
}

// Four values of the sequence a box, in the order x1, y1, x2, y2; every box
// lies within 0 .. W - 2 by 0 .. H - 2. A client one pel wide (or high) or
// less leaves no range to draw from: the range is taken as one pel, so the
// remainders never divide by zero or by a negative number, the boxes shrink
// to the corner pel and the sequence moves on by its usual four values.
static void RandomBoxes(void) {
    SHORT mx = (SHORT)(ClientWidth - 1), my = (SHORT)(ClientHeight - 1);
    if (mx < 1) mx = 1;
    if (my < 1) my = 1;
    SHORT n = (SHORT)(500 * IterationMultiplier);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        GpiSetColor(PaintPS, i % ColourCount);
        POINTL a, b;
        a.x = (SHORT)(NextRandom() % mx);
        a.y = (SHORT)(NextRandom() % my);
        b.x = a.x + (LONG)NextRandom() % (mx - a.x);
        b.y = a.y + (LONG)NextRandom() % (my - a.y);
        GpiSetCurrentPosition(PaintPS, &a);
        GpiBox(PaintPS, DRO_FILL, &b, 0L, 0L);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(36, 1), (ULONG)n);
}

// The first pattern is not erased, so the second is drawn over it; every
// later one starts on an erased client.
static void PatternFills(void) {
    POINTL origin = {0, 0};
    GpiSetCurrentPosition(PaintPS, &origin);
    POINTL corner = {ClientWidth, ClientHeight};
    GpiSetColor(PaintPS, 8L);
    for (SHORT s = 0; s < 16; s++) {
        GpiSetPattern(PaintPS, s);
        StartTime = ReadMsCounter();
        for (SHORT rep = 0; rep < (SHORT)IterationMultiplier; rep++)
            GpiBox(PaintPS, DRO_FILL, &corner, 0L, 0L);
        EndTime = ReadMsCounter();
        TimePerCall(&EndTime, &StartTime, ResultSlot(52, (SHORT)(s + 1)),
                    (ULONG)IterationMultiplier);
        if (s > 0) GpiErase(PaintPS);
    }
}

void RectangleTests(void) {
    switch (CurrentCommand) {
        case 20:
            BoxBoundaryInterior();
            break;
        case 36:
            RandomBoxes();
            break;
        case 52:
            PatternFills();
            break;
    }
}
