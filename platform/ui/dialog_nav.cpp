/*
 * Turns a key pressed in a dialog into a decision, without touching a window or keeping state
 * between calls. dialog_key is the entry point: it weighs the key against the focused control's
 * wants bits, asks next_tab, next_in_group or find_mnemonic for a target index, and wraps the
 * result in a DialogAction. Those three searches share one pattern: they step through the list
 * modulo its size and skip controls that cannot focus.
 */
#include "dialog_nav.h"

#include <cctype>

namespace ui {

int index_of_id(NavList items, int id) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].id == id) return static_cast<int>(i);
    return -1;
}

int first_focus(NavList items) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].tab_stop && items[i].can_focus()) return static_cast<int>(i);
    return -1;
}

int next_tab(NavList items, int from, bool back) {
    int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    for (int k = 1; k <= n; ++k) {
        // With `from` = -1, k = 1 gives index 0 going forward and n - 1 going back. Adding 2 * n
        // keeps the dividend from going negative: among 5 controls, back from 0 is (0 - 1 + 10) %
        // 5 = 4.
        int i = ((from < 0 ? (back ? 0 : -1) : from) + (back ? -k : k) + 2 * n) % n;
        if (items[i].tab_stop && items[i].can_focus()) return i;
    }
    return from;
}

std::pair<int, int> group_of(NavList items, int at) {
    int n = static_cast<int>(items.size());
    if (at < 0 || at >= n) return {-1, -1};
    int first = at;
    while (first > 0 && !items[first].group) --first;
    int last = at;
    while (last + 1 < n && !items[last + 1].group) ++last;
    return {first, last};
}

int next_in_group(NavList items, int at, bool back) {
    auto [first, last] = group_of(items, at);
    if (first < 0) return at;
    int size = last - first + 1;
    for (int k = 1; k <= size; ++k) {
        // In a group from 3 to 5, moving on from 5 gives 3 + (2 + 1 + 6) % 3 = 3. The last step, k
        // = size, comes back to `at` itself.
        int i = first + ((at - first) + (back ? -k : k) + 2 * size) % size;
        if (items[i].can_focus()) return i;
    }
    return at;
}

int shown_default(NavList items, int focus, int dialog_default) {
    if (focus >= 0 && focus < static_cast<int>(items.size()) && is_push(items[focus].role))
        return focus;
    return dialog_default;
}

MnemonicHit find_mnemonic(NavList items, int focus, char ch) {
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    int n = static_cast<int>(items.size());
    // Starting behind the focus lets a repeated letter cycle through the controls that share it;
    // the focused control is tried last.
    int start = focus >= 0 ? focus + 1 : 0;
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        const NavItem& c = items[i];
        if (!c.can_focus() || c.mnemonic != ch) continue;
        if (c.role == Role::Label) {
            // This inner search does not wrap. A matching label with nothing focusable behind it
            // ends the whole search without a hit, even if another control has the same mnemonic.
            for (int j = i + 1; j < n; ++j)
                if (items[j].can_focus() && items[j].role != Role::Label) return {j, false};
            return {};
        }
        return {i, is_button(c.role)};
    }
    return {};
}

DialogAction dialog_key(NavList items, int focus, const KeyIn& k, int default_index) {
    uint32_t wants = focus >= 0 && focus < static_cast<int>(items.size()) ? items[focus].wants : 0;
    DialogAction a;
    if (k.release) return a;
    switch (k.key) {
        case Key::Tab:
            if (wants & kWantsTab) return a;
            a.kind = DialogAction::Focus;
            a.index = next_tab(items, focus, k.shift);
            return a;
        case Key::Left:
        case Key::Up:
        case Key::Right:
        case Key::Down: {
            if (focus < 0 || (wants & (kWantsArrows | kWantsAllKeys))) return a;
            // Stays the answer when the group has no other control to go to, so the arrow is used
            // up all the same.
            a.kind = DialogAction::Swallow;
            int next = next_in_group(items, focus, k.key == Key::Left || k.key == Key::Up);
            if (next >= 0 && next != focus) {
                a.kind = DialogAction::Focus;
                a.index = next;
                // Moving onto an automatic radio button checks it.
                a.press = items[next].role == Role::Radio && items[next].automatic;
            }
            return a;
        }
        case Key::Enter:
            if (wants & kWantsAllKeys) return a;
            a.kind = DialogAction::Default;
            a.index = focus >= 0 && is_push(items[focus].role) ? focus : default_index;
            if (a.index >= 0 && !items[a.index].enabled) a.kind = DialogAction::Beep;
            return a;
        case Key::Escape:
            a.kind = DialogAction::Cancel;
            return a;
        case Key::Char: {
            bool wants_chars = wants & (kWantsChars | kWantsAllKeys);
            // A control that wants characters keeps plain letters and gives up only Alt+letter;
            // elsewhere the bare letter already works as a mnemonic.
            if (!std::isalnum(static_cast<unsigned char>(k.ch)) || (wants_chars && !k.alt))
                return a;
            MnemonicHit hit = find_mnemonic(items, focus, k.ch);
            if (hit.index < 0) return a;
            a.kind = DialogAction::Focus;
            a.index = hit.index;
            a.press = hit.press;
            return a;
        }
        default:
            return a;
    }
}

}  // namespace ui
