#include "user_draw.h"

#include <cctype>
#include <cmath>

#include "raster/pattern.h"
#include "raster/rop.h"
#include "raster/span.h"
#include "raster/text.h"

namespace win::user {

using raster::Rect;
using raster::Region;

Canvas::Canvas(Wnd* w, bool whole, const Region* extra)
    : s_(&Screen()), cs_(ScreenCS()) {
    Rect r = whole ? w->node.frame : w->node.client;
    origin_ = {r.left, r.top};
    clip_ = VisibleRegion(w, whole);
    if (extra) clip_.intersect(*extra);
    P().hide();
}

Canvas::Canvas(raster::Point origin, const Region& clip)
    : s_(&Screen()), cs_(ScreenCS()), origin_(origin), clip_(clip) {
    clip_.intersect(s_->bounds());
    P().hide();
}

void Canvas::fill(const Rect& r, raster::Rgb c) {
    if (r.empty()) return;
    raster::Pattern pat = raster::Pattern::solid_pixel(px(c));
    raster::Paint paint{&pat};
    raster::fill_rect(*s_, r.translated(origin_.x, origin_.y), paint, &clip_);
}

void Canvas::fill_pattern(const Rect& r, const uint8_t bits[8], raster::Rgb one, raster::Rgb zero) {
    raster::Pattern pat = raster::Pattern::mono(bits, px(one), px(zero));
    raster::Paint paint{&pat};
    raster::fill_rect(*s_, r.translated(origin_.x, origin_.y), paint, &clip_);
}

void Canvas::invert(const Rect& r) {
    raster::Pattern pat = raster::Pattern::solid_pixel(0);
    raster::Paint paint{&pat, {}, raster::rop2::Not, raster::plane_mask(cs_)};
    raster::fill_rect(*s_, r.translated(origin_.x, origin_.y), paint, &clip_);
}

void Canvas::frame(const Rect& r, raster::Rgb c, int width) {
    for (int i = 0; i < width; ++i) {
        Rect q{r.left + i, r.top + i, r.right - i, r.bottom - i};
        if (q.empty()) return;
        fill({q.left, q.top, q.right, q.top + 1}, c);
        fill({q.left, q.bottom - 1, q.right, q.bottom}, c);
        fill({q.left, q.top, q.left + 1, q.bottom}, c);
        fill({q.right - 1, q.top, q.right, q.bottom}, c);
    }
}

void Canvas::hline(int x0, int x1, int y, raster::Rgb c) { fill({x0, y, x1, y + 1}, c); }
void Canvas::vline(int x, int y0, int y1, raster::Rgb c) { fill({x, y0, x + 1, y1}, c); }

void Canvas::pixel(int x, int y, raster::Rgb c) {
    int sx = x + origin_.x, sy = y + origin_.y;
    if (clip_.contains(raster::Point{sx, sy})) s_->set_pixel(sx, sy, px(c));
}

void Canvas::focus_rect(const Rect& r) {
    raster::Pixel mask = raster::plane_mask(cs_);
    auto flip = [&](int x, int y) {
        int sx = x + origin_.x, sy = y + origin_.y;
        if (clip_.contains(raster::Point{sx, sy})) s_->set_pixel(sx, sy, s_->pixel(sx, sy) ^ mask);
    };
    for (int x = r.left; x < r.right; x += 2) {
        flip(x, r.top);
        flip(x, r.bottom - 1);
    }
    for (int y = r.top + 2; y < r.bottom - 1; y += 2) {
        flip(r.left, y);
        flip(r.right - 1, y);
    }
}

void FillParentBackground(Wnd* w, Canvas& c) {
    const desktop::Node& n = w->node;
    Region in(n.client);
    if (n.parent)
        for (const desktop::Node* sib : n.parent->children)
            if (sib != &n && sib->visible) in.subtract(Region(sib->frame));
    in.translate(-n.client.left, -n.client.top);
    for (const Rect& r : in.rects()) c.fill(r, kWhite);
}

int TextWidth(std::string_view s, bool mnemonics) {
    const raster::Font& f = SysFont();
    int w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (mnemonics && s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') ++i;
            else continue;
        }
        w += f.advance(static_cast<uint8_t>(s[i]));
    }
    return w;
}

char MnemonicOf(std::string_view s) {
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '&') {
            if (s[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 1])));
        }
    return 0;
}

