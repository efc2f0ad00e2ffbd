// nearest_pixel behind a small cache, for the personalities' colour calls:
// a program sets the same few colours over and over, and on a palette
// display finding the nearest entry is a search.
//
// The cache is direct-mapped, one entry per hash of the colour, and an
// entry also remembers the colour space it was found in (format, palette
// and palette size: a restarted machine may reuse a palette's address), so
// surfaces of different formats share it safely. Single threaded, as the
// programs are.
#pragma once

#include "color.h"

namespace raster {

Pixel nearest_pixel_cached(const ColorSpace& cs, Rgb rgb);

}  // namespace raster
