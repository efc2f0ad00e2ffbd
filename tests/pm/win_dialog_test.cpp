// Dialogs from templates: dialog units, ids, the focus the dialog manager
// gives and moves, notifications, and the modal loop's result.
#include "pm/win_control.h"
#include "win_fixture.h"

namespace {

// Item order matters here, because Tab follows it. The static text comes first but has no
// WS_TABSTOP, so entry field 272 is the first stop. Button 263 has none either and is reached
// inside the group that 262 opens with WS_GROUP.
PmDialogTemplate OptionsTemplate() {
    PmDialogTemplate d;
    d.id = 41;
    d.style = FS_DLGBORDER | WS_VISIBLE;
    d.x = 20, d.y = 10, d.cx = 160, d.cy = 100;
    d.items = {
        {WC_STATIC, "File ~Name:", 273, SS_TEXT | DT_MNEMONIC | WS_VISIBLE, 8, 80, 50, 8},
        {WC_ENTRYFIELD, "tallix.txt", 272, WS_TABSTOP | WS_VISIBLE, 60, 80, 90, 8},
        {WC_BUTTON, "Yes", 262, BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 8, 60, 40, 10},
        {WC_BUTTON, "No", 263, BS_RADIOBUTTON | WS_VISIBLE, 50, 60, 40, 10},
        {WC_BUTTON, "~Auto", 264, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 8, 40, 60,
         10},
        {WC_BUTTON, "OK", DID_OK, BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP | WS_VISIBLE,
         16, 8, 50, 14},
        {WC_BUTTON, "Cancel", DID_CANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 90, 8, 50, 14},
    };
    return d;
}

// For WM_CONTROL, id and code are the two halves of mp1. For WM_COMMAND, code is the low half of
// mp2, the command's source.
struct Seen2 {
    USHORT msg, id, code;
};
std::vector<Seen2> g_dlg_log;
HWND g_init_focus = 0;
USHORT g_init_id = 0;

// A click on 263 arrives as WM_CONTROL and makes the loop send BM_SETCHECK 0 to 262 and 1 to 263,
// so one button of the pair stays checked.
MRESULT EXPENTRY OptionsProc(HWND dlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            g_init_focus = HWNDFROMMP(mp1);
            g_init_id = WinQueryWindowUShort(dlg, QWS_ID);
            // FALSE says the procedure has not moved the focus itself, so the dialog manager gives
            // it to the window named in mp1.
            return MRFROMSHORT(FALSE);
        case WM_CONTROL:
            // The entry field's own notifications stay out of the log. Otherwise they could come
            // before the click that the tests expect at index 0.
            if (SHORT1FROMMP(mp1) != 272)
                g_dlg_log.push_back({msg, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
            // Radio buttons that do not check themselves: the procedure does.
            if (SHORT1FROMMP(mp1) == 262 || SHORT1FROMMP(mp1) == 263)
                for (USHORT id = 262; id <= 263; ++id)
                    WinSendDlgItemMsg(dlg, id, BM_SETCHECK, MPFROMSHORT(id == SHORT1FROMMP(mp1)),
                                      0);
            return 0;
        case WM_COMMAND:
            g_dlg_log.push_back({msg, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)});
            // The command must still reach WinDefDlgProc, which dismisses the dialog with the
            // command's id. Returning here would leave WinProcessDlg looping.
            break;
        default:
            break;
    }
    return WinDefDlgProc(dlg, msg, mp1, mp2);
}

// This only injects the events. They take effect once Pump or the dialog's modal loop dispatches
// messages.
void Key(host::KeyStroke k) {
    host::machine().inject(host::keystroke_events(k));
}

// The frame rectangle is already in screen coordinates with y growing downwards, so its centre
// needs no mapping. The handle must name a live window.
void ClickOn(HWND h) {
    raster::Rect r = pm::wm::W(h)->node.frame;
    host::machine().inject(host::left_click_events((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

}  // namespace

class PmDialogTest : public PmWinTest {
  protected:
    // The base SetUp has to run first, since it resets the window manager and starts the machine.
    // Its TearDown withdraws the resources while res still exists.
    void SetUp() override {
        PmWinTest::SetUp();
        res.dialogs.push_back(OptionsTemplate());
        pm::override_resources(&res);
        g_dlg_log.clear();
        g_init_focus = 0;
        g_init_id = 0;
    }
    PmResourceTable res;
};

TEST_F(PmDialogTest, ControlsTakeTheirIdsPlacesAndTheFirstTabStopTheFocus) {
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, OptionsProc, 0, 41, nullptr);
    ASSERT_TRUE(dlg);
    EXPECT_EQ(g_init_id, 41);
    HWND entry = WinWindowFromID(dlg, 272);
    ASSERT_TRUE(entry);
    EXPECT_EQ(g_init_focus, entry);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), entry);
    EXPECT_EQ(WinQueryWindowUShort(entry, QWS_ID), 272);
    char text[32];
    WinQueryDlgItemText(dlg, 272, sizeof text, text);
    EXPECT_STREQ(text, "tallix.txt");
    // Dialog units: the entry field sits 60 across and 80 up from the dialog's corner.
    RECTL r;
    // A window's rectangle starts at its own (0, 0), so the right and top edges are the template's
    // width of 90 and height of 8 after conversion.
    WinQueryWindowRect(entry, &r);
    EXPECT_EQ(r.xRight, pm::wm::DuX(90));
    EXPECT_EQ(r.yTop, pm::wm::DuY(8));
    POINTL p{0, 0};
    WinMapWindowPoints(entry, dlg, &p, 1);
    EXPECT_EQ(p.x, pm::wm::DuX(60));
    EXPECT_EQ(p.y, pm::wm::DuY(80));
    // Tab walks the tab stops in template order; the texts' ids are theirs.
    Key({host::vk::Tab, 0});
    Pump();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), WinWindowFromID(dlg, 262));
    Key({host::vk::Tab, host::ModShift});
    Pump();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), entry);
    // A mnemonic with Alt moves to and presses its control.
    Key({'A', host::ModAlt});
    Pump();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), WinWindowFromID(dlg, 264));
    // The procedure sets checks only for 262 and 263, so this one comes from the automatic check
    // box itself.
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, 264, BM_QUERYCHECK, 0, 0)), 1);
    WinDestroyWindow(dlg);
}

