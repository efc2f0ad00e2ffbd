// The window layer's drawing helpers that draw on a presentation space:
// WinFillRect, WinDrawBorder and WinDrawText. Their rectangles are in world
// coordinates with the right and top edges excluded.
#include <algorithm>
#include <cstring>

#include "gpi_objects.h"
#include "raster/blit.h"
#include "raster/span.h"
#include "raster/text.h"

namespace pm::gpi {
namespace {

// Fills rectangles, draws borders and lays out one line of text for the window layer. Each call
// checks its PS, turns the world rectangle into device pixels and draws through the PS's clip.
// Solid areas go through fill_solid, which does nothing for an empty rectangle. ready() must
// succeed before the surface is used; a PS that cannot draw is no error, so the fills report TRUE
// and the text call still returns its count.
void fill_solid(PS& ps, const raster::Rect& r, LONG color, bool back, raster::Rop2 rop) {
    if (r.empty()) return;
    raster::Pattern pat;
    // On a mono surface, and for CLR_TRUE and CLR_FALSE, the pixel value itself is wanted. Other
    // colours go by their RGB through solid_tile.
    if (ps.cs.format == raster::Format::Mono1 || color == CLR_TRUE || color == CLR_FALSE)
        pat = raster::Pattern::solid_pixel(ps.pixel_of(color, back));
    else
        pat = solid_tile(ps, ps.rgb_of(color, back));
    raster::Paint paint;
    paint.pattern = &pat;
    // The pattern is anchored to the PS's base and not to the rectangle, so neighbouring fills
    // line up.
    paint.origin = ps.base;
    paint.rop = rop;
    paint.planes = ps.planes();
    raster::fill_rect(*ps.surface, r, paint, ps.clip);
}

}  // namespace
}  // namespace pm::gpi

using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

BOOL APIENTRY WinFillRect(HPS hps, PRECTL prcl, LONG lColor) {
    PS* ps = g::call_ps(hps);
    // The colour is checked before ready(), so a bad colour fails even when there is nothing to
    // draw on.
    if (!ps || !prcl || !ps->valid_color(lColor)) return FALSE;
    if (!ps->ready()) return TRUE;
    g::fill_solid(*ps, ps->dev_rect(*prcl), lColor, false, raster::rop2::CopyPen);
    return TRUE;
}

BOOL APIENTRY WinDrawBorder(HPS hps, PRECTL prcl, SHORT cx, SHORT cy, LONG clrFore, LONG clrBack,
                            USHORT rgfCmd) {
    PS* ps = g::call_ps(hps);
    if (!ps || !prcl) return FALSE;
    if (!ps->ready()) return TRUE;
    raster::Rect r = ps->dev_rect(*prcl);
    if (r.empty()) return TRUE;
    // Negative widths become 0, and none exceeds the rectangle. For a 10 by 8 rectangle at (0,0)
    // with cx 2 and cy 1, the top edge is rows 0 to 1, the left edge is columns 0 to 2 in rows 1
    // to 7, and the inside is (2,1) to (8,7), ends excluded.
    int w = std::clamp<int>(cx, 0, r.width()), h = std::clamp<int>(cy, 0, r.height());
    if (rgfCmd & DB_STANDARD) {
        w = std::min(w * 1, r.width());
        h = std::min(h * 1, r.height());
    }
    // The four edges, each pel once: top and bottom full width, sides between.
    const raster::Rect edges[4] = {{r.left, r.top, r.right, r.top + h},
                                   {r.left, r.bottom - h, r.right, r.bottom},
                                   {r.left, r.top + h, r.left + w, r.bottom - h},
                                   {r.right - w, r.top + h, r.right, r.bottom - h}};
    const raster::Rect inside{r.left + w, r.top + h, r.right - w, r.bottom - h};
    const USHORT op = rgfCmd & 0x0007;
    raster::Paint area;
    bool area_attrs = (rgfCmd & DB_AREAATTRS) != 0;
    // If the PS yields no area paint, the border falls back to clrFore.
    if (area_attrs && !ps->area_paint(area)) area_attrs = false;
    for (const raster::Rect& e : edges) {
        if (e.empty()) continue;
        if (op == DB_DESTINVERT) {
            // Inverting depends on the destination alone, so the colour given here has no effect
            // on the result.
            g::fill_solid(*ps, e, CLR_TRUE, false, raster::rop2::Not);
        } else if (area_attrs) {
            raster::Paint p = area;
            if (op == DB_PATINVERT) p.rop = raster::rop2::XorPen;
            raster::fill_rect(*ps->surface, e, p, ps->clip);
        } else {
            g::fill_solid(*ps, e, clrFore, false,
                          op == DB_PATINVERT ? raster::rop2::XorPen : raster::rop2::CopyPen);
        }
    }
    // The inside is painted with clrBack in copy mode, even when the border itself is inverted.
    if ((rgfCmd & DB_INTERIOR) && !inside.empty())
        g::fill_solid(*ps, inside, clrBack, true, raster::rop2::CopyPen);
    return TRUE;
}

