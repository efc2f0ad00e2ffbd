/*
 * Draws shapes, text and 1-bit images on a surface through a clip region. Shapes come in local
 * coordinates and origin_ is added just before the surface is touched, while clip_ is already in
 * surface coordinates. Frames, lines, discs and arrows all come down to fill(), whereas pixel(),
 * focus_rect(), mono() and invert_colors() reach pixels directly and apply the clip themselves.
 * The functions that measure, strip or draw marked text share one rule: a doubled marker counts as
 * one plain character, a single one as nothing.
 */
#include "canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "raster/pattern.h"
#include "raster/rop.h"
#include "raster/span.h"
#include "raster/text.h"

namespace ui {

using raster::Region;

Canvas::Canvas(raster::Surface& surface, raster::ColorSpace cs, Point origin, const Region& clip,
               const raster::Font& font, char marker)
    : s_(&surface), cs_(cs), origin_(origin), clip_(clip), font_(&font), marker_(marker) {
    // Keeps the clip inside the surface, which invert_colors() relies on: it writes through row
    // pointers with no bounds check of its own.
    clip_.intersect(s_->bounds());
}

void Canvas::fill(const Rect& r, Rgb c) {
    if (r.empty()) return;
    raster::Pattern pat = raster::Pattern::solid_pixel(px(c));
    raster::Paint paint{&pat};
    raster::fill_rect(*s_, r.translated(origin_.x, origin_.y), paint, &clip_);
}

void Canvas::fill_pattern(const Rect& r, const uint8_t bits[8], Rgb one, Rgb zero) {
    raster::Pattern pat = raster::Pattern::mono(bits, px(one), px(zero));
    raster::Paint paint{&pat};
    raster::fill_rect(*s_, r.translated(origin_.x, origin_.y), paint, &clip_);
}

void Canvas::invert(const Rect& r) {
    raster::Pattern pat = raster::Pattern::solid_pixel(0);
    // The Not operation depends only on the destination, so the pattern's pixel value has no
    // effect on the result.
    raster::Paint paint{&pat, {}, raster::rop2::Not, raster::plane_mask(cs_)};
    raster::fill_rect(*s_, r.translated(origin_.x, origin_.y), paint, &clip_);
}

namespace {

// Index -> index of the nearest complementary colour, for the palette last asked.
const uint8_t* complement_table(const raster::ColorSpace& cs) {
    static uint8_t table[256];
    static raster::Palette built{};
    static bool ready = false;
    const raster::Palette& p = cs.palette ? *cs.palette : raster::standard_palette_256();
    // The table is reused only if the size and each entry match the palette it was built from;
    // comparing contents rather than the pointer also catches a palette changed in place.
    bool same = ready && built.size == p.size;
    for (int i = 0; same && i < p.size; ++i) same = built.entries[i] == p.entries[i];
    if (!same) {
        for (int i = 0; i < 256; ++i) {
            raster::Rgb c = raster::pixel_rgb(cs, static_cast<raster::Pixel>(i));
            // For example, 0x000080 inverts to 0xFFFF7F, and the index nearest to that is stored;
            // the mask keeps the unused top byte zero.
            table[i] = static_cast<uint8_t>(raster::nearest_pixel(cs, ~c & 0x00FFFFFFu));
        }
        built = p;
        ready = true;
    }
    return table;
}

}  // namespace

void Canvas::invert_colors(const Rect& r) {
    // The 16-colour palette pairs each colour with its complement at 15 - i.
    const raster::Palette* p = cs_.palette;
    if (cs_.format != raster::Format::Index8 || (p && p->size <= 16)) {
        invert(r);
        return;
    }
    const uint8_t* map = complement_table(cs_);
    // Cutting a copy of the clip to the rectangle spares the inner loop a test per pixel.
    Region area = clip_;
    area.intersect(r.translated(origin_.x, origin_.y));
    for (const Rect& b : area)
        for (int y = b.top; y < b.bottom; ++y) {
            uint8_t* row = s_->row(y);
            for (int x = b.left; x < b.right; ++x) row[x] = map[row[x]];
        }
}

void Canvas::frame(const Rect& r, Rgb c, int width) {
    for (int i = 0; i < width; ++i) {
        // Each pass is one pixel further in. A 5 by 5 rectangle with width 4 draws rings of 5, 3
        // and 1 pixels, then stops as the next one is empty.
        Rect q{r.left + i, r.top + i, r.right - i, r.bottom - i};
        if (q.empty()) return;
        fill({q.left, q.top, q.right, q.top + 1}, c);
        fill({q.left, q.bottom - 1, q.right, q.bottom}, c);
        fill({q.left, q.top, q.left + 1, q.bottom}, c);
        fill({q.right - 1, q.top, q.right, q.bottom}, c);
    }
}

void Canvas::hline(int x0, int x1, int y, Rgb c) {
    fill({x0, y, x1, y + 1}, c);
}
void Canvas::vline(int x, int y0, int y1, Rgb c) {
    fill({x, y0, x + 1, y1}, c);
}

void Canvas::pixel(int x, int y, Rgb c) {
    int sx = x + origin_.x, sy = y + origin_.y;
    if (clip_.contains(Point{sx, sy})) s_->set_pixel(sx, sy, px(c));
}

void Canvas::focus_rect(const Rect& r) {
    // XOR with this mask undoes itself, so drawing the same rectangle again over unchanged pixels
    // removes it.
    raster::Pixel mask = raster::plane_mask(cs_);
    auto flip = [&](int x, int y) {
        int sx = x + origin_.x, sy = y + origin_.y;
        if (clip_.contains(Point{sx, sy})) s_->set_pixel(sx, sy, s_->pixel(sx, sy) ^ mask);
    };
    for (int x = r.left; x < r.right; x += 2) {
        flip(x, r.top);
        flip(x, r.bottom - 1);
    }
    // Starts two rows down because the top row has already flipped the corner, and a second flip
    // would cancel it; the bottom row is left out as it was done above.
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        flip(r.left, y);
        flip(r.right - 1, y);
    }
}

