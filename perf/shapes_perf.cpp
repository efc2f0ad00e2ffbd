// Ellipses, circles and polygons against the X server's figures.
#include <vector>

#include "anchors.h"
#include "raster/ellipse.h"
#include "raster/pattern.h"
#include "raster/polygon.h"

using raster::Format;
using raster::Point;
using raster::Rect;

namespace {

// A solid pattern together with the paint that points at it. Since paint holds the address of this
// object's own pat, a copied Brush would still point into the one it was copied from; the
// benchmarks build theirs in place and keep it for the whole loop.
struct Brush {
    explicit Brush(Format f, raster::Rop2 rop = raster::rop2::CopyPen)
        : pat(raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000)),
          paint{&pat, {0, 0}, rop} {}
    raster::Pattern pat;
    raster::Paint paint;
};

// Screen and brush are built before the loop, where Google Benchmark does not time them. The box
// matches ellipse_box in probe.h: d = 100 gives 76 rows and d = 500 gives 376, ending at row 476.
// The limit and cairo names stay null for figures registered without them.
void BM_fellipse(benchmark::State& st, Format f, int d, raster::Rop2 rop, const char* anchor,
                 const char* limit = nullptr, const char* cairo = nullptr) {
    perf::Screen scr(f);
    Brush b(f, rop);
    Rect box = Rect::from_xywh(200, 100, d, d * 3 / 4 + 1);
    for (auto _ : st) {
        raster::fill_ellipse(scr.surface, box, b.paint, nullptr);
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, limit, cairo});
}

// The box is d by d at (200, 100), so d = 100 gives the same box as kCircle100 in probe.h, while d
// = 500 reaches to x = 700 and y = 600.
void BM_circle(benchmark::State& st, Format f, int d, const char* anchor,
               const char* limit = nullptr, const char* cairo = nullptr) {
    perf::Screen scr(f);
    raster::LinePen pen;
    pen.color = f == Format::Index8 ? 9 : 0xFF0000;
    Rect box = Rect::from_xywh(200, 100, d, d);
    for (auto _ : st) {
        raster::outline_ellipse(scr.surface, box, pen, nullptr);
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, limit, cairo});
}

// The points are taken by value, so that copy is made before the timed loop starts.
void BM_polygon(benchmark::State& st, Format f, std::vector<Point> pts, raster::FillRule rule,
                const char* anchor, const char* limit = nullptr, const char* cairo = nullptr) {
    perf::Screen scr(f);
    Brush b(f);
    for (auto _ : st) {
        raster::fill_polygon(scr.surface, pts.data(), pts.size(), rule, b.paint, nullptr);
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, limit, cairo});
}

// A flat top edge 100 long with the apex 100 below it, an area of 5000 pixels. The bow-tie below
// covers the same area, as two triangles of 2500 that meet at (150, 150).
const std::vector<Point> kTriangle = {{100, 100}, {200, 100}, {150, 200}};
// Self-crossing 4-point polygon (a bow-tie) over 100 x 100.
const std::vector<Point> kComplex = {{100, 100}, {200, 200}, {200, 100}, {100, 200}};

}  // namespace

// Begins with an arrow because it chains onto the registration before it, so no semicolon may come
// between the two.
#define US ->Unit(benchmark::kMicrosecond)
using raster::rop2::CopyPen;
using raster::rop2::XorPen;
// The names after "run:" have the form function/case, which is how BENCHMARK_CAPTURE names what it
// registers; this one is BM_fellipse/fellipse100_i8.
BENCHMARK_CAPTURE(BM_fellipse, fellipse100_i8, Format::Index8, 100, CopyPen,
                  "x11perf.fellipse100.8", "run:BM_limit_spans/fellipse100_i8")
US;
BENCHMARK_CAPTURE(BM_fellipse, fellipse100_x32, Format::Xrgb32, 100, CopyPen,
                  "x11perf.fellipse100.24", "run:BM_limit_spans/fellipse100_x32",
                  "run:BM_cairo_fellipse/fellipse100_x32")
US;
// With XOR each pass toggles the pixels the last one drew, so the screen alternates between two
// states.
BENCHMARK_CAPTURE(BM_fellipse, fellipse100xor_i8, Format::Index8, 100, XorPen,
                  "x11perf.fellipse100.xor.8")
US;
BENCHMARK_CAPTURE(BM_fellipse, fellipse500_i8, Format::Index8, 500, CopyPen,
                  "x11perf.fellipse500.8.full", "run:BM_limit_spans/fellipse500_i8")
US;
BENCHMARK_CAPTURE(BM_fellipse, fellipse500_x32, Format::Xrgb32, 500, CopyPen,
                  "x11perf.fellipse500.24", "run:BM_limit_spans/fellipse500_x32",
                  "run:BM_cairo_fellipse/fellipse500_x32")
US;
BENCHMARK_CAPTURE(BM_circle, circle100_i8, Format::Index8, 100, "x11perf.circle100.8",
                  "run:BM_limit_spans/circle100_i8")
US;
BENCHMARK_CAPTURE(BM_circle, circle100_x32, Format::Xrgb32, 100, "x11perf.circle100.24",
                  "run:BM_limit_spans/circle100_x32", "run:BM_cairo_circle/circle100_x32")
US;
BENCHMARK_CAPTURE(BM_circle, circle500_i8, Format::Index8, 500, "x11perf.circle500.8") US;
// The same circle against x11perf with its whole 600x600 window visible (on
// 640x480 the bottom of the circle is clipped away and X draws less).
BENCHMARK_CAPTURE(BM_circle, circle500_full_i8, Format::Index8, 500, "x11perf.circle500.8.full") US;
// A triangle does not overlap itself, so either fill rule would light the same pixels.
BENCHMARK_CAPTURE(BM_polygon, triangle100_i8, Format::Index8, kTriangle,
                  raster::FillRule::Alternate, "x11perf.triangle100.8",
                  "run:BM_limit_spans/triangle100_i8")
US;
BENCHMARK_CAPTURE(BM_polygon, triangle100_x32, Format::Xrgb32, kTriangle,
                  raster::FillRule::Alternate, "x11perf.triangle100.24",
                  "run:BM_limit_spans/triangle100_x32", "run:BM_cairo_polygon/triangle100_x32")
US;
BENCHMARK_CAPTURE(BM_polygon, complex100_i8, Format::Index8, kComplex, raster::FillRule::Alternate,
                  "x11perf.complex100.8", "run:BM_limit_spans/complex100_i8")
US;
// Winding here and Alternate in the 8-bit case fill the same area: the two halves of the bow-tie
// wind once each, in opposite directions, which is both odd and nonzero.
BENCHMARK_CAPTURE(BM_polygon, complex100_x32, Format::Xrgb32, kComplex, raster::FillRule::Winding,
                  "x11perf.complex100.24", "run:BM_limit_spans/complex100_x32",
                  "run:BM_cairo_polygon/complex100_x32")
US;
