// Attribute calls: colours, mixes, line type and width, pattern, marker,
// arc parameters, the current position, attribute bundles, the attribute
// mode and the attribute stack. Each call stores values and marks what
// depends on them stale; nothing is worked out here.
#include <type_traits>

#include "gpi_objects.h"

using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

namespace {

using g::Attrs;

using g::set_attr;

// One attribute as it stands in every bundle that has it.
using Field = LONG Attrs::*;
// GpiSetColor writes one value to all five of these, so the bundles agree after it; GpiSetAttrs
// can make them differ again, one primitive type at a time.
constexpr Field kColor[] = {&Attrs::line_color, &Attrs::char_color, &Attrs::marker_color,
                            &Attrs::area_color, &Attrs::image_color};
// One entry fewer than kColor, because the line bundle keeps no back colour. GpiQueryBackColor
// therefore answers from the area bundle, where GpiQueryColor answers from the line bundle.
constexpr Field kBackColor[] = {&Attrs::char_back, &Attrs::marker_back, &Attrs::area_back,
                                &Attrs::image_back};
// Parallel to kColor: the same five bundles, reached through their mix fields.
constexpr Field kMix[] = {&Attrs::line_mix, &Attrs::char_mix, &Attrs::marker_mix, &Attrs::area_mix,
                          &Attrs::image_mix};
// Parallel to kBackColor, again without a line entry, so GpiQueryBackMix also reads the area
// bundle.
constexpr Field kBackMix[] = {&Attrs::char_back_mix, &Attrs::marker_back_mix, &Attrs::area_back_mix,
                              &Attrs::image_back_mix};

// GpiSetColor and its kin: one value into that attribute of every bundle.
template <size_t N, class Valid>
inline BOOL set_in_bundles(HPS hps, const Field (&fields)[N], LONG v, Valid valid) {
    // Mixes pass kAllColors as well as colours do, so any of the four setters built on this marks
    // the colour-dependent state stale. The validity test is handed over as a callable because a
    // colour can only be judged against the PS, which is not known here yet.
    return set_attr(hps, g::kAllColors, valid, [&](PS& ps) {
        for (Field f : fields) ps.at.*f = v;
    });
}

// A setter of one field whose values do not depend on the PS.
inline BOOL set_field(HPS hps, Field f, LONG v, bool valid, uint32_t stale = 0) {
    // The verdict was reached before the PS was looked up, so the test only returns it. With the
    // default `stale` of 0 nothing is marked for recalculation, which suits fields that no cached
    // value depends on.
    return set_attr(
        hps, stale, [&](const PS&) { return valid; }, [&](PS& ps) { ps.at.*f = v; });
}

// Both ends are included, so a range check names the first and last legal constants.
constexpr bool in(LONG v, LONG lo, LONG hi) {
    return v >= lo && v <= hi;
}

// A query of one field; `error` without a PS.
inline LONG query_field(HPS hps, Field f, LONG error) {
    // Goes through get_ps, not call_ps as the direct setters do. `error` must be the failure value
    // of the particular API call, since callers compare against it.
    PS* ps = get_ps(hps);
    return ps ? ps->at.*f : error;
}

}  // namespace

BOOL APIENTRY GpiSetColor(HPS hps, LONG lColor) {
    return set_in_bundles(hps, kColor, lColor,
                          [&](const PS& ps) { return ps.valid_color(lColor); });
}

LONG APIENTRY GpiQueryColor(HPS hps) {
    // Reports the line bundle only. After GpiSetAttrs has given another primitive its own colour,
    // this value says nothing about that one.
    return query_field(hps, &Attrs::line_color, CLR_ERROR);
}

BOOL APIENTRY GpiSetBackColor(HPS hps, LONG lColor) {
    return set_in_bundles(hps, kBackColor, lColor,
                          [&](const PS& ps) { return ps.valid_color(lColor); });
}

LONG APIENTRY GpiQueryBackColor(HPS hps) {
    return query_field(hps, &Attrs::area_back, CLR_ERROR);
}

BOOL APIENTRY GpiSetMix(HPS hps, LONG lMixMode) {
    return set_in_bundles(hps, kMix, lMixMode, [&](const PS&) { return g::valid_mix(lMixMode); });
}

