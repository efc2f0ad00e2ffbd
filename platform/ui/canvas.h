// A canvas: a rectangle of a surface with the pixels one may touch.
//
// Coordinates are local to the canvas's origin (device pixels, y down,
// half-open rectangles); `clip` is in surface coordinates and limits every
// pixel drawn. Colours are RGB and turned into the surface's pixels here.
// Text is drawn in the canvas's font; a mnemonic marker (the '&' of one
// personality, the '~' of the other) is dropped and the character after it
// underlined, a doubled marker stands for the character itself.
#pragma once

#include <string_view>

#include "raster/color.h"
#include "raster/font.h"
#include "raster/region.h"
#include "raster/surface.h"

namespace ui {

using raster::Point;
using raster::Rect;
using raster::Rgb;

class Canvas {
  public:
    Canvas(raster::Surface& surface, raster::ColorSpace cs, Point origin,
           const raster::Region& clip, const raster::Font& font, char marker = '&');

    bool empty() const { return clip_.empty(); }
    raster::Pixel px(Rgb c) const { return raster::nearest_pixel(cs_, c); }
    void fill(const Rect& r, Rgb c);
    void fill_pattern(const Rect& r, const uint8_t bits[8], Rgb one, Rgb zero);
    void frame(const Rect& r, Rgb c, int width = 1);
    void invert(const Rect& r);
    // Every pixel to the colour opposite its own. Where a palette does not
    // pair colours with their complements at inverted indices (256 colours),
    // pixel inversion gives greys; this maps through the palette instead.
    void invert_colors(const Rect& r);
    void hline(int x0, int x1, int y, Rgb c);
    void vline(int x, int y0, int y1, Rgb c);
    void pixel(int x, int y, Rgb c);
    // Dotted focus rectangle (inverts every other pixel).
    void focus_rect(const Rect& r);
    // Text with mnemonics (when `mnemonics`). Returns the width drawn.
    int text(int x, int y, std::string_view s, Rgb fg, bool grey = false, bool mnemonics = true);
    void text_centered(const Rect& r, std::string_view s, Rgb fg, bool grey = false);
    // Filled circle of diameter d in the box at (x, y).
    void disc(int x, int y, int d, Rgb c);
    // A 1-bit image (rows of bytes, MSB leftmost) scaled into the rectangle.
    void mono(const Rect& r, const uint8_t* bits, int w, int h, int pitch, Rgb one, Rgb zero,
              const uint8_t* mask = nullptr);

    const raster::Font& font() const { return *font_; }
    char marker() const { return marker_; }
    Point origin() const { return origin_; }
    const raster::Region& clip() const { return clip_; }
    raster::Surface& surface() { return *s_; }
    raster::ColorSpace color_space() const { return cs_; }

  protected:
    raster::Surface* s_;
    raster::ColorSpace cs_;
    Point origin_;
    raster::Region clip_;
    const raster::Font* font_;
    char marker_;
};

// Width of a text in a font; with a marker its mnemonic markers do not count.
int text_width(const raster::Font& f, std::string_view s, char marker = 0);
// The mnemonic character of a text (lower case), 0 if none.
char mnemonic_of(std::string_view s, char marker);
// The text as shown: markers dropped, cut at a tab (a menu item's shortcut part).
std::string shown_text(std::string_view s, char marker);

// A solid triangle pointing up (0), down (1), left (2) or right (3) in the box.
// `rows`: the triangle's height (0: a quarter of the box's smaller side).
void draw_arrow(Canvas& c, const Rect& box, int dir, Rgb col, int rows = 0);

constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kLight = 0xC0C0C0;
constexpr Rgb kNavy = 0x000080;

}  // namespace ui
