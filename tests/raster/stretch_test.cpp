/*
 * Checks stretching and scrolling against independent expectations. Random stretches run through
 * both the library call and its counterpart in the reference namespace on cloned destinations,
 * while a small hand-made bitmap pins down what each stretch mode does to a thin line. Scrolling
 * has no reference call here: the test works out each pixel, and whether it belongs to the exposed
 * region, from an untouched copy of the surface.
 */
#include <gtest/gtest.h>

#include "raster/reference.h"
#include "raster/scroll.h"
#include "raster/stretch.h"
#include "raster_random.h"

using namespace raster;

// Shrinking, enlarging and mirroring each axis, every mode and format pair.
TEST(Stretch, MatchesReference) {
    for (uint32_t seed = 1; seed <= 2500; ++seed) {
        rt::Rng r(seed);
        Format df = rt::random_format(r), sf = rt::random_format(r);
        int w = r.in(1, 70), h = r.in(1, 30);
        Surface a = rt::random_surface(r, df, w, h);
        Surface b = a.clone();
        Surface src = rt::random_surface(r, sf, r.in(1, 60), r.in(1, 30));
        BlitOp op;
        op.rop = static_cast<uint8_t>(r.chance(50) ? 0xCC : r.in(0, 255));
        Pattern pat = rt::random_pattern(r, df);
        // The operation keeps a pointer, so the pattern has to stay alive through both stretch
        // calls.
        op.pattern = &pat;
        op.mono_zero = rt::random_pixel(r, df);
        op.mono_one = rt::random_pixel(r, df);
        // Copied from the source so that at least one source pixel equals the background; a random
        // 24-bit value would hardly ever match one.
        op.background = src.pixel(0, 0);
        StretchMode mode = static_cast<StretchMode>(r.in(0, 2));
        // Origins may lie outside the surface, and the signed sizes may be zero or negative. A
        // destination width of -80 against a source width of 20 is a fourfold enlargement,
        // mirrored.
        Extent d{r.in(-5, w + 5), r.in(-5, h + 5), r.in(-80, 80), r.in(-40, 40)};
        Extent s{r.in(-3, src.width() + 3), r.in(-3, src.height() + 3), r.in(-70, 70), r.in(-35, 35)};
        Region storage;
        const Region* clip = rt::random_clip(r, w, h, storage);
        stretch_blt(a, d, src, s, op, mode, clip);
        reference::stretch_blt(b, d, src, s, op, mode, clip);
        ASSERT_EQ(rt::diff(a, b), "") << "seed " << seed << " mode " << int(mode);
    }
}

// The monochrome modes keep thin lines that plain deletion loses.
TEST(Stretch, AndOrKeepThinLines) {
    Surface white(8, 8, Format::Mono1);
    // Eight one-bit pixels fill exactly one byte, so this sets the entire row to 1.
    for (int y = 0; y < 8; ++y) white.row(y)[0] = 0xFF;
    for (int y = 0; y < 8; ++y) white.set_pixel(5, y, 0);  // a black column among white
    struct Case {
        StretchMode mode;
        Pixel expect;
    } cases[] = {{StretchMode::Delete, 1}, {StretchMode::And, 0}, {StretchMode::Or, 1}};
    // Four source columns shrink to one. Columns 4-7 hold 1, 0, 1, 1: And gives 0 and keeps the
    // black line, Or gives 1, and Delete gives 1 because the column it keeps is not column 5.
    for (const Case& c : cases) {
        Surface out(2, 2, Format::Mono1);
        stretch_blt(out, Extent{0, 0, 2, 2}, white, Extent{0, 0, 8, 8}, BlitOp{}, c.mode, nullptr);
        EXPECT_EQ(out.pixel(1, 0), c.expect) << int(c.mode);  // column 1 holds source columns 4-7
    }
}

TEST(Scroll, MovesInsideAreaAndReportsUncoveredStrip) {
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        rt::Rng r(seed);
        Format f = rt::random_format(r);
        int w = r.in(2, 60), h = r.in(2, 30);
        Surface orig = rt::random_surface(r, f, w, h);
        Surface a = orig.clone();
        Rect area = rt::random_rect(r, w, h);
        int dx = r.in(-8, 8), dy = r.in(-8, 8);
        if (r.chance(25)) {  // whole rows moved up or down (the one-block copy when rows are unpadded)
            const int top = r.in(0, h - 1);
            // The bottom is at least top + 1, so the area has one row or more and spans the full
            // width.
            area = Rect{0, top, w, r.in(top + 1, h)};
            dx = 0;
        }
        Region storage;
        const Region* clip = rt::random_clip(r, w, h, storage);
        Region exposed = scroll(a, area, dx, dy, clip);
        const Rect inside = area.intersected(orig.bounds());  // what the surface holds of the area
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A pixel takes its value from the position one step back: with dx = 3, x = 5
                // reads x = 2. In an area starting at 0, x = 2 would read -1, so it is uncovered.
                Point p{x, y}, from{x - dx, y - dy};
                // The clip limits just the pixels written. A source pixel outside the clip but
                // inside the area still counts as a valid origin.
                bool in = inside.contains(p) && (!clip || clip->contains(p));
                bool moved = in && inside.contains(from);
                Pixel want = moved ? orig.pixel(from.x, from.y) : orig.pixel(x, y);
                ASSERT_EQ(a.pixel(x, y), want) << "seed " << seed << " at " << x << "," << y;
                // Uncovered pixels keep their old contents and are reported instead. With dx = dy
                // = 0 each pixel is its own source, so nothing is exposed.
                ASSERT_EQ(exposed.contains(p), in && !moved) << "seed " << seed << " at " << x << "," << y;
            }
    }
}
