// What showing the screen in a window costs the drawing thread.
//
// The drawing work is the cheapest there is per byte: solid rectangle fills
// by memset, at memory bandwidth, over the whole screen. It runs once with no
// window and once with the window's presenter thread converting and pushing
// the framebuffer ~30 times a second and present() called after every
// rectangle. PresentCost interleaves the two and reports the loss of fill
// throughput in percent, the median over pairs of runs (the target is under 5).
//
// The window needs an X server: DISPLAY if set, otherwise SDL's offscreen
// video driver (same conversion work, no X server).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/machine.h"

namespace {

host::Machine& machine_for(host::DisplayMode mode, bool window) {
    if (window && !std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    host::Options o;
    o.display = mode;
    o.window = window ? host::WindowChoice::On : host::WindowChoice::Off;
    return host::start(o);
}

// Fills rectangles of 256 x 128 pixels over the screen; returns bytes written.
size_t fill_rects(host::Machine& m, int count, uint32_t& seed) {
    raster::Surface& s = m.screen();
    const int bpp = s.format() == raster::Format::Xrgb32 ? 4 : 1;
    const int rw = 256, rh = 128;
    size_t bytes = 0;
    for (int i = 0; i < count; ++i) {
        seed = seed * 214013u + 2531011u;
        const int x = static_cast<int>((seed >> 8) % static_cast<uint32_t>(s.width() - rw));
        const int y = static_cast<int>((seed >> 20) % static_cast<uint32_t>(s.height() - rh));
        const int v = static_cast<int>(seed & 0xFF);
        for (int r = 0; r < rh; ++r) std::memset(s.row(y + r) + x * bpp, v, static_cast<size_t>(rw) * bpp);
        bytes += static_cast<size_t>(rw) * rh * bpp;
        m.present();
        benchmark::ClobberMemory();
    }
    return bytes;
}

void Fill(benchmark::State& state, bool window) {
    auto mode = static_cast<host::DisplayMode>(state.range(0));
    host::Machine& m = machine_for(mode, window);
    if (window && !m.has_window()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    uint32_t seed = 1;
    size_t bytes = 0;
    for (auto _ : state) bytes += fill_rects(m, 64, seed);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    host::shutdown();
}

void BM_FillHeadless(benchmark::State& state) { Fill(state, false); }
void BM_FillWithWindow(benchmark::State& state) { Fill(state, true); }

double cpu_seconds(clockid_t id) {
    timespec t;
    clock_gettime(id, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Alternates short runs with and without the window and reports the loss of
// fill throughput the window causes, and the CPU the presenter thread uses
// (on another core) as a share of one core.
void BM_PresentCost(benchmark::State& state) {
    auto mode = static_cast<host::DisplayMode>(state.range(0));
    using clock = std::chrono::steady_clock;
    double rate[2] = {0, 0};
    double presenter_cpu = 0;
    std::vector<double> losses;  // per pair of runs, in percent
    double last[2] = {0, 0};
    auto run = [&](bool window) {
        host::Machine& m = machine_for(mode, window);
        if (window && !m.has_window()) return false;
        uint32_t seed = 7;
        fill_rects(m, 256, seed);  // warm up; the window shows its first frames
        size_t bytes = 0;
        const double p0 = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID), th0 = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
        auto t0 = clock::now();
        auto until = t0 + std::chrono::milliseconds(300);
        while (clock::now() < until) bytes += fill_rects(m, 64, seed);
        double s = std::chrono::duration<double>(clock::now() - t0).count();
        const double others = (cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - p0) - (cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - th0);
        if (window) presenter_cpu += others / s;
        last[window] = static_cast<double>(bytes) / s;
        rate[window] += last[window];
        host::shutdown();
        return true;
    };
    for (auto _ : state) {
        if (!run(false) || !run(true)) {
            state.SkipWithError("no window could be opened");
            return;
        }
        losses.push_back(100.0 * (1.0 - last[1] / last[0]));
    }
    std::sort(losses.begin(), losses.end());
    const double n = static_cast<double>(state.iterations());
    state.counters["headless_GBps"] = rate[0] / n / 1e9;
    state.counters["window_GBps"] = rate[1] / n / 1e9;
    state.counters["present_cost_pct"] = losses[losses.size() / 2];  // median of the pairs
    state.counters["presenter_cpu_pct"] = 100.0 * presenter_cpu / n;
}

void BM_PresentCall(benchmark::State& state) {
    host::Machine& m = machine_for(host::DisplayMode::Vga, true);
    for (auto _ : state) m.present();
    host::shutdown();
}

constexpr int kVga = static_cast<int>(host::DisplayMode::Vga);
constexpr int kXga = static_cast<int>(host::DisplayMode::Xga);
constexpr int kTrue = static_cast<int>(host::DisplayMode::TrueColor);

}  // namespace

BENCHMARK(BM_FillHeadless)->Arg(kVga)->Arg(kXga)->Arg(kTrue);
BENCHMARK(BM_FillWithWindow)->Arg(kVga)->Arg(kXga)->Arg(kTrue);
BENCHMARK(BM_PresentCost)->Arg(kVga)->Arg(kXga)->Arg(kTrue)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentCall);
