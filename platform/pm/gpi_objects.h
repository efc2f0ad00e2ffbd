// Graphics objects as the graphics layer sees them: presentation spaces,
// device contexts, bitmaps, regions and logical fonts.
//
// Every object lives in the handle table (handles.h). A presentation space
// keeps a direct pointer to its device (the screen, or the bitmap selected
// into its memory device context), so drawing never looks anything up but
// the PS itself. A bitmap knows the PS it is selected into and a region the
// PS it clips, so deleting either first takes it out of that PS: nothing is
// ever left pointing at a destroyed object.
//
// Coordinates. A PS's world is PM's: pel (x, y) counted from the bottom-left
// pel, y up. The device is the engine's: top-left origin, y down. A PS keeps
// `base`, the device position of the world's point (0, 0) seen as the
// top-left corner of pel (0, -1): pel (x, y) is device pixel
// (base.x + x, base.y - 1 - y), and a half-open world rectangle [x0, x1) x
// [y0, y1) is the device rectangle [base.x + x0, base.x + x1) x
// [base.y - y1, base.y - y0). Each call converts its arguments once with
// these formulas; nothing converts per pel. Regions and clip paths are kept
// in "flipped world" space, device space with base at (0, 0), so they stay
// valid when the window moves and are moved by `base` when applied.
//
// Attributes. Each primitive kind (line, character, marker, area, image)
// has its own bundle; GpiSetColor, GpiSetMix and friends set the field in
// every bundle, GpiSetAttrs one bundle's fields. Setters store the value and
// clear a bit of `stale`; the device forms (the pen pixel, the area's tile,
// the text pixels) are worked out by the first drawing call that needs them.
// With AM_PRESERVE each setter first pushes the whole attribute set, and
// GpiPop(n) returns to the state before the n-th latest change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gpi_ps.h"
#include "handles.h"
#include "os2.h"
#include "raster/font.h"
#include "raster/line.h"
#include "raster/pattern.h"
#include "raster/polygon.h"
#include "raster/region.h"
#include "raster/rop.h"
#include "raster/surface.h"

namespace pm::gpi {

struct PS;

struct Bitmap final : Object {
    static constexpr Kind kKind = Kind::Bitmap;
    Bitmap() : Object(kKind) {}
    ~Bitmap() override;
    raster::Surface surface;
    USHORT planes = 1;
    USHORT bit_count = 1;
    PS* selected_in = nullptr;  // the memory PS it is selected into
};

struct RegionObj final : Object {
    static constexpr Kind kKind = Kind::Region;
    RegionObj() : Object(kKind) {}
    ~RegionObj() override;
    raster::Region rgn;      // flipped world space
    PS* clipping = nullptr;  // the PS it is the clip region of
};

struct DC final : Object {
    static constexpr Kind kKind = Kind::DC;
    DC() : Object(kKind) {}
    ~DC() override;
    bool memory = false;
    PS* ps = nullptr;  // the associated PS
};

struct LogFont final : Object {
    static constexpr Kind kKind = Kind::LogFont;
    LogFont() : Object(kKind) {}
    raster::Font font;
    FATTRS attrs{};
    bool underscore = false;
    bool strikeout = false;
};

// The attribute set of a PS (what GpiResetPS GRES_ATTRS puts back).
struct Attrs {
    // Line bundle.
    LONG line_color = CLR_DEFAULT;
    LONG line_mix = FM_DEFAULT;
    LONG line_type = LINETYPE_DEFAULT;
    LONG line_width_geom = 1;
    LONG line_end = LINEEND_DEFAULT;
    LONG line_join = LINEJOIN_DEFAULT;
    // Character bundle.
    LONG char_color = CLR_DEFAULT;
    LONG char_back = CLR_DEFAULT;
    LONG char_mix = FM_DEFAULT;
    LONG char_back_mix = BM_DEFAULT;
    LONG char_set = LCID_DEFAULT;
    SIZEF char_box{};
    // Marker bundle.
    LONG marker_color = CLR_DEFAULT;
    LONG marker_back = CLR_DEFAULT;
    LONG marker_mix = FM_DEFAULT;
    LONG marker_back_mix = BM_DEFAULT;
    LONG marker = MARKSYM_DEFAULT;
    // Area bundle.
    LONG area_color = CLR_DEFAULT;
    LONG area_back = CLR_DEFAULT;
    LONG area_mix = FM_DEFAULT;
    LONG area_back_mix = BM_DEFAULT;
    LONG pattern = PATSYM_DEFAULT;
    POINTL pattern_ref{};
    // Image bundle.
    LONG image_color = CLR_DEFAULT;
    LONG image_back = CLR_DEFAULT;
    LONG image_mix = FM_DEFAULT;
    LONG image_back_mix = BM_DEFAULT;
    // Arcs and the current position.
    ARCPARAMS arc{1, 1, 0, 0};
    POINTL pos{};
};

// Bits of PS::stale: device forms to work out again.
enum Stale : uint32_t {
    kLinePen = 1u << 0,
    kAreaPaint = 1u << 1,
    kCharPixels = 1u << 2,
    kMarkerPixel = 1u << 3,
    kImagePixels = 1u << 4,
    kFont = 1u << 5,
    kAllColors = kLinePen | kAreaPaint | kCharPixels | kMarkerPixel | kImagePixels,
};

// A figure list in device space (24.8 fixed point), for areas and paths.
struct Figures {
    raster::Contours c;           // points and per-figure counts
    std::vector<uint8_t> closed;  // per figure
    bool open = false;            // the last figure takes more points
    void clear() {
        c.clear();
        closed.clear();
        open = false;
    }
    bool empty() const { return c.pts.empty(); }
    void move_to(raster::FixPoint p);
    void line_to(raster::FixPoint p);
    void close();
};

struct PS final : Object {
    static constexpr Kind kKind = Kind::PS;
    PS() : Object(kKind) {}
    ~PS() override;

