// Drawing of the window manager's own windows (frames, title bars, menus,
// controls) straight through the engine, and the colours of the look.
//
// A Canvas is a ui::Canvas on a window's rectangle of the screen with the
// pixels it may touch; its coordinates are local to the window and y-down,
// like the engine's (the chrome and the controls are laid out top down, as
// they are seen). Texts are in the system font with '~' mnemonics.
#pragma once

#include <string_view>

#include "raster/color.h"
#include "raster/region.h"
#include "ui/canvas.h"
#include "ui/look.h"
#include "win_internal.h"

namespace pm::wm {

namespace look {
// The system colours of the time: a white window world with black lines,
// dark blue title bars.
constexpr raster::Rgb kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kLight = 0xC0C0C0;
constexpr raster::Rgb kDesktop = 0xC0C0C0;  // the bare screen
constexpr raster::Rgb kActiveTitle = 0x000080;
constexpr raster::Rgb kActiveTitleText = 0xFFFFFF;
constexpr raster::Rgb kInactiveTitle = 0xFFFFFF;
constexpr raster::Rgb kInactiveTitleText = 0x000000;
constexpr raster::Rgb kActiveBorder = 0x000080;  // the dialog border of the active frame
constexpr raster::Rgb kInactiveBorder = 0xC0C0C0;
constexpr raster::Rgb kDialog = 0xFFFFFF;  // dialog background
}  // namespace look

// The look of every control and menu: the shared toolkit's PM look in the
// system font.
const ui::PmLook& Look();

class Canvas : public ui::Canvas {
  public:
    // The window's pixels, further limited by `extra` (screen coordinates).
    explicit Canvas(Wnd* w, const raster::Region* extra = nullptr);
    Canvas(raster::Point origin, const raster::Region& clip);

    // A solid triangle pointing up (0), down (1), left (2) or right (3).
    void arrow(const raster::Rect& box, int dir, raster::Rgb c, int rows = 0) {
        ui::draw_arrow(*this, box, dir, c, rows);
    }
    // A 1-bit image (MSB-leftmost rows) at its own size at (x, y).
    void image(int x, int y, const uint8_t* bits, int w, int h, int pitch, raster::Rgb one,
               raster::Rgb zero, const uint8_t* mask = nullptr) {
        mono(raster::Rect::from_xywh(x, y, w, h), bits, w, h, pitch, one, zero, mask);
    }
};

// A pointer drawn as an icon, its top-left corner at (x, y).
void DrawPointerOn(Canvas& c, HPOINTER p, int x, int y);
// Width of a text in the system font, '~' not counted.
int TextWidth(std::string_view s, bool mnemonics = true);

}  // namespace pm::wm
