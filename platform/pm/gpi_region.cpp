// Regions and the clip region. A region is made of world rectangles whose
// left and bottom edges belong to it and whose right and top edges do not;
// it is kept in flipped world space (gpi_objects.h) so that it means the
// same pels on any PS, and moved by the PS's base when it clips. A region
// that clips a PS cannot be destroyed; the PS lets go of it when it is
// replaced, when the PS is released and when the PS is destroyed.
#include "gpi_objects.h"

using pm::gpi::get_ps;
using pm::gpi::PS;
using pm::gpi::RegionObj;
namespace g = pm::gpi;

namespace {

raster::Rect flipped(const RECTL& r) {
    int x0 = PS::clampc(r.xLeft), x1 = PS::clampc(r.xRight);
    int y0 = PS::clampc(r.yBottom), y1 = PS::clampc(r.yTop);
    return raster::Rect{x0, -y1, x1, -y0}.normalized();
}

LONG complexity(const raster::Region& r) {
    if (r.empty()) return RGN_NULL;
    return r.rect_count() == 1 ? RGN_RECT : RGN_COMPLEX;
}

}  // namespace

HRGN APIENTRY GpiCreateRegion(HPS hps, LONG lCount, PRECTL arclRectangles) {
    PS* ps = g::call_ps(hps);
    if (!ps || lCount < 0 || (lCount > 0 && !arclRectangles)) return 0;
    auto obj = std::make_unique<RegionObj>();
    for (LONG i = 0; i < lCount; ++i) {
        raster::Rect r = flipped(arclRectangles[i]);
        if (!r.empty()) obj->rgn.unite(r);
    }
    return pm::add_object(std::move(obj));
}

BOOL APIENTRY GpiDestroyRegion(HPS hps, HRGN hrgn) {
    g::tick();
    (void)hps;
    RegionObj* r = pm::lookup<RegionObj>(hrgn);
    if (!r || r->clipping) return FALSE;
    return pm::handles().destroy(hrgn) ? TRUE : FALSE;
}

LONG APIENTRY GpiSetClipRegion(HPS hps, HRGN hrgn, PHRGN phrgnOld) {
    PS* ps = g::call_ps(hps);
    if (!ps) return RGN_ERROR;
    RegionObj* r = nullptr;
    if (hrgn) {
        r = pm::lookup<RegionObj>(hrgn);
        if (!r || (r->clipping && r->clipping != ps)) return RGN_ERROR;
    }
    HRGN old = ps->hclip_region;
    if (ps->clip_region) ps->clip_region->clipping = nullptr;
    ps->clip_region = r;
    ps->hclip_region = r ? hrgn : 0;
    if (r) r->clipping = ps;
    if (phrgnOld) *phrgnOld = old;
    ps->invalidate_clip();
    if (!r) return RGN_RECT;
    return complexity(r->rgn);
}

LONG APIENTRY GpiQueryRegionBox(HPS hps, HRGN hrgn, PRECTL prclBound) {
    (void)hps;
    RegionObj* r = pm::lookup<RegionObj>(hrgn);
    if (!r || !prclBound) return RGN_ERROR;
    raster::Rect b = r->rgn.bounds();
    *prclBound = {b.left, -b.bottom, b.right, -b.top};
    return complexity(r->rgn);
}