LONG APIENTRY GpiQueryMix(HPS hps) {
    return query_field(hps, &Attrs::line_mix, FM_ERROR);
}

BOOL APIENTRY GpiSetBackMix(HPS hps, LONG lMixMode) {
    return set_in_bundles(hps, kBackMix, lMixMode,
                          [&](const PS&) { return g::valid_back_mix(lMixMode); });
}

LONG APIENTRY GpiQueryBackMix(HPS hps) {
    return query_field(hps, &Attrs::area_back_mix, BM_ERROR);
}

BOOL APIENTRY GpiSetLineType(HPS hps, LONG lLineType) {
    // Only kLinePen goes stale, since the type affects how lines are drawn and no colour.
    return set_attr(
        hps, g::kLinePen,
        [&](const PS&) { return in(lLineType, LINETYPE_DEFAULT, LINETYPE_ALTERNATE); },
        [&](PS& ps) {
            ps.at.line_type = lLineType;
            ps.dash_pos = {};  // a new type starts at the beginning of its dash
        });
}

LONG APIENTRY GpiQueryLineType(HPS hps) {
    return query_field(hps, &Attrs::line_type, LINETYPE_ERROR);
}

BOOL APIENTRY GpiSetLineWidthGeom(HPS hps, LONG lLineWidth) {
    // Zero is accepted and only negative widths are refused. No stale bits are passed, and the
    // same holds for line ends and joins.
    return set_field(hps, &Attrs::line_width_geom, lLineWidth, lLineWidth >= 0);
}

LONG APIENTRY GpiQueryLineWidthGeom(HPS hps) {
    return query_field(hps, &Attrs::line_width_geom, LINEWIDTHGEOM_ERROR);
}

BOOL APIENTRY GpiSetLineEnd(HPS hps, LONG lLineEnd) {
    return set_field(hps, &Attrs::line_end, lLineEnd, in(lLineEnd, LINEEND_DEFAULT, LINEEND_ROUND));
}

BOOL APIENTRY GpiSetLineJoin(HPS hps, LONG lLineJoin) {
    return set_field(hps, &Attrs::line_join, lLineJoin,
                     in(lLineJoin, LINEJOIN_DEFAULT, LINEJOIN_MITRE));
}

BOOL APIENTRY GpiSetPattern(HPS hps, LONG lPatternSymbol) {
    // PATSYM_BLANK lies outside the consecutive run of symbols, so it needs a test of its own.
    bool valid =
        in(lPatternSymbol, PATSYM_DEFAULT, PATSYM_HALFTONE) || lPatternSymbol == PATSYM_BLANK;
    // The pattern is part of how areas are filled, so the area paint has to be worked out again
    // before the next fill.
    return set_field(hps, &Attrs::pattern, lPatternSymbol, valid, g::kAreaPaint);
}

LONG APIENTRY GpiQueryPattern(HPS hps) {
    return query_field(hps, &Attrs::pattern, PATSYM_ERROR);
}

BOOL APIENTRY GpiSetMarker(HPS hps, LONG lSymbol) {
    // As with patterns, the blank symbol stands apart from the consecutive range.
    bool valid = in(lSymbol, MARKSYM_DEFAULT, MARKSYM_SMALLCIRCLE) || lSymbol == MARKSYM_BLANK;
    return set_field(hps, &Attrs::marker, lSymbol, valid);
}

LONG APIENTRY GpiQueryMarker(HPS hps) {
    return query_field(hps, &Attrs::marker, MARKSYM_ERROR);
}

BOOL APIENTRY GpiSetAttrMode(HPS hps, LONG lMode) {
    PS* ps = g::call_ps(hps);
    // Any value other than the two modes is refused and leaves the current mode as it was.
    if (!ps || (lMode != AM_PRESERVE && lMode != AM_NOPRESERVE)) return FALSE;
    ps->preserve = lMode == AM_PRESERVE;
    return TRUE;
}

LONG APIENTRY GpiQueryAttrMode(HPS hps) {
    PS* ps = get_ps(hps);
    if (!ps) return AM_ERROR;
    return ps->preserve ? AM_PRESERVE : AM_NOPRESERVE;
}

