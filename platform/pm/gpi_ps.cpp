// Presentation spaces: window (micro) PSs for the window layer, normal PSs
// on memory device contexts, their device and clip, resetting and erasing.
#include <algorithm>

#include "gpi_objects.h"
#include "host/machine.h"
#include "raster/span.h"

namespace pm::gpi {

// Geometry generation shared by every PS. A PS records it in refresh(), and ready() compares the
// two, so one increment makes them all recompute at their next use.
uint32_t PS::g_epoch = 1;

namespace {
WindowQuery g_query = nullptr;
}  // namespace

// Leaves the PS with no bitmap. The invalidated clip makes its next ready() run refresh(), which
// drops the surface pointer into this bitmap and sets `gone`.
Bitmap::~Bitmap() {
    if (selected_in) {
        selected_in->bitmap = nullptr;
        selected_in->hbm = 0;
        selected_in->invalidate_clip();
    }
}

RegionObj::~RegionObj() {
    if (clipping) {
        clipping->clip_region = nullptr;
        clipping->hclip_region = 0;
        clipping->invalidate_clip();
    }
}

// The bitmap goes out of the PS along with the DC, and its back pointer is cleared too, so it can
// be selected again elsewhere.
DC::~DC() {
    if (ps) {
        ps->dc = nullptr;
        ps->hdc = 0;
        if (ps->bitmap) ps->bitmap->selected_in = nullptr;
        ps->bitmap = nullptr;
        ps->hbm = 0;
        ps->invalidate_clip();
    }
}

// Bitmap, DC and clip region outlive the PS and are only unlinked; the logical fonts in `lcids`
// belong to it and are destroyed with it.
PS::~PS() {
    if (bitmap) bitmap->selected_in = nullptr;
    if (dc) dc->ps = nullptr;
    if (clip_region) clip_region->clipping = nullptr;
    for (LHANDLE h : lcids)
        if (h) handles().destroy(h);
}

// Corners may come in any order, and both are inside the box, hence the extra pel. With base (10,
// 100), corners (2, 3) and (5, 7) give left 12, top 92, right 16, bottom 97: 4 by 5 pixels.
raster::Rect PS::dev_box(LONG x0, LONG y0, LONG x1, LONG y1) const {
    LONG lx = std::min(x0, x1), hx = std::max(x0, x1);
    LONG ly = std::min(y0, y1), hy = std::max(y0, y1);
    return {base.x + clampc(lx), base.y - 1 - clampc(hy), base.x + clampc(hx) + 1,
            base.y - clampc(ly)};
}

// Right and top are exclusive here, so nothing is added, and the corners are not sorted. With base
// (10, 100), x 2 to 5 and y 3 to 7 give left 12, top 93, right 15, bottom 97: 3 by 4 pixels.
raster::Rect PS::dev_rect(const RECTL& r) const {
    return {base.x + clampc(r.xLeft), base.y - clampc(r.yTop), base.x + clampc(r.xRight),
            base.y - clampc(r.yBottom)};
}

bool PS::refresh() {
    epoch = g_epoch;
    clip_valid = true;
    raster::ColorSpace now{};
    if (window) {
        host::Machine& m = host::machine();
        surface = &m.screen();
        now = m.color_space();
        WindowGeometry g;
        bool ok = true;
        // With no query installed, a window PS covers the whole screen.
        if (g_query) {
            ok = g_query(hwnd, g);
        } else {
            g.rect = surface->bounds();
            g.visible = raster::Region(surface->bounds());
        }
        gone = !ok;
        rect = g.rect;
        vis = std::move(g.visible);
        vis.intersect(surface->bounds());
        if (paint) vis.intersect(update);
    } else if (bitmap) {
        surface = &bitmap->surface;
        if (surface->format() == raster::Format::Mono1)
            now = {raster::Format::Mono1, nullptr};
        else
            now = {surface->format(), host::machine().color_space().palette};
        rect = surface->bounds();
        vis = raster::Region(rect);
        gone = false;
    } else {
        surface = nullptr;
        rect = {};
        vis.clear();
        gone = true;
    }
    // Only a change of format or palette makes the stored pixel values wrong; a window that merely
    // moves keeps them.
    if (now.format != cs.format || now.palette != cs.palette) {
        cs = now;
        stale = ~0u;
    }
    base = {rect.left, rect.bottom};
    eff = vis;
    // Works on a copy: the region object must stay in flipped world space, because a later refresh
    // may move it by a different base.
    if (clip_region) {
        raster::Region r = clip_region->rgn;
        r.translate(base.x, base.y);
        eff.intersect(r);
    }
    if (has_clip_path) {
        raster::Region r = clip_path;
        r.translate(base.x, base.y);
        eff.intersect(r);
    }
    clip_empty = eff.empty();
    // A null `clip` tells the drawing calls that the whole surface is open. That holds only when
    // the one remaining rectangle equals the surface bounds; otherwise they get `eff`.
    bool whole = surface && !clip_region && !has_clip_path && eff.rect_count() == 1 &&
                 eff.bounds() == surface->bounds();
    clip = whole ? nullptr : &eff;
    return !gone && !clip_empty;
}

namespace {

// Also abandons an open area or path and the saved attribute stack. The clip region, logical fonts
// and colour table are left alone.
void reset_attrs(PS& ps) {
    ps.at = Attrs{};
    ps.pushed.clear();
    ps.stale = ~0u;
    ps.dash_pos = {};
    ps.has_clip_path = false;
    ps.clip_path.clear();
    ps.in_area = false;
    ps.area.clear();
    ps.in_path = false;
    ps.path_ready = false;
    ps.path.clear();
    ps.invalidate_clip();
}

void reset_colors(PS& ps) {
    ps.colors.assign(16, 0);
    static constexpr raster::Rgb kDefault[16] = {
        0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF, 0xFFFF00, 0x000000,
        0x808080, 0x000080, 0x800000, 0x800080, 0x008000, 0x008080, 0x808000, 0xC0C0C0};
    std::copy(std::begin(kDefault), std::end(kDefault), ps.colors.begin());
    ps.default_colors = true;
    ps.stale = ~0u;
}

std::unique_ptr<PS> new_ps() {
    auto ps = std::make_unique<PS>();
    ps->pushed.reserve(16);
    reset_colors(*ps);
    return ps;
}

}  // namespace

void reset_ps_colors(PS& ps) {
    reset_colors(ps);
}

}  // namespace pm::gpi

