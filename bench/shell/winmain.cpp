// Start-up of bench: the window classes, the five options from the profile,
// the main window shown maximized, the results-file header and the message
// loop.
#include "shell/bench.h"

// Brings the program up in a fixed order: classes before the window that uses them, options before
// anything that reads them, and the message loop last. WinMain leaves with 0 if registration or
// window creation fails. The screen's colour format and the options end up in globals shared with
// the rest of the program.
BOOL RegisterClasses(HINSTANCE hInstance) {
    WNDCLASS wc;
    wc.style = 0;
    wc.lpfnWndProc = BENCHWNDPROC;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIcon(hInstance, (LPSTR) "HiresBenchIcon");
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = (LPSTR) "BenchMenu";
    wc.lpszClassName = (LPSTR) "Bench";
    RegisterClass(&wc);

    // The second class reuses the structure, keeping the instance, arrow cursor and white
    // background.
    wc.lpfnWndProc = BMPWNDPROC;
    wc.hIcon = NULL;
    wc.lpszMenuName = NULL;
    wc.lpszClassName = (LPSTR) "Bmps";
    return RegisterClass(&wc) != 0;
}

// A missing entry falls back to the same value that the variable is initialized with.
void ReadSettings() {
    Multiplier = (short)GetProfileInt((LPSTR) "Bench", (LPSTR) "Multiplier", 5);
    Dialogs = (short)GetProfileInt((LPSTR) "Bench", (LPSTR) "Dialogs", 1);
    SpreadSheet = (short)GetProfileInt((LPSTR) "Bench", (LPSTR) "SpreadSheet", 0);
    GetProfileString((LPSTR) "Bench", (LPSTR) "OutputFile", (LPSTR) "ravix.txt", OutputFile, 255);
    GetProfileString((LPSTR) "Bench", (LPSTR) "Header", (LPSTR) "Benchmark Results", Header, 255);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR, int) {
    // The resources are compiled into the program; naming the table here
    // links it in ahead of the platform's empty default.
    (void)ProgramResources();
    hInst = hInstance;
    // Under 16-bit Windows a running earlier instance has already registered the classes; under
    // Win32 hPrevInstance is always NULL, so each instance registers its own.
    if (!hPrevInstance && !RegisterClasses(hInstance)) return 0;
    hBusyCursor = LoadCursor(hInstance, (LPSTR) "BenchCursor");
    // CreateWindow sends messages before it returns, so the options are loaded first.
    ReadSettings();

    hWndMain = CreateWindow((LPSTR) "Bench", (LPSTR) "Kelvane Labs Windows Benchmark", WS_OVERLAPPEDWINDOW,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInstance, NULL);
    if (!hWndMain) return 0;
    ShowWindow(hWndMain, SW_SHOWMAXIMIZED);
    UpdateWindow(hWndMain);
    hAccel = LoadAccelerators(hInstance, (LPSTR) "Bench_Accels");

    HDC hDC = GetDC(hWndMain);
    Planes = (short)GetDeviceCaps(hDC, PLANES);
    BitsPixel = (short)GetDeviceCaps(hDC, BITSPIXEL);
    ReleaseDC(hWndMain, hDC);

    if (SpreadSheet) WriteResultsHeader();

    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        // A keystroke that matches an accelerator has already been sent as a command and must not
        // be dispatched again.
        if (!TranslateAccelerator(msg.hwnd, hAccel, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // GetMessage returns 0 on WM_QUIT, whose wParam carries the exit code.
    return msg.wParam;
}
