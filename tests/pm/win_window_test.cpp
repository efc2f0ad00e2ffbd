// Windows: sends that nest, creation order, PM coordinates, standard frames.
#include "win_fixture.h"

TEST_F(PmWinTest, SendsNestAndReturnTheInnerResult) {
    HWND w =
        WinCreateWindow(HWND_DESKTOP, "Rec", "", 0, 0, 0, 50, 50, 0, HWND_TOP, 7, nullptr, nullptr);
    ASSERT_TRUE(w);
    Log().clear();
    MRESULT r = WinSendMsg(w, WM_USER, MPFROMLONG(21), 0);
    EXPECT_EQ(r, 43u);  // (21 * 2) + 1: the inner send finished before the outer returned
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].msg, WM_USER);
    EXPECT_EQ(Log()[0].depth, 0);
    EXPECT_EQ(Log()[1].msg, WM_USER + 1);
    EXPECT_EQ(Log()[1].depth, 1);
    // A destroyed or bad handle takes nothing.
    WinDestroyWindow(w);
    EXPECT_EQ(WinSendMsg(w, WM_USER, 0, 0), 0u);
    EXPECT_EQ(WinSendMsg(0x12345678, WM_USER, 0, 0), 0u);
}

TEST_F(PmWinTest, PositionsAreFromTheParentsBottomLeftCorner) {
    HWND parent = WinCreateWindow(HWND_DESKTOP, "Rec", "", WS_VISIBLE, 100, 50, 200, 120, 0,
                                  HWND_TOP, 1, nullptr, nullptr);
    HWND child = WinCreateWindow(parent, "Rec", "", WS_VISIBLE, 10, 20, 30, 40, parent, HWND_TOP, 2,
                                 nullptr, nullptr);
    ASSERT_TRUE(parent && child);
    const raster::Rect& ps = pm::wm::W(parent)->node.frame;
    const raster::Rect& cs = pm::wm::W(child)->node.frame;
    int screen_h = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
    EXPECT_EQ(ps, (raster::Rect{100, screen_h - 50 - 120, 300, screen_h - 50}));
    EXPECT_EQ(cs, (raster::Rect{110, ps.bottom - 20 - 40, 140, ps.bottom - 20}));
    RECTL r;
    ASSERT_TRUE(WinQueryWindowRect(child, &r));
    EXPECT_EQ(r.xLeft, 0);
    EXPECT_EQ(r.yBottom, 0);
    EXPECT_EQ(r.xRight, 30);
    EXPECT_EQ(r.yTop, 40);
    // The child's bottom-left pel is (0, 0) of its own coordinates.
    POINTL p{10, 20};
    WinMapWindowPoints(parent, child, &p, 1);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    POINTL in{15, 25};
    EXPECT_EQ(WinWindowFromPoint(parent, &in, TRUE, FALSE), child);
    EXPECT_EQ(WinQueryWindow(child, QW_PARENT, FALSE), parent);
    EXPECT_EQ(WinQueryWindow(parent, QW_PARENT, FALSE), HWND_DESKTOP);
    EXPECT_EQ(WinWindowFromID(parent, 2), child);
    EXPECT_EQ(WinQueryWindowUShort(child, QWS_ID), 2);
    // Moving by SWP_MOVE only keeps the size; WM_SIZE comes only for a new size.
    Log().clear();
    WinSetWindowPos(child, 0, 0, 0, 0, 0, SWP_MOVE);
    EXPECT_EQ(Count(WM_SIZE), 0);
    EXPECT_EQ(pm::wm::W(child)->node.frame, (raster::Rect{100, ps.bottom - 40, 130, ps.bottom}));
    WinSetWindowPos(child, 0, 0, 0, 60, 10, SWP_SIZE);
    ASSERT_EQ(Count(WM_SIZE), 1);
    for (const Seen& s : Log())
        if (s.msg == WM_SIZE) {
            EXPECT_EQ(SHORT1FROMMP(s.mp1), 30);  // old size
            EXPECT_EQ(SHORT2FROMMP(s.mp1), 40);
            EXPECT_EQ(SHORT1FROMMP(s.mp2), 60);  // new size
            EXPECT_EQ(SHORT2FROMMP(s.mp2), 10);
        }
}

