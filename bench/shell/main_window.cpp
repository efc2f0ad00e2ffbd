// The main window of bench and the small bitmap windows of the start-up
// and About boxes; ClearWindow and PaintBigLogo, which the tests use too.
#include "shell/bench.h"

// Handles the main window's messages and paints the logo windows of the two boxes. WM_SIZE stores
// the client size in W and H and rebuilds the random points; clearing, the big logo and the tests
// rely on those values, so they are valid only after the first WM_SIZE. Menu commands go on to
// DispatchCommand, while the help and about boxes run from here.
void ClearWindow(HDC hDC) {
    PatBlt(hDC, 0, 0, W, H, WHITENESS);
    GetPixel(hDC, 0, 0);   // makes the driver finish the fill
}

void PaintBigLogo(HDC hDC) {
    HBITMAP hBitmap = LoadBitmap(hInst, (LPSTR) "BigKelvaneLogo");
    HDC hMemDC = CreateCompatibleDC(hDC);
    // For a monochrome bitmap GDI draws 1 bits in the background colour and 0 bits in the text
    // colour, so both are set before the BitBlt: white and red.
    SetBkColor(hDC, 0x00FFFFFFL);
    SetTextColor(hDC, 0x000000FFL);
    SelectObject(hMemDC, (HGDIOBJ)hBitmap);
    // A client width of 640 puts the logo at x 212. Below 215 the position turns negative and the
    // left side is clipped.
    BitBlt(hDC, (short)(W - 215) / 2, 20, 215, 291, hMemDC, 0, 0, SRCCOPY);
    // The memory DC goes first, because a bitmap still selected into a DC cannot be deleted.
    DeleteDC(hMemDC);
    DeleteObject((HGDIOBJ)hBitmap);
}

// Fills the random point table for the new client size: x below W - 64 and
// y below H - 64, the remainder taking the divisor's magnitude when the
// window is smaller than 64. A size of exactly 64 leaves no room: 0.
static void MakeRandomPoints() {
    short dx = (short)(W - 64);
    short dy = (short)(H - 64);
    for (int i = 0; i < NUM_POINTS; i++) {
        // Both numbers are drawn even if a divisor is 0, so each size change advances the
        // generator by 10000 values.
        short rx = NextRandom();
        short ry = NextRandom();
        // With W = 640 the divisor is 576 and x is at most 575, so a 64-wide object ends at pixel
        // 638. The test for 0 prevents a division by zero.
        RandomPoints[i].x = dx ? (short)(rx % dx) : 0;
        RandomPoints[i].y = dy ? (short)(ry % dy) : 0;
    }
}

static void RunBox(HWND hWnd, const char* name, BOOL(FAR PASCAL* procedure)(HWND, unsigned, WORD, LONG)) {
    FARPROC lpProc = MakeProcInstance((FARPROC)(void (*)())procedure, hInst);
    DialogBox(hInst, (LPSTR)name, hWnd, lpProc);
    FreeProcInstance(lpProc);
}

