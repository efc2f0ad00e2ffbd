// Painting: display DCs for windows, BeginPaint/EndPaint, invalidation,
// window scrolling, and the system colours.
#include <algorithm>
#include <cstring>

#include "gdi_internal.h"
#include "host/machine.h"
#include "raster/pattern.h"
#include "raster/span.h"
#include "user_draw.h"

namespace win::user {

using raster::Rect;
using raster::Region;

namespace {

// The position in the table is the system colour number, 0 to 18, so entries must not be
// reordered.
const raster::Rgb kSysColors[] = {
    0xC0C0C0,  // scroll bar
    0x808080,  // background (the desktop)
    0x000080,  // active caption
    0xFFFFFF,  // inactive caption
    0xFFFFFF,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xFFFFFF,  // inactive border
    0xFFFFFF,  // application work space
    0x000000,  // highlight
    0xFFFFFF,  // highlight text
    0xFFFFFF,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
};

// A null rectangle means the whole client area. Swapped edges are put in order first: with the
// client at (100, 50), the rectangle 10,10,5,20 becomes 105,60,110,70.
Rect ToScreen(Wnd* w, const RECT* r) {
    if (!r) return w->node.client;
    return Rect{r->left, r->top, r->right, r->bottom}.normalized().translated(w->node.client.left,
                                                                             w->node.client.top);
}

}  // namespace

raster::Rgb SysColorRgb(int i) {
    if (i < 0 || i >= static_cast<int>(std::size(kSysColors))) return 0;
    return kSysColors[i];
}
raster::Pixel SysPixel(int i) { return raster::nearest_pixel(ScreenCS(), SysColorRgb(i)); }

// Fills part of a window's client area (screen coordinates) with a brush:
// a GDI brush, or a system colour index + 1 as classes may give.
void FillWithBrush(Wnd* w, const Region& area, HBRUSH brush) {
    if (!brush) return;
    raster::Pattern pat;
    uintptr_t v = reinterpret_cast<uintptr_t>(brush);
    // The handle is tried as a real GDI brush first. Failing that, a small value is a colour
    // number plus one: 6 means entry 5, the window colour. The offset keeps colour 0 apart from a
    // null brush.
    if (!gdi::BrushPattern(brush, ScreenCS(), 0xFFFFFF, false, pat)) {
        if (v == 0 || v > 20) return;
        pat = raster::Pattern::solid_color(ScreenCS(), SysColorRgb(static_cast<int>(v) - 1));
    }
    // Clipped to what is visible of the window, so windows lying over it are not painted on.
    Region clip = VisibleRegion(w, false);
    clip.intersect(area);
    if (clip.empty()) return;
    P().hide();
    raster::Paint paint{&pat, {0, 0}};
    raster::fill_rect(Screen(), clip.bounds(), paint, &clip);
}

}  // namespace win::user

using namespace win;
using namespace win::user;

HDC FAR PASCAL GetDC(HWND h) {
    EnsureStarted();
    // A null handle is allowed through, while a handle that is not null must name a living window.
    if (h && !W(h)) return nullptr;
    return gdi::CreateDisplayDC(h, false);
}

HDC FAR PASCAL GetWindowDC(HWND h) {
    EnsureStarted();
    if (h && !W(h)) return nullptr;
    return gdi::CreateDisplayDC(h, true);
}

int FAR PASCAL ReleaseDC(HWND, HDC hdc) { return gdi::ReleaseDisplayDC(hdc) ? 1 : 0; }

