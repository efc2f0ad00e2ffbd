// Clipping family: Complex Clipping (24), Region Clipping (40).
//
// Block transfers, a fan of lines and text, each drawn under a clip that
// is built before the first reading: a circular clip path inside a red
// ring (Complex Clipping) or a region of four rectangles inside dark frames
// (Region Clipping). Each set-up runs again before the next measurement;
// the clip path of the one before still clips while it draws its ring, and
// the region of the one before still clips its frames away.
#include "tests/families.h"

#define STOPWATCH_BITMAP 500  // 64 x 64 pels, one bit a pel
#define CLIP_PATH 1L

static CHAR ClipText[] =
    "string is clipped.This string is clipped. This string is clipped. This string is clipped. "
    "This string is clipped. This string is clipped. This string is clipped. This string is "
    "clipped. This string i";
#define CLIP_TEXT_LENGTH 199
static_assert(sizeof ClipText == CLIP_TEXT_LENGTH + 1, "the clipped text is 199 characters");

// A red ring 8 pels wide around the circle of multiplier 125, then the
// inside of the circle of multiplier 120 met with the clip path in force.
static void SetCircleClipPath(void) {
    POINTL centre;
    centre.x = (SHORT)(ClientWidth / 2);
    centre.y = (SHORT)(ClientHeight / 2);

    GpiSetLineWidthGeom(PaintPS, 8L);
    GpiBeginPath(PaintPS, CLIP_PATH);
    GpiSetColor(PaintPS, CLR_RED);
    GpiSetCurrentPosition(PaintPS, &centre);
    GpiFullArc(PaintPS, DRO_OUTLINE, MAKEFIXED(125, 0));
    GpiEndPath(PaintPS);
    GpiModifyPath(PaintPS, CLIP_PATH, MPATH_STROKE);
    GpiFillPath(PaintPS, CLIP_PATH, FPATH_WINDING);

    GpiSetLineWidthGeom(PaintPS, 4L);
    GpiBeginPath(PaintPS, CLIP_PATH);
    GpiSetCurrentPosition(PaintPS, &centre);
    GpiFullArc(PaintPS, DRO_OUTLINE, MAKEFIXED(120, 0));
    GpiEndPath(PaintPS);
    GpiSetClipPath(PaintPS, CLIP_PATH, SCP_AND);
    GpiSetColor(PaintPS, CLR_BLACK);
}

// Four rectangles, each framed 4 pels outside, made the clip region; the
// region they replace is destroyed.
static void SetFourRectClipRegion(void) {
    SHORT a = (SHORT)(ClientWidth / 5);
    SHORT b = (SHORT)(ClientHeight / 5);
    RECTL rects[4] = {
        {a - 16, 3 * b - 16, 2 * a + 16, 4 * b + 16},      // upper left
        {a - 16, b - 16, 2 * a + 16, 2 * b + 16},          // lower left
        {3 * a - 16, 3 * b - 16, 4 * a + 16, 4 * b + 16},  // upper right
        {3 * a - 16, b - 16, 4 * a + 16, 2 * b + 16},      // lower right
    };
    for (SHORT i = 0; i < 4; i++) {
        RECTL frame = {rects[i].xLeft - 4, rects[i].yBottom - 4, rects[i].xRight + 4,
                       rects[i].yTop + 4};
        WinDrawBorder(PaintPS, &frame, 4, 4, CLR_DARKGRAY, CLR_FALSE, DB_PATCOPY);
    }
    HRGN old = NULLHANDLE;
    HRGN hrgn = GpiCreateRegion(PaintPS, 4L, rects);
    GpiSetClipRegion(PaintPS, hrgn, &old);
    if (old != NULLHANDLE && old != HRGN_ERROR) GpiDestroyRegion(PaintPS, old);
}

static void ClippedBlits(CHAR* slot) {
    SIZEL size = {64, 64};
    SHORT n = (SHORT)(500 * IterationMultiplier);
    HBITMAP hbm = GpiLoadBitmap(PaintPS, NULLHANDLE, STOPWATCH_BITMAP, 0L, 0L);
    HDC hdc = DevOpenDC(AnchorBlock, OD_MEMORY, (PSZ) "*", 0L, NULL, NULLHANDLE);
    HPS hpsm = GpiCreatePS(AnchorBlock, hdc, &size, PU_PELS | GPIA_ASSOC);
    GpiSetBitmap(hpsm, hbm);
    POINTL list[4] = {{0, 0}, {0, 0}, {0, 0}, {63, 63}};

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        list[0] = RandomPoints[i];
        list[1].x = list[0].x + 63;
        list[1].y = list[0].y + 63;
        GpiBitBlt(PaintPS, hpsm, 4L, list, ROP_SRCCOPY, BBO_IGNORE);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, (ULONG)n);

    GpiSetBitmap(hpsm, NULLHANDLE);
    GpiDeleteBitmap(hbm);
    GpiAssociate(hpsm, NULLHANDLE);
    GpiDestroyPS(hpsm);
    DevCloseDC(hdc);
}

// M fans in one colour; the average is over every line handed to the
// platform, also those clipped away entirely.
static void ClippedLines(CHAR* slot) {
    FanLineCount = 0;
    SHORT x1 = (SHORT)(ClientWidth / 8);
    SHORT y1 = (SHORT)(ClientHeight / 8);
    SHORT x2 = (SHORT)(ClientWidth - ClientWidth / 8);
    SHORT y2 = (SHORT)(ClientHeight - ClientHeight / 8);
    GpiSetColor(PaintPS, CLR_YELLOW);

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++) FanPass(x1, y1, x2, y2);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, FanLineCount);
    GpiSetColor(PaintPS, CLR_DEFAULT);
}

// Line under line from the top, back to the top once a line would start
// below the client.
static void ClippedText(CHAR* slot) {
    POINTL p = {0, ClientHeight - CharHeight};
    SHORT n = (SHORT)(50 * IterationMultiplier);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        GpiCharStringAt(PaintPS, &p, CLIP_TEXT_LENGTH, ClipText);
        p.y -= CharHeight;
        if (p.y < 0) p.y = ClientHeight - CharHeight;
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, (ULONG)n);
}

static void ComplexClipping(void) {
    SetCircleClipPath();
    ClippedBlits(ResultSlot(24, 1));
    GpiErase(PaintPS);
    SetCircleClipPath();
    ClippedLines(ResultSlot(24, 2));
    GpiErase(PaintPS);
    SetCircleClipPath();
    ClippedText(ResultSlot(24, 3));
    ResetAndErase();
}

static void RegionClipping(void) {
    SetFourRectClipRegion();
    ClippedBlits(ResultSlot(40, 1));
    GpiErase(PaintPS);
    SetFourRectClipRegion();
    ClippedLines(ResultSlot(40, 2));
    GpiErase(PaintPS);
    SetFourRectClipRegion();
    ClippedText(ResultSlot(40, 3));
    HRGN old = NULLHANDLE;
    GpiSetClipRegion(PaintPS, NULLHANDLE, &old);
    GpiDestroyRegion(PaintPS, old);
    ResetAndErase();
}

void ClipTests(void) {
    switch (CurrentCommand) {
        case 24:
            ComplexClipping();
            break;
        case 40:
            RegionClipping();
            break;
    }
}
