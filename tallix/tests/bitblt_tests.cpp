// BitBlt family: Alignment (16), Overlap (32), ROP's (48), Screen/Memory (80).
//
// Every test copies blocks with GpiBitBlt between two readings of the
// millisecond counter. A point list holds the target's lower-left and
// upper-right corners, then the source's lower-left (and, with four points,
// its upper-right) corner, all inclusive. Everything a loop needs (bitmaps,
// memory presentation spaces, point lists, the source picture) is ready
// before the first reading; inside a loop run only the transfer, the
// counting and the point arithmetic of the test.
#include "tests/families.h"

#define STOPWATCH_BITMAP 500  // 64 x 64 pels, one bit a pel
#define ROP_CELLS 16          // a 4 x 4 grid per column
#define ROP_SLOTS 15          // slots per column: the last cell has none

// The sixteen raster operations of a ROP column, in the order of its cells.
static const LONG RopGridCodes[ROP_CELLS] = {
    ROP_SRCCOPY,     ROP_SRCPAINT,  ROP_SRCAND,     ROP_SRCINVERT, ROP_SRCERASE, ROP_NOTSRCCOPY,
    ROP_NOTSRCERASE, ROP_MERGECOPY, ROP_MERGEPAINT, ROP_PATCOPY,   ROP_PATPAINT, ROP_PATINVERT,
    ROP_DSTINVERT,   ROP_ZERO,      ROP_ONE,        ROP_SRCCOPY,
};

// The average of cell 15 (SRCCOPY a second time) is kept here: the result
// table has no slot for it.
static CHAR RopRepeatSlot[RESULT_SLOT_SIZE];

// A memory device context and a 64 x 64 presentation space on it.
static HPS OpenMemoryPS(HDC* hdc) {
    SIZEL size = {64, 64};
    *hdc = DevOpenDC(AnchorBlock, OD_MEMORY, (PSZ) "*", 0L, NULL, NULLHANDLE);
    return GpiCreatePS(AnchorBlock, *hdc, &size, PU_PELS | GPIA_ASSOC);
}

static void AlignmentBlitsForSize(SHORT size, SHORT s) {
    GpiErase(PaintPS);
    SHORT n = (SHORT)(25 * IterationMultiplier);
    RECTL r = {16, 16, 16 + size, 16 + size};
    WinFillRect(PaintPS, &r, 1L);

    POINTL points[3];
    points[0].x = (SHORT)(16 + size + 24) & ~7;  // the next multiple of 8 below
    points[0].y = 32;
    points[1].x = points[0].x + size - 1;
    points[1].y = 32 + size - 1;
    points[2].x = r.xLeft;
    points[2].y = r.yBottom;

    // Source aligned, target aligned.
    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) GpiBitBlt(PaintPS, PaintPS, 3L, points, ROP_SRCCOPY, BBO_IGNORE);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(16, (SHORT)(s + 1)), (ULONG)n);

    // Source aligned, target not aligned.
    GpiErase(PaintPS);
    WinFillRect(PaintPS, &r, 2L);
    points[0].x -= 3;
    points[1].x -= 3;
    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) GpiBitBlt(PaintPS, PaintPS, 3L, points, ROP_SRCCOPY, BBO_IGNORE);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(16, (SHORT)(4 + s + 1)), (ULONG)n);

    // Source not aligned, target aligned.
    GpiErase(PaintPS);
    r.xLeft += 3;
    r.xRight += 3;
    points[2].x = r.xLeft;
    points[0].x += 3;
    points[1].x += 3;
    WinFillRect(PaintPS, &r, 4L);
    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) GpiBitBlt(PaintPS, PaintPS, 3L, points, ROP_SRCCOPY, BBO_IGNORE);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(16, (SHORT)(8 + s + 1)), (ULONG)n);

    // Neither aligned.
    GpiErase(PaintPS);
    points[0].x += 5;
    points[1].x += 5;
    WinFillRect(PaintPS, &r, 6L);
    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) GpiBitBlt(PaintPS, PaintPS, 3L, points, ROP_SRCCOPY, BBO_IGNORE);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(16, (SHORT)(12 + s + 1)), (ULONG)n);
}

static void AlignmentBlits(void) {
    static const SHORT sizes[4] = {32, 64, 128, 256};
    for (SHORT s = 0; s < 4; s++) AlignmentBlitsForSize(sizes[s], s);
}

