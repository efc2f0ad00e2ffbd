// Menus: bars and pull-downs as data, their layout, their drawing, and
// finding items by what they show.
//
// A Menu is a list of items; an item has a text (with the look's mnemonic
// marker, and after a tab the text of its shortcut), an id, the
// personality's flag word and, for an item that pulls a menu down, the
// personality's handle of that menu. What the flag bits mean comes with
// each call as MenuBits, so each personality keeps its own flag word
// (MF_ bits on one side, MIS_/MIA_ bits on the other).
//
// Bar layout: items go left to right from `left`, each as wide as its
// shown text plus a character's width at each side, wrapping to a new row
// when the bar is full; from the first help item on, the items of the last
// row sit at its right end. Pull-down layout: rows one under another, a
// separator half a row high, inside a one-pixel frame; the width fits the
// widest text, and the widest shortcut text right-aligned after a gap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "look.h"

namespace ui {

struct MenuBits {
    uint32_t inactive = 0;  // cannot be chosen (greyed or disabled)
    uint32_t grey = 0;      // shown grey
    uint32_t checked = 0;
    uint32_t separator = 0;
    uint32_t help = 0;  // on the bar: at the right end
};

struct MenuItem {
    std::string text;
    uint16_t id = 0;
    uint32_t flags = 0;
    void* popup = nullptr;  // the personality's handle of the menu it pulls down
    Rect rect{};  // laid out: bar items local to the window's frame, pull-down items to the box
};

struct Menu {
    std::vector<MenuItem> items;
    bool system = false;  // the window's system menu
};

// Lays the bar out (stores each item's rectangle when `store`); returns its rows.
int layout_bar(Menu& m, const Look& look, const MenuBits& bits, int left, int right, int top,
               int row_height, bool store);
// The size of a pull-down's box (frame and shadow included).
Rect popup_size(const Menu& m, const Look& look, const MenuBits& bits);
// Lays a pull-down's rows out inside a box of that width (shadow excluded).
void layout_popup(Menu& m, const Look& look, const MenuBits& bits, int width);

// Draws the bar (`bar` local to the canvas) with item `selected` highlighted.
void draw_bar(Canvas& c, const Look& look, const Menu& m, const MenuBits& bits, const Rect& bar,
              int selected);
// Draws a pull-down in a canvas at its box.
void draw_popup(Canvas& c, const Look& look, const Menu& m, const MenuBits& bits, const Rect& box,
                int selected);

// The item whose mnemonic is `ch`, -1 for none.
int mnemonic_item(const Menu& m, char ch, char marker);
// The item that shows `text` (separators never), -1 for none.
int find_item(const Menu& m, std::string_view text, char marker, const MenuBits& bits);
// Items a selection can rest on.
inline bool selectable(const MenuItem& it, const MenuBits& bits) {
    return !(it.flags & bits.separator);
}

}  // namespace ui
