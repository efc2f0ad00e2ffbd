// Message order: creation before showing, nested sends, retrieval priority
// (posted, input, paint, timers) and the keyboard filter of PeekMessage.
#include "user_fixture.h"

// The window is created without WS_VISIBLE, so the log first holds creation messages alone;
// ShowWindow then starts a second phase, read from a cleared log.
TEST_F(UserTest, CreateComesBeforeShowAndMaximizeSendsFullScreenSize) {
    HWND h = CreateWindow("Rec", "Main", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(h);
    int create = IndexOf(WM_CREATE);
    ASSERT_GE(create, 0);
    EXPECT_EQ(IndexOf(WM_NCCREATE), 0);
    EXPECT_FALSE(Log()[create].visible);
    EXPECT_EQ(Count(WM_SHOWWINDOW), 0);
    Log().clear();
    ShowWindow(h, SW_SHOWMAXIMIZED);
    ASSERT_GE(IndexOf(WM_SHOWWINDOW), 0);
    int size = -1;
    // Keeps the index of the last WM_SIZE, since showing may send more than one and only the final
    // one has to agree with the client rectangle read below.
    for (size_t i = 0; i < Log().size(); ++i)
        if (Log()[i].msg == WM_SIZE) size = static_cast<int>(i);
    ASSERT_GE(size, 0);
    EXPECT_EQ(Log()[size].wp, SIZEFULLSCREEN);
    RECT rc;
    GetClientRect(h, &rc);
    EXPECT_EQ(LOWORD(Log()[size].lp), rc.right);
    EXPECT_EQ(HIWORD(Log()[size].lp), rc.bottom);
    EXPECT_EQ(rc.right, GetSystemMetrics(SM_CXSCREEN));
    // A lower bound, not an exact height: the client may lose about a caption and a menu bar plus
    // a few pels, but its width is exactly the screen's, so the side frames take nothing from it.
    EXPECT_GT(rc.bottom, GetSystemMetrics(SM_CYSCREEN) - GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYMENU) - 8);
    EXPECT_GE(IndexOf(WM_ACTIVATE), 0);
    EXPECT_EQ(GetFocus(), h);
    // UpdateWindow paints at once, not through the queue.
    Log().clear();
    UpdateWindow(h);
    EXPECT_EQ(Count(WM_PAINT), 1);
    MSG m;
    // The filter asks for WM_PAINT alone: with the update region already painted, there is nothing
    // left to make one from.
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(UserTest, SendNestsAndReturnsTheProcedureResult) {
    HWND h = CreateWindow("Rec", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Log().clear();
    // The 7 has to come from the window procedure, which sends WM_USER + 1 itself before it
    // returns. The log lists the outer message first, and the inner one is one level deeper.
    EXPECT_EQ(SendMessage(h, WM_USER, 1, 2), 7);
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].msg, static_cast<unsigned>(WM_USER));
    EXPECT_EQ(Log()[1].msg, static_cast<unsigned>(WM_USER + 1));
    EXPECT_EQ(Log()[1].depth, Log()[0].depth + 1);
    EXPECT_EQ(SendMessage(nullptr, WM_USER, 0, 0), 0);  // no window: nothing runs
}

TEST_F(UserTest, RetrievalOrderIsPostedInputPaintTimer) {
    HWND h = CreateWindow("Rec", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // Paints what showing the window left invalid, so the WM_PAINT seen later comes from the
    // InvalidateRect below.
    UpdateWindow(h);
    // The four sources are set up in the reverse of the order expected, so plain arrival order
    // could not pass this test.
    SetTimer(h, 5, 1000, nullptr);
    InvalidateRect(h, nullptr, TRUE);
    Press("A");
    PostMessage(h, WM_USER + 5, 0, 0);
    std::vector<unsigned> order;
    MSG m;
    // The limit of five ends the loop, because a timer that is still set can go on giving
    // messages.
    while (order.size() < 5 && PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(m.message);
        // Dispatching is needed for progress: PM_REMOVE does not take a WM_PAINT away, so it would
        // come back until the window is painted and the timer would never get its turn.
        DispatchMessage(&m);
    }
    ASSERT_GE(order.size(), 5u);
    EXPECT_EQ(order[0], static_cast<unsigned>(WM_USER + 5));
    EXPECT_EQ(order[1], static_cast<unsigned>(WM_KEYDOWN));
    EXPECT_EQ(order[2], static_cast<unsigned>(WM_KEYUP));
    EXPECT_EQ(order[3], static_cast<unsigned>(WM_PAINT));  // only once nothing else waits
    EXPECT_EQ(order[4], static_cast<unsigned>(WM_TIMER));  // idle timer mode: due when idle
    KillTimer(h, 5);
}

TEST_F(UserTest, PeekWithKeyboardFilterLeavesOtherMessagesQueued) {
    HWND h = CreateWindow("Rec", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                          nullptr);
    HWND other = CreateWindow("Rec", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // Injected keys go to the window with the focus, so Escape becomes a message for h.
    SetFocus(h);
    PostMessage(h, WM_COMMAND, 80, 0);
    PostMessage(other, WM_KEYDOWN, 'Q', 0);  // a key message of another window
    Press("Escape");
    MSG m;
    std::vector<WORD> keys;
    while (PeekMessage(&m, h, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE | PM_NOYIELD)) {
        EXPECT_EQ(m.hwnd, h);
        keys.push_back(m.wParam);
    }
    // There is no WM_CHAR among them, because this loop never calls TranslateMessage.
    ASSERT_EQ(keys.size(), 2u);  // down and up of Escape
    EXPECT_EQ(keys[0], VK_ESCAPE);
    // Without a filter, the two messages passed over come out in the order they were posted: the
    // command, then the Q key for the other window.
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<unsigned>(WM_COMMAND));
    EXPECT_EQ(m.wParam, 80);
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, other);
}

