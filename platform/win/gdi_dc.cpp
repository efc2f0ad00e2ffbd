// Device contexts: display and memory DCs, their attributes, saving and
// restoring them, and what the device can do.
#include <algorithm>

#include "gdi_objects.h"
#include "host/machine.h"

namespace win::gdi {

// Sets up DCs and keeps their cached device data in step with the screen and their attributes.
// Drawing code calls ready(), which compares the DC's epoch with the counter below and runs
// refresh() when the geometry or clip is stale; refresh() settles the surface, origin, colour
// space and clip. Attribute calls only store into DCState and clear a flag, and the pixels are
// worked out again at the next use. Each DCState, current or saved, holds counted references to
// its objects, so every copy must be retained once and released once.
uint32_t g_geometry_epoch = 1;

namespace {
GeometryQuery g_query = nullptr;
}  // namespace

GeometryQuery SetGeometryQuery(GeometryQuery query) {
    GeometryQuery old = g_query;
    g_query = query;
    // Regions cached from the old query's answers are now stale.
    InvalidateGeometry();
    return old;
}

void InvalidateGeometry() {
    ++g_geometry_epoch;
    // Zero is the epoch a new DC starts with, so the counter skips it when it wraps: 0xFFFFFFFF
    // goes to 1.
    if (g_geometry_epoch == 0) g_geometry_epoch = 1;
}

raster::ColorSpace DisplayColorSpace() { return host::machine().color_space(); }

DC::~DC() {
    release_state(st);
    // SaveDC took separate references for each saved state; without this release those objects
    // would keep a nonzero count and could not be deleted.
    for (const DCState& s : saved) release_state(s);
}

// Called through ready(). It rebuilds everything that depends on geometry, and a false result
// sticks in `gone` until the clip or epoch is invalidated.
bool DC::refresh() {
    epoch = g_geometry_epoch;
    clip_valid = true;
    if (memory) {
        surface = &st.bitmap->surface;
        if (surface->format() != raster::Format::Mono1) {
            raster::ColorSpace now = DisplayColorSpace();
            // A colour bitmap in the display's format follows the display's palette. Cached pixels
            // were matched against the old one, so they are dropped; monochrome bitmaps keep their
            // own colour space.
            if (now.format == surface->format() && (now.palette != cs.palette || now.format != cs.format)) {
                invalidate_colors();
                cs = now;
            }
        }
        origin = {};
        vis = raster::Region(surface->bounds());
        gone = false;
    } else {
        host::Machine& m = host::machine();
        raster::Surface* screen = &m.screen();
        if (screen != surface || cs.format != m.color_space().format) {
            invalidate_colors();
            // A new screen (the machine was restarted): memory DCs refresh too.
            if (surface) InvalidateGeometry();
            // InvalidateGeometry() has just moved the counter on, so the epoch is taken again;
            // otherwise this DC would refresh a second time at its next use.
            epoch = g_geometry_epoch;
        }
        surface = screen;
        cs = m.color_space();
        DisplayGeometry g;
        bool ok = true;
        if (g_query) {
            ok = g_query(hwnd, whole_window, g);
        } else {
            // With no query registered, the DC covers the whole screen from (0, 0).
            g.origin = {};
            g.visible = raster::Region(surface->bounds());
        }
        gone = !ok;
        origin = g.origin;
        vis = std::move(g.visible);
        vis.intersect(surface->bounds());
        if (paint) vis.intersect(update);
    }
    eff = vis;
    if (st.clip) {
        // Works on a copy, so st.clip stays in client coordinates and follows the window. With the
        // origin at (100, 50), a clip edge at x = 10 becomes 110.
        raster::Region c = *st.clip;
        c.translate(origin.x, origin.y);
        eff.intersect(c);
    }
    // An unclipped DC that sees the whole surface passes a null clip to the engine. `eff` is still
    // filled in, because GetDeviceView() hands it out.
    bool whole = !st.clip && eff.rect_count() == 1 && eff.bounds() == surface->bounds();
    clip_ptr = whole ? nullptr : &eff;
    return !gone;
}

const raster::LinePen& DC::pen_for_lines() {
    if (!pen_valid) {
        // Must come first: the gap colour below is bk_px, which this brings up to date.
        ensure_text_pixels();
        line_pen.color = device_pixel(cs, st.pen->rgb);
        line_pen.rop = rop();
        line_pen.last_pixel = false;
        line_pen.tie_bias = 0;
        line_pen.dash = st.pen->dash;
        line_pen.opaque_gaps = st.bk_mode == OPAQUE;
        line_pen.gap_color = bk_px;
        pen_pat = raster::Pattern::solid_pixel(line_pen.color);
        pen_valid = true;
    }
    return line_pen;
}

void DC::ensure_text_pixels() {
    if (text_valid) return;
    text_px = device_pixel(cs, ToRgb(st.text));
    bk_px = device_pixel(cs, ToRgb(st.bk));
    text_valid = true;
}

// `out` points at the tile the brush caches for its last key, so use it before asking the same
// brush for another key.
bool DC::paint_of(const Brush* b, raster::Paint& out) const {
    if (!b || b->null()) return false;
    out.pattern = &b->pattern(brush_key(), cs);
    // The tile is anchored to the DC's origin, so the pattern moves with the window: origin (100,
    // 50) with brush origin (3, 0) gives (103, 50).
    out.origin = {origin.x + st.brush_org.x, origin.y + st.brush_org.y};
    out.rop = rop();
    out.planes = raster::plane_mask(cs);
    return true;
}

namespace {

// The surface stays null and the clip invalid until the first ready() asks for the geometry.
std::unique_ptr<DC> new_display_dc(HWND hwnd, bool whole_window) {
    auto dc = std::make_unique<DC>();
    dc->hwnd = hwnd;
    dc->whole_window = whole_window;
    dc->st = default_state();
    // Balances the release in ~DC().
    retain_state(dc->st);
    dc->cs = DisplayColorSpace();
    return dc;
}

}  // namespace

HDC CreateDisplayDC(HWND hwnd, bool whole_window) {
    return add_object<HDC>(new_display_dc(hwnd, whole_window));
}

HDC CreatePaintDC(HWND hwnd, const raster::Region& update) {
    auto dc = new_display_dc(hwnd, false);
    dc->paint = true;
    dc->update = update;
    return add_object<HDC>(std::move(dc));
}

bool ReleaseDisplayDC(HDC hdc) {
    DC* dc = get_dc(hdc);
    // Memory DCs are refused here, as display DCs are in DeleteDC().
    if (!dc || dc->memory) return false;
    return handles().destroy(slot_of(hdc));
}

HWND DCWindow(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->hwnd : nullptr;
}

// The surface and clip pointers are borrowed from the DC: fetch the view again after geometry or
// clip changes, and drop it once the DC is released. `out` is untouched on failure.
bool GetDeviceView(HDC hdc, DeviceView& out) {
    DC* dc = get_dc(hdc);
    if (!dc || !dc->ready()) return false;
    out.surface = dc->surface;
    out.origin = dc->origin;
    out.clip = &dc->eff;
    out.color_space = dc->cs;
    return true;
}

raster::Surface* BitmapSurface(HBITMAP bitmap) {
    Bitmap* b = lookup<Bitmap>(bitmap);
    return b ? &b->surface : nullptr;
}

}  // namespace win::gdi