TEST_F(PmDialogTest, ClicksNotifyTheProcedureAndEnterEndsTheLoopWithTheDefault) {
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, OptionsProc, 0, 41, nullptr);
    ASSERT_TRUE(dlg);
    ClickOn(WinWindowFromID(dlg, 263));
    Key({host::vk::Return, 0});
    // The click and the Enter key are both waiting by now. The modal loop handles them in that
    // order and returns the id that dismissed the dialog.
    USHORT result = WinProcessDlg(dlg);
    EXPECT_EQ(result, DID_OK);
    ASSERT_GE(g_dlg_log.size(), 2u);
    EXPECT_EQ(g_dlg_log[0].msg, WM_CONTROL);
    EXPECT_EQ(g_dlg_log[0].id, 263);
    EXPECT_EQ(g_dlg_log[0].code, BN_CLICKED);
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, 263, BM_QUERYCHECK, 0, 0)), 1);
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg, 262, BM_QUERYCHECK, 0, 0)), 0);
    EXPECT_EQ(g_dlg_log.back().msg, WM_COMMAND);
    EXPECT_EQ(g_dlg_log.back().id, DID_OK);
    EXPECT_FALSE(WinIsWindowVisible(dlg));  // dismissed: hidden, not yet destroyed
    int windows = pm::live_objects(pm::Kind::Window);
    EXPECT_TRUE(WinDestroyWindow(dlg));
    // The dialog and its seven controls make eight windows, so the count has to fall by more than
    // 7.
    EXPECT_LT(pm::live_objects(pm::Kind::Window), windows - 7);
    // Escape cancels.
    dlg = WinLoadDlg(HWND_DESKTOP, 0, OptionsProc, 0, 41, nullptr);
    Key({host::vk::Escape, 0});
    EXPECT_EQ(WinProcessDlg(dlg), DID_CANCEL);
    WinDestroyWindow(dlg);
}

