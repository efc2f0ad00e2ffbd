// Rectangle fills: solid, dithered and hatched, copy and xor.
#include "anchors.h"
#include "raster/pattern.h"
#include "raster/span.h"

using raster::Format;

namespace {

enum class Kind { Solid, Dither, Hatch, Xor };

void BM_fill(benchmark::State& st, Format f, Kind k, int n, const char* anchor, const char* limit,
             const char* pix = nullptr) {
    perf::Screen scr(f, anchor);
    raster::Pattern pat;
    // Only Kind::Xor replaces this; the other kinds overwrite the target.
    raster::Rop2 rop = raster::rop2::CopyPen;
    switch (k) {
        case Kind::Solid: pat = raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000); break;
        case Kind::Xor: pat = raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000); rop = raster::rop2::XorPen; break;
        case Kind::Dither:
            pat = raster::Pattern::solid_color({f, &raster::standard_palette_16()}, 0x7C7C7C);
            if (f == Format::Xrgb32) {  // true colour never dithers: use an 8x8 colour tile
                raster::Pixel px[64];
                // Spreads 64 differing colours over the tile. The mask drops the overflow past 24
                // bits: i = 8 gives 0xF9EAD8, while i = 9 wraps to 0x192833. The largest product,
                // at i = 63, still fits in an int.
                for (int i = 0; i < 64; ++i) px[i] = (i * 0x1F3D5B) & 0xFFFFFF;
                pat = raster::Pattern::tile(px);
            }
            break;
        case Kind::Hatch: pat = raster::Pattern::hatch(raster::Hatch::DiagCross, 0, f == Format::Index8 ? 15 : 0xFFFFFF, false); break;
    }
    // Alternate two paints (the pattern and its inverse), as memset alternates values.
    raster::Pattern inv = pat;
    // Complements the pixels within the format's mask, so for Xrgb32 red 0xFF0000 becomes
    // 0x00FFFF. Equal entries stay equal, so a solid pattern stays solid; the other fields remain
    // those of pat.
    for (auto& p : inv.px) p = ~p & raster::format_mask(f);
    // Both paints point at the local patterns, which must live until the loop ends. ~0u enables
    // writing to all planes.
    raster::Paint paint[2] = {{&pat, {3, 5}, rop, ~0u}, {&inv, {3, 5}, rop, ~0u}};
    const raster::Rect r = raster::Rect::from_xywh(10, 10, n, n);
    int i = 0;
    for (auto _ : st) {
        // i flips before use, so the first pass paints with inv and the second with pat. Under
        // XorPen these two passes together invert the target, and four restore it.
        raster::fill_rect(scr.surface, r, paint[i ^= 1], nullptr);
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, limit, pix});
}

}  // namespace

#define US ->Unit(benchmark::kMicrosecond)
BENCHMARK_CAPTURE(BM_fill, solid_i8_100, Format::Index8, Kind::Solid, 100, "x11perf.rect100.8", "run:BM_memset/i8_100", "run:BM_pixman_fill/i8_100") US;
BENCHMARK_CAPTURE(BM_fill, solid_i8_500, Format::Index8, Kind::Solid, 500, "x11perf.rect500.8.full", "run:BM_memset/i8_500", "run:BM_pixman_fill/i8_500") US;
BENCHMARK_CAPTURE(BM_fill, solid_x32_100, Format::Xrgb32, Kind::Solid, 100, "x11perf.rect100.24", "run:BM_memset/x32_100", "run:BM_pixman_fill/x32_100") US;
BENCHMARK_CAPTURE(BM_fill, solid_x32_500, Format::Xrgb32, Kind::Solid, 500, "x11perf.rect500.24", "run:BM_memset/x32_500", "run:BM_pixman_fill/x32_500") US;
// The mono fill borrows the 8-bit x11perf figure as its anchor but has a memset run of its own as
// the limit.
BENCHMARK_CAPTURE(BM_fill, solid_mono_500, Format::Mono1, Kind::Solid, 500, "x11perf.rect500.8.full",
                  "run:BM_memset/mono_500")
US;
BENCHMARK_CAPTURE(BM_fill, xor_i8_100, Format::Index8, Kind::Xor, 100, "x11perf.rect100.xor.8", nullptr) US;
BENCHMARK_CAPTURE(BM_fill, xor_x32_500, Format::Xrgb32, Kind::Xor, 500, "x11perf.rect500.xor.24", nullptr) US;
// Patterned fills take this file's solid fill of the same size as their limit, which shows what
// the pattern itself costs.
BENCHMARK_CAPTURE(BM_fill, dither_i8_500, Format::Index8, Kind::Dither, 500, "x11perf.osrect500.8", "run:BM_fill/solid_i8_500") US;
BENCHMARK_CAPTURE(BM_fill, hatch_i8_500, Format::Index8, Kind::Hatch, 500, "x11perf.osrect500.8", "run:BM_fill/solid_i8_500") US;
// Kind::Dither is right here: for Xrgb32 that case builds the 8x8 colour tile.
BENCHMARK_CAPTURE(BM_fill, tile_x32_500, Format::Xrgb32, Kind::Dither, 500, "x11perf.tilerect500.24", "run:BM_fill/solid_x32_500") US;
BENCHMARK_CAPTURE(BM_fill, hatch_x32_500, Format::Xrgb32, Kind::Hatch, 500, "x11perf.osrect500.24", "run:BM_fill/solid_x32_500") US;