using namespace win;
using namespace win::gdi;

HDC FAR PASCAL CreateCompatibleDC(HDC) {
    tick();
    auto dc = std::make_unique<DC>();
    dc->memory = true;
    dc->st = default_state();
    // Set before retain_state(), so that the default bitmap is counted with the other objects.
    dc->st.bitmap = default_bitmap(&dc->st.hbitmap);
    retain_state(dc->st);
    dc->surface = &dc->st.bitmap->surface;
    dc->cs = {raster::Format::Mono1, nullptr};
    return add_object<HDC>(std::move(dc));
}

BOOL FAR PASCAL DeleteDC(HDC hdc) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !dc->memory) return FALSE;
    return handles().destroy(slot_of(hdc)) ? TRUE : FALSE;
}

int FAR PASCAL SaveDC(HDC hdc) {
    DC* dc = get_dc(hdc);
    if (!dc) return 0;
    dc->saved.push_back(dc->st);
    // The saved copy and the current state now point to the same objects, so each needs its own
    // reference.
    retain_state(dc->st);
    // The depth after the push is the 1-based level that RestoreDC() accepts.
    return static_cast<int>(dc->saved.size());
}

BOOL FAR PASCAL RestoreDC(HDC hdc, int nSavedDC) {
    DC* dc = get_dc(hdc);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // Negative values count back from the newest: at depth 3, -1 gives 3 and -3 gives 1. Zero and
    // -4 both give 0, which is refused.
    int target = nSavedDC < 0 ? depth + nSavedDC + 1 : nSavedDC;
    if (target < 1 || target > depth) return FALSE;
    release_state(dc->st);
    dc->st = std::move(dc->saved[target - 1]);  // keeps the saved copy's references
    // Levels above the target are discarded. At depth 3 with target 2, saved[1] was moved out,
    // saved[2] is released here, and one level remains.
    for (int i = target; i < depth; ++i) release_state(dc->saved[i]);
    dc->saved.resize(target - 1);
    // The restored state may hold another bitmap, so the surface and colour space must follow it.
    if (dc->memory) {
        dc->surface = &dc->st.bitmap->surface;
        dc->cs = dc->surface->format() == raster::Format::Mono1
                     ? raster::ColorSpace{raster::Format::Mono1, nullptr}
                     : DisplayColorSpace();
    }
    dc->invalidate_clip();
    dc->invalidate_colors();
    return TRUE;
}

