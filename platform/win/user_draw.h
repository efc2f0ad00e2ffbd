// Drawing of window chrome and controls straight through the engine.
//
// A Canvas is a ui::Canvas on a window's rectangle of the screen (the whole
// window or its client area) with the pixels the window may touch, in the
// system font with '&' mnemonics; coordinates are local to that rectangle.
// It adds what only Windows has: its icons.
#pragma once

#include <string_view>

#include "ui/canvas.h"
#include "ui/look.h"
#include "user_internal.h"

namespace win::user {

using ui::kBlack;
using ui::kGrey;
using ui::kLight;
using ui::kNavy;
using ui::kWhite;

class Canvas : public ui::Canvas {
  public:
    // whole: frame rectangle, else the client area. `extra` further limits
    // the pixels (screen coordinates), e.g. a paint's update region.
    Canvas(Wnd* w, bool whole, const raster::Region* extra = nullptr);
    // A canvas on the bare screen (menus drawn over everything).
    Canvas(raster::Point origin, const raster::Region& clip);

    void icon(int x, int y, HICON icon, int size);
};

// The look of Windows controls and menus, in the system font.
const ui::WinLook& Look();

inline void DrawArrow(Canvas& c, const raster::Rect& box, int dir, raster::Rgb col, int rows = 0) {
    ui::draw_arrow(c, box, dir, col, rows);
}
// A scroll bar: arrows at the ends and the thumb at `pos` within [lo, hi].
inline void DrawScrollBar(Canvas& c, const raster::Rect& r, bool vertical, int lo, int hi,
                          int pos) {
    Look().scroll_bar(c, r, vertical, lo, hi, pos);
}

// Fills a control's client area with its parent's background, except where
// a sibling lies (in front or behind: those draw themselves). Parents here
// never paint under their children, so a control that shows the parent
// through it (a frame, a group box) fills that itself.
void FillParentBackground(Wnd* w, Canvas& c);

// Width of a text in the system font, '&' mnemonics not counted.
int TextWidth(std::string_view s, bool mnemonics = true);
// The mnemonic character of a text (lower case), 0 if none.
inline char MnemonicOf(std::string_view s) {
    return ui::mnemonic_of(s, '&');
}

}  // namespace win::user
