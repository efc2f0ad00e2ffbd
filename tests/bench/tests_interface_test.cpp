// The dialog of the Dialogue Boxes test as the screen shows it: every one
// of its fifteen controls drawn over whatever the window showed before,
// the frame around five of them included. Held as a gallery capture.
#include <string.h>

#include <string>

#include "tests_fixture.h"

namespace {

BOOL FAR PASCAL StayingDialog(HWND, unsigned message, WORD, LONG) {
    return message == WM_INITDIALOG;
}

struct Shown {
    int dark = 0;   // black pixels
    int stale = 0;  // pixels of what lay under the dialog
};

Shown Look(HDC screen, const RECT& r, COLORREF under) {
    Shown s;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++) {
            COLORREF c = GetPixel(screen, x, y);
            s.dark += c == 0;
            s.stale += c == under;
        }
    return s;
}

TEST(BenchInterface, DialogueBoxesDialogShowsAllFifteenControls) {
    QuietOptions();
    BenchWindow win(640, 440);
    // Something other than white and black under the dialog, so a control
    // that does not draw shows it.
    COLORREF under = win.Nearest(0x000000FF);
    HDC hDC = GetDC(win.hwnd());
    HBRUSH red = CreateSolidBrush(under);
    RECT all{0, 0, W, H};
    FillRect(hDC, &all, red);
    DeleteObject((HGDIOBJ)red);
    ReleaseDC(win.hwnd(), hDC);

    HWND hDlg = CreateDialog(hInst, "TestDlg", win.hwnd(), (FARPROC)(void (*)())StayingDialog);
    ASSERT_TRUE(hDlg != NULL);
    ShowWindow(hDlg, SW_SHOW);
    UpdateWindow(hDlg);
    SaveGallery("dialogue-boxes");

    HDC screen = GetDC(NULL);
    int controls = 0;
    for (HWND c = GetWindow(hDlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT), controls++) {
        char text[64] = "";
        GetWindowText(c, text, sizeof text);
        char cls[16] = "";
        GetClassName(c, cls, sizeof cls);
        DWORD style = (DWORD)GetWindowLong(c, GWL_STYLE);
        RECT r;
        GetWindowRect(c, &r);
        Shown s = Look(screen, r, under);
        EXPECT_EQ(s.stale, 0) << text;
        bool frame = strcmp(cls, "STATIC") == 0 && (style & 0x0F) == SS_BLACKFRAME;
        if (frame) {
            // Its outline; the controls inside it lie in front.
            EXPECT_EQ(GetPixel(screen, r.left, r.top), 0u);
            EXPECT_EQ(GetPixel(screen, r.right - 1, r.bottom - 1), 0u);
            continue;
        }
        int letters = 0;
        for (const char* p = text; *p; p++) letters += *p != ' ';
        if (strcmp(cls, "STATIC") == 0 && (style & 0x0F) == SS_ICON)
            letters = 10;  // the icon's picture
        EXPECT_GE(s.dark, 3 * letters) << text << " is not drawn";
    }
    EXPECT_EQ(controls, 15);
    ReleaseDC(NULL, screen);
    DestroyWindow(hDlg);
}

}  // namespace