SHORT APIENTRY WinDrawText(HPS hps, SHORT cchText, PCH pchText, PRECTL prcl, LONG clrFore,
                           LONG clrBack, USHORT rgfCmd) {
    PS* ps = g::call_ps(hps);
    if (!ps || !prcl || !pchText) return 0;
    int n = cchText < 0 ? static_cast<int>(std::strlen(pchText)) : cchText;
    const raster::Font& f = ps->current_font();
    const raster::FontMetrics& m = f.metrics();
    // The result is ignored because text can be measured on a PS that cannot draw; the check that
    // stops drawing comes after the extent query.
    ps->ready();
    raster::Rect r = ps->dev_rect(*prcl).normalized();

    // What is drawn: the first line (up to a line end), with mnemonic tildes
    // taken out and the character after one underlined; with DT_WORDBREAK
    // only the words that fit.
    int line_end = 0;
    while (line_end < n && pchText[line_end] != '\n' && pchText[line_end] != '\r') ++line_end;
    char buf[512];
    int under = -1;
    int len = 0, taken = 0;
    for (int i = 0; i < line_end && len < static_cast<int>(sizeof buf); ++i) {
        // "E~xit" becomes "Exit" with `under` at 1. Later tildes are dropped too, but only the
        // first sets the underline; a tilde at the very end of the line is kept as text.
        if ((rgfCmd & DT_MNEMONIC) && pchText[i] == '~' && i + 1 < line_end) {
            if (under < 0) under = len;
            continue;
        }
        buf[len++] = pchText[i];
    }
    int shown = len;
    if (rgfCmd & DT_WORDBREAK) {
        shown = raster::fit_chars(f, buf, len, r.width(), true);
        if (shown < len) {
            while (shown > 0 && buf[shown - 1] == ' ') --shown;
            // A first word wider than the rectangle is broken between characters, so that some of
            // it can be shown.
            if (shown == 0) shown = raster::fit_chars(f, buf, len, r.width(), false);
        }
    }
    // Characters of the caller's text consumed (tildes count; trailing blanks of a break too).
    taken = shown;
    if (shown < len) {
        // The blanks at a break are consumed but not drawn: if only "Hello" of "Hello world" fits,
        // 6 is counted and the next call starts at "world".
        int k = shown;
        while (k < len && buf[k] == ' ') ++k;
        taken = k;
    } else {
        taken = line_end;
        // The line end is consumed with its line, and "\r\n" counts as one end: for "ab\r\ncd" the
        // count goes from 2 to 4.
        if (taken < n && (pchText[taken] == '\r' || pchText[taken] == '\n')) {
            ++taken;
            if (taken < n && pchText[taken] == '\n' && pchText[taken - 1] == '\r') ++taken;
        }
    }
    if (under >= 0 && rgfCmd & DT_MNEMONIC) {
        // Count the tilde itself when the mnemonic lies in the shown part.
        if (under < shown) taken = std::min(n, taken + 1);
    }
    const int w = f.extent(buf, shown).w;
    int x = r.left;
    // With left 20, width 100 and text 40 wide, x is 50. Text wider than the rectangle starts to
    // the left of it and is clipped later.
    if (rgfCmd & DT_CENTER)
        x = r.left + (r.width() - w) / 2;
    else if (rgfCmd & DT_RIGHT)
        x = r.right - w;
    int top = r.top;
    if (rgfCmd & DT_VCENTER)
        top = r.top + (r.height() - m.height) / 2;
    else if (rgfCmd & DT_BOTTOM)
        top = r.bottom - m.height;
    if (rgfCmd & DT_EXTERNALLEADING)
        top += (rgfCmd & DT_BOTTOM) ? -m.external_leading : m.external_leading;

    // Overwrites the caller's rectangle and returns before anything is drawn. With base.y 400, top
    // 380 and height 16, yTop is 20 and yBottom 4.
    if (rgfCmd & DT_QUERYEXTENT) {
        // The rectangle the text would take, back in world coordinates.
        prcl->xLeft = x - ps->base.x;
        prcl->xRight = x + w - ps->base.x;
        prcl->yTop = ps->base.y - top;
        prcl->yBottom = ps->base.y - (top + m.height);
        return static_cast<SHORT>(taken);
    }
    if (!ps->ready()) return static_cast<SHORT>(taken);
    // Erasing covers the whole rectangle and must come before the text, which it would otherwise
    // paint over.
    if (rgfCmd & DT_ERASERECT) g::fill_solid(*ps, r, clrBack, true, raster::rop2::CopyPen);
    raster::TextStyle st;
    if (rgfCmd & DT_TEXTATTRS) {
        ps->char_pixels();
        st.fg = ps->char_fg;
        st.bg = ps->char_bg;
        st.opaque = ps->at.char_back_mix == BM_OVERPAINT;
    } else {
        st.fg = ps->pixel_of(clrFore, false);
        st.bg = ps->pixel_of(clrBack, true);
    }
    st.grey = (rgfCmd & DT_HALFTONE) != 0;
    st.underline = (rgfCmd & DT_UNDERSCORE) != 0;
    st.strikeout = (rgfCmd & DT_STRIKEOUT) != 0;
    raster::Rect bounds = raster::text_bounds(f, x, top, buf, shown);
    // Clipped to the rectangle only when the text reaches outside it.
    if (r.contains(bounds)) {
        raster::draw_text(*ps->surface, f, x, top, buf, shown, st, ps->clip);
    } else {
        raster::Region clip(r);
        // A null PS clip stands for no further limit, so the surface's bounds take its place.
        clip.intersect(ps->clip ? *ps->clip : raster::Region(ps->surface->bounds()));
        raster::draw_text(*ps->surface, f, x, top, buf, shown, st, &clip);
    }
    if (under >= 0 && under < shown) {
        // The mnemonic's underline: one rule under that character.
        int ux = x + f.extent(buf, under).w;
        // Position and width are measured in `buf`, where the tildes are gone; offsets into the
        // caller's text would be off.
        int uw = f.advance(static_cast<uint8_t>(buf[under]));
        // At least one row below the baseline, even if the font gives an underline position of
        // zero.
        int uy = top + m.ascent + std::max(1, m.underline_pos);
        raster::Rect line{ux, uy, ux + uw, uy + 1};
        raster::Pattern pat = raster::Pattern::solid_pixel(st.fg);
        raster::Paint paint;
        paint.pattern = &pat;
        paint.planes = ps->planes();
        // The rule is clipped separately because it can fall below the rectangle.
        raster::Region clip(r);
        clip.intersect(ps->clip ? *ps->clip : raster::Region(ps->surface->bounds()));
        raster::fill_rect(*ps->surface, line, paint, &clip);
    }
    return static_cast<SHORT>(taken);
}