int FAR PASCAL GetDeviceCaps(HDC hdc, int nIndex) {
    (void)hdc;
    const host::DisplayInfo& d = host::machine().display();
    const bool ega = d.mode == host::DisplayMode::Ega;
    const int logx = 96, logy = ega ? 72 : 96;
    const bool true_color = d.format == raster::Format::Xrgb32;
    switch (nIndex) {
    case DRIVERVERSION: return 0x0200;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // Millimetres from 25.4 per inch in whole numbers: 640 pixels at 96 per inch give 640 * 254 /
    // 960 = 169.
    case HORZSIZE: return d.width * 254 / (logx * 10);
    case VERTSIZE: return d.height * 254 / (logy * 10);
    case HORZRES: return d.width;
    case VERTRES: return d.height;
    case BITSPIXEL: return d.bits_per_pixel;
    case PLANES: return d.planes;
    case NUMBRUSHES: return -1;  // any colour, dithered
    case NUMPENS: return true_color ? -1 : d.colors * 5;
    case NUMMARKERS: return 0;
    case NUMFONTS: {
        // Counted on the first request and kept, so faces added later do not show.
        static int faces = static_cast<int>(raster::font_mapper().public_faces().size());
        return faces;
    }
    case NUMCOLORS: return true_color ? -1 : d.colors;
    case PDEVICESIZE: return static_cast<int>(sizeof(DC));
    case CURVECAPS:
        return CC_CIRCLES | CC_PIE | CC_CHORD | CC_ELLIPSES | CC_WIDE | CC_STYLED | CC_INTERIORS;
    case LINECAPS: return LC_POLYLINE | LC_WIDE | LC_STYLED | LC_INTERIORS;
    case POLYGONALCAPS:
        return PC_POLYGON | PC_RECTANGLE | PC_WINDPOLYGON | PC_SCANLINE | PC_WIDE | PC_INTERIORS;
    case TEXTCAPS: return TC_CP_STROKE | TC_RA_ABLE;
    case CLIPCAPS: return CP_RECTANGLE;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_STRETCHBLT;
    case ASPECTX: return ega ? 38 : 36;
    case ASPECTY: return ega ? 48 : 36;
    // The diagonal of the two values above: 38 and 48 give about 61, 36 and 36 about 51.
    case ASPECTXY: return ega ? 61 : 51;
    case LOGPIXELSX: return logx;
    case LOGPIXELSY: return logy;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 0;
    case COLORRES: return 0;
    default: return 0;
    }
}

DWORD FAR PASCAL GetDCOrg(HDC hdc) {
    DC* dc = get_dc(hdc);
    // ready() brings the origin up to date first. A zero result can mean failure or an origin at
    // (0, 0).
    if (!dc || !dc->ready()) return 0;
    return static_cast<DWORD>(MAKELONG(dc->origin.x, dc->origin.y));
}

