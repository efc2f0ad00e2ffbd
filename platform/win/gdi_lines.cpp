// The current position, lines and polylines.
//
// Thin pens (width 0 or 1) step the line in the engine, leaving out the last
// pixel as the platform always has, so that a chain of LineTo calls lights
// each joint once. Wider pens are stroked as polygons with round ends and
// joins, centred on the line.
#include <vector>

#include "gdi_objects.h"
#include "raster/wideline.h"

using namespace win;
using namespace win::gdi;

namespace win::gdi {

// Device points of a logical point list, in a buffer reused between calls.
std::vector<raster::Point>& device_points(const DC* dc, const POINT* p, int n, bool close) {
    static std::vector<raster::Point> buf;
    buf.resize(static_cast<size_t>(n) + (close ? 1 : 0));
    for (int i = 0; i < n; ++i) buf[i] = {p[i].x + dc->origin.x, p[i].y + dc->origin.y};
    if (close) buf[n] = buf[0];
    return buf;
}

raster::WidePen wide_pen_of(const Pen* pen, raster::LineJoin join) {
    raster::WidePen w;
    w.width = pen->width;
    w.cap = raster::LineCap::Round;
    w.join = join;
    return w;
}

}  // namespace win::gdi

DWORD FAR PASCAL MoveTo(HDC hdc, int x, int y) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return 0;
    raster::Point old = dc->st.pos;
    dc->st.pos = {x, y};
    dc->dash_pos = {};
    return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

DWORD FAR PASCAL GetCurrentPosition(HDC hdc) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return 0;
    return static_cast<DWORD>(MAKELONG(dc->st.pos.x, dc->st.pos.y));
}

BOOL FAR PASCAL LineTo(HDC hdc, int x, int y) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return FALSE;
    raster::Point from = dc->st.pos;
    dc->st.pos = {x, y};
    if (!dc->ready()) return FALSE;
    const Pen* pen = dc->st.pen;
    if (pen->null()) return TRUE;
    const raster::LinePen& lp = dc->pen_for_lines();
    raster::Point a = dc->to_device(from.x, from.y), b = dc->to_device(x, y);
    if (!pen->wide()) {
        raster::draw_line(*dc->surface, a, b, lp, dc->clip_ptr, &dc->dash_pos);
    } else {
        raster::Point pts[2] = {a, b};
        raster::draw_wide_polyline(*dc->surface, pts, 2, wide_pen_of(pen, raster::LineJoin::Round),
                                   false, dc->pen_paint(), dc->clip_ptr);
    }
    return TRUE;
}

BOOL FAR PASCAL Polyline(HDC hdc, const POINT FAR* lpPoints, int nCount) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !lpPoints || nCount < 2) return FALSE;
    if (!dc->ready()) return FALSE;
    const Pen* pen = dc->st.pen;
    if (pen->null()) return TRUE;
    const raster::LinePen& lp = dc->pen_for_lines();
    std::vector<raster::Point>& pts = device_points(dc, lpPoints, nCount, false);
    if (!pen->wide()) {
        raster::LineStyleState style{};
        raster::draw_polyline(*dc->surface, pts.data(), pts.size(), lp, dc->clip_ptr, &style);
    } else {
        raster::draw_wide_polyline(*dc->surface, pts.data(), pts.size(),
                                   wide_pen_of(pen, raster::LineJoin::Round), false, dc->pen_paint(),
                                   dc->clip_ptr);
    }
    return TRUE;
}
