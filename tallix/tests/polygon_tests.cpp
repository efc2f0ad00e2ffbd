// Polygons family: Alternate Fill (19), Winding Fill (35).
//
// Both fill a self-crossing polygon as an area with its boundary drawn, in
// red with a dense pattern: a bow-tie in alternate mode, and a polygon that
// runs over itself in winding mode, where the two modes fill differently.
#include "tests/families.h"

static void AreaFill(ULONG mode, CHAR* slot) {
    SHORT n = (SHORT)(10 * IterationMultiplier);
    GpiSetColor(PaintPS, 2L);
    GpiSetPattern(PaintPS, PATSYM_DENSE6);  // it stays set

    SHORT w = ClientWidth, h = ClientHeight;
    POINTL points[10];
    LONG count;
    if (mode == BA_WINDING) {
        SHORT t = (SHORT)(h / 3);
        const POINTL winding[10] = {{w, t},           {0, t}, {w / 2, h}, {w, t},
                                    {2 * (w / 3), t}, {w, 0}, {0, 0},     {w / 2, h / 2},
                                    {2 * (w / 3), t}, {w, t}};
        for (SHORT i = 0; i < 10; i++) points[i] = winding[i];
        count = 10;
    } else {
        SHORT right = (SHORT)(w / 2 + w / 4), left = (SHORT)(w / 2 - w / 4);
        const POINTL bowTie[5] = {
            {right, 16}, {left, h - 16}, {right, h - 16}, {left, 16}, {right, 16}};
        for (SHORT i = 0; i < 5; i++) points[i] = bowTie[i];
        count = 5;
    }

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        GpiBeginArea(PaintPS, mode | BA_BOUNDARY);
        GpiMove(PaintPS, &points[0]);
        GpiPolyLine(PaintPS, count - 1, &points[1]);
        GpiEndArea(PaintPS);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, (ULONG)n);
}

void PolygonTests(void) {
    switch (CurrentCommand) {
        case 19:
            AreaFill(BA_ALTERNATE, ResultSlot(19, 1));
            break;
        case 35:
            AreaFill(BA_WINDING, ResultSlot(35, 1));
            break;
    }
}
