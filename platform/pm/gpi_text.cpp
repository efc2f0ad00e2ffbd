// Text: logical fonts (GpiCreateLogFont, GpiSetCharSet, GpiDeleteSetId),
// character strings, text boxes and font metrics.
//
// A string is drawn with its start on the baseline at the given world
// point: the glyphs' bodies stand on the baseline's pel row and
// descenders run below it. In device terms the engine's baseline (the row
// under the glyph bodies) is base.y - y. The current position moves to the
// end of the string. Image fonts do not scale: the character box is kept
// and reported but does not change the glyphs.
#include <algorithm>
#include <cstring>

#include "gpi_fonts.h"
#include "gpi_objects.h"
#include "raster/text.h"

namespace pm::gpi {

// Keeps the logical fonts of a presentation space, measures and draws its character strings, and
// reports font metrics and text boxes. GpiCreateLogFont puts a font in one of the PS's id slots,
// GpiSetCharSet chooses a slot, and current_font() turns the choice into an engine font when text
// is next measured or drawn. Whatever changes the chosen slot must mark kFont stale, or the old
// font stays in use. The string calls end in GpiCharStringAt or GpiCharStringPosAt, which measure
// even when they cannot draw, so that the current position still moves.
const raster::Font& system_proportional() {
    static raster::Font f;
    static const raster::FontMapper* owner = nullptr;
    // The cached font belongs to one font mapper. It is fetched again when font_mapper() returns a
    // different object, since a font from the former one must not be handed out.
    if (!f.valid() || owner != &raster::font_mapper()) {
        f = raster::font_mapper().pm_default_font();
        owner = &raster::font_mapper();
    }
    return f;
}

// Resolves the font only when kFont is stale. The default goes in first, so an id whose handle no
// longer resolves still leaves a usable font. The reference is to the PS's own member, whose
// contents change when the font is next resolved.
const raster::Font& PS::current_font() {
    if (stale & kFont) {
        font = system_proportional();
        // Zero is the default set, and logical fonts have ids 1 to 254. The test also keeps the
        // index within the slots.
        if (at.char_set > 0 && at.char_set < 255) {
            if (auto* lf = lookup<LogFont>(lcids[static_cast<size_t>(at.char_set)]))
                font = lf->font;
        }
        stale &= ~kFont;
    }
    return font;
}

void fill_metrics(FONTMETRICS& fm, const raster::FontMetrics& m, const char* family,
                  const char* face, LONG match) {
    // Clearing the whole structure first gives the fields not set below a value of zero. It also
    // ends both names, as strncpy copies at most FACESIZE - 1 characters.
    std::memset(&fm, 0, sizeof fm);
    std::strncpy(fm.szFamilyname, family, FACESIZE - 1);
    std::strncpy(fm.szFacename, face, FACESIZE - 1);
    fm.usCodePage = 850;
    // The em height leaves out the internal leading: a font 16 pels high with 3 of internal
    // leading reports 13.
    fm.lEmHeight = m.height - m.internal_leading;
    fm.lXHeight = m.x_height;
    fm.lMaxAscender = m.ascent;
    fm.lMaxDescender = m.descent;
    fm.lLowerCaseAscent = m.ascent - m.internal_leading;
    fm.lLowerCaseDescent = m.descent;
    fm.lInternalLeading = m.internal_leading;
    fm.lExternalLeading = m.external_leading;
    fm.lAveCharWidth = m.ave_char_width;
    fm.lMaxCharInc = m.max_char_width;
    fm.lEmInc = m.max_char_width;
    fm.lMaxBaselineExt = m.height;
    fm.sCharSlope = m.italic ? 3072 : 0;  // about 12 degrees, in the platform's units
    // Only two weight classes are reported: 7 from an engine weight of 600 upward and 5 below it.
    // The bold selection flag uses the same limit, so the two fields agree.
    fm.usWeightClass = static_cast<USHORT>(m.weight >= 600 ? 7 : 5);
    fm.usWidthClass = 5;
    fm.sXDeviceRes = static_cast<SHORT>(m.dpi_x);
    fm.sYDeviceRes = static_cast<SHORT>(m.dpi_y);
    fm.sFirstChar = m.first_char;
    // The last, default and break characters are stored as offsets from the first: with a first
    // character of 32 and a last of 255, sLastChar is 223.
    fm.sLastChar = static_cast<SHORT>(m.last_char - m.first_char);
    fm.sDefaultChar = static_cast<SHORT>(m.default_char - m.first_char);
    fm.sBreakChar = static_cast<SHORT>(m.break_char - m.first_char);
    fm.sNominalPointSize = static_cast<SHORT>(m.point_size);
    fm.sMinimumPointSize = static_cast<SHORT>(m.point_size);
    fm.sMaximumPointSize = static_cast<SHORT>(m.point_size);
    fm.fsType = m.fixed_pitch ? FM_TYPE_FIXED : 0;
    fm.fsDefn = 0;  // image (bitmap) fonts only
    fm.fsSelection = static_cast<USHORT>(
        (m.italic ? FM_SEL_ITALIC : 0) | (m.underline ? FM_SEL_UNDERSCORE : 0) |
        (m.strikeout ? FM_SEL_STRIKEOUT : 0) | (m.weight >= 600 ? FM_SEL_BOLD : 0));
    fm.lSubscriptXSize = m.ave_char_width;
    fm.lSubscriptYSize = m.height / 2;
    fm.lSubscriptYOffset = m.descent;
    fm.lSuperscriptXSize = m.ave_char_width;
    fm.lSuperscriptYSize = m.height / 2;
    fm.lSuperscriptYOffset = m.ascent / 2;
    fm.lUnderscoreSize = m.underline_size;
    fm.lUnderscorePosition = m.underline_pos;
    fm.lStrikeoutSize = m.strikeout_size;
    fm.lStrikeoutPosition = m.strikeout_pos;
    fm.lMatch = match;
}

namespace {

// Draws n characters with the start on the baseline at world `at`; returns the width.
int draw_string(PS& ps, const POINTL& at, const char* s, int n, const int* dx, bool opaque_rect,
                const raster::Rect* rect, const raster::Region* clip) {
    const raster::Font& f = ps.current_font();
    // Must run before char_fg and char_bg are read, because it brings those pixel values up to
    // date.
    ps.char_pixels();
    raster::TextStyle st;
    st.fg = ps.char_fg;
    st.bg = ps.char_bg;
    st.rop = rop_of_mix(ps.at.char_mix);
    st.opaque = ps.at.char_back_mix == BM_OVERPAINT;
    // An opaque rectangle forces the background on, whatever the background mix says. Without the
    // flag `rect` is ignored, so callers may pass an empty one.
    if (opaque_rect && rect) {
        st.opaque = true;
        st.opaque_rect = *rect;
    }
    // World y grows upward and device y downward, so y is subtracted: with base (100, 400), world
    // (10, 20) becomes device (110, 380).
    raster::Point d{ps.base.x + PS::clampc(at.x), ps.base.y - PS::clampc(at.y)};
    // With a mix that leaves the destination alone and no background, no pixel can change, so only
    // the width is worked out.
    if (st.rop == raster::rop2::Nop && !st.opaque)
        return f.extent(s, n, dx).w - f.metrics().overhang;
    return raster::draw_text_baseline(*ps.surface, f, d.x, d.y, s, n, st, clip, dx);
}

// The overhang is taken off so that the next string starts at the true advance: an extent of 50
// with an overhang of 2 gives 48. GpiQueryTextBox adds it again for the box corners.
int string_width(PS& ps, const char* s, int n, const int* dx) {
    const raster::Font& f = ps.current_font();
    return f.extent(s, n, dx).w - f.metrics().overhang;
}

// Advances of a string as the engine takes them (the platform's are LONGs).
bool take_increments(PS& ps, const LONG* adx, LONG n, std::vector<int>& out) {
    (void)ps;
    out.resize(static_cast<size_t>(n));
    for (LONG i = 0; i < n; ++i) out[static_cast<size_t>(i)] = PS::clampc(adx[i]);
    return true;
}

}  // namespace
}  // namespace pm::gpi

