// peer_probe's entry (probe.h): prints the pixels the engine lights for each
// figure, then times every probe and prints its median over the repetitions.
//   peer_probe [--time=SECONDS per repetition, 0.2] [--reps=N, 3] [--filter=TEXT]
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "probe.h"
#include "raster/ellipse.h"
#include "raster/line.h"
#include "raster/pattern.h"
#include "raster/polygon.h"
#include "raster/span.h"

namespace peers {

using raster::Format;
using raster::Surface;

// Clipping to the surface first lets callers pass boxes that reach past its edges. A box that
// misses it counts as 0.
long lit(const Surface& s, raster::Rect box) {
    box = box.intersected(s.bounds());
    long n = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        const uint8_t* r = s.row(y);
        // For example, columns 10 to 20 (right = 21) read bytes 1 and 2, so bits 8 to 23 are
        // counted.
        if (s.format() == Format::Mono1) {  // whole bytes over the box: other bits are clear
            for (int i = box.left / 8; i < (box.right + 7) / 8; ++i) n += __builtin_popcount(r[i]);
        } else if (s.format() == Format::Index8) {
            for (int x = box.left; x < box.right; ++x) n += r[x] != 0;
        } else {
            const uint32_t* w = reinterpret_cast<const uint32_t*>(r);
            for (int x = box.left; x < box.right; ++x) n += w[x] != 0;
        }
    }
    return n;
}

long lit(const Surface& s) {
    return lit(s, s.bounds());
}

// Clears whole rows over the full stride, not just the box's columns, in one memset that relies on
// rows lying stride bytes apart. lit() on a 1-bit surface depends on this, since it also counts
// bits beside the box. An empty box returns before row() is asked for a row that may not exist.
void clear(Surface& s, raster::Rect box) {
    box = box.intersected(s.bounds());
    if (box.empty()) return;
    std::memset(s.row(box.top), 0, static_cast<size_t>(s.stride()) * box.height());
}

void clear(Surface& s) {
    clear(s, s.bounds());
}

// Right and bottom are exclusive, hence +3 for a margin of 2: ends at x = 462 and 562 give 460 to
// 565, covering pixels 460 to 564. The box is not clipped here; lit() and clear() do that.
raster::Rect Lines::box(size_t i) const {
    return raster::Rect{std::min(from[i].x, to[i].x) - 2, std::min(from[i].y, to[i].y) - 2,
                        std::max(from[i].x, to[i].x) + 3, std::max(from[i].y, to[i].y) + 3};
}

// Walks t around the perimeter of a square of side n in 360 steps; side picks the edge and u the
// offset along it, from -h. The line runs from c - v to c + v. For n = 100 and i = 100, t = 111,
// side = 1, u = -39 and v = (39, 50), so it goes from (473, 334) to (551, 434). Lines i and i +
// 180 are the same with their ends swapped.
Lines::Lines(int n) {
    const raster::Point c{512, 384};
    const int h = n / 2;
    for (int i = 0; i < 360; ++i) {
        const int t = i * 4 * n / 360, side = t / n, u = t % n - h;
        const raster::Point v = side == 0   ? raster::Point{h, u}
                                : side == 1 ? raster::Point{-u, h}
                                : side == 2 ? raster::Point{-h, -u}
                                            : raster::Point{u, -h};
        from.push_back({c.x - v.x, c.y - v.y});
        to.push_back({c.x + v.x, c.y + v.y});
    }
}

