// Helpers shared by the shape files.
#pragma once

#include "ellipse.h"
#include "span.h"

namespace raster::detail {

void ellipse_rows_into(const Rect& box, RowShape& s);
void round_rect_rows_into(const Rect& box, int corner_w, int corner_h, RowShape& s);
RowShape& scratch_rows();
void draw_rows(Surface& dst, const RowShape& s, const ShapeStyle& st, const Region* clip);

// Spans drawn with a solid pen.
class PenSink final : public SpanSink {
public:
    PenSink(Surface& d, Pixel c, Rop2 r, const Region* cl) : dst(d), color(c), rop(r), clip(cl) {}
    void spans(const Span* s, size_t n) override;
    Surface& dst;
    Pixel color;
    Rop2 rop;
    const Region* clip;
};

}  // namespace raster::detail
