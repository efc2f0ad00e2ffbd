/*
 * Supplies what the bench tests share: the table of test commands, a window to run them in, and
 * the checks made after a run. A BenchWindow publishes its handle in hWndMain and its client size
 * through WM_SIZE, and both are program-wide state, so tests work with one window at a time.
 * Around a run, live-object counts taken before and after go to SameLiveObjects, and the texts the
 * command filled go to ResultsFilled.
 */
#include "tests_fixture.h"

#include <string.h>

#include <sstream>

#include "host/machine.h"

// The low four bits of a command number go with its family: 20, 36 and 52 (0x14, 0x24, 0x34) end
// in 4 and belong to RectangleFamily.
const std::vector<TestCommand> kTestCommands = {
    {16, "alignment", BitBltFamily, 0},       {32, "overlap", BitBltFamily, 2},
    {48, "rops", BitBltFamily, 0},            {80, "screen-memory", BitBltFamily, 2},
    {17, "partial-arcs", CurveFamily, 2},     {33, "full-arcs", CurveFamily, 2},
    {18, "single-lines", LineFamily, 3},      {34, "polylines", LineFamily, 3},
    {50, "all-directions", LineFamily, 1},    {66, "wide-lines", LineFamily, 4},
    {19, "alternate-fill", PolygonFamily, 1}, {35, "winding-fill", PolygonFamily, 1},
    {20, "boxes", RectangleFamily, 2},        {36, "random-rectangles", RectangleFamily, 1},
    {52, "patterns", RectangleFamily, 9},     {21, "image-fonts", TextFamily, 5},
    {69, "background-mix", TextFamily, 2},    {53, "greyed-text", TextFamily, 1},
    {37, "mixed-fonts", TextFamily, 1},       {22, "current-position", MiscFamily, 2},
    {54, "stretch", MiscFamily, 11},          {70, "image-data", MiscFamily, 1},
    {39, "dialogue-boxes", InterfaceFamily, 1}, {55, "rubber-banding", InterfaceFamily, 1},
    {71, "scroll-window", InterfaceFamily, 2}, {87, "clear-window", InterfaceFamily, 1},
    {40, "region-clipping", ClippingFamily, 3},
};

::testing::AssertionResult ResultsFilled(const TestCommand& t) {
    std::ostringstream empty;
    // The two grid commands have a row count of 0, so they need their own branches: the row loop
    // below would look at nothing for them and report success.
    if (t.command == 16) {
        for (int s = 0; s < ALIGN_SIZES; s++)
            for (int c = 0; c < ALIGN_CASES; c++)
                if (!AlignResults[s][c][0]) empty << " align[" << s << "][" << c << "]";
    } else if (t.command == 48) {
        for (int k = 0; k < ROP_KINDS; k++)
            for (int e = 0; e < ROP_ENTRIES; e++)
                if (!RopResults[k][e][0]) empty << " rop[" << k << "][" << e << "]";
    } else {
        for (int r = 1; r <= t.rows; r++)
            if (!ResultText(t.command, r)[0]) empty << " row " << r;
    }
    if (empty.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << t.name << " left empty:" << empty.str();
}

namespace {

// Everything but creation and destruction goes to the main window procedure.
LONG FAR PASCAL TestWndProc(HWND hWnd, unsigned message, WORD wParam, LONG lParam) {
    switch (message) {
        case WM_CREATE:
        case WM_DESTROY:
        case WM_CLOSE:
            return DefWindowProc(hWnd, message, wParam, lParam);
        default:
            return BENCHWNDPROC(hWnd, message, wParam, lParam);
    }
}

bool Registered = false;

void RegisterTestClass() {
    // One registration serves the whole process. If RegisterClass fails the flag stays false, and
    // the next window tries again.
    if (Registered) return;
    WNDCLASS wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = TestWndProc;
    wc.hInstance = hInst;
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "BenchTestMain";
    Registered = RegisterClass(&wc) != 0;
}

}  // namespace

void QuietOptions() {
    // These globals outlive a test, so a test that changes Multiplier calls this again at its end.
    Multiplier = 1;
    Dialogs = 0;
    SpreadSheet = 0;
    CancelFlag = 0;
    RunAllFlag = 0;
    DemoFlag = 0;
}

BenchWindow::BenchWindow(int width, int height) {
    host::machine();  // headless VGA unless something started another
    // hInst goes into both the class and the window, so it is set before either is made.
    if (!hInst) hInst = GetModuleHandle(NULL);
    RegisterTestClass();
    // A popup without border or caption has no frame, which makes the client area equal to width
    // by height.
    hwnd_ = CreateWindow("BenchTestMain", "bench", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                         NULL, NULL, hInst, NULL);
    hWndMain = hwnd_;
    RECT rc;
    GetClientRect(hwnd_, &rc);
    // The size the families see, and the random point table that goes with it.
    SendMessage(hwnd_, WM_SIZE, 0, MAKELONG(rc.right - rc.left, rc.bottom - rc.top));
    UpdateWindow(hwnd_);
}

BenchWindow::~BenchWindow() {
    DestroyWindow(hwnd_);
    // Cleared only while it still names this window, so the handle of another main window is left
    // alone.
    if (hWndMain == hwnd_) hWndMain = nullptr;
}

COLORREF BenchWindow::Pixel(int x, int y) const {
    HDC hDC = GetDC(hwnd_);
    COLORREF c = GetPixel(hDC, x, y);
    ReleaseDC(hwnd_, hDC);
    return c;
}

COLORREF BenchWindow::Nearest(COLORREF c) const {
    // A display with few colours may show something other than c, so tests compare pixels with
    // this result.
    HDC hDC = GetDC(hwnd_);
    COLORREF n = GetNearestColor(hDC, c);
    ReleaseDC(hwnd_, hDC);
    return n;
}

std::vector<COLORREF> BenchWindow::Grab() const {
    std::vector<COLORREF> out;
    // Pixel (x, y) lands at index y * W + x: with W = 640, (3, 2) is at 1283. A negative W or H
    // counts as 0, since cast to size_t it would ask for a huge reserve.
    out.reserve((size_t)(W > 0 ? W : 0) * (size_t)(H > 0 ? H : 0));
    HDC hDC = GetDC(hwnd_);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) out.push_back(GetPixel(hDC, x, y));
    ReleaseDC(hwnd_, hDC);
    return out;
}

void SaveGallery(const std::string& name) {
    host::machine().screenshot("bench-gallery/" + name + ".png");
}

::testing::AssertionResult SameLiveObjects(const win::LiveCounts& a, const win::LiveCounts& b) {
    std::ostringstream d;
    // Differences in either direction count, so freeing an object that existed before fails as a
    // leak does. One pen too many reads "pens 3 -> 4".
    auto cmp = [&](const char* what, int x, int y) {
        if (x != y) d << " " << what << " " << x << " -> " << y;
    };
    cmp("pens", a.pens, b.pens);
    cmp("brushes", a.brushes, b.brushes);
    cmp("fonts", a.fonts, b.fonts);
    cmp("bitmaps", a.bitmaps, b.bitmaps);
    cmp("regions", a.regions, b.regions);
    cmp("palettes", a.palettes, b.palettes);
    cmp("dcs", a.dcs, b.dcs);
    cmp("windows", a.windows, b.windows);
    cmp("menus", a.menus, b.menus);
    cmp("icons", a.icons, b.icons);
    cmp("cursors", a.cursors, b.cursors);
    if (d.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "live objects changed:" << d.str();
}
