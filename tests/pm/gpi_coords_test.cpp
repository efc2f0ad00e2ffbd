// The PM coordinate system on the engine's: boxes and block transfers land
// on exactly the pels PM puts them, on a window's PS and on a bitmap's; and
// PM's monochrome-to-colour rule.
#include <cstring>

#include "gpi_fixture.h"
#include "pm/pm_resources.h"

namespace {

// A window whose world covers screen pixels [100, 300) x [50, 250).
bool TestWindow(HWND, pm::WindowGeometry& g) {
    g.rect = raster::Rect{100, 50, 300, 250};
    g.visible = raster::Region(g.rect);
    return true;
}

// The first drawing call on a fresh window PS, and the first after its
// window moved, land where the window is now: the PS's origin is brought up
// to date before the call converts its points.
raster::Rect g_window_rect{100, 50, 300, 250};
bool MovableWindow(HWND, pm::WindowGeometry& g) {
    g.rect = g_window_rect;
    g.visible = raster::Region(g.rect);
    return true;
}

TEST_F(GpiTest, FirstCallAfterOpeningOrMovingDrawsInTheWindow) {
    struct Case {
        const char* name;
        void (*draw)(HPS hps, POINTL at);
    };
    const Case kCases[] = {
        {"Box",
         [](HPS hps, POINTL at) {
             POINTL b{at.x + 2, at.y + 2};
             GpiSetCurrentPosition(hps, &at);
             GpiBox(hps, DRO_FILL, &b, 0, 0);
         }},
        {"FullArc",
         [](HPS hps, POINTL at) {
             GpiSetCurrentPosition(hps, &at);
             GpiFullArc(hps, DRO_FILL, MAKEFIXED(2, 0));
         }},
        {"Marker", [](HPS hps, POINTL at) { GpiMarker(hps, &at); }},
    };
    const raster::Surface& s = host::machine().screen();
    const raster::Pixel white = raster::nearest_pixel(host::machine().color_space(), 0xFFFFFF);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        g_window_rect = {100, 50, 300, 250};
        pm::set_window_query(&MovableWindow);
        raster::Surface& screen = host::machine().screen();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) screen.set_pixel(x, y, white);
        HPS hps = pm::open_window_ps(0x10001, nullptr);
        GpiSetColor(hps, CLR_BLACK);
        c.draw(hps, {10, 10});  // world (10, 10) is screen (110, 239)
        EXPECT_NE(s.pixel(110, 239), white);
        g_window_rect = {300, 100, 500, 300};
        pm::invalidate_geometry();
        c.draw(hps, {10, 10});  // now screen (310, 289)
        EXPECT_NE(s.pixel(310, 289), white);
        pm::close_window_ps(hps);
    }
}

TEST_F(GpiTest, BoxCornersAreInclusivePelsCountedFromTheBottomLeft) {
    pm::set_window_query(&TestWindow);
    HPS hps = pm::open_window_ps(0x10001, nullptr);
    ASSERT_NE(hps, 0u);
    GpiErase(hps);
    POINTL a{10, 20}, b{13, 25};
    GpiSetColor(hps, CLR_BLACK);
    GpiSetCurrentPosition(hps, &a);
    GpiBox(hps, DRO_FILL, &b, 0, 0);
    const raster::Surface& s = host::machine().screen();
    // World x 10..13 -> screen 110..113; world y 20..25 -> screen rows 249-25 .. 249-20.
    int black = 0;
    for (int y = 50; y < 250; ++y)
        for (int x = 100; x < 300; ++x) {
            bool inside = x >= 110 && x <= 113 && y >= 224 && y <= 229;
            raster::Rgb c = raster::pixel_rgb(host::machine().color_space(), s.pixel(x, y));
            EXPECT_EQ(c == 0, inside) << x << "," << y;
            black += c == 0;
        }
    EXPECT_EQ(black, 4 * 6);
    EXPECT_TRUE(pm::close_window_ps(hps));
    EXPECT_FALSE(GpiSetColor(hps, CLR_RED));  // a released PS does nothing
}

