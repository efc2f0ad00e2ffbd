// The User Interface family on what it leaves: the menus closed again and
// the focus on the client, no dialog left behind, one rubber band, the
// scrolled paragraph in its frame and a light grey client.
#include "family_window.h"
#include "pm/handles.h"
#include "tests/families.h"

namespace {

TEST(InterfaceTests, EveryTestFillsItsSlotsAndReleasesWhatItMade) {
    RunEveryCommand({23, 39, 55, 71, 87}, {{640, 480}, {0, 0}, {1, 1}, {64, 64}});
}

// A frame with the program's menu bar (menu 1) stands for the main frame.
HWND MenuFrame() {
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU;
    HWND client = NULLHANDLE;
    WinRegisterClass(AnchorBlock, (PCSZ) "MenuHolder", WinDefWindowProc, 0, 0);
    return WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, (PCSZ) "MenuHolder", (PCSZ) "", 0,
                              NULLHANDLE, 1, &client);
}

TEST(InterfaceTests, MenusCloseAgainAndGiveTheFocusBack) {
    FamilyWindow win(640, 480);
    MainFrame = MenuFrame();
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    ASSERT_NE(menu, NULLHANDLE);
    int windows = pm::live_objects(pm::Kind::Window);
    win.Run(23);
    EXPECT_TRUE(SlotsFilled(23));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), win.hwnd());
    for (SHORT k = 0; k < 10; k++) {
        MENUITEM item = {};
        ASSERT_TRUE(WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(k, TRUE), (MPARAM)&item)) << k;
        EXPECT_FALSE(item.hwndSubMenu && WinIsWindowVisible(item.hwndSubMenu)) << "submenu " << k;
    }
    ULONG framed =
        (ULONG)WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(9, TRUE), MPFROMSHORT(MIA_FRAMED));
    EXPECT_EQ(framed & MIA_FRAMED, 0u);
    EXPECT_EQ(pm::live_objects(pm::Kind::Window), windows);
    WinDestroyWindow(MainFrame);
    MainFrame = NULLHANDLE;
}

// Dialog 888 has its eighteen controls; the test leaves none of its
// windows behind, and its saved bits give the client back at once.
TEST(InterfaceTests, DialogueBoxesLeaveNoWindowBehind) {
    FamilyWindow win(640, 480, host::DisplayMode::TrueColor, true);
    HWND dialog = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, TESTDLGPROC, NULLHANDLE, 888, NULL);
    ASSERT_NE(dialog, NULLHANDLE);
    static const USHORT ids[] = {257, 258, 266, 262, 270, 268, 269, 271, 272,
                                 256, 261, 274, 275, 276, 277, 278, 279, 280};
    for (USHORT id : ids) EXPECT_NE(WinWindowFromID(dialog, id), NULLHANDLE) << id;
    WinDestroyWindow(dialog);
    int windows = pm::live_objects(pm::Kind::Window);
    win.Run(39);
    EXPECT_TRUE(SlotsFilled(39));
    EXPECT_EQ(pm::live_objects(pm::Kind::Window), windows);
    EXPECT_EQ(
        win.LoopPicture(39, 1).Count([](int, int, raster::Rgb c) { return c != kWhite; }, 640, 480),
        0);
}

// The band ends where it began: one square outline with its corners at p
// and p + (50, 50), p = ((W - 250) / 2, (H - 250) / 2).
TEST(InterfaceTests, RubberBandingLeavesOneSquare) {
    FamilyWindow win(640, 480);
    win.Run(55);
    const int px = (640 - 250) / 2, py = (480 - 250) / 2;
    auto on_outline = [&](int x, int y) {
        bool in = x >= px && x <= px + 50 && y >= py && y <= py + 50;
        return in && (x == px || x == px + 50 || y == py || y == py + 50);
    };
    int off = 0, on = 0;
    win.Count([&](int x, int y, raster::Rgb c) {
        if (on_outline(x, y))
            on += c != kWhite;
        else
            off += c != kWhite;
        return false;
    });
    EXPECT_EQ(off, 0) << "pels drawn off the square";
    EXPECT_EQ(on, 4 * 50) << "the outline is closed";
    win.Save("rubber-banding");
}

// After the second pass the frame (dark grey, 4 pels) stands around the
// paragraph, and the text inside it stays within the scroll rectangle.
TEST(InterfaceTests, ScrollWindowKeepsTheParagraphInItsFrame) {
    FamilyWindow win(640, 480);
    win.Run(71);
    const raster::Rgb grey = Colour(8);
    int left = 640, right = -1, bottom = 480, top = -1;
    win.Count([&](int x, int y, raster::Rgb c) {
        if (c != grey) return false;
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
        return true;
    });
    ASSERT_GE(right, 0) << "no frame";
    const int x0 = ((640 - 25 * CharWidth) / 2 & ~7) + 3;
    const int y0 = (21 * CharHeight + 480) / 2;
    EXPECT_EQ(left, x0 - 4 - CharWidth);
    EXPECT_EQ(bottom, y0 - 21 * CharHeight - CharDescender - 4);
    EXPECT_EQ(top, y0 + 4 + CharHeight - 1);
    // A ring 4 pels wide: the pels 4 inside the frame's edges are not grey.
    EXPECT_NE(win.At(left + 4, (bottom + top) / 2), grey);
    EXPECT_EQ(win.At(left + 3, (bottom + top) / 2), grey);
    // Text inside, nothing outside the frame.
    int inside = 0, outside = 0;
    win.Count([&](int x, int y, raster::Rgb c) {
        if (c == kWhite || c == grey) return false;
        bool in = x > left + 3 && x < right - 3 && y > bottom + 3 && y < top - 3;
        (in ? inside : outside)++;
        return false;
    });
    EXPECT_GT(inside, 1000);
    EXPECT_EQ(outside, 0);
    win.Save("scroll-window");
}

TEST(InterfaceTests, ClearWindowLeavesTheClientLightGrey) {
    FamilyWindow win(640, 480);
    win.Run(87);
    EXPECT_EQ(win.CountColour(0xA0A0A0), 640 * 480);
}

}  // namespace
