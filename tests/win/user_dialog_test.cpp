// Dialogs: layout from dialog units, the dialog manager's keys in the modal
// loop, and the behaviour of the controls (radio groups, automatic check
// boxes, edit limits, list box contents).
#include "user_fixture.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

ResourceTable MakeTable() {
    ResourceTable t;
    t.dialogs.push_back({"Test",
                         WS_POPUP | WS_CAPTION,
                         10, 10, 160, 100,
                         "Test Dialog",
                         {
                             {"EDIT", "abc", 10, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 8, 8, 80, 12},
                             {"BUTTON", "One", 11, kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 8, 24, 40, 12},
                             {"BUTTON", "Two", 12, kChild | BS_AUTORADIOBUTTON, 8, 36, 40, 12},
                             {"BUTTON", "Three", 13, kChild | BS_AUTORADIOBUTTON, 8, 48, 40, 12},
                             {"BUTTON", "Auto", 14, kChild | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 60, 24, 40, 12},
                             {"BUTTON", "Plain", 15, kChild | WS_TABSTOP | BS_CHECKBOX, 60, 36, 40, 12},
                             {"LISTBOX", "", 16, kChild | WS_BORDER | WS_VSCROLL | LBS_SORT, 100, 8, 50, 40},
                             {"BUTTON", "OK", IDOK, kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 80, 40, 14},
                             {"BUTTON", "Cancel", IDCANCEL, kChild | WS_TABSTOP | BS_PUSHBUTTON, 80, 80, 40, 14},
                             {"BUTTON", "Other", 20, kChild | WS_TABSTOP | BS_PUSHBUTTON, 120, 80, 30, 14},
                         }});
    // A group box made before the controls it surrounds: in front of them.
    t.dialogs.push_back({"Group",
                         WS_POPUP | WS_CAPTION,
                         10, 10, 120, 80,
                         "Group",
                         {
                             {"BUTTON", "Box", 30, kChild | BS_GROUPBOX, 4, 4, 100, 60},
                             {"BUTTON", "Inside", 31, kChild | WS_TABSTOP | BS_AUTORADIOBUTTON, 12, 20, 60, 12},
                             {"STATIC", "Label", 32, kChild | SS_LEFT, 12, 40, 60, 10},
                         }});
    return t;
}

std::vector<WORD>& Commands() {
    static std::vector<WORD> v;
    return v;
}

// The edit's text as the dialog ends with OK.
std::string& TextAtOk() {
    static std::string s;
    return s;
}

BOOL FAR PASCAL TestDlgProc(HWND dlg, unsigned msg, WORD wp, LONG lp) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND) {
        if (HIWORD(lp) == BN_CLICKED) Commands().push_back(wp);
        if (wp == IDOK) {
            char buf[256];
            GetDlgItemText(dlg, 10, buf, sizeof buf);
            TextAtOk() = buf;
        }
        if (wp == IDOK || wp == IDCANCEL || wp == 20) EndDialog(dlg, wp);
        return TRUE;
    }
    return FALSE;
}

FARPROC Proc() { return (FARPROC)(void (*)())TestDlgProc; }

class DialogTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        table_ = MakeTable();
        win::OverrideResources(&table_);
        Commands().clear();
        main_ = CreateWindow("Rec", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr,
                             nullptr, nullptr);
        UpdateWindow(main_);
    }
    ResourceTable table_;
    HWND main_ = nullptr;
};

}  // namespace

