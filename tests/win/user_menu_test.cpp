// Menus from templates, the system menu, ChangeMenu, accelerators, and
// choosing items with the keyboard and by their shown texts.
#include "user_fixture.h"

namespace {

ResourceTable MakeTable() {
    ResourceTable t;
    t.menus.push_back({"Bar",
                       {{"&File", 0, MF_POPUP, {{"&Open", 11, 0, {}}, {nullptr, 0, MF_SEPARATOR, {}}, {"E&xit", 12, 0, {}}}},
                        {"&Options", 0, MF_POPUP,
                         {{"&System Information\t^I", 41, 0, {}}, {"&Modify Options\t^M", 25, MF_GRAYED, {}}, {"&Run All Tests\t^R", 57, 0, {}}}},
                        {"&Help=F1", 112, MF_HELP, {}}}});
    t.accelerators.push_back({"Keys", {{18, 57, 0}, {18, 57, 0}, {VK_F1, 112, FVIRTKEY}, {'X', 12, FVIRTKEY | FCONTROL}}});
    return t;
}

std::vector<std::pair<unsigned, WORD>>& Commands() {
    static std::vector<std::pair<unsigned, WORD>> v;
    return v;
}

LONG FAR PASCAL MenuProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    if (msg == WM_COMMAND || (msg == WM_SYSCOMMAND && wp < 0xF000)) {
        Commands().push_back({msg, wp});
        return 0;
    }
    return DefWindowProc(h, msg, wp, lp);
}

class MenuTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        table_ = MakeTable();
        win::OverrideResources(&table_);
        Commands().clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = MenuProc;
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = "Bar";
        wc.lpszClassName = "MenuWin";
        ASSERT_TRUE(RegisterClass(&wc));
        main_ = CreateWindow("MenuWin", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 500, 300, nullptr,
                             nullptr, nullptr, nullptr);
        UpdateWindow(main_);
        acc_ = LoadAccelerators(nullptr, "Keys");
    }
    ResourceTable table_;
    HWND main_ = nullptr;
    HACCEL acc_ = nullptr;
};

}  // namespace

TEST_F(MenuTest, TemplateLoadsIntoTheClassMenu) {
    HMENU bar = GetMenu(main_);
    ASSERT_TRUE(bar);
    EXPECT_EQ(GetMenuItemCount(bar), 3);
    HMENU file = GetSubMenu(bar, 0);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuItemID(file, 2), 12);
    EXPECT_EQ(GetMenuItemID(bar, 2), 112);
    EXPECT_TRUE(GetMenuState(bar, 25, MF_BYCOMMAND) & MF_GRAYED);
    CheckMenuItem(bar, 41, MF_CHECKED);
    EXPECT_TRUE(GetMenuState(bar, 41, MF_BYCOMMAND) & MF_CHECKED);
    EnableMenuItem(bar, 25, MF_ENABLED);
    EXPECT_FALSE(GetMenuState(bar, 25, MF_BYCOMMAND) & MF_GRAYED);
    // The menu bar takes room from the client area.
    RECT w, c;
    GetWindowRect(main_, &w);
    GetClientRect(main_, &c);
    EXPECT_EQ((w.bottom - w.top) - c.bottom,
              2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) - 1 + GetSystemMetrics(SM_CYMENU));
}

TEST_F(MenuTest, SystemMenuTakesAppendedItems) {
    HMENU sys = GetSystemMenu(main_, FALSE);
    int n = GetMenuItemCount(sys);
    ChangeMenu(sys, 0, nullptr, 0, MF_APPEND | MF_SEPARATOR);
    ChangeMenu(sys, 0, "A&bout Bench...", 100, MF_APPEND);
    EXPECT_EQ(GetMenuItemCount(sys), n + 2);
    EXPECT_EQ(GetMenuItemID(sys, n + 1), 100);
    EXPECT_EQ(GetSystemMenu(main_, FALSE), sys);  // the same copy every time
    // Alt+Space opens it; the new item's mnemonic chooses it.
    Press("Alt+Space");
    Press("B");
    Drain();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0], std::make_pair(static_cast<unsigned>(WM_SYSCOMMAND), WORD{100}));
}

