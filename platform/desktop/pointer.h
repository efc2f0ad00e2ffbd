// The mouse pointer drawn on the screen, and saved screen bits.
//
// The pointer is a small 1-bit picture with a mask (1 = opaque; opaque pixels
// are black where the picture bit is set, white elsewhere) and a hot spot.
// It is put into the screen's pixels only while the program waits for input:
// the pixels under it are saved first and put back before the program draws
// again (hide()), so no drawing ever has to know about it. Changing its shape
// or position while it is up redraws it at once.
//
// While the program runs (a command drawing for seconds) the pointer must
// still show, with the shape and position it was last given. The display
// therefore also gets it as a sprite laid over each frame it shows
// (`on_change`, called on every change of shape, position or visibility):
// nothing is drawn into the screen's pixels for it, so drawing calls pay
// nothing and reads of the screen never see it.
//
// Save-bits: a pulled-down menu saves the screen under it and puts those
// pixels back when it closes, so nothing below has to repaint.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "raster/color.h"
#include "raster/geometry.h"
#include "raster/surface.h"

namespace desktop {

struct PointerShape {
    int width = 0, height = 0;
    int hot_x = 0, hot_y = 0;
    std::vector<uint8_t> image;  // rows of (width + 7) / 8 bytes, MSB leftmost, 1 = black
    std::vector<uint8_t> mask;   // same layout, 1 = opaque
};

// The standard arrow.
const PointerShape& arrow_pointer();

// A shape drawn as text, `n` rows of equal length: '#' black, '.' white,
// ' ' transparent.
PointerShape pointer_from_art(const char* const* rows, int n, int hot_x, int hot_y);

// XBM rows (least significant bit leftmost, (w + 7) / 8 bytes a row) turned
// MSB-leftmost; null bits give an all-clear picture.
std::vector<uint8_t> msb_rows_from_xbm(const uint8_t* bits, int w, int h);

// A shape from resource bits in XBM order; without a mask it is opaque.
PointerShape pointer_from_xbm(int w, int h, const uint8_t* image, const uint8_t* mask, int hot_x,
                              int hot_y);

class Pointer {
  public:
    void set_screen(raster::Surface* screen, raster::ColorSpace cs);
    void set_shape(const PointerShape* shape);
    const PointerShape* shape() const { return shape_; }
    void move_to(raster::Point p);
    raster::Point position() const { return pos_; }
    // ShowCursor's counter: drawn only while >= 0.
    int show(bool on);
    // Puts the pointer on the screen (while the program waits) / takes it off.
    void draw();
    void hide();
    bool drawn() const { return drawn_; }
    // Whether the pointer is to be seen (a screen, a shape, counter >= 0).
    bool visible() const { return screen_ && shape_ && count_ >= 0; }
    // Told of every change of shape, position or visibility.
    std::function<void(const Pointer&)> on_change;

  private:
    void changed() {
        if (on_change) on_change(*this);
    }
    raster::Surface* screen_ = nullptr;
    raster::ColorSpace cs_{};
    const PointerShape* shape_ = nullptr;
    raster::Point pos_{};
    int count_ = 0;
    bool drawn_ = false;
    raster::Rect saved_rect_{};
    raster::Surface saved_;
};

// Puts the pointer on the machine's screen as the arrow, mid-screen, and
// lays it over each frame the display shows, so it shows (and follows
// changes) while a program runs without waiting.
void start_on_machine_screen(Pointer& p);

// A copy of the screen pixels under a rectangle (clipped to the screen).
struct SavedBits {
    raster::Rect rect;
    raster::Surface bits;
};
SavedBits save_bits(const raster::Surface& screen, const raster::Rect& r);
void restore_bits(raster::Surface& screen, const SavedBits& saved);

}  // namespace desktop