TEST_F(DialogTest, LayoutFollowsDialogUnits) {
    HWND dlg = CreateDialog(nullptr, "Test", main_, Proc());
    ASSERT_TRUE(dlg);
    int bx = LOWORD(GetDialogBaseUnits()), by = HIWORD(GetDialogBaseUnits());
    RECT rc;
    GetClientRect(dlg, &rc);
    EXPECT_EQ(rc.right, 160 * bx / 4);
    EXPECT_EQ(rc.bottom, 100 * by / 8);
    POINT origin{0, 0};
    ClientToScreen(dlg, &origin);
    POINT main_origin{0, 0};
    ClientToScreen(main_, &main_origin);
    EXPECT_EQ(origin.x - main_origin.x, 10 * bx / 4);  // relative to the owner's client area
    EXPECT_EQ(origin.y - main_origin.y, 10 * by / 8);
    RECT ok;
    GetWindowRect(GetDlgItem(dlg, IDOK), &ok);
    EXPECT_EQ(ok.left - origin.x, 20 * bx / 4);
    EXPECT_EQ(ok.top - origin.y, 80 * by / 8);
    EXPECT_EQ(ok.right - ok.left, 40 * bx / 4);
    EXPECT_EQ(ok.bottom - ok.top, 14 * by / 8);
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 10));  // the first tab stop
    DestroyWindow(dlg);
}

// Dark pixels of a window's client area as the screen shows it.
int DarkPixels(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    POINT o{0, 0};
    ClientToScreen(h, &o);
    HDC screen = GetDC(nullptr);
    int n = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x) n += GetPixel(screen, o.x + x, o.y + y) == 0;
    ReleaseDC(nullptr, screen);
    return n;
}

