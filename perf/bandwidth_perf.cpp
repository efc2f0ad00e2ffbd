// The bandwidth limit and pixman on the same work: memset and memcpy of n x n
// pixels row by row on screen-sized surfaces, pixman_fill, pixman_blt and
// pixman_image_composite. Our figures name these as "run:" references.
#include <pixman.h>

#include <cstring>

#include "anchors.h"

using raster::Format;

namespace {

int bpp_bits(Format f) {
    return f == Format::Xrgb32 ? 32 : f == Format::Index8 ? 8 : 1;
}
// Bytes of n pixels, and the byte offset of pixel x (rounded down on 1-bit surfaces).
int row_bytes(Format f, int n) {
    return (n * bpp_bits(f) + 7) / 8;
}
int at(Format f, int x) {
    return x * bpp_bits(f) / 8;
}

// The C library's own routines, called through pointers so the compiler
// cannot swap in an inline expansion of its own.
void* (*volatile libc_memset)(void*, int, size_t) = std::memset;
void* (*volatile libc_memcpy)(void*, const void*, size_t) = std::memcpy;
void* (*volatile libc_memmove)(void*, const void*, size_t) = std::memmove;

void BM_memset(benchmark::State& st, Format f, int n) {
    perf::Screen a(f);
    int bytes = row_bytes(f, n);
    int v = 0;
    for (auto _ : st) {
        for (int y = 0; y < n; ++y) libc_memset(a.surface.row(y + 10) + at(f, 10), v, bytes);
        ++v;
        perf::touch(a.surface);
    }
}

// A whole screen of w x h, one memset per row (the reference of whole-screen fills).
void BM_memset_screen(benchmark::State& st, Format f, int w, int h) {
    perf::Screen a(f, w, h);
    int v = 0;
    for (auto _ : st) {
        for (int y = 0; y < h; ++y) libc_memset(a.surface.row(y), v, row_bytes(f, w));
        ++v;
        perf::touch(a.surface);
    }
}

void BM_memcpy(benchmark::State& st, Format f, int n) {
    perf::Screen a(f), b(f);
    int bytes = row_bytes(f, n);
    for (auto _ : st) {
        for (int y = 0; y < n; ++y)
            libc_memcpy(a.surface.row(y + 10) + at(f, 10), b.surface.row(y + 20) + at(f, 20),
                        bytes);
        perf::touch(a.surface);
    }
}

// memmove inside one surface, rows top-down (a scroll up by one line).
void BM_memmove_scroll(benchmark::State& st, Format f, int n) {
    perf::Screen a(f);
    int bytes = row_bytes(f, n);
    for (auto _ : st) {
        for (int y = 0; y < n; ++y)
            libc_memmove(a.surface.row(y + 10) + at(f, 10), a.surface.row(y + 11) + at(f, 10),
                         bytes);
        perf::touch(a.surface);
    }
}

uint32_t* words(raster::Surface& s) { return reinterpret_cast<uint32_t*>(s.data()); }

void BM_pixman_fill(benchmark::State& st, Format f, int n) {
    perf::Screen a(f);
    int bpp = f == Format::Xrgb32 ? 32 : 8;
    uint32_t v = 0;
    for (auto _ : st) {
        pixman_fill(words(a.surface), a.surface.stride() / 4, bpp, 10, 10, n, n, v++ & 0xFF);
        perf::touch(a.surface);
    }
}

// pixman_blt copies 16- and 32-bit pixels only; 8-bit copies go through
// pixman_image_composite on a8 images (BM_pixman_composite_src/i8_*).
void BM_pixman_blt(benchmark::State& st, Format f, int n) {
    perf::Screen a(f), b(f);
    int bpp = f == Format::Xrgb32 ? 32 : 8;
    for (auto _ : st) {
        if (!pixman_blt(words(b.surface), words(a.surface), b.surface.stride() / 4, a.surface.stride() / 4, bpp,
                        bpp, 20, 20, 10, 10, n, n)) {
            st.SkipWithError("pixman_blt does not copy this depth");
            break;
        }
        perf::touch(a.surface);
    }
}

void BM_pixman_composite_src(benchmark::State& st, Format f, int n) {
    perf::Screen a(f), b(f);
    const pixman_format_code_t pf = f == Format::Xrgb32 ? PIXMAN_x8r8g8b8 : PIXMAN_a8;
    pixman_image_t* src = pixman_image_create_bits(pf, 1024, 768, words(b.surface), b.surface.stride());
    pixman_image_t* dst = pixman_image_create_bits(pf, 1024, 768, words(a.surface), a.surface.stride());
    for (auto _ : st) {
        pixman_image_composite(PIXMAN_OP_SRC, src, nullptr, dst, 20, 20, 0, 0, 10, 10, n, n);
        perf::touch(a.surface);
    }
    pixman_image_unref(src);
    pixman_image_unref(dst);
}

// A 1-bit image drawn in a colour through pixman: solid source, a1 mask.
void BM_pixman_composite_a1(benchmark::State& st, int n) {
    perf::Screen a(Format::Xrgb32);
    raster::Surface m(n, n, Format::Mono1);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) m.set_pixel(x, y, ((x * 7 + y * 3) % 5) < 2);
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a1, n, n, words(m), m.stride());
    pixman_color_t c{0xFFFF, 0x8000, 0x0000, 0xFFFF};
    pixman_image_t* solid = pixman_image_create_solid_fill(&c);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, 1024, 768, words(a.surface), a.surface.stride());
    for (auto _ : st) {
        pixman_image_composite(PIXMAN_OP_OVER, solid, mask, dst, 0, 0, 0, 0, 10, 10, n, n);
        perf::touch(a.surface);
    }
    pixman_image_unref(mask);
    pixman_image_unref(solid);
    pixman_image_unref(dst);
}

}  // namespace