int FAR PASCAL SetMapMode(HDC hdc, int nMapMode) {
    DC* dc = get_dc(hdc);
    // MM_TEXT is the only mode supported, so it is also always the previous mode returned.
    if (!dc || nMapMode != MM_TEXT) return 0;
    return MM_TEXT;
}

int FAR PASCAL GetMapMode(HDC hdc) { return get_dc(hdc) ? MM_TEXT : 0; }

// ---- Attributes: store the value, drop what depends on it ----------------------------

COLORREF FAR PASCAL SetTextColor(HDC hdc, COLORREF crColor) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return 0x80000000UL;
    COLORREF old = dc->st.text;
    dc->st.text = crColor;
    // The pen stays valid, since lines use the background colour but not the text colour.
    dc->text_valid = false;
    return old;
}

COLORREF FAR PASCAL GetTextColor(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->st.text : 0;
}

COLORREF FAR PASCAL SetBkColor(HDC hdc, COLORREF crColor) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return 0x80000000UL;
    COLORREF old = dc->st.bk;
    dc->st.bk = crColor;
    // The background pixel also fills the gaps of dashed pens, so the pen is dropped too.
    dc->invalidate_colors();
    return old;
}

COLORREF FAR PASCAL GetBkColor(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->st.bk : 0;
}

int FAR PASCAL SetBkMode(HDC hdc, int nBkMode) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || (nBkMode != OPAQUE && nBkMode != TRANSPARENT)) return 0;
    int old = dc->st.bk_mode;
    dc->st.bk_mode = nBkMode;
    // The cached pen records whether its gaps are opaque.
    dc->pen_valid = false;
    return old;
}

int FAR PASCAL GetBkMode(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->st.bk_mode : 0;
}

int FAR PASCAL SetROP2(HDC hdc, int nDrawMode) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || nDrawMode < R2_BLACK || nDrawMode > R2_WHITE) return 0;
    int old = dc->st.rop2;
    dc->st.rop2 = nDrawMode;
    // The cached pen holds the raster operation; brush paints read it afresh each time.
    dc->pen_valid = false;
    return old;
}

int FAR PASCAL GetROP2(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->st.rop2 : 0;
}

int FAR PASCAL SetPolyFillMode(HDC hdc, int nPolyFillMode) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || (nPolyFillMode != ALTERNATE && nPolyFillMode != WINDING)) return 0;
    int old = dc->st.poly_fill;
    dc->st.poly_fill = nPolyFillMode;
    return old;
}

int FAR PASCAL GetPolyFillMode(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->st.poly_fill : 0;
}

int FAR PASCAL SetStretchBltMode(HDC hdc, int nStretchMode) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || nStretchMode < BLACKONWHITE || nStretchMode > COLORONCOLOR) return 0;
    int old = dc->st.stretch;
    dc->st.stretch = nStretchMode;
    return old;
}

int FAR PASCAL GetStretchBltMode(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->st.stretch : 0;
}

WORD FAR PASCAL SetTextAlign(HDC hdc, WORD wFlags) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return 0;
    WORD old = dc->st.text_align;
    dc->st.text_align = wFlags;
    return old;
}

WORD FAR PASCAL GetTextAlign(HDC hdc) {
    DC* dc = get_dc(hdc);
    return dc ? dc->st.text_align : 0;
}

COLORREF FAR PASCAL GetNearestColor(HDC hdc, COLORREF crColor) {
    DC* dc = get_dc(hdc);
    if (!dc) return 0x80000000UL;
    // Called only to bring the colour space up to date. The result is ignored because a colour can
    // be matched even when the window is gone.
    dc->ready();
    return FromRgb(raster::pixel_rgb(dc->cs, device_pixel(dc->cs, ToRgb(crColor))));
}

DWORD FAR PASCAL SetBrushOrg(HDC hdc, int x, int y) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return 0;
    raster::Point old = dc->st.brush_org;
    // Brush tiles are 8 x 8, so only the offset within a tile matters: 10 becomes 2 and -1 becomes
    // 7.
    dc->st.brush_org = {x & 7, y & 7};
    return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

DWORD FAR PASCAL GetBrushOrg(HDC hdc) {
    DC* dc = get_dc(hdc);
    if (!dc) return 0;
    return static_cast<DWORD>(MAKELONG(dc->st.brush_org.x, dc->st.brush_org.y));
}
