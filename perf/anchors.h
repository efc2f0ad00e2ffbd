// The engine's performance harness: anchors and how a figure is compared.
//
// One executable, engine_perf, holds every benchmark of perf/*.cpp. At the
// end of a run it prints a table: each figure beside what it is compared with,
// as a time ratio ours / reference (below 1.00 is faster than the reference).
// References are either another benchmark of the same run ("run:<benchmark
// name>": the machine's limit -- memset, memcpy or a bare loop storing the
// same pixels --, pixman, cairo, or the same pels through the other
// interface), or the X server measured beside us by perf/compare-xvfb.sh
// (x11perf on Xvfb and small Xlib probes, microseconds per operation, keys
// "x11perf.<test>.<depth>" and "xprobe.<probe>.<depth>" with depth 8 for
// 640x480x8 and 24 for 1024x768x24; ".full" rows are big objects measured
// with the whole window visible), handed over in RAVIX_ANCHORS.
//
// Adding a figure (copy this pattern into your own perf/<family>_perf.cpp):
//
//     #include "anchors.h"
//     static void BM_fill_solid(benchmark::State& st, raster::Format f, int n,
//                               const char* anchor) {
//         perf::Screen scr(f);                       // a 1024x768 surface
//         ... set up once ...
//         for (auto _ : st) { ...one operation...; perf::touch(scr.surface); }
//         perf::compare(st, {anchor, "run:BM_memset/i8_500"});
//     }
//     BENCHMARK_CAPTURE(BM_fill_solid, i8_500, raster::Format::Index8, 500,
//                       "x11perf.rect500.8")->Unit(benchmark::kMicrosecond);
//
// Run: build/bin/engine_perf (all), --benchmark_filter=REGEX for some; pass
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true and
// the table uses the medians of runs spread over the whole session (so a
// figure and its reference see the same machine load). Machines are shared
// and noisy: read ratios from one run, not absolute times.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "raster/color.h"
#include "raster/surface.h"

