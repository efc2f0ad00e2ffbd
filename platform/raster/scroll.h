// Scrolling a rectangle of a surface.
//
// The pixels inside `area` move by (dx, dy); only pixels inside `area` (and
// the clip) change, pixels moved out of it are dropped, and the strip the
// move uncovers keeps its old contents. The returned region is that strip:
// the part of area (within the clip and the surface) that no moved pixel
// covered, for the caller to repaint. Overlap is handled by bit_blt.
#pragma once

#include "blit.h"

namespace raster {

Region scroll(Surface& s, const Rect& area, int dx, int dy, const Region* clip);

}  // namespace raster
