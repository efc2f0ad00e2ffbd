// Thin and wide lines: all slopes, copy and xor, against the X server's figures.
#include <cmath>
#include <vector>

#include "anchors.h"
#include "raster/line.h"
#include "raster/pattern.h"
#include "raster/wideline.h"

using raster::Format;
using raster::Point;

namespace {

// Lines whose major axis is n pixels long, at every slope: through the centre
// of the screen to 360 points spread evenly around the perimeter of an n x n
// square, one per iteration (n even). Like the X benchmark's segments, each lights n
// pixels (the last one is left out) and lies wholly on the screen.
void BM_seg(benchmark::State& st, Format f, int n, raster::Rop2 rop, const char* anchor,
            const char* anchor2, bool clipped = false, const raster::DashPattern* dash = nullptr,
            const char* limit = nullptr, const char* cairo = nullptr) {
    perf::Screen scr(f);
    // Clipped: the screen less one window lying over part of the lines.
    raster::Region clip(scr.surface.bounds());
    clip.subtract(raster::Region(raster::Rect{540, 300, 800, 500}));
    std::vector<Point> from, to;
    Point c{512, 384};
    const int h = n / 2;
    for (int i = 0; i < 360; ++i) {
        int t = i * 4 * n / 360;  // position along the perimeter, 0 .. 4n
        int side = t / n, u = t % n - h;
        Point v = side == 0   ? Point{h, u}
                  : side == 1 ? Point{-u, h}
                  : side == 2 ? Point{-h, -u}
                              : Point{u, -h};
        from.push_back({c.x - v.x, c.y - v.y});
        to.push_back({c.x + v.x, c.y + v.y});
    }
    raster::LinePen pen;
    pen.color = f == Format::Index8 ? 9 : 0xFF0000;
    pen.rop = rop;
    pen.dash = dash;
    size_t i = 0;
    for (auto _ : st) {
        raster::draw_line(scr.surface, from[i], to[i], pen, clipped ? &clip : nullptr);
        if (++i == from.size()) i = 0;
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, anchor2, limit, cairo});
}

// A 10-wide line 100 long at varying slopes, round ends.
void BM_wline(benchmark::State& st, Format f, int len, int width, const char* anchor) {
    perf::Screen scr(f);
    raster::Pattern pat = raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000);
    raster::Paint paint{&pat, {0, 0}, raster::rop2::CopyPen};
    raster::WidePen pen;
    pen.width = width;
    std::vector<Point> ends;
    Point c{512, 384};
    for (int i = 0; i < 64; ++i) {
        double a = i * 2 * M_PI / 64;
        ends.push_back({c.x + static_cast<int>(std::lround(len * std::cos(a))),
                        c.y + static_cast<int>(std::lround(len * std::sin(a)))});
    }
    size_t i = 0;
    for (auto _ : st) {
        Point pts[2] = {c, ends[i]};
        raster::draw_wide_polyline(scr.surface, pts, 2, pen, false, paint, nullptr);
        if (++i == ends.size()) i = 0;
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor});
}

}  // namespace

constexpr raster::DashPattern kDash18of24{0x3FFFFu, 24};  // 18 on, 6 off
#define US ->Unit(benchmark::kMicrosecond)
using raster::rop2::CopyPen;
using raster::rop2::XorPen;
BENCHMARK_CAPTURE(BM_seg, seg100_i8, Format::Index8, 100, CopyPen, "x11perf.seg100.8.full",
                  "x11perf.seg100.8", false, nullptr, "run:BM_limit_line/seg100_i8")
US;
BENCHMARK_CAPTURE(BM_seg, seg100_x32, Format::Xrgb32, 100, CopyPen, "x11perf.seg100.24", nullptr,
                  false, nullptr, "run:BM_limit_line/seg100_x32", "run:BM_cairo_line/seg100_x32")
US;
BENCHMARK_CAPTURE(BM_seg, seg100_mono, Format::Mono1, 100, CopyPen, "x11perf.seg100.8.full",
                  "x11perf.seg100.8")
US;
BENCHMARK_CAPTURE(BM_seg, seg100c1_i8, Format::Index8, 100, CopyPen, "x11perf.seg100c1.8.full",
                  "x11perf.seg100c1.8", true)
US;
BENCHMARK_CAPTURE(BM_seg, dseg100_i8, Format::Index8, 100, CopyPen, "x11perf.dseg100.8.full",
                  "x11perf.dseg100.8", false, &kDash18of24)
US;
BENCHMARK_CAPTURE(BM_seg, dseg100_x32, Format::Xrgb32, 100, CopyPen, "x11perf.dseg100.24", nullptr,
                  false, &kDash18of24)
US;
BENCHMARK_CAPTURE(BM_seg, seg500_i8, Format::Index8, 500, CopyPen, "x11perf.seg500.8.full",
                  "x11perf.seg500.8", false, nullptr, "run:BM_limit_line/seg500_i8")
US;
BENCHMARK_CAPTURE(BM_seg, seg500_x32, Format::Xrgb32, 500, CopyPen, "x11perf.seg500.24", nullptr,
                  false, nullptr, "run:BM_limit_line/seg500_x32", "run:BM_cairo_line/seg500_x32")
US;
BENCHMARK_CAPTURE(BM_seg, seg100xor_i8, Format::Index8, 100, XorPen, "x11perf.seg100.xor.8.full",
                  "x11perf.seg100.xor.8")
US;
BENCHMARK_CAPTURE(BM_seg, seg100xor_x32, Format::Xrgb32, 100, XorPen, "x11perf.seg100.xor.24",
                  nullptr)
US;
BENCHMARK_CAPTURE(BM_seg, seg500xor_i8, Format::Index8, 500, XorPen, "x11perf.seg500.xor.8.full",
                  "x11perf.seg500.xor.8")
US;
BENCHMARK_CAPTURE(BM_seg, seg500xor_x32, Format::Xrgb32, 500, XorPen, "x11perf.seg500.xor.24",
                  nullptr)
US;
BENCHMARK_CAPTURE(BM_wline, wline100_i8, Format::Index8, 100, 10, "x11perf.wline100.8") US;
BENCHMARK_CAPTURE(BM_wline, wline100_x32, Format::Xrgb32, 100, 10, "x11perf.wline100.24") US;
BENCHMARK_CAPTURE(BM_wline, wline500_i8, Format::Index8, 500, 50, "x11perf.wline500.8.full") US;
BENCHMARK_CAPTURE(BM_wline, wline500_x32, Format::Xrgb32, 500, 50, "x11perf.wline500.24") US;
