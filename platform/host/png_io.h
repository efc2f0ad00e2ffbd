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

// Reads any PNG (a regular file of at most 64 MB, at most 2^26 pixels) into
// an Xrgb32 surface (alpha dropped). Invalid surface on failure.
raster::Surface read_png(const std::string& path, std::string* error = nullptr);
// The same from a PNG's bytes; `name` is what messages call it.
raster::Surface read_png_bytes(const void* data, size_t size, const std::string& name,
                               std::string* error = nullptr);

}  // namespace host