TEST_F(GpiTest, ThreePointCopyMovesTheLowerLeftCornerOntoTheTarget) {
    MemoryPS m(64, 64);
    POINTL p{5, 6};
    GpiSetColor(m.hps, CLR_RED);
    GpiSetCurrentPosition(m.hps, &p);
    POINTL q{7, 6};
    GpiBox(m.hps, DRO_FILL, &q, 0, 0);  // three red pels on row 6
    POINTL one{5, 7};
    GpiSetColor(m.hps, CLR_BLUE);
    GpiSetCurrentPosition(m.hps, &one);
    GpiBox(m.hps, DRO_FILL, &one, 0, 0);  // one blue pel above the first
    POINTL pts[3] = {{30, 40}, {32, 41}, {5, 6}};
    GpiBitBlt(m.hps, m.hps, 3, pts, ROP_SRCCOPY, BBO_IGNORE);
    for (int x = 30; x <= 32; ++x) EXPECT_EQ(m.rgb(x, 40), 0xFF0000u) << x;
    EXPECT_EQ(m.rgb(30, 41), 0x0000FFu);
    EXPECT_EQ(m.rgb(31, 41), 0xFFFFFFu);
    EXPECT_EQ(m.rgb(29, 40), 0xFFFFFFu);
    EXPECT_EQ(m.rgb(33, 40), 0xFFFFFFu);
    EXPECT_EQ(m.rgb(30, 39), 0xFFFFFFu);
    EXPECT_EQ(m.rgb(30, 42), 0xFFFFFFu);
}

