// The help box (from a file with tabs and from a missing file), the About
// and start-up boxes with their logo windows, and System Information.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <string>
#include <vector>

#include "shell/bench.h"
#include "shell_platform.h"

namespace {

// Returns with the dialog still open, unlike a modal box, so the caller can question its controls
// and send it messages, and must then destroy it. The main window is asked for first because
// making it also registers the program's window classes.
HWND Modeless(const char* name, BOOL(FAR PASCAL* procedure)(HWND, unsigned, WORD, LONG)) {
    return CreateDialog(hInst, name, Platform().mainWindow(), (FARPROC)(void (*)())procedure);
}

// Reads back every string of list box 2000, in list order. LB_GETTEXT is given no buffer size, so
// an item may be at most 255 characters long.
std::vector<std::string> ListLines(HWND hDlg) {
    std::vector<std::string> lines;
    int n = (int)SendDlgItemMessage(hDlg, 2000, LB_GETCOUNT, 0, 0L);
    for (int i = 0; i < n; i++) {
        char text[256] = "";
        SendDlgItemMessage(hDlg, 2000, LB_GETTEXT, (WORD)i, PtrToLParam(text));
        lines.push_back(text);
    }
    return lines;
}

// Null text means the file must not exist; an empty string makes a file of no bytes. Unlinking
// first clears what an earlier case left behind, so each case decides for itself whether the file
// is there.
void PutFile(const std::string& file, const std::string* text) {
    unlink(file.c_str());
    if (!text) return;
    FILE* f = fopen(file.c_str(), "wb");
    fwrite(text->data(), 1, text->size(), f);
    fclose(f);
}

// Runs the help box with the current directory at a folder holding `help`
// as bench.hlp, or no help file at all, and `beside` as the bench.hlp in
// the program's own folder (the platform's dir()).
std::vector<std::string> HelpLines(const std::string* help, const std::string* beside = nullptr) {
    std::string dir = Platform().dir() + "/help";
    // From the second call on the folder already exists and mkdir fails, which does no harm, so
    // its result is not checked.
    mkdir(dir.c_str(), 0755);
    PutFile(dir + "/bench.hlp", help);
    PutFile(Platform().dir() + "/bench.hlp", beside);
    char cwd[4096];
    EXPECT_TRUE(getcwd(cwd, sizeof cwd));
    EXPECT_EQ(chdir(dir.c_str()), 0);
    HWND hDlg = Modeless("HelpBox", HELPINFO);
    // The old directory comes back as soon as the dialog exists, so the list must be filled while
    // CreateDialog runs. Doing this before the handle is checked keeps a failed dialog from
    // leaving later tests in the help folder.
    EXPECT_EQ(chdir(cwd), 0);
    EXPECT_TRUE(hDlg != NULL);
    std::vector<std::string> lines = ListLines(hDlg);
    DestroyWindow(hDlg);
    return lines;
}

// A tab becomes eight spaces wherever it stands, not a jump to the next tab stop: after the four
// letters of "Keys" a stop would add four spaces, but eight are expected. The blank line stays as
// an empty item, and "end" is listed though no newline follows it.
TEST(HelpBox, ListsTheFileWithTabsExpanded) {
    std::string help = "Keys\tCommands\n\tF1\tHelp\n\nend";
    std::vector<std::string> expected = {"Keys        Commands", "        F1        Help", "", "end"};
    EXPECT_EQ(HelpLines(&help), expected);
}

// Run by hand from another folder the program still finds its help file:
// in the current folder first, else beside the program.
TEST(HelpBox, TheFileIsFoundHereFirstThenBesideTheProgram) {
    const std::string here = "here", beside = "beside";
    struct Case {
        const std::string* here;
        const std::string* beside;
        const char* first;
    } cases[] = {
        {&here, &beside, "here"},
        {nullptr, &beside, "beside"},
        {&here, nullptr, "here"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = HelpLines(c.here, c.beside);
        // An assertion rather than an expectation, since lines[0] on an empty list would be
        // undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.first);
    }
    // Called for its side effect: both copies of bench.hlp are removed, so no later test finds one
    // by accident.
    HelpLines(nullptr, nullptr);
}

// The help file the build ships: every line fits the list box in the
// system font (the widest of the display modes' system fonts: EGA's is
// narrower), and no line leans on tabs, which the box shows as eight spaces
// each and so cannot line columns up in a proportional font.
TEST(HelpBox, TheShippedHelpFitsTheListBox) {
    const char* src = getenv("RAVIX_SOURCE_DIR");
    if (!src) GTEST_SKIP() << "RAVIX_SOURCE_DIR is not set (ctest sets it)";
    FILE* f = fopen((std::string(src) + "/bench/resources/bench.hlp").c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    std::string help;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) help.append(buf, n);
    fclose(f);
    EXPECT_EQ(help.find('\t'), std::string::npos);

    // The steps of HelpLines are repeated here because that helper destroys its dialog, and the
    // list must stay open for its width and text to be measured.
    std::string dir = Platform().dir() + "/help";
    mkdir(dir.c_str(), 0755);
    PutFile(dir + "/bench.hlp", &help);
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.c_str()), 0);
    HWND hDlg = Modeless("HelpBox", HELPINFO);
    EXPECT_EQ(chdir(cwd), 0);
    ASSERT_TRUE(hDlg != NULL);
    HWND list = GetDlgItem(hDlg, 2000);
    RECT client;
    GetClientRect(list, &client);
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));  // what the list box draws with
    std::vector<std::string> lines = ListLines(hDlg);
    // The notice for a missing file has only seven lines and would pass the width check below, so
    // this proves the real help was loaded.
    EXPECT_GT(lines.size(), 20u);
    // The low word of GetTextExtent is the width and the high word the height. A line as wide as
    // the client area already fails, as the comparison is strict.
    for (const std::string& line : lines)
        EXPECT_LT((int)LOWORD(GetTextExtent(dc, line.c_str(), (int)line.size())),
                  client.right - client.left)
            << line;
    // The font that was selected before goes back in before the DC is released.
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    DestroyWindow(hDlg);
}