TEST_F(DialogTest, ControlsLieInTemplateOrderAndShareTheGroupBoxPixels) {
    HWND dlg = CreateDialog(nullptr, "Group", main_, Proc());
    ASSERT_TRUE(dlg);
    HWND box = GetDlgItem(dlg, 30), inside = GetDlgItem(dlg, 31), label = GetDlgItem(dlg, 32);
    // The first control of the template is on top.
    EXPECT_EQ(GetWindow(dlg, GW_CHILD), box);
    EXPECT_EQ(GetWindow(box, GW_HWNDNEXT), inside);
    EXPECT_EQ(GetWindow(inside, GW_HWNDNEXT), label);
    ShowWindow(dlg, SW_SHOW);
    UpdateWindow(dlg);
    Drain();
    int inside_dark = DarkPixels(inside), label_dark = DarkPixels(label);
    EXPECT_GT(inside_dark, 20);
    EXPECT_GT(label_dark, 20);
    // The box repainting alone leaves the controls in it as they are.
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
    EXPECT_EQ(DarkPixels(inside), inside_dark);
    EXPECT_EQ(DarkPixels(label), label_dark);
    // A click on the radio button goes through the box in front of it.
    RECT r;
    GetWindowRect(inside, &r);
    host::machine().inject(host::left_click_events((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    Drain();
    EXPECT_EQ(IsDlgButtonChecked(dlg, 31), 1);
    DestroyWindow(dlg);
}

// Columns of a window's client area (as the screen shows it) holding a dark pixel.
std::vector<int> DarkColumns(HWND h) {
    RECT r;
    GetClientRect(h, &r);
    POINT o{0, 0};
    ClientToScreen(h, &o);
    HDC screen = GetDC(nullptr);
    std::vector<int> cols;
    for (int x = 0; x < r.right; ++x)
        for (int y = 0; y < r.bottom; ++y)
            if (GetPixel(screen, o.x + x, o.y + y) == 0) {
                cols.push_back(x);
                break;
            }
    ReleaseDC(nullptr, screen);
    return cols;
}

TEST_F(DialogTest, StaticTextExpandsTabsAndKeepsAValueInItsField) {
    HWND dlg = CreateDialog(nullptr, "Group", main_, Proc());
    ASSERT_TRUE(dlg);
    ShowWindow(dlg, SW_SHOW);
    HWND label = GetDlgItem(dlg, 32);
    int bx = LOWORD(GetDialogBaseUnits());
    TEXTMETRIC tm;
    HDC dc = GetDC(label);
    GetTextMetrics(dc, &tm);
    ReleaseDC(label, dc);
    const int stop = 8 * tm.tmAveCharWidth;
    // A result field of 35 dialog units: number, tab, unit. The unit does
    // not fit after the tab stop; the number stays on the field's one line.
    SetWindowPos(label, nullptr, 0, 0, 35 * bx / 4, tm.tmHeight, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowText(label, "    0.52\tms");
    UpdateWindow(dlg);
    std::vector<int> cols = DarkColumns(label);
    ASSERT_FALSE(cols.empty()) << "the value is not shown";
    EXPECT_GT(cols.front(), 0);  // after the leading blanks
    // Wide enough: the text after the tab starts at the tab stop.
    SetWindowPos(label, nullptr, 0, 0, 3 * stop, tm.tmHeight, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowText(label, "x\tms");
    UpdateWindow(dlg);
    cols = DarkColumns(label);
    ASSERT_FALSE(cols.empty());
    EXPECT_LT(cols.front(), stop / 2);
    int after = 0;
    for (int x : cols) after += x >= stop;
    EXPECT_GT(after, 4);
    for (int x : cols) EXPECT_TRUE(x < stop / 2 || x >= stop) << x;  // nothing drawn for the tab
    DestroyWindow(dlg);
}

TEST_F(DialogTest, DisablingAWindowKeepsWhatItDrew) {
    HDC dc = GetDC(main_);
    RECT r{10, 10, 60, 40};
    FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
    ReleaseDC(main_, dc);
    for (BOOL enable : {FALSE, TRUE}) {
        EnableWindow(main_, enable);
        Drain();
        dc = GetDC(main_);
        EXPECT_EQ(GetPixel(dc, 30, 20), 0u) << "enable " << enable;
        ReleaseDC(main_, dc);
    }
}

// Dialogs keep the screen under them (CS_SAVEBITS): a test's drawing comes
// back whole when its dialog goes, unless the dialog or a window below it
// moved meanwhile, which makes the kept bits out of date.
TEST_F(DialogTest, AClosedDialogPutsBackWhatWasUnderIt) {
    enum Change { None, DialogMoved, BelowResized };
    for (Change change : {None, DialogMoved, BelowResized}) {
        SCOPED_TRACE(change);
        SetWindowPos(main_, nullptr, 0, 0, 600, 400, SWP_NOZORDER);
        HDC dc = GetDC(main_);
        RECT all;
        GetClientRect(main_, &all);
        FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
        ReleaseDC(main_, dc);
        Drain();
        HWND dlg = CreateDialog(nullptr, "Test", main_, Proc());
        ASSERT_TRUE(dlg);
        ShowWindow(dlg, SW_SHOWNORMAL);
        UpdateWindow(dlg);
        RECT at;
        GetWindowRect(dlg, &at);
        POINT mid{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
        ScreenToClient(main_, &mid);
        if (change == DialogMoved)
            SetWindowPos(dlg, nullptr, at.left + 40, at.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        if (change == BelowResized)
            SetWindowPos(main_, nullptr, 0, 0, 620, 410, SWP_NOMOVE | SWP_NOZORDER);
        Drain();
        dc = GetDC(main_);
        all.right = 620, all.bottom = 410;
        FillRect(dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));  // what a test draws meanwhile
        ReleaseDC(main_, dc);
        DestroyWindow(dlg);
        RECT update;
        EXPECT_EQ(GetUpdateRect(main_, &update, FALSE) != 0, change != None);
        Drain();
        dc = GetDC(main_);
        // Put back, or repainted in the class's white.
        EXPECT_EQ(GetPixel(dc, mid.x, mid.y), change != None ? RGB(255, 255, 255) : 0u);
        ReleaseDC(main_, dc);
    }
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    Press("Enter");
    EXPECT_EQ(DialogBox(nullptr, "Test", main_, Proc()), IDOK);
    Press("Escape");
    EXPECT_EQ(DialogBox(nullptr, "Test", main_, Proc()), IDCANCEL);
    // Tab to "Other" and Space presses it.
    for (int i = 0; i < 6; ++i) Press("Tab");  // edit -> radio -> Auto -> Plain -> OK -> Cancel -> Other
    Press("Space");
    EXPECT_EQ(DialogBox(nullptr, "Test", main_, Proc()), 20);
    EXPECT_TRUE(IsWindowEnabled(main_));  // the owner is enabled again
    EXPECT_EQ(GetActiveWindow(), main_);
}

TEST_F(DialogTest, RadioGroupsAndCheckBoxes) {
    HWND dlg = CreateDialog(nullptr, "Test", main_, Proc());
    CheckRadioButton(dlg, 11, 13, 12);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 11), 0);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 12), 1);
    // Arrows move within the group and check the automatic radio buttons.
    SetFocus(GetDlgItem(dlg, 12));
    Press("Down");
    MSG m;
    while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE))
        if (!IsDialogMessage(dlg, &m)) DispatchMessage(&m);
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 13));
    EXPECT_EQ(IsDlgButtonChecked(dlg, 12), 0);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 13), 1);
    // A click on an automatic check box toggles it and tells the dialog; a plain one only tells.
    Commands().clear();
    for (int id : {14, 15}) {
        HWND b = GetDlgItem(dlg, id);
        SendMessage(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(2, 2));
        SendMessage(b, WM_LBUTTONUP, 0, MAKELONG(2, 2));
    }
    EXPECT_EQ(IsDlgButtonChecked(dlg, 14), 1);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 15), 0);
    EXPECT_EQ(Commands(), (std::vector<WORD>{14, 15}));
    // Released outside: no click.
    HWND b = GetDlgItem(dlg, 14);
    SendMessage(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(2, 2));
    SendMessage(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(500, 2));
    SendMessage(b, WM_LBUTTONUP, 0, MAKELONG(500, 2));
    EXPECT_EQ(IsDlgButtonChecked(dlg, 14), 1);
    DestroyWindow(dlg);
}

