// Thin line set-up shared by the stepping (line.cpp) and the clipper (line_clip.cpp).
#pragma once

#include <cstdint>

#include "geometry.h"

namespace raster::detail {

struct LineSetup {
    bool xmajor = true;
    int64_t D = 0, d = 0;  // major and minor lengths
    int sm = 1, sn = 1;    // major and minor directions
    int adj = 0;           // 0: halves round the minor offset up, 1: down
    int64_t amaj = 0, amin = 0;
    int64_t last = -1;     // last step drawn (-1: none)
};

LineSetup line_setup(Point a, Point b, bool last_pixel, uint8_t tie_bias);
int64_t line_minor_offset(const LineSetup& s, int64_t i);
Point line_pixel(const LineSetup& s, int64_t i);
// Steps [i0, i1] of the line (within 0 .. last) whose pixels lie in r; false if none.
bool line_clip_steps(const LineSetup& s, const Rect& r, int64_t& i0, int64_t& i1);

}  // namespace raster::detail
namespace raster {
class SpanSink;
}
namespace raster::detail {
// The line's pixels inside vis as spans.
void line_spans_in(Point a, Point b, bool last_pixel, uint8_t tie_bias, const Rect& vis, raster::SpanSink& out);

}  // namespace raster::detail
