// Rectangle fills: solid, dithered and hatched, copy and xor.
#include "anchors.h"
#include "raster/pattern.h"
#include "raster/span.h"

using raster::Format;

namespace {

enum class Kind { Solid, Dither, Hatch, Xor };

void BM_fill(benchmark::State& st, Format f, Kind k, int n, const char* anchor, const char* limit,
             const char* pix = nullptr) {
    perf::Screen scr(f);
    raster::Pattern pat;
    raster::Rop2 rop = raster::rop2::CopyPen;
    switch (k) {
        case Kind::Solid: pat = raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000); break;
        case Kind::Xor: pat = raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000); rop = raster::rop2::XorPen; break;
        case Kind::Dither:
            pat = raster::Pattern::solid_color({f, &raster::standard_palette_16()}, 0x7C7C7C);
            if (f == Format::Xrgb32) {  // true colour never dithers: use an 8x8 colour tile
                raster::Pixel px[64];
                for (int i = 0; i < 64; ++i) px[i] = (i * 0x1F3D5B) & 0xFFFFFF;
                pat = raster::Pattern::tile(px);
            }
            break;
        case Kind::Hatch: pat = raster::Pattern::hatch(raster::Hatch::DiagCross, 0, f == Format::Index8 ? 15 : 0xFFFFFF, false); break;
    }
    raster::Paint paint{&pat, {3, 5}, rop, ~0u};
    const raster::Rect r = raster::Rect::from_xywh(10, 10, n, n);
    for (auto _ : st) {
        raster::fill_rect(scr.surface, r, paint, nullptr);
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, limit, pix});
}

}  // namespace

#define US ->Unit(benchmark::kMicrosecond)
BENCHMARK_CAPTURE(BM_fill, solid_i8_100, Format::Index8, Kind::Solid, 100, "x11perf.rect100.8", "run:BM_memset/i8_100", "run:BM_pixman_fill/i8_100") US;
BENCHMARK_CAPTURE(BM_fill, solid_i8_500, Format::Index8, Kind::Solid, 500, "x11perf.rect500.8", "run:BM_memset/i8_500", "run:BM_pixman_fill/i8_500") US;
BENCHMARK_CAPTURE(BM_fill, solid_x32_100, Format::Xrgb32, Kind::Solid, 100, "x11perf.rect100.24", "run:BM_memset/x32_100", "run:BM_pixman_fill/x32_100") US;
BENCHMARK_CAPTURE(BM_fill, solid_x32_500, Format::Xrgb32, Kind::Solid, 500, "x11perf.rect500.24", "run:BM_memset/x32_500", "run:BM_pixman_fill/x32_500") US;
BENCHMARK_CAPTURE(BM_fill, xor_i8_100, Format::Index8, Kind::Xor, 100, "x11perf.rect100.xor.8", nullptr) US;
BENCHMARK_CAPTURE(BM_fill, xor_x32_500, Format::Xrgb32, Kind::Xor, 500, "x11perf.rect500.xor.24", nullptr) US;
BENCHMARK_CAPTURE(BM_fill, dither_i8_500, Format::Index8, Kind::Dither, 500, "x11perf.osrect500.8", "run:BM_fill/solid_i8_500") US;
BENCHMARK_CAPTURE(BM_fill, hatch_i8_500, Format::Index8, Kind::Hatch, 500, "x11perf.osrect500.8", "run:BM_fill/solid_i8_500") US;
BENCHMARK_CAPTURE(BM_fill, tile_x32_500, Format::Xrgb32, Kind::Dither, 500, "x11perf.tilerect500.24", "run:BM_fill/solid_x32_500") US;
BENCHMARK_CAPTURE(BM_fill, hatch_x32_500, Format::Xrgb32, Kind::Hatch, 500, "x11perf.osrect500.24", "run:BM_fill/solid_x32_500") US;
