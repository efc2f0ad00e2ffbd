/*
 * Checks text drawing and text measuring. Two large tests run draw_text and draw_text_reference on
 * clones of the same noise and require equal pixels, one over random cases and one over a fixed
 * grid of fonts, styles and clips. The smaller drawing tests check absolute properties such as
 * cell placement, the grey pattern and the extent of the underline, and the last two cover line
 * breaking and tab widths without drawing. The fast path and wide row switches are global, so
 * tests that change them hold a FastPathsOn object that turns both back on.
 */
#include "raster/text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "raster/fastpath.h"
#include "raster/font.h"
#include "raster/text_internal.h"

using namespace raster;

namespace {

// The contents depend on the seed, the size and the format alone, so a failing case can be rebuilt
// from its seed.
Surface make_surface(Format f, int w, int h, uint32_t seed) {
    Surface s(w, h, f);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.set_pixel(x, y, rng());
    return s;
}

// Cuts a random value to the bits a pixel of the format can hold: 1, 8 or 24. The return after the
// switch is reached only by a value that is none of the three formats.
Pixel mask_pixel(Format f, Pixel p) {
    switch (f) {
        case Format::Mono1:
            return p & 1;
        case Format::Index8:
            return p & 0xFF;
        case Format::Xrgb32:
            return p & 0xFFFFFF;
    }
    return p;
}

// Coordinates of the first differing pixel, or "" when equal.
std::string first_difference(const Surface& a, const Surface& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "(" + std::to_string(x) + "," + std::to_string(y) + ") fast " +
                       std::to_string(a.pixel(x, y)) + " ref " + std::to_string(b.pixel(x, y));
    return "";
}

// An ASSERT that fails leaves the test function at once, so resetting the switches at the end of
// the body would be skipped; the destructor still runs. It sets both to on rather than to their
// earlier values.
struct FastPathsOn {
    FastPathsOn() { set_fast_paths(true); }
    ~FastPathsOn() {
        set_fast_paths(true);
        set_wide_text_rows(true);
    }
};

std::vector<Font> test_fonts(FontMapper& fm) {
    std::vector<Font> fonts;
    auto add = [&](const char* face, int h, int weight, bool italic, bool under, bool strike) {
        FontRequest r;
        r.face = face;
        r.height = h;
        r.weight = weight;
        r.italic = italic;
        r.underline = under;
        r.strikeout = strike;
        fonts.push_back(fm.match(r));
    };
    add("System", 16, 400, false, false, false);
    add("System", 16, 400, true, true, false);  // sheared, underlined
    add("Tms Rmn", 27, 400, false, false, true);
    add("Helv", 35, 700, true, false, false);
    add("Courier", 13, 400, false, false, false);
    add("Fixed", 15, 400, false, false, false);  // every glyph the whole 9 x 15 cell
    fonts.push_back(fm.builtin_font());
    FontRequest b;
    b.weight = 700;
    b.italic = true;
    // A separate mapper keeps the changed font directory away from fm. It is destroyed on return
    // while its font lives on in the vector, so a Font has to remain usable without its mapper.
    FontMapper none;
    none.set_font_directory("");
    fonts.push_back(none.match(b));  // synthetic bold italic fallback
    return fonts;
}

}  // namespace

