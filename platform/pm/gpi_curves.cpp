// Arcs, splines and fillets: flattened by the engine (raster/curve.h) under
// the PS's arc parameters, then stroked, filled or collected into the open
// area or path.
//
// The arc parameters (P, Q, R, S) take a point (x, y) of the unit circle to
// (P x + R y, S x + Q y) in world space, times the call's multiplier; the
// world's y runs up and the device's down, so the device transform is
// (P, R; -S, -Q) and an angle counts counter-clockwise on the screen.
//
// A full arc whose transform only stretches the axes by whole pels (every
// circle and upright ellipse of a whole multiplier) is the ellipse of a
// box: 2A + 1 by 2B + 1 pels round the centre pel, its inscribed ellipse
// running through the pels at the ends of both axes (raster/ellipse.h).
// Those are drawn by the ellipse rasteriser, with no polygon between, and
// light the same pels as the Windows side's Ellipse of that box. Tilted,
// sheared or fractional transforms, dashed outlines, paths and areas are
// flattened.
#include <algorithm>
#include <cmath>

#include "gpi_objects.h"
#include "raster/curve.h"
#include "raster/ellipse.h"
#include "raster/span.h"

namespace pm::gpi {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The largest arc radius, in pels, that is flattened rather than drawn as lines.
constexpr double kMaxReach = 1 << 22;
constexpr double kMaxArcSteps = 65536;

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

// The flattening tolerance of an arc: the engine's, unless that would take
// more than kMaxArcSteps segments -- only for radii far past what fixed
// point holds, or many turns of a large arc, which would cost memory and
// time without drawing anything better.
double arc_tolerance(const raster::ArcTransform& t, double sweep) {
    const double r = std::sqrt(t.a * t.a + t.b * t.b + t.c * t.c + t.d * t.d);
    const double s = std::sin(std::fabs(sweep) / kMaxArcSteps / 4);
    return std::max(raster::kDefaultTolerance, r * 2 * s * s);  // r (1 - cos(h / 2))
}

// A world coordinate as a LONG, held to the range.
LONG to_long(double v) {
    return static_cast<LONG>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// The largest half axis, in pels, drawn as the ellipse of a box (the box
// stays within the engine's coordinate limit).
constexpr double kMaxBoxAxis = 1 << 27;

// The box of an upright full arc with whole half axes; false for any other.
bool upright_box(const raster::ArcTransform& t, raster::Rect& box) {
    if (t.b != 0 || t.c != 0) return false;
    const double a = std::fabs(t.a), d = std::fabs(t.d);
    if (!(a >= 1 && d >= 1 && a <= kMaxBoxAxis && d <= kMaxBoxAxis)) return false;
    if (a != std::floor(a) || d != std::floor(d)) return false;
    const int ha = static_cast<int>(a), hb = static_cast<int>(d);
    const int cx = static_cast<int>(t.cx), cy = static_cast<int>(t.cy);
    box = {cx - ha, cy - hb, cx + ha + 1, cy + hb + 1};
    return true;
}

// An upright full arc drawn as the ellipse of its box; false, with nothing
// drawn, when the outline is dashed (the flattened stroke keeps its dashes).
bool full_arc_box(PS& ps, const raster::ArcTransform& t, LONG control) {
    raster::Rect box;
    if (!upright_box(t, box)) return false;
    const raster::LinePen& pen = ps.line_pen();
    const bool outline = (control & DRO_OUTLINE) != 0;
    if (outline && pen.dash && !pen.dash->solid()) return false;
    raster::Paint paint;
    raster::ShapeStyle style;
    style.brush = (control & DRO_FILL) && ps.area_paint(paint) ? &paint : nullptr;
    style.pen = outline ? &pen : nullptr;
    if (style.brush || style.pen) raster::draw_ellipse(*ps.surface, box, style, ps.clip);
    return true;
}

double radians(FIXED degrees) {
    return degrees / 65536.0 * kPi / 180.0;
}

// The arc of the PS's arc-parameter ellipse shape through a, b and c, from a
// through b to c: the points are taken back through the arc parameters to
// the plane where that ellipse is a circle, the circle through them is found
// there, and its centre and radius carried forward again. With the default
// parameters (1, 1, 0, 0) this is the circle through the three points. False
// when the points lie on one line, or so nearly that the circle is
// immense, or the parameters are flat.
bool arc_through(const PS& ps, const POINTL& a, const POINTL& b, const POINTL& c,
                 raster::ArcTransform& t, double& start, double& sweep) {
    const ARCPARAMS& ap = ps.at.arc;
    // Relative to a; the cross product in 128 bits is exact for any LONGs.
    const int64_t bx = int64_t{b.x} - a.x, by = int64_t{b.y} - a.y;
    const int64_t cx = int64_t{c.x} - a.x, cy = int64_t{c.y} - a.y;
    const __int128 cross = static_cast<__int128>(bx) * cy - static_cast<__int128>(by) * cx;
    const double det = double(ap.lP) * ap.lQ - double(ap.lR) * ap.lS;
    if (cross == 0 || det == 0) return false;
    // World (x, y) = (P u + R v, S u + Q v); back to (u, v).
    auto back = [&](double x, double y, double& u, double& v) {
        u = (ap.lQ * x - ap.lR * y) / det;
        v = (-ap.lS * x + ap.lP * y) / det;
    };
    double u2, v2, u3, v3;
    back(double(bx), double(by), u2, v2);
    back(double(cx), double(cy), u3, v3);
    // The circle through (0, 0), (u2, v2) and (u3, v3).
    const double d = 2 * (u2 * v3 - v2 * u3);
    const double n2 = u2 * u2 + v2 * v2, n3 = u3 * u3 + v3 * v3;
    const double uc = (v3 * n2 - v2 * n3) / d, vc = (u2 * n3 - u3 * n2) / d;
    const double r = std::hypot(uc, vc);
    // Points nearly on one line make a circle too large to flatten (or to
    // hold in fixed point); within the screen it is the two lines anyway.
    const double reach = r * std::sqrt(double(ap.lP) * ap.lP + double(ap.lQ) * ap.lQ +
                                       double(ap.lR) * ap.lR + double(ap.lS) * ap.lS);
    if (!(reach < kMaxReach)) return false;
    // Angles on that circle; the sweep runs from a to c the way that meets b.
    auto angle = [&](double u, double v) {
        double x = std::atan2(v - vc, u - uc);
        return x < 0 ? x + 2 * kPi : x;
    };
    auto turn = [](double x) { return x < 0 ? x + 2 * kPi : x; };
    start = angle(0, 0);
    sweep = turn(angle(u3, v3) - start);
    if (turn(angle(u2, v2) - start) > sweep) sweep -= 2 * kPi;
    // Forward again: centre in device stroke coordinates, axes scaled by r
    // (the world's y runs up, the device's down).
    const double wx = a.x + ap.lP * uc + ap.lR * vc, wy = a.y + ap.lS * uc + ap.lQ * vc;
    t.cx = ps.base.x + wx;
    t.cy = ps.base.y - 1 - wy;
    t.a = r * ap.lP;
    t.b = r * ap.lR;
    t.c = -r * ap.lS;
    t.d = -r * ap.lQ;
    return true;
}

}  // namespace
}  // namespace pm::gpi

