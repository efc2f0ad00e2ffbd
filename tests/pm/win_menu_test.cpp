// Menus: MM_SELECTITEM pulling pull-downs down over saved screen bits, the
// item messages, the system menu, and choices reaching the client.
#include <cstring>

#include "win_fixture.h"

namespace {

// Top-level ids equal their positions 0 to 3, and each pull-down holds 16 + k and 32 + k. "Lines"
// is k = 2, so its rows are 18 and 34. Menu and accelerator table share id 1, the one resource id
// the frame is created with.
PmResourceTable MenuResources() {
    PmResourceTable r;
    PmMenuTemplate m;
    m.id = 1;
    for (USHORT k = 0; k < 4; ++k) {
        PmMenuItem top{k == 0   ? "~BitBlt"
                       : k == 1 ? "~Curves"
                       : k == 2 ? "~Lines"
                                : "~Options",
                       k,
                       MIS_TEXT | MIS_SUBMENU,
                       0,
                       {}};
        top.submenu = {{"~First", static_cast<USHORT>(16 + k), MIS_TEXT, 0, {}},
                       {"~Second\t^S", static_cast<USHORT>(32 + k), MIS_TEXT, 0, {}}};
        m.items.push_back(top);
    }
    r.menus.push_back(m);
    PmAccelTable a;
    a.id = 1;
    // Both letter cases are listed with the same command, so Ctrl+R gives 57 whichever character
    // the keystroke carries.
    a.entries = {{AF_CHAR | AF_CONTROL, 'R', 57}, {AF_CHAR | AF_CONTROL, 'r', 57}};
    r.accels.push_back(a);
    return r;
}

}  // namespace

class PmMenuTest : public PmWinTest {
  protected:
    // The resources must be in place before WinCreateStdWindow, which loads the menu and the
    // accelerators from them. The client is of class "Rec", so what it receives lands in Log().
    void SetUp() override {
        PmWinTest::SetUp();
        res = MenuResources();
        pm::override_resources(&res);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                      FCF_BORDER | FCF_ACCELTABLE;
        frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Rec", "Menus", 0, 0, 1, &client);
        ASSERT_TRUE(frame && client);
        WinSetWindowPos(frame, 0, 0, 0, 640, 480,
                        SWP_SIZE | SWP_MOVE | SWP_ACTIVATE | SWP_MAXIMIZE | SWP_SHOW);
        // Dispatches the messages left from creation, so the first paints are done before a test
        // copies the screen.
        Pump();
        menu = WinWindowFromID(frame, FID_MENU);
        ASSERT_TRUE(menu);
    }
    // TRUE extends the search into the pull-downs. The result is 0 for an unknown id, and also for
    // an item without a pull-down, as mi starts zeroed.
    HWND Submenu(USHORT id) {
        MENUITEM mi{};
        if (!WinSendMsg(menu, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), MPFROMP(&mi))) return 0;
        return mi.hwndSubMenu;
    }
    PmResourceTable res;
    HWND frame = 0, client = 0, menu = 0;
};

TEST_F(PmMenuTest, SelectItemPullsEachMenuDownInTurnAndHidingRestoresTheScreen) {
    raster::Surface& s = host::machine().screen();
    // Copies the whole surface, stride times height. The test never calls Pump before the second
    // copy, so dispatched repaints cannot be what restores the pixels.
    std::vector<uint8_t> before(s.data(), s.data() + static_cast<size_t>(s.stride()) * s.height());
    for (USHORT k = 0; k < 4; ++k) {
        // The previous pull-down is not hidden by hand. Selecting the next item has to close it,
        // which the inner loop checks across all four.
        EXPECT_TRUE(WinSendMsg(menu, MM_SELECTITEM, MPFROM2SHORT(k, FALSE), 0));
        for (USHORT j = 0; j < 4; ++j)
            EXPECT_EQ(WinIsWindowVisible(Submenu(j)), j == k) << k << " " << j;
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYSELITEMID, 0, 0)), k);
    }
    // The program's tidy-up: the last pull-down hidden, its item not framed.
    HWND last = Submenu(3);
    WinShowWindow(last, FALSE);
    EXPECT_FALSE(WinIsWindowVisible(last));
    // The first short of mp2 is the mask and the second the new value, so MIA_FRAMED with 0 clears
    // the frame. The bar item is then no longer selected.
    EXPECT_TRUE(
        WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(3, TRUE), MPFROM2SHORT(MIA_FRAMED, 0)));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYSELITEMID, 0, 0)),
              static_cast<USHORT>(MIT_NONE));
    // The saved bits came back: the screen is as it was.
    std::vector<uint8_t> after(s.data(), s.data() + static_cast<size_t>(s.stride()) * s.height());
    EXPECT_TRUE(before == after);
}

