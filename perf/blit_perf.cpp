// Block transfers: plain copies (overlapping and not), mono -> colour, other
// ROP3 codes, scrolling and stretching.
#include "anchors.h"
#include "raster/blit.h"
#include "raster/scroll.h"
#include "raster/stretch.h"

using raster::Format;

namespace {

// Fills the surface from a fixed seed, so runs start from the same bytes. It steps through
// stride() rather than width(), so it does not depend on the pixel size, and it writes any row
// padding too. The uint32_t product wraps modulo 2^32, and the top byte is taken because the low
// bits of such a generator repeat quickly; the first byte comes out as 0xD3.
void fill_noise(raster::Surface& s) {
    uint32_t v = 12345;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.stride(); ++x) s.row(y)[x] = static_cast<uint8_t>((v = v * 1103515245 + 12345) >> 24);
}

// Screen to screen: overlapping moves the block by (3, 2) onto itself.
void BM_copy(benchmark::State& st, Format f, int n, bool overlap, const char* anchor, const char* limit,
             const char* pix = nullptr, const char* pix2 = nullptr) {
    perf::Screen scr(f, anchor);
    fill_noise(scr.surface);
    raster::BlitOp op;
    // With overlap and n = 100 the source spans x 10 to 110 and the target x 13 to 113 on the same
    // surface. The target lies lower and further right, so a plain top-down copy would read rows
    // it had already overwritten.
    raster::Rect r = raster::Rect::from_xywh(overlap ? 13 : 10, overlap ? 12 : 10, n, n);
    raster::Point from = overlap ? raster::Point{10, 10} : raster::Point{520, 260};
    // At 500 the block moves the other way, from (10, 10) to (515, 260). The source ends at x =
    // 510, leaving a gap of 5 pixels, and the target ends at (1015, 760), so the surface must be
    // at least that large. The comma keeps both assignments under the one if.
    if (!overlap && n == 500) from = {10, 10}, r = raster::Rect::from_xywh(515, 260, n, n);
    for (auto _ : st) {
        raster::bit_blt(scr.surface, r, &scr.surface, from, op, nullptr);
        perf::touch(scr.surface);
    }
    // References a capture does not have stay in the list as null: i8_64 passes its anchor
    // followed by three nulls.
    perf::compare(st, {anchor, limit, pix, pix2});
}

// Memory to memory.
void BM_copy_mem(benchmark::State& st, Format f, int n, const char* anchor) {
    // The 16 spare pixels hold both offsets: for n = 100 the surfaces are 116 square, the target
    // spans 4 to 104 and the source 8 to 108. With two surfaces the blocks cannot overlap.
    perf::Screen a(f, n + 16, n + 16), b(f, n + 16, n + 16);
    fill_noise(b.surface);
    raster::BlitOp op;
    for (auto _ : st) {
        raster::bit_blt(a.surface, raster::Rect::from_xywh(4, 4, n, n), &b.surface, {8, 8}, op, nullptr);
        perf::touch(a.surface);
    }
    perf::compare(st, {anchor});
}

// 1-bit to 1-bit on a screen-sized bitmap, at the same bit offset in a byte
// (the memcpy case) or at another (every byte shifted).
void BM_copy_mono(benchmark::State& st, int n, int dx, const char* limit) {
    perf::Screen a(Format::Mono1), b(Format::Mono1);
    fill_noise(b.surface);
    raster::BlitOp op;
    for (auto _ : st) {
        // The source starts at x = 10, which is bit 2 of a byte. With dx = 0 the target starts at
        // bit 2 as well; with dx = 3 it starts at 13, bit 5, so the bits must move by 3. At n =
        // 500 and dx = 0 a row is 6 bits, 61 whole bytes and 6 bits, so both edges share a byte
        // with pixels that must be kept.
        raster::bit_blt(a.surface, raster::Rect::from_xywh(10 + dx, 10, n, n), &b.surface, {10, 20},
                        op, nullptr);
        perf::touch(a.surface);
    }
    perf::compare(st, {limit});
}

