// Arcs, splines and fillets: flattened by the engine (raster/curve.h) under
// the PS's arc parameters, then stroked, filled or collected into the open
// area or path.
//
// The arc parameters (P, Q, R, S) take a point (x, y) of the unit circle to
// (P x + R y, S x + Q y) in world space, times the call's multiplier; the
// world's y runs up and the device's down, so the device transform is
// (P, R; -S, -Q) and an angle counts counter-clockwise on the screen.
#include <cmath>

#include "gpi_objects.h"
#include "raster/curve.h"
#include "raster/span.h"

namespace pm::gpi {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The device arc transform of a PS at a world centre, in stroke coordinates.
raster::ArcTransform arc_at(const PS& ps, const POINTL& centre, FIXED multiplier) {
    double m = multiplier / 65536.0;
    raster::Point c = ps.dev(centre);
    raster::ArcTransform t;
    t.cx = c.x;
    t.cy = c.y;
    t.a = m * ps.at.arc.lP;
    t.b = m * ps.at.arc.lR;
    t.c = -m * ps.at.arc.lS;
    t.d = -m * ps.at.arc.lQ;
    return t;
}

double radians(FIXED degrees) {
    return degrees / 65536.0 * kPi / 180.0;
}

// The world point (rounded) that a device stroke-coordinate point stands for.
POINTL world_of(const PS& ps, raster::FixPoint p) {
    LONG dx = (p.x + 128) >> 8, dy = (p.y + 128) >> 8;
    return {dx - ps.base.x, ps.base.y - 1 - dy};
}

}  // namespace
}  // namespace pm::gpi

using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

LONG APIENTRY GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier) {
    g::tick();
    PS* ps = get_ps(hps);
    if (!ps || lControl < DRO_FILL || lControl > DRO_OUTLINEFILL || fxMultiplier < 0)
        return GPI_ERROR;
    raster::ArcTransform t = g::arc_at(*ps, ps->at.pos, fxMultiplier);
    if (g::Figures* f = g::collecting(*ps)) {
        // A closed figure of its own, through pel centres; the position stays.
        ps->fix.clear();
        raster::flatten_full_arc(t, ps->fix);
        f->close();
        for (size_t i = 0; i < ps->fix.size(); ++i) {
            raster::FixPoint p{ps->fix[i].x + 128, ps->fix[i].y + 128};
            if (i == 0)
                f->move_to(p);
            else
                f->c.add(p);
        }
        f->close();
        return GPI_OK;
    }
    if (!ps->ready()) return GPI_OK;
    ps->fix.clear();
    raster::flatten_full_arc(t, ps->fix);
    if (lControl & DRO_FILL) {
        raster::Paint paint;
        if (ps->area_paint(paint)) {
            for (raster::FixPoint& p : ps->fix) p.x += 128, p.y += 128;
            raster::fill_polygon(*ps->surface, ps->fix.data(), ps->fix.size(),
                                 raster::FillRule::Alternate, paint, ps->clip);
            for (raster::FixPoint& p : ps->fix) p.x -= 128, p.y -= 128;
        }
    }
    if (lControl & DRO_OUTLINE) {
        for (raster::FixPoint& p : ps->fix) p.x += 128, p.y += 128;
        g::stroke_fix_polyline(*ps, ps->fix.data(), ps->fix.size(), true);
    }
    return GPI_OK;
}

LONG APIENTRY GpiPartialArc(HPS hps, PPOINTL pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle,
                            FIXED fxSweepAngle) {
    g::tick();
    PS* ps = get_ps(hps);
    if (!ps || !pptlCenter || fxMultiplier < 0) return GPI_ERROR;
    raster::ArcTransform t = g::arc_at(*ps, *pptlCenter, fxMultiplier);
    ps->fix.clear();
    ps->fix.push_back(g::stroke_fix(*ps, ps->at.pos));
    raster::flatten_arc(t, g::radians(fxStartAngle), g::radians(fxSweepAngle), ps->fix);
    // The position moves to the arc's end.
    ps->at.pos = g::world_of(*ps, ps->fix.back());
    g::emit_curve(*ps, ps->fix.data(), ps->fix.size());
    return GPI_OK;
}

