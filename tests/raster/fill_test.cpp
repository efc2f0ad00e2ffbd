#include <gtest/gtest.h>

#include <algorithm>

#include "raster/reference.h"
#include "raster/span.h"
#include "raster_random.h"

using namespace raster;

// Every format x ROP2 x pattern kind x clip against the per-pixel reference.
TEST(Fill, RectsAndSpansMatchReference) {
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        rt::Rng r(seed);
        Format f = rt::random_format(r);
        Pixel planes = (f == Format::Index8 && r.chance(50)) ? 0x0F : ~0u;
        int w = r.in(1, 80), h = r.in(1, 24);
        Surface a = rt::random_surface(r, f, w, h, planes);
        Surface b = a.clone();
        Pattern pat = rt::random_pattern(r, f, planes);
        Paint paint{&pat, Point{r.in(-9, 9), r.in(-9, 9)}, Rop2{static_cast<uint8_t>(r.in(0, 15))},
                    planes};
        Region storage;
        const Region* clip = rt::random_clip(r, w, h, storage);
        if (r.chance(50)) {
            Rect rc = rt::random_rect(r, w, h);
            fill_rect(a, rc, paint, clip);
            reference::fill_rect(b, rc, paint, clip);
        } else {
            std::vector<Span> spans;
            for (int i = r.in(0, 12); i > 0; --i) {
                int y = r.in(-2, h + 1), x0 = r.in(-5, w + 2);
                spans.push_back({y, x0, x0 + r.in(-2, w + 4)});
            }
            if (r.chance(50)) {
                fill_spans(a, spans.data(), spans.size(), paint, clip);
            } else {
                Rect bounds{0, 0, w, h};
                FillSink sink(a, paint, clip, r.chance(50) ? &bounds : nullptr);
                sink.spans(spans.data(), spans.size());
            }
            reference::fill_spans(b, spans.data(), spans.size(), paint, clip);
        }
        std::string d = rt::diff(a, b);
        ASSERT_EQ(d, "") << "seed " << seed;
    }
}

// The planes of a 16-colour display: inverting never leaves indices 0-15.
TEST(Fill, InvertStaysInsideThePlanes) {
    Surface s(16, 1, Format::Index8);
    for (int x = 0; x < 16; ++x) s.set_pixel(x, 0, x);
    Pattern p = Pattern::solid_pixel(0);
    fill_rect(s, Rect{0, 0, 16, 1},
              Paint{&p, {}, rop2::Not, plane_mask({Format::Index8, &standard_palette_16()})},
              nullptr);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(s.pixel(x, 0), 15u - x);
}

TEST(Color, PalettesAndNearest) {
    const Palette& p16 = standard_palette_16();
    const Palette& p256 = standard_palette_256();
    ASSERT_EQ(p16.size, 16);
    ASSERT_EQ(p256.size, 256);
    // The standard colours at both ends of the 256-colour palette.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p256.entries[i], p16.entries[i]);
        EXPECT_EQ(p256.entries[248 + i], p16.entries[8 + i]);
    }
    EXPECT_EQ(p16.entries[1], 0x800000u);
    EXPECT_EQ(p16.entries[4], 0x000080u);
    EXPECT_EQ(p16.entries[7], 0xC0C0C0u);
    ColorSpace vga{Format::Index8, &p16};
    EXPECT_EQ(nearest_pixel(vga, 0xFF0000), 9u);
    EXPECT_EQ(nearest_pixel(vga, 0xF0F0F0), 15u);
    EXPECT_EQ(nearest_pixel(vga, 0x101010), 0u);
    EXPECT_TRUE(exact_color(vga, 0x808080));
    EXPECT_FALSE(exact_color(vga, 0x7C7C7C));
    ColorSpace mono{Format::Mono1, nullptr};
    EXPECT_EQ(nearest_pixel(mono, 0xFFFFFF), 1u);
    EXPECT_EQ(nearest_pixel(mono, 0x202020), 0u);
    EXPECT_EQ(plane_mask(vga), 0x0Fu);
    EXPECT_EQ(plane_mask(ColorSpace{Format::Index8, &p256}), 0xFFu);
}

