// Text and fonts: the default font's metrics and text box, strings placed on
// their baseline, mixed logical fonts, and the private font file.
#include <cstring>

#include "gpi_fixture.h"
#include "raster/font.h"

namespace {

TEST_F(GpiTest, StringsStandOnTheirBaselineAndMoveThePosition) {
    MemoryPS m(200, 60);
    FONTMETRICS fm;
    ASSERT_TRUE(GpiQueryFontMetrics(m.hps, sizeof fm, &fm));
    EXPECT_EQ(fm.lMaxBaselineExt, fm.lMaxAscender + fm.lMaxDescender);
    EXPECT_GT(fm.lAveCharWidth, 0);
    POINTL box[TXTBOX_COUNT];
    ASSERT_TRUE(GpiQueryTextBox(m.hps, 4, (PCH) "HHHH", TXTBOX_COUNT, box));
    // The box is relative to the string's start on the baseline, so the descender comes out
    // negative and the ascender positive.
    EXPECT_EQ(box[TXTBOX_BOTTOMLEFT].y, -fm.lMaxDescender);
    EXPECT_EQ(box[TXTBOX_TOPLEFT].y, fm.lMaxAscender);
    POINTL at{10, 20};
    GpiCharStringAt(m.hps, &at, 4, (PCH) "HHHH");
    POINTL pos;
    GpiQueryCurrentPosition(m.hps, &pos);
    // TXTBOX_CONCAT is where a following string would start, so drawing from x = 10 must leave the
    // position that far along, still on the baseline.
    EXPECT_EQ(pos.x, 10 + box[TXTBOX_CONCAT].x);
    EXPECT_EQ(pos.y, 20);
    // Capital H: its body sits on the baseline row and nothing goes below it.
    int lowest = 1000, highest = -1;
    // Pels are read bottom-up, so the smallest lit y is the lowest row. If nothing were drawn,
    // lowest would stay 1000 and the baseline check would fail.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (m.lit(x, y)) lowest = std::min(lowest, y), highest = std::max(highest, y);
    EXPECT_EQ(lowest, 20);
    EXPECT_LT(highest, 20 + fm.lMaxAscender);
    // Vector increments place each character exactly.
    GpiErase(m.hps);
    // One increment per character, the last included: 10 + 30 + 30 = 70, whatever the width of the
    // glyphs.
    LONG inc[2] = {30, 30};
    POINTL at2{10, 20};
    GpiCharStringPosAt(m.hps, &at2, nullptr, CHS_VECTOR, 2, (PCH) "II", inc);
    GpiQueryCurrentPosition(m.hps, &pos);
    EXPECT_EQ(pos.x, 70);
}

TEST_F(GpiTest, BackMixOverpaintFillsTheCharacterCells) {
    MemoryPS m(100, 40);
    GpiSetBackColor(m.hps, CLR_YELLOW);
    POINTL at{5, 10};
    GpiCharStringAt(m.hps, &at, 1, (PCH) " ");
    EXPECT_EQ(m.count_lit(), 0);  // leave-alone: a blank draws nothing
    // The same blank now paints its cell in the back colour, so the pel at its start point turns
    // yellow.
    GpiSetBackMix(m.hps, BM_OVERPAINT);
    GpiCharStringAt(m.hps, &at, 1, (PCH) " ");
    EXPECT_EQ(m.rgb(5, 10), 0xFFFF00u);
}

// The first public font is the default font in every display mode, and the
// styles made from its record as a program makes them (its match number,
// name and sizes, one attribute each) keep its cell; the bold one is bolder.
TEST(GpiFonts, TheFirstPublicFontIsTheDefaultFontAndItsStylesDiffer) {
    if (!raster::font_mapper().have_packages()) GTEST_SKIP() << "no font packages installed";
    for (host::DisplayMode mode :
         {host::DisplayMode::Ega, host::DisplayMode::Vga, host::DisplayMode::Xga}) {
        SCOPED_TRACE(host::display_info(mode).name);
        StartMachine(mode);
        MemoryPS m(200, 40);
        FONTMETRICS first, def;
        LONG count = 1;
        GpiQueryFonts(m.hps, QF_PUBLIC, nullptr, &count, sizeof first, &first);
        ASSERT_EQ(count, 1);
        GpiQueryFontMetrics(m.hps, sizeof def, &def);
        EXPECT_STREQ(first.szFamilyname, def.szFamilyname);
        EXPECT_EQ(first.lMaxBaselineExt, host::display_info(mode).system_font_height);
        EXPECT_EQ(first.lMaxBaselineExt, def.lMaxBaselineExt);
        EXPECT_EQ(first.lAveCharWidth, def.lAveCharWidth);
        EXPECT_EQ(first.fsSelection & FM_SEL_BOLD, 0);
        EXPECT_EQ(def.usWeightClass, 5);

        auto ink_of = [&](LONG lcid) {
            GpiErase(m.hps);
            GpiSetCharSet(m.hps, lcid);
            POINTL p{2, 20};
            GpiCharStringAt(m.hps, &p, 9, (PCH) "brown fox");
            // Pels unlike the erased corner, whatever colour the display erases to.
            const raster::Pixel erased = m.pel(m.w - 1, m.h - 1);
            int n = 0;
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x) n += m.pel(x, y) != erased;
            return n;
        };
        const int plain = ink_of(LCID_DEFAULT);
        struct Style {
            USHORT sel;
            LONG lcid;
        } styles[] = {{FATTR_SEL_ITALIC, 81}, {FATTR_SEL_BOLD, 82}, {FATTR_SEL_UNDERSCORE, 83}};
        for (const Style& st : styles) {
            SCOPED_TRACE(st.sel);
            FATTRS fa{};
            fa.usRecordLength = sizeof fa;
            fa.fsSelection = st.sel;
            fa.lMatch = first.lMatch;
            std::strcpy(fa.szFacename, first.szFacename);
            fa.usCodePage = first.usCodePage;
            fa.lMaxBaselineExt = first.lMaxBaselineExt;
            fa.lAveCharWidth = first.lAveCharWidth;
            ASSERT_EQ(GpiCreateLogFont(m.hps, (PSTR8) "style   ", st.lcid, &fa), FONT_MATCH);
            GpiSetCharSet(m.hps, st.lcid);
            FONTMETRICS now;
            GpiQueryFontMetrics(m.hps, sizeof now, &now);
            EXPECT_EQ(now.lMaxBaselineExt, first.lMaxBaselineExt);
            EXPECT_EQ((now.fsSelection & FM_SEL_BOLD) != 0, st.sel == FATTR_SEL_BOLD);
            const int styled = ink_of(st.lcid);
            if (st.sel == FATTR_SEL_BOLD) {
                EXPECT_GT(styled, plain + 9);  // at least a column more in each letter
            } else if (st.sel == FATTR_SEL_UNDERSCORE) {
                EXPECT_GT(styled, plain);
            }
            GpiSetCharSet(m.hps, LCID_DEFAULT);
            GpiDeleteSetId(m.hps, st.lcid);
        }
    }
}

