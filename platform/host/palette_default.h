#pragma once

#include "raster/color.h"

namespace host {

// The palette of a display with this many colours (16 or 256).
const raster::Palette& default_palette(int colors);

}  // namespace host
