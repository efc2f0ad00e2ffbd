// Drawing through DCs: colour rules of transfers, shapes with pen and brush,
// text colours and clipping, checked against expected pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "host/machine.h"
#include "win/gdi_internal.h"
#include "win/handles.h"
#include "win_gdi.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
               kBlue = RGB(0, 0, 255), kYellow = RGB(255, 255, 0);

// A colour memory DC of the display's format, filled white.
struct Canvas {
    HDC dc{};
    HBITMAP bm{};
    HGDIOBJ old{};
    Canvas(int w, int h) {
        HDC screen = win::gdi::CreateDisplayDC(nullptr, false);
        dc = CreateCompatibleDC(screen);
        bm = CreateCompatibleBitmap(screen, w, h);
        win::gdi::ReleaseDisplayDC(screen);
        old = SelectObject(dc, bm);
        PatBlt(dc, 0, 0, w, h, WHITENESS);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bm);
    }
    COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }
};

TEST(GdiBlit, MonochromeToColourTakesTheDestinationColours) {
    const unsigned char bits[2] = {0xA0, 0x00};  // row of 16 bits: pixels 0 and 2 set
    HBITMAP mono = CreateBitmap(8, 1, 1, 1, bits);
    HDC mdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mdc, mono);
    Canvas c(8, 1);
    SetBkColor(c.dc, kRed);
    SetTextColor(c.dc, kBlue);
    ASSERT_TRUE(BitBlt(c.dc, 0, 0, 8, 1, mdc, 0, 0, SRCCOPY));
    EXPECT_EQ(c.at(0, 0), kRed);   // set bits: background colour
    EXPECT_EQ(c.at(1, 0), kBlue);  // clear bits: text colour
    EXPECT_EQ(c.at(2, 0), kRed);
    EXPECT_EQ(c.at(7, 0), kBlue);
    SelectObject(mdc, old);
    DeleteDC(mdc);
    DeleteObject(mono);
}

TEST(GdiBlit, ColourToMonochromeSetsTheBackgroundColour) {
    Canvas c(4, 1);
    SetPixel(c.dc, 1, 0, kRed);
    SetPixel(c.dc, 2, 0, kBlue);
    SetBkColor(c.dc, kRed);  // the source DC's background colour becomes 1
    HBITMAP mono = CreateBitmap(4, 1, 1, 1, nullptr);
    HDC mdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mdc, mono);
    ASSERT_TRUE(BitBlt(mdc, 0, 0, 4, 1, c.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(mdc, 0, 0), kBlack);
    EXPECT_EQ(GetPixel(mdc, 1, 0), kWhite);
    EXPECT_EQ(GetPixel(mdc, 2, 0), kBlack);
    unsigned char bits[2] = {};
    SelectObject(mdc, old);
    GetBitmapBits(mono, 2, reinterpret_cast<LPSTR>(bits));
    EXPECT_EQ(bits[0], 0x40);
    DeleteDC(mdc);
    DeleteObject(mono);
}

