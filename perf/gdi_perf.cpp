// GDI call overhead: the cheapest calls of the interface (they must stay in
// the tens of nanoseconds) and the drawing calls the benchmark times most,
// through a display DC on the machine's screen (the default VGA display,
// 640x480 with 16 colours).
#include "anchors.h"
#include "win/gdi_internal.h"
#include "win_gdi.h"

namespace {

// Every benchmark makes its Display before the timed loop and drops it on return, so creating and
// releasing the DC is not part of a figure. Each run gets a DC of its own, and what one benchmark
// selects does not have to be undone for the next.
struct Display {
    HDC dc = win::gdi::CreateDisplayDC(nullptr, false);
    ~Display() { win::gdi::ReleaseDisplayDC(dc); }
};

void BM_gdi_moveto(benchmark::State& st) {
    Display d;
    int i = 0;
    for (auto _ : st) {
        // The masks keep the point on the screen without a division: x runs 0 to 511 and y 0 to
        // 255, so i = 300 gives (300, 44). DoNotOptimize keeps the returned value in use.
        benchmark::DoNotOptimize(MoveTo(d.dc, i & 511, i & 255));
        ++i;
    }
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gdi_getcurrentposition(benchmark::State& st) {
    Display d;
    for (auto _ : st) benchmark::DoNotOptimize(GetCurrentPosition(d.dc));
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gdi_selectpen(benchmark::State& st) {
    Display d;
    HPEN a = CreatePen(PS_SOLID, 0, RGB(255, 0, 0)), b = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
    bool flip = false;
    for (auto _ : st) {
        // Two pens take turns so that each call really changes the selected object; selecting the
        // same pen again could be answered by a shortcut.
        benchmark::DoNotOptimize(SelectObject(d.dc, flip ? a : b));
        flip = !flip;
    }
    // A pen must not be deleted while a DC holds it, so a stock pen takes its place before both
    // are deleted.
    SelectObject(d.dc, GetStockObject(BLACK_PEN));
    DeleteObject(a);
    DeleteObject(b);
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gdi_settextcolor(benchmark::State& st) {
    Display d;
    COLORREF c = 0;
    // The mask keeps the top byte of the COLORREF zero, which makes it a plain RGB value, while
    // the colour still changes on each call.
    for (auto _ : st) benchmark::DoNotOptimize(SetTextColor(d.dc, c++ & 0xFFFFFF));
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gdi_lineto600(benchmark::State& st) {
    Display d;
    long i = 0;
    for (auto _ : st) {
        const perf::Line600 l(i++);
        // LineTo leaves the current position at its end point, so each line needs its own MoveTo,
        // and the figure covers the pair.
        MoveTo(d.dc, l.x, l.y);
        LineTo(d.dc, l.x + 600, l.y + l.dy);  // the end point is not drawn: 600 pixels
    }
    perf::compare(st, {"xprobe.line600.8"});
}

void BM_gdi_bitblt_mono64(benchmark::State& st) {
    Display d;
    HDC mem = CreateCompatibleDC(d.dc);
    HBITMAP bm = CreateBitmap(64, 64, 1, 1, nullptr);
    // A new memory DC holds a 1 x 1 bitmap, so the 64 x 64 one has to be selected before there is
    // anything to copy from.
    HGDIOBJ old = SelectObject(mem, bm);
    int i = 0;
    for (auto _ : st) {
        // The target wanders but stays whole: x is at most 559 and y at most 399, so the block
        // ends by column 622 and row 462 and is never clipped by the screen edge.
        BitBlt(d.dc, (i * 37) % 560, (i * 23) % 400, 64, 64, mem, 0, 0, SRCCOPY);
        ++i;
    }
    // The old bitmap goes back first, then the DC goes, and the bitmap is deleted last, when no DC
    // holds it.
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    perf::compare(st, {"xprobe.copyplane64.8"});
}

void BM_gdi_bitblt_screen64(benchmark::State& st) {
    Display d;
    int i = 0;
    for (auto _ : st) {
        // The source stays at (300, 200) while the target moves, so some copies overlap it: i = 8
        // puts the target at (296, 184).
        BitBlt(d.dc, (i * 37) % 560, (i * 23) % 400, 64, 64, d.dc, 300, 200, SRCCOPY);
        ++i;
    }
    perf::compare(st, {"xprobe.copyarea64.8"});
}

void BM_gdi_fillrect_screen(benchmark::State& st) {
    Display d;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // The right and bottom edges of a RECT are exclusive, so this covers all 640 x 480 = 307,200
    // pixels.
    RECT r{0, 0, 640, 480};
    for (auto _ : st) FillRect(d.dc, &r, red);
    DeleteObject(red);
    perf::compare(st, {"xprobe.fill.screen.solid.8"});
}

void BM_gdi_textout80(benchmark::State& st) {
    Display d;
    static const char line[] = "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";
    SetBkMode(d.dc, TRANSPARENT);
    int y = 0;
    for (auto _ : st) {
        TextOut(d.dc, 0, y, line, 80);
        // The row steps by 16 and wraps below 460: after 448 comes 464 % 460 = 4, so later passes
        // fall on other rows.
        y = (y + 16) % 460;
    }
    perf::compare(st, {"xprobe.text80.tr24.8"});
}

void BM_gdi_fillrect_dither(benchmark::State& st, COLORREF c, int hatch, const char* anchor) {
    Display d;
    // A negative hatch asks for a solid brush of colour c; the HS_ styles start at 0, so -1 cannot
    // be mistaken for one.
    HBRUSH b = hatch < 0 ? CreateSolidBrush(c) : CreateHatchBrush(hatch, c);
    RECT r{0, 0, 640, 480};
    for (auto _ : st) FillRect(d.dc, &r, b);
    DeleteObject(b);
    perf::compare(st, {anchor});
}

void BM_gdi_ellipse200x120(benchmark::State& st) {
    Display d;
    HBRUSH b = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ old = SelectObject(d.dc, b);
    // The box is 200 x 120. No pen is selected here, so the time includes the outline in the DC's
    // default pen.
    for (auto _ : st) Ellipse(d.dc, 100, 100, 300, 220);
    SelectObject(d.dc, old);
    DeleteObject(b);
    perf::compare(st, {"xprobe.fellipse200x120.8"});
}

void BM_gdi_star_polygon(benchmark::State& st, int mode, const char* anchor) {
    Display d;
    HBRUSH b = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(d.dc, b);
    SetPolyFillMode(d.dc, mode);
    // The points visit every second corner of a pentagon, so the edges cross. ALTERNATE leaves the
    // middle empty and WINDING fills it.
    POINT star[5] = {{300, 100}, {241, 281}, {395, 169}, {205, 169}, {359, 281}};
    for (auto _ : st) Polygon(d.dc, star, 5);
    SelectObject(d.dc, old);
    DeleteObject(b);
    perf::compare(st, {anchor});
}

void BM_gdi_random_rectangle(benchmark::State& st) {
    Display d;
    SelectObject(d.dc, GetStockObject(NULL_PEN));
    uint32_t seed = 1;
    // The unsigned product wraps by rule, and bits 16 to 30 give 0 to 32767. The fixed seed makes
    // every run draw the same sequence.
    auto next = [&] { seed = seed * 214013u + 2531011u; return static_cast<int>((seed >> 16) & 0x7FFF); };
    for (auto _ : st) {
        HBRUSH b = CreateSolidBrush(RGB(next() % 256, next() % 256, next() % 256));
        HGDIOBJ old = SelectObject(d.dc, b);
        // Stopping l at 638 and t at 478 keeps the divisors below at 1 or more. With l = 638 the
        // divisor is 1 and r = 638, an empty rectangle.
        int l = next() % 639, t = next() % 479;
        int r = l + next() % (639 - l), bt = t + next() % (479 - t);
        Rectangle(d.dc, l, t, r, bt);
        // The brush is deselected and deleted inside the loop, otherwise each iteration would
        // leave one more object behind.
        SelectObject(d.dc, old);
        DeleteObject(b);
    }
    // Rectangles of every size (about 19,000 pixels on average) with a new
    // brush each: no X test does that work, so no anchor; its pixels are
    // read against the fill figures.
    perf::compare(st, {"run:BM_gdi_fillrect_screen"});
}

}  // namespace

BENCHMARK_CAPTURE(BM_gdi_fillrect_dither, grey124, RGB(124, 124, 124), -1, "xprobe.fill.vga.ostip8.8")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_gdi_fillrect_dither, hatch_cross, RGB(0, 0, 0), HS_DIAGCROSS, "xprobe.fill.vga.ostip8.8")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_ellipse200x120)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_gdi_star_polygon, alternate, ALTERNATE, "xprobe.star5.evenodd.8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_gdi_star_polygon, winding, WINDING, "xprobe.star5.winding.8")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_random_rectangle)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_gdi_moveto);
BENCHMARK(BM_gdi_getcurrentposition);
BENCHMARK(BM_gdi_selectpen);
BENCHMARK(BM_gdi_settextcolor);
BENCHMARK(BM_gdi_lineto600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_bitblt_mono64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_bitblt_screen64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_fillrect_screen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_textout80)->Unit(benchmark::kMicrosecond);
