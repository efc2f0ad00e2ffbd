// Marker symbols: small figures centred on a point, scaled to a marker box.
//
// Each symbol is described once as thin strokes and filled polygons in a
// unit box [-1, 1] x [-1, 1] (y down), then scaled to half the box width and
// height around the centre and drawn with the pen's colour and mix: strokes
// as thin lines with their last pixel, solids as polygons.
#pragma once

#include <cstdint>

#include "line.h"
#include "polygon.h"
#include "region.h"
#include "surface.h"

namespace raster {

enum class Marker : uint8_t {
    Cross,
    Plus,
    Diamond,
    Square,
    SixPointStar,
    EightPointStar,
    SolidDiamond,
    SolidSquare,
    Dot,
    SmallCircle,
    Blank,
};

// Draw `symbol` centred on `centre` in a box of box_w x box_h pixels.
void draw_marker(Surface& dst, Point centre, Marker symbol, int box_w, int box_h, Pixel color,
                 Rop2 rop, const Region* clip);

}  // namespace raster