// A file that exists but holds nothing counts as found: the list stays empty and the notice of the
// next test does not appear.
TEST(HelpBox, EmptyFileGivesAnEmptyList) {
    std::string help;
    EXPECT_TRUE(HelpLines(&help).empty());
}

TEST(HelpBox, MissingFileShowsTheNotice) {
    // Compared byte for byte, including the leading spaces that push the title to the right and
    // the space that ends the sixth line.
    std::vector<std::string> expected = {
        "                          KelvaneLabs Benchmark Help",
        "",
        "",
        "",
        "The help file, BENCH.HLP could not be found.  Copy the file BENCH.HLP",
        "from you KelvaneLabs Benchmarks release disk into the directory which ",
        "contains BENCH.EXE.",
    };
    EXPECT_EQ(HelpLines(nullptr), expected);
}

// Keys in the list scroll the help; none of them closes the box.
TEST(HelpBox, KeysAndClicksInTheListScrollWithoutClosing) {
    std::string dir = Platform().dir() + "/help";
    mkdir(dir.c_str(), 0755);
    FILE* f = fopen((dir + "/bench.hlp").c_str(), "wb");
    // Sixty lines are meant to overfill the list; if they all fitted, the top index checked at the
    // end could not leave 0.
    for (int i = 0; i < 60; i++) fprintf(f, "help line %d\r\n", i);
    fclose(f);
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    ASSERT_EQ(chdir(dir.c_str()), 0);
    HWND hDlg = Modeless("HelpBox", HELPINFO);
    ASSERT_EQ(chdir(cwd), 0);
    ASSERT_TRUE(hDlg != NULL);
    ShowWindow(hDlg, SW_SHOW);
    HWND list = GetDlgItem(hDlg, 2000);
    SetFocus(list);
    RECT r;
    GetWindowRect(list, &r);
    struct Input {
        unsigned message;
        WORD wParam;
    } inputs[] = {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_NEXT}, {WM_KEYDOWN, VK_NEXT}, {WM_LBUTTONDOWN, MK_LBUTTON},
                  {WM_LBUTTONUP, 0}};
    for (const Input& in : inputs) {
        MSG m = {};
        m.hwnd = list;
        m.message = in.message;
        m.wParam = in.wParam;
        // For a key the low word of lParam is the repeat count, here 1; for the mouse messages it
        // packs the point (10, 10) in the list's client area.
        m.lParam = in.message == WM_KEYDOWN ? 1 : MAKELONG(10, 10);
        // The order of a modeless dialog's message loop: the dialog manager sees each message
        // first, and only what it declines is dispatched to the list.
        if (!IsDialogMessage(hDlg, &m)) DispatchMessage(&m);
        EXPECT_TRUE(IsWindowVisible(hDlg)) << "closed by message " << in.message;
    }
    EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0L), 0);  // scrolled
    DestroyWindow(hDlg);
}

