/*
 * Keeps a list box's items, selection and top row, and sorts scroll bar hits into zones. Keys,
 * typed letters and clicks each work out an index and hand it to select(), which clamps it,
 * scrolls it into view, redraws and notifies. Adding and erasing items shift the selection so that
 * it stays on the same item, but neither redraw nor notify.
 */
#include "list.h"

#include <strings.h>

#include <algorithm>

namespace ui {

Scroll scroll_zone(int along, int length, int thickness, int lo, int hi, int pos) {
    int track = length - 3 * thickness;
    // With length 100, thickness 10 and pos 5 in 0 to 10, the track is 70 and the thumb starts at
    // 10 + 35 = 45: 30 is PageUp, 50 Thumb, 55 PageDown. An empty range or a bar too short for a
    // track leaves the thumb against the first arrow and avoids dividing by zero.
    int thumb = thickness + (hi > lo && track > 0 ? (pos - lo) * track / (hi - lo) : 0);
    if (along < thickness) return Scroll::LineUp;
    if (along >= length - thickness) return Scroll::LineDown;
    if (along < thumb) return Scroll::PageUp;
    if (along >= thumb + thickness) return Scroll::PageDown;
    return Scroll::Thumb;
}

void ListModel::clamp_top(int rows) {
    top = std::clamp(top, 0, max_top(rows));
}

void ListModel::show(int i, int rows) {
    if (i < 0) return;
    if (i < top) top = i;
    // Scrolls no further than needed: with 5 rows from top 0, item 7 makes top 3 and shows as the
    // last row.
    if (i >= top + rows) top = i - rows + 1;
}

int ListModel::add(std::string item, bool sorted) {
    int at = count();
    // Relies on the items being in order already, as the scan stops at the first greater one.
    // Equal items go behind those already there.
    if (sorted) {
        at = 0;
        while (at < count() && strcasecmp(items[at].c_str(), item.c_str()) <= 0) ++at;
    }
    return insert(at, std::move(item));
}

int ListModel::insert(int at, std::string item) {
    if (at < 0 || at > count()) at = count();
    items.insert(items.begin() + at, std::move(item));
    // With no selection, sel is -1 and `at` is at least 0, so it stays -1.
    if (sel >= at) ++sel;
    return at;
}

bool ListModel::erase(int i) {
    if (i < 0 || i >= count()) return false;
    items.erase(items.begin() + i);
    if (sel == i)
        sel = -1;
    else if (sel > i)
        --sel;
    return true;
}

void ListModel::clear() {
    items.clear();
    sel = -1;
    top = 0;
}

int ListModel::find_prefix(int start, std::string_view prefix) const {
    int n = count();
    if (n == 0) return -1;
    // `start` itself is tried last, so repeated searches move on through the matches. An empty
    // prefix matches the first item tried.
    int from = start < 0 ? 0 : (start + 1) % n;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        if (strncasecmp(items[i].c_str(), std::string(prefix).c_str(), prefix.size()) == 0)
            return i;
    }
    return -1;
}

void ListModel::select(ControlHost& h, int i, int rows, bool by_user) {
    int n = count();
    // An empty list must leave here, since the clamp below would get an upper bound of -1.
    if (n == 0) return;
    i = std::clamp(i, 0, n - 1);
    // Choosing the selected item again does nothing: no scrolling, redraw or notice.
    if (i == sel) return;
    sel = i;
    show(i, rows);
    h.redraw();
    if (by_user && notify_sel) h.notify(Notice::SelChanged);
}

void ListModel::key(ControlHost& h, const KeyIn& k, int rows) {
    if (k.release) return;
    int i = sel;
    switch (k.key) {
        case Key::Up:
            --i;
            break;
        case Key::Down:
            ++i;
            break;
        case Key::PageUp:
            i -= rows;
            break;
        case Key::PageDown:
            i += rows;
            break;
        case Key::Home:
            i = 0;
            break;
        case Key::End:
            i = count() - 1;
            break;
        default:
            return;
    }
    // With no selection, Up gives -2 and lands on item 0, as Down does. Overshooting the end is
    // left to the clamp in select().
    select(h, std::max(i, 0), rows, true);
}

void ListModel::chr(ControlHost& h, char ch, int rows) {
    // A letter selects the next item starting with it.
    if (static_cast<unsigned char>(ch) <= ' ') return;
    int n = count();
    for (int k = 1; k <= n; ++k) {
        // k = n comes back to the selected item, so a letter with one match stays there. With sel
        // = -1 the first item tried is (-1 + 1 + n) % n = 0.
        int i = (sel + k + n) % n;
        if (strncasecmp(items[i].c_str(), &ch, 1) == 0) {
            select(h, i, rows, true);
            return;
        }
    }
}

void ListModel::click(ControlHost& h, Point at, int item_height, int rows) {
    if (!h.take_focus()) return;
    int i = top + at.y / item_height;
    // A click below the last item takes the focus but keeps the selection.
    if (i < count()) select(h, i, rows, true);
}

// Moves only the view: the selection stays and may go out of sight, and the owner is not told.
void ListModel::scroll(ControlHost& h, Scroll s, int thumb, int rows) {
    int t = top;
    switch (s) {
        case Scroll::LineUp:
            --t;
            break;
        case Scroll::LineDown:
            ++t;
            break;
        case Scroll::PageUp:
            t -= rows;
            break;
        case Scroll::PageDown:
            t += rows;
            break;
        case Scroll::Top:
            t = 0;
            break;
        case Scroll::Bottom:
            t = count();
            break;
        case Scroll::Thumb:
            t = thumb;
            break;
        case Scroll::None:
            return;
    }
    top = t;
    h.redraw();
}

void ListModel::set_focus(ControlHost& h, bool on) {
    focus = on;
    h.redraw();
}

void ListModel::paint(Canvas& c, const Look& look, const Rect& r, int item_height,
                      bool disabled) const {
    look.list_background(c, r);
    int in = look.list_inset();
    Rect rows{r.left + in, r.top + in, r.right - in, r.bottom - in};
    // A row that fits only partly at the bottom is drawn too, though rows() does not count it.
    for (int i = top, y = rows.top; i < count() && y < rows.bottom; ++i, y += item_height)
        look.list_row(c, Rect{rows.left, y, rows.right, y + item_height}, items[i], i == sel, focus,
                      disabled);
}

}  // namespace ui