// The fast path against the per-pixel reference: random strings, positions
// (partly off the surface), ROPs, backgrounds, grey, increments and clips.
TEST(Text, FastPathMatchesReferenceOnRandomCases) {
    FastPathsOn guard;
    FontMapper fm;
    std::vector<Font> fonts = test_fonts(fm);
    const Format formats[] = {Format::Mono1, Format::Index8, Format::Xrgb32};
    const Rop2 rops[] = {rop2::CopyPen,    rop2::XorPen, rop2::MaskPen,    rop2::MergePen,
                         rop2::NotCopyPen, rop2::Not,    rop2::MaskPenNot, rop2::White};
    for (uint32_t seed = 1; seed <= 1200; ++seed) {
        // Format follows seed % 3 and the row writer seed % 2, so six seeds in a row cover each
        // pairing once: seeds 1 and 4 both use Index8, the first with wide rows, the second
        // without.
        set_wide_text_rows(seed % 2);  // the wide row writers and the portable ones
        std::mt19937 rng(seed);
        const Format fmt = formats[seed % 3];
        const int w = 40 + static_cast<int>(rng() % 140), h = 20 + static_cast<int>(rng() % 60);
        Surface fast = make_surface(fmt, w, h, seed);
        Surface ref = fast.clone();
        const Font& font = fonts[rng() % fonts.size()];

        // Zero is a possible length, so empty strings are covered too.
        int n = static_cast<int>(rng() % 24);
        std::string text;
        // About three quarters of the characters are printable, 0x20 to 0x7E, and the rest are
        // arbitrary bytes. A zero byte may occur, which is harmless because the length is passed
        // explicitly.
        for (int i = 0; i < n; ++i)
            text += static_cast<char>(rng() % 4 ? 0x20 + rng() % 95 : rng() % 256);
        std::vector<int> dx(n);
        // Increments run from -3 to 16. Negative ones move the next character back to the left, so
        // glyphs can overlap.
        for (int& d : dx) d = static_cast<int>(rng() % 20) - 3;
        const bool use_dx = rng() % 4 == 0;

        TextStyle st;
        st.fg = mask_pixel(fmt, rng());
        st.bg = mask_pixel(fmt, rng());
        st.opaque = rng() % 2;
        // CopyPen is also the first of the eight table entries, so it is used in about 9 of 16
        // cases.
        st.rop = rng() % 2 ? rop2::CopyPen : rops[rng() % 8];
        st.grey = rng() % 4 == 0;
        st.underline = rng() % 8 == 0;
        st.strikeout = rng() % 8 == 0;
        // Usually left unset. When set, the rectangle is independent of the text position, may
        // start up to 10 pixels off the surface and may be empty.
        if (rng() % 5 == 0)
            st.opaque_rect =
                Rect::from_xywh(static_cast<int>(rng() % w) - 10, static_cast<int>(rng() % h) - 10,
                                static_cast<int>(rng() % 60), static_cast<int>(rng() % 30));
        // x ranges from -30 to w + 9 and y from -20 to h + 9, so text can be cut at any edge or
        // miss the surface completely.
        const int x = static_cast<int>(rng() % (w + 40)) - 30;
        const int y = static_cast<int>(rng() % (h + 30)) - 20;

        Region clip;
        const Region* clip_ptr = nullptr;
        switch (rng() % 4) {
            case 0:
                break;
            case 1:
                clip = Region(Rect::from_xywh(
                    static_cast<int>(rng() % w) - 5, static_cast<int>(rng() % h) - 5,
                    static_cast<int>(rng() % w), static_cast<int>(rng() % h)));
                clip_ptr = &clip;
                break;
            default:
                // The bound is drawn again on each pass. The first pass always runs and k = 12
                // always stops, which gives 1 to 12 rectangles with small counts more likely.
                for (int k = 0; k < 1 + static_cast<int>(rng() % 12); ++k)
                    clip.unite(Rect::from_xywh(static_cast<int>(rng() % (w + 20)) - 10,
                                               static_cast<int>(rng() % (h + 20)) - 10,
                                               1 + static_cast<int>(rng() % 40),
                                               1 + static_cast<int>(rng() % 30)));
                clip_ptr = &clip;
                break;
        }

        // A null pointer selects the font's own advances.
        const int* dxp = use_dx ? dx.data() : nullptr;
        int a = draw_text(fast, font, x, y, text.data(), n, st, clip_ptr, dxp);
        int b = draw_text_reference(ref, font, x, y, text.data(), n, st, clip_ptr, dxp);
        // The returned widths have to agree as well as the pixels, even where clipping hides all
        // of the text.
        ASSERT_EQ(a, b) << "seed " << seed;
        std::string diff = first_difference(fast, ref);
        ASSERT_EQ(diff, "") << "seed " << seed << " format " << static_cast<int>(fmt) << " rop "
                            << static_cast<int>(st.rop.code) << " opaque " << st.opaque << " grey "
                            << st.grey;
    }
}