using pm::gpi::get_ps;
using pm::gpi::LogFont;
using pm::gpi::PS;
namespace g = pm::gpi;

LONG APIENTRY GpiCreateLogFont(HPS hps, PSTR8 pName, LONG lLcid, PFATTRS pfatAttrs) {
    g::tick();
    (void)pName;
    PS* ps = get_ps(hps);
    if (!ps || !pfatAttrs || lLcid < 1 || lLcid > 254) return GPI_ERROR;
    if (ps->lcids[static_cast<size_t>(lLcid)]) return GPI_ERROR;  // the id is taken
    const FATTRS& fa = *pfatAttrs;
    raster::FontRequest req;
    req.codepage = fa.usCodePage == 437 ? raster::CodePage::Cp437 : raster::CodePage::Cp850;
    // Zero stands for "no particular font asked for", so negative match numbers are treated in the
    // same way.
    req.match = fa.lMatch > 0 ? static_cast<int>(fa.lMatch) : 0;
    // The extra zero byte ends the name even when the caller's field is filled to its last
    // character.
    char face[FACESIZE + 1] = {};
    std::memcpy(face, fa.szFacename, FACESIZE);
    req.face = face;
    req.height = static_cast<int>(std::clamp<LONG>(fa.lMaxBaselineExt, 0, 1000));
    req.width = static_cast<int>(std::clamp<LONG>(fa.lAveCharWidth, 0, 1000));
    req.italic = (fa.fsSelection & FATTR_SEL_ITALIC) != 0;
    req.weight = (fa.fsSelection & FATTR_SEL_BOLD) ? 700 : 0;
    req.underline = (fa.fsSelection & FATTR_SEL_UNDERSCORE) != 0;
    req.strikeout = (fa.fsSelection & FATTR_SEL_STRIKEOUT) != 0;
    // A request that names no face, match number or height, and does not ask for kerning, gets the
    // system font by name.
    if ((fa.fsType & FATTR_TYPE_KERNING) == 0 && req.face.empty() && req.match == 0 &&
        req.height == 0)
        req.face = "System Proportional";
    auto lf = std::make_unique<LogFont>();
    lf->font = raster::font_mapper().match(req);
    lf->attrs = fa;
    // FONT_MATCH is decided from the request and not from the font chosen: a positive match number
    // or a known face name is enough.
    bool exact = req.match > 0 || (!req.face.empty() && pm::gpi::face_known(req.face));
    LHANDLE h = pm::add_object(std::move(lf));
    if (!h) return GPI_ERROR;
    ps->lcids[static_cast<size_t>(lLcid)] = h;
    // The current set may already name this id, in which case the font cached for it is out of
    // date.
    if (ps->at.char_set == lLcid) ps->stale |= g::kFont;
    return exact ? FONT_MATCH : FONT_DEFAULT;
}

