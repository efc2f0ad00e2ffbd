// GDI call overhead: the cheapest calls of the interface (they must stay in
// the tens of nanoseconds) and the drawing calls the benchmark times most,
// through a display DC on the machine's screen (the default VGA display,
// 640x480 with 16 colours).
#include "anchors.h"
#include "win/gdi_internal.h"
#include "win_gdi.h"

namespace {

struct Display {
    HDC dc = win::gdi::CreateDisplayDC(nullptr, false);
    ~Display() { win::gdi::ReleaseDisplayDC(dc); }
};

void BM_gdi_moveto(benchmark::State& st) {
    Display d;
    int i = 0;
    for (auto _ : st) {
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
        benchmark::DoNotOptimize(SelectObject(d.dc, flip ? a : b));
        flip = !flip;
    }
    SelectObject(d.dc, GetStockObject(BLACK_PEN));
    DeleteObject(a);
    DeleteObject(b);
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gdi_settextcolor(benchmark::State& st) {
    Display d;
    COLORREF c = 0;
    for (auto _ : st) benchmark::DoNotOptimize(SetTextColor(d.dc, c++ & 0xFFFFFF));
    perf::compare(st, {"x11perf.noop.24"});
}

void BM_gdi_lineto600(benchmark::State& st) {
    Display d;
    for (auto _ : st) {
        MoveTo(d.dc, 20, 240);
        LineTo(d.dc, 620, 240);
    }
    perf::compare(st, {"xprobe.line600.8"});
}

void BM_gdi_bitblt_mono64(benchmark::State& st) {
    Display d;
    HDC mem = CreateCompatibleDC(d.dc);
    HBITMAP bm = CreateBitmap(64, 64, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(mem, bm);
    int i = 0;
    for (auto _ : st) {
        BitBlt(d.dc, (i * 37) % 560, (i * 23) % 400, 64, 64, mem, 0, 0, SRCCOPY);
        ++i;
    }
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    perf::compare(st, {"xprobe.copyplane64.8"});
}

void BM_gdi_bitblt_screen64(benchmark::State& st) {
    Display d;
    int i = 0;
    for (auto _ : st) {
        BitBlt(d.dc, (i * 37) % 560, (i * 23) % 400, 64, 64, d.dc, 300, 200, SRCCOPY);
        ++i;
    }
    perf::compare(st, {"xprobe.copyarea64.8"});
}

void BM_gdi_fillrect_screen(benchmark::State& st) {
    Display d;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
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
        y = (y + 16) % 460;
    }
    perf::compare(st, {"xprobe.text80.tr24.8"});
}

}  // namespace

BENCHMARK(BM_gdi_moveto);
BENCHMARK(BM_gdi_getcurrentposition);
BENCHMARK(BM_gdi_selectpen);
BENCHMARK(BM_gdi_settextcolor);
BENCHMARK(BM_gdi_lineto600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_bitblt_mono64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_bitblt_screen64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_fillrect_screen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_gdi_textout80)->Unit(benchmark::kMicrosecond);
