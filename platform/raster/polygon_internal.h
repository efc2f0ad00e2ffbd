// Contour helpers shared by the polygon files.
#pragma once

#include "polygon.h"

namespace raster::detail {

Contours single_contour(const FixPoint* p, size_t n);
Contours single_contour(const Point* p, size_t n);

}  // namespace raster::detail
