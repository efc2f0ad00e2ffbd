// What the control windows share: the host that carries a ui model in a
// control window (its notices become PM's WM_CONTROL and WM_COMMAND), the
// translation of PM's input into the model's, and painting.
#pragma once

#include "ui/control.h"
#include "win_draw.h"
#include "win_internal.h"

namespace pm::wm {

// The notification codes a control class sends its notices with (0: the
// notice is not sent).
struct NoticeCodes {
    USHORT clicked = 0;
    USHORT changed = 0;
    USHORT max_text = 0;
    USHORT set_focus = 0;
    USHORT kill_focus = 0;
    USHORT sel_changed = 0;
    USHORT entered = 0;
    USHORT of(ui::Notice n) const;
};

class PmHost : public ui::ControlHost {
  public:
    using DrawFn = void (*)(Wnd*, Canvas&);
    PmHost(Wnd* w, DrawFn draw, const NoticeCodes& codes)
        : hwnd_(w->hwnd), draw_(draw), codes_(codes) {}
    bool alive() const { return W(hwnd_) != nullptr; }
    bool notify(ui::Notice n) override;
    void redraw() override;
    void capture(bool on) override;
    bool take_focus() override;
    void clear_radio_group() override;
    void beep() override { WinAlarm(HWND_DESKTOP, WA_WARNING); }

  private:
    HWND hwnd_;
    DrawFn draw_;
    const NoticeCodes& codes_;  // the class's table, which outlives its controls
};

// The control's box, local and y-down.
inline raster::Rect Box(Wnd* w) {
    return raster::Rect{0, 0, w->node.frame.width(), w->node.frame.height()};
}
// A PM mouse message's point (mp1, y up) in the control's y-down box.
raster::Point LocalPoint(Wnd* w, MPARAM mp1);
// A WM_CHAR as the models read it; Key::None for what they do not know.
ui::KeyIn KeyOf(MPARAM mp1, MPARAM mp2);
// Paints the control for WM_PAINT through `draw`.
void PaintControl(Wnd* w, PmHost::DrawFn draw);
void RedrawControl(Wnd* w, PmHost::DrawFn draw);
// The dialog's (or parent's) background under a control.
void FillBackground(Canvas& c, Wnd* w);
// While a control is created (WM_CREATE, before it shows): its top-left
// corner moved by (dx, dy) pels (y down) and its size set to cx x cy.
void SetBoxSize(Wnd* w, int cx, int cy, int dx = 0, int dy = 0);
// The space an ES_MARGIN entry field keeps round its text, inside its box.
int EntryMargin();
// The role a control window plays for the dialog manager.
ui::Role RoleOf(Wnd* w);
bool IsAutoRadio(Wnd* w);
// The push button shows (or stops showing) as the default one.
void SetShownDefault(Wnd* button, bool on);

}  // namespace pm::wm