// Edges of the row compositor, against the reference: fixed fonts whose
// glyphs fill the cell (6 and 9 wide, one and two bytes a row) and
// proportional ones, lines across several 64-pixel words and past the
// surface's right edge, every format with the wide row writers and the
// portable ones, transparent and opaque, copy, xor, invert and an
// idempotent ROP, grey, rules, and clips cutting each side.
TEST(Text, RowCompositorEdgesMatchReference) {
    FastPathsOn guard;
    FontMapper fm;
    auto font = [&](const char* face, int h, int w, bool italic = false, bool under = false) {
        FontRequest r;
        r.face = face;
        r.height = h;
        r.width = w;
        r.italic = italic;
        r.underline = under;
        return fm.match(r);
    };
    const Font fonts[] = {font("Fixed", 13, 6), font("Fixed", 15, 9), font("Tms Rmn", 27, 0),
                          font("System", 16, 0, true, true), fm.builtin_font()};
    // Exactly 80 characters. The draws below pass 80 as the length and read 40 more from offset 5,
    // so a shorter string would be read past its end.
    const std::string line =
        "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";
    // 700 is ten 64-pixel words plus 60 pixels, so the last word of a row is partial. Eighty
    // 9-pixel cells need 720 pixels and overrun the edge; eighty 6-pixel cells starting at x = 3
    // end at 483.
    const int W = 700, H = 60;
    // The vertical edges 37, 301, 130 and 199 are not multiples of 8, so they cut through bytes as
    // well as words. The last entry leaves out x 130 to 198 in rows 6 to 13, which splits those
    // rows into two runs.
    struct Clip {
        const char* name;
        std::vector<Rect> rects;  // empty: the surface
    } clips[] = {
        {"none", {}},
        {"left", {{37, 0, W, H}}},
        {"right", {{0, 0, 301, H}}},
        {"top", {{0, 9, W, H}}},
        {"bottom", {{0, 0, W, 17}}},
        {"hole", {{0, 0, W, 6}, {0, 6, 130, 14}, {199, 6, W, 14}, {0, 14, W, H}}},
    };
    struct Style {
        const char* name;
        bool opaque, grey, underline;
        Rop2 rop;
    } styles[] = {
        {"copy", false, false, false, rop2::CopyPen},
        {"opaque", true, false, false, rop2::CopyPen},
        {"xor", false, false, false, rop2::XorPen},
        {"xor opaque", true, false, false, rop2::XorPen},
        {"invert", false, false, false, rop2::Not},
        {"merge", false, false, true, rop2::MergePen},
        {"grey opaque", true, true, false, rop2::CopyPen},
    };
    const Format formats[] = {Format::Mono1, Format::Index8, Format::Xrgb32};
    for (bool wide : {true, false})
        for (Format fmt : formats)
            for (size_t fi = 0; fi < std::size(fonts); ++fi)
                for (const Style& sty : styles)
                    for (const Clip& c : clips) {
                        set_wide_text_rows(wide);
                        // The seed depends on the font index alone, so all styles and clips of one
                        // font and format start from the same noise.
                        Surface fast = make_surface(fmt, W, H, static_cast<uint32_t>(fi * 31 + 7));
                        Surface ref = fast.clone();
                        TextStyle st;
                        // The two colours stay different after masking in each format: 0x96 and
                        // 0xE7 in eight bits, 0 and 1 in one bit. Equal colours would hide a
                        // mix-up of ink and background.
                        st.fg = mask_pixel(fmt, 0x5A3C96);
                        st.bg = mask_pixel(fmt, 0x2B81E7);
                        st.opaque = sty.opaque;
                        st.grey = sty.grey;
                        st.underline = sty.underline;
                        st.rop = sty.rop;
                        Region clip;
                        for (const Rect& r : c.rects) clip.unite(r);
                        const Region* cp = c.rects.empty() ? nullptr : &clip;
                        // Two lines: one from x = 3 that runs off the right edge, one
                        // starting left of the surface.
                        draw_text(fast, fonts[fi], 3, 2, line.data(), 80, st, cp);
                        draw_text_reference(ref, fonts[fi], 3, 2, line.data(), 80, st, cp);
                        // At x = -11 a 9-pixel cell puts the first character wholly off the
                        // surface and cuts the second, which starts at -2. The clip that ends at
                        // row 17 has to suppress this line entirely.
                        draw_text(fast, fonts[fi], -11, 30, line.data() + 5, 40, st, cp);
                        draw_text_reference(ref, fonts[fi], -11, 30, line.data() + 5, 40, st, cp);
                        ASSERT_EQ(first_difference(fast, ref), "")
                            << "wide " << wide << " format " << static_cast<int>(fmt) << " font "
                            << fi << " " << sty.name << " clip " << c.name;
                    }
}

