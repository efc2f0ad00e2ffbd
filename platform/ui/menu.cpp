/*
 * Turns the texts of a menu's items into rectangles, then draws the items and searches them.
 * Drawing uses the rectangle stored in each item, so layout_bar with store set, or layout_popup,
 * has to run first, and again after the items or the font change. popup_size and layout_popup add
 * up the same row heights, which is why the rows fit the box; a change to one needs the same
 * change in the other.
 */
#include "menu.h"

#include <algorithm>
#include <cctype>

#include "script_choice.h"

namespace ui {

int layout_bar(Menu& m, const Look& look, const MenuBits& bits, int left, int right, int top,
               int row_height, bool store) {
    int pad = look.menu_bar_pad();
    int x = left, row = 0;
    int help_at = -1;
    for (size_t i = 0; i < m.items.size(); ++i) {
        MenuItem& it = m.items[i];
        int wd = look.width_of(shown_text(it.text, look.marker()), false) + pad * 2;
        // The first item of a row stays there even when it is wider than the bar; wrapping it
        // would leave an empty row behind. A wrap also drops the help position, so the shift below
        // moves items of the last row alone.
        if (x + wd > right && x > left) {
            x = left;
            ++row;
            help_at = -1;
        }
        if ((it.flags & bits.help) && help_at < 0) help_at = static_cast<int>(i);
        if (store)
            it.rect = Rect{x, top + row * row_height, x + wd, top + (row + 1) * row_height - 1};
        x += wd;
    }
    // The shift leaves the row count alone, so a call with store off gives the same count. A last
    // item ending at 180 in a bar that ends at 200 moves the help group by 20.
    if (store && help_at >= 0) {
        int shift = right - m.items.back().rect.right;
        if (shift > 0)
            for (size_t i = help_at; i < m.items.size(); ++i)
                m.items[i].rect = m.items[i].rect.translated(shift, 0);
    }
    return row + 1;
}

Rect popup_size(const Menu& m, const Look& look, const MenuBits& bits) {
    int cw = look.char_width();
    int wl = 0, wr = 0, h = 0;
    for (const MenuItem& it : m.items) {
        if (it.flags & bits.separator) {
            h += look.menu_separator_height();
            continue;
        }
        wl = std::max(wl, look.width_of(shown_text(it.text, look.marker()), false));
        size_t tab = it.text.find('\t');
        if (tab != std::string::npos && tab + 1 < it.text.size())
            wr = std::max(wr, look.width_of(std::string_view(it.text).substr(tab + 1), false));
        h += look.menu_item_height();
    }
    // With cw 8, wl 40 and wr 48 this is 16 + 40 + 24 + 48 + 8 = 136, and 138 with the frame.
    // popup_item_text relies on the same margins.
    int w = cw * 2 + wl + (wr ? cw * 3 + wr : 0) + cw;
    return Rect{0, 0, w + 2, h + 2};
}

void layout_popup(Menu& m, const Look& look, const MenuBits& bits, int width) {
    int y = 1;
    for (MenuItem& it : m.items) {
        int h =
            (it.flags & bits.separator) ? look.menu_separator_height() : look.menu_item_height();
        it.rect = Rect{1, y, width - 1, y + h};
        y += h;
    }
}

void draw_bar(Canvas& c, const Look& look, const Menu& m, const MenuBits& bits, const Rect& bar,
              int selected) {
    look.menu_bar(c, bar);
    for (size_t i = 0; i < m.items.size(); ++i) {
        const MenuItem& it = m.items[i];
        MenuItemView v{it.text, (it.flags & bits.grey) != 0, false, false,
                       static_cast<int>(i) == selected};
        look.menu_bar_item(c, it.rect, v);
    }
}

void draw_popup(Canvas& c, const Look& look, const Menu& m, const MenuBits& bits, const Rect& box,
                int selected) {
    look.popup_box(c, box);
    for (size_t i = 0; i < m.items.size(); ++i) {
        const MenuItem& it = m.items[i];
        MenuItemView v{it.text, (it.flags & bits.grey) != 0, (it.flags & bits.checked) != 0,
                       (it.flags & bits.separator) != 0, static_cast<int>(i) == selected};
        // Row rectangles are relative to the box and no origin is added, so the canvas has to
        // start at the box's corner.
        look.popup_item(c, it.rect, v);
    }
}

int mnemonic_item(const Menu& m, char ch, char marker) {
    // The cast matters because tolower is undefined for negative char values other than EOF.
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (size_t i = 0; i < m.items.size(); ++i)
        if (mnemonic_of(m.items[i].text, marker) == ch) return static_cast<int>(i);
    return -1;
}

// Returns the first match, greyed items included; the caller has to test whether it can be chosen.
int find_item(const Menu& m, std::string_view text, char marker, const MenuBits& bits) {
    for (size_t i = 0; i < m.items.size(); ++i)
        if (!(m.items[i].flags & bits.separator) && same_shown_text(m.items[i].text, text, marker))
            return static_cast<int>(i);
    return -1;
}

}  // namespace ui
