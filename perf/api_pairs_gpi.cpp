// The GPI side of the pairs (api_pairs.h), on a window PS over the whole
// screen, in red. World rows count up from the bottom (479 is the top row).
#define PM_KEEP_MAIN  // engine_perf has its own main

#include "api_pairs.h"
#include "gpi_mono_source.h"
#include "os2.h"
#include "pm/gpi_ps.h"

namespace perf::pairs {

namespace {

struct Ps {
    HPS hps = pm::open_window_ps(0, nullptr);
    Ps() { GpiSetColor(hps, CLR_RED); }
    ~Ps() { pm::close_window_ps(hps); }
};

// A full arc of half axes (p m, q m) round (320, 240).
Draw arc(LONG p, LONG q, LONG m, LONG control) {
    auto ps = std::make_shared<Ps>();
    ARCPARAMS ap{p, q, 0, 0};
    GpiSetArcParams(ps->hps, &ap);
    return [ps, m, control] {
        POINTL c{320, 240};
        GpiSetCurrentPosition(ps->hps, &c);
        GpiFullArc(ps->hps, control, MAKEFIXED(m, 0));
    };
}

}  // namespace

Draw gpi_figure(const std::string& name) {
    if (name == "circle100") return arc(1, 1, 100, DRO_OUTLINE);
    if (name == "fcircle100") return arc(1, 1, 100, DRO_FILL);
    if (name == "ellipse2x1") return arc(2, 1, 60, DRO_OUTLINE);
    if (name == "fellipse1x2") return arc(1, 2, 55, DRO_FILL);
    if (name == "box400x200") {
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL a{120, 140}, b{519, 339};
            GpiSetCurrentPosition(ps->hps, &a);
            GpiBox(ps->hps, DRO_FILL, &b, 0, 0);
        };
    }
    if (name == "blt64") {
        // 64 x 64 pels from the top left of the screen to (100, 100) from the top.
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL p[3] = {{100, 316}, {163, 379}, {0, 416}};
            GpiBitBlt(ps->hps, ps->hps, 3, p, ROP_SRCCOPY, BBO_IGNORE);
        };
    }
    if (name == "line600") {
        // 600 pels along a row: GPI lights both ends, GDI leaves its end out,
        // one pel on. A sloped line has no such twin: the one pel more moves
        // every step of GDI's line.
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL a{20, 479 - 40}, b{619, 479 - 40};
            GpiMove(ps->hps, &a);
            GpiLine(ps->hps, &b);
        };
    }
    if (name == "polyline") {
        // Slopes whose steps never fall halfway between two pels.
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL p[6] = {{100, 379}, {300, 419}, {500, 279}, {330, 129}, {140, 229}, {100, 379}};
            GpiMove(ps->hps, &p[0]);
            GpiPolyLine(ps->hps, 5, p + 1);
        };
    }
    if (name == "polyline_ties") {
        // Segments of slope 1/2 and 2, whose steps fall halfway between two
        // pels: both sides break those ties alike.
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL p[5] = {{100, 379}, {300, 279}, {400, 79}, {200, 179}, {100, 379}};
            GpiMove(ps->hps, &p[0]);
            GpiPolyLine(ps->hps, 4, p + 1);
        };
    }
    if (name == "star_winding") {
        // GPI's area and GDI's polygon take the pels on the star's edges by
        // different rules: an uneven pair (BM_uneven).
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL p[5] = {{300, 379}, {241, 198}, {395, 310}, {205, 310}, {359, 198}};
            GpiBeginArea(ps->hps, BA_NOBOUNDARY | BA_WINDING);
            GpiMove(ps->hps, &p[0]);
            GpiPolyLine(ps->hps, 4, p + 1);
            GpiEndArea(ps->hps);
        };
    }
    if (name == "partial_arc") {
        // A quarter of a circle of radius 100 from 0 to 90 degrees; the current
        // position starts on the arc, so no line leads to it. GPI flattens a
        // partial arc to a polygon inside the radius, GDI's Arc straddles it:
        // an uneven pair (BM_uneven).
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL c{320, 240}, s{420, 240};
            GpiSetCurrentPosition(ps->hps, &s);
            GpiPartialArc(ps->hps, &c, MAKEFIXED(100, 0), MAKEFIXED(0, 0), MAKEFIXED(90, 0));
        };
    }
    if (name == "pattern_box") {
        // The diagonal hatch both sides define alike; their vertical and
        // horizontal hatches differ in spacing.
        auto ps = std::make_shared<Ps>();
        GpiSetPattern(ps->hps, PATSYM_DIAG1);
        return [ps] {
            POINTL a{120, 140}, b{519, 339};
            GpiSetCurrentPosition(ps->hps, &a);
            GpiBox(ps->hps, DRO_FILL, &b, 0, 0);
        };
    }
    if (name == "patblt" || name == "patblt_hatch") {
        auto ps = std::make_shared<Ps>();
        if (name == "patblt_hatch") GpiSetPattern(ps->hps, PATSYM_DIAG1);
        return [ps] {
            POINTL p[2] = {{100, 216}, {299, 379}};
            GpiBitBlt(ps->hps, 0, 2, p, ROP_PATCOPY, BBO_IGNORE);
        };
    }
    if (name == "stretch2x") {
        // The 64 x 64 pels at the top left, doubled to 128 x 128 at (200, 100) from the top.
        auto ps = std::make_shared<Ps>();
        return [ps] {
            POINTL p[4] = {{200, 252}, {327, 379}, {0, 416}, {63, 479}};
            GpiBitBlt(ps->hps, ps->hps, 4, p, ROP_SRCCOPY, BBO_IGNORE);
        };
    }
    if (name == "mono64") {
        auto ps = std::make_shared<Ps>();
        auto src = std::make_shared<MonoSource>();
        return [ps, src] {
            POINTL p[4] = {{100, 316}, {163, 379}, {0, 0}, {63, 63}};
            GpiBitBlt(ps->hps, src->hps, 4, p, ROP_SRCCOPY, BBO_IGNORE);
        };
    }
    if (name == "text80" || name == "text80_opaque") {
        auto ps = std::make_shared<Ps>();
        GpiSetColor(ps->hps, CLR_BLACK);
        if (name == "text80_opaque") {
            GpiSetBackColor(ps->hps, CLR_WHITE);
            GpiSetBackMix(ps->hps, BM_OVERPAINT);
        }
        return [ps] {
            POINTL p{0, 200};
            GpiCharStringAt(ps->hps, &p, 80, (PCH)kSentence);
        };
    }
    if (name == "clip_fcircle100") {
        // The filled circle through a clip rectangle of 150 x 150 that cuts it.
        auto ps = std::make_shared<Ps>();
        RECTL r{250, 180, 400, 330};
        HRGN rgn = GpiCreateRegion(ps->hps, 1, &r);
        HRGN old = 0;
        GpiSetClipRegion(ps->hps, rgn, &old);
        ARCPARAMS ap{1, 1, 0, 0};
        GpiSetArcParams(ps->hps, &ap);
        return [ps] {
            POINTL c{320, 240};
            GpiSetCurrentPosition(ps->hps, &c);
            GpiFullArc(ps->hps, DRO_FILL, MAKEFIXED(100, 0));
        };
    }
    return {};
}

}  // namespace perf::pairs