TEST_F(PmMenuTest, ItemMessagesAndTheSystemMenu) {
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0)), 4);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(2), 0)), 2);
    char text[32];
    // Id 33 is 32 + 1, the second row under "Curves", so the lookup reaches into pull-downs. The
    // text comes back raw, with its tilde and tab.
    WinSendMsg(menu, MM_QUERYITEMTEXT, MPFROM2SHORT(33, sizeof text), MPFROMP(text));
    EXPECT_STREQ(text, "~Second\t^S");
    // The mask names both attributes but the value only MIA_CHECKED, so the item becomes checked
    // and its disabled bit is cleared. The query with mask 0xFFFF then has to return MIA_CHECKED
    // alone.
    WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(17, TRUE),
               MPFROM2SHORT(MIA_CHECKED | MIA_DISABLED, MIA_CHECKED));
    EXPECT_EQ(SHORT1FROMMR(
                  WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(17, TRUE), MPFROMSHORT(0xFFFF))),
              MIA_CHECKED);
    // The system menu: one item whose pull-down takes new entries at its end.
    HWND sys = WinWindowFromID(frame, FID_SYSMENU);
    // The id of the system menu's item is not assumed but read from position 0.
    USHORT first = SHORT1FROMMR(WinSendMsg(sys, MM_ITEMIDFROMPOSITION, 0, 0));
    MENUITEM item{};
    ASSERT_TRUE(WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(first, FALSE), MPFROMP(&item)));
    ASSERT_TRUE(item.hwndSubMenu);
    int n = SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_QUERYITEMCOUNT, 0, 0));
    // MIT_END appends. With n entries at positions 0 to n - 1, the separator lands at n and the
    // text item after it at n + 1, which is what the second insert returns.
    MENUITEM add = {MIT_END, MIS_SEPARATOR, 0, 0, 0, 0};
    WinSendMsg(item.hwndSubMenu, MM_INSERTITEM, MPFROMP(&add), 0);
    add.afStyle = MIS_TEXT;
    add.id = 100;
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_INSERTITEM, MPFROMP(&add),
                                      MPFROMP("A~bout Bench..."))),
              n + 1);
    EXPECT_EQ(
        SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_ITEMIDFROMPOSITION, MPFROMSHORT(n + 1), 0)),
        100);
}

TEST_F(PmMenuTest, ChoicesAndAcceleratorsReachTheClientAsCommands) {
    std::string err;
    ASSERT_TRUE(pm::wm::ScriptMenu(pm::wm::W(frame), {"Lines", "Second"}, err)) << err;
    // A label that matches no row must fail and send no command, or the count of two below would
    // be wrong.
    EXPECT_FALSE(pm::wm::ScriptMenu(pm::wm::W(frame), {"Lines", "Third"}, err));
    host::machine().inject(host::keystroke_events({'R', host::ModCtrl}));
    // The menu choice was made before this clear and is still expected below, because its
    // WM_COMMAND is waiting in the queue until Pump.
    Log().clear();
    Pump();
    std::vector<std::pair<USHORT, USHORT>> commands;
    for (const Seen& s : Log())
        if (s.msg == WM_COMMAND && s.hwnd == client)
            commands.push_back({SHORT1FROMMP(s.mp1), SHORT1FROMMP(s.mp2)});
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0], (std::pair<USHORT, USHORT>{34, CMDSRC_MENU}));
    EXPECT_EQ(commands[1], (std::pair<USHORT, USHORT>{57, CMDSRC_ACCELERATOR}));
}