// Restores the attributes as they were `lCount` entries ago and drops those entries. With 5
// entries, a count of 2 restores entry 3 and leaves 3 on the stack. A count of 7 is cut to 5:
// entry 0 is restored and the stack emptied, but the result is FALSE because fewer entries existed
// than were asked for.
BOOL APIENTRY GpiPop(HPS hps, LONG lCount) {
    PS* ps = g::call_ps(hps);
    if (!ps || lCount < 0) return FALSE;
    if (lCount == 0) return TRUE;
    size_t n = ps->pushed.size();
    size_t k = static_cast<size_t>(lCount) > n ? n : static_cast<size_t>(lCount);
    // An empty stack with a positive count is a failure that changes nothing, whereas a count of 0
    // has already succeeded above.
    if (k == 0) return FALSE;
    g::Attrs keep_pos = ps->at;
    ps->at = ps->pushed[n - k];
    ps->at.pos = keep_pos.pos;  // the current position is not an attribute on the stack
    ps->pushed.resize(n - k);
    // Any attribute may have changed, so everything derived from them is marked stale at once.
    ps->stale = ~0u;
    return static_cast<size_t>(lCount) <= n ? TRUE : FALSE;
}

BOOL APIENTRY GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams) {
    // The store reads through the pointer, so it depends on the null test being the validity check
    // that comes before it.
    return set_attr(
        hps, 0, [&](const PS&) { return parcpArcParams != nullptr; },
        [&](PS& ps) { ps.at.arc = *parcpArcParams; });
}

BOOL APIENTRY GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams) {
    PS* ps = get_ps(hps);
    if (!ps || !parcpArcParams) return FALSE;
    *parcpArcParams = ps->at.arc;
    return TRUE;
}

BOOL APIENTRY GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlPoint) return FALSE;
    // Written straight to the PS, without will_change and without stale bits: the position is not
    // part of what the attribute stack restores, and GpiPop carries it over for the same reason.
    ps->at.pos = *pptlPoint;
    return TRUE;
}

BOOL APIENTRY GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint) {
    PS* ps = g::call_ps(hps);
    if (!ps || !pptlPoint) return FALSE;
    *pptlPoint = ps->at.pos;
    return TRUE;
}

namespace {

// The colour part of a bundle: every bundle begins with lColor, lBackColor,
// usMixMode and usBackMixMode (the line bundle keeps no back colour or mix
// of its own, so those are null there).
struct ColorFields {
    LONG* color;
    LONG* back;
    LONG* mix;
    LONG* back_mix;
};

// Applies the four fields shared by the bundles. The mask bits 1, 2, 4 and 8 stand for colour,
// back colour, mix and back mix in each of them. A bad colour returns false with earlier fields
// possibly already written, so the caller must restore its copy.
bool set_common(PS& ps, const ColorFields& f, ULONG mask, ULONG def, const void* bundle) {
    // The image bundle consists of the shared beginning, so its layout serves to read that part of
    // any bundle.
    const auto* b = static_cast<const IMAGEBUNDLE*>(bundle);
    if (mask & 0x0001) {
        if (!ps.valid_color(b->lColor)) return false;
        *f.color = b->lColor;
    }
    if ((mask & 0x0002) && f.back) {
        if (!ps.valid_color(b->lBackColor)) return false;
        *f.back = b->lBackColor;
    }
    if (mask & 0x0004) *f.mix = b->usMixMode;
    if ((mask & 0x0008) && f.back_mix) *f.back_mix = b->usBackMixMode;
    // Defaults come after the values, so a bit set in both masks ends as the default. The bundle's
    // colour is still checked in that case and can still refuse the call.
    if (def & 0x0001) *f.color = CLR_DEFAULT;
    if ((def & 0x0002) && f.back) *f.back = CLR_DEFAULT;
    if (def & 0x0004) *f.mix = FM_DEFAULT;
    if ((def & 0x0008) && f.back_mix) *f.back_mix = BM_DEFAULT;
    return true;
}

// One field past the colour part: the bundle's value where the attribute
// mask has its bit, then the default where the default mask has it.
template <class T, class V>
void take(ULONG mask, ULONG def, ULONG bit, T& field, const V& value,
          const std::type_identity_t<T>& dflt) {
    // T is deduced from `field` alone; type_identity_t keeps the default out of deduction, so
    // callers can pass `1` or `{}` whatever the field's type is.
    if (mask & bit) field = static_cast<T>(value);
    if (def & bit) field = dflt;
}

// What the bundle is read from when only defaults are asked for.
union AnyBundle {
    LINEBUNDLE line;
    CHARBUNDLE chr;
    MARKERBUNDLE marker;
    AREABUNDLE area;
    IMAGEBUNDLE image;
};
// GpiSetAttrs binds references to bundle fields, and reads some, even when their mask bit is
// clear. A null bundle therefore needs real storage behind it, and the union is large enough for
// each of the five layouts.
const AnyBundle kNoBundle{};

}  // namespace

