// The Presentation Manager look.
#include <algorithm>

#include "look.h"

namespace ui {

namespace {

// A raised (or, pressed, sunken) bevel `width` pixels wide inside r.
void bevel(Canvas& c, const Rect& r, int width, Rgb lit, Rgb shaded) {
    // Each pass draws one ring a pixel further in and stops when nothing is left of r. The shaded
    // lines come second and take the top right and bottom left corners. A sunken bevel is the same
    // call with the two colours swapped.
    for (int i = 0; i < width; ++i) {
        Rect q{r.left + i, r.top + i, r.right - i, r.bottom - i};
        if (q.empty()) return;
        c.hline(q.left, q.right - 1, q.top, lit);
        c.vline(q.left, q.top, q.bottom - 1, lit);
        c.hline(q.left, q.right, q.bottom - 1, shaded);
        c.vline(q.right - 1, q.top, q.bottom, shaded);
    }
}

// A check mark: a short stroke down to the right, a long one up to the right, two pixels thick.
void check_mark(Canvas& c, const Rect& box, Rgb col) {
    // All sizes follow from the width, so the box should be square. For a width of 14 the mark
    // starts at (2, 7), turns at (5, 10) and ends at (12, 3). The minimum lengths keep a very
    // small mark from shrinking to a dot.
    int s = box.width();
    int x0 = box.left + s / 5, y0 = box.top + s / 2;
    int short_len = std::max(2, s / 4), long_len = std::max(3, s / 2);
    for (int k = 0; k <= short_len; ++k)
        c.fill(Rect{x0 + k, y0 + k - 1, x0 + k + 1, y0 + k + 1}, col);
    int xb = x0 + short_len, yb = y0 + short_len;
    for (int k = 1; k <= long_len; ++k)
        c.fill(Rect{xb + k, yb - k - 1, xb + k + 1, yb - k + 1}, col);
}

}  // namespace

PmLook::PmLook(const raster::Font& font) : Look(font, '~') {}

void PmLook::button(Canvas& c, const Rect& r, const ButtonView& b) const {
    int ch = line_height(), cw = char_width();
    if (is_push(b.role)) {
        // Outline (two pixels on the default button), then a two-pixel bevel.
        int t = b.role == Role::Default ? 2 : 1;
        c.frame(r, dark, t);
        Rect in{r.left + t, r.top + t, r.right - t, r.bottom - t};
        c.fill(in, face);
        if (b.pushed)
            bevel(c, in, 2, shadow, light);
        else
            bevel(c, in, 2, light, shadow);
        // The caption and its focus rectangle move one pixel down and right with the pressed face.
        int shift = b.pushed ? 1 : 0;
        Rect tr = in.translated(shift, shift);
        c.text_centered(tr, b.text, b.disabled ? shadow : text, false);
        if (b.focus) {
            int tw = width_of(b.text);
            Rect fr{tr.left + (tr.width() - tw) / 2 - 2, tr.top + (tr.height() - ch) / 2,
                    tr.left + (tr.width() + tw) / 2 + 2, tr.top + (tr.height() + ch) / 2};
            // Cut to the area inside the two-pixel bevel, so a long caption cannot push the focus
            // rectangle over the edges.
            c.focus_rect(
                fr.intersected(Rect{in.left + 2, in.top + 2, in.right - 2, in.bottom - 2}));
        }
        return;
    }
    if (b.role == Role::GroupBox) {
        // An etched line round the group; the title sits in the top line.
        // The inside is the owner's background, which the caller fills.
        int ty = ch / 2;
        // The frame starts half a line down, so its top edge runs through the middle of the title.
        // Positions count from 0, so r is expected at the canvas's origin.
        Rect fr{0, ty, r.right, r.bottom};
        c.frame(fr, shadow);
        // The light outline lies one pixel right of and below the shaded one. The last, smaller
        // shaded outline then restores the pixels where the two cross, so the dark lines stay
        // whole.
        c.frame(fr.translated(1, 1).intersected(Rect{1, ty + 1, r.right, r.bottom}), light);
        c.frame(Rect{fr.left, fr.top, fr.right - 1, fr.bottom - 1}, shadow);
        if (!b.text.empty()) {
            int tw = width_of(b.text);
            // Clears a gap in the top line two pixels wider than the title on each side; otherwise
            // the line would run through the letters.
            c.fill(Rect{cw - 2, 0, cw + tw + 2, ch}, background);
            c.text(cw, 0, b.text, b.disabled ? shadow : text, false);
        }
        return;
    }
    c.fill(r, background);
    // With a line height of 16, cw 8 and a control 100 by 20, the box is 14 wide at y 3, and the
    // text starts at 14 + 4 + 2 = 20. With the text at the left, the box moves to x 86.
    int box = std::min(ch - 2, r.height());
    int by = (r.height() - box) / 2;
    int bx = b.left_text ? r.right - box : 0;
    int tx = b.left_text ? 0 : box + cw / 2 + 2;
    if (b.role == Role::Radio) {
        c.disc(bx, by, box, dark);
        // The smaller disc covers all but a one-pixel ring of the dark one, so the order matters.
        // For a box of 14 the dot is 6 wide at offset 4, which leaves 4 on each side.
        c.disc(bx + 1, by + 1, box - 2, b.pushed ? face : kWhite);
        if (b.check) c.disc(bx + box / 4 + 1, by + box / 4 + 1, box - 2 * (box / 4) - 2, dark);
    } else {
        Rect br{bx, by, bx + box, by + box};
        c.fill(br, b.pushed ? face : kWhite);
        c.frame(br, dark);
        if (b.check == 1) {
            check_mark(c, br, dark);
        } else if (b.check == 2) {
            uint8_t half[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
            // Starting two pixels in keeps the outline and a one-pixel margin of the box's own
            // colour.
            c.fill_pattern(Rect{bx + 2, by + 2, bx + box - 2, by + box - 2}, half, dark, kWhite);
        }
    }
    int ty = (r.height() - ch) / 2;
    c.text(tx, ty, b.text, b.disabled ? shadow : text, false);
    if (b.focus) focus_round_text(c, r, tx, ty, b.text);
}

void PmLook::entry(Canvas& c, const Rect& r, bool, bool disabled) const {
    // A box one pixel in from the edge, with a margin inside it.
    c.fill(r, background);
    // The outline is at x 1 and entry_inset() is 4, so two clear pixels lie between it and the
    // text.
    c.frame(Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, disabled ? shadow : dark);
}

void PmLook::list_background(Canvas& c, const Rect& r) const {
    c.fill(r, background);
    // This outline is why list_inset() is 1: rows placed at 0 would paint over it.
    c.frame(r, dark);
}

void PmLook::scroll_bar(Canvas& c, const Rect& r, bool vertical, int lo, int hi, int pos) const {
    if (r.empty()) return;
    c.fill(r, scroll_track);
    c.frame(r, dark);
    const ScrollBarParts p = scroll_bar_parts(r, vertical, lo, hi, pos);
    // Arrow boxes and thumb are raised: a face, an outline and a bevel inside it.
    auto raised = [&](const Rect& a) {
        c.fill(a, face);
        c.frame(a, dark);
        bevel(c, Rect{a.left + 1, a.top + 1, a.right - 1, a.bottom - 1}, 1, light, shadow);
    };
    // The parts go over the track and its outline, and each arrow follows its box because raised
    // fills the face. The thumb comes last, since at lo it shares a line with the first arrow box.
    raised(p.up);
    raised(p.down);
    draw_arrow(c, p.up, vertical ? 0 : 2, dark);
    draw_arrow(c, p.down, vertical ? 1 : 3, dark);
    if (!p.thumb.empty()) raised(p.thumb);
}

void PmLook::menu_bar(Canvas& c, const Rect& bar) const {
    c.fill(bar, menu);
    // The line lies just below the filled area, so the canvas has to reach one row past bar.
    c.hline(bar.left, bar.right, bar.bottom, dark);
}

void PmLook::menu_bar_item(Canvas& c, const Rect& r, const MenuItemView& it) const {
    int ty = r.top + (r.height() - line_height()) / 2;
    // menu_bar_pad() is also what layout_bar adds on both sides, so the text sits centred in its
    // item.
    c.text(r.left + menu_bar_pad(), ty, it.text.substr(0, it.text.find('\t')),
           it.grey ? shadow : text, false);
    if (it.selected) c.invert_colors(r);
}

void PmLook::popup_box(Canvas& c, const Rect& box) const {
    c.fill(box, menu);
    c.frame(box, dark);
}

void PmLook::popup_item(Canvas& c, const Rect& r, const MenuItemView& it) const {
    // A separator returns early, so it is drawn without text or highlight even if it is marked
    // selected.
    if (it.separator) {
        c.hline(r.left + 2, r.right - 2, r.top + r.height() / 2, dark);
        return;
    }
    Rgb fg = it.grey ? shadow : text;
    if (it.checked) {
        // Keeps the mark in the two-character margin before the text: with a character width of 8
        // and a row 18 high, s is 14 and the mark spans 2..16, ending where the text begins.
        int s = std::min(r.height() - 2, char_width() * 2 - 2);
        check_mark(c,
                   Rect{r.left + 2, r.top + (r.height() - s) / 2, r.left + 2 + s,
                        r.top + (r.height() + s) / 2},
                   fg);
    }
    popup_item_text(c, r, it.text, fg);
    // Done last, so the mark, text and background are all inverted together.
    if (it.selected) c.invert_colors(r);
}

}  // namespace ui
