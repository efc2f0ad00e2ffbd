// The Windows look.
#include <algorithm>

#include "look.h"

namespace ui {

// Paints push buttons, group boxes, check boxes, radio buttons, scroll bars and menus onto a
// Canvas from view structs that carry the state to show. The methods keep nothing between calls
// and share only the look's metrics and colours. Painting runs from back to front: background,
// frame, text, then marks. Pushed buttons and selected menu items are shown by inverting pixels
// already drawn, so the inversion has to follow the text.
void WinLook::button(Canvas& c, const Rect& r, const ButtonView& b) const {
    int ch = line_height(), cw = char_width();
    Rgb fg = text;
    if (is_push(b.role)) {
        c.fill(r, kWhite);
        // The border thickness also sets how far the inversion and the focus rectangle stay inside
        // the edge.
        int t = b.role == Role::Default ? 2 : 1;
        // Rounded corners: the outline leaves the corner pixels out.
        for (int i = 0; i < t; ++i) {
            c.hline(r.left + 1 + i, r.right - 1 - i, r.top + i, kBlack);
            c.hline(r.left + 1 + i, r.right - 1 - i, r.bottom - 1 - i, kBlack);
            c.vline(r.left + i, r.top + 1 + i, r.bottom - 1 - i, kBlack);
            c.vline(r.right - 1 - i, r.top + 1 + i, r.bottom - 1 - i, kBlack);
        }
        // The second ring skips its own corners too, which would leave four white holes just
        // inside the outline. These pixels close them.
        if (t == 2) {
            c.pixel(r.left + 1, r.top + 1, kBlack);
            c.pixel(r.right - 2, r.top + 1, kBlack);
            c.pixel(r.left + 1, r.bottom - 2, kBlack);
            c.pixel(r.right - 2, r.bottom - 2, kBlack);
        }
        c.text_centered(r, b.text, fg, b.disabled);
        // Insetting by t keeps the border black while the face and label flip.
        if (b.pushed) c.invert(Rect{r.left + t, r.top + t, r.right - t, r.bottom - t});
        if (b.focus) {
            int tw = width_of(b.text);
            // For a width of 80 and text 30 wide, this spans 23 to 57: the centred text plus two
            // pixels on each side.
            Rect fr{(r.width() - tw) / 2 - 2, (r.height() - ch) / 2, (r.width() + tw) / 2 + 2,
                    (r.height() + ch) / 2};
            c.focus_rect(fr.intersected(Rect{t + 1, t + 1, r.right - t - 1, r.bottom - t - 1}));
        }
        return;
    }
    if (b.role == Role::GroupBox) {
        // The inside is the owner's background, which the caller fills.
        int ty = ch / 2;
        // Starting half a line down makes the top edge run through the middle of the caption.
        c.frame(Rect{0, ty, r.right, r.bottom}, kBlack);
        if (!b.text.empty()) {
            int tw = width_of(b.text);
            // Erases the frame behind the caption. With cw 8 and text 40 wide, the gap runs from 6
            // to 50 and the text starts at 8.
            c.fill(Rect{cw - 2, 0, cw + tw + 2, ch}, kWhite);
            c.text(cw, 0, b.text, fg, b.disabled);
        }
        return;
    }
    c.fill(r, kWhite);
    // With a line height of 16 and r 20 high, the box is 12 and starts at y 4. A low r shrinks the
    // box.
    int box = std::min(ch - 4, r.height());
    int by = (r.height() - box) / 2;
    int bx = b.left_text ? r.right - box : 0;
    // The label clears the box by half a character plus two pixels: box 12 and cw 8 give 18.
    int tx = b.left_text ? 0 : box + cw / 2 + 2;
    if (b.role == Role::Radio) {
        c.disc(bx, by, box, kBlack);
        // A white disc one pixel smaller all round turns the black disc into a ring. Here any
        // nonzero check draws the dot, while a check box tells 1 from 2.
        c.disc(bx + 1, by + 1, box - 2, kWhite);
        if (b.check) c.disc(bx + 3, by + 3, box - 6, kBlack);
    } else {
        Rect br{bx, by, bx + box, by + box};
        c.fill(br, kWhite);
        c.frame(br, kBlack);
        if (b.check == 1) {
            for (int i = 1; i < box - 1; ++i) {
                c.pixel(bx + i, by + i, kBlack);
                c.pixel(bx + box - 1 - i, by + i, kBlack);
            }
        } else if (b.check == 2) {
            uint8_t grey_bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
            c.fill_pattern(Rect{bx + 1, by + 1, bx + box - 1, by + box - 1}, grey_bits, kBlack,
                           kWhite);
        }
        // A pressed check box gets a second frame inside the first instead of being inverted.
        if (b.pushed) c.frame(Rect{bx + 1, by + 1, bx + box - 1, by + box - 1}, kBlack);
    }
    int ty = (r.height() - ch) / 2;
    c.text(tx, ty, b.text, fg, b.disabled);
    if (b.focus) focus_round_text(c, r, tx, ty, b.text);
}

void WinLook::scroll_bar(Canvas& c, const Rect& r, bool vertical, int lo, int hi, int pos) const {
    if (r.empty()) return;
    c.fill(r, scrollbar_);
    c.frame(r, kBlack);
    const ScrollBarParts p = scroll_bar_parts(r, vertical, lo, hi, pos);
    for (const Rect& a : {p.up, p.down}) {
        c.fill(a, kWhite);
        c.frame(a, kBlack);
    }
    draw_arrow(c, p.up, vertical ? 0 : 2, kBlack);
    draw_arrow(c, p.down, vertical ? 1 : 3, kBlack);
    // Without a thumb, only the track and the two arrow boxes are drawn.
    if (p.thumb.empty()) return;
    c.fill(p.thumb, kWhite);
    c.frame(p.thumb, kBlack);
}

void WinLook::menu_bar(Canvas& c, const Rect& bar) const {
    c.fill(bar, menu_);
    // The rule lies on row bar.bottom, just below the filled area, so the bar needs one row more
    // than its rectangle.
    c.hline(bar.left, bar.right, bar.bottom, kBlack);
}

void WinLook::menu_bar_item(Canvas& c, const Rect& r, const MenuItemView& it) const {
    int ty = r.top + (r.height() - line_height()) / 2;
    // Only the text before a tab is shown. With no tab, find returns npos and substr keeps the
    // whole string.
    c.text(r.left + char_width(), ty, it.text.substr(0, it.text.find('\t')),
           it.grey ? kGrey : kBlack, false);
    if (it.selected) c.invert(r);
}

// Draws from the canvas origin and takes only the size from box.
void WinLook::popup_box(Canvas& c, const Rect& box) const {
    int w = box.width() - 2, h = box.height() - 2;  // 2 pixels of shadow at right and bottom
    Rect in{0, 0, w, h};
    c.fill(in, menu_);
    c.frame(in, kBlack);
    // The shadow starts 2 pixels in from the top and left. A 100 by 60 box gets strips at x 98 to
    // 100 and y 58 to 60, with the top right and bottom left corners left untouched.
    c.fill(Rect{w, 2, w + 2, h + 2}, kBlack);
    c.fill(Rect{2, h, w + 2, h + 2}, kBlack);
}

void WinLook::popup_item(Canvas& c, const Rect& r, const MenuItemView& it) const {
    // Returning here means a separator is never inverted, even when selected.
    if (it.separator) {
        c.hline(r.left, r.right, r.top + r.height() / 2, kBlack);
        return;
    }
    Rgb fg = it.grey ? kGrey : kBlack;
    if (it.checked) {
        // A check mark in the left margin.
        int x0 = r.left + 2, yb = r.top + r.height() / 2 + 3;
        // Two strokes of 2 by 2 blocks: three steps down to the right, then six steps up. With x0
        // 2 and yb 13, the blocks go from (2, 10) to (4, 12), then from (5, 11) to (10, 6).
        for (int k = 0; k < 3; ++k)
            c.fill(Rect{x0 + k, yb - 3 + k, x0 + k + 2, yb - 1 + k}, kBlack);
        for (int k = 0; k < 6; ++k)
            c.fill(Rect{x0 + 3 + k, yb - 2 - k, x0 + 5 + k, yb - k}, kBlack);
    }
    popup_item_text(c, r, it.text, fg);
    if (it.selected) c.invert(r);
}

}  // namespace ui