int text_width(const raster::Font& f, std::string_view s, char marker) {
    int w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // With marker 0 this test is skipped and each character counts. With '&', "A&&B" measures
        // as A, & and B, and "&File" as "File".
        if (marker && s[i] == marker) {
            if (i + 1 < s.size() && s[i + 1] == marker)
                ++i;
            else
                continue;
        }
        w += f.advance(static_cast<uint8_t>(s[i]));
    }
    return w;
}

char mnemonic_of(std::string_view s, char marker) {
    // Stops one short of the end, so a marker in last place has no character to name and gives no
    // mnemonic.
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == marker) {
            if (s[i + 1] == marker) {
                ++i;
                continue;
            }
            // The cast matters: tolower is undefined for negative values, which a signed char
            // above 127 would give.
            return static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 1])));
        }
    return 0;
}

std::string shown_text(std::string_view s, char marker) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\t') break;
        if (s[i] == marker) {
            if (i + 1 < s.size() && s[i + 1] == marker) out += marker, ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

int Canvas::text(int x, int y, std::string_view s, Rgb fg, bool grey, bool mnemonics) {
    const raster::Font& f = *font_;
    std::string plain;
    int underline_at = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (mnemonics && s[i] == marker_) {
            if (i + 1 < s.size() && s[i + 1] == marker_) {
                plain += marker_;
                ++i;
            } else if (i + 1 < s.size()) {
                // The marked character is not yet in plain, so the present length is its index
                // there: 5 for "Save &As".
                underline_at = static_cast<int>(plain.size());
            }
            continue;
        }
        plain += s[i];
    }
    raster::TextStyle st;
    st.fg = px(fg);
    st.grey = grey;
    int w = raster::draw_text(*s_, f, x + origin_.x, y + origin_.y, plain.data(),
                              static_cast<int>(plain.size()), st, &clip_);
    if (underline_at >= 0 && underline_at < static_cast<int>(plain.size())) {
        int ux = x;
        // Sums the advances of the characters before the marked one to find where its underline
        // starts.
        for (int i = 0; i < underline_at; ++i) ux += f.advance(static_cast<uint8_t>(plain[i]));
        int uw = f.advance(static_cast<uint8_t>(plain[underline_at]));
        int uy = y + f.metrics().ascent + 1;
        if (!grey) hline(ux, ux + uw - 1, uy, fg);
    }
    return w;
}

