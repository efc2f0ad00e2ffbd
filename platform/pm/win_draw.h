// Drawing of the window manager's own windows (frames, title bars, menus)
// straight through the engine, and the colours of the look.
//
// A Canvas is a window's rectangle on the screen with the pixels it may
// touch; its coordinates are local to the window and y-down, like the
// engine's (the chrome is laid out top down, as it is seen). Colours are
// RGB, turned into display pixels once per call.
#pragma once

#include <string_view>

#include "raster/color.h"
#include "raster/font.h"
#include "raster/region.h"
#include "raster/surface.h"
#include "win_internal.h"

namespace pm::wm {

namespace look {
// The system colours of the time: a white window world with black lines,
// dark blue title bars and highlights.
constexpr raster::Rgb kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kLight = 0xC0C0C0;
constexpr raster::Rgb kDesktop = 0xC0C0C0;      // the bare screen
constexpr raster::Rgb kActiveTitle = 0x000080;  // title bar of the active frame
constexpr raster::Rgb kActiveTitleText = 0xFFFFFF;
constexpr raster::Rgb kInactiveTitle = 0xFFFFFF;
constexpr raster::Rgb kInactiveTitleText = 0x000000;
constexpr raster::Rgb kActiveBorder = 0x000080;  // the dialog border of the active frame
constexpr raster::Rgb kInactiveBorder = 0xC0C0C0;
constexpr raster::Rgb kMenu = 0xFFFFFF, kMenuText = 0x000000;
constexpr raster::Rgb kHilite = 0x000080, kHiliteText = 0xFFFFFF;
constexpr raster::Rgb kDialog = 0xFFFFFF;  // dialog background
constexpr raster::Rgb kButton = 0xC0C0C0;  // button face
constexpr raster::Rgb kDisabledText = 0x808080;
}  // namespace look

class Canvas {
  public:
    // The window's pixels, further limited by `extra` (screen coordinates).
    explicit Canvas(Wnd* w, const raster::Region* extra = nullptr);
    Canvas(raster::Point origin, const raster::Region& clip);

    bool empty() const { return clip_.empty(); }
    raster::Pixel px(raster::Rgb c) const { return raster::nearest_pixel(cs_, c); }
    void fill(const raster::Rect& r, raster::Rgb c);
    void frame(const raster::Rect& r, raster::Rgb c, int width = 1);
    void invert(const raster::Rect& r);
    void hline(int x0, int x1, int y, raster::Rgb c) { fill({x0, y, x1, y + 1}, c); }
    void vline(int x, int y0, int y1, raster::Rgb c) { fill({x, y0, x + 1, y1}, c); }
    // Text in the system font with '~' mnemonics (the letter after '~' is
    // underlined); y is the top of the character cell. Returns the width.
    int text(int x, int y, std::string_view s, raster::Rgb fg, bool mnemonics = true);
    void text_centered(const raster::Rect& r, std::string_view s, raster::Rgb fg);
    // A solid triangle pointing up (0), down (1), left (2) or right (3).
    void arrow(const raster::Rect& box, int dir, raster::Rgb c, int rows = 0);
    // A 1-bit image (MSB-leftmost rows) at (x, y), 1 bits in `one`, 0 bits
    // in `zero`, only where `mask` (same layout) has 1 bits when given.
    void mono(int x, int y, const uint8_t* bits, int w, int h, int pitch, raster::Rgb one,
              raster::Rgb zero, const uint8_t* mask = nullptr);

  private:
    raster::Surface* s_;
    raster::ColorSpace cs_;
    raster::Point origin_;
    raster::Region clip_;
};

// A pointer drawn as an icon, its top-left corner at (x, y).
void DrawPointerOn(Canvas& c, HPOINTER p, int x, int y);

// Width of a text in the system font, '~' not counted.
int TextWidth(std::string_view s, bool mnemonics = true);

}  // namespace pm::wm
