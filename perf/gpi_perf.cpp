// GPI call overhead: the cheapest calls of the interface (under 30 ns each)
// and drawing calls beside the engine primitive each one wraps, doing the
// same work on the same screen (the default VGA display, 640x480 with 16
// colours), so the ratio shows what the personality adds.
#define PM_KEEP_MAIN  // engine_perf has its own main

#include <vector>

#include "anchors.h"
#include "host/machine.h"
#include "gpi_mono_source.h"
#include "os2.h"
#include "pm/gpi_ps.h"
#include "raster/blit.h"
#include "raster/curve.h"
#include "raster/line.h"
#include "raster/marker.h"
#include "raster/span.h"
#include "raster/text.h"

namespace {

// A window PS covering the whole screen.
struct Window {
    // A PS handle held for the lifetime of one benchmark and closed by the destructor. The raster
    // benchmarks open one too but never draw through it; they use the struct only to reach the
    // screen and its colour space.
    HPS hps = pm::open_window_ps(0, nullptr);
    ~Window() { pm::close_window_ps(hps); }
    raster::Surface& screen() { return host::machine().screen(); }
    raster::ColorSpace cs() { return host::machine().color_space(); }
};

// This and the next three benchmarks time calls that put no pels on the screen, so they are held
// against a no-op reference and not against a raster twin.
void BM_gpi_setcolor(benchmark::State& st) {
    Window w;
    LONG c = 0;
    // The index runs 0 to 15 and wraps, so consecutive calls never ask for the same colour.
    for (auto _ : st) benchmark::DoNotOptimize(GpiSetColor(w.hps, c++ & 15));
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gpi_setcurrentposition(benchmark::State& st) {
    Window w;
    POINTL p{0, 0};
    for (auto _ : st) {
        // x changes on every pass and wraps from 511 to 0, which stays inside the 640-pel width.
        p.x = (p.x + 1) & 511;
        benchmark::DoNotOptimize(GpiSetCurrentPosition(w.hps, &p));
    }
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gpi_querycurrentposition(benchmark::State& st) {
    Window w;
    POINTL p;
    for (auto _ : st) {
        benchmark::DoNotOptimize(GpiQueryCurrentPosition(w.hps, &p));
        // The position comes back through the pointer, so p itself must be kept alive as well as
        // the return value.
        benchmark::DoNotOptimize(p);
    }
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gpi_move(benchmark::State& st) {
    Window w;
    POINTL p{0, 0};
    for (auto _ : st) {
        p.x = (p.x + 1) & 511;
        benchmark::DoNotOptimize(GpiMove(w.hps, &p));
    }
    perf::compare(st, {"x11perf.noop.24"});
}

// A 600-pel line: GpiMove + GpiLine against draw_line.
void BM_gpi_line600(benchmark::State& st) {
    Window w;
    GpiSetColor(w.hps, CLR_RED);
    long i = 0;
    for (auto _ : st) {
        // PM's rows count up from the bottom: the same pixels as the raster line below.
        const perf::Line600 l(i++);
        // On 480 rows, raster row y is PM row 479 - y, so raster row 0 becomes 479. Both ends are
        // drawn, hence x + 599 for 600 pels.
        POINTL a{l.x, 479 - l.y}, b{l.x + 599, 479 - (l.y + l.dy)};
        GpiMove(w.hps, &a);
        GpiLine(w.hps, &b);
    }
    perf::touch(w.screen());
    perf::compare(st, {"run:BM_raster_line600", "xprobe.line600.8"});
}

void BM_raster_line600(benchmark::State& st) {
    Window w;
    raster::LinePen pen;
    pen.color = raster::nearest_pixel(w.cs(), 0xFF0000);
    // The end point has to be drawn as well, to make 600 pels from x to x + 599 as on the GPI
    // side.
    pen.last_pixel = true;
    long i = 0;
    for (auto _ : st) {
        raster::LineStyleState style;
        // The counter starts at 0 here and in the GPI twin, so pass i draws the same line in both.
        const perf::Line600 l(i++);
        raster::draw_line(w.screen(), {l.x, l.y}, {l.x + 599, l.y + l.dy}, pen, nullptr, &style);
    }
    perf::touch(w.screen());
}

void BM_gpi_bitblt_mono64(benchmark::State& st) {
    Window w;
    MonoSource src;
    POINTL pts[4] = {{0, 0}, {63, 63}, {0, 0}, {63, 63}};
    int i = 0;
    for (auto _ : st) {
        // The steps keep the block on screen: x is at most 559 + 63 = 622 and y at most 399 + 63 =
        // 462. Only the target corners move; the source corners stay fixed.
        pts[0] = {(i * 37) % 560, (i * 23) % 400};
        pts[1] = {pts[0].x + 63, pts[0].y + 63};
        GpiBitBlt(w.hps, src.hps, 4, pts, ROP_SRCCOPY, BBO_IGNORE);
        ++i;
    }
    perf::touch(w.screen());
    perf::compare(st, {"run:BM_raster_bitblt_mono64", "xprobe.copyplane64.8"});
}

void BM_raster_bitblt_mono64(benchmark::State& st) {
    Window w;
    raster::Surface src(64, 64, raster::Format::Mono1);
    raster::BlitOp op;
    op.mono_one = raster::nearest_pixel(w.cs(), 0);
    op.mono_zero = raster::nearest_pixel(w.cs(), 0xFFFFFF);
    op.planes = raster::plane_mask(w.cs());
    int i = 0;
    for (auto _ : st) {
        // Gives the top row of the block whose bottom row GPI counts from below. For i = 1 GPI
        // starts at row 23; here y = 480 - 64 - 23 = 393, so the last row is 393 + 63 = 456 = 479
        // - 23.
        int x = (i * 37) % 560, y = 480 - 64 - (i * 23) % 400;
        raster::bit_blt(w.screen(), raster::Rect::from_xywh(x, y, 64, 64), &src, {0, 0}, op,
                        nullptr);
        ++i;
    }
    perf::touch(w.screen());
}

// A 400 x 200 filled box in an exact colour.
void BM_gpi_box_fill(benchmark::State& st) {
    Window w;
    GpiSetColor(w.hps, CLR_BLUE);
    POINTL a{120, 140}, b{519, 339};
    for (auto _ : st) {
        // GpiBox takes its first corner from the current position, so this call belongs to the
        // timed work.
        GpiSetCurrentPosition(w.hps, &a);
        GpiBox(w.hps, DRO_FILL, &b, 0, 0);
    }
    perf::touch(w.screen());
    perf::compare(st, {"run:BM_raster_box_fill"});
}

void BM_raster_box_fill(benchmark::State& st) {
    Window w;
    raster::Pattern pat = raster::Pattern::solid_pixel(raster::nearest_pixel(w.cs(), 0x0000FF));
    raster::Paint paint;
    paint.pattern = &pat;
    paint.planes = raster::plane_mask(w.cs());
    // The right and bottom edges are exclusive: 120 to 520 covers GPI's 120 to 519. The rows need
    // no flip, because 140 to 339 mirrors onto itself (479 - 339 = 140).
    for (auto _ : st) raster::fill_rect(w.screen(), {120, 140, 520, 340}, paint, nullptr);
    perf::touch(w.screen());
}

// A full arc of multiplier 100, outlined.
void BM_gpi_fullarc100(benchmark::State& st) {
    Window w;
    GpiSetColor(w.hps, CLR_RED);
    POINTL c{320, 240};
    for (auto _ : st) {
        GpiSetCurrentPosition(w.hps, &c);
        GpiFullArc(w.hps, DRO_OUTLINE, MAKEFIXED(100, 0));
    }
    perf::touch(w.screen());
    perf::compare(st, {"run:BM_raster_fullarc100"});
}

void BM_raster_fullarc100(benchmark::State& st) {
    Window w;
    raster::LinePen pen;
    pen.color = raster::nearest_pixel(w.cs(), 0xFF0000);
    std::vector<raster::FixPoint> fix;
    std::vector<raster::Point> px;
    raster::ArcTransform t;
    t.cx = 320;
    // PM row 240 is raster row 479 - 240 = 239. The negative d below turns the y axis over in the
    // same way.
    t.cy = 239;
    t.a = 100;
    t.d = -100;
    for (auto _ : st) {
        // Clearing keeps the vectors' capacity, so later passes reuse the memory instead of timing
        // allocations.
        fix.clear();
        raster::flatten_full_arc(t, fix);
        px.clear();
        for (const raster::FixPoint& p : fix) {
            // Points carry 8 fraction bits; adding 128 rounds to the nearest pixel. 100.5 is
            // 25728, and (25728 + 128) >> 8 = 101.
            raster::Point q{(p.x + 128) >> 8, (p.y + 128) >> 8};
            // Neighbouring points can round to the same pixel; dropping repeats keeps zero-length
            // segments out of the polyline.
            if (px.empty() || !(px.back() == q)) px.push_back(q);
        }
        raster::LineStyleState style;
        raster::draw_polyline(w.screen(), px.data(), px.size(), pen, nullptr, &style);
    }
    perf::touch(w.screen());
}

// 80 characters of the default font.
const char kSentence[] =
    "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";

void BM_gpi_charstringat80(benchmark::State& st) {
    Window w;
    POINTL p{0, 200};
    // The sentence is exactly 80 characters without its terminator, so the count must change with
    // the text.
    for (auto _ : st) GpiCharStringAt(w.hps, &p, 80, (PCH)kSentence);
    perf::touch(w.screen());
    perf::compare(st, {"run:BM_raster_text80"});
}

void BM_raster_text80(benchmark::State& st) {
    Window w;
    raster::Font f = pm::default_font();
    raster::TextStyle style;
    style.fg = raster::nearest_pixel(w.cs(), 0);
    for (auto _ : st)
        raster::draw_text_baseline(w.screen(), f, 0, 280, kSentence, 80, style, nullptr);
    perf::touch(w.screen());
}

// 100 markers.
void BM_gpi_polymarker100(benchmark::State& st) {
    Window w;
    POINTL pts[100];
    // Five rows of twenty: x runs from 29 to 580 and y from 136 to 408, all on screen.
    for (int i = 0; i < 100; ++i) pts[i] = {(i % 20 + 1) * 29, (i / 20 + 2) * 68};
    GpiSetMarker(w.hps, MARKSYM_EIGHTPOINTSTAR);
    for (auto _ : st) GpiPolyMarker(w.hps, 100, pts);
    perf::touch(w.screen());
    perf::compare(st, {"run:BM_raster_marker100"});
}

void BM_raster_marker100(benchmark::State& st) {
    Window w;
    raster::Point pts[100];
    for (int i = 0; i < 100; ++i) pts[i] = {(i % 20 + 1) * 29, 479 - (i / 20 + 2) * 68};
    raster::Pixel px = raster::nearest_pixel(w.cs(), 0);
    // One pass draws all 100 markers, to match a single GpiPolyMarker call.
    for (auto _ : st)
        for (const raster::Point& p : pts)
            raster::draw_marker(w.screen(), p, raster::Marker::EightPointStar, 9, 9, px,
                                raster::rop2::CopyPen, nullptr);
    perf::touch(w.screen());
}

}  // namespace

BENCHMARK(BM_gpi_setcolor);
BENCHMARK(BM_gpi_setcurrentposition);
BENCHMARK(BM_gpi_querycurrentposition);
BENCHMARK(BM_gpi_move);
// From here each GPI benchmark is followed by the raster one that its "run:" string names. The
// compiler does not check those strings, so rename both together.
BENCHMARK(BM_gpi_line600);
BENCHMARK(BM_raster_line600);
BENCHMARK(BM_gpi_bitblt_mono64);
BENCHMARK(BM_raster_bitblt_mono64);
BENCHMARK(BM_gpi_box_fill);
BENCHMARK(BM_raster_box_fill);
BENCHMARK(BM_gpi_fullarc100);
BENCHMARK(BM_raster_fullarc100);
BENCHMARK(BM_gpi_charstringat80);
BENCHMARK(BM_raster_text80);
BENCHMARK(BM_gpi_polymarker100);
BENCHMARK(BM_raster_marker100);
