// Text: lines of bitmap-font text, per character against the x11perf text
// rows (their anchors are microseconds per character), and the 80-character
// Times 24 line per call against the Xlib probe.
//
// Per-character figures draw a screenful of lines per iteration and report
// the time divided by the characters drawn (manual timing), so the numbers
// read like x11perf's.
#include <chrono>
#include <string>

#include "anchors.h"
#include "raster/font.h"
#include "raster/text.h"

using raster::Format;

namespace {

const char kLine[] =
    "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";  // 80

raster::Font font_for(const char* face, int height, int width = 0) {
    raster::FontRequest r;
    r.face = face;
    r.height = height;
    r.width = width;
    return raster::font_mapper().match(r);
}

struct TextCase {
    const char* face;
    int height;
    int width;
    int chars;
    bool opaque;
    raster::Rop2 rop;
};

// Per character: a column of lines down the screen, timed together.
void BM_text_chars(benchmark::State& st, Format f, TextCase c, const char* anchor) {
    perf::Screen scr(f);
    raster::Font font = font_for(c.face, c.height, c.width);
    std::string line;
    while (static_cast<int>(line.size()) < c.chars) line += kLine;
    line.resize(c.chars);
    raster::TextStyle ts;
    ts.fg = f == Format::Index8 ? 1 : 0x000080;
    ts.bg = f == Format::Index8 ? 14 : 0xFFFF00;
    ts.opaque = c.opaque;
    ts.rop = c.rop;
    const int h = font.metrics().height;
    const int lines = scr.surface.height() / h;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < lines; ++i)
            raster::draw_text(scr.surface, font, 2, i * h, line.data(), c.chars, ts, nullptr);
        perf::touch(scr.surface);
        auto t1 = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / (lines * c.chars));
    }
    perf::compare(st, {anchor});
    st.counters["font_px"] = h;
}

// Per call: the 80-character Times 24 line (935 px: clipped at 640 on the
// 8-bit screen, as the probe's was) moving down the screen.
void BM_text80_tr24(benchmark::State& st, Format f, bool opaque, const char* anchor) {
    const int w = f == Format::Index8 ? 640 : 1024, hgt = f == Format::Index8 ? 480 : 768;
    perf::Screen scr(f, w, hgt);
    raster::Font font = font_for("Tms Rmn", 27);
    raster::TextStyle ts;
    ts.fg = f == Format::Index8 ? 1 : 0x000080;
    ts.bg = f == Format::Index8 ? 14 : 0xFFFF00;
    ts.opaque = opaque;
    const int h = font.metrics().height;
    int y = 0;
    for (auto _ : st) {
        raster::draw_text(scr.surface, font, 0, y, kLine, 80, ts, nullptr);
        perf::touch(scr.surface);
        y += h;
        if (y > hgt - h) y = 0;
    }
    perf::compare(st, {anchor});
}

// The benchmark program's own line: 80 characters of the system font on the
// 16-colour VGA screen, per call, against the per-call time an X server
// would take for the same characters (the Times 10 rate times 80 is no
// anchor of its own; the ratio reads against xprobe's Times 24 line).
void BM_text80_system(benchmark::State& st, Format f, bool opaque, const char* anchor) {
    perf::Screen scr(f, 640, 480);
    raster::Font font = raster::font_mapper().system_font();
    raster::TextStyle ts;
    ts.fg = f == Format::Index8 ? 0 : 0x000000;
    ts.bg = f == Format::Index8 ? 14 : 0xFFFF00;
    ts.opaque = opaque;
    const int h = font.metrics().height;
    const int n = 80;
    int y = 0;
    for (auto _ : st) {
        raster::draw_text(scr.surface, font, 0, y, kLine, n, ts, nullptr);
        perf::touch(scr.surface);
        y += h;
        if (y > 480 - h) y = h;
    }
    perf::compare(st, {anchor});
}

constexpr raster::Rop2 kCopy = raster::rop2::CopyPen;
constexpr raster::Rop2 kXor = raster::rop2::XorPen;
constexpr raster::Rop2 kNot = raster::rop2::Not;

}  // namespace