namespace {

// Whole-screen fills as the probes did them: 640x480 at 8 bits, 1024x768 at 32.
enum class Screenful { Solid, Stipple, Tile, Invert, Clip8, Planes4 };

void BM_fill_screen(benchmark::State& st, Format f, Screenful k, const char* anchor, const char* own = nullptr) {
    // The format alone decides the screen size, so a new format would get 1024x768 and the Xrgb32
    // colours below.
    const int w = f == Format::Index8 ? 640 : 1024, h = f == Format::Index8 ? 480 : 768;
    perf::Screen scr(f, w, h);
    raster::Pattern pat = raster::Pattern::solid_pixel(f == Format::Index8 ? 9 : 0xFF0000);
    raster::Rop2 rop = raster::rop2::CopyPen;
    if (k == Screenful::Stipple) {
        const uint8_t bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0x11, 0x22, 0x44, 0x88};
        pat = raster::Pattern::mono(bits, 0, f == Format::Index8 ? 15 : 0xFFFFFF);
    } else if (k == Screenful::Tile) {
        raster::Pixel px[64];
        // Masks by format because, unlike in BM_fill, the tile is also used at 8 bits, where
        // entries 1, 2 and 3 become 0x5B, 0xB6 and 0x11 under a full byte mask.
        for (int i = 0; i < 64; ++i) px[i] = (i * 0x1F3D5B) & raster::format_mask(f);
        pat = raster::Pattern::tile(px);
    } else if (k == Screenful::Invert) {
        // Not inverts the target and ignores the pattern, so the solid one set above has no
        // effect; two passes restore the screen.
        rop = raster::rop2::Not;
    }
    raster::Region clip;
    // Null means no clipping; only Clip8 points it at the region, which must outlive the loop.
    const raster::Region* cp = nullptr;
    if (k == Screenful::Clip8) {  // eight columns, staggered: about 85% of the screen (the probe's shapes are unknown)
        // At 640x480 the columns are 72 wide and 416 high, starting at x = 4, 84, 164 and so on,
        // each 8 rows lower than the last; they cover 78% of the screen. At 1024x768 they are 120
        // by 704 and cover 86%. The last column ends at h - 8, so none leaves the screen.
        for (int i = 0; i < 8; ++i) clip.unite(raster::Rect::from_xywh(i * w / 8 + 4, i * 8, w / 8 - 8, h - 64));
        cp = &clip;
    }
    // Planes4: a 16-colour display on 8-bit pixels, as a VGA DC draws (the other bits are kept).
    raster::Paint paint{&pat, {}, rop, k == Screenful::Planes4 ? 0x0Fu : ~0u};
    for (auto _ : st) {
        raster::fill_rect(scr.surface, scr.surface.bounds(), paint, cp);
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, own});
}

}  // namespace

BENCHMARK_CAPTURE(BM_fill_screen, solid_i8, Format::Index8, Screenful::Solid,
                  "xprobe.fill.screen.solid.8", "run:BM_memset_screen/i8_640x480")
US;
// Uses the references of the full-depth fill, so the two runs show the cost of the plane mask.
BENCHMARK_CAPTURE(BM_fill_screen, solid_i8_planes4, Format::Index8, Screenful::Planes4,
                  "xprobe.fill.screen.solid.8", "run:BM_memset_screen/i8_640x480")
US;
BENCHMARK_CAPTURE(BM_fill_screen, stipple_i8, Format::Index8, Screenful::Stipple, "xprobe.fill.screen.ostip8.8") US;
BENCHMARK_CAPTURE(BM_fill_screen, tile_i8, Format::Index8, Screenful::Tile, "xprobe.fill.screen.tile8.8") US;
BENCHMARK_CAPTURE(BM_fill_screen, invert_i8, Format::Index8, Screenful::Invert, "xprobe.fill.screen.invert.8") US;
// The limit is the unclipped solid fill above, although the clipped run paints fewer pixels.
BENCHMARK_CAPTURE(BM_fill_screen, clip8_i8, Format::Index8, Screenful::Clip8, "xprobe.fill.screen.clip8.8", "run:BM_fill_screen/solid_i8") US;
BENCHMARK_CAPTURE(BM_fill_screen, solid_x32, Format::Xrgb32, Screenful::Solid, "xprobe.fill.screen.solid.24") US;
BENCHMARK_CAPTURE(BM_fill_screen, stipple_x32, Format::Xrgb32, Screenful::Stipple, "xprobe.fill.screen.ostip8.24") US;
BENCHMARK_CAPTURE(BM_fill_screen, tile_x32, Format::Xrgb32, Screenful::Tile, "xprobe.fill.screen.tile8.24") US;
BENCHMARK_CAPTURE(BM_fill_screen, invert_x32, Format::Xrgb32, Screenful::Invert, "xprobe.fill.screen.invert.24") US;
BENCHMARK_CAPTURE(BM_fill_screen, clip8_x32, Format::Xrgb32, Screenful::Clip8, "xprobe.fill.screen.clip8.24", "run:BM_fill_screen/solid_x32") US;
