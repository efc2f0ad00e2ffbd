#include "raster/ellipse.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geom_test_util.h"
#include "raster/shape_internal.h"

using namespace raster;
using geomtest::CoverSink;
using geomtest::FastPaths;

namespace {

Rect random_box(std::mt19937& rng, int range) {
    int x0 = static_cast<int>(rng() % range) - 5, y0 = static_cast<int>(rng() % range) - 5;
    return {x0, y0, x0 + static_cast<int>(rng() % range) - range / 4,
            y0 + static_cast<int>(rng() % range) - range / 4};
}

// Rows by counting down against the implicit equation at every pixel centre;
// the outline and interior split the shape, and the outline is exactly the
// shape's pixels with a 4-neighbour outside.
TEST(Ellipses, RowsOutlineAndInteriorMatchReference) {
    for (uint32_t seed = 0; seed < 500; ++seed) {
        std::mt19937 rng(seed);
        Rect box = random_box(rng, seed < 50 ? 6 : 60);
        RowShape fast = ellipse_rows(box), ref = ellipse_rows_reference(box);
        ASSERT_EQ(fast.rows(), ref.rows()) << "seed " << seed;
        for (int i = 0; i < fast.rows(); ++i) {
            bool fe = fast.l[i] >= fast.r[i], re = ref.l[i] >= ref.r[i];
            ASSERT_EQ(fe, re) << "seed " << seed << " row " << i;
            if (!fe) {
                ASSERT_EQ(fast.l[i], ref.l[i]) << "seed " << seed << " row " << i;
                ASSERT_EQ(fast.r[i], ref.r[i]) << "seed " << seed << " row " << i;
            }
        }
        CoverSink all, out, in;
        shape_spans(fast, all);
        shape_outline_spans(fast, out);
        shape_interior_spans(fast, in);
        Rect b = box.normalized();
        for (int y = b.top - 1; y <= b.bottom; ++y)
            for (int x = b.left - 1; x <= b.right; ++x) {
                bool s = ellipse_contains_reference(box, x, y);
                ASSERT_EQ(all.covered(x, y), s) << "seed " << seed;
                bool edge = s && (!ellipse_contains_reference(box, x - 1, y) ||
                                  !ellipse_contains_reference(box, x + 1, y) ||
                                  !ellipse_contains_reference(box, x, y - 1) ||
                                  !ellipse_contains_reference(box, x, y + 1));
                ASSERT_EQ(out.covered(x, y), edge) << "seed " << seed << " at " << x << "," << y;
                ASSERT_EQ(in.covered(x, y), s && !edge)
                    << "seed " << seed << " at " << x << "," << y;
            }
        ASSERT_LE(out.max_hits(), 1) << "seed " << seed;
    }
}

TEST(Ellipses, TouchesTheBoxAndIsSymmetric) {
    for (Rect box :
         {Rect{0, 0, 100, 100}, Rect{10, 20, 211, 141}, Rect{3, 3, 4, 40}, Rect{0, 0, 1, 1}}) {
        RowShape s = ellipse_rows(box);
        int l = INT32_MAX, r = INT32_MIN;
        for (int i = 0; i < s.rows(); ++i) {
            l = std::min(l, s.l[i]);
            r = std::max(r, s.r[i]);
            EXPECT_EQ(s.l[i] - box.left, box.right - s.r[i]);
            EXPECT_EQ(s.l[i], s.l[s.rows() - 1 - i]);
        }
        EXPECT_EQ(l, box.left);
        EXPECT_EQ(r, box.right);
        EXPECT_LT(s.l[0], s.r[0]);
    }
    EXPECT_EQ(ellipse_rows(Rect{5, 5, 5, 9}).rows(), 4);
    CoverSink none;
    ellipse_spans(Rect{5, 5, 5, 9}, none);
    EXPECT_TRUE(none.hits.empty());
}

TEST(Ellipses, RoundRectCornersAndRegions) {
    Rect box{0, 0, 40, 20};
    RowShape rr = round_rect_rows(box, 10, 6), e = ellipse_rows(Rect{0, 0, 10, 6});
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(rr.l[j], e.l[j]);
        EXPECT_EQ(rr.r[j], 40 - (10 - e.r[j]));
        EXPECT_EQ(rr.l[19 - j], e.l[5 - j]);
    }
    for (int j = 3; j < 17; ++j) EXPECT_EQ(rr.r[j] - rr.l[j], 40);
    // Corners as large as the box: the ellipse.
    RowShape full = round_rect_rows(box, 40, 20), el = ellipse_rows(box);
    EXPECT_EQ(full.l, el.l);
    Region reg = region_from_round_rect(box, 0, 0);
    EXPECT_EQ(reg.bounds(), box);
    EXPECT_EQ(reg.rect_count(), 1);
    Region er = region_from_ellipse(Rect{0, 0, 9, 9});
    EXPECT_TRUE(er.contains(Point{4, 0}));
    EXPECT_FALSE(er.contains(Point{0, 0}));
}