TEST(GdiBlit, RopsStretchAndConstants) {
    Canvas c(16, 16);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(c.dc, red);
    PatBlt(c.dc, 0, 0, 4, 4, PATCOPY);
    EXPECT_EQ(c.at(3, 3), kRed);
    EXPECT_EQ(c.at(4, 4), kWhite);
    PatBlt(c.dc, 0, 0, 2, 2, BLACKNESS);
    EXPECT_EQ(c.at(1, 1), kBlack);
    EXPECT_EQ(c.at(2, 2), kRed);
    // Stretch the 4 x 4 block at the origin to 8 x 8 at (8, 8).
    SetStretchBltMode(c.dc, COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(c.dc, 8, 8, 8, 8, c.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(c.at(8, 8), kBlack);
    EXPECT_EQ(c.at(11, 11), kBlack);
    EXPECT_EQ(c.at(12, 12), kRed);
    EXPECT_EQ(c.at(15, 15), kRed);
    // DSTINVERT twice restores.
    PatBlt(c.dc, 0, 0, 16, 16, DSTINVERT);
    EXPECT_NE(c.at(15, 15), kRed);
    PatBlt(c.dc, 0, 0, 16, 16, DSTINVERT);
    EXPECT_EQ(c.at(15, 15), kRed);
    SelectObject(c.dc, old);
    DeleteObject(red);
}

TEST(GdiDraw, RectangleAndEllipseWithPenAndBrush) {
    Canvas c(40, 40);
    HBRUSH red = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(c.dc, red);
    Rectangle(c.dc, 15, 12, 5, 5);  // corners in either order
    EXPECT_EQ(c.at(5, 5), kBlack);
    EXPECT_EQ(c.at(14, 11), kBlack);
    EXPECT_EQ(c.at(15, 12), kWhite);  // right and bottom edges excluded
    EXPECT_EQ(c.at(6, 6), kRed);
    EXPECT_EQ(c.at(13, 10), kRed);
    // With the null pen the brush fills the box less its right column and bottom row.
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    // Every pixel around it: the last row and the last column stay white on
    // their own, not only at the corner they share.
    Rectangle(c.dc, 20, 20, 25, 25);
    for (int y = 18; y < 27; y++)
        for (int x = 18; x < 27; x++) {
            bool inside = x >= 20 && x < 24 && y >= 20 && y < 24;
            EXPECT_EQ(c.at(x, y), inside ? kRed : kWhite) << x << "," << y;
        }
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    PatBlt(c.dc, 0, 0, 40, 40, WHITENESS);
    Ellipse(c.dc, 0, 0, 21, 21);
    EXPECT_EQ(c.at(10, 10), kRed);
    EXPECT_EQ(c.at(0, 10), kBlack);
    EXPECT_EQ(c.at(20, 10), kBlack);
    EXPECT_EQ(c.at(10, 0), kBlack);
    EXPECT_EQ(c.at(1, 1), kWhite);
    EXPECT_EQ(c.at(21, 10), kWhite);
    SelectObject(c.dc, old);
    DeleteObject(red);
}

TEST(GdiDraw, LinesLeaveOutTheirLastPixelAndXorErases) {
    Canvas c(20, 20);
    MoveTo(c.dc, 2, 5);
    LineTo(c.dc, 10, 5);
    EXPECT_EQ(c.at(2, 5), kBlack);
    EXPECT_EQ(c.at(9, 5), kBlack);
    EXPECT_EQ(c.at(10, 5), kWhite);
    EXPECT_EQ(GetCurrentPosition(c.dc), static_cast<DWORD>(MAKELONG(10, 5)));
    SetROP2(c.dc, R2_XORPEN);
    HPEN white = CreatePen(PS_SOLID, 1, kWhite);
    HGDIOBJ old = SelectObject(c.dc, white);
    SelectObject(c.dc, GetStockObject(NULL_BRUSH));
    Rectangle(c.dc, 1, 1, 8, 8);
    COLORREF once = c.at(1, 1);
    EXPECT_NE(once, kWhite);
    Rectangle(c.dc, 1, 1, 8, 8);
    EXPECT_EQ(c.at(1, 1), kWhite);
    EXPECT_EQ(c.at(4, 4), kWhite);  // hollow brush: the inside is untouched
    SelectObject(c.dc, old);
    DeleteObject(white);
}

TEST(GdiDraw, TextColoursAndBackgroundMode) {
    Canvas c(60, 30);
    SetTextColor(c.dc, kBlue);
    SetBkColor(c.dc, kYellow);
    DWORD ext = GetTextExtent(c.dc, "HH", 2);
    const int w = LOWORD(ext), h = HIWORD(ext);
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    auto count = [&](COLORREF col) {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) n += c.at(x, y) == col;
        return n;
    };
    TextOut(c.dc, 0, 0, "HH", 2);  // opaque by default
    EXPECT_GT(count(kBlue), 0);
    EXPECT_GT(count(kYellow), 0);
    EXPECT_EQ(count(kWhite), 0);
    EXPECT_EQ(c.at(w, 0), kWhite);
    PatBlt(c.dc, 0, 0, 60, 30, WHITENESS);
    SetBkMode(c.dc, TRANSPARENT);
    TextOut(c.dc, 0, 0, "HH", 2);
    EXPECT_GT(count(kBlue), 0);
    EXPECT_EQ(count(kYellow), 0);
    // Negative counts (a caller that fits text into a zero-width window) draw and measure nothing.
    EXPECT_FALSE(TextOut(c.dc, 0, 0, "HH", -1));
    EXPECT_EQ(GetTextExtent(c.dc, "HH", -5), 0u);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(c.dc, &tm));
    EXPECT_EQ(tm.tmHeight, h);
    EXPECT_GT(tm.tmAveCharWidth, 0);
}