BOOL APIENTRY GpiDeleteSetId(HPS hps, LONG lLcid) {
    PS* ps = g::call_ps(hps);
    if (!ps) return FALSE;
    // Empties one slot and reports whether it held a font. If that font is current, the set goes
    // back to the default and kFont is marked, since current_font() would otherwise keep returning
    // its cached copy.
    auto drop = [&](size_t id) {
        if (!ps->lcids[id]) return false;
        pm::handles().destroy(ps->lcids[id]);
        ps->lcids[id] = 0;
        if (ps->at.char_set == static_cast<LONG>(id)) {
            ps->at.char_set = LCID_DEFAULT;  // the font in use goes: back to the default
            ps->stale |= g::kFont;
        }
        return true;
    };
    // Deleting all succeeds even when no slot is in use, while deleting a single empty slot
    // returns FALSE. The loop starts at 1 because id 0 is the default set.
    if (lLcid == LCID_ALL) {
        for (size_t i = 1; i < ps->lcids.size(); ++i) drop(i);
        return TRUE;
    }
    if (lLcid < 1 || lLcid > 254) return FALSE;
    return drop(static_cast<size_t>(lLcid)) ? TRUE : FALSE;
}

BOOL APIENTRY GpiSetCharSet(HPS hps, LONG llcid) {
    return g::set_attr(
        hps, g::kFont,
        [&](const PS& ps) {
            // The default set, or a logical font the PS holds.
            return llcid == LCID_DEFAULT ||
                   (llcid > 0 && llcid <= 254 && ps.lcids[static_cast<size_t>(llcid)]);
        },
        [&](PS& ps) { ps.at.char_set = llcid; });
}