// Arcs: the fast filter of the outline against the per-pixel reference, and
// the two halves of the benchmark's split partition the outline.
TEST(Arcs, ArcMatchesReferenceAndHalvesPartition) {
    for (uint32_t seed = 0; seed < 300; ++seed) {
        std::mt19937 rng(seed);
        Rect box = random_box(rng, 50);
        Point a{static_cast<int>(rng() % 80) - 15, static_cast<int>(rng() % 80) - 15};
        Point b{static_cast<int>(rng() % 80) - 15, static_cast<int>(rng() % 80) - 15};
        if (seed % 7 == 0) b = a;
        CoverSink fast, ref;
        {
            FastPaths on(true);
            arc_spans(box, a, b, fast);
        }
        {
            FastPaths off(false);
            arc_spans(box, a, b, ref);
        }
        ASSERT_EQ(fast.hits, ref.hits) << "seed " << seed;
    }
    Rect box{100, 120, 540, 360};
    int ym = box.top + (box.bottom - box.top) / 2;
    CoverSink lower, upper, whole;
    arc_spans(box, {box.left, ym}, {box.right, ym}, lower);
    arc_spans(box, {box.right, ym}, {box.left, ym}, upper);
    ellipse_outline_spans(box, whole);
    for (auto& [yx, n] : lower.hits) EXPECT_GE(yx.first, ym);
    for (auto& [yx, n] : upper.hits) EXPECT_LT(yx.first, ym);
    EXPECT_EQ(lower.hits.size() + upper.hits.size(), whole.hits.size());
}

TEST(Arcs, ChordAndPieRegions) {
    Rect box{0, 0, 41, 41};
    // Pie over the first quadrant (right to top, counter-clockwise on screen).
    Region in, out;
    pie_regions(box, {40, 20}, {20, 0}, &in, &out);
    EXPECT_TRUE(in.contains(Point{28, 12}));
    EXPECT_FALSE(in.contains(Point{12, 28}));
    EXPECT_FALSE(in.contains(Point{12, 12}));
    EXPECT_TRUE(out.contains(Point{20, 20}));  // the centre, where the radials meet
    EXPECT_TRUE(intersected(in, out).empty());
    // Chord cutting off the top half: the arc side is kept.
    chord_regions(box, {40, 20}, {0, 20}, &in, &out);
    EXPECT_TRUE(in.contains(Point{20, 5}));
    EXPECT_FALSE(in.contains(Point{20, 30}));
    EXPECT_TRUE(out.contains(Point{20, 20}) || out.contains(Point{20, 19}));
    EXPECT_TRUE(intersected(in, out).empty());
}

}  // namespace

namespace {
// The direct outline writer (ellipses inside the surface) against the span route.
TEST(Ellipses, DirectOutlineMatchesSpans) {
    for (Format f : geomtest::kFormats)
        for (uint32_t seed = 0; seed < 300; ++seed) {
            std::mt19937 rng(seed);
            Rect box = Rect::from_xywh(static_cast<int>(rng() % 20), static_cast<int>(rng() % 20),
                                       static_cast<int>(rng() % 44), static_cast<int>(rng() % 28));
            Surface a = geomtest::noise_surface(rng, 64, 48, f), b = a.clone();
            LinePen pen;
            pen.color = geomtest::random_pixel(rng, f);
            pen.rop = Rop2{static_cast<uint8_t>(rng() & 15)};
            outline_ellipse(a, box, pen, nullptr);
            CollectSink spans;
            ellipse_outline_spans(box, spans);
            pen_spans(b, spans.out.data(), spans.out.size(), pen.color, pen.rop, nullptr);
            ASSERT_TRUE(geomtest::same_pixels(a, b))
                << "seed " << seed << " " << geomtest::format_name(f);
        }
}
}  // namespace