static LONG EscapeKey(HWND hWnd, unsigned message, WORD wParam, LONG lParam) {
    // 27 is both the Escape character and its virtual key code, so one comparison serves WM_CHAR
    // and WM_KEYUP. Outside Run All Tests, or after a No, the key gets default handling.
    if (RunAllFlag && wParam == 27) {
        if (MessageBox(hWnd, (LPSTR) "Cancel remaining tests?", (LPSTR) "Run All Tests",
                       MB_YESNO | MB_ICONQUESTION) == IDYES) {
            CancelFlag = 1;
            return 0;
        }
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

LONG FAR PASCAL BENCHWNDPROC(HWND hWnd, unsigned message, WORD wParam, LONG lParam) {
    switch (message) {
        case WM_CREATE: {
            HMENU hMenu = GetSystemMenu(hWnd, FALSE);
            ChangeMenu(hMenu, 0, NULL, 0, MF_APPEND | MF_SEPARATOR);
            ChangeMenu(hMenu, 0, (LPSTR) "A&bout Bench...", CMD_ABOUT, MF_APPEND);
            // The box is modal, so window creation does not finish until the user closes it.
            RunBox(hWnd, "StartupBox", STARTUP);
            if (GetSystemMetrics(SM_CYICON) < 64)
                SetClassWord(hWnd, GCW_HICON, HandleToWord(LoadIcon(hInst, (LPSTR) "LoResBenchIcon")));
            return 1;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_SIZE:
            W = (short)LOWORD(lParam);
            H = (short)HIWORD(lParam);
            MakeRandomPoints();
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // BeginPaint also validates the update region; without it Windows would keep sending
            // WM_PAINT.
            BeginPaint(hWnd, &ps);
            if (LogoFlag)
                PaintBigLogo(ps.hdc);
            else
                ClearWindow(ps.hdc);
            EndPaint(hWnd, &ps);
            return 0;
        }
        case WM_CHAR:
        case WM_KEYUP:
            return EscapeKey(hWnd, message, wParam, lParam);
        case WM_COMMAND:
            // Help bypasses DispatchCommand, so it neither moves the mouse pointer nor drains the
            // keyboard.
            if (wParam == CMD_HELP)
                RunBox(hWnd, "HelpBox", HELPINFO);
            else
                DispatchCommand(hWnd, wParam);
            return 1;
        case WM_SYSCOMMAND:
            if (wParam == CMD_ABOUT) {
                RunBox(hWnd, "AboutBox", ABOUT);
                return 0;
            }
            return DefWindowProc(hWnd, message, wParam, lParam);
        default:
            return DefWindowProc(hWnd, message, wParam, lParam);
    }
}

LONG FAR PASCAL BMPWNDPROC(HWND hWnd, unsigned message, WORD wParam, LONG lParam) {
    if (message != WM_PAINT) return DefWindowProc(hWnd, message, wParam, lParam);

    PAINTSTRUCT ps;
    BeginPaint(hWnd, &ps);
    HBITMAP hBitmap;
    short width, height;
    switch (GetWindowWord(hWnd, GWW_ID)) {
        case 1001:
            hBitmap = LoadBitmap(hInst, (LPSTR) "KelvaneLogo");
            SetTextColor(ps.hdc, 0x00FFFFFFL);
            SetBkColor(ps.hdc, 0x000000FFL);
            width = 37;
            height = 55;
            break;
        case 1002:
            hBitmap = LoadBitmap(hInst, (LPSTR) "ORLLogo");
            SetBkMode(ps.hdc, TRANSPARENT);
            SetBkColor(ps.hdc, 0x00FFFFFFL);
            SetTextColor(ps.hdc, 0x00FF0000L);
            width = 63;
            height = 63;
            break;
        // Id 1003, the start-up logo, lands here. The size test mirrors the one in STARTUP.
        default:
            if (GetSystemMetrics(SM_CYMENU) < 24) {
                hBitmap = LoadBitmap(hInst, (LPSTR) "SmallKelvaneLogo");
                width = 87;
                height = 116;
            } else {
                hBitmap = LoadBitmap(hInst, (LPSTR) "BigKelvaneLogo");
                width = 215;
                height = 291;
            }
            SetBkColor(ps.hdc, 0x00FFFFFFL);
            SetTextColor(ps.hdc, 0x000000FFL);
            break;
    }
    HDC hMemDC = CreateCompatibleDC(ps.hdc);
    SelectObject(hMemDC, (HGDIOBJ)hBitmap);
    BitBlt(ps.hdc, 0, 0, width, height, hMemDC, 0, 0, SRCCOPY);
    DeleteDC(hMemDC);
    DeleteObject((HGDIOBJ)hBitmap);
    EndPaint(hWnd, &ps);
    return 1;
}
