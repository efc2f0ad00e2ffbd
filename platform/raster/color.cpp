#include "color.h"

namespace raster {

static Palette make16() {
    Palette p;
    static constexpr Rgb c[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                  0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) p.entries[i] = c[i];
    p.size = 16;
    return p;
}

// Index i and 255 - i hold complementary colours wherever they can, so an
// inverting raster operation (the index xor 0xFF) turns each colour into
// its complement, as 15 - i does on 16 colours: the standard colours 0-7 at
// the low end and 8-15 at the high end, the colour cube in the middle, and
// greys in pairs round it.
static Palette make256() {
    const Palette& std16 = standard_palette_16();
    Palette p;
    for (int i = 0; i < 8; ++i) {
        p.entries[i] = std16.entries[i];
        p.entries[248 + i] = std16.entries[8 + i];
    }
    for (int i = 0; i < 12; ++i) {
        int v = 8 + 10 * i;
        p.entries[8 + i] = rgb(v, v, v);
        p.entries[247 - i] = rgb(255 - v, 255 - v, 255 - v);
    }
    int n = 20;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) p.entries[n++] = rgb(r * 51, g * 51, b * 51);
    p.size = 256;
    return p;
}

const Palette& standard_palette_16() {
    static const Palette p = make16();
    return p;
}

const Palette& standard_palette_256() {
    static const Palette p = make256();
    return p;
}

// A missing or empty palette falls back to the standard one, so callers may read entry 0 and
// divide by the size.
static const Palette& palette_of(const ColorSpace& cs) {
    return cs.palette && cs.palette->size > 0 ? *cs.palette : standard_palette_256();
}

static int luminance(Rgb c) {
    return (red_of(c) * 30 + green_of(c) * 59 + blue_of(c) * 11) / 100;
}

static int distance2(Rgb a, Rgb b) {
    int dr = red_of(a) - red_of(b), dg = green_of(a) - green_of(b), db = blue_of(a) - blue_of(b);
    // Weighted towards green as the eye is; ties resolve to the lowest index.
    return dr * dr * 3 + dg * dg * 4 + db * db * 2;
}

Pixel nearest_pixel(const ColorSpace& cs, Rgb c) {
    c &= 0x00FFFFFFu;
    switch (cs.format) {
        case Format::Mono1:
            return luminance(c) >= 128 ? 1u : 0u;
        case Format::Xrgb32:
            return c;
        case Format::Index8:
            break;
    }
    const Palette& p = palette_of(cs);
    int best = 0, best_d = distance2(c, p.entries[0]);
    for (int i = 1; i < p.size && best_d != 0; ++i) {
        int d = distance2(c, p.entries[i]);
        if (d < best_d) best_d = d, best = i;
    }
    return static_cast<Pixel>(best);
}

Rgb pixel_rgb(const ColorSpace& cs, Pixel px) {
    switch (cs.format) {
        case Format::Mono1:
            return (px & 1) ? 0xFFFFFFu : 0u;
        case Format::Xrgb32:
            return px & 0x00FFFFFFu;
        case Format::Index8:
            break;
    }
    const Palette& p = palette_of(cs);
    return p.entries[(px & 0xFF) % static_cast<unsigned>(p.size)];
}

bool exact_color(const ColorSpace& cs, Rgb c) {
    c &= 0x00FFFFFFu;
    return pixel_rgb(cs, nearest_pixel(cs, c)) == c;
}

Pixel format_mask(Format f) {
    switch (f) {
        case Format::Mono1:
            return 1;
        case Format::Index8:
            return 0xFF;
        case Format::Xrgb32:
            return 0x00FFFFFF;
    }
    return 0xFF;
}

Pixel plane_mask(const ColorSpace& cs) {
    if (cs.format != Format::Index8) return format_mask(cs.format);
    // Grows m to the all-ones value that covers the highest index: 16 entries go through 1, 3, 7
    // to 15, and 20 entries go on to 31.
    int n = palette_of(cs).size;
    Pixel m = 1;
    while (static_cast<int>(m + 1) < n && m < 0xFF) m = (m << 1) | 1;
    return n <= 2 ? 1 : m;
}

}  // namespace raster
