/*
 * Turns keys and mouse points into a selected bar item, an open pull-down, a highlighted row and
 * finally a chosen id. key and mouse both work through select_bar, select_item and choose, which
 * update the state and call the host to show it. The open menu is held by pointer and not owned,
 * so it has to stay alive until close_popup. Nothing sets done_ back to false, so each tracking
 * session needs a new tracker; done without chose means the menu was left with no choice.
 */
#include "menu_tracker.h"

#include <algorithm>
#include <vector>

namespace ui {

void MenuTracker::close_popup() {
    if (!popup_) return;
    h_.hide_popup(popup_rect_);
    popup_ = nullptr;
    // The row index belonged to the menu just closed and would point at an unrelated row in the
    // next one. The bar selection stays.
    sel_ = -1;
}

void MenuTracker::select_bar(int index, bool open) {
    if (bar_ == index && (popup_ != nullptr) == open) return;
    close_popup();
    // Worked out before bar_ changes, because leaving the system box needs its redraw as much as
    // entering it.
    bool sys = bar_ == kSystem || index == kSystem;
    bar_ = index;
    h_.draw_bar(sys);
    if (!open || index == -1) return;
    Menu* m = h_.popup_of(index);
    if (!m) return;
    // The host may change the items in this call, so measuring and layout come after it.
    if (!h_.opening(*m, index)) {
        done_ = true;
        return;
    }
    Rect size = popup_size(*m, look_, bits_);
    Rect item = h_.bar_item_rect(index);
    Rect r = size.translated(item.left, item.bottom + 1);
    Rect scr = h_.screen();
    // A box 138 wide at 560 on a screen ending at 640 moves left by 58 to 502. The left edge is
    // corrected last, so it wins when the box is wider than the screen.
    if (r.right > scr.right) r = r.translated(scr.right - r.right, 0);
    if (r.left < scr.left) r = r.translated(scr.left - r.left, 0);
    layout_popup(*m, look_, bits_, size.width() - look_.menu_shadow());
    popup_ = m;
    popup_rect_ = r;
    sel_ = -1;
    h_.show_popup(*m, r);
}

void MenuTracker::select_item(int i) {
    if (sel_ == i) return;
    sel_ = i;
    if (popup_ && i >= 0 && i < static_cast<int>(popup_->items.size())) h_.highlighted(*popup_, i);
    // The pointer is tested again, so a pull-down closed during the highlighted call is not drawn.
    if (popup_) h_.draw_popup(*popup_, popup_rect_, sel_);
}

void MenuTracker::choose(Menu* m, int index) {
    if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return;
    const MenuItem& it = m->items[index];
    // A refused item leaves done_ unset, so tracking goes on after Enter or a click on a grey row.
    if (it.flags & (bits_.inactive | bits_.separator)) return;
    if (it.popup) return;
    chosen_ = it.id;
    chose_ = true;
    chose_sys_ = m->system;
    done_ = true;
}

void MenuTracker::step_bar(int dir) {
    Menu* bar = h_.bar_menu();
    int n = bar ? static_cast<int>(bar->items.size()) : 0;
    // The order around the bar: system menu, items 0..n-1.
    std::vector<int> order;
    // kSystem is -2 and cannot take part in the wrap-around sum, so the step is made on positions
    // in this list. With three items the list is -2, 0, 1, 2, and a step right from item 2 gives
    // (3 + 1 + 4) % 4 = 0, the system menu.
    if (h_.has_system_menu()) order.push_back(kSystem);
    for (int i = 0; i < n; ++i) order.push_back(i);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), bar_);
    int pos = it == order.end() ? 0 : static_cast<int>(it - order.begin());
    pos = (pos + dir + static_cast<int>(order.size())) % static_cast<int>(order.size());
    bool open = popup_ != nullptr;
    select_bar(order[pos], open);
    // The new item may have no pull-down, so popup_ is tested as well as the earlier state.
    if (open && popup_) step_item(1);
}

void MenuTracker::step_item(int dir) {
    if (!popup_ || popup_->items.empty()) return;
    int n = static_cast<int>(popup_->items.size());
    int i = sel_;
    // At most n tries, so a menu of separators alone cannot loop for ever. Grey rows are stopped
    // at; with a separator at 2, a step down from row 1 lands on 3.
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
        if (selectable(popup_->items[i], bits_)) break;
    }
    select_item(i);
}

