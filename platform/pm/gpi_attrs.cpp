// Attribute calls: colours, mixes, line type and width, pattern, marker,
// arc parameters, the current position, attribute bundles, the attribute
// mode and the attribute stack. Each call stores values and marks what
// depends on them stale; nothing is worked out here.
#include "gpi_objects.h"

using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

namespace {

// The PS of an attribute call, ticking the clock first.
inline PS* attr_ps(HPS hps) {
    g::tick();
    return get_ps(hps);
}

}  // namespace

BOOL APIENTRY GpiSetColor(HPS hps, LONG lColor) {
    PS* ps = attr_ps(hps);
    if (!ps || !ps->valid_color(lColor)) return FALSE;
    ps->will_change();
    g::Attrs& a = ps->at;
    a.line_color = a.char_color = a.marker_color = a.area_color = a.image_color = lColor;
    ps->stale |= g::kAllColors;
    return TRUE;
}

LONG APIENTRY GpiQueryColor(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.line_color : CLR_ERROR;
}

BOOL APIENTRY GpiSetBackColor(HPS hps, LONG lColor) {
    PS* ps = attr_ps(hps);
    if (!ps || !ps->valid_color(lColor)) return FALSE;
    ps->will_change();
    g::Attrs& a = ps->at;
    a.char_back = a.marker_back = a.area_back = a.image_back = lColor;
    ps->stale |= g::kAllColors;
    return TRUE;
}

LONG APIENTRY GpiQueryBackColor(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.area_back : CLR_ERROR;
}

BOOL APIENTRY GpiSetMix(HPS hps, LONG lMixMode) {
    PS* ps = attr_ps(hps);
    if (!ps || !g::valid_mix(lMixMode)) return FALSE;
    ps->will_change();
    g::Attrs& a = ps->at;
    a.line_mix = a.char_mix = a.marker_mix = a.area_mix = a.image_mix = lMixMode;
    ps->stale |= g::kAllColors;
    return TRUE;
}

LONG APIENTRY GpiQueryMix(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.line_mix : FM_ERROR;
}

BOOL APIENTRY GpiSetBackMix(HPS hps, LONG lMixMode) {
    PS* ps = attr_ps(hps);
    if (!ps || !g::valid_back_mix(lMixMode)) return FALSE;
    ps->will_change();
    g::Attrs& a = ps->at;
    a.char_back_mix = a.marker_back_mix = a.area_back_mix = a.image_back_mix = lMixMode;
    ps->stale |= g::kAllColors;
    return TRUE;
}

LONG APIENTRY GpiQueryBackMix(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.area_back_mix : BM_ERROR;
}

BOOL APIENTRY GpiSetLineType(HPS hps, LONG lLineType) {
    PS* ps = attr_ps(hps);
    if (!ps || lLineType < LINETYPE_DEFAULT || lLineType > LINETYPE_ALTERNATE) return FALSE;
    ps->will_change();
    ps->at.line_type = lLineType;
    ps->dash_pos = {};
    ps->stale |= g::kLinePen;
    return TRUE;
}

LONG APIENTRY GpiQueryLineType(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.line_type : LINETYPE_ERROR;
}

BOOL APIENTRY GpiSetLineWidthGeom(HPS hps, LONG lLineWidth) {
    PS* ps = attr_ps(hps);
    if (!ps || lLineWidth < 0) return FALSE;
    ps->will_change();
    ps->at.line_width_geom = lLineWidth;
    return TRUE;
}

LONG APIENTRY GpiQueryLineWidthGeom(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.line_width_geom : LINEWIDTHGEOM_ERROR;
}

BOOL APIENTRY GpiSetLineEnd(HPS hps, LONG lLineEnd) {
    PS* ps = attr_ps(hps);
    if (!ps || lLineEnd < LINEEND_DEFAULT || lLineEnd > LINEEND_ROUND) return FALSE;
    ps->will_change();
    ps->at.line_end = lLineEnd;
    return TRUE;
}

BOOL APIENTRY GpiSetLineJoin(HPS hps, LONG lLineJoin) {
    PS* ps = attr_ps(hps);
    if (!ps || lLineJoin < LINEJOIN_DEFAULT || lLineJoin > LINEJOIN_MITRE) return FALSE;
    ps->will_change();
    ps->at.line_join = lLineJoin;
    return TRUE;
}

