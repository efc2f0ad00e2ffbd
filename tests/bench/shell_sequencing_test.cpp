// Command dispatch and sequencing in-process, on the program's main window:
// cancelling Run All Tests with Escape, Escape outside a run, accelerators
// nesting their command inside a run, Demo mode, the pointer and the random
// point table. The dialog robot answers every box with its default button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/keys.h"
#include "host/machine.h"
#include "shell/bench.h"
#include "shell_platform.h"

namespace {

int CountSections(const std::string& file) {
    // Every section and every header block opens with CR LF; headings and
    // single value lines follow. Count the section headings and titles.
    static const char* const firsts[] = {
        "\r\nBITBLT ALIGNMENT", "\r\nBITBLT OVERLAP", "\r\nBITBLT ROP'S", "\r\nSCREEN/MEMORY", "\r\nPARTIAL ARCS",
        "\r\nFULL ARCS", "\r\nSINGLE LINES", "\r\nPOLYLINES", "\r\nLINES ALL", "\r\nWIDE LINES",
        "\r\nAREA ALTERNATE", "\r\nAREA WINDING", "\r\nRECTANGLE BOUNDRY", "\r\nRANDOM RECT", "\r\nPATTERNS",
        "\r\nTEXT - IMAGE", "\r\nTEXT - BACKGROUND", "\r\nGREYED TEXT", "\r\nMIXED FONTS", "\r\nSET/QUERY",
        "\r\nSTRETCH BLT", "\r\nIMAGE DATA", "\r\nDIALOG BOXES", "\r\nRUBBER BANDING", "\r\nSCROLL WINDOW",
        "\r\nERASE WINDOW", "\r\nRECTANGULAR CLIPPING"};
    int n = 0;
    for (const char* f : firsts) {
        std::string needle = f;
        for (size_t p = file.find(needle); p != std::string::npos; p = file.find(needle, p + 1)) n++;
    }
    return n;
}

int CountHeaders(const std::string& file) {
    int n = 0;
    for (size_t p = file.find("KelvaneLabs Windows Benchmark version 1.1"); p != std::string::npos;
         p = file.find("KelvaneLabs Windows Benchmark version 1.1", p + 1))
        n++;
    return n;
}

void Press(const char* key) {
    host::KeyStroke k;
    ASSERT_TRUE(host::parse_key(key, k));
    host::machine().inject(host::keystroke_events(k));
}

class Sequencing : public ::testing::Test {
protected:
    void SetUp() override {
        hWnd_ = platform_.mainWindow();
        Multiplier = 1;
        Dialogs = 0;
        SpreadSheet = 1;
        snprintf(OutputFile, sizeof OutputFile, "%s/seq.txt", platform_.dir().c_str());
        unlink(OutputFile);
    }
    void Command(WORD c) { SendMessage(hWnd_, WM_COMMAND, c, 0L); }
    std::string File() { return platform_.readFile("seq.txt"); }

