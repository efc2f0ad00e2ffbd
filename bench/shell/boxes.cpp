// The About and start-up boxes with their logo windows, and the System
// Information display drawn straight into the main window.
#include <stdio.h>
#include <string.h>

#include "shell/bench.h"

// Runs the About and start-up boxes and prints the system figures. Both box procedures create
// their logo windows through CreateLogoWindow while the dialog initialises, and end the dialog on
// any WM_COMMAND, whichever control sent it. The child id travels in the menu argument, and
// BMPWNDPROC picks the bitmap by that id, so ids 1001 to 1003 must agree with its switch.
static HWND CreateLogoWindow(HWND hDlg, int id, int x, int y, int cx, int cy) {
    return CreateWindow((LPSTR) "Bmps", (LPSTR) "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, hDlg, (HMENU)(uintptr_t)id,
                        hInst, NULL);
}

BOOL FAR PASCAL ABOUT(HWND hDlg, unsigned message, WORD, LONG) {
    if (message == WM_INITDIALOG) {
        RECT r;
        GetClientRect(hDlg, &r);
        int y = (r.bottom - 32) / 4;
        HWND hLogo = CreateLogoWindow(hDlg, 1001, 40, y, 37, 55);
        if (!hLogo) return FALSE;
        UpdateWindow(hLogo);
        // The window is 64 wide and starts 96 from the right edge, which leaves a margin of 32.
        hLogo = CreateLogoWindow(hDlg, 1002, r.right - 96, y, 64, 64);
        if (!hLogo) return FALSE;
        UpdateWindow(hLogo);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        EndDialog(hDlg, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL FAR PASCAL STARTUP(HWND hDlg, unsigned message, WORD, LONG) {
    if (message == WM_INITDIALOG) {
        RECT r;
        GetClientRect(hDlg, &r);
        int w = 215, h = 291;
        // BMPWNDPROC makes this same test against 24 to choose between the small and big bitmap.
        // Change both together, or the window and its picture differ in size.
        if (GetSystemMetrics(SM_CYMENU) < 24) {
            w = 87;
            h = 116;
        }
        // Centres the logo, but never starts left of the client area: a width of 300 gives 42,
        // while 200 gives -7 and becomes 0.
        int x = (r.right - w) / 2;
        if (x < 0) x = 0;
        int y = (r.bottom - h) / 2 - 16;
        if (y < 0) y = 0;
        HWND hLogo = CreateLogoWindow(hDlg, 1003, x, y, w, h);
        if (!hLogo) return FALSE;
        UpdateWindow(hLogo);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        EndDialog(hDlg, 0);
        return TRUE;
    }
    return FALSE;
}

void ShowSystemInformation(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    int y = 0;
    ClearWindow(hDC);

    // The table is filled on each call, so the figures are current. Each format must hold exactly
    // one %d, because the loop passes it to snprintf with a single int.
    const struct {
        const char* format;
        int value;
    } lines[] = {
        {"Width of screen       %d", GetSystemMetrics(SM_CXSCREEN)},
        {"Height of screen      %d", GetSystemMetrics(SM_CYSCREEN)},
        {"Width of window       %d", W},
        {"Height of window      %d", H},
        {"Width of Icons        %d", GetSystemMetrics(SM_CXICON)},
        {"Height of Icons       %d", GetSystemMetrics(SM_CYICON)},
        {"Number of Planes      %d", GetDeviceCaps(hDC, PLANES)},
        {"Number of Bits/Pixel  %d", GetDeviceCaps(hDC, BITSPIXEL)},
        {"Number of Colors      %d", GetDeviceCaps(hDC, NUMCOLORS)},
        {"Number of Pens        %d", GetDeviceCaps(hDC, NUMPENS)},
        {"Number of Brushes     %d", GetDeviceCaps(hDC, NUMBRUSHES)},
        {"Number of Fonts       %d", GetDeviceCaps(hDC, NUMFONTS)},
        {"Aspect Ratio          %d", GetDeviceCaps(hDC, ASPECTXY)},
    };
    for (const auto& line : lines) {
        char text[64];
        snprintf(text, sizeof text, line.format, line.value);
        TextOut(hDC, 0, y, text, (int)strlen(text));
        y += tm.tmHeight;
    }
    ReleaseDC(hWnd, hDC);
}
