// Patterns and paints: what a fill writes.
//
// A Pattern is an 8x8 tile of device pixels, aligned to a pattern origin in
// device coordinates (pixel (x, y) takes tile[(y - oy) & 7][(x - ox) & 7]).
// Solid colours are patterns too but are flagged so fills take the solid path.
// A mask (one bit per tile pixel, bit 7 of row byte = leftmost) marks the
// pixels a transparent pattern paints; the rest are left alone (hatch brushes
// in transparent background mode, PM's pattern symbols with a transparent
// background mix).
#pragma once

#include <array>
#include <cstdint>

#include "color.h"
#include "geometry.h"
#include "rop.h"

namespace raster {

enum class Hatch : uint8_t { Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

struct Pattern {
    std::array<Pixel, 64> px{};  // row-major 8x8
    std::array<uint8_t, 8> mask{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    bool solid = true;
    bool transparent = false;  // honour `mask`

    static Pattern solid_pixel(Pixel p);
    // A solid colour, dithered (ordered 8x8 Bayer) when the display cannot show it exactly.
    static Pattern solid_color(const ColorSpace& cs, Rgb rgb);
    // 8 rows of 8 bits, MSB leftmost: 1 bits take `one`, 0 bits take `zero`.
    static Pattern mono(const uint8_t bits[8], Pixel one, Pixel zero, bool transparent_zero = false);
    static Pattern hatch(Hatch h, Pixel fg, Pixel bg, bool transparent_bg);
    Pixel at(int x, int y) const { return px[(y & 7) * 8 + (x & 7)]; }
};

// What a span or rectangle fill writes: a pattern combined with the
// destination through a ROP2, the pattern anchored at `origin`.
struct Paint {
    const Pattern* pattern = nullptr;
    Point origin{};
    Rop2 rop = rop2::CopyPen;
};

}  // namespace raster