    // What kind of PS.
    bool window = false;  // a micro PS of a window (WinGetPS / WinBeginPaint)
    HWND hwnd = 0;
    bool paint = false;
    raster::Region update;  // paint PSs: screen coordinates
    DC* dc = nullptr;       // normal PSs: the associated memory DC
    HDC hdc = 0;
    Bitmap* bitmap = nullptr;  // selected into the memory DC
    HBITMAP hbm = 0;
    SIZEL size{};  // presentation page size given at creation

    // Device: what it draws on, and where (see the top of this file).
    raster::Surface* surface = nullptr;
    raster::ColorSpace cs{};
    raster::Point base{};
    raster::Rect rect{};  // device rectangle of the world
    bool gone = false;    // nothing to draw on
    uint32_t epoch = 0;
    bool clip_valid = false;
    raster::Region vis;                    // device coordinates
    raster::Region eff;                    // vis, update, clip region and clip path met
    const raster::Region* clip = nullptr;  // &eff, or nullptr for the whole surface
    bool clip_empty = false;

    // Attributes.
    Attrs at;
    bool preserve = false;  // AM_PRESERVE
    std::vector<Attrs> pushed;
    uint32_t stale = ~0u;

    // The logical colour table: RGB per index (16 entries by default).
    std::vector<raster::Rgb> colors;
    bool default_colors = true;

    // Logical fonts by local identifier (1..254): handles into the table.
    std::array<LHANDLE, 255> lcids{};
    // Clip region and clip path.
    RegionObj* clip_region = nullptr;
    HRGN hclip_region = 0;
    bool has_clip_path = false;
    raster::Region clip_path;  // flipped world space

    // Areas and paths.
    bool in_area = false;
    ULONG area_flags = 0;
    Figures area;
    bool in_path = false;
    bool path_ready = false;  // ended, waiting to be filled, stroked or clipped to
    Figures path;
    raster::Contours widened;

    // Device forms of the attributes.
    raster::LinePen pen{};
    raster::LineStyleState dash_pos{};
    raster::Pattern area_pat{};
    raster::Rop2 area_rop{};
    raster::Pixel char_fg = 0, char_bg = 0;
    raster::Pixel marker_px = 0;
    raster::Pixel image_fg = 0, image_bg = 0;
    raster::Font font;

    // Scratch buffers reused from call to call.
    std::vector<raster::FixPoint> fix;
    std::vector<raster::Point> px;
    std::vector<raster::FixPoint> ctrl;
    raster::Surface image;  // GpiImage: the last image, as a monochrome surface

    // Refreshes the device and clip when needed; false when nothing can be drawn.
    bool ready() {
        if (clip_valid && epoch == g_epoch) return !gone && !clip_empty;
        return refresh();
    }
    bool refresh();
    void invalidate_clip() { clip_valid = false; }

