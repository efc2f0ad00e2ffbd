// The engine's performance harness: anchors and how a figure is compared.
//
// One executable, engine_perf, holds every benchmark of perf/*.cpp. At the
// end of a run it prints a table: each figure beside what it is compared with,
// as a time ratio ours / reference (below 1.00 is faster than the reference).
// References are either anchors measured elsewhere on these machines (the
// table below: x11perf on Xvfb and small Xlib probes, microseconds per
// operation, keys "x11perf.<test>.<depth>" and "xprobe.<probe>.<depth>" with
// depth 8 for 640x480x8 and 24 for 1024x768x24; ".full" rows are big objects
// measured with the whole window visible), or another benchmark of the same
// run ("run:<benchmark name>", e.g. memset, memcpy and pixman doing the same work).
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

// Searched from the top, and the first equal key wins, so a second row with the same key would
// never be found; apart from that the order of rows has no effect on a lookup. Being inline, the
// table is one object shared by the source files that include this header. A ".8" row and its
// ".8.full" row are separate figures, not interchangeable: seg500 is 0.524 in one and 1.04 in the
// other.
inline constexpr Anchor kAnchors[] = {
    {"x11perf.copywinwin10.8", 0.448, "blit 10x10 screen->screen (per-call overhead)"},
    {"x11perf.copywinwin10.24", 0.769, "blit 10x10 screen->screen (per-call overhead)"},
    {"x11perf.copywinwin100.8", 0.98, "blit 100x100 screen->screen (nearest to 64x64 colour BitBlt)"},
    {"x11perf.copywinwin100.24", 2.67, "blit 100x100 screen->screen (nearest to 64x64 colour BitBlt)"},
    {"x11perf.copywinwin500.8", 7.87, "blit 500x500 screen->screen"},
    {"x11perf.copywinwin500.24", 50.5, "blit 500x500 screen->screen"},
    {"x11perf.copypixwin10.8", 0.33, "blit 10x10 offscreen->screen"},
    {"x11perf.copypixwin10.24", 0.637, "blit 10x10 offscreen->screen"},
    {"x11perf.copypixwin100.8", 0.901, "blit 100x100 offscreen bitmap->screen"},
    {"x11perf.copypixwin100.24", 2.84, "blit 100x100 offscreen bitmap->screen"},
    {"x11perf.copypixwin500.8", 7.09, "blit 500x500 offscreen->screen"},
    {"x11perf.copypixwin500.24", 52.6, "blit 500x500 offscreen->screen"},
    {"x11perf.copywinpix100.8", 1.12, "blit 100x100 screen->offscreen (save-under of a dialog)"},
    {"x11perf.copywinpix100.24", 3.39, "blit 100x100 screen->offscreen (save-under of a dialog)"},
    {"x11perf.copypixpix100.8", 0.775, "blit 100x100 offscreen->offscreen"},
    {"x11perf.copypixpix100.24", 2.39, "blit 100x100 offscreen->offscreen"},
    {"x11perf.copyplane10.8", 0.422, "1-bit->colour expand 10x10 (mono icon/glyph)"},
    {"x11perf.copyplane10.24", 0.704, "1-bit->colour expand 10x10 (mono icon/glyph)"},
    {"x11perf.copyplane100.8", 5.03, "1-bit->colour expand 100x100 (nearest to 64x64 mono blit)"},
    {"x11perf.copyplane100.24", 14.6, "1-bit->colour expand 100x100 (nearest to 64x64 mono blit)"},
    {"x11perf.copyplane500.8", 99.0, "1-bit->colour expand 500x500"},
    {"x11perf.copyplane500.24", 211.0, "1-bit->colour expand 500x500"},
    {"x11perf.putimage100.24", 18.9, "client image 100x100 -> screen over the socket"},
    {"x11perf.shmput100.24", 2.05, "client image 100x100 -> screen via MIT-SHM"},
    {"x11perf.shmput500.24", 39.4, "client image 500x500 -> screen via MIT-SHM"},
    {"x11perf.scroll10.8", 0.356, "scroll 10x10 area up 13 px"},
    {"x11perf.scroll10.24", 0.649, "scroll 10x10 area up 13 px"},
    {"x11perf.scroll100.8", 0.813, "scroll 100x100 area up 13 px"},
    {"x11perf.scroll100.24", 3.22, "scroll 100x100 area up 13 px"},
    {"x11perf.scroll500.8", 6.54, "scroll 500x500 area up 13 px (text window scroll)"},
    {"x11perf.scroll500.24", 46.1, "scroll 500x500 area up 13 px (text window scroll)"},
    {"x11perf.rect1.8", 0.0538, "solid fill 1x1 (per-rectangle overhead)"},
    {"x11perf.rect1.24", 0.0541, "solid fill 1x1 (per-rectangle overhead)"},
    {"x11perf.rect10.8", 0.171, "solid fill 10x10"},
    {"x11perf.rect10.24", 0.123, "solid fill 10x10"},
    {"x11perf.rect100.8", 0.794, "solid fill 100x100"},
    {"x11perf.rect100.24", 1.5, "solid fill 100x100"},
    {"x11perf.rect500.8", 7.19, "solid fill 500x500 (0.81 of a 640x480 screen)"},
    {"x11perf.rect500.24", 37.9, "solid fill 500x500 (0.81 of a 640x480 screen)"},
    {"x11perf.srect100.8", 18.9, "transparent 8x8 stipple fill 100x100 (mono brush)"},
    {"x11perf.srect100.24", 30.6, "transparent 8x8 stipple fill 100x100 (mono brush)"},
    {"x11perf.srect500.8", 446.0, "transparent 8x8 stipple fill 500x500"},
    {"x11perf.srect500.24", 704.0, "transparent 8x8 stipple fill 500x500"},
    {"x11perf.osrect100.8", 21.8, "opaque 8x8 stipple fill 100x100 (2-colour 8x8 brush)"},
    {"x11perf.osrect100.24", 31.7, "opaque 8x8 stipple fill 100x100 (2-colour 8x8 brush)"},
    {"x11perf.osrect500.8", 392.0, "opaque 8x8 stipple fill 500x500 (full-screen mono pattern)"},
    {"x11perf.osrect500.24", 709.0, "opaque 8x8 stipple fill 500x500 (full-screen mono pattern)"},
    {"x11perf.tilerect100.8", 16.1, "4x4 colour tile fill 100x100"},
    {"x11perf.tilerect100.24", 18.1, "4x4 colour tile fill 100x100"},
    {"x11perf.tilerect500.8", 383.0, "4x4 colour tile fill 500x500 (full-screen colour brush)"},
    {"x11perf.tilerect500.24", 461.0, "4x4 colour tile fill 500x500 (full-screen colour brush)"},
    {"x11perf.oddtilerect100.8", 3.6, "17x15 tile fill 100x100 (odd-size pattern)"},
    {"x11perf.oddtilerect100.24", 5.32, "17x15 tile fill 100x100 (odd-size pattern)"},
    {"x11perf.oddtilerect500.8", 67.6, "17x15 tile fill 500x500"},
    {"x11perf.oddtilerect500.24", 122.0, "17x15 tile fill 500x500"},
    {"x11perf.orect100.8", 0.5, "rectangle outline 100x100, thin"},
    {"x11perf.orect100.24", 1.22, "rectangle outline 100x100, thin"},
    {"x11perf.worect100.8", 1.42, "rectangle outline 100x100, 10 px wide"},
    {"x11perf.worect100.24", 1.43, "rectangle outline 100x100, 10 px wide"},
    {"x11perf.seg10.8", 0.0321, "thin line 10 px, all slopes"},
    {"x11perf.seg10.24", 0.0524, "thin line 10 px, all slopes"},
    {"x11perf.seg100.8", 0.219, "thin line 100 px, all slopes"},
    {"x11perf.seg100.24", 0.271, "thin line 100 px, all slopes"},
    {"x11perf.seg500.8", 0.524, "thin line 500 px, all slopes (nearest to 600-px line)"},
    {"x11perf.seg500.24", 1.12, "thin line 500 px, all slopes (nearest to 600-px line)"},
    {"x11perf.hseg100.8", 0.0279, "horizontal thin line 100 px"},
    {"x11perf.hseg100.24", 0.119, "horizontal thin line 100 px"},
    {"x11perf.hseg500.8", 0.0971, "horizontal thin line 500 px"},
    {"x11perf.hseg500.24", 0.376, "horizontal thin line 500 px"},
    {"x11perf.vseg100.8", 0.227, "vertical thin line 100 px"},
    {"x11perf.vseg100.24", 0.578, "vertical thin line 100 px"},
    {"x11perf.vseg500.8", 0.532, "vertical thin line 500 px"},
    {"x11perf.vseg500.24", 2.84, "vertical thin line 500 px"},
    {"x11perf.dseg100.8", 0.169, "dashed thin line 100 px (styled pen)"},
    {"x11perf.dseg100.24", 0.302, "dashed thin line 100 px (styled pen)"},
    {"x11perf.line100.8", 0.124, "polyline, 100 px per segment"},
    {"x11perf.line100.24", 0.308, "polyline, 100 px per segment"},
    {"x11perf.line500.8", 0.446, "polyline, 500 px per segment"},
    {"x11perf.line500.24", 1.14, "polyline, 500 px per segment"},
    {"x11perf.wline10.8", 0.474, "wide-line code, 10 px long, width 1"},
    {"x11perf.wline10.24", 0.621, "wide-line code, 10 px long, width 1"},
    {"x11perf.wline100.8", 4.05, "wide line 100 px long, 10 px wide"},
    {"x11perf.wline100.24", 2.89, "wide line 100 px long, 10 px wide"},
    {"x11perf.wline500.8", 19.6, "wide line 500 px long, 50 px wide"},
    {"x11perf.wline500.24", 14.0, "wide line 500 px long, 50 px wide"},
    {"x11perf.whseg100.8", 0.862, "wide horizontal line 100x10"},
    {"x11perf.whseg100.24", 1.49, "wide horizontal line 100x10"},
    {"x11perf.seg100c1.8", 0.219, "thin line 100 px, clipped by 1 overlapping window"},
    {"x11perf.seg100c1.24", 0.405, "thin line 100 px, clipped by 1 overlapping window"},
    {"x11perf.circle10.8", 0.0952, "circle outline d=10"},
    {"x11perf.circle10.24", 0.0862, "circle outline d=10"},
    {"x11perf.circle100.8", 0.448, "circle outline d=100"},
    {"x11perf.circle100.24", 0.49, "circle outline d=100"},
    {"x11perf.circle500.8", 3.21, "circle outline d=500"},
    {"x11perf.circle500.24", 2.11, "circle outline d=500"},
    {"x11perf.fcircle10.8", 0.297, "filled circle d=10"},
    {"x11perf.fcircle10.24", 0.287, "filled circle d=10"},
    {"x11perf.fcircle100.8", 3.13, "filled circle d=100"},
    {"x11perf.fcircle100.24", 5.24, "filled circle d=100"},
    {"x11perf.fcircle500.8", 23.7, "filled circle d=500"},
    {"x11perf.fcircle500.24", 33.1, "filled circle d=500"},
    {"x11perf.ellipse100.8", 0.474, "ellipse outline ~100"},
    {"x11perf.ellipse100.24", 0.474, "ellipse outline ~100"},
    {"x11perf.ellipse500.8", 2.81, "ellipse outline ~500"},
    {"x11perf.ellipse500.24", 2.09, "ellipse outline ~500"},
    {"x11perf.fellipse10.8", 0.253, "filled ellipse ~10"},
    {"x11perf.fellipse10.24", 0.245, "filled ellipse ~10"},
    {"x11perf.fellipse100.8", 1.94, "filled ellipse ~100 (filled-ellipse anchor)"},
    {"x11perf.fellipse100.24", 2.51, "filled ellipse ~100 (filled-ellipse anchor)"},
    {"x11perf.fellipse500.8", 11.3, "filled ellipse ~500"},
    {"x11perf.fellipse500.24", 20.9, "filled ellipse ~500"},
    {"x11perf.wcircle100.8", 6.58, "wide circle outline d=100"},
    {"x11perf.wcircle100.24", 7.14, "wide circle outline d=100"},
    {"x11perf.wellipse100.8", 9.35, "wide ellipse outline ~100"},
    {"x11perf.wellipse100.24", 8.47, "wide ellipse outline ~100"},
    {"x11perf.pcircle100.8", 0.505, "circular arc (partial) d=100"},
    {"x11perf.pcircle100.24", 0.617, "circular arc (partial) d=100"},
    {"x11perf.pellipse100.8", 0.559, "elliptical arc (partial) ~100"},
    {"x11perf.pellipse100.24", 0.465, "elliptical arc (partial) ~100"},
    {"x11perf.fspellipse100.8", 2.16, "pie slice of ellipse ~100"},
    {"x11perf.fspellipse100.24", 1.89, "pie slice of ellipse ~100"},
    {"x11perf.fcpellipse100.8", 1.91, "chord of ellipse ~100"},
    {"x11perf.fcpellipse100.24", 1.65, "chord of ellipse ~100"},
    {"x11perf.triangle10.8", 0.862, "filled triangle, 10x10 area"},
    {"x11perf.triangle10.24", 0.917, "filled triangle, 10x10 area"},
    {"x11perf.triangle100.8", 9.01, "filled triangle, 100x100 area"},
    {"x11perf.triangle100.24", 8.7, "filled triangle, 100x100 area"},
    {"x11perf.trap100.8", 3.53, "filled trapezoid 100x100"},
    {"x11perf.trap100.24", 4.31, "filled trapezoid 100x100"},
    {"x11perf.trap300.8", 9.01, "filled trapezoid 300x300"},
    {"x11perf.trap300.24", 18.9, "filled trapezoid 300x300"},
    {"x11perf.strap100.8", 27.2, "stippled (8x8) trapezoid 100x100 (pattern-filled polygon)"},
    {"x11perf.strap100.24", 52.9, "stippled (8x8) trapezoid 100x100 (pattern-filled polygon)"},
    {"x11perf.complex10.8", 1.05, "concave 4-pt polygon, general filler, 10x10 area"},
    {"x11perf.complex10.24", 1.12, "concave 4-pt polygon, general filler, 10x10 area"},
    {"x11perf.complex100.8", 13.8, "concave 4-pt polygon, general filler, 100x100 area (nearest to self-crossing star)"},
    {"x11perf.complex100.24", 14.2, "concave 4-pt polygon, general filler, 100x100 area (nearest to self-crossing star)"},
    {"x11perf.64poly100convex.8", 5.29, "64-gon 100x100, convex hint"},
    {"x11perf.64poly100convex.24", 6.85, "64-gon 100x100, convex hint"},
    {"x11perf.64poly100complex.8", 7.63, "64-gon 100x100, complex hint (general filler)"},
    {"x11perf.64poly100complex.24", 10.5, "64-gon 100x100, complex hint (general filler)"},
    {"x11perf.ftext.8", 0.116, "char of 80-char line, 6x13 fixed (transparent)"},
    {"x11perf.ftext.24", 0.132, "char of 80-char line, 6x13 fixed (transparent)"},
    {"x11perf.f8text.8", 0.114, "char of 70-char line, 8x13 fixed"},
    {"x11perf.f8text.24", 0.137, "char of 70-char line, 8x13 fixed"},
    {"x11perf.f9text.8", 0.139, "char of 60-char line, 9x15 fixed"},
    {"x11perf.f9text.24", 0.181, "char of 60-char line, 9x15 fixed"},
    {"x11perf.tr10text.8", 0.098, "char of 80-char line, Times 10 proportional"},
    {"x11perf.tr10text.24", 0.125, "char of 80-char line, Times 10 proportional"},
    {"x11perf.tr24text.8", 0.27, "char of 30-char line, Times 24 proportional (24px text anchor)"},
    {"x11perf.tr24text.24", 0.345, "char of 30-char line, Times 24 proportional (24px text anchor)"},
    {"x11perf.polytext.8", 0.12, "char of 20/40/20 multi-font line"},
    {"x11perf.polytext.24", 0.12, "char of 20/40/20 multi-font line"},
    {"x11perf.fitext.8", 0.127, "char of 80-char line, 6x13, opaque background"},
    {"x11perf.fitext.24", 0.152, "char of 80-char line, 6x13, opaque background"},
    {"x11perf.f8itext.8", 0.117, "char of 70-char line, 8x13, opaque background"},
    {"x11perf.f8itext.24", 0.157, "char of 70-char line, 8x13, opaque background"},
    {"x11perf.tr10itext.8", 0.101, "char of 80-char line, Times 10, opaque background"},
    {"x11perf.tr10itext.24", 0.132, "char of 80-char line, Times 10, opaque background"},
    {"x11perf.tr24itext.8", 0.267, "char of 30-char line, Times 24, opaque background"},
    {"x11perf.tr24itext.24", 0.405, "char of 30-char line, Times 24, opaque background"},
    {"x11perf.noop.24", 0.0309, "X NoOperation request (protocol floor)"},
    {"x11perf.seg100.xor.8", 0.167, "seg100, GXxor"},
    {"x11perf.seg100.xor.24", 0.357, "seg100, GXxor"},
    {"x11perf.seg100.invert.8", 0.163, "seg100, GXinvert"},
    {"x11perf.seg100.invert.24", 0.366, "seg100, GXinvert"},
    {"x11perf.seg500.xor.8", 1.04, "seg500, GXxor"},
    {"x11perf.seg500.xor.24", 1.6, "seg500, GXxor"},
    {"x11perf.seg500.invert.8", 0.735, "seg500, GXinvert"},
    {"x11perf.seg500.invert.24", 1.66, "seg500, GXinvert"},
    {"x11perf.rect100.xor.8", 2.06, "rect100, GXxor"},
    {"x11perf.rect100.xor.24", 7.25, "rect100, GXxor"},
    {"x11perf.rect100.invert.8", 2.37, "rect100, GXinvert"},
    {"x11perf.rect100.invert.24", 6.41, "rect100, GXinvert"},
    {"x11perf.rect500.xor.8", 45.5, "rect500, GXxor"},
    {"x11perf.rect500.xor.24", 128.0, "rect500, GXxor"},
    {"x11perf.rect500.invert.8", 45.9, "rect500, GXinvert"},
    {"x11perf.rect500.invert.24", 121.0, "rect500, GXinvert"},
    {"x11perf.copywinwin100.xor.8", 4.42, "copywinwin100, GXxor"},
    {"x11perf.copywinwin100.xor.24", 14.7, "copywinwin100, GXxor"},
    {"x11perf.copywinwin100.invert.8", 4.27, "copywinwin100, GXinvert"},
    {"x11perf.copywinwin100.invert.24", 16.8, "copywinwin100, GXinvert"},
    {"x11perf.copyplane100.xor.8", 5.71, "copyplane100, GXxor"},
    {"x11perf.copyplane100.xor.24", 15.0, "copyplane100, GXxor"},
    {"x11perf.copyplane100.invert.8", 6.71, "copyplane100, GXinvert"},
    {"x11perf.copyplane100.invert.24", 18.9, "copyplane100, GXinvert"},
    {"x11perf.fellipse100.xor.8", 3.08, "fellipse100, GXxor"},
    {"x11perf.fellipse100.xor.24", 5.05, "fellipse100, GXxor"},
    {"x11perf.fellipse100.invert.8", 3.34, "fellipse100, GXinvert"},
    {"x11perf.fellipse100.invert.24", 4.95, "fellipse100, GXinvert"},
    {"x11perf.complex100.xor.8", 10.7, "complex100, GXxor"},
    {"x11perf.complex100.xor.24", 13.7, "complex100, GXxor"},
    {"x11perf.complex100.invert.8", 11.4, "complex100, GXinvert"},
    {"x11perf.complex100.invert.24", 15.9, "complex100, GXinvert"},
    {"x11perf.ftext.xor.8", 0.167, "ftext, GXxor"},
    {"x11perf.ftext.xor.24", 0.203, "ftext, GXxor"},
    {"x11perf.ftext.invert.8", 0.135, "ftext, GXinvert"},
    {"x11perf.ftext.invert.24", 0.219, "ftext, GXinvert"},
    {"x11perf.popup.kids4.8", 1.66, "unmap+map a popup over 4 child windows (dialog show/hide)"},
    {"x11perf.popup.kids4.24", 1.62, "unmap+map a popup over 4 child windows (dialog show/hide)"},
    {"x11perf.move.kids4.8", 1.95, "move 4 small windows"},
    {"x11perf.move.kids4.24", 1.89, "move 4 small windows"},
    {"x11perf.popup.kids25.8", 0.685, "unmap+map a popup over 25 child windows (dialog show/hide)"},
    {"x11perf.popup.kids25.24", 1.0, "unmap+map a popup over 25 child windows (dialog show/hide)"},
    {"x11perf.move.kids25.8", 3.21, "move 25 small windows"},
    {"x11perf.move.kids25.24", 3.58, "move 25 small windows"},
    {"xprobe.copyplane64.8", 1.761, "XCopyPlane 64x64 1-bit pixmap -> window (mono->colour)"},
    {"xprobe.copyarea64.8", 0.779, "XCopyArea 64x64 window -> window, GXcopy"},
    {"xprobe.copyarea64.xor.8", 2.513, "XCopyArea 64x64 window -> window, GXxor"},
    {"xprobe.line600.8", 0.933, "XDrawLine, 600 pixels, x-major, thin"},
    {"xprobe.line600.xor.8", 0.852, "XDrawLine, 600 pixels, GXxor"},
    {"xprobe.fill.screen.solid.8", 8.531, "XFillRectangle whole screen, solid"},
    {"xprobe.fill.screen.ostip8.8", 566.622, "XFillRectangle whole screen, 8x8 opaque stipple (mono brush)"},
    {"xprobe.fill.screen.tile8.8", 271.279, "XFillRectangle whole screen, 8x8 tile (colour brush)"},
    {"xprobe.fill.screen.invert.8", 55.587, "XFillRectangle whole screen, GXinvert"},
    {"xprobe.fill.vga.ostip8.8", 376.577, "XFillRectangle 640x480, 8x8 opaque stipple"},
    {"xprobe.fill.screen.clip8.8", 25.521, "XFillRectangle whole screen, clipped to 8 rects"},
    {"xprobe.text80.tr24.8", 17.603, "XDrawString 80 chars Times 24 (transparent)"},
    {"xprobe.itext80.tr24.8", 16.25, "XDrawImageString 80 chars Times 24 (opaque)"},
    {"xprobe.fellipse200x120.8", 5.703, "XFillArc 200x120 full ellipse"},
    {"xprobe.ellipse200x120.8", 0.864, "XDrawArc 200x120 thin outline"},
    {"xprobe.star5.evenodd.8", 23.987, "XFillPolygon 5-pt self-crossing star r=100, EvenOdd (alternate)"},
    {"xprobe.star5.winding.8", 16.157, "XFillPolygon 5-pt self-crossing star r=100, Winding"},
    {"xprobe.scroll.screen16.8", 8.356, "XCopyArea whole screen up by 16 px (text scroll)"},
    {"xprobe.copyplane64.24", 7.345, "XCopyPlane 64x64 1-bit pixmap -> window (mono->colour)"},
    {"xprobe.copyarea64.24", 1.661, "XCopyArea 64x64 window -> window, GXcopy"},
    {"xprobe.copyarea64.xor.24", 7.775, "XCopyArea 64x64 window -> window, GXxor"},
    {"xprobe.line600.24", 0.967, "XDrawLine, 600 pixels, x-major, thin"},
    {"xprobe.line600.xor.24", 1.236, "XDrawLine, 600 pixels, GXxor"},
    {"xprobe.fill.screen.solid.24", 67.979, "XFillRectangle whole screen, solid"},
    {"xprobe.fill.screen.ostip8.24", 2321.436, "XFillRectangle whole screen, 8x8 opaque stipple (mono brush)"},
    {"xprobe.fill.screen.tile8.24", 583.924, "XFillRectangle whole screen, 8x8 tile (colour brush)"},
    {"xprobe.fill.screen.invert.24", 351.289, "XFillRectangle whole screen, GXinvert"},
    {"xprobe.fill.vga.ostip8.24", 466.671, "XFillRectangle 640x480, 8x8 opaque stipple"},
    {"xprobe.fill.screen.clip8.24", 50.664, "XFillRectangle whole screen, clipped to 8 rects"},
    {"xprobe.text80.tr24.24", 21.22, "XDrawString 80 chars Times 24 (transparent)"},
    {"xprobe.itext80.tr24.24", 23.487, "XDrawImageString 80 chars Times 24 (opaque)"},
    {"xprobe.fellipse200x120.24", 7.449, "XFillArc 200x120 full ellipse"},
    {"xprobe.ellipse200x120.24", 0.985, "XDrawArc 200x120 thin outline"},
    {"xprobe.star5.evenodd.24", 16.152, "XFillPolygon 5-pt self-crossing star r=100, EvenOdd (alternate)"},
    {"xprobe.star5.winding.24", 17.049, "XFillPolygon 5-pt self-crossing star r=100, Winding"},
    {"xprobe.scroll.screen16.24", 75.025, "XCopyArea whole screen up by 16 px (text scroll)"},
    {"x11perf.seg500.8.full", 1.04, "500-pixel line, whole window visible (1024x768x8)"},
    {"x11perf.seg100.8.full", 0.167, "thin line 100 px, all slopes, whole window visible (1024x768x8)"},
    {"x11perf.seg100.xor.8.full", 0.128, "seg100 GXxor, whole window visible (1024x768x8)"},
    {"x11perf.seg500.xor.8.full", 0.602, "seg500 GXxor, whole window visible (1024x768x8)"},
    {"x11perf.dseg100.8.full", 0.172, "dashed thin line 100 px, whole window visible (1024x768x8)"},
    {"x11perf.seg100c1.8.full", 0.158, "seg100 clipped by 1 window, whole window visible (1024x768x8)"},
    {"x11perf.copywinwin500.8.full", 10.5, "500x500 copy, whole window visible (1024x768x8)"},
    {"x11perf.fellipse500.8.full", 19.5, "500-pixel filled ellipse, whole window visible (1024x768x8)"},
    {"x11perf.circle500.8.full", 0.905, "500-pixel circle outline, whole window visible (1024x768x8)"},
    {"x11perf.scroll500.8.full", 9.1, "scroll 500x500, whole window visible (1024x768x8)"},};

