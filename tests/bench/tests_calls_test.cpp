// Every figure times the work it names. On the virtual clock each platform
// call moves the time one step, so a timed loop's elapsed time is the
// number of calls between its two stamps. For every timed loop of Run All
// Tests at Multiplier 2 on a 640 x 440 client: the count the average is
// taken over, and the calls the loop makes (that count times the calls per
// item, plus the set-up calls the workload repeats per pass), against what
// the recorder measured.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "host/machine.h"
#include "host/measure.h"
#include "tests/families.h"
#include "tests_fixture.h"

namespace {

const int kStepUs = 100;

// The second stamp's own calls before it reads the clock: the stopwatch's
// GetPixel and GetTickCount.
const long kStamp = 2;

struct Workload {
    long count;  // what the average divides by
    long calls;  // the platform calls of the loop
};

// What the test needs to know of the machine besides W, H and M: the
// system font's height (Mixed Fonts fills the window with its lines) and
// the calls one show-and-destroy of the test dialog makes.
struct Context {
    long W, H, M, fontHeight, dialogCalls;
};

// The lines a star makes from the centre to every pixel of the outline of
// the rectangle W/8 .. W - W/8, H/8 .. H - H/8.
long StarLines(const Context& c) {
    return 2 * (c.W - 2 * (c.W / 8)) + 2 * (c.H - 2 * (c.H / 8));
}

// Mixed Fonts, one pass: H / h groups of four lines; the first line of a
// group is always drawn (a font and the sentence), each of the other three
// only while it starts above the last line, the second with five font
// changes and six pieces, the third and fourth with six of each.
long MixedFontsPassCalls(const Context& c) {
    long h = c.fontHeight, calls = 0;
    for (long g = 0, y = 0; g < c.H / h; g++) {
        calls += 2;
        y += h;
        if (y < c.H - h) calls += 11;
        y += h;
        if (y < c.H - h) calls += 12;
        y += h;
        if (y < c.H - h) calls += 12, y += h;
    }
    return calls;
}

// Image Data, one pass: rows 36 apart from y = 32 while above H - 24,
// columns 40 apart while left of W - 40, at most 16 of each.
long ImageRows(const Context& c) {
    long r = 0;
    while (r < 16 && 32 + 36 * r < c.H - 24) r++;
    return r;
}
long ImageColumns(const Context& c) {
    long n = 0;
    while (n < 16 && 40 * n < c.W - 40) n++;
    return n;
}

struct Loop {
    int command;
    int firstRow, lastRow;  // the rows of the results file this loop shape fills
    const char* what;
    std::function<Workload(const Context&, int row)> work;
};

// Per item: the calls the workload names for one counted item. Per pass:
// pens, brushes and colours the loop selects between passes.
const Loop kLoops[] = {
    {16, 1, 16, "Alignment: S x S BitBlts, 500 x M for S <= 64, else 50 x M",
     [](const Context& c, int row) {
         long n = ((row - 1) % 4 < 2 ? 500 : 50) * c.M;
         return Workload{n, n};
     }},
    {32, 1, 1, "Overlap horizontal: 10 x M passes of 2 x (W - 128) / 8 BitBlts",
     [](const Context& c, int) {
         long n = 10 * c.M * 2 * ((c.W - 128) / 8);
         return Workload{n, n};
     }},
    {32, 2, 2, "Overlap vertical: 10 x M passes of 2 x (H - 128) / 4 BitBlts",
     [](const Context& c, int) {
         long n = 10 * c.M * 2 * ((c.H - 128) / 4);
         return Workload{n, n};
     }},
    {48, 1, 45, "ROP's: 100 x M BitBlts per operation and transfer kind",
     [](const Context& c, int) {
         return Workload{100 * c.M, 100 * c.M};
     }},
    {80, 1, 2, "Screen/Memory: 500 x M BitBlts to the random points",
     [](const Context& c, int) {
         return Workload{500 * c.M, 500 * c.M};
     }},
    {17, 1, 2,
     "Partial Arcs: 50 x M lower and 50 x M x M upper Arcs, a pen per pass and one between",
     [](const Context& c, int) {
         long n = 50 * c.M + 50 * c.M * c.M;
         return Workload{n, n + 2 * c.M + 1};
     }},
    {33, 1, 2, "Full Arcs: 50 x M Ellipses, a pen per pass",
     [](const Context& c, int) {
         return Workload{50 * c.M, 50 * c.M + c.M};
     }},
    {18, 1, 3, "Single Lines: 5000 x M MoveTo + LineTo, a pen per pass",
     [](const Context& c, int) {
         return Workload{5000 * c.M, 2 * 5000 * c.M + c.M};
     }},
    {34, 1, 3, "PolyLines: 50 x M Polylines of 100 lines, a pen per pass",
     [](const Context& c, int) {
         return Workload{5000 * c.M, 50 * c.M + c.M};
     }},
    {50, 1, 1, "All Directions: 6 x M - 1 stars of MoveTo + LineTo, a pen per star",
     [](const Context& c, int) {
         long stars = 6 * c.M - 1, n = stars * StarLines(c);
         return Workload{n, 2 * n + stars};
     }},
    {66, 1, 4, "Wide Lines: 50 x M MoveTo + LineTo, a pen per pass",
     [](const Context& c, int) {
         return Workload{50 * c.M, 2 * 50 * c.M + c.M};
     }},
    {19, 1, 1, "Alternate Fill: 75 x M Polygons, a brush per pass",
     [](const Context& c, int) {
         return Workload{75 * c.M, 75 * c.M + c.M};
     }},
    {35, 1, 1, "Winding Fill: 75 x M Polygons, a brush per pass",
     [](const Context& c, int) {
         return Workload{75 * c.M, 75 * c.M + c.M};
     }},
    {20, 1, 2, "Boxes: 200 x M brush + Rectangle or RoundRect",
     [](const Context& c, int) {
         return Workload{200 * c.M, 2 * 200 * c.M};
     }},
    {36, 1, 1, "Random: 500 x M brush made, selected, Rectangle, put back, deleted",
     [](const Context& c, int) {
         return Workload{500 * c.M, 5 * 500 * c.M};
     }},
    {52, 1, 8, "Patterns: 30 x M FillRects per grey",
     [](const Context& c, int) {
         return Workload{30 * c.M, 30 * c.M};
     }},
    {52, 9, 9, "Patterns: 30 x M FillRects per hatch, six hatches",
     [](const Context& c, int) {
         return Workload{180 * c.M, 180 * c.M};
     }},
    {21, 1, 5, "Image Fonts: 200 x M TextOuts per font",
     [](const Context& c, int) {
         return Workload{200 * c.M, 200 * c.M};
     }},
    {69, 1, 2, "Background Mix: 200 x M TextOuts per mode",
     [](const Context& c, int) {
         return Workload{200 * c.M, 200 * c.M};
     }},
    {53, 1, 1, "Greyed Text: 200 x M GrayStrings",
     [](const Context& c, int) {
         return Workload{200 * c.M, 200 * c.M};
     }},
    {37, 1, 1, "Mixed Fonts: M passes of the window's line groups, counted as 80 x M",
     [](const Context& c, int) {
         return Workload{80 * c.M, c.M * MixedFontsPassCalls(c)};
     }},
    {22, 1, 2, "Set/Query Current Position: 5000 x M MoveTos, then GetCurrentPositions",
     [](const Context& c, int) {
         return Workload{5000 * c.M, 5000 * c.M};
     }},
    {54, 1, 11, "Stretch: 30 x M StretchBlts per size",
     [](const Context& c, int) {
         return Workload{30 * c.M, 30 * c.M};
     }},
    {70, 1, 1,
     "Image Data: 50 x M passes of a text colour and a BitBlt per cell, a background colour per "
     "row",
     [](const Context& c, int) {
         long rows = ImageRows(c), n = 50 * c.M * rows * ImageColumns(c);
         return Workload{n, 2 * n + 50 * c.M * rows};
     }},
    {39, 1, 1, "Dialogue Boxes: 20 x M DialogBoxes",
     [](const Context& c, int) {
         return Workload{20 * c.M, 20 * c.M * c.dialogCalls};
     }},
    {55, 1, 1, "Rubber Banding: 5 x M passes of 200 moves, two Rectangles a move",
     [](const Context& c, int) {
         return Workload{1000 * c.M, 2 * 1000 * c.M};
     }},
    {71, 1, 2, "Scroll Window: 100 x M TextOut + ScrollWindow",
     [](const Context& c, int) {
         return Workload{100 * c.M, 2 * 100 * c.M};
     }},
    {87, 1, 1, "Clear Window: 50 x M Rectangles",
     [](const Context& c, int) {
         return Workload{50 * c.M, 50 * c.M};
     }},
    {40, 1, 1, "Region Clipping: 500 x M BitBlts to the random points",
     [](const Context& c, int) {
         return Workload{500 * c.M, 500 * c.M};
     }},
    {40, 2, 2, "Region Clipping: M stars of MoveTo + LineTo, a pen per star",
     [](const Context& c, int) {
         long n = c.M * StarLines(c);
         return Workload{n, 2 * n + c.M};
     }},
    {40, 3, 3, "Region Clipping: 200 x M TextOuts",
     [](const Context& c, int) {
         return Workload{200 * c.M, 200 * c.M};
     }},
};

struct RecordingMachine {
    RecordingMachine() {
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.clock = host::ClockKind::Virtual;
        o.clock_step_us = kStepUs;
        o.measure_dir = ::testing::TempDir() + "bench_calls_unused";
        host::start(o);
        host::machine().recorder().finish();  // the records are read here, not written
    }
    ~RecordingMachine() { host::shutdown(); }
};

// The platform calls one DialogBox of "TestDlg" makes over the big logo,
// as inside Dialogue Boxes (after its first, untimed one).
long CallsOfOneTestDialog(HWND hWnd) {
    HDC hDC = GetDC(hWnd);
    PaintBigLogo(hDC);
    LogoFlag = 1;
    FARPROC proc = MakeProcInstance((FARPROC)(void (*)())TESTDLGPROC, hInst);
    DialogBox(hInst, "TestDlg", hWnd, proc);
    uint64_t before = host::machine().platform_calls();
    DialogBox(hInst, "TestDlg", hWnd, proc);
    long calls = (long)(host::machine().platform_calls() - before);
    LogoFlag = 0;
    ClearWindow(hDC);
    ReleaseDC(hWnd, hDC);
    return calls;
}

TEST(BenchCalls, EveryTimedLoopOfRunAllMakesTheCallsItsWorkloadNames) {
    RecordingMachine machine;
    QuietOptions();
    BenchWindow window(640, 440);
    ASSERT_EQ(W, 640);
    ASSERT_EQ(H, 440);
    HDC hDC = GetDC(window.hwnd());
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    ReleaseDC(window.hwnd(), hDC);
    Context c{W, H, 2, tm.tmHeight, CallsOfOneTestDialog(window.hwnd())};
    ASSERT_GT(c.fontHeight, 0);
    ASSERT_GT(c.dialogCalls, 0);

    Multiplier = (short)c.M;
    SendMessage(window.hwnd(), WM_COMMAND, CMD_RUN_ALL, 0L);
    QuietOptions();

    std::map<std::pair<int, int>, int> seen;
    for (const host::Measurement& m : host::machine().recorder().records()) {
        const Loop* loop = nullptr;
        for (const Loop& l : kLoops)
            if (l.command == m.command && m.row >= l.firstRow && m.row <= l.lastRow) loop = &l;
        ASSERT_NE(loop, nullptr) << "a loop no workload names: " << m.command << "/" << m.row;
        seen[std::make_pair(m.command, m.row)]++;
        Workload w = loop->work(c, m.row);
        SCOPED_TRACE(std::string(loop->what) + ", row " + std::to_string(m.row));
        EXPECT_EQ((long)m.calls, w.count);
        EXPECT_EQ(m.elapsed_ns % (kStepUs * 1000), 0u);
        EXPECT_EQ((long)(m.elapsed_ns / (kStepUs * 1000)) - kStamp, w.calls);
    }
    // Every row of every loop was measured, once.
    for (const Loop& l : kLoops)
        for (int row = l.firstRow; row <= l.lastRow; row++)
            EXPECT_EQ(seen[std::make_pair(l.command, row)], 1) << l.what << ", row " << row;
}

}  // namespace
