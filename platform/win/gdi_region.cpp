// Regions and the clip region of a DC.
//
// A region object holds an engine Region (banded rectangles) in logical
// coordinates. Selecting one into a DC, or SelectClipRgn, copies it: the DC's
// clip region is its own, so the program may delete or change the region
// object afterwards. Rectangles whose corners are swapped are ordered first.
#include "gdi_objects.h"
#include "raster/ellipse.h"
#include "raster/polygon.h"
#include "raster/span.h"

using namespace win;
using namespace win::gdi;

namespace {

// Emptiness is tested first, since an empty region would otherwise be reported as complex. An L
// shape needs two rectangles and is therefore complex.
int region_type(const raster::Region& r) {
    if (r.empty()) return NULLREGION;
    return r.rect_count() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Takes the region by value and moves it into a new object, whose handle then belongs to the
// program.
HRGN new_region(raster::Region r) {
    auto o = std::make_unique<RegionObj>();
    o->rgn = std::move(r);
    return add_object<HRGN>(std::move(o));
}

// Corners (30, 40) and (10, 20) become the rectangle 10, 20, 30, 40.
raster::Rect ordered(int x1, int y1, int x2, int y2) { return raster::Rect{x1, y1, x2, y2}.normalized(); }

RegionObj* region(HRGN h) { return lookup<RegionObj>(h); }

// The DC's clip region, made explicit: no clip region means all of the DC
// (what it can draw on is limited by its visible region anyway).
raster::Region& explicit_clip(DC* dc) {
    // This stores a clip region in the DC even if the caller then leaves it unchanged. The
    // rectangle spans the 16-bit coordinate range. The reference is to the DC's own region, so
    // callers must follow a change with invalidate_clip().
    if (!dc->st.clip) dc->st.clip = raster::Region(raster::Rect{-32768, -32768, 32767, 32767});
    return *dc->st.clip;
}

}  // namespace

HRGN FAR PASCAL CreateRectRgn(int x1, int y1, int x2, int y2) {
    tick();
    return new_region(raster::Region(ordered(x1, y1, x2, y2)));
}

HRGN FAR PASCAL CreateRectRgnIndirect(const RECT FAR* r) {
    if (!r) return nullptr;
    return CreateRectRgn(r->left, r->top, r->right, r->bottom);
}

HRGN FAR PASCAL CreateEllipticRgn(int x1, int y1, int x2, int y2) {
    tick();
    return new_region(raster::region_from_ellipse(ordered(x1, y1, x2, y2)));
}

HRGN FAR PASCAL CreateEllipticRgnIndirect(const RECT FAR* r) {
    if (!r) return nullptr;
    return CreateEllipticRgn(r->left, r->top, r->right, r->bottom);
}

// The corner ellipse's width and height may be negative; -6 counts as 6.
HRGN FAR PASCAL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
    tick();
    return new_region(raster::region_from_round_rect(ordered(x1, y1, x2, y2), x3 < 0 ? -x3 : x3,
                                                     y3 < 0 ? -y3 : y3));
}

HRGN FAR PASCAL CreatePolygonRgn(const POINT FAR* lpPoints, int nCount, int nPolyFillMode) {
    tick();
    // A null list or a negative count fails, but 0, 1 or 2 points still give a valid handle, to an
    // empty region.
    if (!lpPoints || nCount < 0) return nullptr;
    std::vector<raster::Point> pts(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) pts[i] = {lpPoints[i].x, lpPoints[i].y};
    // Any mode other than WINDING is taken as alternate.
    raster::FillRule rule = nPolyFillMode == WINDING ? raster::FillRule::Winding : raster::FillRule::Alternate;
    return new_region(nCount >= 3 ? raster::region_from_polygon(pts.data(), pts.size(), rule) : raster::Region());
}

// Changes the object in place, so the handle stays the same. A DC that had this region selected
// keeps the old shape, as it holds a copy.
void FAR PASCAL SetRectRgn(HRGN hRgn, int x1, int y1, int x2, int y2) {
    if (RegionObj* r = region(hRgn)) r->rgn = raster::Region(ordered(x1, y1, x2, y2));
}

int FAR PASCAL CombineRgn(HRGN hDest, HRGN hSrc1, HRGN hSrc2, int nCombineMode) {
    tick();
    RegionObj* d = region(hDest);
    RegionObj* a = region(hSrc1);
    if (!d || !a) return ERROR;
    // A copy needs no second source, so hSrc2 is looked up only after this and may be null here.
    if (nCombineMode == RGN_COPY) {
        d->rgn = a->rgn;
        return region_type(d->rgn);
    }
    RegionObj* b = region(hSrc2);
    if (!b) return ERROR;
    // The result is built apart because the destination may also be a source: with hDest equal to
    // hSrc2 and RGN_DIFF, writing directly would destroy the second region before it was read. An
    // unknown mode also leaves the destination untouched.
    raster::Region out = a->rgn;
    switch (nCombineMode) {
    case RGN_AND: out.intersect(b->rgn); break;
    case RGN_OR: out.unite(b->rgn); break;
    case RGN_XOR: out.exclusive_or(b->rgn); break;
    case RGN_DIFF: out.subtract(b->rgn); break;
    default: return ERROR;
    }
    d->rgn = std::move(out);
    return region_type(d->rgn);
}