using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

LONG APIENTRY GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier) {
    PS* ps = g::call_ps(hps);
    if (!ps || lControl < DRO_FILL || lControl > DRO_OUTLINEFILL || fxMultiplier < 0)
        return GPI_ERROR;
    raster::ArcTransform t = g::arc_at(*ps, ps->at.pos, fxMultiplier);
    if (g::Figures* f = g::collecting(*ps)) {
        // A closed figure of its own, through pel centres; the position stays.
        ps->fix.clear();
        raster::flatten_full_arc(t, ps->fix, g::arc_tolerance(t, 2 * g::kPi));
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
    if (!ps->ready() || g::full_arc_box(*ps, t, lControl)) return GPI_OK;
    ps->fix.clear();
    raster::flatten_full_arc(t, ps->fix, g::arc_tolerance(t, 2 * g::kPi));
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
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlCenter || fxMultiplier < 0) return GPI_ERROR;
    raster::ArcTransform t = g::arc_at(*ps, *pptlCenter, fxMultiplier);
    const double start = g::radians(fxStartAngle), sweep = g::radians(fxSweepAngle);
    ps->fix.clear();
    ps->fix.push_back(g::stroke_fix(*ps, ps->at.pos));
    raster::flatten_arc(t, start, sweep, ps->fix, g::arc_tolerance(t, sweep));
    // The position moves to the arc's end, worked out in the world (the
    // device points stop at the edge of fixed point); ties as the pels round.
    const double m = fxMultiplier / 65536.0, e = start + sweep;
    const ARCPARAMS& ap = ps->at.arc;
    const double ex = pptlCenter->x + m * (ap.lP * std::cos(e) + ap.lR * std::sin(e));
    const double ey = pptlCenter->y + m * (ap.lS * std::cos(e) + ap.lQ * std::sin(e));
    ps->at.pos = {g::to_long(std::floor(ex + 0.5)), g::to_long(std::ceil(ey - 0.5))};
    g::emit_curve(*ps, ps->fix.data(), ps->fix.size());
    return GPI_OK;
}

LONG APIENTRY GpiPointArc(HPS hps, PPOINTL pptl2) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptl2) return GPI_ERROR;
    raster::ArcTransform t;
    double start = 0, sweep = 0;
    if (!g::arc_through(*ps, ps->at.pos, pptl2[0], pptl2[1], t, start, sweep)) {
        // Three points on one line (or flat arc parameters): the two lines.
        POINTL end = pptl2[1];
        GpiLine(hps, &pptl2[0]);
        return GpiLine(hps, &end);
    }
    ps->fix.clear();
    raster::flatten_arc(t, start, sweep, ps->fix, g::arc_tolerance(t, sweep));
    // The ends exactly where the points are, not where rounding put them.
    ps->fix.front() = g::stroke_fix(*ps, ps->at.pos);
    ps->fix.back() = g::stroke_fix(*ps, pptl2[1]);
    ps->at.pos = pptl2[1];
    g::emit_curve(*ps, ps->fix.data(), ps->fix.size());
    return GPI_OK;
}

LONG APIENTRY GpiPolySpline(HPS hps, LONG lCount, PPOINTL aptlPoints) {
    PS* ps = g::call_ps(hps);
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
    PS* ps = g::call_ps(hps);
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
