/*
 * Runs a blit twice, once through bit_blt and once through reference::bit_blt, on two clones of
 * one surface, and expects rt::diff to return an empty string. The seeded tests build a new
 * generator from the loop counter, so a printed seed replays its case alone. The values depend on
 * the order of the draws: inserting one changes the later values of that seed. The last two tests
 * use fixed pixels and check expected values directly.
 */
#include <gtest/gtest.h>

#include "raster/blit.h"
#include "raster/reference.h"
#include "raster_random.h"

using namespace raster;

namespace {

struct BlitCase {
    BlitOp op;
    Pattern pat;
    Rect dst_rect;
    Point src_pos;
};

BlitCase random_case(rt::Rng& r, Format df, Format sf, const Surface& src, Pixel planes, int w, int h) {
    BlitCase c;
    // About a third of the cases use one of two fixed codes. 0xCC copies the source; 0xB8 takes
    // the pattern where the source bit is 0 and keeps the destination where it is 1. The rest draw
    // from all 256 codes.
    c.op.rop = static_cast<uint8_t>(r.chance(30) ? (r.chance(50) ? 0xCC : 0xB8) : r.in(0, 255));
    c.pat = rt::random_pattern(r, df, planes);
    c.op.pattern = &c.pat;
    c.op.pattern_origin = {r.in(-9, 9), r.in(-9, 9)};
    c.op.mono_zero = rt::random_pixel(r, df, planes);
    c.op.mono_one = rt::random_pixel(r, df, planes);
    // Taking the background from a real source pixel guarantees that a colour to mono conversion
    // has at least one match in the source. A random 32-bit colour would hardly ever match.
    c.op.background = src.pixel(r.in(0, src.width() - 1), r.in(0, src.height() - 1));
    c.op.planes = planes;
    if (r.chance(30)) c.op.dst_palette = &standard_palette_16();
    if (r.chance(30)) c.op.src_palette = &standard_palette_16();
    (void)sf;
    c.dst_rect = rt::random_rect(r, w, h);
    // The source corner can lie before the surface or, at src.width() or src.height(), wholly past
    // it, so source clipping is tested along with destination clipping.
    c.src_pos = {r.in(-6, src.width()), r.in(-6, src.height())};
    return c;
}

}  // namespace

// Every source x destination format, random ROP3 codes, patterns and clips,
// against the per-pixel truth table.
TEST(Blit, BetweenSurfacesMatchesReference) {
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        rt::Rng r(seed);
        Format df = rt::random_format(r), sf = rt::random_format(r);
        Pixel planes = (df == Format::Index8 && r.chance(40)) ? 0x0F : ~0u;
        int w = r.in(1, 90), h = r.in(1, 20);
        Surface a = rt::random_surface(r, df, w, h, planes);
        Surface b = a.clone();
        // When the formats agree, the source is limited to the destination's planes. Otherwise its
        // pixels use the full range, even if the destination has only 0x0F.
        Surface src = rt::random_surface(r, sf, r.in(1, 90), r.in(1, 20), sf == df ? planes : ~0u);
        BlitCase c = random_case(r, df, sf, src, planes, w, h);
        // The caller supplies the storage, and it stays in scope through both blits, so a clip
        // that points into it remains valid.
        Region storage;
        const Region* clip = rt::random_clip(r, w, h, storage);
        bit_blt(a, c.dst_rect, &src, c.src_pos, c.op, clip);
        reference::bit_blt(b, c.dst_rect, &src, c.src_pos, c.op, clip);
        ASSERT_EQ(rt::diff(a, b), "") << "seed " << seed << " rop " << int(c.op.rop) << " formats "
                                      << int(sf) << "->" << int(df) << " planes " << planes;
    }
}