// Every printable character a person types, by its key on the keyboard
// (Shift where the key needs it), reaches the entry field: Space included,
// which is also the key that presses buttons.
TEST_F(PmDialogTest, EveryPrintableKeyReachesTheEntryField) {
    std::string typed;
    for (int c = ' '; c <= '~'; ++c) typed += static_cast<char>(c);
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, OptionsProc, 0, 41, nullptr);
    ASSERT_TRUE(dlg);
    WinSendDlgItemMsg(dlg, 272, EM_SETTEXTLIMIT, MPFROMSHORT(200), 0);
    host::machine().inject(host::typing_events(typed));  // replaces the selected text
    Key({host::vk::Return, 0});
    EXPECT_EQ(WinProcessDlg(dlg), DID_OK);
    char text[256];
    WinQueryDlgItemText(dlg, 272, sizeof text, text);
    EXPECT_EQ(std::string(text), typed);
    WinDestroyWindow(dlg);
}

// An ES_MARGIN field draws its box a margin outside the rectangle it is
// given: the text, the full height of the font, keeps clear of the box on
// every side (a blank line of pels between them).
TEST_F(PmDialogTest, AMarginFieldKeepsItsTextOffTheBox) {
    PmDialogTemplate d;
    d.id = 42;
    d.style = FS_DLGBORDER | WS_VISIBLE;
    d.x = 20, d.y = 10, d.cx = 120, d.cy = 40;
    d.items = {{WC_ENTRYFIELD, "WjgMW", 300, ES_MARGIN | WS_TABSTOP | WS_VISIBLE, 10, 16, 80, 8}};
    res.dialogs.push_back(d);
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, OptionsProc, 0, 42, nullptr);
    ASSERT_TRUE(dlg);
    HWND entry = WinWindowFromID(dlg, 300);
    WinSendMsg(entry, EM_SETSEL, MPFROM2SHORT(5, 5), 0);      // no selection, caret at the end
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, DID_OK));  // no caret either
    WinUpdateWindow(dlg);
    raster::Rect r = pm::wm::W(entry)->node.frame;
    EXPECT_EQ(r.height(), pm::wm::DuY(8) + 2 * pm::wm::EntryMargin());
    const raster::Surface& s = host::machine().screen();
    const raster::ColorSpace cs = host::machine().color_space();
    auto dark = [&](int x, int y) { return raster::pixel_rgb(cs, s.pixel(x, y)) == 0x000000u; };
    // The box one pel in; inside it a ring two pels wide holds no text.
    int text = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
        for (int x = r.left + 2; x < r.right - 2; ++x) {
            bool ring = y < r.top + 4 || y >= r.bottom - 4 || x < r.left + 4 || x >= r.right - 4;
            if (dark(x, y)) {
                EXPECT_FALSE(ring) << "text at " << x - r.left << ", " << y - r.top;
                ++text;
            }
        }
    EXPECT_GT(text, 0);
    EXPECT_TRUE(dark(r.left + 1, (r.top + r.bottom) / 2));  // the box
    WinDestroyWindow(dlg);
}

// A quick second click in a field (a double click) places the caret like
// the first: a click at the start, the caret moved away by the program, and
// a second click at the same spot brings it back to the start.
TEST_F(PmDialogTest, ADoubleClickInAFieldPlacesTheCaret) {
    PmDialogTemplate d;
    d.id = 43;
    d.style = FS_DLGBORDER | WS_VISIBLE;
    d.x = 20, d.y = 10, d.cx = 120, d.cy = 40;
    d.items = {{WC_ENTRYFIELD, "abcdef", 300, WS_TABSTOP | WS_VISIBLE, 10, 16, 100, 8}};
    res.dialogs.push_back(d);
    HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, OptionsProc, 0, 43, nullptr);
    ASSERT_TRUE(dlg);
    HWND entry = WinWindowFromID(dlg, 300);
    WinUpdateWindow(dlg);
    raster::Rect r = pm::wm::W(entry)->node.frame;
    int x = r.left + 1, y = (r.top + r.bottom) / 2;
    host::machine().inject(host::left_click_events(x, y));
    Pump();
    WinSendMsg(entry, EM_SETSEL, MPFROM2SHORT(6, 6), 0);
    host::machine().inject(host::left_click_events(x, y));
    Pump();
    MRESULT sel = WinSendMsg(entry, EM_QUERYSEL, 0, 0);
    EXPECT_EQ(SHORT1FROMMR(sel), 0);
    EXPECT_EQ(SHORT2FROMMR(sel), 0);
    WinDestroyWindow(dlg);
}