BOOL APIENTRY GpiSetPattern(HPS hps, LONG lPatternSymbol) {
    PS* ps = attr_ps(hps);
    if (!ps) return FALSE;
    if (!((lPatternSymbol >= PATSYM_DEFAULT && lPatternSymbol <= PATSYM_HALFTONE) ||
          lPatternSymbol == PATSYM_BLANK))
        return FALSE;
    ps->will_change();
    ps->at.pattern = lPatternSymbol;
    ps->stale |= g::kAreaPaint;
    return TRUE;
}

LONG APIENTRY GpiQueryPattern(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.pattern : PATSYM_ERROR;
}

BOOL APIENTRY GpiSetMarker(HPS hps, LONG lSymbol) {
    PS* ps = attr_ps(hps);
    if (!ps) return FALSE;
    if (!((lSymbol >= MARKSYM_DEFAULT && lSymbol <= MARKSYM_SMALLCIRCLE) ||
          lSymbol == MARKSYM_BLANK))
        return FALSE;
    ps->will_change();
    ps->at.marker = lSymbol;
    return TRUE;
}

LONG APIENTRY GpiQueryMarker(HPS hps) {
    PS* ps = get_ps(hps);
    return ps ? ps->at.marker : MARKSYM_ERROR;
}

BOOL APIENTRY GpiSetAttrMode(HPS hps, LONG lMode) {
    PS* ps = attr_ps(hps);
    if (!ps || (lMode != AM_PRESERVE && lMode != AM_NOPRESERVE)) return FALSE;
    ps->preserve = lMode == AM_PRESERVE;
    return TRUE;
}

LONG APIENTRY GpiQueryAttrMode(HPS hps) {
    PS* ps = get_ps(hps);
    if (!ps) return AM_ERROR;
    return ps->preserve ? AM_PRESERVE : AM_NOPRESERVE;
}

BOOL APIENTRY GpiPop(HPS hps, LONG lCount) {
    PS* ps = attr_ps(hps);
    if (!ps || lCount < 0) return FALSE;
    if (lCount == 0) return TRUE;
    size_t n = ps->pushed.size();
    size_t k = static_cast<size_t>(lCount) > n ? n : static_cast<size_t>(lCount);
    if (k == 0) return FALSE;
    g::Attrs keep_pos = ps->at;
    ps->at = ps->pushed[n - k];
    ps->at.pos = keep_pos.pos;  // the current position is not an attribute on the stack
    ps->pushed.resize(n - k);
    ps->stale = ~0u;
    return static_cast<size_t>(lCount) <= n ? TRUE : FALSE;
}

BOOL APIENTRY GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams) {
    PS* ps = attr_ps(hps);
    if (!ps || !parcpArcParams) return FALSE;
    ps->will_change();
    ps->at.arc = *parcpArcParams;
    return TRUE;
}

BOOL APIENTRY GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams) {
    PS* ps = get_ps(hps);
    if (!ps || !parcpArcParams) return FALSE;
    *parcpArcParams = ps->at.arc;
    return TRUE;
}

BOOL APIENTRY GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint) {
    PS* ps = attr_ps(hps);
    if (!ps || !pptlPoint) return FALSE;
    ps->at.pos = *pptlPoint;
    return TRUE;
}

BOOL APIENTRY GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint) {
    PS* ps = attr_ps(hps);
    if (!ps || !pptlPoint) return FALSE;
    *pptlPoint = ps->at.pos;
    return TRUE;
}

namespace {

// Fields common to the colour part of every bundle (all but the line bundle
// share this layout: lColor, lBackColor, usMixMode, usBackMixMode).
struct ColorFields {
    LONG* color;
    LONG* back;
    LONG* mix;
    LONG* back_mix;
};

bool set_common(PS& ps, const ColorFields& f, ULONG mask, ULONG def, const void* bundle) {
    // The layouts of the bundles begin alike.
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
    if (def & 0x0001) *f.color = CLR_DEFAULT;
    if ((def & 0x0002) && f.back) *f.back = CLR_DEFAULT;
    if (def & 0x0004) *f.mix = FM_DEFAULT;
    if ((def & 0x0008) && f.back_mix) *f.back_mix = BM_DEFAULT;
    return true;
}

}  // namespace

