// The machine's limit for lines and filled shapes: the least work that
// stores the same pixels. A thin line's limit is a bare Bresenham loop over
// the same end points (no clipping, no set-up, no mix); a filled shape's is
// a store of each of its spans, worked out once before the loop (memset on
// 8-bit rows, wmemset on 32-bit ones); an outline's a store of each of its
// pixels at addresses worked out before the loop. The engine's figures name
// these as "run:BM_limit_line/..." and "run:BM_limit_spans/...".
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <vector>

#include "anchors.h"
#include "raster/ellipse.h"
#include "raster/polygon.h"
#include "raster/span.h"

using raster::Format;
using raster::Point;
using raster::Rect;

namespace {

template <class T>
void bare_line(raster::Surface& s, Point a, Point b, T v) {
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const ptrdiff_t sx = a.x < b.x ? 1 : -1;
    const ptrdiff_t sy = (a.y < b.y ? 1 : -1) * (s.stride() / static_cast<ptrdiff_t>(sizeof(T)));
    T* p = reinterpret_cast<T*>(s.row(a.y)) + a.x;
    const bool xmajor = dx >= dy;
    const int n = xmajor ? dx : dy, d = xmajor ? dy : dx;
    const ptrdiff_t major = xmajor ? sx : sy, minor = xmajor ? sy : sx;
    int e = 2 * d - n;
    for (int i = 0; i < n; ++i) {  // n pixels: the last one left out
        *p = v;
        p += major;
        if (e >= 0) {
            p += minor;
            e -= 2 * n;
        }
        e += 2 * d;
    }
}

// The lines of BM_seg (lines_perf.cpp): through the centre to 360 points
// around an n x n square.
void BM_limit_line(benchmark::State& st, Format f, int n) {
    perf::Screen scr(f);
    std::vector<Point> from, to;
    const Point c{512, 384};
    const int h = n / 2;
    for (int i = 0; i < 360; ++i) {
        int t = i * 4 * n / 360, side = t / n, u = t % n - h;
        Point v = side == 0   ? Point{h, u}
                  : side == 1 ? Point{-u, h}
                  : side == 2 ? Point{-h, -u}
                              : Point{u, -h};
        from.push_back({c.x - v.x, c.y - v.y});
        to.push_back({c.x + v.x, c.y + v.y});
    }
    size_t i = 0;
    for (auto _ : st) {
        if (f == Format::Index8)
            bare_line<uint8_t>(scr.surface, from[i], to[i], 9);
        else
            bare_line<uint32_t>(scr.surface, from[i], to[i], 0xFF0000);
        if (++i == from.size()) i = 0;
        perf::touch(scr.surface);
    }
}

void store_spans(raster::Surface& s, const std::vector<raster::Span>& spans) {
    if (s.format() == Format::Index8) {
        for (const raster::Span& sp : spans) std::memset(s.row(sp.y) + sp.x0, 9, sp.x1 - sp.x0);
    } else {
        static_assert(sizeof(wchar_t) == 4);
        for (const raster::Span& sp : spans)
            std::wmemset(reinterpret_cast<wchar_t*>(s.row(sp.y)) + sp.x0, 0xFF0000, sp.x1 - sp.x0);
    }
}

enum class Shape { FilledEllipse, Circle, Polygon };

// The shapes of shapes_perf.cpp, as spans.
void BM_limit_spans(benchmark::State& st, Format f, Shape kind, int d, std::vector<Point> pts,
                    raster::FillRule rule) {
    perf::Screen scr(f);
    raster::CollectSink sink;
    if (kind == Shape::FilledEllipse)
        raster::ellipse_spans(Rect::from_xywh(200, 100, d, d * 3 / 4 + 1), sink);
    else if (kind == Shape::Circle)
        raster::ellipse_outline_spans(Rect::from_xywh(200, 100, d, d), sink);
    else
        raster::polygon_spans(pts.data(), pts.size(), rule, sink);
    long pixels = 0;
    for (const raster::Span& s : sink.out) pixels += s.x1 - s.x0;
    st.counters["pixels"] = static_cast<double>(pixels);
    if (kind == Shape::Circle) {
        std::vector<ptrdiff_t> at;  // pixel offsets from the first row
        const size_t bpp = f == Format::Index8 ? 1 : 4;
        for (const raster::Span& s : sink.out)
            for (int x = s.x0; x < s.x1; ++x) at.push_back(s.y * scr.surface.stride() + x * bpp);
        uint8_t* base = scr.surface.data();
        for (auto _ : st) {
            if (bpp == 1)
                for (ptrdiff_t o : at) base[o] = 9;
            else
                for (ptrdiff_t o : at) *reinterpret_cast<uint32_t*>(base + o) = 0xFF0000;
            perf::touch(scr.surface);
        }
        return;
    }
    for (auto _ : st) {
        store_spans(scr.surface, sink.out);
        perf::touch(scr.surface);
    }
}

const std::vector<Point> kNone;
const std::vector<Point> kTriangle = {{100, 100}, {200, 100}, {150, 200}};
const std::vector<Point> kComplex = {{100, 100}, {200, 200}, {200, 100}, {100, 200}};

}  // namespace

#define US ->Unit(benchmark::kMicrosecond)
using raster::FillRule;
BENCHMARK_CAPTURE(BM_limit_line, seg100_i8, Format::Index8, 100) US;
BENCHMARK_CAPTURE(BM_limit_line, seg100_x32, Format::Xrgb32, 100) US;
BENCHMARK_CAPTURE(BM_limit_line, seg500_i8, Format::Index8, 500) US;
BENCHMARK_CAPTURE(BM_limit_line, seg500_x32, Format::Xrgb32, 500) US;
BENCHMARK_CAPTURE(BM_limit_spans, fellipse100_i8, Format::Index8, Shape::FilledEllipse, 100, kNone,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, fellipse100_x32, Format::Xrgb32, Shape::FilledEllipse, 100, kNone,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, fellipse500_i8, Format::Index8, Shape::FilledEllipse, 500, kNone,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, fellipse500_x32, Format::Xrgb32, Shape::FilledEllipse, 500, kNone,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, circle100_i8, Format::Index8, Shape::Circle, 100, kNone,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, circle100_x32, Format::Xrgb32, Shape::Circle, 100, kNone,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, triangle100_i8, Format::Index8, Shape::Polygon, 0, kTriangle,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, triangle100_x32, Format::Xrgb32, Shape::Polygon, 0, kTriangle,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, complex100_i8, Format::Index8, Shape::Polygon, 0, kComplex,
                  FillRule::Alternate)
US;
BENCHMARK_CAPTURE(BM_limit_spans, complex100_x32, Format::Xrgb32, Shape::Polygon, 0, kComplex,
                  FillRule::Winding)
US;
