// Moving and sizing a frame as a user does: the system menu's Size and Move
// from the keyboard, a drag on the sizing border and the title bar, a
// double click on the title, and the script's `size` and `move`; each
// checked by the client's WM_SIZE and the client rectangle it ends with.
#include <algorithm>

#include "../shared/user_input.h"
#include "win_fixture.h"

namespace {

// Each test calls Open first, since the other helpers work on the frame and client handles it
// stores. Input goes through Keys or Mouse, which also empty the queue, so a test can check the
// log and the rectangles straight after.
class TrackTest : public PmWinTest {
  protected:
    HWND Open(ULONG border = FCF_SIZEBORDER) {
        ULONG fcf = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON | border;
        frame = WinCreateStdWindow(HWND_DESKTOP, 0, &fcf, "Rec", "Main", 0, 0, 0, &client);
        // The position counts from the bottom left of the screen, while Frame() has y down: on a
        // screen 480 high this gives left 50, top 180, right 350, bottom 380.
        WinSetWindowPos(frame, 0, 50, 100, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
        Pump();
        // Drops the WM_SIZE of creation and first placing, so that a test finds just the messages
        // its own input caused.
        Log().clear();
        return frame;
    }
    void Keys(std::initializer_list<const char*> names) {
        InjectKeys(names);
        Pump();
    }
    void Mouse(const std::vector<host::Event>& events) {
        InjectEvents(events);
        Pump();
    }
    // Screen rectangles, y down (as the host's mouse has them).
    raster::Rect Frame() const { return pm::wm::W(frame)->node.frame; }
    raster::Rect Client() const { return pm::wm::W(client)->node.frame; }
    // The client's last WM_SIZE: the new size in mp2.
    bool LastSize(int& w, int& h) const {
        // Searched from the newest entry back, because one action may log several sizes. With no
        // match w and h keep the caller's values.
        for (auto it = Log().rbegin(); it != Log().rend(); ++it)
            if (it->msg == WM_SIZE && it->hwnd == client) {
                w = SHORT1FROMMP(it->mp2);
                h = SHORT2FROMMP(it->mp2);
                return true;
            }
        return false;
    }
    bool Maximized() const {
        SWP swp;
        WinQueryWindowPos(frame, &swp);
        return swp.fs & SWP_MAXIMIZE;
    }
    HWND frame = 0, client = 0;
};

TEST_F(TrackTest, KeyboardSizeAndMoveGiveTheSizeMessageAndTheNewClient) {
    Open();
    raster::Rect c0 = Client(), f0 = Frame();
    // The first arrow in each direction only picks the edge, later ones move it by 8 pels: three
    // Rights give 2 * 8 = 16, two Downs give 8.
    Keys({"Alt+F8", "Right", "Right", "Right", "Down", "Down", "Enter"});
    int w = 0, h = 0;
    ASSERT_TRUE(LastSize(w, h));
    EXPECT_EQ(w, c0.width() + 16);
    EXPECT_EQ(h, c0.height() + 8);
    RECTL r;
    WinQueryWindowRect(client, &r);
    EXPECT_EQ(r.xRight - r.xLeft, w);
    EXPECT_EQ(r.yTop - r.yBottom, h);
    EXPECT_EQ(Frame().left, f0.left);
    EXPECT_EQ(Frame().top, f0.top) << "the top edge stays where it was";

    // Without this the WM_SIZE of the sizing above would be counted below.
    Log().clear();
    Keys({"Alt+F8", "Up", "Up", "Escape"});
    EXPECT_EQ(Count(WM_SIZE), 0) << "Escape changes nothing";

    raster::Rect f1 = Frame();
    Keys({"Alt+F7", "Right", "Down", "Enter"});
    EXPECT_EQ(Frame(), f1.translated(8, 8));
}

TEST_F(TrackTest, MouseSizesByTheBorderAndMovesByTheTitle) {
    Open();
    raster::Rect f0 = Frame(), c0 = Client();
    // The drag starts 2 pels inside the bottom right corner, on the sizing border, and moves by 28
    // + 2 = 30 across and 18 + 2 = 20 down.
    Mouse(host::left_drag_events(f0.right - 2, f0.bottom - 2, f0.right + 28, f0.bottom + 18));
    int w = 0, h = 0;
    ASSERT_TRUE(LastSize(w, h));
    EXPECT_EQ(w, c0.width() + 30);
    EXPECT_EQ(h, c0.height() + 20);
    raster::Rect f1 = Frame();
    // Half way down the title bar, below the sizing border, so the drag moves the frame and does
    // not size it.
    int title_y = f1.top + pm::wm::M().sizeframe + pm::wm::M().titlebar / 2;
    Mouse(host::left_drag_events(f1.left + 80, title_y, f1.left + 40, title_y + 30));
    EXPECT_EQ(Frame(), f1.translated(-40, 30));
}

TEST_F(TrackTest, ThinBorderDoesNotSizeButMovesAndTheTitleTogglesMaximised) {
    Open(FCF_BORDER);
    raster::Rect f0 = Frame();
    Keys({"Alt+F8", "Right", "Right", "Enter"});
    EXPECT_EQ(Frame(), f0) << "Size is not offered without a sizing border";
    int title_y = f0.top + pm::wm::M().border + pm::wm::M().titlebar / 2;
    auto twice = [&](int x, int y) { Mouse(DoubleClickEvents(x, y)); };
    twice(f0.left + 80, title_y);
    EXPECT_TRUE(Maximized());
    Keys({"Alt+F5"});
    EXPECT_FALSE(Maximized());
    EXPECT_EQ(Frame(), f0);
    Keys({"Alt+F9"});
    raster::Rect icon = Frame();
    EXPECT_GT(icon.top, pm::wm::M().screen_h / 2) << "an icon at the bottom of the screen";
    Mouse(host::left_click_events(icon.left + 4, icon.top + 4));
    EXPECT_NE(Frame(), f0) << "one click leaves it an icon";
    // Uses the icon's rectangle taken before the single click, so that click must not have moved
    // the icon.
    twice(icon.left + 4, icon.top + 4);
    EXPECT_EQ(Frame(), f0);
}

TEST_F(TrackTest, ScriptSizeRestoresAndGivesTheClientAskedFor) {
    Open();
    // Starts maximised so that the script's size has to restore the frame first.
    WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
    host::Options o;
    o.window = host::WindowChoice::Off;
    o.timers = host::TimerMode::Idle;
    o.program = "pm_track_test";
    o.script = "t.txt";
    host::ParsedScript p = host::parse_script("size 136 160\nmove 10 20\nsize 3 3\n", "t.txt");
    ASSERT_TRUE(p.ok) << p.error;
    // Starts the host again with the script's actions while the window stays open. The hook is
    // then called once for each action, with checks between.
    host::start(o, p.actions);
    ui::program_script().reset();
    Log().clear();
    pm::wm::IdleHook();
    EXPECT_FALSE(Maximized());
    int w = 0, h = 0;
    ASSERT_TRUE(LastSize(w, h));
    // The script's size is that of the client, without border and title bar.
    EXPECT_EQ(w, 136);
    EXPECT_EQ(h, 160);
    EXPECT_EQ(Client().width(), 136);
    EXPECT_EQ(Client().height(), 160);
    // Maximised again and restored: back to the size the script gave.
    WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
    // The restored rectangle must be the script's, not the 300 by 200 frame set in Open.
    WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_EQ(Client().width(), 136);
    EXPECT_EQ(Client().height(), 160);
    pm::wm::IdleHook();
    EXPECT_EQ(Frame().left, 10);
    EXPECT_EQ(Frame().top, 20);
    ::testing::internal::CaptureStderr();
    pm::wm::IdleHook();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("t.txt:3: size 3 3: the window cannot take that size"), std::string::npos)
        << err;
    // The refused size still has an effect: the frame ends at its least tracking width.
    EXPECT_EQ(Frame().width(), pm::wm::TrackLimitsOf(pm::wm::W(frame)).min_w);
}

}  // namespace
