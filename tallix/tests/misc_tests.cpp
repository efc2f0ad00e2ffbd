// Misc family: Set/Query Current Position (22), Markers (38), Stretch (54), Image Data (70).
//
// Four unrelated measurements. Points, targets and the memory presentation
// space are ready before the first reading; Image Data alone keeps its
// attribute calls and its position arithmetic inside the loop, since they
// are part of what it measures.
#include "tests/families.h"

#define STOPWATCH_BITMAP 500  // 64 x 64 pels, one bit a pel
#define MARKER_ROWS 5
#define MARKER_COLUMNS 20
#define MARKER_COUNT (MARKER_ROWS * MARKER_COLUMNS)
#define STRETCH_SIZES 11

// Measured in this order into slots 38/1 .. 38/5.
static const LONG MarkerSymbolsMeasured[MARKER_ROWS] = {MARKSYM_DEFAULT, MARKSYM_EIGHTPOINTSTAR,
                                                        MARKSYM_SOLIDDIAMOND, MARKSYM_DOT,
                                                        MARKSYM_SMALLCIRCLE};

// Target sizes of Stretch, slots 54/1 .. 54/11.
static const SHORT StretchSizes[STRETCH_SIZES][2] = {
    {32, 32}, {48, 48}, {80, 80},  {96, 96}, {192, 192}, {32, 48},
    {48, 96}, {48, 32}, {108, 96}, {21, 21}, {105, 105},
};

static void CurrentPositionCalls(void) {
    POINTL p;
    ULONG count = 1000UL * IterationMultiplier;

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++)
        for (SHORT k = 0; k < 1000; k++) GpiSetCurrentPosition(PaintPS, &RandomPoints[k]);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(22, 1), count);

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++)
        for (SHORT k = 0; k < 1000; k++) GpiQueryCurrentPosition(PaintPS, &p);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(22, 2), count);
}

// Five rows of twenty markers, each symbol timed on its own; the screen is
// erased between symbols, so the last one (the small circles) stays.
static void MarkerSymbols(void) {
    POINTL points[MARKER_COUNT];
    SHORT dx = (SHORT)(ClientWidth / 22);
    SHORT dy = (SHORT)(ClientHeight / 7);
    for (SHORT r = 0; r < MARKER_ROWS; r++)
        for (SHORT c = 0; c < MARKER_COLUMNS; c++) {
            points[r * MARKER_COLUMNS + c].x = (LONG)(c + 1) * dx;
            points[r * MARKER_COLUMNS + c].y = (LONG)(r + 2) * dy;
        }
    SHORT n = (SHORT)(10 * IterationMultiplier);
    GpiSetColor(PaintPS, CLR_RED);

    for (SHORT s = 0; s < MARKER_ROWS; s++) {
        GpiSetMarker(PaintPS, MarkerSymbolsMeasured[s]);
        StartTime = ReadMsCounter();
        for (SHORT i = 0; i < n; i++) GpiPolyMarker(PaintPS, MARKER_COUNT, points);
        EndTime = ReadMsCounter();
        TimePerCall(&EndTime, &StartTime, ResultSlot(38, (SHORT)(s + 1)), (ULONG)n);
        if (s < MARKER_ROWS - 1) GpiErase(PaintPS);
    }
}

// One size: the 64 x 64 source stretched or compressed onto a target of
// w x h pels centred in the client.
static void StretchPass(SHORT w, SHORT h, POINTL* list, HPS hpsm, CHAR* slot, BOOL eraseAfter) {
    list[0].x = (SHORT)((ClientWidth - w) / 2);
    list[0].y = (SHORT)((ClientHeight - h) / 2);
    list[1].x = list[0].x + w - 1;
    list[1].y = list[0].y + h - 1;
    SHORT n = (SHORT)(10 * IterationMultiplier);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) GpiBitBlt(PaintPS, hpsm, 4L, list, ROP_SRCCOPY, BBO_IGNORE);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, (ULONG)n);
    if (eraseAfter) GpiErase(PaintPS);
}

static void StretchBlits(void) {
    SIZEL size = {64, 64};
    HBITMAP hbm = GpiLoadBitmap(PaintPS, NULLHANDLE, STOPWATCH_BITMAP, 0L, 0L);
    HDC hdc = DevOpenDC(AnchorBlock, OD_MEMORY, (PSZ) "*", 0L, NULL, NULLHANDLE);
    HPS hpsm = GpiCreatePS(AnchorBlock, hdc, &size, PU_PELS | GPIA_ASSOC);
    GpiSetBitmap(hpsm, hbm);

    POINTL list[4] = {{0, 0}, {0, 0}, {0, 0}, {63, 63}};
    for (SHORT s = 0; s < STRETCH_SIZES; s++)
        StretchPass(StretchSizes[s][0], StretchSizes[s][1], list, hpsm,
                    ResultSlot(54, (SHORT)(s + 1)), s < STRETCH_SIZES - 1);

    GpiSetBitmap(hpsm, NULLHANDLE);
    GpiDeleteBitmap(hbm);
    GpiAssociate(hpsm, NULLHANDLE);
    GpiDestroyPS(hpsm);
    DevCloseDC(hdc);
}

// A grid of up to 16 x 16 images, image (c, r) in colour c on background r:
// every pairing of the sixteen logical colours. A small client cuts the
// grid short; the average still divides by 256 a repetition.
static void ImageData(void) {
    IMAGEBUNDLE bundle;
    bundle.lColor = 0;
    bundle.lBackColor = 0;
    bundle.usMixMode = 0;  // not in the mask: never used
    bundle.usBackMixMode = BM_OVERPAINT;
    SIZEL imageSize = {32, 32};
    POINTL at;
    ULONG count = 256UL * IterationMultiplier;

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++) {
        for (SHORT r = 0, y = 32; r < 16 && y < ClientHeight; r++, y += 36) {
            for (SHORT c = 0, x = 0; c < 16 && x < ClientWidth; c++, x += 40) {
                bundle.lColor = c;
                bundle.lBackColor = r;
                GpiSetAttrs(PaintPS, PRIM_IMAGE, IBB_COLOR | IBB_BACK_COLOR | IBB_BACK_MIX_MODE, 0L,
                            &bundle);
                at.x = x;
                at.y = y;
                GpiSetCurrentPosition(PaintPS, &at);
                GpiImage(PaintPS, IMAGE_FORMAT_DEFAULT, &imageSize, TEST_IMAGE_BYTES,
                         (PBYTE)TestImage);
            }
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(70, 1), count);

    GpiSetColor(PaintPS, CLR_DEFAULT);
    GpiSetBackColor(PaintPS, CLR_DEFAULT);
    GpiSetBackMix(PaintPS, BM_DEFAULT);
}

void MiscTests(void) {
    switch (CurrentCommand) {
        case 22:
            CurrentPositionCalls();
            break;
        case 38:
            MarkerSymbols();
            break;
        case 54:
            StretchBlits();
            break;
        case 70:
            ImageData();
            break;
    }
}
