// The dialog manager's keyboard: what Tab, the arrows, Enter, Escape and a
// mnemonic do in a dialog, over its controls in template order.
//
// Words. A control "can focus" when it is visible and enabled. A "tab
// stop" is a control that Tab visits. A "group" runs from a control that
// starts one (or the first control) up to the next that starts one; the
// arrows move within it, wrapping. The "default button" is the push
// button Enter presses: the focused push button, else the dialog's own.
//
// The functions take a view of each control (NavItem) and answer with
// indices into the same list, -1 for none; the personality builds the
// views from its windows and carries out the answer in its own messages.
#pragma once

#include <span>
#include <string_view>

#include "control.h"

namespace ui {

struct NavItem {
    Role role = Role::Other;
    int id = 0;
    bool tab_stop = false;
    bool group = false;  // starts a group
    bool visible = true;
    bool enabled = true;
    bool automatic = false;  // an automatic radio button (checked by moving onto it)
    uint32_t wants = 0;      // Wants bits
    char mnemonic = 0;       // lower case, 0: none
    bool can_focus() const { return visible && enabled; }
};

using NavList = std::span<const NavItem>;

int index_of_id(NavList items, int id);
// The first tab stop that can take the focus.
int first_focus(NavList items);
// The next (or previous) tab stop from `from` (-1: from the start), wrapping;
// `from` itself when there is no other.
int next_tab(NavList items, int from, bool back);
// The first and last index of the group `at` is in.
std::pair<int, int> group_of(NavList items, int at);
// The next (or previous) control of the group that can focus, wrapping.
int next_in_group(NavList items, int at, bool back);
// The push button that shows as the default: the focused one if it is a
// push button, else `dialog_default`.
int shown_default(NavList items, int focus, int dialog_default);

// A mnemonic typed in the dialog: the control it names (searching on
// from the focus, wrapping) and whether that control is pressed too.
// A label gives the focus to the next control after it that can take it.
struct MnemonicHit {
    int index = -1;
    bool press = false;
};
MnemonicHit find_mnemonic(NavList items, int focus, char ch);

// What a key does in a dialog.
struct DialogAction {
    enum Kind : uint8_t {
        Pass,     // not the dialog's: the focused control has it
        Swallow,  // the dialog takes it and does nothing
        Focus,    // move the focus to `index` (and press it when `press`)
        Default,  // press the default button `index` (may be -1: the dialog's default id)
        Beep,     // the default button is disabled
        Cancel,   // Escape
    } kind = Pass;
    int index = -1;
    bool press = false;
};
// `focus`: index of the focused control (-1: none); `default_index`: the
// dialog's default push button (-1: none there).
DialogAction dialog_key(NavList items, int focus, const KeyIn& k, int default_index);

}  // namespace ui