TEST_F(DialogTest, EditLimitsAndTexts) {
    HWND dlg = CreateDialog(nullptr, "Test", main_, Proc());
    HWND e = GetDlgItem(dlg, 10);
    char buf[64];
    GetDlgItemText(dlg, 10, buf, sizeof buf);
    EXPECT_STREQ(buf, "abc");
    SendMessage(e, EM_LIMITTEXT, 5, 0);
    SendMessage(e, EM_SETSEL, 0, MAKELONG(3, 3));
    for (char c : std::string("defgh")) SendMessage(e, WM_CHAR, static_cast<WORD>(c), 0);
    GetDlgItemText(dlg, 10, buf, sizeof buf);
    EXPECT_STREQ(buf, "abcde");  // the limit holds
    SendMessage(e, WM_CHAR, 8, 0);  // backspace
    GetDlgItemText(dlg, 10, buf, sizeof buf);
    EXPECT_STREQ(buf, "abcd");
    // A short buffer gets a shortened, terminated text.
    EXPECT_EQ(GetDlgItemText(dlg, 10, buf, 3), 2);
    EXPECT_STREQ(buf, "ab");
    SetDlgItemInt(dlg, 10, static_cast<WORD>(-42), TRUE);
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int16_t>(GetDlgItemInt(dlg, 10, &ok, TRUE)), -42);
    EXPECT_TRUE(ok);
    DestroyWindow(dlg);
}

// Every printable character a person types, by its key on the keyboard
// (Shift where the key needs it), reaches the edit through the dialog
// manager: Space included, which is also the key that presses buttons.
TEST_F(DialogTest, EveryPrintableKeyReachesTheEdit) {
    std::string typed;
    for (int c = ' '; c <= '~'; ++c) typed += static_cast<char>(c);
    host::machine().inject(host::typing_events(typed));  // replaces the selected text
    Press("Enter");
    EXPECT_EQ(DialogBox(nullptr, "Test", main_, Proc()), IDOK);
    EXPECT_EQ(TextAtOk(), typed);
}