void BM_rop(benchmark::State& st, Format f, uint8_t rop, int n, const char* a1, const char* a2) {
    perf::Screen scr(f, a1);
    fill_noise(scr.surface);
    raster::Pattern pat = raster::Pattern::hatch(raster::Hatch::BDiagonal, 0, f == Format::Index8 ? 15 : 0xFFFFFF, false);
    raster::BlitOp op;
    op.rop = rop;
    // The op holds only a pointer, so pat has to outlive the loop. It is set for codes that ignore
    // the pattern too.
    op.pattern = &pat;
    for (auto _ : st) {
        // Source and target share the surface but stay apart: at n = 100 they span 10 to 110 and
        // 300 to 400. The source therefore never changes, and under 0x66 two passes restore the
        // target.
        raster::bit_blt(scr.surface, raster::Rect::from_xywh(300, 300, n, n), &scr.surface, {10, 10}, op, nullptr);
        perf::touch(scr.surface);
    }
    // A null second reference is kept out of the list here, unlike in BM_copy.
    if (a2) perf::compare(st, {a1, a2});
    else perf::compare(st, {a1});
}

// A 1-bit image drawn in two colours (SRCCOPY).
void BM_mono_to_colour(benchmark::State& st, Format f, int n, const char* anchor, const char* pix) {
    perf::Screen scr(f, anchor);
    raster::Surface mono(n, n, Format::Mono1);
    fill_noise(mono);
    raster::BlitOp op;
    // Pixel values for 0 bits and 1 bits. Index8 needs palette indices, Xrgb32 a full colour,
    // hence the choice by format.
    op.mono_zero = f == Format::Index8 ? 4 : 0x000080;
    op.mono_one = f == Format::Index8 ? 15 : 0xFFFFFF;
    for (auto _ : st) {
        raster::bit_blt(scr.surface, raster::Rect::from_xywh(13, 10, n, n), &mono, {0, 0}, op, nullptr);
        perf::touch(scr.surface);
    }
    if (pix) perf::compare(st, {anchor, pix});
    else perf::compare(st, {anchor});
}

void BM_scroll(benchmark::State& st, Format f, int n, int by, const char* anchor, const char* limit) {
    perf::Screen scr(f);
    fill_noise(scr.surface);
    // The area is by rows taller than n, so that n rows have both their old and new place inside
    // it. Scrolling 501 rows by 1 moves a 500x500 block, the size named in the references.
    raster::Rect area = raster::Rect::from_xywh(10, 10, n, n + by);
    for (auto _ : st) {
        raster::scroll(scr.surface, area, 0, -by, nullptr);
        perf::touch(scr.surface);
    }
    perf::compare(st, {anchor, limit});
}

// A 64x64 bitmap stretched onto the screen (src_format defaults to the screen's).
void BM_stretch(benchmark::State& st, Format f, int w, int h, raster::StretchMode mode, int src_format = -1) {
    perf::Screen scr(f);
    // A negative src_format means "same as the screen"; other values are cast to Format, so
    // callers depend on that enum's numbering.
    raster::Surface src(64, 64, src_format < 0 ? f : static_cast<Format>(src_format));
    fill_noise(src);
    raster::BlitOp op;
    for (auto _ : st) {
        // Extent takes a position and a size, so a 192-wide target ends at x = 212. No reference
        // is reported for stretching.
        raster::stretch_blt(scr.surface, raster::Extent{20, 20, w, h}, src, raster::Extent{0, 0, 64, 64}, op, mode,
                            nullptr);
        perf::touch(scr.surface);
    }
}

}  // namespace

