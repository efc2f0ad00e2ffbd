/*
 * Drives the program's own window procedure on a headless host, then reads pixels and results
 * back. The FamilyWindow constructor starts the host, initialises PM, creates the window and sets
 * the program's globals; the destructor takes these down and puts some globals back to fixed
 * values. Because handles and option flags live in those globals, two FamilyWindows must not be
 * alive together. A command goes in through Run, and its effects come out as screen pixels, as
 * stored loop pictures, or as result slots and object counts, which RunEveryCommand checks for
 * each pairing of command and size.
 */
#include "family_window.h"

#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "host/machine.h"
#include "host/measure.h"
#include "host/png_io.h"
#include "pm/handles.h"
#include "pm/pm_resources.h"
#include "pm/win_internal.h"

namespace {

// Creation keeps what the real WM_CREATE keeps (the default font's
// metrics) without the start-up box; destruction sounds no alarm.
MRESULT EXPENTRY FamilyWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    // Only creation and destruction are answered here. WM_SIZE and WM_COMMAND fall through to the
    // program's procedure, so the tests run its real code.
    switch (msg) {
        case WM_CREATE: {
            FONTMETRICS metrics;
            // PaintPS is a program global, borrowed just for the metrics query and released before
            // WM_CREATE returns 0, the value that lets creation go on.
            PaintPS = WinGetPS(hwnd);
            GpiQueryFontMetrics(PaintPS, sizeof metrics, &metrics);
            CharWidth = (SHORT)metrics.lAveCharWidth;
            CharHeight = (SHORT)metrics.lMaxBaselineExt;
            CharDescender = (SHORT)metrics.lMaxDescender;
            WinReleasePS(PaintPS);
            return (MRESULT)0;
        }
        case WM_DESTROY:
            return (MRESULT)0;
        default:
            return TALLIXWNDPROC(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

FamilyWindow::FamilyWindow(int width, int height, host::DisplayMode mode, bool pictures)
    : width_(width), height_(height) {
    // Referencing the program's resources makes the linker take its table
    // (bitmap 500 and the rest) instead of the platform's empty one.
    (void)PmProgramResources();
    // Clears window-manager state before anything is created, so a window from an earlier test
    // cannot influence this one.
    pm::wm::ResetForTests();
    host::Options o;
    o.window = host::WindowChoice::Off;
    o.display = mode;
    o.clock = host::ClockKind::Virtual;
    o.program = "tallix_tests";
    if (pictures) {
        // mkdtemp rewrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal. On failure pictures_ stays empty and the destructor removes
        // nothing.
        char folder[] = "/tmp/tallix_loops_XXXXXX";
        if (mkdtemp(folder)) pictures_ = folder;
        o.measure_dir = pictures_;
        o.measure_pictures = pictures_;
    }
    host::start(o);
    // PM needs this order: the anchor block first, then the message queue made from it, then the
    // class and the window.
    AnchorBlock = WinInitialize(0);
    MessageQueue = WinCreateMsgQueue(AnchorBlock, 0);
    SEL global, local;
    DosGetInfoSeg(&global, &local);
    InfoSegment = MAKEP(global, 0);
    WinRegisterClass(AnchorBlock, (PCSZ) "TallixFamilies", FamilyWndProc, CS_SIZEREDRAW, 0);
    // A bare window on the desktop at (0, 0), without a frame. Client and screen coordinates
    // therefore agree, and At depends on that.
    hwnd_ = WinCreateWindow(HWND_DESKTOP, (PCSZ) "TallixFamilies", (PCSZ) "", WS_VISIBLE, 0, 0,
                            width, height, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    MainClient = hwnd_;
    // The size the families see, and the random point table that goes with it.
    WinSendMsg(hwnd_, WM_SIZE, MPFROM2SHORT(0, 0), MPFROM2SHORT(width, height));
    WinUpdateWindow(hwnd_);
    // Start from known options: no multiplied loops, no result box, no file. Clearing the slots
    // means that any text found later came from this window's runs.
    IterationMultiplier = 1;
    ShowResults = 0;
    FileMode = 0;
    DemoFlag = 0;
    CancelFlag = 0;
    ClearResultSlots();
}

FamilyWindow::~FamilyWindow() {
    // Teardown mirrors creation: the window goes while its queue and anchor block still exist.
    WinDestroyWindow(hwnd_);
    MainClient = NULLHANDLE;
    WinDestroyMsgQueue(MessageQueue);
    WinTerminate(AnchorBlock);
    pm::wm::ResetForTests();
    IterationMultiplier = 1;
    ShowResults = 1;
    if (!pictures_.empty()) {
        host::shutdown();  // the recorder writes its files and lets go of the folder
        // The error_code form reports failure instead of throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(pictures_, ec);
    }
}

// Both options are set again on each call, so values a test gave them earlier do not last.
// WinSendMsg returns only after the message is handled, so callers can inspect pixels and slots
// straight away.
void FamilyWindow::Run(SHORT command) {
    ShowResults = 0;
    FileMode = 0;
    WinSendMsg(hwnd_, WM_COMMAND, MPFROM2SHORT(command, 0), (MPARAM)0);
}

raster::Rgb FamilyWindow::At(int x, int y) const {
    // Surface rows count from the top and PM rows from the bottom: on a screen 480 high, y = 0
    // reads row 479.
    const raster::Surface& s = host::machine().screen();
    return raster::pixel_rgb(host::machine().color_space(), s.pixel(x, s.height() - 1 - y));
}

int FamilyWindow::Count(const std::function<bool(int, int, raster::Rgb)>& want) const {
    int n = 0;
    for (int y = 0; y < height_; y++)
        for (int x = 0; x < width_; x++) n += want(x, y, At(x, y));
    return n;
}

int FamilyWindow::CountColour(raster::Rgb c) const {
    return Count([c](int, int, raster::Rgb p) { return p == c; });
}

void FamilyWindow::Save(const std::string& name) const {
    host::machine().screenshot("tallix-gallery/" + name + ".png");
}

FamilyWindow::Picture FamilyWindow::LoopPicture(SHORT command, int row) const {
    Picture p;
    const auto& records = host::machine().recorder().records();
    // Searches from the newest record back, so a row measured several times yields its last
    // picture.
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (r->command == command && r->row == row) {
            p.screen = host::read_png(r->picture);
            break;
        }
    EXPECT_TRUE(p.screen.valid()) << "no picture of " << command << "/" << row;
    return p;
}

raster::Rgb FamilyWindow::Picture::At(int x, int y) const {
    // A missing picture has already failed the test in LoopPicture; reading it as white lets the
    // remaining checks run without touching an invalid surface.
    if (!screen.valid()) return kWhite;
    return screen.pixel(x, screen.height() - 1 - y) & 0xFFFFFF;
}

int FamilyWindow::Picture::Count(const std::function<bool(int, int, raster::Rgb)>& want, int width,
                                 int height) const {
    int n = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) n += want(x, y, At(x, y));
    return n;
}

LiveObjects CountLiveObjects() {
    // Filled by position, so this order must match the fields of LiveObjects.
    return {pm::live_objects(pm::Kind::PS), pm::live_objects(pm::Kind::DC),
            pm::live_objects(pm::Kind::Bitmap), pm::live_objects(pm::Kind::Region),
            pm::live_objects(pm::Kind::LogFont)};
}

::testing::AssertionResult SameLiveObjects(const LiveObjects& a, const LiveObjects& b) {
    std::ostringstream d;
    auto cmp = [&](const char* what, int x, int y) {
        if (x != y) d << " " << what << " " << x << " -> " << y;
    };
    cmp("presentation spaces", a.ps, b.ps);
    cmp("device contexts", a.dc, b.dc);
    cmp("bitmaps", a.bitmaps, b.bitmaps);
    cmp("regions", a.regions, b.regions);
    cmp("logical fonts", a.fonts, b.fonts);
    if (d.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "live objects changed:" << d.str();
}

::testing::AssertionResult SlotsFilled(SHORT command) {
    std::ostringstream empty;
    // Rows count from 1, and a slot whose first character is zero counts as empty.
    for (SHORT r = 1; r <= ResultRows(command); r++)
        if (!ResultSlot(command, r)[0]) empty << " " << r;
    if (empty.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "command " << command << " left rows empty:" << empty.str();
}

void RunEveryCommand(const std::vector<SHORT>& commands,
                     const std::vector<std::pair<int, int>>& sizes, USHORT multiplier) {
    for (auto [w, h] : sizes) {
        for (SHORT command : commands) {
            FamilyWindow win(w, h);
            // Set after construction, because the constructor puts the multiplier back to 1.
            IterationMultiplier = multiplier;
            // Counted with the window already open, so its own objects are in both counts and only
            // what the command leaves behind shows.
            LiveObjects before = CountLiveObjects();
            win.Run(command);
            EXPECT_TRUE(SlotsFilled(command)) << w << "x" << h;
            EXPECT_TRUE(SameLiveObjects(before, CountLiveObjects()))
                << command << " at " << w << "x" << h;
            EXPECT_EQ(CurrentCommand, -1);
            EXPECT_EQ(BusyFlag, 0);
        }
    }
}
