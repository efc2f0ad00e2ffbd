/*
 * Answers repeated colour lookups from one static table shared by all callers; a miss runs
 * nearest_pixel and overwrites the slot.
 */
#include "color_cache.h"

#include <cstdint>

namespace raster {

Pixel nearest_pixel_cached(const ColorSpace& cs, Rgb rgb) {
    struct Entry {
        const Palette* palette = nullptr;
        Rgb rgb = 0;
        Pixel pixel = 0;
        Format format = Format::Mono1;
        int size = 0;
        bool used = false;
    };
    static Entry cache[256];
    if (cs.format == Format::Xrgb32) return rgb & 0xFFFFFF;
    // The top 8 bits of the wrapped 32-bit product pick one of the 256 slots.
    uint32_t h = (rgb * 2654435761u) >> 24;
    Entry& e = cache[h];
    const int size = cs.palette ? cs.palette->size : 0;
    if (e.used && e.rgb == rgb && e.palette == cs.palette && e.format == cs.format && e.size == size)
        return e.pixel;
    e = {cs.palette, rgb, nearest_pixel(cs, rgb), cs.format, size, true};
    return e.pixel;
}

}  // namespace raster