// Sets only the unit shown in the report. It follows BENCHMARK_CAPTURE, which registers a run as
// function/name, such as BM_copy/i8_100; "run:" strings use that form, so renaming a capture means
// updating them.
#define US ->Unit(benchmark::kMicrosecond)
BENCHMARK_CAPTURE(BM_copy, i8_64, Format::Index8, 64, false, "xprobe.copyarea64.8", nullptr) US;
BENCHMARK_CAPTURE(BM_copy, i8_100, Format::Index8, 100, false, "x11perf.copywinwin100.8", "run:BM_memcpy/i8_100", "run:BM_pixman_composite_src/i8_100") US;
BENCHMARK_CAPTURE(BM_copy, i8_500, Format::Index8, 500, false, "x11perf.copywinwin500.8.full", "run:BM_memcpy/i8_500", "run:BM_pixman_composite_src/i8_500") US;
// Overlapping copies are held against the same x11perf figure as the disjoint ones of their size.
BENCHMARK_CAPTURE(BM_copy, i8_100_overlap, Format::Index8, 100, true, "x11perf.copywinwin100.8", nullptr) US;
BENCHMARK_CAPTURE(BM_copy, i8_500_overlap, Format::Index8, 500, true, "x11perf.copywinwin500.8.full", "run:BM_memcpy/i8_500") US;
BENCHMARK_CAPTURE(BM_copy, x32_64, Format::Xrgb32, 64, false, "xprobe.copyarea64.24", nullptr) US;
BENCHMARK_CAPTURE(BM_copy, x32_100, Format::Xrgb32, 100, false, "x11perf.copywinwin100.24", "run:BM_memcpy/x32_100", "run:BM_pixman_blt/x32_100") US;
BENCHMARK_CAPTURE(BM_copy, x32_500, Format::Xrgb32, 500, false, "x11perf.copywinwin500.24", "run:BM_memcpy/x32_500", "run:BM_pixman_blt/x32_500", "run:BM_pixman_composite_src/x32_500") US;
BENCHMARK_CAPTURE(BM_copy, x32_100_overlap, Format::Xrgb32, 100, true, "x11perf.copywinwin100.24", nullptr) US;
BENCHMARK_CAPTURE(BM_copy, x32_500_overlap, Format::Xrgb32, 500, true, "x11perf.copywinwin500.24", "run:BM_memcpy/x32_500") US;
BENCHMARK_CAPTURE(BM_copy_mem, i8_100, Format::Index8, 100, "x11perf.copypixpix100.8") US;
BENCHMARK_CAPTURE(BM_copy_mem, x32_100, Format::Xrgb32, 100, "x11perf.copypixpix100.24") US;
BENCHMARK_CAPTURE(BM_copy_mono, mono_500, 500, 0, "run:BM_memcpy/mono_500") US;
BENCHMARK_CAPTURE(BM_copy_mono, mono_500_shifted, 500, 3, "run:BM_memcpy/mono_500") US;
// 0xB8 combines three inputs: the pattern shows where a source bit is 0, and the target stays
// where it is 1.
BENCHMARK_CAPTURE(BM_rop, b8_i8_100, Format::Index8, 0xB8, 100, "run:BM_copy/i8_100", nullptr) US;
BENCHMARK_CAPTURE(BM_rop, b8_x32_100, Format::Xrgb32, 0xB8, 100, "run:BM_copy/x32_100", nullptr) US;
// 0x66 is source XOR target; the pattern has no effect on the result.
BENCHMARK_CAPTURE(BM_rop, srcinvert_i8_100, Format::Index8, 0x66, 100, "x11perf.copywinwin100.xor.8", "run:BM_copy/i8_100") US;
BENCHMARK_CAPTURE(BM_rop, srcinvert_x32_100, Format::Xrgb32, 0x66, 100, "x11perf.copywinwin100.xor.24", "run:BM_copy/x32_100") US;
BENCHMARK_CAPTURE(BM_rop, srcinvert_i8_64, Format::Index8, 0x66, 64, "xprobe.copyarea64.xor.8", nullptr) US;
// 0xC0 is source AND pattern, so the old target does not matter.
BENCHMARK_CAPTURE(BM_rop, mergecopy_i8_100, Format::Index8, 0xC0, 100, "run:BM_copy/i8_100", nullptr) US;
// 0x1E is pattern XOR (source OR target), a code without a named Windows constant.
BENCHMARK_CAPTURE(BM_rop, odd_0x1e_i8_100, Format::Index8, 0x1E, 100, "run:BM_copy/i8_100", nullptr) US;
BENCHMARK_CAPTURE(BM_mono_to_colour, i8_64, Format::Index8, 64, "xprobe.copyplane64.8", nullptr) US;
BENCHMARK_CAPTURE(BM_mono_to_colour, i8_100, Format::Index8, 100, "x11perf.copyplane100.8", nullptr) US;
BENCHMARK_CAPTURE(BM_mono_to_colour, i8_500, Format::Index8, 500, "x11perf.copyplane500.8.full", nullptr) US;
BENCHMARK_CAPTURE(BM_mono_to_colour, x32_64, Format::Xrgb32, 64, "xprobe.copyplane64.24", "run:BM_pixman_composite_a1/x32_64") US;
BENCHMARK_CAPTURE(BM_mono_to_colour, x32_100, Format::Xrgb32, 100, "x11perf.copyplane100.24", "run:BM_pixman_composite_a1/x32_100") US;
BENCHMARK_CAPTURE(BM_mono_to_colour, x32_500, Format::Xrgb32, 500, "x11perf.copyplane500.24", "run:BM_pixman_composite_a1/x32_500") US;
BENCHMARK_CAPTURE(BM_scroll, i8_500_by1, Format::Index8, 500, 1, "x11perf.scroll500.8.full", "run:BM_memmove_scroll/i8_500") US;
BENCHMARK_CAPTURE(BM_scroll, x32_500_by1, Format::Xrgb32, 500, 1, "x11perf.scroll500.24", "run:BM_memmove_scroll/x32_500") US;
BENCHMARK_CAPTURE(BM_stretch, i8_64_to_192, Format::Index8, 192, 192, raster::StretchMode::Delete) US;
BENCHMARK_CAPTURE(BM_stretch, i8_64_to_21, Format::Index8, 21, 21, raster::StretchMode::Delete) US;
BENCHMARK_CAPTURE(BM_stretch, mono_64_to_21_and, Format::Mono1, 21, 21, raster::StretchMode::And) US;
BENCHMARK_CAPTURE(BM_stretch, x32_64_to_108x96, Format::Xrgb32, 108, 96, raster::StretchMode::Delete) US;
// The final 0 is src_format: it selects the source format by number instead of the screen's.
BENCHMARK_CAPTURE(BM_stretch, mono_on_i8_64_to_192_and, Format::Index8, 192, 192, raster::StretchMode::And, 0) US;
BENCHMARK_CAPTURE(BM_stretch, mono_on_i8_64_to_21_and, Format::Index8, 21, 21, raster::StretchMode::And, 0) US;

