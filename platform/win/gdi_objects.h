// GDI objects and device contexts as the GDI implementation sees them.
//
// Every object lives in the handle table (handles.h). A DC keeps both the
// handle and a direct pointer to each object selected into it, so drawing
// never looks anything up but the DC itself. That is safe because an object
// cannot be deleted while selected: each object counts the DCs (and saved DC
// states) that hold it, DeleteObject refuses while the count is not zero, and
// releasing or deleting a DC lets go of everything it held.
//
// Device-dependent forms (the pixel of a pen's colour, the dithered tile of a
// brush) are worked out when first drawn with and kept until something they
// depend on changes: the cheap attribute calls only store a value and clear
// a flag.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gdi_internal.h"
#include "handles.h"
#include "raster/blit.h"
#include "raster/color_cache.h"
#include "raster/font.h"
#include "raster/line.h"
#include "raster/pattern.h"
#include "raster/region.h"
#include "raster/surface.h"
#include "raster/wideline.h"
#include "win_gdi.h"

namespace win::gdi {

// Shared by all GDI objects: how many DCs (and saved states) hold it.
struct GdiObject : Object {
    using Object::Object;
    int selected = 0;
};

struct Pen final : GdiObject {
    static constexpr Kind kKind = Kind::Pen;
    Pen() : GdiObject(kKind) {}
    LOGPEN log{};
    int style = PS_SOLID;  // PS_ value
    int width = 0;         // 0 and 1 are thin lines
    raster::Rgb rgb = 0;
    const raster::DashPattern* dash = nullptr;
    bool null() const { return style == PS_NULL; }
    bool wide() const { return width > 1 && style != PS_NULL; }
};

// The device-dependent tile of a brush, for one set of inputs.
struct BrushKey {
    raster::Format format = raster::Format::Mono1;
    const raster::Palette* palette = nullptr;
    COLORREF bk = 0;
    COLORREF text = 0;
    bool transparent = false;
    friend bool operator==(const BrushKey&, const BrushKey&) = default;
};

struct Brush final : GdiObject {
    static constexpr Kind kKind = Kind::Brush;
    Brush() : GdiObject(kKind) {}
    LOGBRUSH log{};
    int style = BS_SOLID;
    raster::Rgb rgb = 0;
    int hatch = 0;
    // BS_PATTERN: the 8x8 pixels copied from the bitmap, and whether it was monochrome.
    std::array<raster::Pixel, 64> tile{};
    bool mono_tile = false;
    raster::Format tile_format = raster::Format::Mono1;
    bool null() const { return style == BS_NULL; }
    // The tile for a device; cached for the last key asked for.
    const raster::Pattern& pattern(const BrushKey& key, const raster::ColorSpace& cs) const;

private:
    mutable raster::Pattern cached_{};
    mutable BrushKey cached_key_{};
    mutable bool cached_valid_ = false;
};

struct Font final : GdiObject {
    static constexpr Kind kKind = Kind::Font;
    Font() : GdiObject(kKind) {}
    LOGFONT log{};
    raster::Font font;
};

struct Bitmap final : GdiObject {
    static constexpr Kind kKind = Kind::Bitmap;
    Bitmap() : GdiObject(kKind) {}
    raster::Surface surface;
    // Bits per pixel reported to the program (1, or the display's).
    int planes = 1;
    int bits_pixel = 1;
};

struct RegionObj final : GdiObject {
    static constexpr Kind kKind = Kind::Region;
    RegionObj() : GdiObject(kKind) {}
    raster::Region rgn;
};

struct Palette final : GdiObject {
    static constexpr Kind kKind = Kind::Palette;
    Palette() : GdiObject(kKind) {}
};

// The attributes SaveDC saves and RestoreDC puts back.
struct DCState {
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    Bitmap* bitmap = nullptr;
    HPEN hpen{};
    HBRUSH hbrush{};
    HFONT hfont{};
    HBITMAP hbitmap{};
    COLORREF text = RGB(0, 0, 0);
    COLORREF bk = RGB(255, 255, 255);
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int poly_fill = ALTERNATE;
    int stretch = BLACKONWHITE;
    WORD text_align = TA_LEFT | TA_TOP;
    raster::Point pos{};
    raster::Point brush_org{};
    std::optional<raster::Region> clip;  // DC (client) coordinates
};

extern uint32_t g_geometry_epoch;

struct DC final : Object {
    static constexpr Kind kKind = Kind::DC;
    DC() : Object(kKind) {}
    ~DC() override;

