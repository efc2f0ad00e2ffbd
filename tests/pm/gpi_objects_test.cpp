// The handle table's live counts across create/destroy cycles, stale and
// null handles, attribute defaults, AM_PRESERVE with GpiPop, GpiResetPS, the
// device's capabilities and the information segment's millisecond counter.
#include <chrono>
#include <thread>

#include "gpi_fixture.h"

namespace {

using pm::Kind;

TEST_F(GpiTest, CreateDestroyCyclesLeaveNothingAlive) {
    const int ps0 = pm::live_objects(Kind::PS), dc0 = pm::live_objects(Kind::DC),
              bm0 = pm::live_objects(Kind::Bitmap), rg0 = pm::live_objects(Kind::Region),
              lf0 = pm::live_objects(Kind::LogFont);
    for (int i = 0; i < 3; ++i) {
        MemoryPS m(16, 16);
        EXPECT_EQ(pm::live_objects(Kind::PS), ps0 + 1);
        EXPECT_EQ(pm::live_objects(Kind::Bitmap), bm0 + 1);
        RECTL r{0, 0, 4, 4};
        HRGN rgn = GpiCreateRegion(m.hps, 1, &r);
        FATTRS fa{};
        fa.usRecordLength = sizeof(FATTRS);
        EXPECT_NE(GpiCreateLogFont(m.hps, (PSTR8) "font1   ", 81, &fa), GPI_ERROR);
        EXPECT_EQ(GpiCreateLogFont(m.hps, (PSTR8) "font1   ", 81, &fa), GPI_ERROR);  // id in use
        EXPECT_EQ(pm::live_objects(Kind::LogFont), lf0 + 1);
        EXPECT_TRUE(GpiDestroyRegion(m.hps, rgn));
        // Deleting a bitmap still selected takes it out of its PS first.
        HBITMAP extra = GpiCreateBitmap(m.hps, nullptr, 0, nullptr, nullptr);
        EXPECT_EQ(extra, 0u);
    }
    // The logical fonts went with their PSs.
    EXPECT_EQ(pm::live_objects(Kind::PS), ps0);
    EXPECT_EQ(pm::live_objects(Kind::DC), dc0);
    EXPECT_EQ(pm::live_objects(Kind::Bitmap), bm0);
    EXPECT_EQ(pm::live_objects(Kind::Region), rg0);
    EXPECT_EQ(pm::live_objects(Kind::LogFont), lf0);
}

TEST_F(GpiTest, DestroyedAndNullHandlesDoNothing) {
    HDC hdc = DevOpenDC(0, OD_MEMORY, (PSZ) "*", 0, nullptr, 0);
    SIZEL sz{8, 8};
    HPS hps = GpiCreatePS(0, hdc, &sz, PU_PELS | GPIA_ASSOC);
    BITMAPINFOHEADER hdr{sizeof(BITMAPINFOHEADER), 8, 8, 1, 1};
    HBITMAP hbm = GpiCreateBitmap(hps, &hdr, 0, nullptr, nullptr);
    GpiSetBitmap(hps, hbm);
    // The program's order of release in one test: bitmaps first, while selected.
    EXPECT_TRUE(GpiDeleteBitmap(hbm));
    EXPECT_FALSE(GpiDeleteBitmap(hbm));
    POINTL p{1, 1};
    EXPECT_EQ(GpiSetBitmap(hps, 0), 0u);  // no bitmap was left selected
    GpiSetCurrentPosition(hps, &p);
    EXPECT_EQ(GpiBox(hps, DRO_FILL, &p, 0, 0), GPI_OK);  // nothing to draw on, no harm
    EXPECT_TRUE(GpiDestroyPS(hps));
    EXPECT_TRUE(DevCloseDC(hdc) == DEV_OK);
    EXPECT_FALSE(GpiDestroyPS(hps));
    EXPECT_FALSE(GpiSetColor(hps, CLR_RED));
    EXPECT_EQ(GpiLine(hps, &p), GPI_ERROR);
    EXPECT_EQ(GpiBitBlt(hps, hps, 3, nullptr, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
    EXPECT_FALSE(GpiSetColor(0, CLR_RED));
    EXPECT_EQ(DevCloseDC(hdc), DEV_ERROR);
    EXPECT_EQ(GpiQueryDevice(0), 0u);
}

TEST_F(GpiTest, PreservedAttributesPopBackAndResetRestoresDefaults) {
    MemoryPS m(8, 8);
    EXPECT_EQ(GpiQueryColor(m.hps), CLR_DEFAULT);
    EXPECT_EQ(GpiQueryBackMix(m.hps), BM_DEFAULT);
    EXPECT_EQ(GpiQueryAttrMode(m.hps), AM_NOPRESERVE);
    GpiSetColor(m.hps, CLR_BLUE);
    GpiSetAttrMode(m.hps, AM_PRESERVE);
    GpiSetBackColor(m.hps, CLR_RED);
    GpiSetColor(m.hps, CLR_WHITE);
    GpiSetPattern(m.hps, PATSYM_DIAG2);
    EXPECT_TRUE(GpiPop(m.hps, 2));
    EXPECT_EQ(GpiQueryColor(m.hps), CLR_BLUE);
    EXPECT_EQ(GpiQueryBackColor(m.hps), CLR_RED);
    EXPECT_EQ(GpiQueryPattern(m.hps), PATSYM_DEFAULT);
    EXPECT_FALSE(GpiSetColor(m.hps, 16));  // beyond the colour table
    EXPECT_FALSE(GpiSetMix(m.hps, 99));
    GpiSetLineType(m.hps, LINETYPE_DOT);
    EXPECT_TRUE(GpiResetPS(m.hps, GRES_ATTRS));
    EXPECT_EQ(GpiQueryColor(m.hps), CLR_DEFAULT);
    EXPECT_EQ(GpiQueryLineType(m.hps), LINETYPE_DEFAULT);
    EXPECT_EQ(GpiQueryAttrMode(m.hps), AM_NOPRESERVE);
}

// Each setter takes the edges of its range and refuses the value past it,
// keeping what it had.
TEST_F(GpiTest, SettersTakeTheirRangeAndRefuseWhatLiesOutside) {
    struct Case {
        const char* name;
        BOOL(APIENTRY* set)(HPS, LONG);
        LONG(APIENTRY* query)(HPS);
        LONG good, bad;
    };
    const Case kCases[] = {
        {"Color", GpiSetColor, GpiQueryColor, CLR_RED, 16},
        {"BackColor", GpiSetBackColor, GpiQueryBackColor, CLR_BLUE, -100},
        {"Mix", GpiSetMix, GpiQueryMix, FM_XOR, 99},
        {"BackMix", GpiSetBackMix, GpiQueryBackMix, BM_LEAVEALONE, 99},
        {"LineType", GpiSetLineType, GpiQueryLineType, LINETYPE_ALTERNATE, LINETYPE_ALTERNATE + 1},
        {"LineWidth", GpiSetLineWidthGeom, GpiQueryLineWidthGeom, 0, -1},
        {"Pattern", GpiSetPattern, GpiQueryPattern, PATSYM_BLANK, PATSYM_HALFTONE + 1},
        {"Marker", GpiSetMarker, GpiQueryMarker, MARKSYM_BLANK, MARKSYM_SMALLCIRCLE + 1},
    };
    MemoryPS m(8, 8);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.set(m.hps, c.good));
        EXPECT_FALSE(c.set(m.hps, c.bad));
        EXPECT_EQ(c.query(m.hps), c.good);
        EXPECT_FALSE(c.set(0, c.good));
    }
}

// GpiSetAttrs takes the fields its attribute mask names, then the defaults
// its default mask names; a refused bundle leaves every field as it was.
TEST_F(GpiTest, SetAttrsTakesMaskedFieldsAndNothingOfARefusedBundle) {
    MemoryPS m(8, 8);
    LINEBUNDLE lb{};
    lb.lColor = CLR_RED;
    lb.usMixMode = FM_XOR;
    lb.usType = LINETYPE_DOT;
    EXPECT_TRUE(GpiSetAttrs(m.hps, PRIM_LINE, LBB_COLOR | LBB_TYPE, 0, &lb));
    EXPECT_EQ(GpiQueryColor(m.hps), CLR_RED);
    EXPECT_EQ(GpiQueryLineType(m.hps), LINETYPE_DOT);
    EXPECT_EQ(GpiQueryMix(m.hps), FM_DEFAULT);  // not in the mask
    // An invalid colour refuses the whole bundle.
    lb.lColor = 16;
    lb.usType = LINETYPE_LONGDASH;
    EXPECT_FALSE(GpiSetAttrs(m.hps, PRIM_LINE, LBB_COLOR | LBB_TYPE | LBB_MIX_MODE, 0, &lb));
    EXPECT_EQ(GpiQueryColor(m.hps), CLR_RED);
    EXPECT_EQ(GpiQueryLineType(m.hps), LINETYPE_DOT);
    EXPECT_EQ(GpiQueryMix(m.hps), FM_DEFAULT);
    // Defaults alone need no bundle.
    EXPECT_TRUE(GpiSetAttrs(m.hps, PRIM_LINE, 0, LBB_COLOR | LBB_TYPE, nullptr));
    EXPECT_EQ(GpiQueryColor(m.hps), CLR_DEFAULT);
    EXPECT_EQ(GpiQueryLineType(m.hps), LINETYPE_DEFAULT);
    // The area bundle: colour part and symbol; the default wins over the value.
    AREABUNDLE ab{};
    ab.lBackColor = CLR_GREEN;
    ab.usBackMixMode = BM_OVERPAINT;
    ab.usSymbol = PATSYM_DIAG1;
    EXPECT_TRUE(GpiSetAttrs(m.hps, PRIM_AREA, ABB_BACK_COLOR | ABB_BACK_MIX_MODE | ABB_SYMBOL,
                            ABB_SYMBOL, &ab));
    EXPECT_EQ(GpiQueryBackColor(m.hps), CLR_GREEN);
    EXPECT_EQ(GpiQueryBackMix(m.hps), BM_OVERPAINT);
    EXPECT_EQ(GpiQueryPattern(m.hps), PATSYM_DEFAULT);
    EXPECT_FALSE(GpiSetAttrs(m.hps, 99, 0, 0, nullptr));
    EXPECT_FALSE(GpiSetAttrs(m.hps, PRIM_AREA, ABB_SYMBOL, 0, nullptr));
}

TEST_F(GpiTest, LogicalColourTableMapsIndicesAndTheEraseColour) {
    MemoryPS m(8, 8);
    LONG table[2] = {0x123456, 0x00FF00};
    EXPECT_TRUE(GpiCreateLogColorTable(m.hps, 0, LCOLF_CONSECRGB, 0, 2, table));
    GpiErase(m.hps);
    EXPECT_EQ(m.rgb(0, 0), 0x123456u);
    EXPECT_EQ(GpiQueryRGBColor(m.hps, 0, 2), 0xFF0000);  // entries not loaded stay
    GpiSetColor(m.hps, 1);
    POINTL p{3, 3};
    GpiSetCurrentPosition(m.hps, &p);
    GpiBox(m.hps, DRO_FILL, &p, 0, 0);
    EXPECT_EQ(m.rgb(3, 3), 0x00FF00u);
    GpiSetColor(m.hps, CLR_DEFAULT);  // the neutral colour
    POINTL q{4, 4};
    GpiSetCurrentPosition(m.hps, &q);
    GpiBox(m.hps, DRO_FILL, &q, 0, 0);
    EXPECT_EQ(m.rgb(4, 4), 0x000000u);
}

TEST(GpiDevice, CapsFollowTheDisplayMode) {
    struct Case {
        host::DisplayMode mode;
        LONG w, h, colors, planes, bits;
    };
    for (Case c : {Case{host::DisplayMode::Vga, 640, 480, 16, 4, 1},
                   Case{host::DisplayMode::Ega, 640, 350, 16, 4, 1},
                   Case{host::DisplayMode::Xga, 1024, 768, 256, 1, 8}}) {
        StartMachine(c.mode);
        MemoryPS m(8, 8);
        LONG v[CAPS_COLOR_BITCOUNT + 1] = {};
        ASSERT_TRUE(DevQueryCaps(m.hdc, 0, CAPS_COLOR_BITCOUNT + 1, v));
        EXPECT_EQ(v[CAPS_WIDTH], c.w);
        EXPECT_EQ(v[CAPS_HEIGHT], c.h);
        EXPECT_EQ(v[CAPS_COLORS], c.colors);
        EXPECT_EQ(v[CAPS_COLOR_PLANES], c.planes);
        EXPECT_EQ(v[CAPS_COLOR_BITCOUNT], c.bits);
        EXPECT_GT(v[CAPS_HORIZONTAL_RESOLUTION], 0);
        EXPECT_EQ(v[CAPS_VERTICAL_RESOLUTION] < v[CAPS_HORIZONTAL_RESOLUTION],
                  c.mode == host::DisplayMode::Ega);
        // A window PS's device answers the same.
        HPS w = pm::open_window_ps(0, nullptr);
        LONG colors = 0;
        EXPECT_TRUE(DevQueryCaps(GpiQueryDevice(w), CAPS_COLORS, 1, &colors));
        EXPECT_EQ(colors, c.colors);
        pm::close_window_ps(w);
    }
}

ULONG ReadMsecs(SEL sel) {
    return *static_cast<volatile ULONG*>(MAKEP(sel, 4));
}

TEST(DosInfoSeg, MillisecondsMoveWithTheVirtualClock) {
    StartMachine(host::DisplayMode::Vga, host::ClockKind::Virtual);
    SEL g = 0, l = 0;
    ASSERT_EQ(DosGetInfoSeg(&g, &l), NO_ERROR);
    EXPECT_EQ(SELECTOROF(MAKEP(g, 0)), g);
    EXPECT_EQ(OFFSETOF(MAKEP(g, 4)), 4);
    ULONG t0 = ReadMsecs(g);
    EXPECT_EQ(t0, host::machine().ms_counter());
    MemoryPS m(4, 4);
    for (int i = 0; i < 100; ++i) GpiSetColor(m.hps, CLR_RED);  // 100 calls of 100 us
    ULONG t1 = ReadMsecs(g);
    EXPECT_EQ(t1, host::machine().ms_counter());
    EXPECT_GE(t1 - t0, 10u);
    // Time that passes without a graphics call (a wait for input) shows too.
    host::machine().clock().advance_ns(7000000);
    EXPECT_EQ(ReadMsecs(g), t1 + 7);
}

TEST(DosInfoSeg, TheFieldIsTheClockAtEveryReadOfIt) {
    StartMachine(host::DisplayMode::Vga, host::ClockKind::Real);
    SEL g = 0, l = 0;
    ASSERT_EQ(DosGetInfoSeg(&g, &l), NO_ERROR);
    // A pause with no call at all, longer than a millisecond: the count read
    // afterwards is the clock's, and the field holds what was returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ULONG before = host::machine().clock().ms_counter();
    ULONG now = DosReadMsCount();
    EXPECT_EQ(ReadMsecs(g), now);
    ULONG after = static_cast<ULONG>(host::machine().clock().now_ns() / 1000000u);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    // Any look of the system at its clock (a message time, a timer) keeps
    // the field up to date for a program that reads it straight from memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ULONG seen = host::machine().ms_counter();
    EXPECT_EQ(ReadMsecs(g), seen);
    EXPECT_GE(seen - now, 5u);
}

}  // namespace