TEST(HelpBox, AnyButtonCloses) {
    HWND hDlg = Modeless("HelpBox", HELPINFO);
    ASSERT_TRUE(hDlg != NULL);
    // The procedure is called directly, so its return value, true for a command it has handled,
    // can be checked.
    EXPECT_TRUE(HELPINFO(hDlg, WM_COMMAND, IDOK, 0L));
    DestroyWindow(hDlg);
}

// The pixel of a monochrome resource bitmap: true for a set bit.
bool XbmBit(const char* name, int x, int y) {
    for (const BitmapResource& b : ProgramResources().bitmaps)
        if (b.id.name && strcmp(b.id.name, name) == 0) {
            // Rows are padded to whole bytes: a width of 37 gives (37 + 7) / 8 = 5 bytes a row.
            int stride = (b.image.width + 7) / 8;
            // The lowest bit of a byte is its leftmost pixel, so x = 10 is bit 2 of the row's
            // second byte.
            return (b.image.bits[y * stride + x / 8] >> (x % 8)) & 1;
        }
    ADD_FAILURE() << "no bitmap " << name;
    return false;
}

// Compares a logo window's size and pixels with the bitmap resource, where `set` and `clear` are
// the colours expected for 1 and 0 bits. It returns void because ASSERT_TRUE can only be used in
// such a function.
void ExpectLogo(HWND hLogo, const char* bitmap, int w, int h, COLORREF set, COLORREF clear) {
    ASSERT_TRUE(hLogo != NULL) << bitmap;
    RECT r;
    GetClientRect(hLogo, &r);
    EXPECT_EQ(r.right, w) << bitmap;
    EXPECT_EQ(r.bottom, h) << bitmap;
    // Forces any pending paint now; otherwise GetPixel could read the window before the logo is
    // drawn.
    UpdateWindow(hLogo);
    HDC hDC = GetDC(hLogo);
    int mismatches = 0, sets = 0;
    int cw = std::min(w, 63), ch = std::min(h, 63);   // ORLLogo: only 63 x 63 is copied
    for (int y = 0; y < ch; y++)
        for (int x = 0; x < cw; x++) {
            bool bit = XbmBit(bitmap, x, y);
            sets += bit;
            if (GetPixel(hDC, x, y) != (bit ? set : clear)) mismatches++;
        }
    ReleaseDC(hLogo, hDC);
    EXPECT_EQ(mismatches, 0) << bitmap;
    // A bitmap of a single value would match a plainly filled window, so both kinds of bit must
    // occur in the part compared.
    EXPECT_GT(sets, 0) << bitmap << " is blank";
    EXPECT_LT(sets, cw * ch) << bitmap << " is blank";
}

TEST(AboutBox, PlacesBothLogosAndPaintsThemInTheirColours) {
    Platform().mainWindow();
    HWND hDlg = Modeless("AboutBox", ABOUT);
    ASSERT_TRUE(hDlg != NULL);
    ShowWindow(hDlg, SW_SHOW);
    RECT r;
    GetClientRect(hDlg, &r);
    HWND k = GetDlgItem(hDlg, 1001), o = GetDlgItem(hDlg, 1002);
    ASSERT_TRUE(k && o);
    RECT kr, orr, dr;
    GetWindowRect(k, &kr);
    GetWindowRect(o, &orr);
    POINT origin = {0, 0};
    // GetWindowRect answers in screen coordinates; subtracting the client area's screen origin
    // gives positions inside the dialog.
    ClientToScreen(hDlg, &origin);
    EXPECT_EQ(kr.left - origin.x, 40);
    // In a client area 232 high, for example, both logos start at (232 - 32) / 4 = 50.
    EXPECT_EQ(kr.top - origin.y, (r.bottom - 32) / 4);
    EXPECT_EQ(orr.left - origin.x, r.right - 96);
    EXPECT_EQ(orr.top - origin.y, (r.bottom - 32) / 4);
    (void)dr;
    // KelvaneLogo: set bits red, clear bits white; ORLLogo: set white, clear blue.
    ExpectLogo(k, "KelvaneLogo", 37, 55, RGB(255, 0, 0), RGB(255, 255, 255));
    ExpectLogo(o, "ORLLogo", 64, 64, RGB(255, 255, 255), RGB(0, 0, 255));
    EXPECT_TRUE(ABOUT(hDlg, WM_COMMAND, IDOK, 0L));
    DestroyWindow(hDlg);
}

