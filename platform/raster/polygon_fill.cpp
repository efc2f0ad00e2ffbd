// Polygon fills on a surface: the scan converter feeding a fill sink.
#include "polygon.h"
#include "polygon_internal.h"
#include "span.h"

namespace raster {

using detail::single_contour;

void fill_contours(Surface& dst, const Contours& c, FillRule rule, const Paint& paint, const Region* clip) {
    Rect rows = dst.bounds();
    if (clip) rows = rows.intersected(clip->bounds());
    if (rows.empty()) return;
    FillSink sink(dst, paint, clip);
    polygon_spans(c, rule, sink, rows.top, rows.bottom);
}

void fill_polygon(Surface& dst, const Point* p, size_t n, FillRule rule, const Paint& paint,
                  const Region* clip) {
    fill_contours(dst, single_contour(p, n), rule, paint, clip);
}

void fill_polygon(Surface& dst, const FixPoint* p, size_t n, FillRule rule, const Paint& paint,
                  const Region* clip) {
    fill_contours(dst, single_contour(p, n), rule, paint, clip);
}

}  // namespace raster