namespace {

// Monochrome destinations: a 1-bit bitmap copied at a different bit offset,
// and a colour block turned into 1 bit per pixel (equal to the background).
void BM_to_mono(benchmark::State& st, Format from, int n) {
    // The fixed 256x256 target holds the block at (5, 3) only up to n = 251; the captures use 64.
    perf::Screen dst(Format::Mono1, 256, 256);
    raster::Surface src(n + 16, n + 16, from);
    fill_noise(src);
    raster::BlitOp op;
    // Must follow fill_noise. Pixel (3, 3) lies inside the copied block, which starts at (3, 0),
    // so at least one source pixel equals the background.
    op.background = src.pixel(3, 3);
    for (auto _ : st) {
        raster::bit_blt(dst.surface, raster::Rect::from_xywh(5, 3, n, n), &src, {3, 0}, op, nullptr);
        perf::touch(dst.surface);
    }
    perf::compare(st, {"run:BM_copy/i8_64"});
}

}  // namespace

// The three source formats share one reference, the 8-bit copy of the same size.
BENCHMARK_CAPTURE(BM_to_mono, mono_64, Format::Mono1, 64) US;
BENCHMARK_CAPTURE(BM_to_mono, i8_64, Format::Index8, 64) US;
BENCHMARK_CAPTURE(BM_to_mono, x32_64, Format::Xrgb32, 64) US;