    // What kind of DC.
    bool memory = false;
    HWND hwnd{};
    bool whole_window = false;
    bool paint = false;
    raster::Region update;  // paint DCs, screen coordinates

    DCState st;
    std::vector<DCState> saved;

    // Device: what it draws on, and where.
    raster::Surface* surface = nullptr;
    raster::ColorSpace cs{};
    raster::Point origin{};
    bool gone = false;        // the window no longer exists: draw nothing
    uint32_t epoch = 0;       // geometry epoch the cached region belongs to
    bool clip_valid = false;  // `eff` is up to date
    raster::Region vis;       // device coordinates
    raster::Region eff;       // vis and clip, device coordinates
    const raster::Region* clip_ptr = nullptr;  // &eff, or nullptr for the whole surface

    // Cached device pixels.
    bool pen_valid = false;
    raster::LinePen line_pen{};
    raster::Pattern pen_pat{};  // the pen's colour as a solid tile (wide pens)
    raster::LineStyleState dash_pos{};  // runs on along LineTo calls, restarts at MoveTo
    bool text_valid = false;
    raster::Pixel text_px = 0, bk_px = 0;

    // Refreshes the device and clip when needed; false when nothing can be drawn.
    bool ready() {
        if (clip_valid && epoch == g_geometry_epoch) return !gone;
        return refresh();
    }
    bool refresh();
    void invalidate_clip() { clip_valid = false; }
    void invalidate_colors() {
        pen_valid = false;
        text_valid = false;
    }
    const raster::LinePen& pen_for_lines();
    // The pen's colour as a paint, for wide lines (call pen_for_lines() first).
    raster::Paint pen_paint() const {
        raster::Paint p;
        p.pattern = &pen_pat;
        p.rop = rop();
        p.planes = raster::plane_mask(cs);
        return p;
    }
    void ensure_text_pixels();
    BrushKey brush_key() const {
        return {cs.format, cs.palette, st.bk, st.text, st.bk_mode == TRANSPARENT};
    }
    // The paint of a brush on this DC (false: null brush).
    bool paint_of(const Brush* b, raster::Paint& out) const;
    raster::Rop2 rop() const { return raster::Rop2{static_cast<uint8_t>((st.rop2 - 1) & 0xF)}; }
    raster::Point to_device(int x, int y) const { return {x + origin.x, y + origin.y}; }
};

inline DC* get_dc(HDC h) { return lookup<DC>(h); }

// Selection bookkeeping (gdi_objects.cpp).
void retain(GdiObject* o);
void release(GdiObject* o);
void retain_state(const DCState& s);
void release_state(const DCState& s);
// The DC's initial state with the stock objects.
DCState default_state();
// Stock objects (created on first use).
Pen* stock_pen(int index, HPEN* h = nullptr);
Brush* stock_brush(int index, HBRUSH* h = nullptr);
Font* stock_font(int index, HFONT* h = nullptr);
Bitmap* default_bitmap(HBITMAP* h = nullptr);  // the 1 x 1 monochrome bitmap of new memory DCs

// Device points of logical ones, in a buffer reused between calls (gdi_lines.cpp);
// `close` repeats the first point at the end.
std::vector<raster::Point>& device_points(const DC* dc, const POINT* p, int n, bool close);

raster::WidePen wide_pen_of(const Pen* pen, raster::LineJoin join);

// The engine's description of a transfer from src (may be null) to dst (gdi_bitmap.cpp).
raster::BlitOp blit_op(DC* dst, DC* src, uint8_t rop3);

// The device pixel nearest to a colour, through a small cache (searching a
// 256-colour palette costs far more than the calls that need it).
inline raster::Pixel device_pixel(const raster::ColorSpace& cs, raster::Rgb rgb) {
    return raster::nearest_pixel_cached(cs, rgb);
}

// Every API call lets the virtual clock move on.
void tick();

}  // namespace win::gdi