TEST(StartupBox, CentresTheLogoForTheMenuHeight) {
    Platform().mainWindow();
    HWND hDlg = Modeless("StartupBox", STARTUP);
    ASSERT_TRUE(hDlg != NULL);
    ShowWindow(hDlg, SW_SHOW);
    RECT r;
    GetClientRect(hDlg, &r);
    // The menu height picks the logo: below 24 the 87 x 116 one, otherwise the 215 x 291 one.
    bool small = GetSystemMetrics(SM_CYMENU) < 24;
    int w = small ? 87 : 215, h = small ? 116 : 291;
    HWND logo = GetDlgItem(hDlg, 1003);
    ASSERT_TRUE(logo != NULL);
    RECT lr;
    GetWindowRect(logo, &lr);
    POINT origin = {0, 0};
    ClientToScreen(hDlg, &origin);
    EXPECT_EQ(lr.left - origin.x, std::max(0, (r.right - w) / 2));
    // The logo sits 16 above the centre but never above the top edge. With the large logo in a
    // client area 300 high, (300 - 291) / 2 - 16 is -12, so 0 is expected.
    EXPECT_EQ(lr.top - origin.y, std::max(0, (r.bottom - h) / 2 - 16));
    EXPECT_EQ(lr.right - lr.left, w);
    EXPECT_EQ(lr.bottom - lr.top, h);
    DestroyWindow(hDlg);
}

// The client area's pixels, row by row.
std::vector<COLORREF> Snapshot(HWND hWnd, int w, int h) {
    std::vector<COLORREF> pixels;
    HDC hDC = GetDC(hWnd);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) pixels.push_back(GetPixel(hDC, x, y));
    ReleaseDC(hWnd, hDC);
    return pixels;
}

TEST(SystemInformation, DrawsThirteenLinesOfFacts) {
    HWND hWnd = Platform().mainWindow();
    ShowSystemInformation(hWnd);
    HDC hDC = GetDC(hWnd);
    TEXTMETRIC tm;
    GetTextMetrics(hDC, &tm);
    // One text line more than the thirteen drawn, so that stray output just below the last line
    // shows up in the comparison.
    int w = std::min<int>(W, 320), h = std::min<int>(H, 14 * tm.tmHeight);
    ReleaseDC(hWnd, hDC);
    std::vector<COLORREF> shown = Snapshot(hWnd, w, h);

    // The same thirteen lines drawn here from their formats.
    hDC = GetDC(hWnd);
    // The program's own drawing was captured above and is now wiped, so the second snapshot holds
    // only what this test draws.
    ClearWindow(hDC);
    char text[80];
    const std::pair<const char*, int> lines[] = {
        {"Width of screen       %d", GetSystemMetrics(SM_CXSCREEN)},
        {"Height of screen      %d", GetSystemMetrics(SM_CYSCREEN)},
        {"Width of window       %d", W},
        {"Height of window      %d", H},
        {"Width of Icons        %d", GetSystemMetrics(SM_CXICON)},
        {"Height of Icons       %d", GetSystemMetrics(SM_CYICON)},
        {"Number of Planes      %d", GetDeviceCaps(hDC, PLANES)},
        {"Number of Bits/Pixel  %d", GetDeviceCaps(hDC, BITSPIXEL)},
        {"Number of Colors      %d", GetDeviceCaps(hDC, NUMCOLORS)},
        {"Number of Pens        %d", GetDeviceCaps(hDC, NUMPENS)},
        {"Number of Brushes     %d", GetDeviceCaps(hDC, NUMBRUSHES)},
        {"Number of Fonts       %d", GetDeviceCaps(hDC, NUMFONTS)},
        {"Aspect Ratio          %d", GetDeviceCaps(hDC, ASPECTXY)},
    };
    int y = 0;
    for (const auto& line : lines) {
        snprintf(text, sizeof text, line.first, line.second);
        TextOut(hDC, 0, y, text, (int)strlen(text));
        y += tm.tmHeight;
    }
    ReleaseDC(hWnd, hDC);
    EXPECT_TRUE(shown == Snapshot(hWnd, w, h));
    // Something was drawn, and below the thirteenth line nothing.
    int dark = 0;
    // Two blank windows would also compare equal; counting the pixels that are not white rules
    // that out.
    for (COLORREF c : shown) dark += c != RGB(255, 255, 255);
    EXPECT_GT(dark, 100);
}

}  // namespace
