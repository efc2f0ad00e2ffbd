// Thin line set-up shared by line.cpp, the steppers (line_step.cpp) and the clipper
// (line_clip.cpp).
#pragma once

#include <algorithm>
#include <cstdint>

#include "geometry.h"
#include "line.h"

namespace raster::detail {

struct LineSetup {
    bool xmajor = true;
    int64_t D = 0, d = 0;  // major and minor lengths
    int sm = 1, sn = 1;    // major and minor directions
    int adj = 0;           // 0: halves round the minor offset up, 1: down
    int64_t amaj = 0, amin = 0;
    int64_t last = -1;  // last step drawn (-1: none)
};

// Inline: it is most of the per-call cost of a short line.
inline LineSetup line_setup(Point a, Point b, bool last_pixel, uint8_t tie_bias) {
    LineSetup s;
    int64_t dx = static_cast<int64_t>(b.x) - a.x, dy = static_cast<int64_t>(b.y) - a.y;
    int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    s.xmajor = adx >= ady;
    s.D = s.xmajor ? adx : ady;
    s.d = s.xmajor ? ady : adx;
    int64_t dmaj = s.xmajor ? dx : dy, dmin = s.xmajor ? dy : dx;
    s.sm = dmaj < 0 ? -1 : 1;
    s.sn = dmin < 0 ? -1 : 1;
    int octant = (s.xmajor ? 0 : 1) | (dy < 0 ? 2 : 0) | (dx < 0 ? 4 : 0);
    bool toward_larger = (tie_bias >> octant) & 1;
    bool round_up = toward_larger != (s.sn < 0);
    s.adj = round_up ? 0 : 1;
    s.amaj = s.xmajor ? a.x : a.y;
    s.amin = s.xmajor ? a.y : a.x;
    s.last = last_pixel ? s.D : s.D - 1;
    return s;
}

int64_t line_minor_offset(const LineSetup& s, int64_t i);
Point line_pixel(const LineSetup& s, int64_t i);
// Steps [i0, i1] of the line (within 0 .. last) whose pixels lie in r; false if none.
bool line_clip_steps(const LineSetup& s, const Rect& r, int64_t& i0, int64_t& i1);
// True if every pixel of the line lies in r.
inline bool line_inside(const LineSetup& s, const Rect& r) {
    int64_t mlo = s.xmajor ? r.left : r.top, mhi = (s.xmajor ? r.right : r.bottom) - 1;
    int64_t nlo = s.xmajor ? r.top : r.left, nhi = (s.xmajor ? r.bottom : r.right) - 1;
    int64_t ej = s.amaj + s.sm * s.D, en = s.amin + s.sn * s.d;
    return std::min(s.amaj, ej) >= mlo && std::max(s.amaj, ej) <= mhi &&
           std::min(s.amin, en) >= nlo && std::max(s.amin, en) <= nhi;
}

// Pixel position and error term r = (2*i*d + D - adj) mod 2D of step i.
struct Start {
    int x, y;
    int64_t r;
};
Start start_at_slow(const LineSetup& s, int64_t i);
inline Start start_at(const LineSetup& s, int64_t i) {
    if (i != 0 || s.D == 0) return start_at_slow(s, i);
    Start st;
    st.x = static_cast<int>(s.xmajor ? s.amaj : s.amin);
    st.y = static_cast<int>(s.xmajor ? s.amin : s.amaj);
    st.r = s.D - s.adj;
    return st;
}

// The steppers (line_step.cpp): steps [i0, i1], all inside the surface.
struct RopPair;
// A line without a clip whose ends both lie on the surface (solid, or
// dashed on an 8- or 32-bit surface), drawn without the general set-up (most of a short line's cost);
// false if the line is not such a line, and nothing was done.
bool quick_line(Surface& dst, Point a, Point b, const LinePen& pen, LineStyleState* style);
void draw_steps_solid(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& rp);
void draw_steps_dashed(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on,
                       const RopPair* gap, const DashPattern& dp, uint32_t pos0);

}  // namespace raster::detail
namespace raster {
class SpanSink;
}
namespace raster::detail {
// The line's pixels inside vis as spans.
void line_spans_in(Point a, Point b, bool last_pixel, uint8_t tie_bias, const Rect& vis,
                   raster::SpanSink& out);

}  // namespace raster::detail