TEST_F(GpiTest, FourPointsStretchCornerToCornerAndCopyWhenTheSizesAgree) {
    MemoryPS src(8, 8), dst(32, 32);
    POINTL a{0, 0}, b{1, 0};
    GpiSetColor(src.hps, CLR_RED);
    GpiSetCurrentPosition(src.hps, &a);
    GpiBox(src.hps, DRO_FILL, &a, 0, 0);
    GpiSetColor(src.hps, CLR_BLUE);
    GpiSetCurrentPosition(src.hps, &b);
    GpiBox(src.hps, DRO_FILL, &b, 0, 0);
    // Source pels (0,0)-(1,0) onto target (10,10)-(13,11): each doubled both ways.
    POINTL st[4] = {{10, 10}, {13, 11}, {0, 0}, {1, 0}};
    GpiBitBlt(dst.hps, src.hps, 4, st, ROP_SRCCOPY, BBO_IGNORE);
    for (int y = 10; y <= 11; ++y) {
        EXPECT_EQ(dst.rgb(10, y), 0xFF0000u);
        EXPECT_EQ(dst.rgb(11, y), 0xFF0000u);
        EXPECT_EQ(dst.rgb(12, y), 0x0000FFu);
        EXPECT_EQ(dst.rgb(13, y), 0x0000FFu);
    }
    EXPECT_EQ(dst.count_lit(), 8);
    // Equal sizes: a plain copy.
    POINTL cp[4] = {{20, 20}, {21, 20}, {0, 0}, {1, 0}};
    GpiBitBlt(dst.hps, src.hps, 4, cp, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(dst.rgb(20, 20), 0xFF0000u);
    EXPECT_EQ(dst.rgb(21, 20), 0x0000FFu);
    EXPECT_EQ(dst.count_lit(), 10);
}

TEST_F(GpiTest, MonochromeSetBitsTakeTheForegroundAndClearBitsTheBackground) {
    // An 8 x 1 monochrome bitmap: pels 0 and 2 set (rows padded to 32 bits).
    const unsigned char bits[4] = {0xA0, 0, 0, 0};
    HDC hdc = DevOpenDC(0, OD_MEMORY, (PSZ) "*", 0, nullptr, 0);
    SIZEL size{8, 1};
    HPS mono = GpiCreatePS(0, hdc, &size, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER hdr{sizeof(BITMAPINFOHEADER), 8, 1, 1, 1};
    HBITMAP hbm = GpiCreateBitmap(mono, &hdr, CBM_INIT, const_cast<PBYTE>(bits), nullptr);
    GpiSetBitmap(mono, hbm);
    MemoryPS c(8, 2);
    GpiSetColor(c.hps, CLR_WHITE);
    GpiSetBackColor(c.hps, CLR_RED);
    POINTL pts[3] = {{0, 0}, {7, 0}, {0, 0}};
    GpiBitBlt(c.hps, mono, 3, pts, ROP_SRCCOPY, BBO_IGNORE);
    EXPECT_EQ(c.rgb(0, 0), 0xFFFFFFu);  // set: foreground
    EXPECT_EQ(c.rgb(1, 0), 0xFF0000u);  // clear: background
    EXPECT_EQ(c.rgb(2, 0), 0xFFFFFFu);
    EXPECT_EQ(c.rgb(7, 0), 0xFF0000u);
    // WinDrawBitmap: the colours of the call, by the same rule.
    POINTL at{0, 1};
    WinDrawBitmap(c.hps, hbm, nullptr, &at, CLR_BLACK, CLR_BLUE, DBM_NORMAL);
    EXPECT_EQ(c.rgb(0, 1), 0x000000u);
    EXPECT_EQ(c.rgb(1, 1), 0x0000FFu);
    GpiSetBitmap(mono, 0);
    GpiDeleteBitmap(hbm);
    GpiDestroyPS(mono);
    DevCloseDC(hdc);
}

TEST_F(GpiTest, ImageTopLeftIsTheCurrentPositionAndClearBitsFollowTheBackMix) {
    MemoryPS m(16, 16);
    const unsigned char img[2] = {0x80, 0x40};  // 2 x 2: top-left and bottom-right set
    SIZEL sz{2, 2};
    POINTL p{4, 9};
    IMAGEBUNDLE ib{CLR_RED, CLR_BLUE, 0, BM_OVERPAINT};
    GpiSetAttrs(m.hps, PRIM_IMAGE, IBB_COLOR | IBB_BACK_COLOR | IBB_BACK_MIX_MODE, 0, &ib);
    GpiSetCurrentPosition(m.hps, &p);
    GpiImage(m.hps, 0, &sz, 2, const_cast<PBYTE>(img));
    EXPECT_EQ(m.rgb(4, 9), 0xFF0000u);
    EXPECT_EQ(m.rgb(5, 9), 0x0000FFu);
    EXPECT_EQ(m.rgb(4, 8), 0x0000FFu);
    EXPECT_EQ(m.rgb(5, 8), 0xFF0000u);
    EXPECT_EQ(m.count_lit(), 4);
    ib.usBackMixMode = BM_LEAVEALONE;
    GpiSetAttrs(m.hps, PRIM_IMAGE, IBB_BACK_MIX_MODE, 0, &ib);
    POINTL q{10, 9};
    GpiSetCurrentPosition(m.hps, &q);
    GpiImage(m.hps, 0, &sz, 2, const_cast<PBYTE>(img));
    EXPECT_EQ(m.rgb(10, 9), 0xFF0000u);
    EXPECT_EQ(m.rgb(11, 9), 0xFFFFFFu);
    EXPECT_EQ(m.count_lit(), 6);
}

}  // namespace

namespace {

TEST_F(GpiTest, LoadedBitmapsKeepTheirTopRowOnTop) {
    // 3 x 2 XBM: the top row has its left pel set, the bottom row its right pel.
    static const unsigned char xbm[2] = {0x01, 0x04};
    PmResourceTable table;
    table.bitmaps.push_back({77, {3, 2, xbm}, nullptr});
    pm::override_resources(&table);
    MemoryPS m(8, 8);
    HBITMAP hbm = GpiLoadBitmap(m.hps, 0, 77, 0, 0);
    ASSERT_NE(hbm, 0u);
    EXPECT_EQ(GpiLoadBitmap(m.hps, 0, 78, 0, 0), 0u);  // no such resource
    BITMAPINFOHEADER hdr{};
    ASSERT_TRUE(GpiQueryBitmapParameters(hbm, &hdr));
    EXPECT_EQ(hdr.cx, 3);
    EXPECT_EQ(hdr.cy, 2);
    EXPECT_EQ(hdr.cPlanes * hdr.cBitCount, 1);
    POINTL at{2, 3};
    WinDrawBitmap(m.hps, hbm, nullptr, &at, CLR_BLACK, CLR_WHITE, DBM_NORMAL);
    EXPECT_EQ(m.count_lit(), 2);
    EXPECT_TRUE(m.lit(2, 4));  // top row, left
    EXPECT_TRUE(m.lit(4, 3));  // bottom row, right
    GpiDeleteBitmap(hbm);
    pm::override_resources(nullptr);
}

}  // namespace