namespace {
// Whole ellipses go straight to the pixels when they lie inside the surface
// and the clip: every small size, odd and even larger ones, each format (and
// 16 colours on 8-bit pixels), brush and/or pen under store, xor and and/xor
// ROPs, against the reference pixel for pixel; clips that cut the ellipse
// take the span route and must agree too. Both sets of row writers (the
// portable ones and, where the processor has it, AVX-512's).
TEST(Ellipses, DirectDrawingMatchesReference) {
    for (bool wide : {false, true}) {
        detail::allow_ellipse_avx512(wide);
        struct Mode {
            Format f;
            Pixel planes;
        };
        const Mode modes[] = {{Format::Mono1, ~0u},
                              {Format::Index8, ~0u},
                              {Format::Index8, 0x0Fu},
                              {Format::Xrgb32, ~0u}};
        const int sizes[] = {0, 1, 2, 3, 4, 5, 8, 25, 26, 61};
        const Rop2 rops[] = {rop2::CopyPen, rop2::XorPen, rop2::MaskPen,
                             rop2::Not,     rop2::Nop,    rop2::White};
        for (const Mode& m : modes)
            for (int w : sizes)
                for (int h : sizes) {
                    std::mt19937 rng(static_cast<uint32_t>(w * 131 + h));
                    const Pixel lim = m.planes == 0x0Fu ? 0x0Fu : ~0u;
                    Surface base(64, 64, m.f);
                    for (int y = 0; y < 64; ++y)
                        for (int x = 0; x < 64; ++x)
                            base.set_pixel(x, y, geomtest::random_pixel(rng, m.f) & lim);
                    const int x0 = w >= 61 ? 1 : static_cast<int>(rng() % (63 - w)),
                              y0 = w >= 61 ? 2 : static_cast<int>(rng() % (63 - h));
                    const Rect box = Rect::from_xywh(x0, y0, w, h);
                    for (int style = 1; style < 4; ++style)
                        for (Rop2 br : rops)
                            for (int clipped = 0; clipped < 6; ++clipped) {
                                Pattern pat =
                                    Pattern::solid_pixel(geomtest::random_pixel(rng, m.f) & lim);
                                Paint paint{&pat, {0, 0}, br, m.planes};
                                LinePen pen;
                                pen.color = geomtest::random_pixel(rng, m.f) & lim;
                                pen.rop = rops[rng() % std::size(rops)];
                                ShapeStyle st{(style & 1) ? &paint : nullptr,
                                              (style & 2) ? &pen : nullptr};
                                // 0: no clip, 1: a clip holding the box, 2: one rectangle
                                // cutting it, 3 and 5: the box hanging off the surface's corners,
                                // 4: two rectangles cutting it.
                                Region clip(clipped == 1
                                                ? Rect{x0 - 1, y0, x0 + w + 1, y0 + h}
                                                : Rect{x0 + w / 3, y0 - 3, x0 + 2 * w / 3 + 1,
                                                       y0 + h / 2 + 1});
                                if (clipped == 4)
                                    clip.unite(Rect{x0, y0 + h / 2 + 2, x0 + w / 2, y0 + h});
                                const Region* cl = clipped && clipped != 3 ? &clip : nullptr;
                                const Rect at = clipped == 3
                                                    ? Rect::from_xywh(-w / 3, 64 - 2 * h / 3, w, h)
                                                    : box;
                                Surface fast = base.clone(), ref = base.clone();
                                {
                                    FastPaths on(true);
                                    draw_ellipse(fast, at, st, cl);
                                }
                                {
                                    FastPaths off(false);
                                    draw_ellipse(ref, at, st, cl);
                                }
                                int fx = 0, fy = 0;
                                ASSERT_TRUE(geomtest::same_pixels(fast, ref, &fx, &fy))
                                    << geomtest::format_name(m.f) << " planes " << m.planes << " "
                                    << w << "x" << h << " style " << style << " brush rop "
                                    << int(br.code) << " pen rop " << int(pen.rop.code) << " clip "
                                    << clipped << " at " << fx << "," << fy
                                    << (wide ? " (wide)" : "");
                            }
                }
    }
    detail::allow_ellipse_avx512(true);
}
}  // namespace

