#include "desktop/pointer.h"

#include <cstring>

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

PointerShape make_arrow() {
    PointerShape s;
    s.width = 12;
    s.height = 19;
    int bpr = (s.width + 7) / 8;
    s.image.assign(bpr * s.height, 0);
    s.mask.assign(bpr * s.height, 0);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            char c = kArrow[y][x];
            uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
            if (c != ' ') s.mask[y * bpr + x / 8] |= bit;
            if (c == '#') s.image[y * bpr + x / 8] |= bit;
        }
    return s;
}

}  // namespace

const PointerShape& arrow_pointer() {
    static const PointerShape arrow = make_arrow();
    return arrow;
}

SavedBits save_bits(const Surface& screen, const Rect& r) {
    SavedBits s;
    s.rect = r.intersected(screen.bounds());
    if (s.rect.empty()) return s;
    s.bits = Surface(s.rect.width(), s.rect.height(), screen.format());
    int bpp = raster::bits_per_pixel(screen.format());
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
    hide();
    screen_ = screen;
    cs_ = cs;
    changed();
}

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
    hide();
    pos_ = p;
    if (redraw) draw();
    changed();
}

int Pointer::show(bool on) {
    count_ += on ? 1 : -1;
    if (count_ < 0) hide();
    if (count_ == 0 || count_ == -1) changed();
    return count_;
}

void Pointer::draw() {
    if (drawn_ || !screen_ || !shape_ || count_ < 0) return;
    const PointerShape& s = *shape_;
    Rect r = Rect::from_xywh(pos_.x - s.hot_x, pos_.y - s.hot_y, s.width, s.height);
    SavedBits saved = save_bits(*screen_, r);
    if (saved.rect.empty()) return;
    saved_rect_ = saved.rect;
    saved_ = std::move(saved.bits);
    raster::Pixel black = raster::nearest_pixel(cs_, 0x000000);
    raster::Pixel white = raster::nearest_pixel(cs_, 0xFFFFFF);
    int bpr = (s.width + 7) / 8;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
            if (!(s.mask[y * bpr + x / 8] & bit)) continue;
            screen_->set_pixel(r.left + x, r.top + y, (s.image[y * bpr + x / 8] & bit) ? black : white);
        }
    drawn_ = true;
}

void Pointer::hide() {
    if (!drawn_) return;
    restore_bits(*screen_, SavedBits{saved_rect_, std::move(saved_)});
    saved_ = Surface();
    drawn_ = false;
}

}  // namespace desktop