TEST(GdiDraw, ClipRegionIsACopyAndLimitsDrawing) {
    Canvas c(40, 40);
    HRGN a = CreateRectRgn(10, 10, 20, 20);
    HRGN b = CreateRectRgn(30, 30, 25, 25);  // swapped corners
    EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
    SelectObject(c.dc, a);
    DeleteObject(a);  // the DC keeps its own copy
    DeleteObject(b);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all{0, 0, 40, 40};
    FillRect(c.dc, &all, red);
    EXPECT_EQ(c.at(5, 5), 0xFFFFFFFFu);  // outside the clip region: not visible
    EXPECT_EQ(c.at(15, 15), kRed);
    EXPECT_EQ(c.at(27, 27), kRed);
    SelectClipRgn(c.dc, nullptr);
    EXPECT_EQ(c.at(5, 5), kWhite);
    EXPECT_EQ(c.at(22, 22), kWhite);
    IntersectClipRect(c.dc, 0, 0, 2, 2);
    FillRect(c.dc, &all, red);
    SelectClipRgn(c.dc, nullptr);
    EXPECT_EQ(c.at(1, 1), kRed);
    EXPECT_EQ(c.at(2, 2), kWhite);
    DeleteObject(red);
}

// A window at (100, 50), 100 x 100, whose right half another window covers.
bool g_covered = true;
bool query(HWND, bool, win::gdi::DisplayGeometry& g) {
    g.origin = {100, 50};
    g.visible = raster::Region(raster::Rect{100, 50, 200, 150});
    if (g_covered) g.visible.subtract(raster::Region(raster::Rect{150, 50, 200, 150}));
    return true;
}

TEST(GdiDraw, DisplayDCsDrawInTheirWindowsVisibleRegion) {
    raster::Surface& screen = host::machine().screen();
    raster::ColorSpace cs = host::machine().color_space();
    const raster::Pixel before = screen.pixel(160, 60);
    win::gdi::GeometryQuery saved = win::gdi::SetGeometryQuery(query);
    HDC dc = win::gdi::CreateDisplayDC(reinterpret_cast<HWND>(uintptr_t{7}), false);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{0, 0, 200, 200};
    FillRect(dc, &r, red);
    EXPECT_EQ(screen.pixel(110, 60), raster::nearest_pixel(cs, 0xFF0000));
    EXPECT_EQ(screen.pixel(99, 60), before);
    EXPECT_EQ(screen.pixel(160, 60), before);  // covered
    EXPECT_EQ(GetPixel(dc, 10, 10), kRed);
    // The covering window goes away: the DC sees it at its next call.
    g_covered = false;
    win::gdi::InvalidateGeometry();
    FillRect(dc, &r, red);
    EXPECT_EQ(screen.pixel(160, 60), raster::nearest_pixel(cs, 0xFF0000));
    EXPECT_EQ(screen.pixel(200, 60), before);
    EXPECT_TRUE(win::gdi::ReleaseDisplayDC(dc));
    EXPECT_FALSE(win::gdi::ReleaseDisplayDC(dc));
    // A paint DC draws only inside the update region (screen coordinates).
    HBRUSH blue = CreateSolidBrush(kBlue);
    HDC paint = win::gdi::CreatePaintDC(reinterpret_cast<HWND>(uintptr_t{7}),
                                        raster::Region(raster::Rect{120, 60, 130, 70}));
    FillRect(paint, &r, blue);
    EXPECT_EQ(screen.pixel(125, 65), raster::nearest_pixel(cs, 0x0000FF));
    EXPECT_EQ(screen.pixel(135, 65), raster::nearest_pixel(cs, 0xFF0000));
    win::gdi::ReleaseDisplayDC(paint);
    DeleteObject(red);
    DeleteObject(blue);
    win::gdi::SetGeometryQuery(saved);
}