// Manual time is per character, a few thousand times less than the wall time
// of an iteration: the minimum time is scaled down to match.
#define PERCHAR ->UseManualTime()->MinTime(1e-4)->Unit(benchmark::kMicrosecond)
#define US ->Unit(benchmark::kMicrosecond)
BENCHMARK_CAPTURE(BM_text_chars, ftext_i8, Format::Index8, (TextCase{"Fixed", 13, 6, 80, false, kCopy}), "x11perf.ftext.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, ftext_x32, Format::Xrgb32, (TextCase{"Fixed", 13, 6, 80, false, kCopy}), "x11perf.ftext.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, f8text_i8, Format::Index8, (TextCase{"Fixed", 13, 8, 70, false, kCopy}), "x11perf.f8text.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, f8text_x32, Format::Xrgb32, (TextCase{"Fixed", 13, 8, 70, false, kCopy}), "x11perf.f8text.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, f9text_i8, Format::Index8, (TextCase{"Fixed", 15, 9, 60, false, kCopy}), "x11perf.f9text.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, f9text_x32, Format::Xrgb32, (TextCase{"Fixed", 15, 9, 60, false, kCopy}), "x11perf.f9text.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, tr10text_i8, Format::Index8, (TextCase{"Tms Rmn", 12, 0, 80, false, kCopy}), "x11perf.tr10text.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, tr10text_x32, Format::Xrgb32, (TextCase{"Tms Rmn", 12, 0, 80, false, kCopy}), "x11perf.tr10text.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, tr24text_i8, Format::Index8, (TextCase{"Tms Rmn", 26, 0, 30, false, kCopy}), "x11perf.tr24text.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, tr24text_x32, Format::Xrgb32, (TextCase{"Tms Rmn", 26, 0, 30, false, kCopy}), "x11perf.tr24text.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, fitext_i8, Format::Index8, (TextCase{"Fixed", 13, 6, 80, true, kCopy}), "x11perf.fitext.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, fitext_x32, Format::Xrgb32, (TextCase{"Fixed", 13, 6, 80, true, kCopy}), "x11perf.fitext.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, f8itext_i8, Format::Index8, (TextCase{"Fixed", 13, 8, 70, true, kCopy}), "x11perf.f8itext.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, tr10itext_i8, Format::Index8, (TextCase{"Tms Rmn", 12, 0, 80, true, kCopy}), "x11perf.tr10itext.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, tr24itext_i8, Format::Index8, (TextCase{"Tms Rmn", 26, 0, 30, true, kCopy}), "x11perf.tr24itext.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, tr24itext_x32, Format::Xrgb32, (TextCase{"Tms Rmn", 26, 0, 30, true, kCopy}), "x11perf.tr24itext.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, ftext_xor_i8, Format::Index8, (TextCase{"Fixed", 13, 6, 80, false, kXor}), "x11perf.ftext.xor.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, ftext_xor_x32, Format::Xrgb32, (TextCase{"Fixed", 13, 6, 80, false, kXor}), "x11perf.ftext.xor.24") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, ftext_invert_i8, Format::Index8, (TextCase{"Fixed", 13, 6, 80, false, kNot}), "x11perf.ftext.invert.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text_chars, ftext_mono, Format::Mono1, (TextCase{"Fixed", 13, 6, 80, false, kCopy}), "x11perf.ftext.8") PERCHAR;
BENCHMARK_CAPTURE(BM_text80_tr24, i8, Format::Index8, false, "xprobe.text80.tr24.8") US;
BENCHMARK_CAPTURE(BM_text80_tr24, i8_opaque, Format::Index8, true, "xprobe.itext80.tr24.8") US;
BENCHMARK_CAPTURE(BM_text80_tr24, x32, Format::Xrgb32, false, "xprobe.text80.tr24.24") US;
BENCHMARK_CAPTURE(BM_text80_tr24, x32_opaque, Format::Xrgb32, true, "xprobe.itext80.tr24.24") US;
BENCHMARK_CAPTURE(BM_text80_system, i8, Format::Index8, false, "xprobe.text80.tr24.8") US;
BENCHMARK_CAPTURE(BM_text80_system, i8_opaque, Format::Index8, true, "xprobe.itext80.tr24.8") US;