TEST_F(UserTest, TranslateMessageMakesCharactersAndQuitEndsGetMessage) {
    HWND h = CreateWindow("Rec", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    SetFocus(h);
    Press("Shift+B");
    Press("Ctrl+R");
    Drain();
    std::vector<WORD> chars;
    for (const Seen& s : Log())
        if (s.msg == WM_CHAR) chars.push_back(s.wp);
    // Ctrl with a letter gives its place in the alphabet, and R is the 18th; Shift and Ctrl add no
    // characters of their own.
    EXPECT_EQ(chars, (std::vector<WORD>{'B', 18}));
    PostQuitMessage(3);
    MSG m;
    // GetMessage returns false only for WM_QUIT, so the earlier messages had to be drained first;
    // wParam carries the exit code.
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.wParam, 3);
}

TEST_F(UserTest, DestroyWindowSendsDestroyToChildrenAndFreesThem) {
    int before = win::LiveObjects().windows;
    HWND p = CreateWindow("Rec", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument holds its id, here 1.
    HWND c = CreateWindow("Rec", "", WS_CHILD | WS_VISIBLE, 5, 5, 20, 20, p, (HMENU)1, nullptr, nullptr);
    EXPECT_EQ(win::LiveObjects().windows, before + 2);
    EXPECT_EQ(GetParent(c), p);
    Log().clear();
    DestroyWindow(p);
    EXPECT_FALSE(IsWindow(p));
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(win::LiveObjects().windows, before);
    std::vector<HWND> destroyed;
    for (const Seen& s : Log())
        if (s.msg == WM_DESTROY) destroyed.push_back(s.hwnd);
    // Only the parent is destroyed by name; it hears WM_DESTROY before its child does.
    EXPECT_EQ(destroyed, (std::vector<HWND>{p, c}));
}

TEST_F(UserTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip) {
    HWND h = CreateWindow("Rec", "", WS_POPUP | WS_VISIBLE, 10, 10, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // Clears the update region first; otherwise the rectangle read at the end would cover more
    // than the scrolled strip.
    UpdateWindow(h);
    HDC dc = GetDC(h);
    PatBlt(dc, 0, 50, 100, 10, BLACKNESS);
    RECT r{0, 0, 100, 100};
    // The black band at rows 50 to 59 lands on 30 to 39, so row 35 turns black, while row 55 now
    // shows what was at 75. Rows 80 to 99 have no source and become invalid.
    ScrollWindow(h, 0, -20, &r, nullptr);
    EXPECT_EQ(GetPixel(dc, 5, 35), 0u);             // moved up by 20
    EXPECT_EQ(GetPixel(dc, 5, 55), 0xFFFFFFu);      // where it was
    ReleaseDC(h, dc);
    RECT u;
    ASSERT_TRUE(GetUpdateRect(h, &u, FALSE));
    EXPECT_EQ(u.top, 80);
    EXPECT_EQ(u.bottom, 100);
}

TEST_F(UserTest, CaptionDragMovesAndFrameDragSizes) {
    HWND h = CreateWindow("Rec", "Drag", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                          nullptr, nullptr);
    UpdateWindow(h);
    auto drag = [](int x0, int y0, int x1, int y1) {
        host::machine().inject(host::left_drag_events(x0, y0, x1, y1));
    };
    // Moves by 30 and 40, so the corner goes from 100, 100 to 130, 140. The start is mid-caption,
    // clear of the boxes at its ends.
    drag(250, 108, 280, 148);  // on the caption
    Drain();
    RECT r;
    GetWindowRect(h, &r);
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 140);
    EXPECT_EQ(r.right - r.left, 300);
    // The right of a rectangle is exclusive, so right - 1 is the last column of the frame.
    // Starting at half height avoids the corners, which would change the height too; 50 pels take
    // the width from 300 to 350.
    drag(r.right - 1, r.top + 100, r.right + 49, r.top + 100);  // the right edge of the sizing frame
    Drain();
    RECT s;
    GetWindowRect(h, &s);
    EXPECT_EQ(s.left, 130);
    EXPECT_EQ(s.right - s.left, 350);
    EXPECT_EQ(s.bottom - s.top, 200);
}

TEST_F(UserTest, MouseMessagesGiveClientCoordinatesBelowACaptionAndMenu) {
    // A caption, a border and a menu bar lie between the frame's top-left
    // corner and the client's: a click's position counts from the client.
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "&File");
    HWND h = CreateWindow("Rec", "Clicks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 300, 200,
                          nullptr, bar, nullptr, nullptr);
    UpdateWindow(h);
    Drain();
    POINT p = {17, 23};
    ClientToScreen(h, &p);
    RECT frame;
    GetWindowRect(h, &frame);
    // Makes sure the client really starts well below the frame's top; without that gap, a position
    // counted from the frame could go unnoticed.
    ASSERT_GT(p.y - frame.top, 23 + GetSystemMetrics(SM_CYCAPTION) - 2);
    Log().clear();
    // The click is injected in screen coordinates, so the 17 and 23 read back show the conversion
    // to client ones; two different values would also reveal swapped axes.
    host::machine().inject(host::left_click_events(p.x, p.y));
    Drain();
    int down = IndexOf(WM_LBUTTONDOWN);
    ASSERT_GE(down, 0);
    EXPECT_EQ(Log()[down].hwnd, h);
    EXPECT_EQ(LOWORD(Log()[down].lp), 17);
    EXPECT_EQ(HIWORD(Log()[down].lp), 23);
}