#define US ->Unit(benchmark::kMicrosecond)
BENCHMARK_CAPTURE(BM_memset, i8_100, Format::Index8, 100) US;
BENCHMARK_CAPTURE(BM_memset, i8_500, Format::Index8, 500) US;
BENCHMARK_CAPTURE(BM_memset, x32_100, Format::Xrgb32, 100) US;
BENCHMARK_CAPTURE(BM_memset, x32_500, Format::Xrgb32, 500) US;
BENCHMARK_CAPTURE(BM_memset, mono_500, Format::Mono1, 500) US;
BENCHMARK_CAPTURE(BM_memset_screen, i8_640x480, Format::Index8, 640, 480) US;
BENCHMARK_CAPTURE(BM_memcpy, mono_500, Format::Mono1, 500) US;
BENCHMARK_CAPTURE(BM_memcpy, i8_100, Format::Index8, 100) US;
BENCHMARK_CAPTURE(BM_memcpy, i8_500, Format::Index8, 500) US;
BENCHMARK_CAPTURE(BM_memcpy, x32_100, Format::Xrgb32, 100) US;
BENCHMARK_CAPTURE(BM_memcpy, x32_500, Format::Xrgb32, 500) US;
BENCHMARK_CAPTURE(BM_memmove_scroll, i8_500, Format::Index8, 500) US;
BENCHMARK_CAPTURE(BM_memmove_scroll, x32_500, Format::Xrgb32, 500) US;
BENCHMARK_CAPTURE(BM_pixman_fill, i8_100, Format::Index8, 100) US;
BENCHMARK_CAPTURE(BM_pixman_fill, i8_500, Format::Index8, 500) US;
BENCHMARK_CAPTURE(BM_pixman_fill, x32_100, Format::Xrgb32, 100) US;
BENCHMARK_CAPTURE(BM_pixman_fill, x32_500, Format::Xrgb32, 500) US;
BENCHMARK_CAPTURE(BM_pixman_blt, x32_100, Format::Xrgb32, 100) US;
BENCHMARK_CAPTURE(BM_pixman_blt, x32_500, Format::Xrgb32, 500) US;
BENCHMARK_CAPTURE(BM_pixman_composite_src, i8_100, Format::Index8, 100) US;
BENCHMARK_CAPTURE(BM_pixman_composite_src, i8_500, Format::Index8, 500) US;
BENCHMARK_CAPTURE(BM_pixman_composite_src, x32_500, Format::Xrgb32, 500) US;
BENCHMARK_CAPTURE(BM_pixman_composite_a1, x32_64, 64) US;
BENCHMARK_CAPTURE(BM_pixman_composite_a1, x32_100, 100) US;
BENCHMARK_CAPTURE(BM_pixman_composite_a1, x32_500, 500) US;