BOOL APIENTRY GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask,
                          PBUNDLE ppbunAttrs) {
    PS* ps = attr_ps(hps);
    if (!ps || (flAttrMask && !ppbunAttrs)) return FALSE;
    ps->will_change();
    g::Attrs& a = ps->at;
    g::Attrs before = a;
    bool ok = true;
    switch (lPrimType) {
        case PRIM_LINE: {
            const auto* b = static_cast<const LINEBUNDLE*>(ppbunAttrs);
            if ((flAttrMask & LBB_COLOR) && !ps->valid_color(b->lColor)) ok = false;
            if (ok) {
                if (flAttrMask & LBB_COLOR) a.line_color = b->lColor;
                if (flAttrMask & LBB_MIX_MODE) a.line_mix = b->usMixMode;
                if (flAttrMask & LBB_GEOM_WIDTH) a.line_width_geom = b->lGeomWidth;
                if (flAttrMask & LBB_TYPE) a.line_type = b->usType;
                if (flAttrMask & LBB_END) a.line_end = b->usEnd;
                if (flAttrMask & LBB_JOIN) a.line_join = b->usJoin;
                if (flDefMask & LBB_COLOR) a.line_color = CLR_DEFAULT;
                if (flDefMask & LBB_MIX_MODE) a.line_mix = FM_DEFAULT;
                if (flDefMask & LBB_GEOM_WIDTH) a.line_width_geom = 1;
                if (flDefMask & LBB_TYPE) a.line_type = LINETYPE_DEFAULT;
                if (flDefMask & LBB_END) a.line_end = LINEEND_DEFAULT;
                if (flDefMask & LBB_JOIN) a.line_join = LINEJOIN_DEFAULT;
            }
            break;
        }
        case PRIM_CHAR: {
            ok = set_common(*ps, {&a.char_color, &a.char_back, &a.char_mix, &a.char_back_mix},
                            flAttrMask, flDefMask, ppbunAttrs);
            const auto* b = static_cast<const CHARBUNDLE*>(ppbunAttrs);
            if (ok && (flAttrMask & CBB_SET)) a.char_set = static_cast<SHORT>(b->usSet);
            if (ok && (flAttrMask & CBB_BOX)) a.char_box = b->sizfxCell;
            if (flDefMask & CBB_SET) a.char_set = LCID_DEFAULT;
            if (flDefMask & CBB_BOX) a.char_box = {};
            break;
        }
        case PRIM_MARKER: {
            ok = set_common(*ps,
                            {&a.marker_color, &a.marker_back, &a.marker_mix, &a.marker_back_mix},
                            flAttrMask, flDefMask, ppbunAttrs);
            const auto* b = static_cast<const MARKERBUNDLE*>(ppbunAttrs);
            if (ok && (flAttrMask & MBB_SYMBOL)) a.marker = b->usSymbol;
            if (flDefMask & MBB_SYMBOL) a.marker = MARKSYM_DEFAULT;
            break;
        }
        case PRIM_AREA: {
            ok = set_common(*ps, {&a.area_color, &a.area_back, &a.area_mix, &a.area_back_mix},
                            flAttrMask, flDefMask, ppbunAttrs);
            const auto* b = static_cast<const AREABUNDLE*>(ppbunAttrs);
            if (ok && (flAttrMask & ABB_SYMBOL)) a.pattern = b->usSymbol;
            if (ok && (flAttrMask & ABB_REF_POINT)) a.pattern_ref = b->ptlRefPoint;
            if (flDefMask & ABB_SYMBOL) a.pattern = PATSYM_DEFAULT;
            if (flDefMask & ABB_REF_POINT) a.pattern_ref = {};
            break;
        }
        case PRIM_IMAGE:
            ok = set_common(*ps, {&a.image_color, &a.image_back, &a.image_mix, &a.image_back_mix},
                            flAttrMask, flDefMask, ppbunAttrs);
            break;
        default:
            ok = false;
            break;
    }
    if (!ok) {
        a = before;
        if (ps->preserve && !ps->pushed.empty()) ps->pushed.pop_back();
        return FALSE;
    }
    ps->stale = ~0u;
    return TRUE;
}
