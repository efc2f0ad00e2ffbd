// The list box's model: its items, the selection, the top row shown, the
// keys that move the selection, type-ahead by first letter, clicks on rows
// and scrolling; and the zones of a scroll bar.
//
// Rows are `item_height` pixels high from the top of the box (inside the
// look's list_inset()); whole rows only count as shown, so a host whose look
// frames its lists counts rows and clicks inside the frame. The selection
// is one item or none (-1); moving it scrolls it into view and tells the
// owner when the style asks for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "look.h"

namespace ui {

enum class Scroll : uint8_t { LineUp, LineDown, PageUp, PageDown, Top, Bottom, Thumb, None };

// Which part of a scroll bar `along` pixels from its start is: the arrows
// (one thickness each), the thumb (one thickness, at pos within [lo, hi]
// over the track between the arrows less a thickness) and the track either side.
Scroll scroll_zone(int along, int length, int thickness, int lo, int hi, int pos);

class ListModel {
  public:
    std::vector<std::string> items;
    int sel = -1;
    int top = 0;
    bool focus = false;
    bool painting = true;     // redraws allowed (off while a program fills the list)
    bool notify_sel = false;  // the owner hears of selection moves by the user

    int count() const { return static_cast<int>(items.size()); }
    static int rows(int height, int item_height) { return std::max(1, height / item_height); }
    int max_top(int rows) const { return std::max(0, count() - rows); }
    void clamp_top(int rows);
    // Scrolls so that item i shows.
    void show(int i, int rows);

    // Adds an item: in case-blind order when `sorted`, else at the end; returns its index.
    int add(std::string item, bool sorted);
    // Inserts before `at` (past the end or < 0: at the end); returns the index.
    int insert(int at, std::string item);
    bool erase(int i);
    void clear();
    // The first item from `start` + 1 on (wrapping; `start` < 0: from 0) that
    // begins with `prefix`, case ignored; -1 for none.
    int find_prefix(int start, std::string_view prefix) const;

    // Input: each redraws through the host and tells the owner last.
    void select(ControlHost& h, int i, int rows, bool by_user);
    void key(ControlHost& h, const KeyIn& k, int rows);
    void chr(ControlHost& h, char ch, int rows);
    void click(ControlHost& h, Point at, int item_height, int rows);
    void scroll(ControlHost& h, Scroll s, int thumb, int rows);
    void set_focus(ControlHost& h, bool on);

    void paint(Canvas& c, const Look& look, const Rect& r, int item_height, bool disabled) const;
};

}  // namespace ui
