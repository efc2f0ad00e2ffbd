/*
 * Tests the shape drawing calls by comparing whole surfaces after drawing. The first test builds a
 * random scene from each seed, draws it on two clones of one noisy surface, with the fast paths on
 * and then off, and expects identical pixels. The second needs no reference: it draws the same
 * closed shapes with XOR and with COPY on fresh surfaces, which agree only if no pixel is written
 * twice. In the random test the engine is also read while drawing, so its state has to be rewound
 * between the two runs.
 */
#include <gtest/gtest.h>

#include <random>

#include "geom_test_util.h"
#include "raster/ellipse.h"
#include "raster/pattern.h"
#include "raster/polygon.h"
#include "raster/wideline.h"

using namespace raster;
using geomtest::FastPaths;

namespace {

// Every drawing entry point, brush and pen, any ROP2, clipped or not, on all
// three formats: the fast paths against the references pixel for pixel.
TEST(ShapeDrawing, FastMatchesReferenceOnAllFormats) {
    for (Format f : geomtest::kFormats) {
        for (uint32_t seed = 0; seed < 400; ++seed) {
            std::mt19937 rng(seed);
            const int W = 64, H = 48;
            // Noise rather than a flat colour makes stray writes visible and gives the ROPs that
            // read the destination varied input.
            Surface base = geomtest::noise_surface(rng, W, H, f);
            Pattern pat = (rng() & 1) ? Pattern::solid_pixel(geomtest::random_pixel(rng, f))
                                      : Pattern::hatch(Hatch::DiagCross, geomtest::random_pixel(rng, f),
                                                       geomtest::random_pixel(rng, f), rng() & 1);
            // Four random bits select one of the sixteen ROP2 codes. Brush and pen draw theirs
            // separately, so one shape can mix two different operations.
            Paint paint{&pat, {static_cast<int>(rng() % 8), static_cast<int>(rng() % 8)}, Rop2{static_cast<uint8_t>(rng() & 15)}};
            LinePen pen;
            pen.color = geomtest::random_pixel(rng, f);
            pen.rop = Rop2{static_cast<uint8_t>(rng() & 15)};
            // Brush and pen are each left out in about a third of the cases, and both in about a
            // ninth. The style holds pointers to the locals above, which therefore have to live
            // until both draws are done.
            ShapeStyle st{(rng() % 3) ? &paint : nullptr, (rng() % 3) ? &pen : nullptr};
            Region clip = geomtest::random_clip(rng, W, H);
            const Region* cl = (rng() & 1) ? &clip : nullptr;
            // Gives values from -15 to range + 14, for example -15 to 78 across the width of 64.
            // Box corners are drawn independently, so left may exceed right and top may exceed
            // bottom.
            auto coord = [&](int range) { return static_cast<int>(rng() % (range + 30)) - 15; };
            Rect box{coord(W), coord(H), coord(W), coord(H)};
            Point a{coord(W), coord(H)}, b{coord(W), coord(H)};
            int kind = static_cast<int>(rng() % 8);
            int cw = static_cast<int>(rng() % 30), ch = static_cast<int>(rng() % 30);
            std::vector<Point> poly;
            for (int i = 0, n = 3 + static_cast<int>(rng() % 5); i < n; ++i) poly.push_back({coord(W), coord(H)});
            WidePen wp;
            wp.width = 1 + static_cast<int>(rng() % 12);
            wp.cap = static_cast<LineCap>(rng() % 3);
            wp.join = static_cast<LineJoin>(rng() % 3);
            FillRule rule = (rng() & 1) ? FillRule::Winding : FillRule::Alternate;
            // Kinds 0 to 4 take the style with its optional brush and pen; the arc takes the pen
            // directly, and the polygon and wide line take the paint, so those three ignore the
            // null choices made above.
            auto draw = [&](Surface& s) {
                switch (kind) {
                    case 0: draw_rectangle(s, box, st, cl); break;
                    case 1: draw_ellipse(s, box, st, cl); break;
                    case 2: draw_round_rect(s, box, cw, ch, st, cl); break;
                    case 3: draw_chord(s, box, a, b, st, cl); break;
                    case 4: draw_pie(s, box, a, b, st, cl); break;
                    case 5: draw_arc(s, box, a, b, pen, cl); break;
                    case 6: fill_polygon(s, poly.data(), poly.size(), rule, paint, cl); break;
                    case 7: draw_wide_polyline(s, poly.data(), poly.size(), wp, rng() & 1, paint, cl); break;
                }
            };
            Surface fast = base.clone(), ref = base.clone();
            // Kind 7 draws its closed flag from rng inside the lambda. Without this copy the
            // reference run would read the next value and could close a line that the fast run
            // left open.
            std::mt19937 keep = rng;
            {
                // The block ends the life of this switch object before the one for the reference
                // run is created, so the two settings never overlap.
                FastPaths on(true);
                draw(fast);
            }
            rng = keep;
            {
                FastPaths off(false);
                draw(ref);
            }
            int x = 0, y = 0;
            ASSERT_TRUE(geomtest::same_pixels(fast, ref, &x, &y))
                << "seed " << seed << " format " << geomtest::format_name(f) << " kind " << kind << " at " << x << "," << y;
        }
    }
}

// Interior first, then outline: with XOR brush and pen every pixel of the
// shape is hit exactly once, so XOR on black gives what COPY gives.
TEST(ShapeDrawing, BrushAndPenTouchEachPixelOnce) {
    Pattern pat = Pattern::solid_pixel(0x5A);
    Rect box{5, 7, 57, 40};
    for (int kind = 0; kind < 5; ++kind) {
        Surface by_xor(64, 48, Format::Index8), by_copy(64, 48, Format::Index8);
        // On a zero pixel one XOR write gives 0x5A, the same as COPY, while a second write gives
        // 0x5A ^ 0x5A = 0 and shows up as a difference.
        for (Rop2 rop : {rop2::XorPen, rop2::CopyPen}) {
            Surface& s = rop == rop2::XorPen ? by_xor : by_copy;
            Paint paint{&pat, {0, 0}, rop};
            LinePen pen;
            pen.color = 0x5A;
            pen.rop = rop;
            ShapeStyle st{&paint, &pen};
            switch (kind) {
                case 0: draw_rectangle(s, box, st, nullptr); break;
                case 1: draw_ellipse(s, box, st, nullptr); break;
                case 2: draw_round_rect(s, box, 20, 12, st, nullptr); break;
                case 3: draw_chord(s, box, {60, 5}, {0, 30}, st, nullptr); break;
                case 4: draw_pie(s, box, {60, 5}, {0, 30}, st, nullptr); break;
            }
        }
        EXPECT_TRUE(geomtest::same_pixels(by_xor, by_copy)) << kind;
        // This point lies inside all five shapes. Without it, two surfaces on which nothing was
        // drawn would also compare equal.
        EXPECT_EQ(by_copy.pixel(25, 15), 0x5Au) << kind;
    }
}

}  // namespace
