// User Interface family: Menus (23), Dialogue Boxes (39), Rubber Banding (55), Scroll Window (71),
// Clear Window (87).
//
// These measure the window manager as much as the graphics: menus pulled
// down by message, a dialog created, painted and destroyed, a band drawn
// and removed in exclusive-or mode, a framed paragraph scrolled a line at a
// time, and the client erased. Every rectangle and the first lines of the
// paragraph are ready before the first reading.
#include "tests/families.h"

#define TEST_DIALOG 888
#define MENU_ITEMS 10  // BitBlt (0) .. Options (9)
#define OPTIONS_ITEM 9
#define PARAGRAPH_LINES 21
#define PARAGRAPH_WIDTH 25  // characters a line, blanks included

static CHAR ScrollParagraph[PARAGRAPH_LINES][PARAGRAPH_WIDTH + 1] = {
    "A window that scrolls    ", "moves what it shows one  ", "line up inside its frame ",
    "and writes the next line ", "of the paragraph at the  ", "bottom, so that the text ",
    "runs past endlessly. The ", "frame stays where it is; ", "only the block inside it ",
    "moves, and the line that ", "leaves at the top is     ", "gone until its turn comes",
    "round again. A display   ", "that moves whole bytes   ", "does the first pass with ",
    "ease; the second starts  ", "three pels further right ", "and every row has to be  ",
    "shifted bit by bit. Both ", "are timed the same way.  ", "And so it goes on.       ",
};

MRESULT EXPENTRY TESTDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) return (MRESULT)0;
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Each selection pulls the submenu of item k down; the average is per menu.
static void MenuPulls(void) {
    SHORT n = (SHORT)(10 * IterationMultiplier);
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    for (SHORT k = 0; k < MENU_ITEMS; k++)
        WinSendMsg(menu, MM_SELECTITEM, MPFROM2SHORT(k, FALSE), (MPARAM)0);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++)
        for (SHORT k = 0; k < MENU_ITEMS; k++)
            WinSendMsg(menu, MM_SELECTITEM, MPFROM2SHORT(k, FALSE), (MPARAM)0);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(23, 1), 10UL * (ULONG)n);

    // The last menu pulled down (Options) goes away again.
    MENUITEM item = {};
    WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(OPTIONS_ITEM, TRUE), (MPARAM)&item);
    WinShowWindow(item.hwndSubMenu, FALSE);
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(OPTIONS_ITEM, TRUE), MPFROM2SHORT(MIA_FRAMED, 0));
    WinSetFocus(HWND_DESKTOP, MainClient);
}

// A cycle before the first reading, then every timed cycle creates the
// dialog with all its controls, shows it, has it painted and destroys it.
static void DialogShowDestroy(void) {
    HWND dialog = WinLoadDlg(HWND_DESKTOP, MainFrame, TESTDLGPROC, NULLHANDLE, TEST_DIALOG, NULL);
    WinShowWindow(dialog, TRUE);
    WinUpdateWindow(dialog);
    WinDestroyWindow(dialog);
    SHORT n = (SHORT)(10 * IterationMultiplier);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        dialog = WinLoadDlg(HWND_DESKTOP, MainFrame, TESTDLGPROC, NULLHANDLE, TEST_DIALOG, NULL);
        WinShowWindow(dialog, TRUE);
        WinUpdateWindow(dialog);
        WinDestroyWindow(dialog);
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(39, 1), (ULONG)n);
}

// In exclusive-or mode the first box of a step removes the band and the
// second draws it at the new corner: the band grows from 50 x 50 to
// 250 x 150 and shrinks back, and ends where it began.
static void RubberBand(void) {
    POINTL p, q;
    p.x = (SHORT)((ClientWidth - 250) / 2);
    p.y = (SHORT)((ClientHeight - 250) / 2);
    q.x = p.x + 50;
    q.y = p.y + 50;
    GpiSetColor(PaintPS, CLR_YELLOW);
    GpiSetLineType(PaintPS, LINETYPE_SOLID);
    GpiSetMix(PaintPS, FM_XOR);
    GpiSetCurrentPosition(PaintPS, &p);
    GpiBox(PaintPS, DRO_OUTLINE, &q, 0L, 0L);

    StartTime = ReadMsCounter();
    for (USHORT m = 0; m < IterationMultiplier; m++) {
        for (SHORT i = 0; i < 100; i++) {
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINE, &q, 0L, 0L);
            q.x += 2;
            q.y += 1;
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINE, &q, 0L, 0L);
        }
        for (SHORT i = 0; i < 100; i++) {
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINE, &q, 0L, 0L);
            q.x -= 2;
            q.y -= 1;
            GpiSetCurrentPosition(PaintPS, &p);
            GpiBox(PaintPS, DRO_OUTLINE, &q, 0L, 0L);
        }
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(55, 1), 100UL * IterationMultiplier);
}

