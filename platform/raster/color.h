// Colours: palettes, RGB to device pixel, and dithering of solid colours.
//
// RGB values in the engine are 0x00RRGGBB. The APIs' own colour words (the
// Windows COLORREF is 0x00BBGGRR) are converted by their layers.
#pragma once

#include <array>
#include <cstdint>

#include "surface.h"

namespace raster {

using Rgb = uint32_t;  // 0x00RRGGBB

struct Palette {
    std::array<Rgb, 256> entries{};
    int size = 0;
};

// The 16 colours of EGA/VGA in the usual order (0 black ... 7 light grey,
// 8 dark grey ... 15 white) and a 256-colour palette whose first 16 entries
// are those and the rest a colour cube and grey ramp.
const Palette& standard_palette_16();
const Palette& standard_palette_256();

// How a surface turns colours into pixels: its format and, for Index8, its palette.
struct ColorSpace {
    Format format = Format::Xrgb32;
    const Palette* palette = nullptr;
};

// Nearest device pixel (Mono1: 1 for light colours, 0 for dark).
Pixel nearest_pixel(const ColorSpace& cs, Rgb rgb);
// The RGB a device pixel shows.
Rgb pixel_rgb(const ColorSpace& cs, Pixel p);
// Whether the display shows this colour exactly.
bool exact_color(const ColorSpace& cs, Rgb rgb);

}  // namespace raster