bool window_gone(HWND, bool, win::gdi::DisplayGeometry&) {
    return false;
}

TEST(GdiDraw, DCOfAWindowThatIsGoneDrawsNothing) {
    raster::Surface& screen = host::machine().screen();
    const raster::Pixel before = screen.pixel(5, 5);
    win::gdi::GeometryQuery saved = win::gdi::SetGeometryQuery(window_gone);
    HDC dc = win::gdi::CreateDisplayDC(reinterpret_cast<HWND>(uintptr_t{9}), false);
    EXPECT_FALSE(PatBlt(dc, 0, 0, 50, 50, BLACKNESS));
    EXPECT_EQ(screen.pixel(5, 5), before);
    EXPECT_EQ(GetPixel(dc, 5, 5), 0xFFFFFFFFu);
    win::gdi::ReleaseDisplayDC(dc);
    win::gdi::SetGeometryQuery(saved);
}

// A font asked for by the system font's own reported height and average
// width is the system font: the same metrics and the same pixels, in every
// display mode (EGA's system cell is smaller than the others').
TEST(GdiText, TheSystemFontAskedForByItsOwnMetricsIsTheSystemFont) {
    for (host::DisplayMode mode :
         {host::DisplayMode::Ega, host::DisplayMode::Vga, host::DisplayMode::Xga}) {
        SCOPED_TRACE(host::display_info(mode).name);
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.display = mode;
        host::start(o);
        Canvas a(300, 40), b(300, 40);
        TEXTMETRIC sys;
        ASSERT_TRUE(GetTextMetrics(a.dc, &sys));
        EXPECT_EQ(sys.tmHeight, host::display_info(mode).system_font_height);
        LOGFONT lf{};
        lf.lfHeight = sys.tmHeight;
        lf.lfWidth = sys.tmAveCharWidth;
        lf.lfWeight = FW_NORMAL;
        std::strcpy(lf.lfFaceName, "System");
        HFONT font = CreateFontIndirect(&lf);
        HGDIOBJ old = SelectObject(b.dc, font);
        TEXTMETRIC got;
        ASSERT_TRUE(GetTextMetrics(b.dc, &got));
        EXPECT_EQ(got.tmHeight, sys.tmHeight);
        EXPECT_EQ(got.tmAveCharWidth, sys.tmAveCharWidth);
        EXPECT_EQ(got.tmAscent, sys.tmAscent);
        const char* text = "The quick brown fox jumped";
        TextOut(a.dc, 0, 0, text, 26);
        TextOut(b.dc, 0, 0, text, 26);
        int differ = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 300; ++x) differ += a.at(x, y) != b.at(x, y);
        EXPECT_EQ(differ, 0);
        SelectObject(b.dc, old);
        DeleteObject(font);
    }
}

}  // namespace