TEST_F(PmMenuTest, TheKeyboardWalksTheMenusAndChooses) {
    // Alt+L pulls "Lines" down with its first row highlighted, Down moves to
    // the second, Enter chooses it; Escape twice leaves a menu opened by F10.
    for (auto k : {host::KeyStroke{'L', host::ModAlt}, host::KeyStroke{host::vk::Down, 0},
                   host::KeyStroke{host::vk::Return, 0}, host::KeyStroke{host::vk::F1 + 9, 0},
                   host::KeyStroke{host::vk::Escape, 0}, host::KeyStroke{host::vk::Escape, 0}})
        host::machine().inject(host::keystroke_events(k));
    // All six keystrokes are queued by now, and Pump plays them through in one go.
    Log().clear();
    Pump();
    std::vector<USHORT> commands;
    for (const Seen& s : Log())
        if (s.msg == WM_COMMAND && s.hwnd == client) commands.push_back(SHORT1FROMMP(s.mp1));
    // Exactly one command may arrive: 34, the second row of "Lines". The menu opened by F10 and
    // left with Escape must add none.
    EXPECT_EQ(commands, std::vector<USHORT>{34});
    EXPECT_FALSE(pm::wm::MenuLoopActive());
    for (USHORT k = 0; k < 4; ++k) EXPECT_FALSE(WinIsWindowVisible(Submenu(k)));
}

// What a window over the action bar covered is the bar's to repaint once the
// window goes, whatever the window's saved bits put back meanwhile (two
// overlapping boxes: the second one's bits hold the first one's pels).
TEST_F(PmMenuTest, TheBarRepaintsWhatAGoneWindowCovered) {
    raster::Surface& s = host::machine().screen();
    SWP bar{};
    WinQueryWindowPos(menu, &bar);
    // The bar's rows only: the client here leaves its background alone.
    auto pels = [&] {
        // PM counts y from the bottom and the surface counts rows from the top. On a 480-row
        // screen, a bar at y 440 and 20 high starts at row 480 - 440 - 20 = 20. The bar's y is
        // relative to the frame, which SetUp places at 0, 0.
        const uint8_t* top =
            s.data() + static_cast<size_t>(s.stride()) * (s.height() - bar.y - bar.cy);
        return std::vector<uint8_t>(top, top + static_cast<size_t>(s.stride()) * bar.cy);
    };
    const std::vector<uint8_t> before = pels();
    auto box = [&](ULONG style, SHORT dx, LONG colour) {
        // The box starts 10 pels below the bar and is 30 high, so it covers up to 20 of the bar's
        // rows. A dx of 60 against a width of 120 makes the two boxes overlap by half.
        HWND h = WinCreateWindow(
            HWND_DESKTOP, "Rec", "", WS_VISIBLE | style, static_cast<SHORT>(bar.x + 20 + dx),
            static_cast<SHORT>(bar.y - 10), 120, 30, 0, HWND_TOP, 1, nullptr, nullptr);
        HPS hps = WinGetPS(h);
        RECTL r = {0, 0, 120, 30};
        WinFillRect(hps, &r, colour);
        WinReleasePS(hps);
        return h;
    };
    for (ULONG style : {ULONG(0), ULONG(WS_SAVEBITS)}) {
        SCOPED_TRACE(style ? "saved bits" : "no saved bits");
        HWND first = box(style, 0, CLR_BLUE);
        HWND second = box(style, 60, CLR_GREEN);
        // Proves the boxes really changed the bar's rows. Without this the final comparison could
        // pass with nothing covered.
        ASSERT_NE(pels(), before);
        // The lower box goes first, while the upper one still covers part of it. Bits saved for
        // the upper box can therefore put blue pels back on the bar, and only the repaint during
        // Pump removes them.
        WinDestroyWindow(first);
        WinDestroyWindow(second);
        Pump();
        EXPECT_TRUE(pels() == before);
    }
}