// The block walks 8 pels at a time to the right and back, then 4 pels at a
// time up and back, each copy overlapping the one before. The source
// follows the target, so the list is never reset between passes.
static void OverlapBlits(void) {
    SHORT passes = (SHORT)(4 * IterationMultiplier);
    HBITMAP hbm = GpiLoadBitmap(PaintPS, NULLHANDLE, STOPWATCH_BITMAP, 0L, 0L);
    GpiSetBitmap(PaintPS, hbm);

    POINTL at;
    at.x = (SHORT)((ClientWidth - 464) / 2);
    at.y = (SHORT)((ClientHeight - 64) / 2);
    WinDrawBitmap(PaintPS, hbm, NULL, &at, CLR_BLACK, CLR_WHITE, DBM_NORMAL);
    POINTL points[4] = {
        {at.x + 8, at.y}, {at.x + 71, at.y + 63}, {at.x, at.y}, {at.x + 63, at.y + 63}};
    StartTime = ReadMsCounter();
    for (SHORT p = 0; p < passes; p++) {
        for (SHORT k = 0; k < 50; k++) {
            GpiBitBlt(PaintPS, PaintPS, 4L, points, ROP_SRCCOPY, BBO_IGNORE);
            points[2].x = points[0].x;
            points[3].x = points[1].x;
            points[0].x += 8;
            points[1].x += 8;
        }
        for (SHORT k = 0; k < 50; k++) {
            GpiBitBlt(PaintPS, PaintPS, 4L, points, ROP_SRCCOPY, BBO_IGNORE);
            points[2].x = points[0].x;
            points[3].x = points[1].x;
            points[0].x -= 8;
            points[1].x -= 8;
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(32, 1), (ULONG)passes * 100);

    at.x = (SHORT)((ClientWidth - 64) / 2);
    at.y = (SHORT)((ClientHeight - 264) / 2);
    WinDrawBitmap(PaintPS, hbm, NULL, &at, CLR_BLACK, CLR_WHITE, DBM_NORMAL);
    points[0].x = at.x;
    points[0].y = at.y + 4;
    points[1].x = at.x + 63;
    points[1].y = at.y + 67;
    points[2].x = at.x;
    points[2].y = at.y;
    points[3].x = at.x + 63;
    points[3].y = at.y + 63;
    StartTime = ReadMsCounter();
    for (SHORT p = 0; p < passes; p++) {
        for (SHORT k = 0; k < 50; k++) {
            GpiBitBlt(PaintPS, PaintPS, 4L, points, ROP_SRCCOPY, BBO_IGNORE);
            points[2].y = points[0].y;
            points[3].y = points[1].y;
            points[0].y += 4;
            points[1].y += 4;
        }
        for (SHORT k = 0; k < 50; k++) {
            GpiBitBlt(PaintPS, PaintPS, 4L, points, ROP_SRCCOPY, BBO_IGNORE);
            points[2].y = points[0].y;
            points[3].y = points[1].y;
            points[0].y -= 4;
            points[1].y -= 4;
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(32, 2), (ULONG)passes * 100);

    GpiSetBitmap(PaintPS, NULLHANDLE);
    GpiDeleteBitmap(hbm);
}

// A 16-character caption centred near the top of the client.
static void RopCaption(const CHAR* text) {
    POINTL box[TXTBOX_COUNT];
    GpiQueryTextBox(PaintPS, 16L, (PCH)text, TXTBOX_COUNT, box);
    POINTL at;
    at.x = (ClientWidth - box[TXTBOX_BOTTOMRIGHT].x) / 2;
    at.y = ClientHeight - 2 * CharHeight;
    GpiCharStringAt(PaintPS, &at, 16L, (PCH)text);
}

// One column of the ROP's test: sixteen cells, one raster operation each,
// laid out column by column in a 4 x 4 grid on the screen; on a memory
// target every cell is the bitmap's own 64 x 64 pels.
static void RopGridPass(HPS target, HPS source, POINTL* points, BOOL screen, SHORT c) {
    LONG x0 = 0, y0 = 0, dx = 0, dy = 0;
    if (screen) {
        x0 = points[2].x + ((SHORT)((ClientWidth - 256) / 4) & ~7);
        y0 = 16;
        dx = (SHORT)((ClientWidth - 256) / 6) + 64;
        dy = (SHORT)((ClientHeight - 256) / 6) + 64;
    }
    SHORT n = (SHORT)(99 * IterationMultiplier);
    SHORT e = 0;
    for (SHORT i = 0; i < 4; i++) {
        for (SHORT j = 0; j < 4; j++) {
            points[0].x = x0 + i * dx;
            points[0].y = y0 + j * dy;
            points[1].x = points[0].x + 63;
            points[1].y = points[0].y + 63;
            LONG rop = RopGridCodes[e];
            StartTime = ReadMsCounter();
            for (SHORT k = 0; k < n; k++) GpiBitBlt(target, source, 4L, points, rop, BBO_IGNORE);
            EndTime = ReadMsCounter();
            CHAR* slot =
                e < ROP_SLOTS ? ResultSlot(48, (SHORT)(ROP_SLOTS * c + e + 1)) : RopRepeatSlot;
            TimePerCall(&EndTime, &StartTime, slot, (ULONG)n);
            e++;
        }
    }
}

static void RopBlits(void) {
    GpiSetPattern(PaintPS, PATSYM_DIAG2);  // what the pattern operations combine; it stays set

    HBITMAP hbm = GpiLoadBitmap(PaintPS, NULLHANDLE, STOPWATCH_BITMAP, 0L, 0L);
    HDC hdc1;
    HPS hps1 = OpenMemoryPS(&hdc1);
    GpiSetBitmap(hps1, hbm);
    HDC hdc2;
    HPS hps2 = OpenMemoryPS(&hdc2);
    BITMAPINFOHEADER header;
    header.cbFix = sizeof header;
    GpiQueryBitmapParameters(hbm, &header);
    HBITMAP hbm2 = GpiCreateBitmap(hps2, &header, 0L, NULL, NULL);  // contents left as they are
    GpiSetBitmap(hps2, hbm2);

    POINTL at = {16, ClientHeight / 4};
    WinDrawBitmap(PaintPS, hbm, NULL, &at, CLR_BLACK, CLR_WHITE, DBM_NORMAL);

    POINTL points[4];
    RopCaption("Screen to Screen");
    points[2].x = 16;
    points[2].y = ClientHeight / 4;
    points[3].x = 79;
    points[3].y = ClientHeight / 4 + 63;
    RopGridPass(PaintPS, PaintPS, points, TRUE, 0);

    GpiErase(PaintPS);
    RopCaption("Memory to Screen");
    points[2].x = 0;
    points[2].y = 0;
    points[3].x = 63;
    points[3].y = 63;
    RopGridPass(PaintPS, hps1, points, TRUE, 1);

    GpiErase(PaintPS);
    RopCaption("Memory to Memory");
    points[2].x = 0;
    points[2].y = 0;
    points[3].x = 63;
    points[3].y = 63;
    RopGridPass(hps2, hps1, points, FALSE, 2);

    GpiDeleteBitmap(hbm);
    GpiDeleteBitmap(hbm2);
    GpiDestroyPS(hps1);
    DevCloseDC(hdc1);
    GpiDestroyPS(hps2);
    DevCloseDC(hdc2);
}

// The bitmap to random places, from memory and then from the screen.
static void ScreenMemoryBlits(void) {
    HBITMAP hbm = GpiLoadBitmap(PaintPS, NULLHANDLE, STOPWATCH_BITMAP, 0L, 0L);
    HDC hdc;
    HPS hpsm = OpenMemoryPS(&hdc);
    GpiSetBitmap(hpsm, hbm);
    SHORT n = (SHORT)(500 * IterationMultiplier);

    POINTL points[4];
    points[2].x = 0;
    points[2].y = 0;
    points[3].x = 63;
    points[3].y = 63;
    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        points[0].x = RandomPoints[i].x;
        points[0].y = RandomPoints[i].y;
        points[1].x = points[0].x + 63;
        points[1].y = points[0].y + 63;
        GpiBitBlt(PaintPS, hpsm, 4L, points, ROP_SRCCOPY, BBO_IGNORE);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(80, 1), (ULONG)n);

    GpiErase(PaintPS);
    points[2].x = 16;
    points[2].y = ClientHeight - 72;
    points[3].x = 79;
    points[3].y = ClientHeight - 9;
    POINTL at = {16, ClientHeight - 72};
    WinDrawBitmap(PaintPS, hbm, NULL, &at, CLR_BLACK, CLR_WHITE, DBM_NORMAL);
    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        points[0].x = RandomPoints[i].x;
        points[0].y = RandomPoints[i].y;
        points[1].x = points[0].x + 63;
        points[1].y = points[0].y + 63;
        GpiBitBlt(PaintPS, PaintPS, 4L, points, ROP_SRCCOPY, BBO_IGNORE);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(80, 2), (ULONG)n);

    GpiSetBitmap(hpsm, NULLHANDLE);
    GpiDeleteBitmap(hbm);
    GpiAssociate(hpsm, NULLHANDLE);
    GpiDestroyPS(hpsm);
    DevCloseDC(hdc);
}

void BlitTests(void) {
    GpiErase(PaintPS);
    switch (CurrentCommand) {
        case 16:
            AlignmentBlits();
            break;
        case 32:
            OverlapBlits();
            break;
        case 48:
            RopBlits();
            break;
        case 80:
            ScreenMemoryBlits();
            break;
    }
}
