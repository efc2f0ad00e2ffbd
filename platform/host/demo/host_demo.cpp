// The host demo: draws a test pattern on the emulated screen with plain
// per-pixel code (palette bars, gradients, checks, a circle, a diagonal
// cross), writes demo.png into --screenshots (or the current directory) and
// prints its path. With --window the picture stays up for a few seconds, or
// until the window is closed or a key is pressed.
#include <cmath>
#include <cstdio>

#include "host/machine.h"
#include "raster/color.h"

namespace {

// The device pixel nearest to an RGB colour on this screen (plain search;
// the demo must not depend on the raster drawing code).
raster::Pixel nearest(const host::Machine& m, raster::Rgb c) {
    if (m.color_space().format == raster::Format::Xrgb32) return c;
    const raster::Palette& p = m.palette();
    int best = 0;
    long best_d = -1;
    for (int i = 0; i < p.size; ++i) {
        long dr = static_cast<long>((p.entries[i] >> 16) & 0xFF) - ((c >> 16) & 0xFF);
        long dg = static_cast<long>((p.entries[i] >> 8) & 0xFF) - ((c >> 8) & 0xFF);
        long db = static_cast<long>(p.entries[i] & 0xFF) - (c & 0xFF);
        long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) best = i, best_d = d;
    }
    return static_cast<raster::Pixel>(best);
}

raster::Rgb rgb(int r, int g, int b) { return static_cast<raster::Rgb>(r << 16 | g << 8 | b); }

void draw(host::Machine& m) {
    raster::Surface& s = m.screen();
    const int w = s.width(), h = s.height();
    const bool indexed = s.format() == raster::Format::Index8;
    const int colors = indexed ? m.palette().size : 16;
    const raster::Pixel black = nearest(m, 0), white = nearest(m, 0xFFFFFF);

    // Top quarter: one bar per palette entry (16), or 16 columns x 16 rows of 256.
    const int bars_h = h / 4;
    for (int y = 0; y < bars_h; ++y)
        for (int x = 0; x < w; ++x) {
            int i;
            if (colors <= 16) i = x * 16 / w;
            else i = (y * 16 / bars_h) * 16 + x * 16 / w;
            if (indexed) s.set_pixel(x, y, static_cast<raster::Pixel>(i));
        }
    if (!indexed) {  // true colour: the 16 standard colours
        const raster::Palette& p16 = raster::standard_palette_16();
        for (int y = 0; y < bars_h; ++y)
            for (int x = 0; x < w; ++x) s.set_pixel(x, y, p16.entries[x * 16 / w]);
    }

    // Second quarter: red, green, blue and grey gradients (nearest colour on indexed screens).
    const int grad_y = bars_h, grad_h = h / 4;
    for (int y = 0; y < grad_h; ++y) {
        int band = y * 4 / grad_h;
        for (int x = 0; x < w; ++x) {
            int v = x * 255 / (w - 1);
            raster::Rgb c = band == 0 ? rgb(v, 0, 0) : band == 1 ? rgb(0, v, 0) : band == 2 ? rgb(0, 0, v) : rgb(v, v, v);
            s.set_pixel(x, grad_y + y, nearest(m, c));
        }
    }

    // Lower half: checkerboards of growing cell size on the left, a circle and a cross on the right.
    const int low_y = grad_y + grad_h, low_h = h - low_y;
    for (int y = 0; y < low_h; ++y)
        for (int x = 0; x < w / 2; ++x) {
            int cell = 1 << (x * 4 / (w / 2));  // 1, 2, 4, 8 pixel checks
            bool on = ((x / cell) + (y / cell)) & 1;
            s.set_pixel(x, low_y + y, on ? white : black);
        }
    const int cx = w * 3 / 4, cy = low_y + low_h / 2, r = std::min(w / 4, low_h / 2) - 8;
    const raster::Pixel fill = nearest(m, 0x0000FF), ring = nearest(m, 0xFFFF00), cross = nearest(m, 0xFF0000);
    for (int y = low_y; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            long dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
            raster::Pixel p = nearest(m, 0x808080);
            if (d2 <= static_cast<long>(r) * r) p = fill;
            if (d2 <= static_cast<long>(r) * r && d2 >= static_cast<long>(r - 4) * (r - 4)) p = ring;
            if (std::abs(dx) == std::abs(dy) && std::abs(dx) <= r / 2) p = cross;
            s.set_pixel(x, y, p);
        }
    // A one-pixel white frame round the screen, to check edges.
    for (int x = 0; x < w; ++x) s.set_pixel(x, 0, white), s.set_pixel(x, h - 1, white);
    for (int y = 0; y < h; ++y) s.set_pixel(0, y, white), s.set_pixel(w - 1, y, white);
    m.present();
}

}  // namespace

int main(int argc, char** argv) {
    return host::run_main(argc, argv, [] {
        host::Machine& m = host::machine();
        draw(m);
        std::string error;
        const std::string path = m.screenshot_path("demo.png");
        if (!m.screenshot("demo.png", &error)) {
            std::fprintf(stderr, "host_demo: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", path.c_str());
        if (m.has_window()) {
            // Show the picture for five seconds, or until closed or a key is pressed.
            const uint32_t until = m.ms_counter() + 5000;
            host::Event ev;
            while (static_cast<int32_t>(until - m.ms_counter()) > 0) {
                if (!m.wait_event(ev, static_cast<int>(until - m.ms_counter()))) continue;
                if (ev.type == host::EventType::Quit || ev.type == host::EventType::KeyDown) break;
            }
        }
        return 0;
    }, host::WindowChoice::Off);
}