TEST_F(GpiTest, FontFileLoadsThePrivateFacesAndAMissingFileFails) {
    MemoryPS m(8, 8);
    EXPECT_FALSE(GpiLoadFonts(0, (PSZ) "c:\\os2\\dll\\nothere.fon"));
    // The count goes in as the array's capacity and comes back as the number of records filled in.
    LONG count = 19;
    FONTMETRICS before[19];
    EXPECT_EQ(GpiQueryFonts(m.hps, QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS), before), 0);
    EXPECT_EQ(count, 0);
    // The checks above need no packages, so they run even where the rest is skipped.
    if (!raster::font_mapper().have_packages()) GTEST_SKIP() << "no font packages installed";
    ASSERT_TRUE(GpiLoadFonts(0, (PSZ) "C:\\OS2\\DLL\\HELV.FON"));
    // The first query left 0 here, so the capacity is set again.
    count = 19;
    FONTMETRICS fm[19];
    GpiQueryFonts(m.hps, QF_PRIVATE, nullptr, &count, sizeof(FONTMETRICS), fm);
    EXPECT_EQ(count, 14);
    EXPECT_STREQ(fm[0].szFamilyname, "Helv");
    EXPECT_EQ(fm[0].fsDefn & FM_DEFN_OUTLINE, 0);
    // A font made from a listed record is that face.
    FATTRS fa{};
    fa.usRecordLength = sizeof(FATTRS);
    // The match number, face name and sizes all come from the same record, so the request can
    // resolve to that face.
    fa.lMatch = fm[3].lMatch;
    std::strcpy(fa.szFacename, fm[3].szFacename);
    fa.lMaxBaselineExt = fm[3].lMaxBaselineExt;
    fa.lAveCharWidth = fm[3].lAveCharWidth;
    EXPECT_EQ(GpiCreateLogFont(m.hps, (PSTR8) "dummy   ", 99, &fa), FONT_MATCH);
    EXPECT_TRUE(GpiSetCharSet(m.hps, 99));
    FONTMETRICS now;
    GpiQueryFontMetrics(m.hps, sizeof now, &now);
    EXPECT_EQ(now.lMaxBaselineExt, fm[3].lMaxBaselineExt);
    // The default font is selected again before id 99 is deleted; after that, selecting 99 must
    // fail.
    EXPECT_TRUE(GpiSetCharSet(m.hps, LCID_DEFAULT));
    EXPECT_TRUE(GpiDeleteSetId(m.hps, 99));
    EXPECT_FALSE(GpiSetCharSet(m.hps, 99));
}

}  // namespace
