// What both looks draw alike unless one says otherwise.
#include "look.h"

#include <algorithm>

namespace ui {

// Each arrow box takes one thickness s and the thumb about one more, so the thumb travels over the
// length less 3 * s. A vertical bar 16 wide and 100 high from 0 has its arrows at 0..16 and
// 84..100 and a track of 52; pos 50 in 0..100 gives off 26 and a thumb at 41..58.
ScrollBarParts scroll_bar_parts(const Rect& r, bool vertical, int lo, int hi, int pos) {
    ScrollBarParts p;
    int s = vertical ? r.width() : r.height();
    p.up = vertical ? Rect{r.left, r.top, r.right, r.top + s}
                    : Rect{r.left, r.top, r.left + s, r.bottom};
    p.down = vertical ? Rect{r.left, r.bottom - s, r.right, r.bottom}
                      : Rect{r.right - s, r.top, r.right, r.bottom};
    int track = (vertical ? r.height() : r.width()) - 3 * s;
    // An empty range has to leave here: std::clamp needs lo <= hi, and hi - lo is the divisor
    // below.
    if (track <= 0 || hi <= lo) return p;
    int off = static_cast<int>(static_cast<long>(std::clamp(pos, lo, hi) - lo) * track / (hi - lo));
    p.thumb = vertical ? Rect{r.left, p.up.bottom - 1 + off, r.right, p.up.bottom - 1 + off + s + 1}
                       : Rect{p.up.right - 1 + off, r.top, p.up.right - 1 + off + s + 1, r.bottom};
    return p;
}

void Look::frame(Canvas& c, const Rect& r, FrameKind k) const {
    switch (k) {
        case FrameKind::BlackRect:
            c.fill(r, kBlack);
            return;
        case FrameKind::GreyRect:
            c.fill(r, kGrey);
            return;
        case FrameKind::WhiteRect:
            c.fill(r, kWhite);
            return;
        case FrameKind::BlackFrame:
            c.frame(r, kBlack);
            return;
        case FrameKind::GreyFrame:
            c.frame(r, kGrey);
            return;
        case FrameKind::WhiteFrame:
            c.frame(r, kWhite);
            return;
    }
}

void Look::entry(Canvas& c, const Rect& r, bool, bool) const {
    c.fill(r, background);
}

void Look::popup_item_text(Canvas& c, const Rect& r, std::string_view text, Rgb fg) const {
    const int ty = r.top + 1;
    size_t tab = text.find('\t');
    // Without a tab, find gives npos and substr takes the whole text.
    c.text(r.left + char_width() * 2, ty, text.substr(0, tab), fg, false);
    if (tab != std::string_view::npos) {
        std::string_view sc = text.substr(tab + 1);
        c.text(r.right - char_width() - width_of(sc, false), ty, sc, fg, false, false);
    }
}

void Look::focus_round_text(Canvas& c, const Rect& r, int x, int y, std::string_view text) const {
    int tw = width_of(text);
    // A line taller than its control starts above it, at y -2 for a 16-pixel font in 12 pixels;
    // the top is then held at 0.
    c.focus_rect(Rect{x - 1, std::max(0, y), std::min(r.right, x + tw + 1),
                      std::min(r.bottom, y + line_height())});
}

void Look::list_row(Canvas& c, const Rect& row, std::string_view s, bool selected, bool focus,
                    bool disabled) const {
    c.text(row.left + 2, row.top, s, text, disabled, false);
    // Inverting works on what is already drawn, so it follows the text; the focus rectangle comes
    // last, or it would be inverted with the row.
    if (selected) {
        c.invert(row);
        if (focus) c.focus_rect(row);
    }
}

}  // namespace ui
