// Marker symbols: small figures centred on a point, scaled to a marker box.
//
// Each symbol is described once as thin strokes and filled polygons in a
// unit box [-1, 1] x [-1, 1] (y down), scaled to half the box width and
// height around the centre: strokes are thin lines with their last pixel,
// solids polygons through the same pel centres as their outline (which is
// drawn too, so that small solids keep their right and bottom edges). That
// description is the reference, draw_marker_reference.
//
// Drawing does not go through it. The pels of a symbol at a box size are
// worked out once, by drawing the reference into a scratch surface, and kept
// as spans about the centre; every marker after that is those spans written
// with the colour and mix, each pel once (so an xor mix inverts a pel where
// two strokes cross once, not twice). Boxes past kMarkerCacheBox pels are
// drawn by the reference.
#pragma once

#include <cstddef>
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

inline constexpr int kMarkerCacheBox = 64;

// Draw `symbol` centred on `centre` in a box of box_w x box_h pixels.
void draw_marker(Surface& dst, Point centre, Marker symbol, int box_w, int box_h, Pixel color,
                 Rop2 rop, const Region* clip);
// The same symbol at each of n centres.
void draw_markers(Surface& dst, const Point* centres, size_t n, Marker symbol, int box_w, int box_h,
                  Pixel color, Rop2 rop, const Region* clip);
// The slow, obvious form: the strokes and polygons drawn one by one.
void draw_marker_reference(Surface& dst, Point centre, Marker symbol, int box_w, int box_h,
                           Pixel color, Rop2 rop, const Region* clip);

}  // namespace raster