namespace {

TEST(GdiText, DrawTextLaysOutInItsRectangle) {
    Canvas c(200, 100);
    const int line = HIWORD(GetTextExtent(c.dc, "X", 1));
    const int w_file = LOWORD(GetTextExtent(c.dc, "File", 4));
    RECT r{0, 0, 200, 100};
    EXPECT_EQ(DrawText(c.dc, "&File", -1, &r, DT_CALCRECT | DT_SINGLELINE), line);
    EXPECT_EQ(r.right, w_file);  // the prefix mark takes no room
    const int w_word = LOWORD(GetTextExtent(c.dc, "Word Word", 9));
    RECT narrow{0, 0, w_word + 2, 100};
    DrawText(c.dc, "Word Word Word Word", -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(narrow.bottom, 2 * line);
    // A label, a tab and a value that fit once the tab is at its stop stay on one line;
    // one that does not fit breaks at the tab, and the value opens the next line.
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(c.dc, &tm));
    const int stop = 8 * tm.tmAveCharWidth;
    const char* tabbed = "ms:\t12.50";
    const int w_tabbed = stop + LOWORD(GetTextExtent(c.dc, "12.50", 5));
    RECT fits{0, 0, w_tabbed + 1, 100};
    EXPECT_EQ(DrawText(c.dc, tabbed, -1, &fits, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS), line);
    RECT tight{0, 0, w_tabbed - 4, 100};
    EXPECT_EQ(DrawText(c.dc, tabbed, -1, &tight, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS),
              2 * line);
    EXPECT_LE(tight.right, w_tabbed - 4);
    // Centred: the ink lies around the middle, and nothing is drawn outside the rectangle.
    RECT box{20, 10, 180, 10 + line};
    SetBkMode(c.dc, TRANSPARENT);
    DrawText(c.dc, "Centre", 6, &box, DT_CENTER);
    int left = 200, right = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (c.at(x, y) != kWhite) {
                left = std::min(left, x);
                right = std::max(right, x);
                EXPECT_TRUE(y >= 10 && y < 10 + line) << x << "," << y;
            }
    ASSERT_LT(left, right);
    EXPECT_NEAR((left + right) / 2.0, 100.0, 3.0);
}

}  // namespace

namespace {

TEST(GdiBrushes, PatternAndHatchBrushesFollowTheDCColours) {
    Canvas c(16, 16);
    // A monochrome pattern brush: set bits in the background colour, clear bits in the text colour.
    const unsigned char rows[16] = {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pat = CreatePatternBrush(bm);
    DeleteObject(bm);  // the brush keeps its own copy
    SetBkColor(c.dc, kRed);
    SetTextColor(c.dc, kBlue);
    RECT r{0, 0, 16, 8};
    FillRect(c.dc, &r, pat);
    EXPECT_EQ(c.at(0, 0), kRed);
    EXPECT_EQ(c.at(8, 0), kRed);  // the tile repeats every 8 pixels
    EXPECT_EQ(c.at(1, 0), kBlue);
    EXPECT_EQ(c.at(0, 1), kBlue);
    // A hatch brush in transparent mode leaves the gaps alone.
    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kBlack);
    SetBkMode(c.dc, TRANSPARENT);
    RECT lower{0, 8, 16, 16};
    FillRect(c.dc, &lower, hatch);
    int black = 0, white = 0;
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            black += c.at(x, y) == kBlack;
            white += c.at(x, y) == kWhite;
        }
    EXPECT_EQ(black, 16);  // one line of the 8-row tile
    EXPECT_EQ(white, 16 * 7);
    DeleteObject(pat);
    DeleteObject(hatch);
}

TEST(GdiPens, WideAndStyledLines) {
    Canvas c(64, 32);
    HPEN wide = CreatePen(PS_SOLID, 10, kRed);
    HGDIOBJ old = SelectObject(c.dc, wide);
    MoveTo(c.dc, 10, 10);
    LineTo(c.dc, 50, 10);
    EXPECT_EQ(c.at(30, 6), kRed);
    EXPECT_EQ(c.at(30, 14), kRed);
    EXPECT_EQ(c.at(30, 16), kWhite);
    EXPECT_EQ(c.at(30, 4), kWhite);
    HPEN dot = CreatePen(PS_DOT, 1, kBlack);
    SelectObject(c.dc, dot);
    SetBkMode(c.dc, TRANSPARENT);
    MoveTo(c.dc, 0, 25);
    LineTo(c.dc, 60, 25);
    int on = 0;
    for (int x = 0; x < 60; ++x) on += c.at(x, 25) == kBlack;
    EXPECT_GT(on, 20);
    EXPECT_LT(on, 40);
    SelectObject(c.dc, old);
    DeleteObject(wide);
    DeleteObject(dot);
}

}  // namespace

