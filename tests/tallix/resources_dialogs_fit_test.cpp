// Every dialog of tallix fits on the screen of each display mode: dialog
// units follow the default font, whose cell is 12 pels on the 350-line EGA
// and 16 (as it always was) on the others.
#include <gtest/gtest.h>

#include "host/machine.h"
#include "pm/win_internal.h"
#include "resources/tallix_resources.h"

namespace {

MRESULT EXPENTRY FitDlgProc(HWND dlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return WinDefDlgProc(dlg, msg, mp1, mp2);
}

TEST(TallixDialogs, FitOnTheScreenOfEachDisplayMode) {
    (void)PmProgramResources();
    std::vector<PmDialogTemplate> shell = TallixShellDialogs();
    std::vector<PmDialogTemplate> results = TallixResultDialogs();
    struct Case {
        host::DisplayMode mode;
        int char_w, char_h;        // the default font's average width and cell
        int startup_w, startup_h;  // the start-up box, 200 x 232 units
    };
    for (const Case& c : {Case{host::DisplayMode::Ega, 5, 12, 250, 348},
                          Case{host::DisplayMode::Vga, 7, 16, 350, 464},
                          Case{host::DisplayMode::Svga, 7, 16, 350, 464},
                          Case{host::DisplayMode::Xga, 7, 16, 350, 464}}) {
        const host::DisplayInfo& info = host::display_info(c.mode);
        SCOPED_TRACE(info.name);
        pm::wm::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.display = c.mode;
        o.program = "tallix_tests";
        host::start(o);
        HAB hab = WinInitialize(0);
        HMQ hmq = WinCreateMsgQueue(hab, 0);
        EXPECT_EQ(pm::wm::M().char_w, c.char_w);
        EXPECT_EQ(pm::wm::M().char_h, c.char_h);
        FONTMETRICS fm;
        HPS ps = WinGetPS(HWND_DESKTOP);
        GpiQueryFontMetrics(ps, sizeof fm, &fm);
        WinReleasePS(ps);
        EXPECT_EQ(fm.lMaxBaselineExt, c.char_h);
        auto open = [](const PmDialogTemplate& t, SWP& swp) {
            HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, FitDlgProc, NULLHANDLE, t.id, nullptr);
            if (!dlg) return false;
            WinQueryWindowPos(dlg, &swp);
            WinDestroyWindow(dlg);
            return true;
        };
        // The shell's boxes open wholly on the screen where their templates put them.
        for (const PmDialogTemplate& t : shell) {
            SWP swp;
            ASSERT_TRUE(open(t, swp)) << t.id;
            EXPECT_GE(swp.x, 0) << t.id;
            EXPECT_GE(swp.y, 0) << t.id;
            EXPECT_LE(swp.x + swp.cx, info.width) << t.id;
            EXPECT_LE(swp.y + swp.cy, info.height) << t.id;
            if (t.id == 101) {
                EXPECT_EQ(swp.cx, c.startup_w);
                EXPECT_EQ(swp.cy, c.startup_h);
            }
        }
        // A result box is no larger than the screen.
        for (const PmDialogTemplate& t : results) {
            SWP swp;
            ASSERT_TRUE(open(t, swp)) << t.id;
            EXPECT_LE(swp.cx, info.width) << t.id;
            EXPECT_LE(swp.cy, info.height) << t.id;
        }
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }
    pm::wm::ResetForTests();
}

}  // namespace