LONG APIENTRY GpiPointArc(HPS hps, PPOINTL pptl2) {
    // A circular arc through the current position, pptl2[0] and pptl2[1].
    g::tick();
    PS* ps = get_ps(hps);
    if (!ps || !pptl2) return GPI_ERROR;
    double x1 = ps->at.pos.x, y1 = ps->at.pos.y, x2 = pptl2[0].x, y2 = pptl2[0].y, x3 = pptl2[1].x,
           y3 = pptl2[1].y;
    double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    if (std::fabs(d) < 1e-9) {
        POINTL end = pptl2[1];
        GpiLine(hps, &pptl2[0]);
        return GpiLine(hps, &end);
    }
    double ux = ((x1 * x1 + y1 * y1) * (y2 - y3) + (x2 * x2 + y2 * y2) * (y3 - y1) +
                 (x3 * x3 + y3 * y3) * (y1 - y2)) /
                d;
    double uy = ((x1 * x1 + y1 * y1) * (x3 - x2) + (x2 * x2 + y2 * y2) * (x1 - x3) +
                 (x3 * x3 + y3 * y3) * (x2 - x1)) /
                d;
    double r = std::hypot(x1 - ux, y1 - uy);
    double a1 = std::atan2(y1 - uy, x1 - ux), a2 = std::atan2(y2 - uy, x2 - ux),
           a3 = std::atan2(y3 - uy, x3 - ux);
    auto norm = [](double a) {
        while (a < 0) a += 2 * g::kPi;
        while (a >= 2 * g::kPi) a -= 2 * g::kPi;
        return a;
    };
    double sweep = norm(a3 - a1);
    if (norm(a2 - a1) > sweep) sweep -= 2 * g::kPi;  // the middle point lies the other way round
    raster::Point c =
        ps->dev(static_cast<LONG>(std::lround(ux)), static_cast<LONG>(std::lround(uy)));
    raster::ArcTransform t;
    t.cx = c.x + (ux - std::lround(ux));
    t.cy = c.y - (uy - std::lround(uy));
    t.a = r;
    t.d = -r;
    ps->fix.clear();
    ps->fix.push_back(g::stroke_fix(*ps, ps->at.pos));
    raster::flatten_arc(t, a1, sweep, ps->fix);
    ps->fix.back() = g::stroke_fix(*ps, pptl2[1]);
    ps->at.pos = pptl2[1];
    g::emit_curve(*ps, ps->fix.data(), ps->fix.size());
    return GPI_OK;
}

LONG APIENTRY GpiPolySpline(HPS hps, LONG lCount, PPOINTL aptlPoints) {
    g::tick();
    PS* ps = get_ps(hps);
    if (!ps || lCount < 0 || (lCount > 0 && !aptlPoints)) return GPI_ERROR;
    LONG used = lCount - lCount % 3;
    if (used == 0) return GPI_OK;
    ps->fix.clear();
    raster::FixPoint start = g::stroke_fix(*ps, ps->at.pos);
    ps->fix.push_back(start);
    raster::FixPoint prev = start;
    for (LONG i = 0; i < used; i += 3) {
        raster::FixPoint c1 = g::stroke_fix(*ps, aptlPoints[i]);
        raster::FixPoint c2 = g::stroke_fix(*ps, aptlPoints[i + 1]);
        raster::FixPoint e = g::stroke_fix(*ps, aptlPoints[i + 2]);
        raster::flatten_bezier(prev, c1, c2, e, ps->fix);
        prev = e;
    }
    ps->at.pos = aptlPoints[used - 1];
    g::emit_curve(*ps, ps->fix.data(), ps->fix.size());
    return GPI_OK;
}

LONG APIENTRY GpiPolyFillet(HPS hps, LONG lCount, PPOINTL aptlPoints) {
    g::tick();
    PS* ps = get_ps(hps);
    if (!ps || lCount < 0 || (lCount > 0 && !aptlPoints)) return GPI_ERROR;
    if (lCount == 0) return GPI_OK;
    // The control polygon: the current position and the points.
    std::vector<raster::FixPoint>& ctrl = ps->ctrl;
    ctrl.resize(static_cast<size_t>(lCount) + 1);
    ctrl[0] = g::stroke_fix(*ps, ps->at.pos);
    for (LONG i = 0; i < lCount; ++i)
        ctrl[static_cast<size_t>(i) + 1] = g::stroke_fix(*ps, aptlPoints[i]);
    ps->fix.clear();
    ps->fix.push_back(ctrl[0]);
    raster::flatten_fillet(ctrl.data(), ctrl.size(), ps->fix);
    ps->at.pos = aptlPoints[lCount - 1];
    g::emit_curve(*ps, ps->fix.data(), ps->fix.size());
    return GPI_OK;
}
