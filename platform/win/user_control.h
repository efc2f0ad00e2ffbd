// Helpers the control window procedures share, and the host that carries a
// ui model in a control window.
#pragma once

#include "ui/control.h"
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
inline int CW(Wnd* w) {
    return w->node.client.width();
}
inline int CH(Wnd* w) {
    return w->node.client.height();
}
inline raster::Rect ClientBox(Wnd* w) {
    return raster::Rect{0, 0, CW(w), CH(w)};
}

// A control window as the host of its model: notices become WM_COMMAND
// notifications, redraws paint through the control's own draw function.
class WinHost : public ui::ControlHost {
  public:
    using DrawFn = void (*)(Wnd*, Canvas&);
    WinHost(Wnd* w, DrawFn draw) : hwnd_(w->hwnd), draw_(draw) {}
    bool alive() const { return W(hwnd_) != nullptr; }
    bool notify(ui::Notice n) override;
    void redraw() override;
    void capture(bool on) override;
    bool take_focus() override;
    void clear_radio_group() override;
    void beep() override { MessageBeep(0); }

  private:
    HWND hwnd_;
    DrawFn draw_;
};

// The host's key: a virtual key (or a character) as the toolkit's.
ui::KeyIn KeyFromVk(WORD vk, bool release);
inline raster::Point PointOf(LONG lp) {
    return {static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
}

}  // namespace win::user
