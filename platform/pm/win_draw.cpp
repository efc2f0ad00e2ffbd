#include "win_draw.h"

#include "raster/pattern.h"
#include "raster/rop.h"
#include "raster/span.h"
#include "raster/text.h"

namespace pm::wm {

using raster::Rect;
using raster::Region;

Canvas::Canvas(Wnd* w, const Region* extra) : s_(&Screen()), cs_(ScreenCS()) {
    origin_ = {w->node.frame.left, w->node.frame.top};
    clip_ = VisibleRegion(w);
    if (extra) clip_.intersect(*extra);
    P().hide();
}

Canvas::Canvas(raster::Point origin, const Region& clip)
    : s_(&Screen()), cs_(ScreenCS()), origin_(origin), clip_(clip) {
    clip_.intersect(s_->bounds());
    P().hide();
}

void Canvas::fill(const Rect& r, raster::Rgb c) {
    if (r.empty() || clip_.empty()) return;
    raster::Pattern pat = raster::Pattern::solid_pixel(px(c));
    raster::Paint paint{&pat};
    raster::fill_rect(*s_, r.translated(origin_.x, origin_.y), paint, &clip_);
}

void Canvas::invert(const Rect& r) {
    if (r.empty() || clip_.empty()) return;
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
        fill({q.left, q.top + 1, q.left + 1, q.bottom - 1}, c);
        fill({q.right - 1, q.top + 1, q.right, q.bottom - 1}, c);
    }
}

int TextWidth(std::string_view s, bool mnemonics) {
    const raster::Font& f = SysFont();
    int w = 0;
    for (char c : s) {
        if (mnemonics && c == '~') continue;
        w += f.advance(static_cast<uint8_t>(c));
    }
    return w;
}

int Canvas::text(int x, int y, std::string_view s, raster::Rgb fg, bool mnemonics) {
    const raster::Font& f = SysFont();
    std::string plain;
    int underline_at = -1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (mnemonics && s[i] == '~') {
            if (i + 1 < s.size()) underline_at = static_cast<int>(plain.size());
            continue;
        }
        plain += s[i];
    }
    raster::TextStyle st;
    st.fg = px(fg);
    int w = raster::draw_text(*s_, f, x + origin_.x, y + origin_.y, plain.data(),
                              static_cast<int>(plain.size()), st, &clip_);
    if (underline_at >= 0 && underline_at < static_cast<int>(plain.size())) {
        int ux = x;
        for (int i = 0; i < underline_at; ++i) ux += f.advance(static_cast<uint8_t>(plain[i]));
        int uw = f.advance(static_cast<uint8_t>(plain[underline_at]));
        hline(ux, ux + uw - 1, y + f.metrics().ascent + 1, fg);
    }
    return w;
}

void Canvas::text_centered(const Rect& r, std::string_view s, raster::Rgb fg) {
    int w = TextWidth(s);
    int h = SysFont().metrics().height;
    text(r.left + (r.width() - w) / 2, r.top + (r.height() - h) / 2, s, fg);
}

void Canvas::arrow(const Rect& box, int dir, raster::Rgb c, int rows) {
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    int n = rows > 0 ? rows : std::max(2, std::min(box.width(), box.height()) / 4);
    for (int i = 0; i < n; ++i) {
        switch (dir) {
            case 0:
                hline(cx - i, cx + i + 1, cy - n / 2 + i, c);
                break;
            case 1:
                hline(cx - i, cx + i + 1, cy + n / 2 - i, c);
                break;
            case 2:
                vline(cx - n / 2 + i, cy - i, cy + i + 1, c);
                break;
            default:
                vline(cx + n / 2 - i, cy - i, cy + i + 1, c);
                break;
        }
    }
}

void Canvas::mono(int x, int y, const uint8_t* bits, int w, int h, int pitch, raster::Rgb one,
                  raster::Rgb zero, const uint8_t* mask) {
    if (!bits || w <= 0 || h <= 0) return;
    raster::Pixel p1 = px(one), p0 = px(zero);
    Rect area = Rect::from_xywh(x + origin_.x, y + origin_.y, w, h).intersected(clip_.bounds());
    for (int sy = area.top; sy < area.bottom; ++sy) {
        int row = sy - origin_.y - y;
        for (int sx = area.left; sx < area.right; ++sx) {
            int col = sx - origin_.x - x;
            uint8_t bit = static_cast<uint8_t>(0x80 >> (col & 7));
            if (mask && !(mask[row * pitch + col / 8] & bit)) continue;
            if (!clip_.contains(raster::Point{sx, sy})) continue;
            s_->set_pixel(sx, sy, (bits[row * pitch + col / 8] & bit) ? p1 : p0);
        }
    }
}

}  // namespace pm::wm