    // World pel -> device pixel, and world rectangles.
    raster::Point dev(LONG x, LONG y) const { return {base.x + clampc(x), base.y - 1 - clampc(y)}; }
    raster::Point dev(const POINTL& p) const { return dev(p.x, p.y); }
    // The centre of a world pel in device fixed point.
    raster::FixPoint dev_fix(const POINTL& p) const {
        raster::Point d = dev(p);
        return {d.x * 256 + 128, d.y * 256 + 128};
    }
    // Inclusive world corners -> half-open device rectangle.
    raster::Rect dev_box(LONG x0, LONG y0, LONG x1, LONG y1) const;
    // Half-open world rectangle (RECTL of the Win calls and regions) -> device.
    raster::Rect dev_rect(const RECTL& r) const;

    // Device forms, worked out on demand.
    const raster::LinePen& line_pen();
    // The area paint; false when the pattern draws nothing.
    bool area_paint(raster::Paint& out);
    void char_pixels();
    raster::Pixel marker_pixel();
    void image_pixels();
    const raster::Font& current_font();

    // Colours: the RGB of a colour value (back: CLR_DEFAULT means the background).
    bool valid_color(LONG c) const;
    raster::Rgb rgb_of(LONG c, bool back) const;
    raster::Pixel pixel_of(LONG c, bool back) const;
    raster::Pixel planes() const;

    // Before a setter changes something: saves the attributes under AM_PRESERVE.
    void will_change() {
        if (preserve) pushed.push_back(at);
    }

    static uint32_t g_epoch;
    static int clampc(LONG v) {
        return v > kLimit ? kLimit : (v < -kLimit ? -kLimit : static_cast<int>(v));
    }
    static constexpr LONG kLimit = 1 << 28;
};

inline PS* get_ps(HPS h) {
    return lookup<PS>(h);
}

// Advances the virtual clock and the information segment (dos_infoseg.cpp).
void tick();

// The PS of an interface call: the clock ticks first, as on every call, and
// the PS is brought up to date with its window (its origin moves with it)
// before the call converts a single coordinate.
inline PS* call_ps(HPS h) {
    tick();
    PS* ps = get_ps(h);
    if (ps) ps->ready();
    return ps;
}

// Every attribute setter has one shape: the PS, the value checked against
// it, the attributes saved under AM_PRESERVE, the value stored, and what
// depends on it marked stale.
template <class Valid, class Store>
inline BOOL set_attr(HPS hps, uint32_t stale, Valid valid, Store store) {
    PS* ps = call_ps(hps);
    if (!ps || !valid(*ps)) return FALSE;
    ps->will_change();
    store(*ps);
    ps->stale |= stale;
    return TRUE;
}

// Mix modes to raster operations.
raster::Rop2 rop_of_mix(LONG mix);
bool valid_mix(LONG mix);
bool valid_back_mix(LONG mix);

// The 8x8 tile bits of a pattern symbol (rows top to bottom, MSB leftmost).
const uint8_t* pattern_bits(LONG symbol);

// The screen's device context (GpiQueryDevice of a window PS).
HDC screen_dc();
// A solid colour as the display shows it in areas (dithered where it has no such colour).
raster::Pattern solid_tile(const PS& ps, raster::Rgb rgb);
void reset_ps_colors(PS& ps);

// The marker box of the display, in pels.
int marker_box();

// The default font of every PS.
const raster::Font& system_proportional();

// Drawing helpers shared between files. Curves are flattened in "stroke
// coordinates": device pixel x is the fixed-point value x * 256, so that
// rounding gives the pels a thin line lights; areas and paths keep pel
// centres (stroke coordinates + 128).
//
// Strokes a run of points given in area/path coordinates as a thin
// polyline (closed: back to its first point, that pel drawn once).
void stroke_fix_polyline(PS& ps, const raster::FixPoint* p, size_t n, bool closed);
// A flattened run whose first point is the current position, in stroke
// coordinates: added to the open area or path, or stroked as a polyline.
void emit_curve(PS& ps, const raster::FixPoint* p, size_t n);
// The figure list that collects primitives (the path or the area), or null
// when primitives draw.
inline Figures* collecting(PS& ps) {
    return ps.in_path ? &ps.path : (ps.in_area ? &ps.area : nullptr);
}
// Starts a figure at the current position if none is open.
void ensure_figure(PS& ps, Figures& f);
// A world point in stroke coordinates.
inline raster::FixPoint stroke_fix(const PS& ps, const POINTL& p) {
    raster::Point d = ps.dev(p);
    return {d.x * 256, d.y * 256};
}

}  // namespace pm::gpi