namespace {

BOOL FAR PASCAL DrawBar(HDC dc, LPCSTR, int) {
    // A 4 x 2 black bar at (2, 1) of the string's bitmap.
    return PatBlt(dc, 2, 1, 4, 2, BLACKNESS);
}

TEST(GdiText, GrayStringShowsHalfOfWhatTheOutputDrewInTheTextColour) {
    Canvas c(20, 10);
    SetTextColor(c.dc, kRed);
    ASSERT_TRUE(GrayString(c.dc, nullptr, DrawBar, "", 0, 5, 5, 10, 4));
    int red = 0, other = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            COLORREF p = c.at(x, y);
            bool in_bar = x >= 7 && x < 11 && y >= 6 && y < 8;
            if (p == kRed) {
                ++red;
                EXPECT_TRUE(in_bar) << x << "," << y;
            } else if (p != kWhite) {
                ++other;
            }
        }
    EXPECT_EQ(red, 4);  // the 50% grey keeps every other pixel of the 8-pixel bar
    EXPECT_EQ(other, 0);
}

}  // namespace

namespace {

// The box of pixels that are not white, as [left, right) x [top, bottom).
RECT InkBox(const Canvas& c, int w, int h) {
    RECT r = {w, h, -1, -1};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (c.at(x, y) != kWhite) {
                r.left = std::min<int>(r.left, x), r.right = std::max<int>(r.right, x + 1);
                r.top = std::min<int>(r.top, y), r.bottom = std::max<int>(r.bottom, y + 1);
            }
    return r;
}

}  // namespace

// An opaque TextOut fills exactly its character cell, so the cell shows
// where each alignment puts the reference point: top, bottom or baseline
// of the cell, and its left, right or centre.
TEST(GdiDraw, TextAlignmentPlacesTheCellAtTheReferencePoint) {
    const int w = 120, h = 80, x = 60, y = 40;
    Canvas c(w, h);
    TEXTMETRIC tm;
    GetTextMetrics(c.dc, &tm);
    const int width = LOWORD(GetTextExtent(c.dc, "Hg", 2));
    SetBkMode(c.dc, OPAQUE);
    SetBkColor(c.dc, kYellow);
    struct Case {
        WORD align;
        int left, top;
    } cases[] = {
        {TA_TOP | TA_LEFT, x, y},
        {TA_BOTTOM | TA_LEFT, x, y - tm.tmHeight},
        {TA_BASELINE | TA_LEFT, x, y - tm.tmAscent},
        {TA_TOP | TA_RIGHT, x - width, y},
        {TA_BOTTOM | TA_CENTER, x - width / 2, y - tm.tmHeight},
        {TA_BASELINE | TA_RIGHT, x - width, y - tm.tmAscent},
    };
    ASSERT_GT(tm.tmDescent, 0);  // bottom and baseline differ
    for (const Case& k : cases) {
        PatBlt(c.dc, 0, 0, w, h, WHITENESS);
        SetTextAlign(c.dc, k.align);
        TextOut(c.dc, x, y, "Hg", 2);
        RECT box = InkBox(c, w, h);
        EXPECT_EQ(box.left, k.left) << "align " << k.align;
        EXPECT_EQ(box.top, k.top) << "align " << k.align;
        EXPECT_EQ(box.right - box.left, width) << "align " << k.align;
        EXPECT_EQ(box.bottom - box.top, tm.tmHeight) << "align " << k.align;
    }
}

// FrameRect draws the outermost ring of pixels inside the rectangle, its
// bottom and right edges included, nothing outside and nothing within.
TEST(GdiDraw, FrameRectDrawsTheRingInsideTheRectangle) {
    Canvas c(24, 20);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r = {5, 4, 15, 12};
    FrameRect(c.dc, &r, red);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 24; x++) {
            bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            bool ring =
                inside && (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
            EXPECT_EQ(c.at(x, y), ring ? kRed : kWhite) << x << "," << y;
        }
    DeleteObject(red);
}