TEST_F(MenuTest, AcceleratorsByCharacterAndVirtualKey) {
    SetFocus(main_);
    Press("Ctrl+R");
    Press("F1");
    Press("Ctrl+X");
    Press("R");  // a plain R is no accelerator
    Drain(acc_, nullptr);
    std::vector<WORD> ids;
    for (auto& c : Commands()) ids.push_back(c.second);
    EXPECT_EQ(ids, (std::vector<WORD>{57, 112, 12}));
}

TEST_F(MenuTest, KeyboardChoosesThroughTheMenuLoop) {
    // Alt+O opens Options with its first item selected; Down skips nothing
    // (the greyed item can be selected but not chosen); Enter chooses.
    Press("Alt+O");
    Press("Down");
    Press("Down");
    Press("Enter");
    Drain();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].second, 57);
    // Escape leaves without a command; F10 then Right, Enter opens Options, Enter chooses the first.
    Commands().clear();
    Press("Alt+F");
    Press("Escape");
    Press("Escape");
    Press("F10");
    Press("Right");
    Press("Enter");
    Press("Enter");
    Drain();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].second, 41);
}

TEST_F(MenuTest, ScriptChoosesByShownText) {
    std::string err;
    EXPECT_TRUE(win::user::ScriptMenu(win::user::W(main_), {"Options", "Run All Tests"}, err)) << err;
    EXPECT_TRUE(win::user::ScriptMenu(win::user::W(main_), {"Help=F1"}, err)) << err;
    EXPECT_FALSE(win::user::ScriptMenu(win::user::W(main_), {"Options", "Modify Options"}, err));
    EXPECT_NE(err.find("disabled"), std::string::npos);
    EXPECT_FALSE(win::user::ScriptMenu(win::user::W(main_), {"Nope"}, err));
    Drain();
    std::vector<WORD> ids;
    for (auto& c : Commands()) ids.push_back(c.second);
    EXPECT_EQ(ids, (std::vector<WORD>{57, 112}));
    // The menu closed again: the bar shows no highlight and nothing is left over the client.
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(MenuTest, MouseDragsDownTheMenuAndReleasesOnAnItem) {
    HMENU bar = GetMenu(main_);
    RECT wr;
    GetWindowRect(main_, &wr);
    POINT client{0, 0};
    ClientToScreen(main_, &client);
    int bar_y = client.y - GetSystemMetrics(SM_CYMENU) / 2;  // the middle of the bar
    int file_x = wr.left + GetSystemMetrics(SM_CXFRAME) + 12;
    int item_h = GetSystemMetrics(SM_CYMENU);
    auto ev = [](host::EventType t, int x, int y, uint8_t buttons) {
        host::Event e;
        e.type = t;
        e.x = x;
        e.y = y;
        e.button = host::ButtonLeft;
        e.buttons = buttons;
        return e;
    };
    // Press on "File", drag to its third row ("Exit", below a separator), release.
    int exit_y = client.y + 1 + item_h + (item_h - 2) / 2 + item_h / 2;  // item, separator, half an item
    host::machine().inject(std::vector<host::Event>{
        ev(host::EventType::MouseMove, file_x, bar_y, 0), ev(host::EventType::MouseDown, file_x, bar_y, 1),
        ev(host::EventType::MouseMove, file_x + 10, exit_y, 1), ev(host::EventType::MouseUp, file_x + 10, exit_y, 0)});
    Drain();
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].second, 12);
    // A click outside the open menu leaves it without a command.
    Commands().clear();
    host::machine().inject(std::vector<host::Event>{
        ev(host::EventType::MouseDown, file_x, bar_y, 1), ev(host::EventType::MouseUp, file_x, bar_y, 0),
        ev(host::EventType::MouseDown, wr.right - 20, wr.bottom - 20, 1),
        ev(host::EventType::MouseUp, wr.right - 20, wr.bottom - 20, 0)});
    Drain();
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(win::user::MenuLoopActive());
    (void)bar;
}