    BenchPlatform& platform_ = Platform();
    OptionsScope scope_;
    HWND hWnd_ = NULL;
};

TEST_F(Sequencing, RunAllTestsWritesTheWholeSuite) {
    Command(CMD_RUN_ALL);
    EXPECT_EQ(CountSections(File()), 27);
    EXPECT_EQ(RunAllFlag, 0);
    EXPECT_EQ(CancelFlag, 0);
}

// Timer procedures that fire at the first idle moment of a run (timers fire
// as soon as the queue is idle: inside the first timing dialog) and hand
// the main window an Escape, as the character or as the key's release.
unsigned g_escapeMessage;
void FAR PASCAL EscapeLater(HWND hWnd, unsigned, WORD id, DWORD) {
    KillTimer(hWnd, id);
    PostMessage(hWnd, g_escapeMessage, g_escapeMessage == WM_CHAR ? 27 : VK_ESCAPE, 1L);
}

TEST_F(Sequencing, EscapeThenYesCancelsTheRestAndTheNextRunIsWhole) {
    // The question box looks the same both times, so only the first is captured.
    const int shots = platform_.screenshotCount();
    for (unsigned message : {WM_CHAR, WM_KEYUP}) {
        unlink(OutputFile);
        Dialogs = 1;
        g_escapeMessage = message;
        SetTimer(hWnd_, 7, 1, (FARPROC)(void (*)())EscapeLater);
        Command(CMD_RUN_ALL);
        EXPECT_TRUE(platform_.screenshotWith("Run All Tests", shots)) << "the question was not asked";
        // The test running when Yes was answered finishes with its section.
        EXPECT_EQ(CountSections(File()), 1) << File();
        EXPECT_NE(File().find("BITBLT ALIGNMENT"), std::string::npos);
        EXPECT_EQ(CancelFlag, 0);   // cleared at the end of the run
        EXPECT_EQ(RunAllFlag, 0);
        Dialogs = 0;
        Command(CMD_RUN_ALL);
        EXPECT_EQ(CountSections(File()), 28);
    }
}

TEST_F(Sequencing, EscapeOutsideARunAsksNothing) {
    int shots = platform_.screenshotCount();
    Press("Escape");
    Command(0);   // pumps the keyboard and does nothing else
    Press("Escape");
    Command(96);  // BitBlt All: the run-all flag is clear
    EXPECT_EQ(platform_.screenshotCount(), shots);
    EXPECT_EQ(CountSections(File()), 4);
    EXPECT_EQ(CancelFlag, 0);
}

TEST_F(Sequencing, AnAcceleratorDuringARunNestsItsCommand) {
    // Ctrl+M opens Modify Options at the first dispatch of the run; the
    // robot's OK applies the options and appends a header block before the
    // first section.
    int shots = platform_.screenshotCount();
    Press("Ctrl+M");
    Command(CMD_RUN_ALL);
    EXPECT_TRUE(platform_.screenshotWith("Modify Options", shots));
    std::string file = File();
    EXPECT_EQ(CountHeaders(file), 1);
    EXPECT_LT(file.find("KelvaneLabs Windows Benchmark"), file.find("BITBLT ALIGNMENT"));
    EXPECT_EQ(CountSections(file), 27);
}

TEST_F(Sequencing, DemoModeShowsDialogsWritesNothingAndRestoresTheOptions) {
    Dialogs = 0;
    SpreadSheet = 3;
    int shots = platform_.screenshotCount();
    g_escapeMessage = WM_CHAR;   // the Escape question, answered Yes, ends the demo
    SetTimer(hWnd_, 7, 1, (FARPROC)(void (*)())EscapeLater);
    Command(CMD_DEMO);
    EXPECT_GT(platform_.screenshotCount(), shots);
    EXPECT_EQ(File(), "");
    EXPECT_EQ(Dialogs, 0);
    EXPECT_EQ(SpreadSheet, 3);
    EXPECT_EQ(DemoFlag, 0);
    EXPECT_EQ(CancelFlag, 0);
}

TEST_F(Sequencing, UnknownCommandsOnlyParkThePointer) {
    SetCursorPos(1, 1);
    for (WORD c : {0, 15, 104, 200, 112 + 1}) Command(c);
    POINT centre = {W / 2, H / 2};
    ClientToScreen(hWnd_, &centre);
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, centre.x);
    EXPECT_EQ(p.y, centre.y);
    EXPECT_EQ(File(), "");
}

TEST_F(Sequencing, RandomPointsKeepA64PixelObjectInside) {
    short w = W, h = H;
    struct Case {
        short w, h, maxX, maxY;
    } cases[] = {{w, h, (short)(w - 65), (short)(h - 65)}, {0, 0, 63, 63}, {10, 300, 53, 235}, {64, 64, 0, 0}};
    for (const Case& c : cases) {
        SendMessage(hWnd_, WM_SIZE, SIZENORMAL, MAKELONG(c.w, c.h));
        short maxX = 0, maxY = 0;
        for (const SPOINT& p : RandomPoints) {
            ASSERT_GE(p.x, 0);
            ASSERT_GE(p.y, 0);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        EXPECT_LE(maxX, c.maxX) << c.w << "x" << c.h;
        EXPECT_LE(maxY, c.maxY) << c.w << "x" << c.h;
        EXPECT_GE(maxX, c.maxX - 2) << "5000 draws should come close to the edge";
    }
    SendMessage(hWnd_, WM_SIZE, SIZEFULLSCREEN, MAKELONG(w, h));
    // Loops of one point per call make at most one call per point.
    for (long calls : {-3L, 0L, 500L, 5000L}) EXPECT_EQ(BoundToPoints(calls), calls);
    EXPECT_EQ(BoundToPoints(6500), NUM_POINTS);
}

}  // namespace