LONG APIENTRY GpiQueryCharSet(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.char_set : LCID_ERROR;
}

BOOL APIENTRY GpiSetCharBox(HPS hps, PSIZEF psizfxBox) {
    return g::set_attr(
        hps, 0, [&](const PS&) { return psizfxBox != nullptr; },
        [&](PS& ps) { ps.at.char_box = *psizfxBox; });
}

BOOL APIENTRY GpiQueryCharBox(HPS hps, PSIZEF psizfxSize) {
    PS* ps = get_ps(hps);
    if (!ps || !psizfxSize) return FALSE;
    // A box of zero by zero means that none was set, and the font's own size is reported: average
    // width 6 and height 16 give 6.0 by 16.0 in fixed point.
    if (ps->at.char_box.cx == 0 && ps->at.char_box.cy == 0) {
        const raster::FontMetrics& m = ps->current_font().metrics();
        *psizfxSize = {MAKEFIXED(m.ave_char_width, 0), MAKEFIXED(m.height, 0)};
    } else {
        *psizfxSize = ps->at.char_box;
    }
    return TRUE;
}

BOOL APIENTRY GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pfmMetrics || lMetricsLength < 0) return FALSE;
    const raster::Font& f = ps->current_font();
    const raster::FontMetrics& m = f.metrics();
    LONG match = 0;
    // lMatch repeats the number the application asked for when it created the logical font. It
    // stays 0 for the default font.
    if (ps->at.char_set > 0)
        if (auto* lf = pm::lookup<LogFont>(ps->lcids[static_cast<size_t>(ps->at.char_set)]))
            match = lf->attrs.lMatch;
    std::string family = m.face_name;
    std::string face = family;
    // The face name is the family plus its style, so family "Helv" with style "Bold" gives "Helv
    // Bold"; a "Normal" style is left out.
    if (!m.style_name.empty() && m.style_name != "Normal") face += " " + m.style_name;
    FONTMETRICS fm;
    g::fill_metrics(fm, m, family.c_str(), face.c_str(), match);
    // A shorter length gets just the leading fields, and length 0 writes nothing yet succeeds.
    // Bytes past the structure in a longer buffer are left alone.
    std::memcpy(pfmMetrics, &fm, static_cast<size_t>(std::min<LONG>(lMetricsLength, sizeof fm)));
    return TRUE;
}

LONG APIENTRY GpiCharString(HPS hps, LONG lCount, PCH pchString) {
    PS* ps = get_ps(hps);
    if (!ps) {
        g::tick();
        return GPI_ERROR;
    }
    // A copy is passed because GpiCharStringAt writes the PS's position while it still works from
    // the point it was given.
    POINTL at = ps->at.pos;
    return GpiCharStringAt(hps, &at, lCount, pchString);
}

LONG APIENTRY GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCH pchString) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlPoint || lCount < 0 || (lCount > 0 && !pchString)) return GPI_ERROR;
    const int n = static_cast<int>(std::min<LONG>(lCount, 0xFFFF));
    POINTL at = *pptlPoint;
    int w;
    // Inside a path or area, or with nothing to draw on, the string is only measured. ready()
    // comes before any use of the surface and clip.
    if (ps->in_path || ps->in_area || !ps->ready())
        w = g::string_width(*ps, pchString, n, nullptr);
    else
        w = g::draw_string(*ps, at, pchString, n, nullptr, false, nullptr, ps->clip);
    ps->at.pos = {at.x + w, at.y};
    return GPI_OK;
}

