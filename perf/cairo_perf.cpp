// cairo's image backend, a peer a user could pick instead of the engine:
// the same figures as lines_perf.cpp and shapes_perf.cpp on a 1024x768
// surface of 32-bit pixels (RGB24) with antialiasing off, the colour set
// once. Before timing each figure is drawn once on a cleared surface and
// its pixels counted ("pixels"), to be held against the engine's count of
// the same figure (BM_limit_*, which stores exactly the engine's pixels).
// The engine's figures name these as "run:BM_cairo_*".
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "anchors.h"

namespace {

struct Canvas {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(s);
    Canvas() {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_set_line_width(cr, 1);
    }
    ~Canvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    // The pixels one drawing sets on a cleared surface.
    long count(const std::function<void()>& draw) {
        cairo_surface_flush(s);
        uint8_t* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        std::memset(d, 0, static_cast<size_t>(stride) * 768);
        cairo_surface_mark_dirty(s);
        draw();
        cairo_surface_flush(s);
        long n = 0;
        for (int y = 0; y < 768; ++y) {
            const uint32_t* r = reinterpret_cast<const uint32_t*>(d + y * stride);
            for (int x = 0; x < 1024; ++x) n += (r[x] & 0xFFFFFF) != 0;
        }
        return n;
    }
};

void run(benchmark::State& st, Canvas& c, const std::function<void()>& draw) {
    st.counters["pixels"] = static_cast<double>(c.count(draw));
    for (auto _ : st) {
        draw();
        cairo_surface_flush(c.s);
        benchmark::ClobberMemory();
    }
}

// The lines of BM_seg: through the centre to 360 points around an n x n
// square, stroked through pixel centres.
void BM_cairo_line(benchmark::State& st, int n) {
    Canvas c;
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_BUTT);
    std::vector<double> v;
    const int h = n / 2;
    for (int i = 0; i < 360; ++i) {
        int t = i * 4 * n / 360, side = t / n, u = t % n - h;
        int vx = side == 0 ? h : side == 1 ? -u : side == 2 ? -h : u;
        int vy = side == 0 ? u : side == 1 ? h : side == 2 ? -u : -h;
        v.insert(v.end(), {512.5 - vx, 384.5 - vy, 512.5 + vx, 384.5 + vy});
    }
    size_t i = 0;
    run(st, c, [&] {
        cairo_move_to(c.cr, v[4 * i], v[4 * i + 1]);
        cairo_line_to(c.cr, v[4 * i + 2], v[4 * i + 3]);
        cairo_stroke(c.cr);
        if (++i == 360) i = 0;
    });
}

// An ellipse inscribed in a box at (200, 100), filled or outlined.
void ellipse_path(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, 200 + w / 2, 100 + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void BM_cairo_fellipse(benchmark::State& st, int d) {
    Canvas c;
    run(st, c, [&] {
        ellipse_path(c.cr, d, d * 3 / 4 + 1);
        cairo_fill(c.cr);
    });
}

void BM_cairo_circle(benchmark::State& st, int d) {
    Canvas c;
    run(st, c, [&] {
        ellipse_path(c.cr, d - 1, d - 1);  // the stroke runs through the outline's pixel centres
        cairo_stroke(c.cr);
    });
}

void BM_cairo_polygon(benchmark::State& st, std::vector<double> xy, bool winding) {
    Canvas c;
    cairo_set_fill_rule(c.cr, winding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    run(st, c, [&] {
        cairo_move_to(c.cr, xy[0], xy[1]);
        for (size_t k = 2; k < xy.size(); k += 2) cairo_line_to(c.cr, xy[k], xy[k + 1]);
        cairo_close_path(c.cr);
        cairo_fill(c.cr);
    });
}

void BM_cairo_rect(benchmark::State& st, int n) {
    Canvas c;
    run(st, c, [&] {
        cairo_rectangle(c.cr, 0, 0, n, n);
        cairo_fill(c.cr);
    });
}

}  // namespace

#define US ->Unit(benchmark::kMicrosecond)
BENCHMARK_CAPTURE(BM_cairo_line, seg100_x32, 100) US;
BENCHMARK_CAPTURE(BM_cairo_line, seg500_x32, 500) US;
BENCHMARK_CAPTURE(BM_cairo_fellipse, fellipse100_x32, 100) US;
BENCHMARK_CAPTURE(BM_cairo_fellipse, fellipse500_x32, 500) US;
BENCHMARK_CAPTURE(BM_cairo_circle, circle100_x32, 100) US;
BENCHMARK_CAPTURE(BM_cairo_polygon, triangle100_x32,
                  std::vector<double>{100, 100, 200, 100, 150, 200}, false)
US;
BENCHMARK_CAPTURE(BM_cairo_polygon, complex100_x32,
                  std::vector<double>{100, 100, 200, 200, 200, 100, 100, 200}, true)
US;
BENCHMARK_CAPTURE(BM_cairo_rect, rect500_x32, 500) US;
