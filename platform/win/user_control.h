// Helpers the control window procedures share.
#pragma once

#include "user_draw.h"
#include "user_internal.h"

namespace win::user {

// Tells the parent: WM_COMMAND(id, MAKELONG(control, code)).
void Notify(Wnd* w, WORD code);
// Paints the control through `draw` for WM_PAINT (inside BeginPaint/EndPaint).
template <class F>
void PaintWith(Wnd* w, F&& draw) {
    PAINTSTRUCT ps;
    HWND h = w->hwnd;
    BeginPaint(h, &ps);
    if (Wnd* x = W(h)) {
        Canvas c(x, false, &x->paint_region);
        draw(x, c);
    }
    EndPaint(h, &ps);
}
// Redraws the whole client area now.
template <class F>
void RedrawWith(Wnd* w, F&& draw) {
    if (!D().shown(w->node)) return;
    Canvas c(w, false);
    draw(w, c);
    Present();
}
// Client size.
inline int CW(Wnd* w) { return w->node.client.width(); }
inline int CH(Wnd* w) { return w->node.client.height(); }

}  // namespace win::user