int Canvas::text(int x, int y, std::string_view s, raster::Rgb fg, bool grey, bool mnemonics) {
    const raster::Font& f = SysFont();
    std::string plain;
    int underline_at = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (mnemonics && s[i] == '&') {
            if (i + 1 < s.size() && s[i + 1] == '&') {
                plain += '&';
                ++i;
            } else if (i + 1 < s.size()) {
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
        for (int i = 0; i < underline_at; ++i) ux += f.advance(static_cast<uint8_t>(plain[i]));
        int uw = f.advance(static_cast<uint8_t>(plain[underline_at]));
        int uy = y + f.metrics().ascent + 1;
        if (!grey) hline(ux, ux + uw - 1, uy, fg);
    }
    return w;
}

void Canvas::text_centered(const Rect& r, std::string_view s, raster::Rgb fg, bool grey) {
    int w = TextWidth(s);
    int h = SysFont().metrics().height;
    text(r.left + (r.width() - w) / 2, r.top + (r.height() - h) / 2, s, fg, grey);
}

void Canvas::disc(int x, int y, int d, raster::Rgb c) {
    double rad = d / 2.0, cx = x + rad;
    for (int row = 0; row < d; ++row) {
        double dy = row + 0.5 - rad;
        double hw = rad * rad - dy * dy;
        if (hw <= 0) continue;
        double half = std::sqrt(hw);
        fill({static_cast<int>(std::lround(cx - half)), y + row, static_cast<int>(std::lround(cx + half)),
              y + row + 1},
             c);
    }
}

void Canvas::mono(const Rect& r, const uint8_t* bits, int w, int h, int pitch, raster::Rgb one,
                  raster::Rgb zero, const uint8_t* mask) {
    if (w <= 0 || h <= 0 || r.empty()) return;
    raster::Pixel p1 = px(one), p0 = px(zero);
    for (int y = 0; y < r.height(); ++y) {
        int sy = y * h / r.height();
        for (int x = 0; x < r.width(); ++x) {
            int sx = x * w / r.width();
            uint8_t bit = static_cast<uint8_t>(0x80 >> (sx & 7));
            if (mask && !(mask[sy * pitch + sx / 8] & bit)) continue;
            int dx = r.left + x + origin_.x, dy = r.top + y + origin_.y;
            if (!clip_.contains(raster::Point{dx, dy})) continue;
            s_->set_pixel(dx, dy, (bits[sy * pitch + sx / 8] & bit) ? p1 : p0);
        }
    }
}

void DrawArrow(Canvas& c, const Rect& box, int dir, raster::Rgb col, int rows) {
    // dir: 0 up, 1 down, 2 left, 3 right; a solid triangle in the box.
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    int n = rows > 0 ? rows : std::max(2, std::min(box.width(), box.height()) / 4);
    for (int i = 0; i < n; ++i) {
        switch (dir) {
            case 0: c.hline(cx - i, cx + i + 1, cy - n / 2 + i, col); break;
            case 1: c.hline(cx - i, cx + i + 1, cy + n / 2 - i, col); break;
            case 2: c.vline(cx - n / 2 + i, cy - i, cy + i + 1, col); break;
            default: c.vline(cx + n / 2 - i, cy - i, cy + i + 1, col); break;
        }
    }
}

void DrawScrollBar(Canvas& c, const Rect& r, bool vertical, int lo, int hi, int pos) {
    if (r.empty()) return;
    c.fill(r, SysColorRgb(COLOR_SCROLLBAR));
    c.frame(r, kBlack);
    int s = vertical ? r.width() : r.height();
    Rect a1 = vertical ? Rect{r.left, r.top, r.right, r.top + s} : Rect{r.left, r.top, r.left + s, r.bottom};
    Rect a2 = vertical ? Rect{r.left, r.bottom - s, r.right, r.bottom} : Rect{r.right - s, r.top, r.right, r.bottom};
    for (const Rect& a : {a1, a2}) {
        c.fill(a, kWhite);
        c.frame(a, kBlack);
    }
    DrawArrow(c, a1, vertical ? 0 : 2, kBlack);
    DrawArrow(c, a2, vertical ? 1 : 3, kBlack);
    int track = (vertical ? r.height() : r.width()) - 3 * s;
    if (track <= 0 || hi <= lo) return;
    int off = static_cast<int>(static_cast<long>(std::clamp(pos, lo, hi) - lo) * track / (hi - lo));
    Rect th = vertical ? Rect{r.left, a1.bottom - 1 + off, r.right, a1.bottom - 1 + off + s + 1}
                       : Rect{a1.right - 1 + off, r.top, a1.right - 1 + off + s + 1, r.bottom};
    c.fill(th, kWhite);
    c.frame(th, kBlack);
}

}  // namespace win::user
