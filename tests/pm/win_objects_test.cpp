// Live objects of the window manager after create/destroy cycles: windows
// (with their frame controls and pull-downs), pointers, accelerator tables,
// timers.
#include "win_fixture.h"

namespace {
// One bit per pel: 32 rows of 4 bytes. The test compares object counts and handles, so the picture
// itself does not matter.
unsigned char g_bits[32 * 4];
}

TEST_F(PmWinTest, CreateDestroyCyclesLeaveNothingBehind) {
    PmResourceTable res;
    res.pointers.push_back({555, {32, 32, g_bits}, {32, 32, g_bits}, 0, 0});
    PmMenuTemplate m;
    m.id = 1;
    m.items = {{"~File", 1, MIS_TEXT | MIS_SUBMENU, 0, {{"E~xit", 2, MIS_TEXT, 0, {}}}}};
    res.menus.push_back(m);
    res.accels.push_back({1, 850, {{AF_CHAR | AF_CONTROL, 'x', 2}}});
    pm::override_resources(&res);
    // The counts are compared with these starting values, not with zero, so objects that already
    // exist do not disturb the result.
    int windows = pm::live_objects(pm::Kind::Window);
    int pointers = pm::live_objects(pm::Kind::Pointer);
    int accels = pm::live_objects(pm::Kind::Accel);
    for (int i = 0; i < 5; ++i) {
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                      FCF_ACCELTABLE | FCF_ICON;
        HWND client = 0;
        HWND frame =
            WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Rec", "", 0, 0, 1, &client);
        ASSERT_TRUE(frame);
        EXPECT_GT(pm::live_objects(pm::Kind::Window),
                  windows + 5);  // frame, client, controls, pull-downs
        EXPECT_EQ(pm::live_objects(pm::Kind::Accel), accels + 1);
        HPOINTER p = WinLoadPointer(HWND_DESKTOP, 0, 555);
        ASSERT_TRUE(p);
        // The pointer is made current on purpose, so that destroying it below also covers a
        // pointer in use.
        WinSetPointer(HWND_DESKTOP, p);
        EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), p);
        EXPECT_EQ(WinStartTimer(hab, client, 1, 10), 1);
        // Leaves the pull-down open, so destroying the frame has to take a menu in use with it.
        WinSendMsg(WinWindowFromID(frame, FID_MENU), MM_SELECTITEM, MPFROM2SHORT(1, FALSE), 0);
        EXPECT_TRUE(WinDestroyPointer(p));
        EXPECT_FALSE(WinDestroyPointer(p));  // a destroyed handle does nothing
        EXPECT_TRUE(WinDestroyWindow(frame));
        EXPECT_FALSE(WinDestroyWindow(frame));
        // The timer was never stopped by hand. FALSE shows that destroying the frame, and the
        // client with it, already removed it.
        EXPECT_FALSE(WinStopTimer(hab, client, 1));  // went with its window
    }
    EXPECT_EQ(pm::live_objects(pm::Kind::Window), windows);
    EXPECT_EQ(pm::live_objects(pm::Kind::Pointer), pointers);
    EXPECT_EQ(pm::live_objects(pm::Kind::Accel), accels);
    // The counts could match while the desktop still listed a child, so the root's own list is
    // checked too.
    EXPECT_FALSE(pm::wm::D().root().children.size());
}
