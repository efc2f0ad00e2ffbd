// Colours: the logical colour table, colour values to RGB and device
// pixels, the device forms of each bundle's colours, mixes and patterns.
//
// A colour value is an index into the PS's logical colour table (16
// entries by default, as many as GpiCreateLogColorTable loads), or one of
// the negative values: CLR_WHITE, CLR_BLACK, CLR_DEFAULT (the neutral colour
// for a foreground, the background colour, index 0, for a background),
// CLR_TRUE and CLR_FALSE (all bits one / zero), and the window layer's
// SYSCLR_ values. Lines, text and markers take the nearest colour the
// display has; areas take a dithered tile where the display has no exact
// match. On a monochrome bitmap every colour but the background colour is
// a set bit, so what is drawn in the foreground comes back in the
// foreground when the bitmap is blitted to a colour device.
#include <array>

#include "gpi_objects.h"
#include "raster/color_cache.h"

namespace pm {

namespace {
std::array<raster::Rgb, 64> g_sysclr = [] {
    std::array<raster::Rgb, 64> a{};
    a.fill(0xC0C0C0);
    return a;
}();
}  // namespace

void set_system_color(LONG sysclr, raster::Rgb rgb) {
    if (sysclr <= -6 && sysclr > -70) g_sysclr[static_cast<size_t>(-sysclr - 6)] = rgb;
    invalidate_geometry();  // window PSs pick up the change on their next refresh
}

raster::Rgb system_color(LONG sysclr) {
    if (sysclr <= -6 && sysclr > -70) return g_sysclr[static_cast<size_t>(-sysclr - 6)];
    return 0;
}

}  // namespace pm

