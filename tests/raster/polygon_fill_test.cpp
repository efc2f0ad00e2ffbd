// Polygon and wide-line fills written straight into the surface, against the
// per-centre reference scan filled by the per-pixel reference fill.
#include <gtest/gtest.h>

#include <cmath>

#include "raster/polygon.h"
#include "raster/span.h"
#include "raster/wideline.h"
#include "raster_random.h"

using namespace raster;

namespace {

struct Case {
    Format f;
    Pixel planes;
    Pattern pat;
    Paint paint;
    Region storage;
    const Region* clip;
};

// A random format, plane mask, paint and clip (none, one rectangle, several,
// or one holding the whole surface).
void random_case(rt::Rng& r, int w, int h, Case& c) {
    c.f = rt::random_format(r);
    c.planes = (c.f == Format::Index8 && r.chance(30)) ? 0x0F : ~0u;
    c.pat = r.chance(50) ? Pattern::solid_pixel(rt::random_pixel(r, c.f, c.planes))
                         : rt::random_pattern(r, c.f, c.planes);
    const int rops[] = {0xC, 0xC, 0x6, 0x5, 0x8, 0xE, 0x3, r.in(0, 15)};  // mostly copy and xor
    c.paint = Paint{&c.pat, Point{r.in(-9, 9), r.in(-9, 9)},
                    Rop2{static_cast<uint8_t>(rops[r.in(0, 7)])}, c.planes};
    c.clip = rt::random_clip(r, w, h, c.storage);
    if (r.chance(15)) {
        c.storage = Region(Rect{-5, -5, w + 5, h + 5});
        c.storage.unite(Rect{w + 10, 0, w + 20, 4});  // two rectangles, the shape inside the first
        c.clip = &c.storage;
    }
}

void expect_same_fill(const Case& c, const Surface& before, const Contours& shape, FillRule rule,
                      const std::string& what) {
    Surface fast = before.clone(), slow = before.clone();
    fill_contours(fast, shape, rule, c.paint, c.clip);
    rt::with_reference([&] { fill_contours(slow, shape, rule, c.paint, c.clip); });
    ASSERT_EQ(rt::diff(fast, slow), "")
        << what << " format " << int(c.f) << " rop " << int(c.paint.rop.code) << " rule "
        << int(rule) << " clip " << (c.clip ? c.clip->rect_count() : -1);
}

// Random contours: convex and monotone pieces, self-crossing stars, several
// contours, level edges and repeated points, shapes partly off the surface,
// and now and then coordinates far enough apart for the 64-bit edge state.
TEST(PolygonFill, MatchesReferenceOnEveryFormatRopAndClip) {
    const int w = 70, h = 40;
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        rt::Rng r(seed);
        Case c;
        random_case(r, w, h, c);
        Surface before = rt::random_surface(r, c.f, w, h, c.planes);
        Contours shape;
        const int kind = r.in(0, 5);
        const bool huge = r.chance(8);
        for (int k = kind == 3 ? r.in(2, 3) : 1; k > 0; --k) {
            shape.begin_contour();
            const int n = kind == 0 ? 3 : kind == 1 ? 4 : r.in(3, 9);
            const int cx = r.in(-10, w + 10) * 256, cy = r.in(-10, h + 10) * 256;
            for (int i = 0; i < n; ++i) {
                int x = cx + r.in(-40, 40) * 256 + (r.chance(50) ? r.in(0, 255) : 0);
                int y = cy + r.in(-30, 30) * 256 + (r.chance(50) ? r.in(0, 255) : 0);
                if (i > 0 && r.chance(20)) y = shape.pts.back().y;  // level edge
                if (i > 0 && r.chance(5)) x = shape.pts.back().x, y = shape.pts.back().y;
                if (huge && r.chance(40))
                    y = (r.chance(50) ? 1 : -1) * (1 << 24);  // 65536 pixels off
                shape.add({x, y});
            }
        }
        for (FillRule rule : {FillRule::Alternate, FillRule::Winding})
            ASSERT_NO_FATAL_FAILURE(
                expect_same_fill(c, before, shape, rule, "seed " + std::to_string(seed)));
    }
}

// Wide lines at widths 1..50 and slopes all round, with each cap, and
// polylines whose joins overlap the segments (the general scan).
TEST(PolygonFill, WideLinesMatchReferenceAtEveryWidthAndSlope) {
    const int w = 90, h = 70;
    for (int width = 1; width <= 50; ++width) {
        for (int dir = 0; dir < 24; ++dir) {
            rt::Rng r(static_cast<uint32_t>(width * 100 + dir));
            Case c;
            random_case(r, w, h, c);
            Surface before = rt::random_surface(r, c.f, w, h, c.planes);
            WidePen pen;
            pen.width = width;
            pen.cap = static_cast<LineCap>(dir % 3);
            pen.join = static_cast<LineJoin>((dir / 3) % 3);
            const double a = dir * M_PI / 12 + (dir % 2 ? 0.0 : 0.01 * r.in(0, 20));
            const int len = r.in(0, 60);
            const Point p0{r.in(0, w), r.in(0, h)};
            std::vector<Point> pts{p0,
                                   {p0.x + static_cast<int>(std::lround(len * std::cos(a))),
                                    p0.y + static_cast<int>(std::lround(len * std::sin(a)))}};
            if (r.chance(40)) pts.push_back({r.in(-10, w + 10), r.in(-10, h + 10)});
            Contours shape;
            stroke_wide_polyline(pts.data(), pts.size(), pen, r.chance(10), shape);
            ASSERT_NO_FATAL_FAILURE(
                expect_same_fill(c, before, shape, FillRule::Winding,
                                 "width " + std::to_string(width) + " dir " + std::to_string(dir)));
        }
    }
}

}  // namespace
