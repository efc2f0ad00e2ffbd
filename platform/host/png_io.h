// PNG files of surfaces.
#pragma once

#include <string>

#include "raster/color.h"
#include "raster/surface.h"

namespace host {

// Writes a PNG of the pels as they show: Index8 pixels through the colour
// space's palette, Mono1 as black (0) and white (1), Xrgb32 as is (paletted
// where it has at most 256 colours). Returns false (and sets `error`) if
// the file cannot be written.
bool write_png(const std::string& path, const raster::Surface& surface, const raster::ColorSpace& cs,
               std::string* error = nullptr);

// Reads any PNG into an Xrgb32 surface (alpha dropped). Invalid surface on failure.
raster::Surface read_png(const std::string& path, std::string* error = nullptr);

}  // namespace host
