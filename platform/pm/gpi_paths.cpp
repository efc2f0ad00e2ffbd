// Areas and paths. Between GpiBeginArea and GpiEndArea, or GpiBeginPath
// and GpiEndPath, lines, curves and boxes are collected as figures (in
// device space, pel centres) instead of drawn. An area is filled when it
// ends, its figures closed, and its boundary drawn with the line attributes
// when asked. A path waits after its end for one of: GpiModifyPath (made
// the outline of its wide stroke at the geometric line width), GpiFillPath
// (filled with the area attributes), GpiStrokePath, or GpiSetClipPath (its
// inside becomes the clip path, alone or met with the one in force); each
// of the last three consumes it.
#include "gpi_objects.h"
#include "raster/wideline.h"

namespace pm::gpi {
namespace {

raster::FillRule rule_of(LONG options) {
    return (options & 0x0002) ? raster::FillRule::Winding : raster::FillRule::Alternate;
}

void end_path(PS& ps) {
    ps.path.clear();
    ps.path_ready = false;
}

raster::WidePen wide_pen(const PS& ps) {
    raster::WidePen pen;
    pen.width = ps.at.line_width_geom > 1
                    ? static_cast<int>(std::min<LONG>(ps.at.line_width_geom, 1 << 16))
                    : 1;
    switch (ps.at.line_end) {
        case LINEEND_SQUARE:
            pen.cap = raster::LineCap::Square;
            break;
        case LINEEND_ROUND:
            pen.cap = raster::LineCap::Round;
            break;
        default:
            pen.cap = raster::LineCap::Flat;
            break;
    }
    switch (ps.at.line_join) {
        case LINEJOIN_ROUND:
            pen.join = raster::LineJoin::Round;
            break;
        case LINEJOIN_MITRE:
            pen.join = raster::LineJoin::Miter;
            break;
        default:
            pen.join = raster::LineJoin::Bevel;
            break;
    }
    return pen;
}

// Replaces the path's figures by the outline of their wide stroke.
void widen(PS& ps) {
    raster::WidePen pen = wide_pen(ps);
    ps.widened.clear();
    size_t at = 0;
    const raster::Contours& c = ps.path.c;
    for (size_t i = 0; i < c.counts.size(); ++i) {
        size_t n = static_cast<size_t>(c.counts[i]);
        if (n > 0)
            raster::stroke_wide_polyline(c.pts.data() + at, n, pen, ps.path.closed[i] != 0,
                                         ps.widened);
        at += n;
    }
    std::swap(ps.path.c, ps.widened);
    ps.path.closed.assign(ps.path.c.counts.size(), 1);
    ps.path.open = false;
}

}  // namespace
}  // namespace pm::gpi

using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

BOOL APIENTRY GpiBeginArea(HPS hps, ULONG flOptions) {
    PS* ps = g::call_ps(hps);
    if (!ps || ps->in_area) return FALSE;
    ps->in_area = true;
    ps->area_flags = flOptions;
    ps->area.clear();
    return TRUE;
}

LONG APIENTRY GpiEndArea(HPS hps) {
    PS* ps = g::call_ps(hps);
    if (!ps || !ps->in_area) return GPI_ERROR;
    ps->in_area = false;
    if (ps->in_path) {
        // An area inside a path adds its figures to the path, closed.
        ps->area.close();
        return GPI_OK;
    }
    g::Figures& f = ps->area;
    f.close();
    if (f.empty() || !ps->ready()) {
        f.clear();
        return GPI_OK;
    }
    raster::Paint paint;
    if (ps->area_paint(paint))
        raster::fill_contours(*ps->surface, f.c, g::rule_of(static_cast<LONG>(ps->area_flags)),
                              paint, ps->clip);
    if (ps->area_flags & BA_BOUNDARY) {
        size_t at = 0;
        for (int n : f.c.counts) {
            g::stroke_fix_polyline(*ps, f.c.pts.data() + at, static_cast<size_t>(n), true);
            at += static_cast<size_t>(n);
        }
    }
    f.clear();
    return GPI_OK;
}

BOOL APIENTRY GpiBeginPath(HPS hps, LONG idPath) {
    PS* ps = g::call_ps(hps);
    if (!ps || idPath != 1 || ps->in_path) return FALSE;
    ps->in_path = true;
    ps->path_ready = false;
    ps->path.clear();
    return TRUE;
}

BOOL APIENTRY GpiEndPath(HPS hps) {
    PS* ps = g::call_ps(hps);
    if (!ps || !ps->in_path) return FALSE;
    ps->in_path = false;
    ps->path.open = false;
    ps->path_ready = true;
    return TRUE;
}

BOOL APIENTRY GpiCloseFigure(HPS hps) {
    PS* ps = g::call_ps(hps);
    if (!ps || !ps->in_path) return FALSE;
    ps->path.close();
    return TRUE;
}

BOOL APIENTRY GpiModifyPath(HPS hps, LONG idPath, LONG lMode) {
    PS* ps = g::call_ps(hps);
    if (!ps || idPath != 1 || lMode != MPATH_STROKE || !ps->path_ready) return FALSE;
    g::widen(*ps);
    return TRUE;
}

LONG APIENTRY GpiFillPath(HPS hps, LONG idPath, LONG lOptions) {
    PS* ps = g::call_ps(hps);
    if (!ps || idPath != 1 || !ps->path_ready) return GPI_ERROR;
    raster::Paint paint;
    if (!ps->path.empty() && ps->ready() && ps->area_paint(paint))
        raster::fill_contours(*ps->surface, ps->path.c, g::rule_of(lOptions), paint, ps->clip);
    g::end_path(*ps);
    return GPI_OK;
}

LONG APIENTRY GpiStrokePath(HPS hps, LONG idPath, ULONG) {
    PS* ps = g::call_ps(hps);
    if (!ps || idPath != 1 || !ps->path_ready) return GPI_ERROR;
    g::widen(*ps);
    if (!ps->path.empty() && ps->ready()) {
        const raster::LinePen& pen = ps->line_pen();
        raster::Pattern solid = raster::Pattern::solid_pixel(pen.color);
        raster::Paint paint;
        paint.pattern = &solid;
        paint.rop = pen.rop;
        paint.planes = ps->planes();
        raster::fill_contours(*ps->surface, ps->path.c, raster::FillRule::Winding, paint, ps->clip);
    }
    g::end_path(*ps);
    return GPI_OK;
}

BOOL APIENTRY GpiSetClipPath(HPS hps, LONG idPath, LONG lOptions) {
    PS* ps = g::call_ps(hps);
    if (!ps) return FALSE;
    if (idPath == 0) {  // SCP_RESET
        ps->has_clip_path = false;
        ps->clip_path.clear();
        ps->invalidate_clip();
        return TRUE;
    }
    if (idPath != 1 || !ps->path_ready) return FALSE;
    ps->ready();
    raster::Region r = raster::region_from_contours(ps->path.c, g::rule_of(lOptions));
    r.translate(-ps->base.x, -ps->base.y);  // into flipped world space
    if ((lOptions & SCP_AND) && ps->has_clip_path)
        ps->clip_path.intersect(r);
    else
        ps->clip_path = std::move(r);
    ps->has_clip_path = true;
    ps->invalidate_clip();
    g::end_path(*ps);
    return TRUE;
}