HDC FAR PASCAL BeginPaint(HWND h, LPPAINTSTRUCT ps) {
    Wnd* w = W(h);
    if (!w || !ps) return nullptr;
    // The frame is drawn before the client area. The flag is cleared before the send, and the
    // window is looked up again because the handler may destroy it.
    if (w->node.frame_dirty) {
        w->node.frame_dirty = false;
        Send(w, WM_NCPAINT, 0, 0);
        if (!(w = W(h))) return nullptr;
    }
    // Region and erase flag are copied before validate_all clears the window's pending state.
    // Validating before the erase and the program's drawing means that anything invalidated during
    // them stays pending for another WM_PAINT.
    Region update = w->node.update;
    bool erase = w->node.erase;
    D().validate_all(w->node);
    w->paint_region = update;
    ++w->paint_depth;
    std::memset(ps, 0, sizeof(*ps));
    HDC hdc = gdi::CreatePaintDC(h, update);
    ps->hdc = hdc;
    // The update region is kept in screen coordinates; the program gets its bounding box relative
    // to the client area.
    Rect b = update.bounds().translated(-w->node.client.left, -w->node.client.top);
    ps->rcPaint = RECT{b.left, b.top, b.right, b.bottom};
    ps->fErase = TRUE;
    if (erase && !update.empty()) {
        LONG done = Send(w, WM_ERASEBKGND, HandleToWord(hdc), 0);
        ps->fErase = done ? FALSE : TRUE;
    }
    P().hide();
    return hdc;
}

void FAR PASCAL EndPaint(HWND h, const PAINTSTRUCT FAR* ps) {
    // The DC is released even if the window was destroyed while painting. The depth test below
    // keeps an unmatched EndPaint from going below zero.
    if (ps && ps->hdc) gdi::ReleaseDisplayDC(ps->hdc);
    if (Wnd* w = W(h)) {
        if (w->paint_depth > 0) --w->paint_depth;
        w->paint_region.clear();
    }
    Present();
}

void FAR PASCAL InvalidateRect(HWND h, const RECT FAR* r, BOOL erase) {
    EnsureStarted();
    Wnd* w = W(h);
    if (!w) {
        // A null handle exposes the whole screen; a handle that no longer names a window does
        // nothing.
        if (!h) D().expose(Region(D().screen_rect()));
        return;
    }
    Region area(ToScreen(w, r));
    area.intersect(VisibleRegion(w, false).bounds().united(w->node.client));
    D().invalidate(w->node, area, erase);
}

void FAR PASCAL ValidateRect(HWND h, const RECT FAR* r) {
    Wnd* w = W(h);
    if (!w) return;
    if (!r) D().validate_all(w->node);
    else D().validate(w->node, Region(ToScreen(w, r)));
}


void FAR PASCAL InvalidateRgn(HWND h, HRGN rgn, BOOL erase) {
    Wnd* w = W(h);
    if (!w) return;
    // No region means the whole client area, while an empty region means nothing at all. Other
    // shapes grow to their box, so an L shape repaints its missing corner too.
    if (!rgn) {
        InvalidateRect(h, nullptr, erase);
        return;
    }
    // Through the region's bounding box (the clip region contents live in GDI).
    RECT box;
    if (GetRgnBox(rgn, &box) == NULLREGION) return;
    InvalidateRect(h, &box, erase);
}

void FAR PASCAL ValidateRgn(HWND h, HRGN rgn) {
    if (!rgn) {
        ValidateRect(h, nullptr);
        return;
    }
    RECT box;
    if (GetRgnBox(rgn, &box) == NULLREGION) return;
    ValidateRect(h, &box);
}

BOOL FAR PASCAL GetUpdateRect(HWND h, LPRECT r, BOOL) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    Rect b = w->node.update.bounds();
    if (r) {
        if (w->node.update.empty()) *r = RECT{0, 0, 0, 0};
        else {
            b = b.translated(-w->node.client.left, -w->node.client.top);
            *r = RECT{b.left, b.top, b.right, b.bottom};
        }
    }
    // Reading the region does not validate it, and the answer is the same when r is null.
    return !w->node.update.empty();
}

