// Colours: palettes, RGB to device pixel, and dithering of solid colours.
//
// RGB values in the engine are 0x00RRGGBB. The APIs' own colour words (the
// Windows COLORREF is 0x00BBGGRR) are converted by their layers.
//
// The standard 16-colour palette, index: colour (RGB)
//    0 black        000000     8 dark grey    808080
//    1 dark red     800000     9 red          FF0000
//    2 dark green   008000    10 green        00FF00
//    3 dark yellow  808000    11 yellow       FFFF00
//    4 dark blue    000080    12 blue         0000FF
//    5 dark magenta 800080    13 magenta      FF00FF
//    6 dark cyan    008080    14 cyan         00FFFF
//    7 light grey   C0C0C0    15 white        FFFFFF
// In this order index i and 15 - i are (roughly) complementary colours, so an
// inverting raster operation on a 4-plane display turns black into white and
// red into cyan, as on the hardware.
//
// The 256-colour palette keeps that rule with 255 - i: the standard colours
// 0-7 at entries 0-7 and 8-15 at entries 248-255, greys 8, 18, ... 118 at
// 8-19 and their complements 247, 237, ... 137 at 247-236, and a 6x6x6
// colour cube at 20-235 (index 20 + 36 r + 6 g + b, levels 0, 51, 102, 153,
// 204, 255), whose colour at 255 - i is the complement of the one at i.
//
// A display with 16 colours has 4 planes: raster operations work on the low
// 4 bits of the index only (plane_mask() gives 0x0F) and never produce an
// index above 15.
#pragma once

#include <array>
#include <cstdint>

#include "surface.h"

namespace raster {

using Rgb = uint32_t;  // 0x00RRGGBB

constexpr Rgb rgb(int r, int g, int b) {
    return (static_cast<Rgb>(r & 0xFF) << 16) | (static_cast<Rgb>(g & 0xFF) << 8) |
           static_cast<Rgb>(b & 0xFF);
}
constexpr int red_of(Rgb c) { return (c >> 16) & 0xFF; }
constexpr int green_of(Rgb c) { return (c >> 8) & 0xFF; }
constexpr int blue_of(Rgb c) { return c & 0xFF; }

struct Palette {
    std::array<Rgb, 256> entries{};
    int size = 0;
};

const Palette& standard_palette_16();
const Palette& standard_palette_256();

// How a surface turns colours into pixels: its format and, for Index8, its
// palette (nullptr: the 256-colour standard palette).
struct ColorSpace {
    Format format = Format::Xrgb32;
    const Palette* palette = nullptr;
};

// Nearest device pixel (Mono1: 1 for light colours, 0 for dark; Index8: the
// palette entry nearest in RGB; Xrgb32: the colour itself).
Pixel nearest_pixel(const ColorSpace& cs, Rgb rgb);
// The RGB a device pixel shows.
Rgb pixel_rgb(const ColorSpace& cs, Pixel p);
// Whether the display shows this colour exactly.
bool exact_color(const ColorSpace& cs, Rgb rgb);
// The bits of a pixel value that exist on this display (Mono1 1, 16 colours
// 0x0F, 256 colours 0xFF, true colour 0x00FFFFFF). Raster operations are
// limited to these bits.
Pixel plane_mask(const ColorSpace& cs);
// The bits of a pixel that exist in a format (without knowing its palette).
Pixel format_mask(Format f);

}  // namespace raster
