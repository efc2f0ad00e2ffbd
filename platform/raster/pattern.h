// Patterns and paints: what a fill writes.
//
// A Pattern is an 8x8 tile of device pixels, aligned to a pattern origin in
// device coordinates (pixel (x, y) takes tile[(y - oy) & 7][(x - ox) & 7]).
// Solid colours are patterns too but are flagged so fills take the solid path.
// A mask (one bit per tile pixel, bit 7 of row byte = leftmost) marks the
// pixels a transparent pattern paints; the rest are left alone (hatch brushes
// in transparent background mode, PM's pattern symbols with a transparent
// background mix). Span and rectangle fills honour the mask; the ROP3 blits
// use the tile as an opaque pattern, as the display hardware did.
//
// Dithering: a colour the display cannot show is approximated by an 8x8
// ordered (Bayer) dither. For palettes the 64 cells are planned greedily, each
// cell taking the palette entry that brings the running mean of the cells so
// far nearest to the wanted colour; the 64 chosen entries are then sorted by
// brightness and laid out in Bayer threshold order, so a grey between dark and
// light grey becomes an even mesh of the two. On Mono1 the brightness is
// thresholded against the Bayer matrix directly.
//
// Hatch tiles (1 = hatch colour, 0 = background):
//   Horizontal  row 3 set             Vertical   column 3 set
//   FDiagonal   x == y  (\\\\)        BDiagonal  x + y == 7  (////)
//   Cross       row 3 and column 3    DiagCross  both diagonals
#pragma once

#include <array>
#include <cstdint>

#include "color.h"
#include "geometry.h"
#include "rop.h"

namespace raster {

enum class Hatch : uint8_t { Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross };

// The 8x8 Bayer matrix, values 0..63.
extern const uint8_t kBayer8[8][8];

struct Pattern {
    std::array<Pixel, 64> px{};  // row-major 8x8
    std::array<uint8_t, 8> mask{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    bool solid = true;
    bool transparent = false;  // honour `mask`

    static Pattern solid_pixel(Pixel p);
    // A solid colour, dithered (ordered 8x8 Bayer) when the display cannot show it exactly.
    // Dithers already made are kept, by colour and palette contents.
    static Pattern solid_color(const ColorSpace& cs, Rgb rgb);
    // The dither itself, worked out every call (the reference for the kept ones).
    static Pattern dither_color(const ColorSpace& cs, Rgb rgb);
    // 8 rows of 8 bits, MSB leftmost: 1 bits take `one`, 0 bits take `zero`
    // (or are left alone when `transparent_zero`).
    static Pattern mono(const uint8_t bits[8], Pixel one, Pixel zero,
                        bool transparent_zero = false);
    static Pattern hatch(Hatch h, Pixel fg, Pixel bg, bool transparent_bg);
    // Any 8x8 tile of pixels (a colour pattern brush).
    static Pattern tile(const Pixel pixels[64]);
    // The 8 row bytes of a hatch style.
    static std::array<uint8_t, 8> hatch_bits(Hatch h);

    // Tile pixel at tile coordinates (already relative to the origin).
    Pixel at(int x, int y) const { return px[(y & 7) * 8 + (x & 7)]; }
    bool painted(int x, int y) const {
        return !transparent || ((mask[y & 7] >> (7 - (x & 7))) & 1);
    }
};

// What a span or rectangle fill writes: a pattern combined with the
// destination through a ROP2, the pattern anchored at `origin`. `planes`
// limits the operation to the bits of a pixel the display has (plane_mask()).
struct Paint {
    const Pattern* pattern = nullptr;
    Point origin{};
    Rop2 rop = rop2::CopyPen;
    Pixel planes = 0xFFFFFFFFu;
};

}  // namespace raster
