// The GPI side of the pairs (api_pairs.h), on a window PS over the whole
// screen, in red. World rows count up from the bottom (479 is the top row).
#define PM_KEEP_MAIN  // engine_perf has its own main

#include "api_pairs.h"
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
    return {};
}

}  // namespace perf::pairs