namespace pm::gpi {

raster::Pattern solid_tile(const PS& ps, raster::Rgb rgb) {
    struct Entry {
        const raster::Palette* palette = nullptr;
        raster::Rgb rgb = 0;
        raster::Format format = raster::Format::Mono1;
        bool used = false;
        raster::Pattern pat;
    };
    static Entry cache[16];
    if (ps.cs.format == raster::Format::Xrgb32) return raster::Pattern::solid_pixel(rgb);
    Entry& e = cache[(rgb * 2654435761u) >> 28];
    if (!(e.used && e.rgb == rgb && e.palette == ps.cs.palette && e.format == ps.cs.format)) {
        e.palette = ps.cs.palette;
        e.rgb = rgb;
        e.format = ps.cs.format;
        e.used = true;
        e.pat = raster::Pattern::solid_color(ps.cs, rgb);
    }
    return e.pat;
}

bool PS::valid_color(LONG c) const {
    if (c >= 0) return c < static_cast<LONG>(colors.size());
    return c >= CLR_FALSE || (c <= -6 && c > -70);
}

raster::Rgb PS::rgb_of(LONG c, bool back) const {
    if (c >= 0) return c < static_cast<LONG>(colors.size()) ? colors[static_cast<size_t>(c)] : 0;
    switch (c) {
        case CLR_WHITE:
            return 0xFFFFFF;
        case CLR_BLACK:
            return 0x000000;
        case CLR_DEFAULT:
            if (back) return colors.empty() ? 0xFFFFFF : colors[0];
            return colors.size() > 7 ? colors[7] : 0x000000;
        case CLR_TRUE:
            return 0xFFFFFF;
        case CLR_FALSE:
            return 0x000000;
        default:
            return system_color(c);
    }
}

raster::Pixel PS::planes() const {
    return raster::plane_mask(cs);
}

raster::Pixel PS::pixel_of(LONG c, bool back) const {
    if (c == CLR_TRUE) return planes();
    if (c == CLR_FALSE) return 0;
    raster::Rgb rgb = rgb_of(c, back);
    if (cs.format == raster::Format::Mono1) {
        raster::Rgb bg = colors.empty() ? 0xFFFFFF : colors[0];
        return rgb == bg ? 0 : 1;
    }
    return raster::nearest_pixel_cached(cs, rgb);
}

raster::Rop2 rop_of_mix(LONG mix) {
    using namespace raster::rop2;
    switch (mix) {
        case FM_OR:
            return MergePen;
        case FM_XOR:
            return XorPen;
        case FM_LEAVEALONE:
            return Nop;
        case FM_AND:
            return MaskPen;
        case FM_SUBTRACT:
            return MaskNotPen;
        case FM_MASKSRCNOT:
            return MaskPenNot;
        case FM_ZERO:
            return Black;
        case FM_NOTMERGESRC:
            return NotMergePen;
        case FM_NOTXORSRC:
            return NotXorPen;
        case FM_INVERT:
            return Not;
        case FM_MERGESRCNOT:
            return MergePenNot;
        case FM_NOTCOPYSRC:
            return NotCopyPen;
        case FM_MERGENOTSRC:
            return MergeNotPen;
        case FM_NOTMASKSRC:
            return NotMaskPen;
        case FM_ONE:
            return White;
        default:
            return CopyPen;  // FM_DEFAULT, FM_OVERPAINT
    }
}

bool valid_mix(LONG mix) {
    return mix >= FM_DEFAULT && mix <= FM_ONE && mix != 3;
}
bool valid_back_mix(LONG mix) {
    return mix == BM_DEFAULT || mix == BM_OR || mix == BM_OVERPAINT || mix == BM_XOR ||
           mix == BM_LEAVEALONE;
}

// Pattern tiles, rows from the top of the tile, MSB leftmost. The dense
// patterns follow the ordered-dither matrix, from nearly solid (DENSE1) to
// nearly empty (DENSE8); DENSE4 is the half-tone checker.
const uint8_t* pattern_bits(LONG symbol) {
    static const std::array<std::array<uint8_t, 8>, 18> tiles = [] {
        std::array<std::array<uint8_t, 8>, 18> t{};
        static constexpr int kDensity[9] = {64, 60, 56, 48, 32, 24, 16, 8, 4};
        for (int s = 0; s <= 8; ++s)
            for (int y = 0; y < 8; ++y) {
                uint8_t row = 0;
                for (int x = 0; x < 8; ++x)
                    if (raster::kBayer8[y][x] < kDensity[s]) row |= static_cast<uint8_t>(0x80 >> x);
                t[static_cast<size_t>(s)][static_cast<size_t>(y)] = row;
            }
        for (int y = 0; y < 8; ++y) {
            t[9][y] = 0x88;                                    // PATSYM_VERT
            t[10][y] = (y & 3) == 3 ? 0xFF : 0x00;             // PATSYM_HORIZ
            t[11][y] = static_cast<uint8_t>(0x01 << y);        // DIAG1: "/" every 8 pels
            t[12][y] = static_cast<uint8_t>(0x11 << (y & 3));  // DIAG2: "/" every 4 pels
            t[13][y] = static_cast<uint8_t>(0x80 >> y);        // DIAG3: "\" every 8 pels
            t[14][y] = static_cast<uint8_t>(0x88 >> (y & 3));  // DIAG4: "\" every 4 pels
            t[15][y] = 0x00;                                   // NOSHADE
            t[16][y] = 0xFF;                                   // SOLID
            t[17][y] = (y & 1) ? 0x55 : 0xAA;                  // HALFTONE
        }
        t[0] = t[16];  // PATSYM_DEFAULT is solid
        return t;
    }();
    if (symbol == PATSYM_BLANK) symbol = PATSYM_NOSHADE;
    if (symbol < 0 || symbol > PATSYM_HALFTONE) symbol = PATSYM_SOLID;
    return tiles[static_cast<size_t>(symbol)].data();
}

namespace {

// The line types as one-pel dash masks, bit 0 first (see raster::DashPattern).
constexpr raster::DashPattern kDot{0x1u, 3};                // 1 on, 2 off
constexpr raster::DashPattern kShortDash{0x0Fu, 8};         // 4 on, 4 off
constexpr raster::DashPattern kDashDot{0x10FFu, 16};        // 8 on, 4 off, 1 on, 3 off
constexpr raster::DashPattern kDoubleDot{0x09u, 8};         // 1 on 2 off 1 on 4 off
constexpr raster::DashPattern kLongDash{0x0FFFu, 16};       // 12 on, 4 off
constexpr raster::DashPattern kDashDoubleDot{0x48FFu, 16};  // 8 on 3 off 1 on 2 off 1 on 1 off
constexpr raster::DashPattern kInvisible{0x0u, 1};
constexpr raster::DashPattern kAlternate{0x1u, 2};  // every other pel

// nullptr: solid (LINETYPE_SOLID, LINETYPE_DEFAULT and anything unknown).
const raster::DashPattern* dash_of_line_type(LONG type) {
    switch (type) {
        case LINETYPE_DOT:
            return &kDot;
        case LINETYPE_SHORTDASH:
            return &kShortDash;
        case LINETYPE_DASHDOT:
            return &kDashDot;
        case LINETYPE_DOUBLEDOT:
            return &kDoubleDot;
        case LINETYPE_LONGDASH:
            return &kLongDash;
        case LINETYPE_DASHDOUBLEDOT:
            return &kDashDoubleDot;
        case LINETYPE_INVISIBLE:
            return &kInvisible;
        case LINETYPE_ALTERNATE:
            return &kAlternate;
        default:
            return nullptr;
    }
}

}  // namespace

const raster::LinePen& PS::line_pen() {
    if (stale & kLinePen) {
        pen.color = pixel_of(at.line_color, false);
        pen.rop = rop_of_mix(at.line_mix);
        pen.last_pixel = true;
        pen.tie_bias = 0;
        pen.opaque_gaps = false;
        pen.dash = dash_of_line_type(at.line_type);
        stale &= ~kLinePen;
    }
    return pen;
}

bool PS::area_paint(raster::Paint& out) {
    if (stale & kAreaPaint) {
        area_rop = rop_of_mix(at.area_mix);
        const uint8_t* bits = pattern_bits(at.pattern);
        bool solid = bits[0] == 0xFF && bits[1] == 0xFF && bits[2] == 0xFF && bits[3] == 0xFF &&
                     bits[4] == 0xFF && bits[5] == 0xFF && bits[6] == 0xFF && bits[7] == 0xFF;
        if (solid) {
            if (cs.format == raster::Format::Mono1 || at.area_color == CLR_TRUE ||
                at.area_color == CLR_FALSE)
                area_pat = raster::Pattern::solid_pixel(pixel_of(at.area_color, false));
            else
                area_pat = solid_tile(*this, rgb_of(at.area_color, false));
        } else {
            bool transparent = at.area_back_mix != BM_OVERPAINT;
            area_pat = raster::Pattern::mono(bits, pixel_of(at.area_color, false),
                                             pixel_of(at.area_back, true), transparent);
        }
        stale &= ~kAreaPaint;
    }
    // A pattern with no bits on a transparent background draws nothing.
    if (area_pat.transparent) {
        bool any = false;
        for (uint8_t m : area_pat.mask) any |= m != 0;
        if (!any) return false;
    }
    out.pattern = &area_pat;
    out.origin = {base.x + clampc(at.pattern_ref.x), base.y - clampc(at.pattern_ref.y)};
    out.rop = area_rop;
    out.planes = planes();
    return true;
}

void PS::char_pixels() {
    if (stale & kCharPixels) {
        char_fg = pixel_of(at.char_color, false);
        char_bg = pixel_of(at.char_back, true);
        stale &= ~kCharPixels;
    }
}

raster::Pixel PS::marker_pixel() {
    if (stale & kMarkerPixel) {
        marker_px = pixel_of(at.marker_color, false);
        stale &= ~kMarkerPixel;
    }
    return marker_px;
}

void PS::image_pixels() {
    if (stale & kImagePixels) {
        image_fg = pixel_of(at.image_color, false);
        image_bg = pixel_of(at.image_back, true);
        stale &= ~kImagePixels;
    }
}

}  // namespace pm::gpi

