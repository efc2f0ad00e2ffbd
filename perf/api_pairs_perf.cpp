// The same pixels through either interface: each pair draws one figure on
// the same screen (the machine's default screen, true colour 1024x768) through GPI and through GDI,
// and the GPI figure's reference is its GDI twin ("run:"), so the ratio is what one interface costs
// over the other. Before timing, each side draws once on a cleared screen and the pels it changed
// are compared; a pair whose pels differ reports an error instead of a time.
#include <string>
#include <vector>

#include "anchors.h"
#include "api_pairs.h"
#include "host/machine.h"

namespace {

using perf::pairs::Draw;

raster::Surface& screen() {
    return host::machine().screen();
}

// The screen after one drawing on a patterned screen (every pel a colour
// of its own position), so a block transfer copies pels that show; and how
// many pels the drawing changed.
std::vector<raster::Pixel> screen_after(const Draw& draw, size_t& changed) {
    raster::Surface& s = screen();
    const raster::ColorSpace cs = host::machine().color_space();
    auto ground = [&](int x, int y) {
        return raster::nearest_pixel(
            cs, ((x / 8) % 2 ? 0xFFFFFF : 0xC0C0C0) ^ ((y / 8) % 2 ? 0x00FF00 : 0));
    };
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) s.set_pixel(x, y, ground(x, y));
    draw();
    std::vector<raster::Pixel> out(static_cast<size_t>(s.width()) * s.height());
    changed = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            out[static_cast<size_t>(y) * s.width() + x] = s.pixel(x, y);
            changed += s.pixel(x, y) != ground(x, y);
        }
    return out;
}

void BM_pair(benchmark::State& st, const char* figure, bool gpi) {
    size_t lit = 0, lit_gdi = 0;
    const Draw g = perf::pairs::gpi_figure(figure);
    const std::vector<raster::Pixel> a = g ? screen_after(g, lit) : std::vector<raster::Pixel>();
    const Draw w = perf::pairs::gdi_figure(figure);
    if (!g || !w) return st.SkipWithError("no such figure");
    const std::vector<raster::Pixel> b = screen_after(w, lit_gdi);
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    if (differ || lit == 0)
        return st.SkipWithError(
            ("pels differ: " + std::to_string(differ) + " of " + std::to_string(lit) + " changed")
                .c_str());
    st.counters["pels"] = static_cast<double>(lit);
    const Draw& d = gpi ? g : w;
    for (auto _ : st) d();
    perf::touch(screen());
    if (gpi) perf::compare(st, {(std::string("run:BM_pair/gdi_") + figure).c_str()});
}

// A figure whose pels the two interfaces' rules keep apart: how many pels
// differ and how many GPI changed, as counters, and no time.
void BM_uneven(benchmark::State& st, const char* figure) {
    size_t lit = 0, lit_gdi = 0;
    const Draw g = perf::pairs::gpi_figure(figure), w = perf::pairs::gdi_figure(figure);
    if (!g || !w) return st.SkipWithError("no such figure");
    const std::vector<raster::Pixel> a = screen_after(g, lit), b = screen_after(w, lit_gdi);
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    for (auto _ : st) benchmark::DoNotOptimize(differ);
    st.counters["differ"] = static_cast<double>(differ);
    st.counters["pels_gpi"] = static_cast<double>(lit);
    st.counters["pels_gdi"] = static_cast<double>(lit_gdi);
}

}  // namespace

#define PAIR(f)                                                                   \
    BENCHMARK_CAPTURE(BM_pair, gpi_##f, #f, true)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_pair, gdi_##f, #f, false)->Unit(benchmark::kMicrosecond)
PAIR(circle100);
PAIR(fcircle100);
PAIR(ellipse2x1);
PAIR(fellipse1x2);
PAIR(box400x200);
PAIR(blt64);
PAIR(line600);
PAIR(polyline);
PAIR(polyline_ties);
PAIR(pattern_box);
PAIR(patblt);
PAIR(patblt_hatch);
PAIR(stretch2x);
PAIR(mono64);
PAIR(text80);
PAIR(text80_opaque);
PAIR(clip_fcircle100);
BENCHMARK_CAPTURE(BM_uneven, star_winding, "star_winding")->Iterations(1);
BENCHMARK_CAPTURE(BM_uneven, partial_arc, "partial_arc")->Iterations(1);
