// Painting: presentation spaces for windows (WinGetPS, WinBeginPaint),
// invalidation, window updates and scrolling.
//
// A paint takes the window's update region: WinBeginPaint hands out a
// cached micro presentation space clipped to it (and to what the window
// shows), and validates the window, so the queue does not offer the same
// WM_PAINT again. Nothing is erased on the program's behalf: a client that
// wants a background draws it, as on the platform.
#include <algorithm>
#include <unordered_map>

#include "gpi_ps.h"
#include "host/machine.h"
#include "raster/scroll.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Rect;
using raster::Region;

namespace {

// Presentation spaces handed out by WinBeginPaint: which window each paints.
std::unordered_map<HPS, HWND>& PaintPS() {
    static std::unordered_map<HPS, HWND> m;
    return m;
}

Rect ScreenRectOf(Wnd* w, const RECTL* r) {
    if (!r) return w->node.frame;
    return RectToScreen(w->node, *r).intersected(w->node.frame);
}

}  // namespace

Region VisibleRegion(Wnd* w) {
    if (!w->node.parent && !w->node.overlay) return Region();
    return D().visible_region(w->node, true);
}

Region TakeUpdate(Wnd* w) {
    Region update = w->node.update;
    D().validate_all(w->node);
    return update;
}

void PaintNow(Wnd* w) {
    if (!w || !D().shown(w->node) || w->node.update.empty()) return;
    Send(w, WM_PAINT, 0, 0);
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

HPS APIENTRY WinGetPS(HWND h) {
    EnsureStarted();
    if (!IsDesktop(h) && !W(h)) return 0;
    return open_window_ps(h, nullptr);
}

BOOL APIENTRY WinReleasePS(HPS hps) {
    if (!close_window_ps(hps)) return FALSE;
    Present();
    return TRUE;
}

HPS APIENTRY WinBeginPaint(HWND h, HPS, PRECTL paint) {
    Wnd* w = W(h);
    if (!w) return 0;
    Region update = w->node.update;
    D().validate_all(w->node);
    w->paint_region = update;
    ++w->paint_depth;
    if (paint) {
        *paint = update.empty() ? RECTL{0, 0, 0, 0} : RectToPm(w->node, update.bounds());
    }
    HPS hps = open_window_ps(h, &update);
    if (hps) PaintPS()[hps] = h;
    P().hide();
    return hps;
}

BOOL APIENTRY WinEndPaint(HPS hps) {
    auto it = PaintPS().find(hps);
    if (it == PaintPS().end()) {
        if (hps) close_window_ps(hps);
        return FALSE;
    }
    if (Wnd* w = W(it->second)) {
        if (w->paint_depth > 0) --w->paint_depth;
        w->paint_region.clear();
    }
    PaintPS().erase(it);
    close_window_ps(hps);
    Present();
    return TRUE;
}

BOOL APIENTRY WinInvalidateRect(HWND h, PRECTL r, BOOL children) {
    EnsureStarted();
    if (IsDesktop(h)) {
        D().expose(Region(D().screen_rect()));
        return TRUE;
    }
    Wnd* w = W(h);
    if (!w) return FALSE;
    Region area(ScreenRectOf(w, r));
    D().invalidate(w->node, area, false);
    if (children) {
        for (desktop::Node* c : w->node.children) {
            Region part = area;
            part.intersect(c->frame);
            if (!part.empty()) D().invalidate(*c, part, false);
        }
    }
    return TRUE;
}

BOOL APIENTRY WinValidateRect(HWND h, PRECTL r, BOOL) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    if (!r)
        D().validate_all(w->node);
    else
        D().validate(w->node, Region(ScreenRectOf(w, r)));
    return TRUE;
}

BOOL APIENTRY WinQueryUpdateRect(HWND h, PRECTL r) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    if (r)
        *r =
            w->node.update.empty() ? RECTL{0, 0, 0, 0} : RectToPm(w->node, w->node.update.bounds());
    return !w->node.update.empty();
}

BOOL APIENTRY WinUpdateWindow(HWND h) {
    Wnd* w = W(h);
    if (!w || !D().shown(w->node)) return FALSE;
    // The window first, then its children, front to back.
    if (!w->node.update.empty()) {
        Send(w, WM_PAINT, 0, 0);
        if (!(w = W(h))) return TRUE;
        if (!w->node.update.empty() && w->paint_depth == 0) D().validate_all(w->node);
    }
    std::vector<HWND> kids;
    for (desktop::Node* c : w->node.children) kids.push_back(H(c));
    for (HWND k : kids) WinUpdateWindow(k);
    return TRUE;
}

SHORT APIENTRY WinScrollWindow(HWND h, SHORT dx, SHORT dy, PRECTL scroll, PRECTL clip, HRGN,
                               PRECTL update, USHORT flags) {
    host::machine().advance_call();  // an API call like any other: the virtual clock moves
    Wnd* w = W(h);
    if (!w) return 0;
    P().hide();
    Rect area = ScreenRectOf(w, scroll);
    if (clip) area = area.intersected(ScreenRectOf(w, clip));
    Region visible = VisibleRegion(w);
    // PM's dy is upwards.
    Region uncovered = raster::scroll(Screen(), area, dx, -dy, &visible);
    // The pending update region moves with the pixels.
    Region moved = w->node.update;
    moved.intersect(area);
    if (!moved.empty()) {
        w->node.update.subtract(Region(area));
        moved.translate(dx, -dy);
        moved.intersect(area);
        w->node.update.unite(moved);
    }
    if (flags & SW_INVALIDATERGN) D().invalidate(w->node, uncovered, false);
    if (update)
        *update = uncovered.empty() ? RECTL{0, 0, 0, 0} : RectToPm(w->node, uncovered.bounds());
    if (flags & SW_SCROLLCHILDREN) {
        for (desktop::Node* c : w->node.children) {
            Wnd* cw = W(c);
            if (cw) SetRect(cw, c->frame.translated(dx, -dy));
        }
    }
    Present();
    return uncovered.empty() ? 1 : 2;  // NULLREGION / SIMPLEREGION-like complexity
}