BOOL APIENTRY GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask,
                          PBUNDLE ppbunAttrs) {
    PS* ps = g::call_ps(hps);
    // A null bundle is acceptable only if no value is asked from it, that is, when just default
    // bits are given.
    if (!ps || (flAttrMask && !ppbunAttrs)) return FALSE;
    ps->will_change();
    Attrs& a = ps->at;
    // Taken before the first field is written, so a refusal halfway through can put all of them
    // back.
    const Attrs before = a;
    const ULONG m = flAttrMask, d = flDefMask;
    const void* bundle = ppbunAttrs ? ppbunAttrs : &kNoBundle;
    bool ok = false;
    switch (lPrimType) {
        case PRIM_LINE: {
            // The nulls make set_common ignore the back colour and back mix bits for lines.
            ok = set_common(*ps, {&a.line_color, nullptr, &a.line_mix, nullptr}, m, d, bundle);
            const auto& b = *static_cast<const LINEBUNDLE*>(bundle);
            take(m, d, LBB_GEOM_WIDTH, a.line_width_geom, b.lGeomWidth, 1);
            take(m, d, LBB_TYPE, a.line_type, b.usType, LINETYPE_DEFAULT);
            take(m, d, LBB_END, a.line_end, b.usEnd, LINEEND_DEFAULT);
            take(m, d, LBB_JOIN, a.line_join, b.usJoin, LINEJOIN_DEFAULT);
            break;
        }
        case PRIM_CHAR: {
            ok = set_common(*ps, {&a.char_color, &a.char_back, &a.char_mix, &a.char_back_mix}, m, d,
                            bundle);
            const auto& b = *static_cast<const CHARBUNDLE*>(bundle);
            // The cast to SHORT keeps the sign of negative set ids: 0xFFFF is passed on as -1, not
            // 65535.
            take(m, d, CBB_SET, a.char_set, static_cast<SHORT>(b.usSet), LCID_DEFAULT);
            take(m, d, CBB_BOX, a.char_box, b.sizfxCell, {});
            break;
        }
        case PRIM_MARKER: {
            ok = set_common(*ps,
                            {&a.marker_color, &a.marker_back, &a.marker_mix, &a.marker_back_mix}, m,
                            d, bundle);
            const auto& b = *static_cast<const MARKERBUNDLE*>(bundle);
            take(m, d, MBB_SYMBOL, a.marker, b.usSymbol, MARKSYM_DEFAULT);
            break;
        }
        case PRIM_AREA: {
            ok = set_common(*ps, {&a.area_color, &a.area_back, &a.area_mix, &a.area_back_mix}, m, d,
                            bundle);
            const auto& b = *static_cast<const AREABUNDLE*>(bundle);
            take(m, d, ABB_SYMBOL, a.pattern, b.usSymbol, PATSYM_DEFAULT);
            take(m, d, ABB_REF_POINT, a.pattern_ref, b.ptlRefPoint, {});
            break;
        }
        case PRIM_IMAGE:
            ok = set_common(*ps, {&a.image_color, &a.image_back, &a.image_mix, &a.image_back_mix},
                            m, d, bundle);
            break;
        // An unknown primitive type leaves `ok` false and takes the same way out as a bad colour.
        default:
            break;
    }
    if (!ok) {
        // Nothing of a refused bundle stays.
        a = before;
        // The stack entry belonging to this call goes too, or a later GpiPop would count a change
        // that never took place.
        if (ps->preserve && !ps->pushed.empty()) ps->pushed.pop_back();
        return FALSE;
    }
    ps->stale = ~0u;
    return TRUE;
}