BOOL FAR PASCAL EqualRgn(HRGN h1, HRGN h2) {
    RegionObj* a = region(h1);
    RegionObj* b = region(h2);
    if (!a || !b) return FALSE;
    return a->rgn == b->rgn ? TRUE : FALSE;
}

int FAR PASCAL OffsetRgn(HRGN hRgn, int x, int y) {
    RegionObj* r = region(hRgn);
    if (!r) return ERROR;
    r->rgn.translate(x, y);
    return region_type(r->rgn);
}

int FAR PASCAL GetRgnBox(HRGN hRgn, LPRECT lpRect) {
    RegionObj* r = region(hRgn);
    if (!r || !lpRect) return ERROR;
    // An empty region gives a rectangle of zeros together with NULLREGION.
    raster::Rect b = r->rgn.empty() ? raster::Rect{} : r->rgn.bounds();
    *lpRect = RECT{b.left, b.top, b.right, b.bottom};
    return region_type(r->rgn);
}

BOOL FAR PASCAL PtInRegion(HRGN hRgn, int x, int y) {
    RegionObj* r = region(hRgn);
    return r && r->rgn.contains(raster::Point{x, y}) ? TRUE : FALSE;
}

BOOL FAR PASCAL RectInRegion(HRGN hRgn, const RECT FAR* lpRect) {
    RegionObj* r = region(hRgn);
    if (!r || !lpRect) return FALSE;
    return r->rgn.intersects(ordered(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom)) ? TRUE
                                                                                                 : FALSE;
}

namespace {

// Fills a logical region on the DC with a paint.
BOOL fill_region(DC* dc, const raster::Region& rgn, const raster::Paint& paint) {
    if (!dc->ready()) return FALSE;
    // Every rectangle gives one span per row, moved to device coordinates: 10, 5, 20, 8 with the
    // origin at 0 gives rows 5, 6 and 7 from 10 to 20. The rectangles of a region do not overlap,
    // so no pixel is painted twice; in InvertRgn a second pass would undo the first.
    std::vector<raster::Span> spans;
    for (const raster::Rect& r : rgn) {
        raster::Rect d = r.translated(dc->origin.x, dc->origin.y);
        for (int y = d.top; y < d.bottom; ++y) spans.push_back({y, d.left, d.right});
    }
    raster::fill_spans(*dc->surface, spans.data(), spans.size(), paint, dc->clip_ptr);
    return TRUE;
}

}  // namespace

BOOL FAR PASCAL FillRgn(HDC hdc, HRGN hRgn, HBRUSH hBrush) {
    tick();
    DC* dc = get_dc(hdc);
    RegionObj* r = region(hRgn);
    Brush* b = lookup<Brush>(hBrush);
    // ready() comes before paint_of, since the paint depends on the DC's colour space, which a
    // refresh may set.
    if (!dc || !r || !b || !dc->ready()) return FALSE;
    raster::Paint paint;
    // A null brush counts as success with nothing drawn.
    if (!dc->paint_of(b, paint)) return TRUE;
    // The brush replaces what is there, whatever drawing mode the DC has set; PaintRgn below
    // leaves the mode from paint_of alone.
    paint.rop = raster::rop2::CopyPen;
    return fill_region(dc, r->rgn, paint);
}

BOOL FAR PASCAL PaintRgn(HDC hdc, HRGN hRgn) {
    tick();
    DC* dc = get_dc(hdc);
    RegionObj* r = region(hRgn);
    if (!dc || !r || !dc->ready()) return FALSE;
    raster::Paint paint;
    if (!dc->paint_of(dc->st.brush, paint)) return TRUE;
    return fill_region(dc, r->rgn, paint);
}

BOOL FAR PASCAL InvertRgn(HDC hdc, HRGN hRgn) {
    tick();
    // Not inverts the destination and takes nothing from the pattern, but the paint still points
    // to one. Being static, it is built once and outlives the fill.
    static const raster::Pattern zero = raster::Pattern::solid_pixel(0);
    DC* dc = get_dc(hdc);
    RegionObj* r = region(hRgn);
    if (!dc || !r || !dc->ready()) return FALSE;
    raster::Paint paint;
    paint.pattern = &zero;
    paint.rop = raster::rop2::Not;
    paint.planes = raster::plane_mask(dc->cs);
    return fill_region(dc, r->rgn, paint);
}