namespace pm {
raster::Pixel ps_pixel(HPS hps, LONG color) {
    gpi::PS* ps = gpi::get_ps(hps);
    if (!ps) return 0;
    ps->ready();
    return ps->pixel_of(color, false);
}

raster::Rgb ps_rgb(HPS hps, LONG color) {
    gpi::PS* ps = gpi::get_ps(hps);
    return ps ? ps->rgb_of(color, false) : 0;
}
}  // namespace pm

using pm::gpi::get_ps;
using pm::gpi::PS;

BOOL APIENTRY GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart,
                                     LONG lCount, PLONG alTable) {
    pm::gpi::tick();
    PS* ps = get_ps(hps);
    if (!ps) return FALSE;
    if (flOptions & LCOL_RESET) pm::gpi::reset_ps_colors(*ps);
    if (lFormat == LCOLF_DEFAULT) {
        pm::gpi::reset_ps_colors(*ps);
        return TRUE;
    }
    if (lCount < 0 || (lCount > 0 && !alTable)) return FALSE;
    if (lFormat == LCOLF_CONSECRGB) {
        if (lStart < 0 || lStart + lCount > 256) return FALSE;
        size_t need = static_cast<size_t>(lStart + lCount);
        if (ps->colors.size() < need) ps->colors.resize(need, 0);
        for (LONG i = 0; i < lCount; ++i)
            ps->colors[static_cast<size_t>(lStart + i)] =
                static_cast<raster::Rgb>(alTable[i]) & 0xFFFFFF;
    } else if (lFormat == LCOLF_INDRGB) {
        // Pairs of index and RGB.
        for (LONG i = 0; i + 1 < lCount; i += 2) {
            LONG idx = alTable[i];
            if (idx < 0 || idx > 255) return FALSE;
            if (ps->colors.size() <= static_cast<size_t>(idx))
                ps->colors.resize(static_cast<size_t>(idx) + 1, 0);
            ps->colors[static_cast<size_t>(idx)] =
                static_cast<raster::Rgb>(alTable[i + 1]) & 0xFFFFFF;
        }
    } else {
        return FALSE;
    }
    ps->default_colors = false;
    ps->stale |= pm::gpi::kAllColors;
    return TRUE;
}

LONG APIENTRY GpiQueryColorIndex(HPS hps, ULONG, LONG lRgbColor) {
    PS* ps = get_ps(hps);
    if (!ps) return CLR_NOINDEX;
    raster::Rgb want = static_cast<raster::Rgb>(lRgbColor) & 0xFFFFFF;
    LONG best = 0;
    long best_d = -1;
    for (size_t i = 0; i < ps->colors.size(); ++i) {
        raster::Rgb c = ps->colors[i];
        long dr = raster::red_of(c) - raster::red_of(want),
             dg = raster::green_of(c) - raster::green_of(want),
             db = raster::blue_of(c) - raster::blue_of(want);
        long d = dr * dr + dg * dg + db * db;
        if (best_d < 0 || d < best_d) {
            best_d = d;
            best = static_cast<LONG>(i);
        }
    }
    return best;
}

LONG APIENTRY GpiQueryRGBColor(HPS hps, ULONG, LONG lColorIndex) {
    PS* ps = get_ps(hps);
    if (!ps || !ps->valid_color(lColorIndex)) return RGB_ERROR;
    return static_cast<LONG>(ps->rgb_of(lColorIndex, false));
}
