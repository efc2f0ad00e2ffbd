/*
 * Builds pointer pictures as 1-bit image and mask rows, and draws the pointer into the screen over
 * a saved copy of the pixels beneath. Pointer keeps that copy from draw() until hide() puts it
 * back, and a change of shape or position made in between takes the old picture off before drawing
 * the new one. Separately, each such change is reported through on_change, which
 * start_on_machine_screen() uses to pass the display a sprite. The save and restore helpers also
 * stand alone for other callers.
 */
#include "desktop/pointer.h"

#include <cstring>

#include "host/machine.h"

namespace desktop {

using raster::Rect;
using raster::Surface;

namespace {

// 12 x 19 arrow, drawn as text: '#' black, '.' white, ' ' transparent.
const char* const kArrow[] = {
    "#           ", "##          ", "#.#         ", "#..#        ", "#...#       ",
    "#....#      ", "#.....#     ", "#......#    ", "#.......#   ", "#........#  ",
    "#.....######", "#..#..#     ", "#.# #..#    ", "##  #..#    ", "#    #..#   ",
    "     #..#   ", "      #..#  ", "      #..#  ", "       ##   ",
};

}  // namespace

// Built on first use and kept for the life of the program, so its address can be handed to
// set_shape(), which stores only the pointer.
const PointerShape& arrow_pointer() {
    static const PointerShape arrow = pointer_from_art(kArrow, 19, 0, 0);
    return arrow;
}

// The width comes from the first row, so n must be at least 1 and no row may be shorter than that
// one.
PointerShape pointer_from_art(const char* const* rows, int n, int hot_x, int hot_y) {
    PointerShape s;
    s.height = n;
    s.width = static_cast<int>(std::strlen(rows[0]));
    s.hot_x = hot_x;
    s.hot_y = hot_y;
    int bpr = (s.width + 7) / 8;
    s.image.assign(bpr * n, 0);
    s.mask.assign(bpr * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < s.width; ++x) {
            char c = rows[y][x];
            // The leftmost pixel is the top bit: x = 9 lands in byte 1 as 0x80 >> 1 = 0x40.
            uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
            // A '.' sets only the mask bit, which makes it opaque with a clear image bit, and so
            // white.
            if (c != ' ') s.mask[y * bpr + x / 8] |= bit;
            if (c == '#') s.image[y * bpr + x / 8] |= bit;
        }
    return s;
}

// Reverses the bit order within each byte, so 0x03 (the two leftmost pixels in XBM order) becomes
// 0xC0. The input must hold (w + 7) / 8 * h bytes.
std::vector<uint8_t> msb_rows_from_xbm(const uint8_t* bits, int w, int h) {
    int pitch = (w + 7) / 8;
    std::vector<uint8_t> out(static_cast<size_t>(pitch) * h, 0);
    if (!bits) return out;
    for (size_t i = 0; i < out.size(); ++i) {
        uint8_t b = bits[i], r = 0;
        for (int k = 0; k < 8; ++k)
            if (b & (1 << k)) r |= static_cast<uint8_t>(0x80 >> k);
        out[i] = r;
    }
    return out;
}

PointerShape pointer_from_xbm(int w, int h, const uint8_t* image, const uint8_t* mask, int hot_x,
                              int hot_y) {
    PointerShape s;
    s.width = w;
    s.height = h;
    s.hot_x = hot_x;
    s.hot_y = hot_y;
    s.image = msb_rows_from_xbm(image, w, h);
    s.mask = mask ? msb_rows_from_xbm(mask, w, h) : std::vector<uint8_t>(s.image.size(), 0xFF);
    return s;
}

void start_on_machine_screen(Pointer& p) {
    host::Machine& m = host::machine();
    raster::Surface& screen = m.screen();
    // Installed before the calls below so that each of them reaches the display. The handler
    // captures nothing and looks the machine up on each call.
    p.on_change = [](const Pointer& q) {
        host::PointerSprite sp;
        if (const PointerShape* sh = q.shape(); sh && q.visible()) {
            sp.visible = true;
            sp.left = q.position().x - sh->hot_x;
            sp.top = q.position().y - sh->hot_y;
            sp.width = sh->width;
            sp.height = sh->height;
            sp.image = sh->image;
            sp.mask = sh->mask;
        }
        host::machine().set_pointer_sprite(sp);
    };
    p.set_screen(&screen, m.color_space());
    p.set_shape(&arrow_pointer());
    p.move_to({screen.width() / 2, screen.height() / 2});
}

SavedBits save_bits(const Surface& screen, const Rect& r) {
    SavedBits s;
    // The clipped rectangle is what gets stored, so restore_bits() writes back exactly the pixels
    // that were read.
    s.rect = r.intersected(screen.bounds());
    if (s.rect.empty()) return s;
    s.bits = Surface(s.rect.width(), s.rect.height(), screen.format());
    int bpp = raster::bits_per_pixel(screen.format());
    // Pixels of 8 bits or more start on byte boundaries and are copied as whole rows: at 32 bits,
    // left 100 and width 12 mean 48 bytes from offset 400. Smaller pixels may start inside a byte
    // and go one at a time.
    if (bpp >= 8) {
        size_t bytes = static_cast<size_t>(s.rect.width()) * (bpp / 8);
        for (int y = 0; y < s.rect.height(); ++y)
            std::memcpy(s.bits.row(y), screen.row(s.rect.top + y) + s.rect.left * (bpp / 8), bytes);
    } else {
        for (int y = 0; y < s.rect.height(); ++y)
            for (int x = 0; x < s.rect.width(); ++x)
                s.bits.set_pixel(x, y, screen.pixel(s.rect.left + x, s.rect.top + y));
    }
    return s;
}

// The row copy takes its pixel size from the screen, so the screen must have the format it had
// when the bits were saved.
void restore_bits(Surface& screen, const SavedBits& s) {
    if (s.rect.empty() || !s.bits.valid()) return;
    int bpp = raster::bits_per_pixel(screen.format());
    if (bpp >= 8) {
        size_t bytes = static_cast<size_t>(s.rect.width()) * (bpp / 8);
        for (int y = 0; y < s.rect.height(); ++y)
            std::memcpy(screen.row(s.rect.top + y) + s.rect.left * (bpp / 8), s.bits.row(y), bytes);
    } else {
        for (int y = 0; y < s.rect.height(); ++y)
            for (int x = 0; x < s.rect.width(); ++x)
                screen.set_pixel(s.rect.left + x, s.rect.top + y, s.bits.pixel(x, y));
    }
}

void Pointer::set_screen(Surface* screen, raster::ColorSpace cs) {
    // Must run while screen_ still names the old surface, because that is where the saved pixels
    // belong. The pointer is not drawn on the new screen until draw() is called.
    hide();
    screen_ = screen;
    cs_ = cs;
    changed();
}

// The shape is kept by address, so it must outlive its use here, and edits made in place under the
// same address go unnoticed.
void Pointer::set_shape(const PointerShape* shape) {
    if (shape == shape_) return;
    bool redraw = drawn_;
    hide();
    shape_ = shape;
    if (redraw) draw();
    changed();
}

void Pointer::move_to(raster::Point p) {
    if (p == pos_) return;
    bool redraw = drawn_;
    // The old picture has to come off first: draw() does nothing while drawn_ is set, and the
    // pixels saved next must not contain the pointer.
    hide();
    pos_ = p;
    if (redraw) draw();
    changed();
}

// Raising the counter to 0 makes the pointer visible again but does not draw it; that takes a call
// to draw().
int Pointer::show(bool on) {
    count_ += on ? 1 : -1;
    if (count_ < 0) hide();
    // Visibility flips only between 0 and -1, so going from -1 to -2 is not reported. Steps such
    // as 1 to 0 also report, though visibility stays the same.
    if (count_ == 0 || count_ == -1) changed();
    return count_;
}

void Pointer::draw() {
    if (drawn_ || !screen_ || !shape_ || count_ < 0) return;
    const PointerShape& s = *shape_;
    Rect r = Rect::from_xywh(pos_.x - s.hot_x, pos_.y - s.hot_y, s.width, s.height);
    SavedBits saved = save_bits(*screen_, r);
    // When the picture lies wholly off the screen, drawn_ stays false and there is nothing for
    // hide() to undo.
    if (saved.rect.empty()) return;
    saved_rect_ = saved.rect;
    saved_ = std::move(saved.bits);
    // Looked up for the screen's own colour space, since the pixel values of black and white
    // depend on it.
    raster::Pixel black = raster::nearest_pixel(cs_, 0x000000);
    raster::Pixel white = raster::nearest_pixel(cs_, 0xFFFFFF);
    int bpr = (s.width + 7) / 8;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
            if (!(s.mask[y * bpr + x / 8] & bit)) continue;
            screen_->set_pixel(r.left + x, r.top + y,
                               (s.image[y * bpr + x / 8] & bit) ? black : white);
        }
    drawn_ = true;
}

// Does not call changed(): the sprite follows visible(), which does not depend on whether the
// pointer is in the screen's pixels.
void Pointer::hide() {
    if (!drawn_) return;
    restore_bits(*screen_, SavedBits{saved_rect_, std::move(saved_)});
    saved_ = Surface();
    drawn_ = false;
}

}  // namespace desktop