TEST(Text, SwitchRoutesToReference) {
    FastPathsOn guard;
    FontMapper fm;
    Font f = fm.system_font();
    Surface a(120, 20, Format::Index8), b(120, 20, Format::Index8);
    TextStyle st;
    st.fg = 3;
    set_fast_paths(false);
    draw_text(a, f, 2, 1, "Reference", 9, st, nullptr);
    // Switched on again before the direct call, so the reference has to give its result whatever
    // the switch says.
    set_fast_paths(true);
    draw_text_reference(b, f, 2, 1, "Reference", 9, st, nullptr);
    EXPECT_EQ(first_difference(a, b), "");
}

TEST(Text, CellPlacementOpaqueBoxAndBaseline) {
    FontMapper fm;
    Font f = fm.system_font();
    const FontMetrics& m = f.metrics();
    const char* s = "Hg";
    const int w = f.extent(s, 2).w;
    Surface surf(100, 50, Format::Index8);
    TextStyle st;
    // Ink 1 and background 2 both differ from the 0 of an untouched pixel, so the scan below can
    // tell the three apart.
    st.fg = 1;
    st.bg = 2;
    st.opaque = true;
    EXPECT_EQ(draw_text(surf, f, 10, 5, s, 2, st, nullptr), f.advance('H') + f.advance('g'));
    // Starts inside out, so that the first ink pixel replaces all four edges.
    Rect ink{1000, 1000, -1, -1};
    int bg = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            Pixel p = surf.pixel(x, y);
            if (p == 1) ink = ink.united(Rect{x, y, x + 1, y + 1});
            if (p == 2) ++bg;
            if (p != 0) {
                EXPECT_GE(x, 10);
                EXPECT_LT(x, 10 + w);
                EXPECT_GE(y, 5);
                EXPECT_LT(y, 5 + m.height);
            }
        }
    EXPECT_GT(bg, 0);
    // Every cell pixel is ink or background: the box is filled exactly.
    int cells = 0;
    // The scan above shows that nothing lies outside the box; this count shows that no pixel
    // inside it was missed.
    for (int y = 5; y < 5 + m.height; ++y)
        for (int x = 10; x < 10 + w; ++x) cells += surf.pixel(x, y) != 0;
    EXPECT_EQ(cells, w * m.height);
    // 'g' descends below the baseline, 'H' stands on it.
    EXPECT_GT(ink.bottom, 5 + m.ascent);
    // Ink has to start at least 8 rows above the baseline, which ties the height of the capital to
    // the ascent.
    EXPECT_LE(ink.top, 5 + m.ascent - 8);

    // The baseline variant puts the same pixels at y - ascent.
    Surface a(100, 50, Format::Xrgb32), b(100, 50, Format::Xrgb32);
    TextStyle t;
    t.fg = 0xFF0000;
    draw_text(a, f, 3, 30 - m.ascent, "Base", 4, t, nullptr);
    draw_text_baseline(b, f, 3, 30, "Base", 4, t, nullptr);
    EXPECT_EQ(first_difference(a, b), "");
}

