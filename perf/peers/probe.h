// peer_probe: the least work the machine must do for a figure's pixels (the
// limit) and what other renderers take for the same pixels (cairo's image
// backend with antialiasing off, pixman), each timed in this process and
// printed one line a probe:
//
//     <source> <figure> <microseconds per operation> <pixels the operation lights>
//
// "ours" lines carry the pixels the engine lights for the same figure (drawn
// once, no time), so every other line's count can be held against it. The
// figures' geometry is engine_perf's (perf/*_perf.cpp): the same screens, the
// same positions, the same lines in the same order. perf/compare-peers.sh runs
// this beside engine_perf and the X server and makes the table.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "raster/geometry.h"
#include "raster/surface.h"

namespace peers {

// A probe made ready to time: run(n) does n operations of the figure.
struct Ready {
    std::function<void(long)> run;
    long pels;  // pixels one operation lights (averaged over a cycle of lines)
};

// One probe; prepare() allocates its surfaces, which live only while it is timed.
struct Probe {
    std::string source;  // limit, cairo, pixman
    std::string figure;
    std::function<Ready()> prepare;
};

// Every source adds its probes here, figure by figure.
using Probes = std::vector<Probe>;
void add_limits(Probes& out);  // limits.cpp
void add_cairo(Probes& out);   // cairo_peers.cpp
void add_pixman(Probes& out);  // pixman_peers.cpp

// Pixels that differ from zero (bits on a 1-bit surface), in the whole
// surface or in a box of it.
long lit(const raster::Surface& s);
long lit(const raster::Surface& s, raster::Rect box);
// Zeroes every byte of s (of the rows of box).
void clear(raster::Surface& s);
void clear(raster::Surface& s, raster::Rect box);

// Keeps the compiler from dropping stores nobody reads.
inline void clobber() {
    asm volatile("" ::: "memory");
}

// The lines engine_perf's thin-line figures draw: major axis n pixels long,
// through the centre of a 1024x768 screen at 360 slopes, one per call.
struct Lines {
    explicit Lines(int n);
    std::vector<raster::Point> from, to;
    // The pixels line i can touch (a margin for peers that light more).
    raster::Rect box(size_t i) const;
};

// The ellipse and star the GDI figures draw on the 640x480 screen, and the
// engine's filled ellipses (box n wide, 3n/4 + 1 high at (200, 100)).
inline raster::Rect ellipse_box(int n) {
    return raster::Rect::from_xywh(200, 100, n, n * 3 / 4 + 1);
}
inline const raster::Rect kEllipse200x120{100, 100, 300, 220};
inline const raster::Point kStar[5] = {{300, 100}, {241, 281}, {395, 169}, {205, 169}, {359, 281}};
inline const raster::Rect kCircle100 = raster::Rect::from_xywh(200, 100, 100, 100);

}  // namespace peers