namespace {

// Each value must be nonzero in its format, because lit() counts pixels that differ from zero.
raster::Pixel red(Format f) {
    return f == Format::Index8 ? 9 : f == Format::Mono1 ? 1 : 0xFF0000;
}

// The engine's pixels for each figure, drawn once as engine_perf draws them.
void print_ours(const std::string& filter) {
    // The filter limits only what is printed; the figures are still drawn. The dash fills the time
    // column so that the line keeps four fields like the timed ones.
    auto out = [&](const char* figure, long pels) {
        if (filter.empty() || std::strstr(figure, filter.c_str()))
            std::printf("ours %s - %ld\n", figure, pels);
    };
    for (auto [id, f, w, h] : {std::tuple{"fill500_i8", Format::Index8, 500, 500},
                               {"fill500_x32", Format::Xrgb32, 500, 500},
                               {"screen_i8", Format::Index8, 640, 480},
                               {"screen_x32", Format::Xrgb32, 1024, 768}}) {
        // A size of 500 marks the boxes drawn at (10, 10) on a 1024x768 screen; the other sizes
        // are the screen itself, filled edge to edge.
        Surface s(w == 500 ? 1024 : w, h == 500 ? 768 : h, f);
        raster::Pattern p = raster::Pattern::solid_pixel(red(f));
        raster::fill_rect(s, w == 500 ? raster::Rect::from_xywh(10, 10, w, h) : s.bounds(),
                          {&p, {}, raster::rop2::CopyPen}, nullptr);
        out(id, lit(s));
    }
    // Copies are not drawn: their count is the area moved, as in the pixman probes, whatever the
    // pixel values are.
    for (const char* id : {"copy500_i8", "copy500_x32", "scroll500_i8", "scroll500_x32"})
        out(id, 500L * 500);
    for (auto [id, f, n] : {std::tuple{"seg100_i8", Format::Index8, 100},
                            {"seg100_x32", Format::Xrgb32, 100},
                            {"seg100_mono", Format::Mono1, 100},
                            {"seg500_i8", Format::Index8, 500},
                            {"seg500_x32", Format::Xrgb32, 500}}) {
        Surface s(1024, 768, f);
        Lines l(n);
        raster::LinePen pen;
        pen.color = red(f);
        long sum = 0;
        for (size_t i = 0; i < l.from.size(); ++i) {
            // The lines all cross the centre, so what earlier ones left in this box's rows must go
            // before counting.
            clear(s, l.box(i));
            raster::draw_line(s, l.from[i], l.to[i], pen, nullptr);
            sum += lit(s, l.box(i));
        }
        // The mean over the 360 slopes, rounded down by integer division.
        out(id, sum / static_cast<long>(l.from.size()));
    }
    for (Format f : {Format::Index8, Format::Xrgb32}) {
        const char* sfx = f == Format::Index8 ? "i8" : "x32";
        Surface s(1024, 768, f);
        raster::LinePen pen;
        pen.color = red(f);
        raster::outline_ellipse(s, kCircle100, pen, nullptr);
        out(("circle100_" + std::string(sfx)).c_str(), lit(s));
        // Without this the circle's pixels would be counted again with the filled ellipse, whose
        // box overlaps it.
        clear(s);
        raster::Pattern p = raster::Pattern::solid_pixel(red(f));
        raster::fill_ellipse(s, ellipse_box(100), {&p, {}, raster::rop2::CopyPen}, nullptr);
        out(("fellipse100_" + std::string(sfx)).c_str(), lit(s));
    }
    Surface s(640, 480, Format::Index8);
    raster::Pattern p = raster::Pattern::solid_pixel(9);
    raster::fill_ellipse(s, kEllipse200x120, {&p, {}, raster::rop2::CopyPen}, nullptr);
    out("fellipse200x120_i8", lit(s));
    // The star crosses itself, so its middle is left empty by Alternate and filled by Winding, and
    // the two counts differ.
    for (auto [id, rule] : {std::pair{"star_evenodd_i8", raster::FillRule::Alternate},
                            {"star_winding_i8", raster::FillRule::Winding}}) {
        clear(s);
        raster::fill_polygon(s, kStar, 5, rule, {&p, {}, raster::rop2::CopyPen}, nullptr);
        out(id, lit(s));
    }
}

double seconds(const std::function<void(long)>& run, long n) {
    const auto t0 = std::chrono::steady_clock::now();
    run(n);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Microseconds per operation: the median of reps timings of about `time` seconds each.
double measure(const Ready& p, double time, int reps) {
    p.run(1);  // warm the caches and the page tables
    // Doubles n until a run lasts a tenth of the wanted time, with a cap on n, then scales up from
    // that run: 1024 operations in 0.025 s with time = 0.2 give n = 8192.
    long n = 1;
    double t;
    while ((t = seconds(p.run, n)) < time / 10 && n < (1L << 40)) n *= 2;
    // The floor on t avoids dividing by zero, and the outer max keeps one operation when a single
    // one outlasts the wanted time: 0.2 / 0.5 would truncate to 0.
    n = std::max(1L, static_cast<long>(n * time / std::max(t, 1e-9)));
    std::vector<double> us;
    for (int r = 0; r < reps; ++r) us.push_back(seconds(p.run, n) * 1e6 / static_cast<double>(n));
    std::sort(us.begin(), us.end());
    // The middle element, or the upper of the two middle ones for an even count. It needs reps of
    // at least 1, which main ensures.
    return us[us.size() / 2];
}

}  // namespace
}  // namespace peers

int main(int argc, char** argv) {
    double time = 0.2;
    int reps = 3;
    std::string filter;
    // The lengths 7 and 9 cover each option's name and its equals sign, so the value starts right
    // after. A reps value that is not a number reads as 0 and is raised to 1; an unknown argument
    // ends the program with status 2.
    for (int i = 1; i < argc; ++i) {
        if (!std::strncmp(argv[i], "--time=", 7))
            time = std::atof(argv[i] + 7);
        else if (!std::strncmp(argv[i], "--reps=", 7))
            reps = std::max(1, std::atoi(argv[i] + 7));
        else if (!std::strncmp(argv[i], "--filter=", 9))
            filter = argv[i] + 9;
        else {
            std::fprintf(stderr, "usage: %s [--time=SECONDS] [--reps=N] [--filter=TEXT]\n",
                         argv[0]);
            return 2;
        }
    }
    peers::print_ours(filter);
    std::fflush(stdout);
    // The order of these calls survives the stable sort, so within a figure the limit comes first,
    // then cairo, then pixman.
    peers::Probes probes;
    peers::add_limits(probes);
    peers::add_cairo(probes);
    peers::add_pixman(probes);
    // Figure by figure, so a figure's sources run close together in time.
    std::stable_sort(
        probes.begin(), probes.end(),
        [](const peers::Probe& a, const peers::Probe& b) { return a.figure < b.figure; });
    for (const peers::Probe& p : probes) {
        // Tested before prepare(), so a skipped probe allocates no surfaces.
        if (!filter.empty() && p.figure.find(filter) == std::string::npos) continue;
        // Scoped to one pass of the loop, so this probe's surfaces are released before the next
        // probe prepares its own.
        const peers::Ready r = p.prepare();
        std::printf("%s %s %.4f %ld\n", p.source.c_str(), p.figure.c_str(),
                    peers::measure(r, time, reps), r.pels);
        std::fflush(stdout);
    }
    // cairo requires that none of its objects be alive at this call; each Ready has been destroyed
    // by now, at the end of its pass.
    cairo_debug_reset_static_data();  // leave nothing for a leak checker to find
    return 0;
}