namespace {
// Whole circles walk one octant and write it eight ways: every diameter up
// to 130 and some large ones, odd and even, so that the middle row and
// column (odd) and the diagonal are each written once under an xor pen,
// on every format, against the reference.
TEST(Ellipses, DirectCirclesMatchReference) {
    std::vector<int> sizes;
    for (int d = 0; d <= 130; ++d) sizes.push_back(d);
    for (int d : {255, 256, 399, 400}) sizes.push_back(d);
    const Rop2 rops[] = {rop2::XorPen, rop2::CopyPen, rop2::MaskPen};
    for (Format f : geomtest::kFormats)
        for (int d : sizes)
            for (Rop2 rop : rops) {
                if (d > 130 && rop.code != rop2::XorPen.code) continue;
                std::mt19937 rng(static_cast<uint32_t>(d * 3 + rop.code));
                const Surface base = geomtest::noise_surface(rng, d + 6, d + 5, f);
                LinePen pen;
                pen.color = geomtest::random_pixel(rng, f);
                pen.rop = rop;
                const Rect box =
                    Rect::from_xywh(static_cast<int>(rng() % 7), static_cast<int>(rng() % 6), d, d);
                Surface fast = base.clone(), ref = base.clone();
                {
                    FastPaths on(true);
                    outline_ellipse(fast, box, pen, nullptr);
                }
                {
                    FastPaths off(false);
                    outline_ellipse(ref, box, pen, nullptr);
                }
                int fx = 0, fy = 0;
                ASSERT_TRUE(geomtest::same_pixels(fast, ref, &fx, &fy))
                    << geomtest::format_name(f) << " diameter " << d << " rop " << int(rop.code)
                    << " at " << fx << "," << fy;
            }
}
}  // namespace

namespace {
// Arcs of whole ellipses inside the surface go straight to the pixels too:
// halves, a quarter, three quarters and the whole, on every format and
// write mode, against the reference (and a clip cutting them takes the span
// route).
TEST(Arcs, DirectArcsMatchReference) {
    const int sizes[] = {1, 2, 3, 8, 25, 26, 61};
    const Rop2 rops[] = {rop2::CopyPen, rop2::XorPen, rop2::MaskPen};
    for (Format f : geomtest::kFormats)
        for (int w : sizes)
            for (int h : sizes) {
                std::mt19937 rng(static_cast<uint32_t>(w * 71 + h));
                Surface base = geomtest::noise_surface(rng, 64, 64, f);
                const Rect box = Rect::from_xywh(1, 2, w, h);
                const int xm = 1 + w / 2, ym = 2 + h / 2;
                const Point ends[][2] = {{{0, ym}, {64, ym}},  {{64, ym}, {0, ym}},
                                         {{64, ym}, {xm, 0}},  {{xm, 0}, {64, ym + 1}},
                                         {{10, 10}, {10, 10}}, {{0, 0}, {63, 63}}};
                for (const auto& e : ends)
                    for (Rop2 rop : rops)
                        for (int clipped = 0; clipped < 2; ++clipped) {
                            LinePen pen;
                            pen.color = geomtest::random_pixel(rng, f);
                            pen.rop = rop;
                            Region clip(Rect{0, 0, 1 + w / 2, 64});
                            const Region* cl = clipped ? &clip : nullptr;
                            Surface fast = base.clone(), ref = base.clone();
                            {
                                FastPaths on(true);
                                draw_arc(fast, box, e[0], e[1], pen, cl);
                            }
                            {
                                FastPaths off(false);
                                draw_arc(ref, box, e[0], e[1], pen, cl);
                            }
                            int fx = 0, fy = 0;
                            ASSERT_TRUE(geomtest::same_pixels(fast, ref, &fx, &fy))
                                << geomtest::format_name(f) << " " << w << "x" << h << " from "
                                << e[0].x << "," << e[0].y << " to " << e[1].x << "," << e[1].y
                                << " rop " << int(rop.code) << " clip " << clipped << " at " << fx
                                << "," << fy;
                        }
            }
}
}  // namespace