// Mono1 destinations over long rows (the word-wide paths): every source
// format, bit offsets on both sides, codes with and without the pattern.
TEST(Blit, WideMonoDestinationsMatchReference) {
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        rt::Rng r(seed);
        Format sf = rt::random_format(r);
        int w = r.in(60, 300), h = r.in(1, 6);
        Surface a = rt::random_surface(r, Format::Mono1, w, h);
        Surface b = a.clone();
        Surface src = rt::random_surface(r, sf, r.in(60, 300), r.in(1, 6));
        BlitCase c = random_case(r, Format::Mono1, sf, src, ~0u, w, h);
        // Multiplying by 0x11 repeats the low four bits in the high four, for example 12 * 0x11 =
        // 0xCC. The two halves of a ROP3 code are the results for pattern bit 0 and 1, so equal
        // halves make the pattern irrelevant.
        if (r.chance(60)) c.op.rop = static_cast<uint8_t>(r.in(0, 15) * 0x11);  // source and destination only
        // Replaces the small random rectangle. The left edge may be negative and the width can
        // reach w, so rows are often long and may run off either side.
        c.dst_rect = Rect::from_xywh(r.in(-4, w / 2), r.in(0, h - 1), r.in(1, w), r.in(1, h));
        c.src_pos = {r.in(-4, src.width() / 2), r.in(-1, src.height() - 1)};
        bit_blt(a, c.dst_rect, &src, c.src_pos, c.op, nullptr);
        reference::bit_blt(b, c.dst_rect, &src, c.src_pos, c.op, nullptr);
        ASSERT_EQ(rt::diff(a, b), "") << "seed " << seed << " rop " << int(c.op.rop) << " from format " << int(sf);
    }
}

// Long 1-bit copies at every pair of bit offsets (the shifted-word rows).
TEST(Blit, LongMonoCopiesAtEveryBitOffset) {
    rt::Rng r(7);
    Surface src = rt::random_surface(r, Format::Mono1, 530, 3);
    // The largest source column used is below 2 + 7 + 511 = 520 and the destination ends by 519,
    // so both fit in 530 pixels and no copy is shortened. One generator feeds the whole loop, so a
    // failing case needs the earlier ones to get the same pixels.
    for (int w : {257, 263, 264, 300, 511})
        for (int sx = 0; sx < 8; ++sx)
            for (int dx = 0; dx < 8; ++dx) {
                Surface a = rt::random_surface(r, Format::Mono1, 530, 4);
                Surface b = a.clone();
                BlitOp op;  // SRCCOPY
                // Starting at row 1 leaves row 0 as a guard that must keep its noise.
                const Rect to = Rect::from_xywh(dx + 1, 1, w, 3);
                bit_blt(a, to, &src, {sx + 2, 0}, op, nullptr);
                reference::bit_blt(b, to, &src, {sx + 2, 0}, op, nullptr);
                ASSERT_EQ(rt::diff(a, b), "") << "width " << w << " from bit " << sx << " to bit " << dx;
            }
}

// Source and destination on one surface, overlapping in every direction.
TEST(Blit, OverlappingOnOneSurfaceMatchesReference) {
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        rt::Rng r(seed);
        Format f = rt::random_format(r);
        int w = r.in(4, 90), h = r.in(4, 30);
        Surface a = rt::random_surface(r, f, w, h);
        Surface b = a.clone();
        BlitCase c = random_case(r, f, f, a, ~0u, w, h);
        if (r.chance(50)) c.op.rop = rop3::SrcCopy;
        int x = r.in(0, w - 1), y = r.in(0, h - 1);
        c.dst_rect = Rect::from_xywh(x, y, r.in(1, w), r.in(1, h));
        // An offset of at most five pixels each way makes larger rectangles overlap themselves,
        // with the source above, below, left or right of the destination.
        c.src_pos = {x + r.in(-5, 5), y + r.in(-5, 5)};
        Region storage;
        const Region* clip = rt::random_clip(r, w, h, storage);
        bit_blt(a, c.dst_rect, &a, c.src_pos, c.op, clip);
        // The reference reads from b, not a, because a has already been changed by the blit above.
        reference::bit_blt(b, c.dst_rect, &b, c.src_pos, c.op, clip);
        ASSERT_EQ(rt::diff(a, b), "") << "seed " << seed << " rop " << int(c.op.rop);
    }
}

