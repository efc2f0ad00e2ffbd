// The about box (100), the start-up box (101) with its logo window, and
// System Information drawn into the client area.
#include <stdio.h>
#include <string.h>

#include "shell/tallix.h"

// Runs the about and start-up boxes with one dialog procedure and writes the system information
// page. ABOUTDLGPROC tells the two boxes apart by window id; only the start-up box gets the logo,
// a child window centred in it whose size and id both follow from the menu height, so they must be
// chosen together. DrawSystemInformation works separately, on a presentation space that its caller
// obtains and releases.
static void CreateLogoWindow(HWND hwnd) {
    WinRegisterClass(AnchorBlock, (PCSZ) "OpenDlg", OPENWNDPROC, CS_SIZEREDRAW, 0);
    RECTL r;
    WinQueryWindowRect(hwnd, &r);
    SHORT w = (SHORT)(r.xRight - r.xLeft);
    SHORT h = (SHORT)(r.yTop - r.yBottom);
    // The same threshold as OPENWNDPROC, so the window fits the bitmap it paints.
    BOOL big = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU) > LOGO_MENU_THRESHOLD;
    SHORT cx = big ? BIG_LOGO_CX : SMALL_LOGO_CX;
    SHORT cy = big ? BIG_LOGO_CY : SMALL_LOGO_CY;
    USHORT id = big ? BIG_LOGO_ID : SMALL_LOGO_ID;
    HWND logo = WinCreateWindow(hwnd, (PCSZ) "OpenDlg", NULL, WS_VISIBLE, (SHORT)((w - cx) / 2),
                                (SHORT)((h - cy) / 2), cx, cy, hwnd, HWND_TOP, id, NULL, NULL);
    WinUpdateWindow(logo);
}

MRESULT EXPENTRY ABOUTDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            CenterWindow(hwnd);
            if (WinQueryWindowUShort(hwnd, QWS_ID) == DLG_STARTUP) CreateLogoWindow(hwnd);
            return (MRESULT)FALSE;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == DID_OK) {
                WinDismissDlg(hwnd, TRUE);
                // Dismissing hides a dialog and ends its modal loop but does not destroy it.
                // WinDlgBox destroys the about box itself once the loop ends, while the start-up
                // box is destroyed here, which takes its logo child with it.
                if (WinQueryWindowUShort(hwnd, QWS_ID) == DLG_STARTUP) WinDestroyWindow(hwnd);
            }
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
        default:
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

static LONG Capability(HDC hdc, LONG index) {
    // Preset so that a query that stores nothing yields 0, which the aspect ratio check below
    // relies on.
    LONG value = 0;
    DevQueryCaps(hdc, index, 1L, &value);
    return value;
}

void DrawSystemInformation(HPS hps, SHORT width, SHORT height) {
    HDC hdc = GpiQueryDevice(hps);
    FONTMETRICS fm;
    GpiQueryFontMetrics(hps, 208, &fm);
    POINTL point;
    point.x = 2;
    // The origin is the lower left corner, so the first baseline lies one line height below the
    // top and the loop subtracts the same height each time. With a height of 400 and a line height
    // of 16, the lines stand at 384, 368 and so on.
    point.y = height - fm.lMaxBaselineExt - fm.lExternalLeading;
    GpiErase(hps);

    LONG horizontal = Capability(hdc, CAPS_HORIZONTAL_RESOLUTION);
    LONG vertical = Capability(hdc, CAPS_VERTICAL_RESOLUTION);
    // A device that reports no horizontal resolution has no aspect ratio to show.
    double aspect = horizontal ? (double)vertical / (double)horizontal : 0.0;

    // The loop below draws all 11 entries, so a new line needs a larger array, its own snprintf
    // and a higher loop limit.
    CHAR lines[11][80];
    snprintf(lines[0], 80, "Width of screen       %ld",
             (long)WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
    snprintf(lines[1], 80, "Height of screen      %ld",
             (long)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
    snprintf(lines[2], 80, "Width of window       %d", width);
    snprintf(lines[3], 80, "Height of window      %d", height);
    snprintf(lines[4], 80, "Width of Icons        %ld",
             (long)WinQuerySysValue(HWND_DESKTOP, SV_CXICON));
    snprintf(lines[5], 80, "Height of Icons       %ld",
             (long)WinQuerySysValue(HWND_DESKTOP, SV_CYICON));
    snprintf(lines[6], 80, "Number of Planes      %ld", (long)Capability(hdc, CAPS_COLOR_PLANES));
    snprintf(lines[7], 80, "Number of Bits/Pixel  %ld", (long)Capability(hdc, CAPS_COLOR_BITCOUNT));
    snprintf(lines[8], 80, "Number of Colors      %ld", (long)Capability(hdc, CAPS_COLORS));
    snprintf(lines[9], 80, "Number of Fonts       %ld", (long)Capability(hdc, CAPS_DEVICE_FONTS));
    snprintf(lines[10], 80, "Aspect Ratio          %.1f", aspect);
    for (int i = 0; i < 11; i++) {
        GpiCharStringAt(hps, &point, (LONG)strlen(lines[i]), lines[i]);
        point.y -= fm.lMaxBaselineExt + fm.lExternalLeading;
    }
}
