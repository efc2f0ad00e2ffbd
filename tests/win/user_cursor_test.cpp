// The pointer while a program runs without waiting for input (SetCursor,
// SetCursorPos and ShowCursor reach the display's pointer at once, nothing of
// it lands in the screen's pixels, and a keyboard pump leaves the shape the
// program set), and how icon and frame statics show.
#include "user_fixture.h"

#include <windows.h>

#include "win_resources.h"

TEST_F(UserTest, CursorCallsShowAtOnceWithoutTouchingTheScreen) {
    raster::Surface& screen = host::machine().screen();
    raster::Surface before = screen.clone();
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    SetCursorPos(100, 80);
    host::PointerSprite sp = host::machine().pointer_sprite();
    EXPECT_TRUE(sp.visible);
    EXPECT_EQ(sp.width, 16);
    EXPECT_EQ(sp.height, 20);
    EXPECT_EQ(sp.left, 100 - 8);  // hot spot in the hourglass's middle
    EXPECT_EQ(sp.top, 80 - 10);
    EXPECT_EQ(ShowCursor(FALSE), -1);
    EXPECT_FALSE(host::machine().pointer_sprite().visible);
    EXPECT_EQ(ShowCursor(TRUE), 0);
    EXPECT_TRUE(host::machine().pointer_sprite().visible);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    sp = host::machine().pointer_sprite();
    EXPECT_EQ(sp.width, 12);
    EXPECT_EQ(sp.left, 100);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) ASSERT_EQ(screen.pixel(x, y), before.pixel(x, y)) << x << "," << y;

    // A command parks the pointer over its window with the busy cursor up and
    // lets keystrokes through: the move it made must not bring the window's
    // own cursor back until mouse input is read.
    HWND main = CreateWindow("Rec", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
    Drain();
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    POINT p{50, 50};
    ClientToScreen(main, &p);
    SetCursorPos(p.x, p.y);
    MSG m;
    while (PeekMessage(&m, main, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
    EXPECT_EQ(host::machine().pointer_sprite().width, 16);
    Drain();
    EXPECT_EQ(host::machine().pointer_sprite().width, 12);  // the class's arrow
    DestroyWindow(main);
}

// A 64 x 64 icon on a display whose icons are 32 x 32: the control takes the
// display's size whatever its template said and shows the whole icon shrunk;
// a frame static shows the parent's background inside, not what was on the
// screen before.
TEST_F(UserTest, IconStaticsShrinkLargeIconsAndFramesFillTheirInside) {
    static unsigned char black[64 * 64 / 8];
    static unsigned char half[64 * 64 / 8];  // opaque left half only
    for (auto& b : black) b = 0xFF;
    for (int y = 0; y < 64; ++y)
        for (int i = 0; i < 4; ++i) half[y * 8 + i] = 0xFF;
    ResourceTable table;
    table.icons.push_back({"Big", {64, 64, black}, {64, 64, half}});
    win::OverrideResources(&table);
    HWND top = CreateWindow("Rec", "", WS_POPUP, 0, 0, 200, 120, nullptr, nullptr, nullptr, nullptr);
    HWND icon = CreateWindow("STATIC", "Big", WS_CHILD | WS_VISIBLE | SS_ICON, 10, 10, 12, 12, top, nullptr,
                             nullptr, nullptr);
    CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 80, 10, 50, 40, top, nullptr, nullptr, nullptr);
    ShowWindow(top, SW_SHOW);
    Drain();
    RECT r;
    GetWindowRect(icon, &r);
    int size = GetSystemMetrics(SM_CXICON);
    EXPECT_EQ(r.right - r.left, size);
    EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYICON));
    HDC dc = GetDC(nullptr);
    const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);
    EXPECT_EQ(GetPixel(dc, 10, 10), kBlack);
    EXPECT_EQ(GetPixel(dc, 10 + size / 2 - 1, 10 + size - 1), kBlack);  // the opaque half ends mid-way
    EXPECT_EQ(GetPixel(dc, 10 + size / 2, 10), kWhite);
    EXPECT_EQ(GetPixel(dc, 80, 10), kBlack);   // the frame
    EXPECT_EQ(GetPixel(dc, 105, 30), kWhite);  // inside it
    DestroyWindow(top);

    // A minimised window of a class with an icon shows the icon; its own
    // procedure is not asked to paint.
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.hIcon = LoadIcon(nullptr, "Big");
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "Iconic";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND main = CreateWindow("Iconic", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr,
                             nullptr, nullptr);
    Drain();
    ShowWindow(main, SW_MINIMIZE);
    Log().clear();
    Drain();
    UpdateWindow(main);
    EXPECT_EQ(Count(WM_PAINT), 0);
    GetWindowRect(main, &r);
    EXPECT_EQ(GetPixel(dc, r.left + 2 + size / 4, r.top + 2 + size / 2), kBlack);  // the icon
    EXPECT_EQ(GetPixel(dc, r.left + 2 + size * 3 / 4, r.top + 2 + size / 2), kWhite);
    ReleaseDC(nullptr, dc);
    DestroyWindow(main);
}