// Anchors measured in the same session (perf/compare-xvfb.sh): the file named
// by RAVIX_ANCHORS, one "key microseconds" a line, takes precedence over the
// table above, so ratios compare against the X server as it ran beside us.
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

// Looks a key up by linear search and returns a pointer into one of two tables that do not change
// once built, so the result can be kept for the rest of the run and must not be freed. The
// string_view need not be null-terminated, but it must not be made from a null pointer; compare
// drops null names for its own part.
inline const Anchor* find_anchor(std::string_view key) {
    // Measured entries come first so that they override the built-in ones. If the file lists a key
    // twice, the earlier line is used.
    for (const Anchor& a : measured_anchors())
        if (key == a.key) return &a;
    // The fallback works key by key, not table by table: a file that lists only x11perf.rect500.8
    // replaces that one figure, and the other keys still get their built-in values.
    for (const Anchor& a : kAnchors)
        if (key == a.key) return &a;
    // Null is an ordinary answer that callers must check for. No built-in key begins with "run:",
    // so the name of another benchmark ends here unless the measured file happens to list it.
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
    // Surface and colour space are built from the same f, so the two agree on the format. Only
    // Index8 is given a palette; the other formats, 1-bit ones included, get a null pointer, and
    // drawing code must not expect a palette there. The type of the second argument selects the
    // constructor: an int is a width, while nullptr goes to the anchor version and yields
    // 1024x768.
    explicit Screen(raster::Format f, int w = 1024, int h = 768)
        : surface(w, h, f),
          cs{f, f == raster::Format::Index8 ? &raster::standard_palette_256() : nullptr} {}
    // The geometry of the X server an anchor was measured on: 640x480 for
    // the plain ".8" keys, 1024x768 for ".full" and ".24" (the row stride
    // decides which rows share cache sets, so the same work means the same
    // screen).
    Screen(raster::Format f, const char* anchor) : Screen(f, small(anchor) ? 640 : 1024, small(anchor) ? 480 : 768) {}
    // The pixels that a benchmark draws on and then passes to touch. Construct the Screen before
    // the timed loop, so that setting up the surface is not part of the figure.
    raster::Surface surface;
    // Belongs to the format of the surface beside it. Code that replaces one of the two with
    // another format has to replace both.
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