BOOL FAR PASCAL FrameRgn(HDC hdc, HRGN hRgn, HBRUSH hBrush, int nWidth, int nHeight) {
    tick();
    DC* dc = get_dc(hdc);
    RegionObj* r = region(hRgn);
    Brush* b = lookup<Brush>(hBrush);
    if (!dc || !r || !b || !dc->ready()) return FALSE;
    // The frame: the region less the region shrunk by the frame width and height.
    raster::Region inner = r->rgn;
    // The inner part is what all the shifted copies have in common. For a 10 x 10 square, width 2
    // and height 1, dx takes -2, 0 and 2 and dy -1, 0 and 1, which leaves columns 2 to 7 and rows
    // 1 to 8. The step is at least 1 so that a width or height of 0 ends the loop after one pass.
    for (int dx = -nWidth; dx <= nWidth; dx += std::max(1, nWidth)) {
        for (int dy = -nHeight; dy <= nHeight; dy += std::max(1, nHeight)) {
            raster::Region shifted = r->rgn;
            shifted.translate(dx, dy);
            inner.intersect(shifted);
        }
    }
    // The frame lies wholly inside the region. If the width and height are both 0, inner equals
    // the region and nothing is drawn.
    raster::Region frame = r->rgn;
    frame.subtract(inner);
    raster::Paint paint;
    if (!dc->paint_of(b, paint)) return TRUE;
    paint.rop = raster::rop2::CopyPen;
    return fill_region(dc, frame, paint);
}

int FAR PASCAL SelectClipRgn(HDC hdc, HRGN hRgn) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return ERROR;
    // A null handle removes the clip region, whereas a handle that is not a region fails below and
    // leaves the present clip in place.
    if (!hRgn) {
        dc->st.clip.reset();
        dc->invalidate_clip();
        return SIMPLEREGION;
    }
    RegionObj* r = region(hRgn);
    if (!r) return ERROR;
    dc->st.clip = r->rgn;
    // The clip is stored in the DC's own coordinates; clearing the flag makes the next ready()
    // combine it with the visible region again.
    dc->invalidate_clip();
    return region_type(r->rgn);
}

int FAR PASCAL IntersectClipRect(HDC hdc, int x1, int y1, int x2, int y2) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return ERROR;
    raster::Region& c = explicit_clip(dc);
    c.intersect(ordered(x1, y1, x2, y2));
    dc->invalidate_clip();
    return region_type(c);
}

int FAR PASCAL ExcludeClipRect(HDC hdc, int x1, int y1, int x2, int y2) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return ERROR;
    // Cutting a hole in a DC without a clip region starts from the full range, so a rectangle well
    // inside it leaves four pieces: above, left, right and below.
    raster::Region& c = explicit_clip(dc);
    c.subtract(raster::Region(ordered(x1, y1, x2, y2)));
    dc->invalidate_clip();
    return region_type(c);
}

int FAR PASCAL OffsetClipRgn(HDC hdc, int x, int y) {
    DC* dc = get_dc(hdc);
    if (!dc) return ERROR;
    // Without a clip region there is nothing to move, and none is created.
    if (!dc->st.clip) return SIMPLEREGION;
    dc->st.clip->translate(x, y);
    dc->invalidate_clip();
    return region_type(*dc->st.clip);
}

int FAR PASCAL GetClipBox(HDC hdc, LPRECT lpRect) {
    DC* dc = get_dc(hdc);
    if (!dc || !lpRect) return ERROR;
    // Called to bring eff up to date; its result is ignored, so a box is reported even when
    // nothing can be drawn.
    dc->ready();
    // eff is in device coordinates, so the origin is taken off again: with the origin at (20, 30),
    // 20, 30, 120, 80 is returned as 0, 0, 100, 50.
    raster::Rect b = dc->eff.empty() ? raster::Rect{} : dc->eff.bounds().translated(-dc->origin.x, -dc->origin.y);
    *lpRect = RECT{b.left, b.top, b.right, b.bottom};
    return region_type(dc->eff);
}

BOOL FAR PASCAL PtVisible(HDC hdc, int x, int y) {
    DC* dc = get_dc(hdc);
    if (!dc || !dc->ready()) return FALSE;
    // eff covers both the visible region and the program's clip, so a point inside the clip but
    // hidden on screen gives FALSE.
    return dc->eff.contains(dc->to_device(x, y)) ? TRUE : FALSE;
}

BOOL FAR PASCAL RectVisible(HDC hdc, const RECT FAR* lpRect) {
    DC* dc = get_dc(hdc);
    if (!dc || !lpRect || !dc->ready()) return FALSE;
    // The corners are ordered first and then moved to device coordinates, to match eff. One shared
    // pixel is enough for TRUE.
    raster::Rect r = ordered(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom)
                         .translated(dc->origin.x, dc->origin.y);
    return dc->eff.intersects(r) ? TRUE : FALSE;
}