// A surface and a window onto part of its memory: the copy must behave as
// if the source were read first, whatever the layout.
TEST(Blit, AliasedSurfacesReadSourceFirst) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        rt::Rng r(seed);
        Format f = r.chance(50) ? Format::Index8 : Format::Xrgb32;
        Surface a = rt::random_surface(r, f, 40, 30);
        Surface b = a.clone();
        const int bpp = f == Format::Xrgb32 ? 4 : 1;
        int ox = r.in(0, 10), oy = r.in(0, 10);
        // The window shares a's memory and stride, so its pixel (x, y) is a's pixel (x + ox, y +
        // oy). With ox = 3 and oy = 2, window pixel (5, 1) is a's (8, 3). The reduced size keeps
        // it inside a.
        Surface wa = Surface::wrap(a.row(oy) + ox * bpp, 40 - ox, 30 - oy, a.stride(), f);
        Surface wb = Surface::wrap(b.row(oy) + ox * bpp, 40 - ox, 30 - oy, b.stride(), f);
        Rect d = Rect::from_xywh(r.in(0, 20), r.in(0, 15), r.in(1, 25), r.in(1, 15));
        Point from{r.in(0, 20), r.in(0, 15)};
        BlitOp op;
        op.rop = r.chance(50) ? rop3::SrcCopy : rop3::SrcInvert;
        bit_blt(a, d, &wa, from, op, nullptr);
        reference::bit_blt(b, d, &wb, from, op, nullptr);
        ASSERT_EQ(rt::diff(a, b), "") << "seed " << seed;
    }
}

// All 256 codes on every format, one wide row (every word path of the kernels).
TEST(Blit, EveryRop3OnEveryFormat) {
    for (int f = 0; f < 3; ++f) {
        rt::Rng r(77 + f);
        // Relies on the three formats having the values 0, 1 and 2.
        Format fmt = static_cast<Format>(f);
        Surface src = rt::random_surface(r, fmt, 130, 3);
        Surface base = rt::random_surface(r, fmt, 130, 3);
        Pattern pat = rt::random_pattern(r, fmt);
        for (int rop = 0; rop < 256; ++rop) {
            BlitOp op;
            op.rop = static_cast<uint8_t>(rop);
            op.pattern = &pat;
            // Fresh clones for each code keep one result from becoming the input of the next.
            Surface a = base.clone(), b = base.clone();
            // The rectangle covers columns 1 to 128, so source and destination are one pixel out
            // of step, and columns 0 and 129 must stay unchanged.
            bit_blt(a, Rect{1, 0, 129, 3}, &src, Point{0, 0}, op, nullptr);
            reference::bit_blt(b, Rect{1, 0, 129, 3}, &src, Point{0, 0}, op, nullptr);
            ASSERT_EQ(rt::diff(a, b), "") << "format " << f << " rop " << rop;
        }
    }
}

TEST(Blit, MonoColourConversions) {
    Surface mono(8, 1, Format::Mono1);
    mono.row(0)[0] = 0xA5;  // 1010 0101
    Surface colour(8, 1, Format::Xrgb32);
    BlitOp op;
    op.mono_zero = 0x112233;
    op.mono_one = 0xFFEEDD;
    bit_blt(colour, Rect{0, 0, 8, 1}, &mono, Point{}, op, nullptr);
    EXPECT_EQ(colour.pixel(0, 0), 0xFFEEDDu);
    EXPECT_EQ(colour.pixel(1, 0), 0x112233u);
    EXPECT_EQ(colour.pixel(7, 0), 0xFFEEDDu);
    // Back to mono: the background colour becomes 1.
    Surface back(8, 1, Format::Mono1);
    // The earlier zero bits became 0x112233, so choosing that as background turns them into ones
    // and gives the complement: 0xA5 comes back as 0x5A.
    op.background = 0x112233;
    bit_blt(back, Rect{0, 0, 8, 1}, &colour, Point{}, op, nullptr);
    EXPECT_EQ(back.row(0)[0], 0x5A);
}

TEST(Blit, PixelsThroughClip) {
    Surface s(4, 4, Format::Index8);
    Region clip(Rect{0, 0, 2, 2});
    // The result tells whether the pixel was written: (3, 3) fails on the clip, while (4, 0) fails
    // on the surface edge even with no clip.
    EXPECT_TRUE(set_pixel(s, 1, 1, 7, &clip));
    EXPECT_FALSE(set_pixel(s, 3, 3, 7, &clip));
    EXPECT_FALSE(set_pixel(s, 4, 0, 7, nullptr));
    Pixel p = 0;
    EXPECT_TRUE(get_pixel(s, 1, 1, &p));
    EXPECT_EQ(p, 7u);
    EXPECT_FALSE(get_pixel(s, -1, 0, &p));
}
