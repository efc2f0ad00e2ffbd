// The cost of the cheapest GDI calls, the ones the bench program makes
// millions of times in its timed loops: MoveTo, GetCurrentPosition, pen
// selection and SetTextColor. Each is measured on a memory DC and on a
// screen DC, beside an empty out-of-line call (the floor of any call).
#include <windows.h>

#include "anchors.h"
#include "win/gdi_internal.h"

namespace {

[[gnu::noinline]] DWORD EmptyCall(HDC hdc, int x, int y) {
    benchmark::DoNotOptimize(hdc);
    return (DWORD)(x | (y << 16));
}

void BM_empty_call(benchmark::State& st) {
    HDC hdc = nullptr;
    int x = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(EmptyCall(hdc, x, 7));
        x = (x + 1) & 511;
    }
}
BENCHMARK(BM_empty_call)->Unit(benchmark::kNanosecond);

// A DC to measure on: 0 a memory DC, 1 a display DC on the whole screen
// (what GetDC hands out, made without a window manager).
HDC TestDC(int kind) {
    return kind == 0 ? CreateCompatibleDC(nullptr) : win::gdi::CreateDisplayDC(nullptr, false);
}
void DoneDC(int kind, HDC hdc) {
    if (kind == 0)
        DeleteDC(hdc);
    else
        win::gdi::ReleaseDisplayDC(hdc);
}

void BM_MoveTo(benchmark::State& st, int kind) {
    HDC hdc = TestDC(kind);
    int x = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(MoveTo(hdc, x, 7));
        x = (x + 1) & 511;
    }
    DoneDC(kind, hdc);
    perf::compare(st, {"run:BM_empty_call"});
}
BENCHMARK_CAPTURE(BM_MoveTo, memdc, 0)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_MoveTo, screen, 1)->Unit(benchmark::kNanosecond);

void BM_GetCurrentPosition(benchmark::State& st, int kind) {
    HDC hdc = TestDC(kind);
    MoveTo(hdc, 10, 20);
    for (auto _ : st) benchmark::DoNotOptimize(GetCurrentPosition(hdc));
    DoneDC(kind, hdc);
    perf::compare(st, {"run:BM_empty_call"});
}
BENCHMARK_CAPTURE(BM_GetCurrentPosition, memdc, 0)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_GetCurrentPosition, screen, 1)->Unit(benchmark::kNanosecond);

// Two pens selected by turns, as the line tests change pens between passes.
void BM_SelectPen(benchmark::State& st, int kind) {
    HDC hdc = TestDC(kind);
    HPEN pens[2] = {CreatePen(PS_SOLID, 0, RGB(255, 0, 0)), CreatePen(PS_SOLID, 0, RGB(0, 0, 255))};
    HGDIOBJ old = SelectObject(hdc, (HGDIOBJ)pens[0]);
    int i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(SelectObject(hdc, (HGDIOBJ)pens[i]));
        i ^= 1;
    }
    SelectObject(hdc, old);
    DeleteObject((HGDIOBJ)pens[0]);
    DeleteObject((HGDIOBJ)pens[1]);
    DoneDC(kind, hdc);
    perf::compare(st, {"run:BM_empty_call"});
}
BENCHMARK_CAPTURE(BM_SelectPen, memdc, 0)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_SelectPen, screen, 1)->Unit(benchmark::kNanosecond);

// Sixteen colours in turn, as Image Data sets one per cell.
void BM_SetTextColor(benchmark::State& st, int kind) {
    static const COLORREF colours[16] = {
        0x00000000, 0x000000FF, 0x00FF0000, 0x00FFFF00, 0x0000FF00, 0x0000FFFF,
        0x00FF00FF, 0x00AAAAAA, 0x00555555, 0x0000080E, 0x00800000, 0x00808000,
        0x00008000, 0x00008080, 0x00800080, 0x00303030,
    };
    HDC hdc = TestDC(kind);
    int i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(SetTextColor(hdc, colours[i]));
        i = (i + 1) & 15;
    }
    DoneDC(kind, hdc);
    perf::compare(st, {"run:BM_empty_call"});
}
BENCHMARK_CAPTURE(BM_SetTextColor, memdc, 0)->Unit(benchmark::kNanosecond);
BENCHMARK_CAPTURE(BM_SetTextColor, screen, 1)->Unit(benchmark::kNanosecond);

}  // namespace
