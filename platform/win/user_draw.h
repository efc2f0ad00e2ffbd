// Drawing of window chrome and controls straight through the engine.
//
// A Canvas is a window's rectangle on the screen (the whole window or its
// client area) with the pixels the window may touch; coordinates are local
// to that rectangle. Colours are RGB and turned into display pixels here.
#pragma once

#include <string_view>

#include "raster/font.h"
#include "raster/region.h"
#include "raster/surface.h"
#include "user_internal.h"

namespace win::user {

class Canvas {
public:
    // whole: frame rectangle, else the client area. `extra` further limits
    // the pixels (screen coordinates), e.g. a paint's update region.
    Canvas(Wnd* w, bool whole, const raster::Region* extra = nullptr);
    // A canvas on the bare screen (menus drawn over everything).
    Canvas(raster::Point origin, const raster::Region& clip);

    bool empty() const { return clip_.empty(); }
    raster::Pixel px(raster::Rgb c) const { return raster::nearest_pixel(cs_, c); }
    void fill(const raster::Rect& r, raster::Rgb c);
    void fill_pattern(const raster::Rect& r, const uint8_t bits[8], raster::Rgb one, raster::Rgb zero);
    void frame(const raster::Rect& r, raster::Rgb c, int width = 1);
    void invert(const raster::Rect& r);
    void hline(int x0, int x1, int y, raster::Rgb c);
    void vline(int x, int y0, int y1, raster::Rgb c);
    void pixel(int x, int y, raster::Rgb c);
    // Dotted focus rectangle (inverts every other pixel).
    void focus_rect(const raster::Rect& r);
    // Text with '&' mnemonics: the '&' is dropped and the next letter
    // underlined ("&&" is a literal '&'). Returns the width drawn.
    int text(int x, int y, std::string_view s, raster::Rgb fg, bool grey = false, bool mnemonics = true);
    void text_centered(const raster::Rect& r, std::string_view s, raster::Rgb fg, bool grey = false);
    // Filled circle / ring of diameter d in the box at (x, y).
    void disc(int x, int y, int d, raster::Rgb c);
    // A 1-bit image (rows of bytes, MSB leftmost) scaled into the rectangle.
    void mono(const raster::Rect& r, const uint8_t* bits, int w, int h, int pitch, raster::Rgb one,
              raster::Rgb zero, const uint8_t* mask = nullptr);
    void icon(int x, int y, HICON icon, int size);

    raster::Point origin() const { return origin_; }
    const raster::Region& clip() const { return clip_; }

private:
    raster::Surface* s_;
    raster::ColorSpace cs_;
    raster::Point origin_;
    raster::Region clip_;
};

// A solid triangle pointing up (0), down (1), left (2) or right (3) in the box.
// `rows`: the triangle's height (0: a quarter of the box's smaller side).
void DrawArrow(Canvas& c, const raster::Rect& box, int dir, raster::Rgb col, int rows = 0);
// A scroll bar: arrows at the ends and the thumb at `pos` within [lo, hi].
void DrawScrollBar(Canvas& c, const raster::Rect& r, bool vertical, int lo, int hi, int pos);

// Fills a control's client area with its parent's background, except where
// a sibling lies (in front or behind: those draw themselves). Parents here
// never paint under their children, so a control that shows the parent
// through it (a frame, a group box) fills that itself.
void FillParentBackground(Wnd* w, Canvas& c);

// Width of a text in the system font, '&' mnemonics not counted.
int TextWidth(std::string_view s, bool mnemonics = true);
// The mnemonic character of a text (lower case), 0 if none.
char MnemonicOf(std::string_view s);

// The system colours as RGB.
constexpr raster::Rgb kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kLight = 0xC0C0C0;
constexpr raster::Rgb kNavy = 0x000080;

}  // namespace win::user