LONG APIENTRY GpiCharStringPos(HPS hps, PRECTL prclRect, ULONG flOptions, LONG lCount,
                               PCH pchString, PLONG alAdx) {
    PS* ps = get_ps(hps);
    if (!ps) {
        g::tick();
        return GPI_ERROR;
    }
    POINTL at = ps->at.pos;
    return GpiCharStringPosAt(hps, &at, prclRect, flOptions, lCount, pchString, alAdx);
}

LONG APIENTRY GpiCharStringPosAt(HPS hps, PPOINTL pptlStart, PRECTL prclRect, ULONG flOptions,
                                 LONG lCount, PCH pchString, PLONG alAdx) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlStart || lCount < 0 || (lCount > 0 && !pchString)) return GPI_ERROR;
    if ((flOptions & CHS_VECTOR) && lCount > 0 && !alAdx) return GPI_ERROR;
    if ((flOptions & (CHS_OPAQUE | CHS_CLIP)) && !prclRect) return GPI_ERROR;
    const int n = static_cast<int>(std::min<LONG>(lCount, 0xFFFF));
    // The buffer is kept per thread to save an allocation on each call. `adv` points into it, so
    // it holds only until the next call on this thread refills it.
    static thread_local std::vector<int> dx;
    const int* adv = nullptr;
    if (flOptions & CHS_VECTOR) {
        g::take_increments(*ps, alAdx, n, dx);
        adv = dx.data();
    }
    POINTL at = *pptlStart;
    int w = g::string_width(*ps, pchString, n, adv);
    if (!ps->in_path && !ps->in_area && ps->ready()) {
        raster::Rect rect{};
        if (prclRect) rect = ps->dev_rect(*prclRect).normalized();
        if (flOptions & CHS_CLIP) {
            // The caller's rectangle is met with the PS's clip, so CHS_CLIP can only narrow the
            // drawing area. Without a PS clip the surface's bounds set the limit.
            raster::Region clip(rect);
            if (ps->clip)
                clip.intersect(*ps->clip);
            else
                clip.intersect(ps->surface->bounds());
            g::draw_string(*ps, at, pchString, n, adv, (flOptions & CHS_OPAQUE) != 0, &rect, &clip);
        } else {
            g::draw_string(*ps, at, pchString, n, adv, (flOptions & CHS_OPAQUE) != 0, &rect,
                           ps->clip);
        }
    }
    // The position moves by the measured width even when nothing was drawn, unless the caller
    // asked to keep it.
    if (!(flOptions & CHS_LEAVEPOS)) ps->at.pos = {at.x + w, at.y};
    return GPI_OK;
}

BOOL APIENTRY GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2,
                              PPOINTL aptlPoints) {
    PS* ps = g::call_ps(hps);
    if (!ps || lCount1 < 0 || (lCount1 > 0 && !pchString) || lCount2 < 0 ||
        (lCount2 > 0 && !aptlPoints))
        return FALSE;
    const raster::Font& f = ps->current_font();
    const raster::FontMetrics& m = f.metrics();
    LONG w =
        g::string_width(*ps, pchString, static_cast<int>(std::min<LONG>(lCount1, 0xFFFF)), nullptr);
    // The points are relative to the string's start: top left, bottom left, top right, bottom
    // right, then where the next string begins. With ascent 13, descent 3, width 48 and overhang 2
    // they are (0,13), (0,-3), (50,13), (50,-3) and (48,0).
    const POINTL box[5] = {{0, m.ascent},
                           {0, -m.descent},
                           {w + m.overhang, m.ascent},
                           {w + m.overhang, -m.descent},
                           {w, 0}};
    for (LONG i = 0; i < lCount2 && i < 5; ++i) aptlPoints[i] = box[i];
    return TRUE;
}

namespace pm {
raster::Font default_font() {
    return gpi::system_proportional();
}

// Returns a copy, and the default font for an invalid handle, so the caller need not check for
// failure.
raster::Font ps_font(HPS hps) {
    gpi::PS* ps = gpi::get_ps(hps);
    return ps ? ps->current_font() : gpi::system_proportional();
}
}  // namespace pm