TEST(Text, GreyKeepsEvenPixelsAndClipIsHonoured) {
    FontMapper fm;
    Font f = fm.system_font();
    for (Format fmt : {Format::Mono1, Format::Index8, Format::Xrgb32}) {
        Surface s(120, 30, fmt);
        TextStyle st;
        // The value 1 is non-zero in all three formats, even with one bit per pixel, so any
        // non-zero pixel below is ink.
        st.fg = 1;
        st.grey = true;
        Region clip(Rect{0, 0, 40, 30});
        // The clip is uneven: full height for the first 40 columns, a gap up to column 60, then
        // just the top 12 rows. Text crosses both the gap and the step.
        clip.unite(Rect{60, 0, 120, 12});
        draw_text(s, f, 0, 0, "Grey Text Grey", 14, st, &clip);
        int ink = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) {
                if (!s.pixel(x, y)) continue;
                ++ink;
                EXPECT_EQ((x + y) & 1, 0) << x << "," << y;
                EXPECT_TRUE(clip.contains(Point{x, y})) << x << "," << y;
            }
        // Without a minimum amount of ink, the checks in the loop would pass on an empty surface.
        EXPECT_GT(ink, 40);
    }
}

TEST(Text, UnderlineSpansTheAdvance) {
    FontMapper fm;
    FontRequest r;
    r.face = "System";
    r.underline = true;
    Font f = fm.match(r);
    const FontMetrics& m = f.metrics();
    Surface s(200, 30, Format::Index8);
    TextStyle st;
    st.fg = 9;
    int adv = draw_text(s, f, 4, 2, "a b", 3, st, nullptr);
    const int row = 2 + m.ascent + m.underline_pos;
    // Comparing the two conditions checks both directions: the rule is unbroken, even under the
    // blank, which has no ink of its own, and it does not reach beyond the advance.
    for (int x = 0; x < 200; ++x) EXPECT_EQ(s.pixel(x, row) == 9, x >= 4 && x < 4 + adv) << x;
}

TEST(Text, FitCharsBreaksAtWords) {
    FontMapper fm;
    fm.set_font_directory("");  // the fixed 6-pixel fallback makes widths obvious
    Font f = fm.system_font();
    const char* s = "one two three";
    EXPECT_EQ(fit_chars(f, s, 13, 1000, true), 13);
    EXPECT_EQ(fit_chars(f, s, 13, 6 * 9, false), 9);         // "one two t"
    EXPECT_EQ(fit_chars(f, s, 13, 6 * 9, true), 8);          // "one two "
    EXPECT_EQ(fit_chars(f, s, 13, 6 * 7, true), 7);          // the break falls on the space
    EXPECT_EQ(fit_chars(f, "abcdefgh", 8, 6 * 3, true), 3);  // a long word is split
    // Nothing fits in a width of zero and the result is 0, whereas fit_line returns at least one
    // character for its zero-width case.
    EXPECT_EQ(fit_chars(f, s, 13, 0, true), 0);
}

TEST(Text, FitLineExpandsTabsAndKeepsLeadingBlanksWithTheirWord) {
    FontMapper fm;
    fm.set_font_directory("");  // 6-pixel cells: a tab stop every 48 pixels
    Font f = fm.system_font();
    const int tab = 48;
    struct Case {
        const char* text;
        int width;
        // Counts characters, with a tab as one. In the second case eight cells end at 48, the tab
        // moves on to 96 and the two letters end at 108, so all 11 fit. For "one two three" in 54
        // pixels the answer is 7, where fit_chars gives 8, because the blank is left to the
        // following word.
        int fits;
    } cases[] = {
        {"    0.52\tms", 70, 8},    // the tab to 96 does not fit: the value stays, the unit goes
        {"    0.52\tms", 108, 11},  // the unit after the tab stop at 48
        {"ab\tcd", 50, 2},          // c would stand at 48..54
        {"    12345", 36, 6},       // blanks never make a line of their own
        {"one two three", 54, 7},   // the break before the blank run
        {"one  two", 30, 3},
        {"abcdefgh", 18, 3},  // a long word is split
        {"\t\tx", 60, 1},     // nothing but blanks up to the edge
        {"x", 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fit_line(f, c.text, (int)strlen(c.text), c.width, tab), c.fits)
            << c.text << " in " << c.width;
    // The letter ends at 6, the tab moves to 48 and the next letter ends at 54.
    EXPECT_EQ(tabbed_width(f, "a\tb", 3, tab), 54);
    EXPECT_EQ(tabbed_width(f, "abcdefgh\t", 9, tab), 96);  // at a stop: to the next
    EXPECT_EQ(tabbed_width(f, "a\tb", 3, 0), 18);          // no stops: a tab is a character
}