// Moves the pixels of the visible part of `area` (screen coordinates) by
// (dx, dy); returns what could not be copied (to be repainted).
static Region ScrollPixels(const Region& visible, const Rect& area, int dx, int dy) {
    Region src = visible;
    src.intersect(area);
    // Only visible source pixels are moved. Where the source was hidden, the destination stays in
    // the uncovered part and gets repainted. Scrolling a fully visible area of rows 0 to 100 by dy
    // -10 fills rows 0 to 90 and returns 90 to 100.
    Region dst = src;
    dst.translate(dx, dy);
    dst.intersect(src.bounds().united(dst.bounds()));
    dst.intersect(Region(area));
    dst.intersect(visible);
    Region uncovered = visible;
    uncovered.intersect(area);
    uncovered.subtract(dst);
    if (dst.empty()) return uncovered;
    raster::Surface& s = Screen();
    int bpp = raster::bits_per_pixel(s.format());
    Rect from = dst.bounds().translated(-dx, -dy).intersected(s.bounds());
    if (bpp < 8 || from.empty()) return uncovered;
    int bytes = bpp / 8;
    // Take the source through a scratch copy so overlapping moves are safe.
    static std::vector<uint8_t> scratch;
    size_t row = static_cast<size_t>(from.width()) * bytes;
    scratch.resize(row * from.height());
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(&scratch[y * row], s.row(from.top + y) + from.left * bytes, row);
    for (const Rect& r : dst) {
        Rect q = r.intersected(s.bounds());
        for (int y = q.top; y < q.bottom; ++y) {
            // Turns a destination pixel into its place in the scratch copy. With dy -10 the copy
            // starts at screen row 10, so destination row 0 reads row 0 of the copy.
            int sy = y - dy - from.top, sx = q.left - dx - from.left;
            if (sy < 0 || sy >= from.height() || sx < 0) continue;
            std::memcpy(s.row(y) + q.left * bytes, &scratch[sy * row + sx * bytes],
                        static_cast<size_t>(q.width()) * bytes);
        }
    }
    return uncovered;
}

void FAR PASCAL ScrollWindow(HWND h, int dx, int dy, const RECT FAR* r, const RECT FAR* clip) {
    host::machine().advance_call();  // an API call like any other: the virtual clock moves
    Wnd* w = W(h);
    if (!w) return;
    P().hide();
    Rect area = ToScreen(w, r).intersected(w->node.client);
    if (clip) area = area.intersected(ToScreen(w, clip));
    Region visible = VisibleRegion(w, false);
    Region uncovered = ScrollPixels(visible, area, dx, dy);
    // The pending update region moves with the pixels.
    Region moved = w->node.update;
    moved.intersect(area);
    if (!moved.empty()) {
        // Removed first and added back shifted, so damage is not left at its old place. With dy
        // -10, pending rows 40 to 50 become 30 to 40; what leaves the area is dropped.
        w->node.update.subtract(Region(area));
        moved.translate(dx, dy);
        moved.intersect(area);
        w->node.update.unite(moved);
    }
    D().invalidate(w->node, uncovered, true);
    if (!r) {
        // Without a rectangle the child windows move too.
        for (desktop::Node* c : w->node.children) {
            // Frames are in screen coordinates, while SetWindowPos takes a child's position
            // relative to the parent's client area, hence the subtraction.
            Rect f = c->frame.translated(dx, dy);
            Wnd* cw = W(c);
            SetWindowPos(cw->hwnd, nullptr, f.left - w->node.client.left, f.top - w->node.client.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    Present();
}

BOOL FAR PASCAL ScrollDC(HDC hdc, int dx, int dy, const RECT FAR* scroll, const RECT FAR* clip, HRGN,
                         LPRECT update) {
    HWND h = gdi::DCWindow(hdc);
    Wnd* w = W(h);
    if (!w || !scroll) return FALSE;
    P().hide();
    Rect area = ToScreen(w, scroll);
    if (clip) area = area.intersected(ToScreen(w, clip));
    Region un = ScrollPixels(VisibleRegion(w, false), area, dx, dy);
    // Unlike ScrollWindow, nothing is invalidated here: the caller gets the bounding box of the
    // uncovered part in client coordinates and has to repaint it.
    if (update) {
        Rect b = un.bounds().translated(-w->node.client.left, -w->node.client.top);
        *update = RECT{b.left, b.top, b.right, b.bottom};
    }
    return TRUE;
}

DWORD FAR PASCAL GetSysColor(int i) { return gdi::FromRgb(SysColorRgb(i)); }

void FAR PASCAL DrawFocusRect(HDC hdc, const RECT FAR* r) {
    HWND h = gdi::DCWindow(hdc);
    Wnd* w = W(h);
    // The DC serves only to find its window, so one that belongs to no window draws nothing.
    if (!w || !r) return;
    Canvas c(w, false);
    c.focus_rect(Rect{r->left, r->top, r->right, r->bottom});
}