bool MenuTracker::bar_mnemonic(char ch) {
    Menu* bar = h_.bar_menu();
    int i = bar ? mnemonic_item(*bar, ch, look_.marker()) : -1;
    if (i < 0) return false;
    if (bar->items[i].popup) {
        select_bar(i, true);
        step_item(1);
    } else {
        choose(bar, i);
    }
    return true;
}

void MenuTracker::key(const KeyIn& k) {
    switch (k.key) {
        case Key::Escape:
            // The first Escape closes a bar item's pull-down and keeps the item selected; the next
            // one ends tracking. From the system menu one Escape is enough.
            if (popup_ && bar_ != kSystem)
                close_popup();
            else
                done_ = true;
            return;
        case Key::Menu:
            done_ = true;
            return;
        case Key::Left:
            step_bar(-1);
            return;
        case Key::Right:
            step_bar(1);
            return;
        case Key::Down:
            if (!popup_) select_bar(bar_, true);
            step_item(1);
            return;
        case Key::Up:
            if (popup_) step_item(-1);
            return;
        case Key::Enter:
            if (popup_ && sel_ >= 0) {
                choose(popup_, sel_);
            } else if (!popup_ && bar_ >= 0) {
                Menu* bar = h_.bar_menu();
                if (bar->items[bar_].popup) {
                    select_bar(bar_, true);
                    step_item(1);
                } else {
                    choose(bar, bar_);
                }
            } else if (!popup_ && bar_ == kSystem) {
                select_bar(kSystem, true);
                step_item(1);
            }
            return;
        case Key::Char:
            break;
        default:
            return;
    }
    // An open pull-down takes every character, even one that matches nothing, so the bar's
    // mnemonics work only while it is closed.
    if (popup_) {
        int i = mnemonic_item(*popup_, k.ch, look_.marker());
        if (i >= 0) {
            select_item(i);
            choose(popup_, i);
        }
        return;
    }
    bar_mnemonic(k.ch);
}

int MenuTracker::bar_item_at(Point sp) {
    // The system box lies outside the bar's rectangle, so it is tested before the bar can rule the
    // point out.
    if (h_.has_system_menu() && h_.bar_item_rect(kSystem).contains(sp)) return kSystem;
    Menu* bar = h_.bar_menu();
    if (!bar || !h_.bar_rect().contains(sp)) return -1;
    for (size_t i = 0; i < bar->items.size(); ++i)
        if (h_.bar_item_rect(static_cast<int>(i)).contains(sp)) return static_cast<int>(i);
    return -1;
}

int MenuTracker::popup_item_at(Point sp) {
    if (!popup_ || !popup_rect_.contains(sp)) return -1;
    Point p{sp.x - popup_rect_.left, sp.y - popup_rect_.top};
    for (size_t i = 0; i < popup_->items.size(); ++i)
        if (popup_->items[i].rect.contains(p))
            return selectable(popup_->items[i], bits_) ? static_cast<int>(i) : -1;
    return -1;
}

void MenuTracker::mouse(MouseIn::Kind kind, Point sp) {
    bool down = kind == MouseIn::Down || kind == MouseIn::DoubleClick;
    bool up = kind == MouseIn::Up;
    if (down) button_down_ = true;
    int bi = bar_item_at(sp);
    int pi = popup_item_at(sp);
    // Moving over the bar changes nothing until a button is held; then dragging along it opens
    // each pull-down in turn.
    if (bi != -1 && (down || button_down_)) {
        if (bi != bar_ || !popup_) {
            Menu* bar = h_.bar_menu();
            if (bi == kSystem || (bar && bar->items[bi].popup))
                select_bar(bi, true);
            else
                select_bar(bi, false);
        }
    }
    // A row under the pointer is highlighted with or without a button, but moving off the rows
    // clears the highlight only while a button is held.
    if (popup_ && (button_down_ || pi >= 0) && pi != sel_ && (pi >= 0 || button_down_))
        select_item(pi);
    if (up) {
        button_down_ = false;
        // Releasing on a row chooses it. Releasing on a bar item that has a pull-down does
        // nothing, which lets a plain click leave the menu open.
        if (pi >= 0)
            choose(popup_, pi);
        else if (bi >= 0 && !h_.popup_of(bi))
            choose(h_.bar_menu(), bi);
        else if (bi == -1 && !popup_rect_.contains(sp))
            done_ = true;
    } else if (down && bi == -1 && pi == -1 && !(popup_ && popup_rect_.contains(sp))) {
        done_ = true;
    }
}

}  // namespace ui