// One alignment: the paragraph framed with its first line at (x, y), then
// scrolled up a line at a time with the next line written at the bottom.
static void ScrollPass(SHORT x, SHORT y, CHAR* slot) {
    POINTL box[TXTBOX_COUNT];
    LONG widest = 0;
    for (SHORT j = 0; j < PARAGRAPH_LINES; j++) {
        GpiQueryTextBox(PaintPS, PARAGRAPH_WIDTH, ScrollParagraph[j], TXTBOX_COUNT, box);
        if (box[TXTBOX_BOTTOMRIGHT].x > widest) widest = box[TXTBOX_BOTTOMRIGHT].x;
    }
    RECTL scroll = {x, y - PARAGRAPH_LINES * CharHeight - CharDescender, x + widest, y};
    RECTL frame = {scroll.xLeft - 4 - CharWidth, scroll.yBottom - 4, scroll.xRight + 4 + CharWidth,
                   scroll.yTop + 4 + CharHeight};
    WinDrawBorder(PaintPS, &frame, 4, 4, CLR_DARKGRAY, CLR_FALSE, DB_PATCOPY);

    POINTL t = {x, y};
    for (SHORT j = 0; j < PARAGRAPH_LINES - 1; j++) {
        GpiCharStringAt(PaintPS, &t, PARAGRAPH_WIDTH, ScrollParagraph[j]);
        t.y -= CharHeight;
    }
    SHORT n = (SHORT)(100 * IterationMultiplier);
    SHORT j = PARAGRAPH_LINES - 1;

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) {
        if (j > PARAGRAPH_LINES - 1) j = 0;
        WinScrollWindow(MainClient, 0, CharHeight, &scroll, &frame, NULLHANDLE, NULL, 0);
        GpiCharStringAt(PaintPS, &t, PARAGRAPH_WIDTH, ScrollParagraph[j]);
        j++;
    }
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, slot, (ULONG)n);
}

// The first pass starts on a multiple of 8 in x, the second 3 pels right of it.
static void ScrollText(void) {
    SHORT x0 = (SHORT)((SHORT)((ClientWidth - PARAGRAPH_WIDTH * CharWidth) / 2) & ~7);
    SHORT y0 = (SHORT)((PARAGRAPH_LINES * CharHeight + ClientHeight) / 2);
    ScrollPass(x0, y0, ResultSlot(71, 1));
    GpiErase(PaintPS);
    ScrollPass((SHORT)(x0 + 3), y0, ResultSlot(71, 2));
}

// Colour 0, the background erasing uses, becomes light grey until the next
// paint pass loads the colour table again.
static void EraseWindow(void) {
    SHORT n = (SHORT)(50 * IterationMultiplier);
    LONG grey = 0xA0A0A0L;
    GpiCreateLogColorTable(PaintPS, 0L, LCOLF_CONSECRGB, 0L, 1L, &grey);

    StartTime = ReadMsCounter();
    for (SHORT i = 0; i < n; i++) GpiErase(PaintPS);
    EndTime = ReadMsCounter();
    TimePerCall(&EndTime, &StartTime, ResultSlot(87, 1), (ULONG)n);
}

void InterfaceTests(void) {
    switch (CurrentCommand) {
        case 23:
            MenuPulls();
            break;
        case 39:
            DialogShowDestroy();
            break;
        case 55:
            RubberBand();
            break;
        case 71:
            ScrollText();
            break;
        case 87:
            EraseWindow();
            break;
    }
}