// Inverting a pixel (its index xor the plane mask) gives the complement
// of its colour on 256 colours as on 16: a standard colour becomes its exact
// complement where the palette has it (white black, red cyan), else the one
// 16 colours pair it with (dark red cyan, light grey dark grey); every other
// entry becomes its exact complement.
TEST(Color, InvertedIndexHoldsTheComplement) {
    const Palette& p16 = standard_palette_16();
    const Palette& p256 = standard_palette_256();
    ColorSpace svga{Format::Index8, &p256};
    for (int k = 0; k < 16; ++k) {
        Pixel at = nearest_pixel(svga, p16.entries[k]);
        Rgb complement = ~p16.entries[k] & 0xFFFFFFu;
        Rgb want = exact_color(svga, complement) ? complement : p16.entries[15 - k];
        EXPECT_EQ(pixel_rgb(svga, at ^ plane_mask(svga)), want) << "colour " << k;
    }
    for (int i = 8; i < 248; ++i)
        EXPECT_EQ(p256.entries[i] ^ p256.entries[255 - i], 0xFFFFFFu) << "entry " << i;
}

// Dithered greys: only neighbouring greys of the palette, mean close to the wanted level.
TEST(Color, DitheredGreysMixNeighbours) {
    ColorSpace vga{Format::Index8, &standard_palette_16()};
    for (int i = 1; i < 8; ++i) {
        int level = 31 * i;
        Pattern p = Pattern::solid_color(vga, rgb(level, level, level));
        // A level the palette holds exactly needs no dither, so the expectation of a non-solid
        // pattern would not apply.
        if (exact_color(vga, rgb(level, level, level))) continue;
        EXPECT_FALSE(p.solid);
        long sum = 0;
        for (Pixel px : p.px) {
            Rgb c = pixel_rgb(vga, px);
            EXPECT_TRUE(red_of(c) == green_of(c) && green_of(c) == blue_of(c)) << "level " << level;
            sum += red_of(c);
        }
        // The average runs over the 64 pattern cells. Level 155, for example, is met by 37 cells
        // of 128 and 27 of 192.
        EXPECT_NEAR(sum / 64.0, level, 6.0) << "level " << level;
    }
    ColorSpace mono{Format::Mono1, nullptr};
    Pattern half = Pattern::solid_color(mono, 0x808080);
    int ones = 0;
    // Mono pixels are 0 or 1, so the sum counts the white cells; 128 / 255 of 64 is about 32.
    for (Pixel px : half.px) ones += px;
    EXPECT_NEAR(ones, 32, 1);
    // A 32-bit format can hold the colour itself, so no dither is needed.
    EXPECT_TRUE(Pattern::solid_color(ColorSpace{Format::Xrgb32, nullptr}, 0x123456).solid);
}

// Kept dithers are the dithers: many colours asked for twice (more than the
// memo holds), and a palette changed in place between two requests.
TEST(Color, KeptDithersMatchFreshOnes) {
    Palette pal = standard_palette_16();
    const ColorSpace cs{Format::Index8, &pal};
    for (int round = 0; round < 2; ++round)
        for (Rgb c = 0x102030; c < 0x102030 + 200 * 0x010305; c += 0x010305)
            ASSERT_EQ(Pattern::solid_color(cs, c).px, Pattern::dither_color(cs, c).px) << c;
    const Rgb c = 0x6A5A4A;
    const Pattern before = Pattern::solid_color(cs, c);
    std::reverse(pal.entries.begin(), pal.entries.begin() + pal.size);
    const Pattern after = Pattern::solid_color(cs, c);
    EXPECT_EQ(after.px, Pattern::dither_color(cs, c).px);
    EXPECT_NE(after.px, before.px);
}
