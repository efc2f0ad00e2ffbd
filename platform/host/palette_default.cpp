// The display palettes the machine starts with: the 16 EGA/VGA colours and,
// for 256-colour modes, those followed by a 6x6x6 colour cube and a grey ramp.
#include "palette_default.h"

namespace host {

namespace {

raster::Palette make(int colors) {
    static constexpr raster::Rgb c16[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                            0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                            0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    raster::Palette p;
    for (int i = 0; i < 16; ++i) p.entries[i] = c16[i];
    p.size = 16;
    if (colors <= 16) return p;
    int n = 16;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.entries[n++] = static_cast<raster::Rgb>((r * 51) << 16 | (g * 51) << 8 | (b * 51));
    for (int i = 0; i < 24; ++i) {
        int v = 8 + 10 * i;
        p.entries[n++] = static_cast<raster::Rgb>(v << 16 | v << 8 | v);
    }
    p.size = 256;
    return p;
}

}  // namespace

const raster::Palette& default_palette(int colors) {
    static const raster::Palette p16 = make(16), p256 = make(256);
    return colors <= 16 ? p16 : p256;
}

}  // namespace host