void Canvas::text_centered(const Rect& r, std::string_view s, Rgb fg, bool grey) {
    // Measured with the marker because text() drops markers by default. Text wider than the
    // rectangle gets a negative offset and sticks out on both sides, limited only by the clip.
    int w = text_width(*font_, s, marker_);
    int h = font_->metrics().height;
    text(r.left + (r.width() - w) / 2, r.top + (r.height() - h) / 2, s, fg, grey);
}

void Canvas::disc(int x, int y, int d, Rgb c) {
    double rad = d / 2.0, cx = x + rad;
    for (int row = 0; row < d; ++row) {
        // Each row is sampled at its pixel centre and filled across the chord there. With d = 4,
        // row 0 has dy = -1.5 and half = 1.32, so it covers x + 1 to x + 3, two pixels; row 1
        // covers all four.
        double dy = row + 0.5 - rad;
        double hw = rad * rad - dy * dy;
        if (hw <= 0) continue;
        double half = std::sqrt(hw);
        fill({static_cast<int>(std::lround(cx - half)), y + row,
              static_cast<int>(std::lround(cx + half)), y + row + 1},
             c);
    }
}

void Canvas::mono(const Rect& r, const uint8_t* bits, int w, int h, int pitch, Rgb one, Rgb zero,
                  const uint8_t* mask) {
    if (w <= 0 || h <= 0 || r.empty()) return;
    raster::Pixel p1 = px(one), p0 = px(zero);
    for (int y = 0; y < r.height(); ++y) {
        // Nearest-sample scaling: an image 8 rows high drawn 16 high shows each row twice, and
        // target row 5 reads source row 2.
        int sy = y * h / r.height();
        for (int x = 0; x < r.width(); ++x) {
            int sx = x * w / r.width();
            uint8_t bit = static_cast<uint8_t>(0x80 >> (sx & 7));
            // A clear mask bit leaves the surface pixel as it was; the mask shares the image's
            // pitch and scaling.
            if (mask && !(mask[sy * pitch + sx / 8] & bit)) continue;
            int dx = r.left + x + origin_.x, dy = r.top + y + origin_.y;
            if (!clip_.contains(Point{dx, dy})) continue;
            s_->set_pixel(dx, dy, (bits[sy * pitch + sx / 8] & bit) ? p1 : p0);
        }
    }
}

void draw_arrow(Canvas& c, const Rect& box, int dir, Rgb col, int rows) {
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    int n = rows > 0 ? rows : std::max(2, std::min(box.width(), box.height()) / 4);
    // i is the distance from the tip, so each line is 2 * i + 1 pixels long. A 16 by 16 box with
    // rows 0 gives n = 4 and lines of 1, 3, 5 and 7.
    for (int i = 0; i < n; ++i) {
        switch (dir) {
            case 0:
                c.hline(cx - i, cx + i + 1, cy - n / 2 + i, col);
                break;
            case 1:
                c.hline(cx - i, cx + i + 1, cy + n / 2 - i, col);
                break;
            case 2:
                c.vline(cx - n / 2 + i, cy - i, cy + i + 1, col);
                break;
            default:
                c.vline(cx + n / 2 - i, cy - i, cy + i + 1, col);
                break;
        }
    }
}

}  // namespace ui
