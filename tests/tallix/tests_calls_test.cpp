// Every figure times the work it names. On the virtual clock each platform
// call moves the time one step, so a timed loop's elapsed time is the
// number of calls between its two readings. For every timed loop of Run
// All Tests at multiplier 2, in the program's own main window on VGA: the
// count the average is taken over, and the calls the loop makes (that
// count times the calls per item, plus what the workload repeats per
// pass), against what the recorder measured.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "host/machine.h"
#include "host/measure.h"
#include "pm/pm_resources.h"
#include "pm/win_internal.h"
#include "shell/tallix.h"
#include "tests/families.h"

namespace {

const int kStepUs = 100;

struct Workload {
    long count;  // what the average divides by
    long calls;  // the platform calls of the loop
};

// What the loops depend on besides the client size and M: the calls one
// round of the ten pull-downs and one dialog cycle make (both compound:
// messages to window procedures).
struct Context {
    long W, H, M, menuRoundCalls, dialogCalls;
};

// One fan: a line from the centre to each pel of the outline of
// W/8 .. W - W/8, H/8 .. H - H/8.
long FanLines(const Context& c) {
    return 2 * (c.W - 2 * (c.W / 8)) + 2 * (c.H - 2 * (c.H / 8));
}

// Image Data: rows 36 apart from y = 32 while below H, columns 40 apart
// while left of W, at most 16 of each.
long ImageCells(const Context& c) {
    long rows = 0, columns = 0;
    while (rows < 16 && 32 + 36 * rows < c.H) rows++;
    while (columns < 16 && 40 * columns < c.W) columns++;
    return rows * columns;
}

struct Loop {
    int command;
    int firstRow, lastRow;
    const char* what;
    std::function<Workload(const Context&)> work;
};

// Calls of the same count for items of one call each.
Workload Each(long n, long callsPerItem = 1) {
    return Workload{n, n * callsPerItem};
}

const Loop kLoops[] = {
    {16, 1, 16, "Alignment: 25 x M GpiBitBlts", [](const Context& c) { return Each(25 * c.M); }},
    {32, 1, 2, "Overlap: 4 x M passes of 100 GpiBitBlts",
     [](const Context& c) { return Each(400 * c.M); }},
    {48, 1, 45, "ROP's: 99 x M GpiBitBlts per operation and kind",
     [](const Context& c) { return Each(99 * c.M); }},
    {80, 1, 2, "Screen/Memory: 500 x M GpiBitBlts",
     [](const Context& c) { return Each(500 * c.M); }},
    {17, 1, 4, "Partial Arcs: 96 x M position + GpiPartialArc",
     [](const Context& c) { return Each(96 * c.M, 2); }},
    {33, 1, 8, "Full Arcs: 11 x M position + GpiFullArc",
     [](const Context& c) { return Each(11 * c.M, 2); }},
    {49, 1, 1, "PolySplines: 5 x M position + GpiPolySpline",
     [](const Context& c) { return Each(5 * c.M, 2); }},
    {65, 1, 1, "PolyFillet: 20 x M position + GpiPolyFillet",
     [](const Context& c) { return Each(20 * c.M, 2); }},
    {18, 1, 3, "Single Lines: 100 x M GpiMove + GpiLine",
     [](const Context& c) { return Each(100 * c.M, 2); }},
    {34, 1, 3, "PolyLines: M GpiPolyLines", [](const Context& c) { return Each(c.M); }},
    {50, 1, 1, "All Directions: 6 x M - 1 fans of GpiMove + GpiLine, a colour per fan",
     [](const Context& c) {
         long fans = 6 * c.M - 1, n = fans * FanLines(c);
         return Workload{n, 2 * n + fans};
     }},
    {66, 1, 8, "Wide Lines: 25 x M paths of seven calls",
     [](const Context& c) { return Each(25 * c.M, 7); }},
    {19, 1, 1, "Alternate Fill: 10 x M areas of four calls",
     [](const Context& c) { return Each(10 * c.M, 4); }},
    {35, 1, 1, "Winding Fill: 10 x M areas of four calls",
     [](const Context& c) { return Each(10 * c.M, 4); }},
    {20, 1, 2, "Boxes: M passes of 100 colour + position + GpiBox and one GpiErase",
     [](const Context& c) {
         return Workload{100 * c.M, c.M * (100 * 3 + 1)};
     }},
    {36, 1, 1, "Random: 500 x M colour + position + GpiBox",
     [](const Context& c) { return Each(500 * c.M, 3); }},
    {52, 1, 16, "Patterns: M GpiBoxes per pattern", [](const Context& c) { return Each(c.M); }},
    {21, 1, 15, "Image Fonts: 100 x M GpiCharStringAt per font",
     [](const Context& c) { return Each(100 * c.M); }},
    {37, 1, 1,
     "Mixed Fonts: M passes of 6 groups: a plain line (2 calls) and three mixed lines (12)",
     [](const Context& c) {
         return Workload{24 * c.M, c.M * 6 * (2 + 3 * 12)};
     }},
    {53, 1, 1, "Greyed Text: 100 x M WinDrawText",
     [](const Context& c) { return Each(100 * c.M); }},
    {69, 1, 2, "Background Mix: 100 x M GpiCharStringAt per mix",
     [](const Context& c) { return Each(100 * c.M); }},
    {85, 1, 1, "Extended Text: 24 x M GpiCharStringPosAt",
     [](const Context& c) { return Each(24 * c.M); }},
    {22, 1, 2, "Set/Query Current Position: 1000 x M calls",
     [](const Context& c) { return Each(1000 * c.M); }},
    {38, 1, 5, "Markers: 10 x M GpiPolyMarker per symbol",
     [](const Context& c) { return Each(10 * c.M); }},
    {54, 1, 11, "Stretch: 10 x M GpiBitBlts per size",
     [](const Context& c) { return Each(10 * c.M); }},
    {70, 1, 1, "Image Data: M grids of attributes + position + GpiImage, counted as 256 x M",
     [](const Context& c) {
         return Workload{256 * c.M, c.M * ImageCells(c) * 3};
     }},
    {23, 1, 1, "Menus: 10 x M rounds of the ten pull-downs",
     [](const Context& c) {
         return Workload{100 * c.M, 10 * c.M * c.menuRoundCalls};
     }},
    {39, 1, 1, "Dialogue Boxes: 10 x M dialog cycles",
     [](const Context& c) {
         return Workload{10 * c.M, 10 * c.M * c.dialogCalls};
     }},
    {55, 1, 1, "Rubber Banding: M passes of 200 steps of two position + GpiBox, counted as 100 x M",
     [](const Context& c) {
         return Workload{100 * c.M, c.M * 200 * 4};
     }},
    {71, 1, 2, "Scroll Window: 100 x M WinScrollWindow + GpiCharStringAt",
     [](const Context& c) { return Each(100 * c.M, 2); }},
    {87, 1, 1, "Clear Window: 50 x M GpiErase", [](const Context& c) { return Each(50 * c.M); }},
    {24, 1, 1, "Complex Clipping: 500 x M GpiBitBlts",
     [](const Context& c) { return Each(500 * c.M); }},
    {24, 2, 2, "Complex Clipping: M fans of GpiMove + GpiLine",
     [](const Context& c) { return Each(c.M * FanLines(c), 2); }},
    {24, 3, 3, "Complex Clipping: 50 x M GpiCharStringAt",
     [](const Context& c) { return Each(50 * c.M); }},
    {40, 1, 1, "Region Clipping: 500 x M GpiBitBlts",
     [](const Context& c) { return Each(500 * c.M); }},
    {40, 2, 2, "Region Clipping: M fans of GpiMove + GpiLine",
     [](const Context& c) { return Each(c.M * FanLines(c), 2); }},
    {40, 3, 3, "Region Clipping: 50 x M GpiCharStringAt",
     [](const Context& c) { return Each(50 * c.M); }},
};

// The program's main window as its start-up makes it (the dialog robot
// closes the start-up box), on a machine that keeps the measurements.
class MainWindow {
  public:
    MainWindow() {
        (void)PmProgramResources();
        pm::wm::ResetForTests();
        char folder[] = "/tmp/tallix_calls_XXXXXX";
        if (mkdtemp(folder)) dir_ = folder;
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.clock = host::ClockKind::Virtual;
        o.clock_step_us = kStepUs;
        o.auto_dismiss = true;
        o.measure_dir = dir_;
        o.program = "tallix_tests";
        host::start(o);
        AnchorBlock = WinInitialize(0);
        MessageQueue = WinCreateMsgQueue(AnchorBlock, 0);
        WinRegisterClass(AnchorBlock, (PCSZ) "Tallix", TALLIXWNDPROC, CS_SIZEREDRAW, 0);
        ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                      FCF_BORDER | FCF_ACCELTABLE;
        MainFrame = WinCreateStdWindow(HWND_DESKTOP, FS_ICON | FS_TASKLIST, &flags, (PCSZ) "Tallix",
                                       (PCSZ) "", 0L, NULLHANDLE, 1, &MainClient);
        SHORT cx = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
        SHORT cy = (SHORT)WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
        WinSetWindowPos(MainFrame, NULLHANDLE, 0, 0, cx, cy,
                        SWP_SIZE | SWP_MOVE | SWP_ACTIVATE | SWP_MAXIMIZE);
        WinShowWindow(MainFrame, TRUE);
        SEL global, local;
        DosGetInfoSeg(&global, &local);
        InfoSegment = MAKEP(global, 0);
        ShowResults = 0;
        FileMode = 0;
    }
    ~MainWindow() {
        WinDestroyWindow(MainFrame);
        MainFrame = MainClient = NULLHANDLE;
        WinDestroyMsgQueue(MessageQueue);
        WinTerminate(AnchorBlock);
        pm::wm::ResetForTests();
        IterationMultiplier = 1;
        ShowResults = 1;
        host::shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

  private:
    std::string dir_;
};

long CallsOf(const std::function<void()>& work) {
    uint64_t before = host::machine().platform_calls();
    work();
    return (long)(host::machine().platform_calls() - before);
}

// One round of the ten pull-downs after a first round, as Menus times it.
long CallsOfOneMenuRound() {
    HWND menu = WinWindowFromID(MainFrame, FID_MENU);
    auto round = [menu] {
        for (SHORT k = 0; k < 10; k++)
            WinSendMsg(menu, MM_SELECTITEM, MPFROM2SHORT(k, FALSE), (MPARAM)0);
    };
    round();
    long calls = CallsOf(round);
    WinSendMsg(menu, MM_SELECTITEM, MPFROM2SHORT(MIT_NONE, FALSE), (MPARAM)0);
    return calls;
}

// One cycle of the test dialog after a first one, as Dialogue Boxes times it.
long CallsOfOneDialogCycle() {
    auto cycle = [] {
        HWND dialog = WinLoadDlg(HWND_DESKTOP, MainFrame, TESTDLGPROC, NULLHANDLE, 888, NULL);
        WinShowWindow(dialog, TRUE);
        WinUpdateWindow(dialog);
        WinDestroyWindow(dialog);
    };
    cycle();
    return CallsOf(cycle);
}

TEST(TallixCalls, EveryTimedLoopOfRunAllMakesTheCallsItsWorkloadNames) {
    MainWindow window;
    Context c{ClientWidth, ClientHeight, 2, CallsOfOneMenuRound(), CallsOfOneDialogCycle()};
    ASSERT_GT(c.W, 600);
    ASSERT_GT(c.H, 400);
    ASSERT_GE(c.menuRoundCalls, 10);
    ASSERT_GT(c.dialogCalls, 4);

    IterationMultiplier = (USHORT)c.M;
    WinSendMsg(MainClient, WM_COMMAND, MPFROM2SHORT(57, 0), (MPARAM)0);

    std::map<std::pair<int, int>, int> seen;
    for (const host::Measurement& m : host::machine().recorder().records()) {
        const Loop* loop = nullptr;
        for (const Loop& l : kLoops)
            if (l.command == m.command && m.row >= l.firstRow && m.row <= l.lastRow) loop = &l;
        ASSERT_NE(loop, nullptr) << "a loop no workload names: " << m.command << "/" << m.row;
        seen[std::make_pair(m.command, m.row)]++;
        Workload w = loop->work(c);
        SCOPED_TRACE(std::string(loop->what) + ", row " + std::to_string(m.row) + " on " +
                     std::to_string(c.W) + " x " + std::to_string(c.H));
        EXPECT_EQ((long)m.calls, w.count);
        EXPECT_EQ(m.elapsed_ns % (kStepUs * 1000), 0u);
        EXPECT_EQ((long)(m.elapsed_ns / (kStepUs * 1000)), w.calls);
    }
    for (const Loop& l : kLoops)
        for (int row = l.firstRow; row <= l.lastRow; row++)
            EXPECT_EQ(seen[std::make_pair(l.command, row)], 1) << l.what << ", row " << row;
}

}  // namespace