namespace perf {

// One reference figure. It holds only pointers and a number, which lets the built-in table be
// constexpr; in return it owns no text, so whoever fills one in must keep the strings alive for as
// long as the entry can be found. The built-in rows point at string literals, the measured ones
// into a static deque.
struct Anchor {
    // Matched whole and case-sensitively by find_anchor, so it must be null-terminated and spelt
    // exactly as benchmarks pass it to compare. Its ending carries meaning too: perf::Screen picks
    // the surface size from a final ".8".
    const char* key;
    // Must be above zero, since it stands below the line in ours / reference. What counts as one
    // operation differs by row: x11perf.tr24text.8 gives 0.27 for one character, while
    // xprobe.text80.tr24.8 gives 17.603 for a string of 80, about 0.22 a character. A benchmark
    // has to time the same unit as the row it names.
    double us;  // microseconds per operation
    // Text for the reader only; no lookup here depends on it. Entries read from a file all share
    // one fixed text, so their description does not tell which operation was measured.
    const char* what;
};

// Anchors measured in the same session (perf/compare-xvfb.sh): the file named
// by RAVIX_ANCHORS, one "key microseconds" a line. There is no fixed table:
// the X server measured one day ran three times faster another on the same
// machine kind, so a ratio against a figure from another session says
// nothing. Without the file only the "run:" references of this run have
// ratios.
inline const std::deque<Anchor>& measured_anchors() {
    // The lambda runs once, on the first call, and the language guards that first run against
    // concurrent callers. Later calls return the same list, so changing the variable or the file
    // during a run has no effect.
    static const std::deque<Anchor> list = [] {
        // Entries hold pointers into keys and none into this deque, so handing it out by value
        // leaves them valid.
        std::deque<Anchor> out;
        // Static because the entries outlive the lambda, and a deque because push_back at its end
        // leaves existing elements where they are. A vector would move its strings when it grows,
        // and a short string keeps its characters inside the object, so earlier c_str() pointers
        // would dangle. It is constructed before list is complete and is therefore destroyed after
        // it.
        static std::deque<std::string> keys;  // the storage Anchor::key points into
        const char* path = std::getenv("RAVIX_ANCHORS");
        // Unset and empty mean the same: no measured entries, and each lookup falls through to the
        // built-in table.
        if (!path || !*path) return out;
        // If the file cannot be opened, the stream starts in a failed state, the loop below ends
        // at its first test and the list stays empty, just as if no file had been named.
        std::ifstream in(path);
        std::string key;
        double us;
        // Extraction splits on any white space, so a key cannot contain a space and line ends
        // carry no weight. Reading stops at the first pair that does not parse; pairs before it
        // are kept and the rest of the file is not read. For example, after "a 1.0 note" the word
        // "note" is taken as the next key, the key on the following line fails to parse as a
        // number, and the loop ends there.
        while (in >> key >> us) {
            // A zero or negative time cannot serve as the divisor of a ratio. Skipping the pair,
            // rather than ending the loop, keeps the later ones, and the skipped key still finds
            // its row in the built-in table if it has one.
            if (us <= 0) continue;
            // The copy has to be stored before its address is taken in the next statement. A
            // pointer into the local key would not do, because the next extraction overwrites that
            // string.
            keys.push_back(key);
            out.push_back({keys.back().c_str(), us, "measured in this session"});
        }
        return out;
    }();
    return list;
}

inline const Anchor* find_anchor(std::string_view key) {
    for (const Anchor& a : measured_anchors())
        if (key == a.key) return &a;
    return nullptr;
}

// Names what this benchmark is compared with (anchor keys or "run:<name>";
// null entries are skipped).
inline void compare(benchmark::State& st, std::initializer_list<const char*> refs) {
    // The references travel as plain text in the benchmark's label. With "x11perf.rect500.8" and
    // "run:BM_memset/i8_500" it becomes "vs x11perf.rect500.8 run:BM_memset/i8_500". Nothing is
    // looked up at this point, so a misspelt key passes through here unnoticed.
    std::string label = "vs";
    for (const char* r : refs) {
        // Lets a benchmark function hand on its anchor parameter unchanged even for a size or
        // format that has no anchor. If every entry is null, the label is just "vs".
        if (!r) continue;
        // One space goes before each name and serves as the only separator, so a name that itself
        // contained a space would read as two.
        label += ' ';
        label += r;
    }
    // SetLabel replaces any label set before. All references therefore belong in one call to
    // compare, and a benchmark that sets its own label afterwards loses them.
    st.SetLabel(label);
}

// Keeps the compiler from dropping drawing whose result nobody reads.
inline void touch(raster::Surface& s) {
    // Lets the pointer to the pixels escape, so that the compiler must assume something else can
    // read them. This has to come before the clobber below, which only covers memory the compiler
    // believes to be reachable from outside.
    benchmark::DoNotOptimize(s.data());
    // Forces pending writes to the pixels to be carried out in this iteration instead of being
    // merged with the next one or dropped. It restrains the compiler only and does not flush the
    // processor's caches. Hence touch belongs inside the timed loop, after the drawing.
    benchmark::ClobberMemory();
}

// The line xprobe's line600 draws on its i-th call on a 640x480 screen:
// 600 pixels along x from (x, y) to (x + 599, y + dy), its slope stepping
// through every x-major slope from one call to the next (top-down rows).
struct Line600 {
    int x, y, dy;
    // The line depends on i alone, so two benchmarks that count from the same start draw the same
    // sequence. i must not be negative: the remainder would then be negative too, and x would fall
    // left of the screen.
    explicit Line600(long i) {
        // The largest rise or fall. It stays below the 599 steps along x, which keeps each line
        // x-major, and it lets the steepest line still fit in rows 0 to 479.
        const int lim = 478;  // 480 - 2
        // The remainder runs from 0 to 956, so dy runs from -478 to 478. i = 0 gives -478, i = 1
        // gives -465, i = 73 gives 471, and i = 74 wraps round to -473. As 13 and 957 share no
        // factor, all 957 slopes occur before one repeats. Neighbouring calls differ by 13 rows or
        // by a wrap, so changing the step to a multiple of 3, 11 or 29 would leave slopes out.
        dy = static_cast<int>((i * 13) % (2 * lim + 1)) - lim;
        // Centres the line on row 239, so both ends stay on the screen: dy = -478 starts at row
        // 478 and ends at row 0, and dy = 478 goes from row 0 to row 478. Division rounds toward
        // zero, so for an odd dy the centre is half a row off: -465 starts at 471 and ends at 6.
        y = 479 / 2 - dy / 2;
        // Start columns run from 0 to 38, so the last pixel is at most in column 637 of a
        // 640-pixel row. Moving the start also varies the alignment of the first pixel. Slope and
        // column together repeat only after 12441 calls, the least common multiple of 957 and 39.
        x = static_cast<int>(i % 39);  // 640 - 601
    }
};

// A screen-sized surface (1024x768 unless told) of a format, with the colour space of the
// matching display mode (Index8 uses the 256-colour palette).
struct Screen {
    explicit Screen(raster::Format f, int w = 1024, int h = 768)
        : surface(w, h, f),
          cs{f, f == raster::Format::Index8 ? &raster::standard_palette_256() : nullptr} {}
    // The geometry of the X server an anchor was measured on: 640x480 for
    // the plain ".8" keys, 1024x768 for ".full" and ".24" (the row stride
    // decides which rows share cache sets, so the same work means the same
    // screen).
    Screen(raster::Format f, const char* anchor)
        : Screen(f, small(anchor) ? 640 : 1024, small(anchor) ? 480 : 768) {}
    raster::Surface surface;
    raster::ColorSpace cs;

  private:
    // Tells whether a key ends in ".8". "x11perf.rect500.8" and "x11perf.rect100.xor.8" do;
    // "x11perf.rect500.24", "x11perf.seg500.8.full" and a "run:" name such as
    // "run:BM_memset/i8_500" do not. It is static because the delegating constructor calls it
    // while working out its arguments, before there is an object.
    static bool small(const char* anchor) {
        // A null anchor counts as length 0, so it fails the test below without being read and gets
        // the large screen.
        const size_t n = anchor ? std::strlen(anchor) : 0;
        // The length test comes first because anchor + n - 2 would point before the string for
        // shorter input. The dot is part of the comparison, so a name that merely ends in the
        // digit 8, such as "ostip8", does not count as a depth of 8.
        return n > 2 && std::strcmp(anchor + n - 2, ".8") == 0;
    }
};

}  // namespace perf
