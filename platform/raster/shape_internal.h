// Helpers shared by the shape files.
#pragma once

#include <cstdint>

#include "ellipse.h"
#include "span.h"

namespace raster::detail {

// Rows [ylo, yhi) of the shape only (the drawing entry points pass the
// visible rows, plus one either side so the outline is right at the edges).
void ellipse_rows_into(const Rect& box, RowShape& s, int ylo = INT32_MIN, int yhi = INT32_MAX);
void round_rect_rows_into(const Rect& box, int corner_w, int corner_h, RowShape& s,
                          int ylo = INT32_MIN, int yhi = INT32_MAX);
// Rows worth computing for drawing: the visible ones and one more either side.
inline void visible_rows(const Surface& dst, const Region* clip, int& ylo, int& yhi) {
    Rect v = dst.bounds();
    if (clip) v = v.intersected(clip->bounds());
    ylo = v.top - 1;
    yhi = v.empty() ? v.top - 1 : v.bottom + 1;
}
RowShape& scratch_rows();
void draw_rows(Surface& dst, const RowShape& s, const ShapeStyle& st, const Region* clip);
// A whole ellipse inside the surface and the clip, straight to the pixels
// (ellipse_direct.cpp): false, with nothing drawn, when that does not apply.
bool ellipse_direct(Surface& dst, const Rect& box, const ShapeStyle& st, const Region* clip);
// The sweep of an arc (arc.cpp): whether a direction, in doubled
// coordinates about the centre with y up, lies between the radials.
struct Sweep {
    int64_t sx = 0, sy = 0, ex = 0, ey = 0;
    enum Kind { Full, Less, More, Half } kind = Full;

    bool in(int64_t px, int64_t py) const {
        if (kind == Full) return true;
        int64_t sp = sx * py - sy * px, pe = px * ey - py * ex;
        switch (kind) {
            case Less:
                return sp >= 0 && pe >= 0;
            case More:
                return sp >= 0 || pe >= 0;
            case Half:
                return sp >= 0;
            case Full:
                break;
        }
        return true;
    }
};
// The arc of a whole ellipse inside the surface and the clip, straight to
// the pixels (the outline walk with each pixel's direction tested); false,
// with nothing drawn, when that does not apply.
bool arc_direct(Surface& dst, const Rect& box, const Sweep& sw, const LinePen& pen,
                const Region* clip);
// Whether its row writers may use AVX-512 where the processor has it (on
// by default; tests turn it off to run the portable writers too).
void allow_ellipse_avx512(bool on);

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