TEST_F(DialogTest, ListBoxKeepsItsItems) {
    HWND dlg = CreateDialog(nullptr, "Test", main_, Proc());
    for (const char* s : {"pear", "apple", "fig"}) SendDlgItemMessage(dlg, 16, LB_ADDSTRING, 0, PtrToLParam(s));
    EXPECT_EQ(SendDlgItemMessage(dlg, 16, LB_GETCOUNT, 0, 0), 3);
    char buf[32];
    std::vector<std::string> items;
    for (int i = 0; i < 3; ++i) {
        SendDlgItemMessage(dlg, 16, LB_GETTEXT, static_cast<WORD>(i), PtrToLParam(buf));
        items.push_back(buf);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"apple", "fig", "pear"}));  // sorted
    EXPECT_EQ(SendDlgItemMessage(dlg, 16, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendDlgItemMessage(dlg, 16, LB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(SendDlgItemMessage(dlg, 16, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendDlgItemMessage(dlg, 16, LB_SETCURSEL, 9, 0), LB_ERR);
    EXPECT_EQ(SendDlgItemMessage(dlg, 16, LB_FINDSTRING, static_cast<WORD>(-1), PtrToLParam("fi")), 1);
    SendDlgItemMessage(dlg, 16, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendDlgItemMessage(dlg, 16, LB_GETCOUNT, 0, 0), 0);
    DestroyWindow(dlg);
}

TEST_F(DialogTest, MessageBoxAnswersByItsButtons) {
    Press("Enter");
    EXPECT_EQ(MessageBox(main_, "Cancel remaining tests?", "Run All Tests", MB_YESNO | MB_ICONQUESTION), IDYES);
    Press("N");
    EXPECT_EQ(MessageBox(main_, "Again?", "Q", MB_YESNO), IDNO);
    Press("Escape");  // Yes/No boxes ignore Escape; Enter then takes the default
    Press("Enter");
    EXPECT_EQ(MessageBox(main_, "Again?", "Q", MB_YESNO | MB_DEFBUTTON2), IDNO);
    Press("Escape");
    EXPECT_EQ(MessageBox(main_, "Note", "ERROR", MB_OK), IDOK);
}

// Each display mode has the system font and dialog units of such a screen,
// and the largest dialogs of a program (a start-up box of 223 x 205 units,
// a captioned grid of 219 x 199) open wholly on it.
TEST(DialogUnits, FollowTheDisplayModeAndTheLargestDialogsFit) {
    ResourceTable t;
    t.dialogs.push_back({"Tall", WS_POPUP | WS_DLGFRAME, 46, 3, 223, 205, nullptr, {}});
    t.dialogs.push_back({"Grid", WS_POPUP | WS_CAPTION, 41, 11, 219, 199, "Grid", {}});
    for (host::DisplayMode mode :
         {host::DisplayMode::Ega, host::DisplayMode::Vga, host::DisplayMode::Svga, host::DisplayMode::Xga}) {
        const host::DisplayInfo& d = host::display_info(mode);
        SCOPED_TRACE(d.name);
        win::user::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.display = mode;
        host::start(o);
        win::OverrideResources(&t);
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "Main";
        ASSERT_TRUE(RegisterClass(&wc));
        HWND main = CreateWindow("Main", "Main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                                 nullptr);
        ShowWindow(main, SW_SHOWMAXIMIZED);
        EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, d.system_font_height));
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        TEXTMETRIC tm;
        GetTextMetrics(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        EXPECT_EQ(tm.tmHeight, d.system_font_height);
        for (const char* name : {"Tall", "Grid"}) {
            HWND dlg = CreateDialog(nullptr, name, main, Proc());
            ASSERT_TRUE(dlg) << name;
            RECT r;
            GetWindowRect(dlg, &r);
            EXPECT_GE(r.top, 0) << name;
            EXPECT_LE(r.bottom, d.height) << name;
            EXPECT_LE(r.right, d.width) << name;
            DestroyWindow(dlg);
        }
    }
    win::user::ResetForTests();
    win::OverrideResources(nullptr);
}