// What a program's client finds while it is being created inside
// WinCreateStdWindow, and the frame it gets.
static HWND g_sysmenu_at_create = 0;
static MRESULT EXPENTRY ClientProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE) {
        g_sysmenu_at_create = WinWindowFromID(WinQueryWindow(h, QW_PARENT, FALSE), FID_SYSMENU);
        return 0;
    }
    return RecordingProc(h, msg, mp1, mp2);
}

TEST_F(PmWinTest, StandardFrameHasItsControlsAndAMaximisedClient) {
    ASSERT_TRUE(WinRegisterClass(hab, "Client", ClientProc, CS_SIZEREDRAW, 0));
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON | FCF_BORDER;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, FS_ICON | FS_TASKLIST, &flags, "Client", "", 0, 0,
                                    1, &client);
    ASSERT_TRUE(frame && client);
    EXPECT_TRUE(g_sysmenu_at_create);
    EXPECT_EQ(WinWindowFromID(frame, FID_SYSMENU), g_sysmenu_at_create);
    EXPECT_TRUE(WinWindowFromID(frame, FID_TITLEBAR));
    EXPECT_TRUE(WinWindowFromID(frame, FID_MINMAX));
    EXPECT_FALSE(WinWindowFromID(frame, FID_MENU));
    EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
    WinSetWindowText(frame, "Title");
    char buf[16];
    WinQueryWindowText(WinWindowFromID(frame, FID_TITLEBAR), sizeof buf, buf);
    EXPECT_STREQ(buf, "Title");
    LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
         cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    WinSetWindowPos(frame, 0, 0, 0, cx, cy, SWP_SIZE | SWP_MOVE | SWP_ACTIVATE | SWP_MAXIMIZE);
    WinShowWindow(frame, TRUE);
    // Maximised: the thin border lies just off the screen, the client spans
    // the width and reaches the bottom.
    RECTL r;
    WinQueryWindowRect(client, &r);
    EXPECT_EQ(r.xRight, cx);
    const raster::Rect& c = pm::wm::W(client)->node.frame;
    EXPECT_EQ(c.bottom, cy);
    EXPECT_EQ(c.top, WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) + 1);
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), frame);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), client);
    // WM_CLOSE left to the default posts the quit message: the loop ends.
    WinPostMsg(client, WM_CLOSE, 0, 0);
    QMSG q;
    int guard = 0;
    while (WinGetMsg(hab, &q, 0, 0, 0) && ++guard < 100) WinDispatchMsg(hab, &q);
    EXPECT_EQ(q.msg, WM_QUIT);
}

TEST_F(PmWinTest, SystemValuesFollowTheDisplayMode) {
    struct Case {
        host::DisplayMode mode;
        int w, h;
    } cases[] = {{host::DisplayMode::Ega, 640, 350},
                 {host::DisplayMode::Vga, 640, 480},
                 {host::DisplayMode::Xga, 1024, 768}};
    for (const Case& c : cases) {
        pm::wm::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.display = c.mode;
        host::start(o);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), c.w);
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), c.h);
        EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CXICON), 0);
        // The logo of the start-up box is chosen by this: the EGA's smaller
        // system font gives a menu of at most 18 pels, the others more.
        LONG menu = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
        if (c.mode == host::DisplayMode::Ega)
            EXPECT_LE(menu, 18);
        else
            EXPECT_GT(menu, 18);
    }
}

TEST_F(PmWinTest, MouseMessagesGiveClientCoordinatesBelowTheTitleBar) {
    // The title bar and the border are the frame's, above the client: a
    // click's position counts from the client's bottom-left corner.
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Rec", "Clicks", 0, 0, 1, &client);
    ASSERT_TRUE(frame && client);
    WinSetWindowPos(frame, 0, 40, 30, 300, 200, SWP_SIZE | SWP_MOVE | SWP_ACTIVATE | SWP_SHOW);
    Pump();
    POINTL p = {17, 23};
    WinMapWindowPoints(client, HWND_DESKTOP, &p, 1);
    const LONG cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    Log().clear();
    host::machine().inject(host::left_click_events((int)p.x, (int)(cy - 1 - p.y)));
    Pump();
    const Seen* down = nullptr;
    for (const Seen& s : Log())
        if (s.msg == WM_BUTTON1DOWN && !down) down = &s;
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->hwnd, client);
    EXPECT_EQ(SHORT1FROMMP(down->mp1), 17);
    EXPECT_EQ(SHORT2FROMMP(down->mp1), 23);
}
