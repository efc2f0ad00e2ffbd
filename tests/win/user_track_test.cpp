// Moving and sizing a window as a user does: the system menu's Size and
// Move from the keyboard, drags on the frame and the caption, a double
// click on the caption, and the script's `size` and `move`; each checked by
// the WM_SIZE the window gets and the client rectangle it ends with.
#include "../shared/user_input.h"
#include "user_fixture.h"

namespace {

class TrackTest : public UserTest {
  protected:
    HWND Open(int cmd = SW_SHOWNORMAL) {
        HWND h = CreateWindow("Rec", "Main", WS_OVERLAPPEDWINDOW, 50, 40, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
        ShowWindow(h, cmd);
        UpdateWindow(h);
        Log().clear();
        return h;
    }
    // Keys as a user presses them, then the queue taken as a message loop would.
    void Keys(std::initializer_list<const char*> names) {
        InjectKeys(names);
        Pump();
    }
    void Mouse(const std::vector<host::Event>& events) {
        InjectEvents(events);
        Pump();
    }
    static void Pump() {
        MSG m;
        while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessage(&m);
        }
    }
    static RECT Client(HWND h) {
        RECT r;
        GetClientRect(h, &r);
        return r;
    }
    static RECT Frame(HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        return r;
    }
    // The last WM_SIZE: its type and the client size it gives.
    static bool LastSize(WORD& type, int& w, int& h) {
        for (auto it = Log().rbegin(); it != Log().rend(); ++it)
            if (it->msg == WM_SIZE) {
                type = it->wp;
                w = LOWORD(it->lp);
                h = HIWORD(it->lp);
                return true;
            }
        return false;
    }
};

TEST_F(TrackTest, KeyboardSizeAndMoveGiveTheSizeMessageAndTheNewClient) {
    HWND h = Open();
    RECT c0 = Client(h), f0 = Frame(h);
    // Alt+F8: Size; the first Right picks the right edge, two more move it 16
    // pels; Down picks the bottom edge and one more moves it 8.
    Keys({"Alt+F8", "Right", "Right", "Right", "Down", "Down", "Enter"});
    WORD type = 0;
    int w = 0, hh = 0;
    ASSERT_TRUE(LastSize(type, w, hh));
    EXPECT_EQ(type, SIZENORMAL);
    EXPECT_EQ(w, c0.right + 16);
    EXPECT_EQ(hh, c0.bottom + 8);
    EXPECT_EQ(Client(h).right, w);
    EXPECT_EQ(Client(h).bottom, hh);
    EXPECT_EQ(Frame(h).left, f0.left);
    EXPECT_EQ(Frame(h).top, f0.top);

    // Escape puts the outline back: nothing changes, no message.
    Log().clear();
    Keys({"Alt+F8", "Left", "Left", "Left", "Escape"});
    EXPECT_EQ(Count(WM_SIZE), 0);
    EXPECT_EQ(Client(h).right, w);

    // Alt+F7: Move, by a step an arrow; the size stays.
    Log().clear();
    RECT f1 = Frame(h);
    Keys({"Alt+F7", "Left", "Up", "Up", "Enter"});
    EXPECT_EQ(Frame(h).left, f1.left - 8);
    EXPECT_EQ(Frame(h).top, f1.top - 16);
    EXPECT_EQ(Count(WM_SIZE), 0);
    EXPECT_EQ(Count(WM_MOVE), 1);
}

TEST_F(TrackTest, MouseDragsSizeByTheFrameAndMoveByTheCaption) {
    HWND h = Open();
    RECT f0 = Frame(h), c0 = Client(h);
    // The bottom right corner, dragged 30 right and 20 down.
    Mouse(host::left_drag_events(f0.right - 2, f0.bottom - 2, f0.right + 28, f0.bottom + 18));
    WORD type = 0;
    int w = 0, hh = 0;
    ASSERT_TRUE(LastSize(type, w, hh));
    EXPECT_EQ(w, c0.right + 30);
    EXPECT_EQ(hh, c0.bottom + 20);
    // Far left past the minimum: the frame stops at the minimum tracking width.
    RECT f1 = Frame(h);
    Mouse(host::left_drag_events(f1.right - 1, (f1.top + f1.bottom) / 2, -500,
                                 (f1.top + f1.bottom) / 2));
    EXPECT_EQ(Frame(h).right - Frame(h).left, GetSystemMetrics(SM_CXMINTRACK));
    // The caption moves the window, its size kept.
    RECT f2 = Frame(h);
    int cap_y = f2.top + GetSystemMetrics(SM_CYCAPTION) / 2;
    Mouse(host::left_drag_events(f2.left + 30, cap_y, f2.left + 70, cap_y + 25));
    EXPECT_EQ(Frame(h).left, f2.left + 40);
    EXPECT_EQ(Frame(h).top, f2.top + 25);
    EXPECT_EQ(Frame(h).right - Frame(h).left, f2.right - f2.left);
}

TEST_F(TrackTest, DoubleClickOnTheCaptionTogglesMaximisedAndAnIconRestores) {
    HWND h = Open();
    RECT f = Frame(h);
    auto twice = [&](int x, int y) { Mouse(DoubleClickEvents(x, y)); };
    twice(f.left + 60, f.top + GetSystemMetrics(SM_CYCAPTION) / 2);
    EXPECT_TRUE(IsZoomed(h));
    WORD type = 0;
    int w = 0, hh = 0;
    ASSERT_TRUE(LastSize(type, w, hh));
    EXPECT_EQ(type, SIZEFULLSCREEN);
    twice(60, GetSystemMetrics(SM_CYCAPTION) / 2);
    EXPECT_FALSE(IsZoomed(h));
    EXPECT_EQ(Frame(h).left, f.left);

    ShowWindow(h, SW_MINIMIZE);
    RECT icon = Frame(h);
    EXPECT_GT(icon.top, GetSystemMetrics(SM_CYSCREEN) / 2) << "the icon sits at the bottom";
    Mouse(host::left_click_events(icon.left + 5, icon.top + 5));
    EXPECT_TRUE(IsIconic(h)) << "one click leaves it an icon";
    twice(icon.left + 5, icon.top + 5);
    EXPECT_FALSE(IsIconic(h));
    EXPECT_EQ(Frame(h).right - Frame(h).left, f.right - f.left);
}

TEST_F(TrackTest, SystemMenuOffersMoveAndSizeByState) {
    HWND h = Open();
    HMENU sys = GetSystemMenu(h, FALSE);
    auto grey = [&](WORD id) { return (GetMenuState(sys, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    EXPECT_FALSE(grey(SC_MOVE));
    EXPECT_FALSE(grey(SC_SIZE));
    EXPECT_TRUE(grey(SC_RESTORE));
    ShowWindow(h, SW_SHOWMAXIMIZED);
    sys = GetSystemMenu(h, FALSE);
    EXPECT_TRUE(grey(SC_MOVE));
    EXPECT_TRUE(grey(SC_SIZE));
    EXPECT_FALSE(grey(SC_RESTORE));
    // Alt+F5 restores; Alt+F8 on a maximised window does nothing.
    Keys({"Alt+F8", "Right", "Right", "Enter"});
    EXPECT_TRUE(IsZoomed(h));
    Keys({"Alt+F5"});
    EXPECT_FALSE(IsZoomed(h));
}

class ScriptSizeTest : public TrackTest {
  protected:
    void Run(const char* script) {
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.timers = host::TimerMode::Idle;
        o.program = "user_track_test";
        o.script = "t.txt";
        host::ParsedScript p = host::parse_script(script, "t.txt");
        ASSERT_TRUE(p.ok) << p.error;
        host::start(o, p.actions);
        ui::program_script().reset();
        for (size_t i = 0; i < p.actions.size(); ++i) win::user::IdleHook();
    }
};

TEST_F(ScriptSizeTest, SizeRestoresAndGivesTheClientAskedForOrTheNearestItCanHave) {
    HWND h = Open(SW_SHOWMAXIMIZED);
    Run("size 136 160\n");
    EXPECT_FALSE(IsZoomed(h));
    WORD type = 0;
    int w = 0, hh = 0;
    ASSERT_TRUE(LastSize(type, w, hh));
    EXPECT_EQ(type, SIZENORMAL);
    EXPECT_EQ(w, 136);
    EXPECT_EQ(hh, 160);
    EXPECT_EQ(Client(h).right, 136);
    EXPECT_EQ(Client(h).bottom, 160);

    ::testing::internal::CaptureStderr();
    Run("size 1 1\nsize 9000 9000\nmove 20 30\n");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("t.txt:1: size 1 1: the window cannot take that size"), std::string::npos)
        << err;
    EXPECT_NE(err.find("t.txt:2: size 9000 9000"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << "once each, nothing for the move";
    EXPECT_EQ(Frame(h).right - Frame(h).left,
              GetSystemMetrics(SM_CXSCREEN) + 2 * GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(Frame(h).left, 20);
    EXPECT_EQ(Frame(h).top, 30);
}

TEST_F(TrackTest, MainWindowOptionGivesTheFirstMainWindowItsRestoredSize) {
    for (bool maximized : {false, true}) {
        win::user::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.program = "user_track_test";
        o.main_w = 136;
        o.main_h = 160;
        o.main_maximized = maximized;
        host::start(o);
        win::user::EnsureStarted();
        WNDCLASS wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = "Rec";
        ASSERT_TRUE(RegisterClass(&wc));
        HWND h = CreateWindow("Rec", "Main", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(h, SW_SHOWMAXIMIZED);
        EXPECT_EQ(IsZoomed(h) != 0, maximized);
        if (maximized) ShowWindow(h, SW_RESTORE);
        EXPECT_EQ(Client(h).right, 136) << maximized;
        EXPECT_EQ(Client(h).bottom, 160) << maximized;
        HWND other = CreateWindow("Rec", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                  nullptr, nullptr, nullptr);
        ShowWindow(other, SW_SHOWMAXIMIZED);
        EXPECT_TRUE(IsZoomed(other)) << "only the first main window takes it";
    }
}

}  // namespace