namespace pm {

using gpi::PS;

WindowQuery set_window_query(WindowQuery query) {
    WindowQuery old = gpi::g_query;
    gpi::g_query = query;
    invalidate_geometry();
    return old;
}

// No PS is visited; each notices the new number in ready(). Zero is skipped on wrap-around because
// it is the epoch a new PS starts with.
void invalidate_geometry() {
    if (++PS::g_epoch == 0) PS::g_epoch = 1;
}

// A null `update` gives an ordinary window PS. An empty region still makes a paint PS, one whose
// clip is empty so nothing draws.
HPS open_window_ps(HWND hwnd, const raster::Region* update) {
    auto ps = gpi::new_ps();
    ps->window = true;
    ps->hwnd = hwnd;
    if (update) {
        ps->paint = true;
        ps->update = *update;
    }
    return add_object(std::move(ps));
}

bool close_window_ps(HPS hps) {
    PS* ps = gpi::get_ps(hps);
    if (!ps || !ps->window) return false;
    return handles().destroy(hps);
}

HWND window_of_ps(HPS hps) {
    PS* ps = gpi::get_ps(hps);
    return ps && ps->window ? ps->hwnd : 0;
}

// The result of ready() is ignored on purpose of the test below: an empty clip still yields a
// view, while a missing device does not. The view points into the PS, so it must not outlive it,
// and a later refresh rewrites the clip region it refers to.
bool get_device_view(HPS hps, DeviceView& out) {
    PS* ps = gpi::get_ps(hps);
    if (!ps) return false;
    ps->ready();
    if (ps->gone || !ps->surface) return false;
    out.surface = ps->surface;
    out.rect = ps->rect;
    out.clip = &ps->eff;
    out.color_space = ps->cs;
    return true;
}

}  // namespace pm

using pm::gpi::get_ps;
using pm::gpi::PS;

HPS APIENTRY GpiCreatePS(HAB, HDC hdc, PSIZEL psizlSize, ULONG flOptions) {
    pm::gpi::tick();
    auto ps = pm::gpi::new_ps();
    if (psizlSize) ps->size = *psizlSize;
    HPS h = pm::add_object(std::move(ps));
    // Association looks the PS up by handle, so it can only follow add_object().
    if (h && (flOptions & GPIA_ASSOC) && hdc) GpiAssociate(h, hdc);
    return h;
}

BOOL APIENTRY GpiDestroyPS(HPS hps) {
    pm::gpi::tick();
    PS* ps = get_ps(hps);
    if (!ps || ps->window) return FALSE;  // window PSs go back through WinReleasePS
    return pm::handles().destroy(hps) ? TRUE : FALSE;
}

BOOL APIENTRY GpiAssociate(HPS hps, HDC hdc) {
    pm::gpi::tick();
    PS* ps = get_ps(hps);
    if (!ps || ps->window) return FALSE;
    // A zero device context dissociates. The selected bitmap is reached through the DC, so it is
    // released as well.
    if (hdc == 0) {
        if (!ps->dc) return FALSE;
        if (ps->bitmap) ps->bitmap->selected_in = nullptr;
        ps->bitmap = nullptr;
        ps->hbm = 0;
        ps->dc->ps = nullptr;
        ps->dc = nullptr;
        ps->hdc = 0;
        ps->invalidate_clip();
        return TRUE;
    }
    auto* dc = pm::lookup<pm::gpi::DC>(hdc);
    if (!dc || dc->ps || ps->dc) return FALSE;  // one PS per DC, one DC per PS
    dc->ps = ps;
    ps->dc = dc;
    ps->hdc = hdc;
    ps->invalidate_clip();
    return TRUE;
}

HDC APIENTRY GpiQueryDevice(HPS hps) {
    pm::gpi::tick();
    PS* ps = get_ps(hps);
    if (!ps) return 0;
    if (ps->window) return pm::gpi::screen_dc();
    return ps->hdc;
}

BOOL APIENTRY GpiQueryPS(HPS hps, PSIZEL psizlSize) {
    PS* ps = get_ps(hps);
    if (!ps || !psizlSize) return FALSE;
    ps->ready();
    // A page width of zero means no size was given, so the device rectangle answers instead;
    // ready() above brings it up to date.
    if (ps->window || ps->size.cx == 0) {
        psizlSize->cx = ps->rect.width();
        psizlSize->cy = ps->rect.height();
    } else {
        *psizlSize = ps->size;
    }
    return TRUE;
}

BOOL APIENTRY GpiResetPS(HPS hps, ULONG flOptions) {
    pm::gpi::tick();
    PS* ps = get_ps(hps);
    if (!ps) return FALSE;
    // Each of these flags resets the attributes and ends AM_PRESERVE; the colour table returns to
    // its defaults only under GRES_ALL.
    if (flOptions & (GRES_ATTRS | GRES_SEGMENTS | GRES_ALL)) {
        pm::gpi::reset_attrs(*ps);
        ps->preserve = false;
    }
    if (flOptions & GRES_ALL) pm::gpi::reset_colors(*ps);
    return TRUE;
}

BOOL APIENTRY GpiErase(HPS hps) {
    pm::gpi::tick();
    PS* ps = get_ps(hps);
    if (!ps) return FALSE;
    // Having nothing to draw on, or everything clipped away, counts as success.
    if (!ps->ready()) return TRUE;
    raster::Pattern pat;
    raster::Rgb rgb = ps->colors.empty() ? 0xFFFFFF : ps->colors[0];
    if (ps->cs.format == raster::Format::Mono1)
        pat = raster::Pattern::solid_pixel(0);
    else
        pat = pm::gpi::solid_tile(*ps, rgb);
    raster::Paint paint;
    paint.pattern = &pat;
    // Anchoring the tile at the world origin makes a dithered background move with the window.
    paint.origin = {ps->base.x, ps->base.y};
    paint.planes = ps->planes();
    raster::fill_rect(*ps->surface, ps->rect, paint, ps->clip);
    return TRUE;
}
