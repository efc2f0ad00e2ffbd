// What a script's actions and the dialog robot pick, by the texts a user
// sees or by resource ids.
//
// `click "OK"` names a button of the active dialog by its text as shown
// (mnemonic markers dropped, trailing spaces and case ignored); `click #264`
// names any control by its id. `wait dialog "Caption"` and `wait dialog #41`
// name a dialog by caption or by template id, `wait dialog #StartupBox` by
// the name its capture carries ("001-StartupBox.png"), case ignored. `menu "A" "B"` names menu
// items by their shown texts the same way. The robot presses the first of a
// list of ids (the default button, OK, Cancel, Yes) whose button is there
// and enabled. A dialog's capture is named by its order and its caption, or
// by its id when it has no caption; the name carries no spaces and nothing
// a file system would take as a separator.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "control.h"

namespace ui {

// A control or a dialog as a script names it: by text (id < 0) or by id;
// a dialog also by the name its capture carries.
struct Target {
    int id = -1;
    std::string text;
    std::string capture;  // a dialog's name as in "NNN-<name>.png"
    bool by_id() const { return id >= 0; }
};

struct ControlView {
    Role role = Role::Other;
    int id = 0;
    std::string_view text;
    bool visible = true;
    bool enabled = true;
};

// Texts compare as shown: `item` without its markers (and its shortcut part
// after a tab), both without surrounding spaces, case ignored.
bool same_shown_text(std::string_view item, std::string_view want, char marker);
// The control a click names, -1 for none. By text only buttons count.
int find_control(std::span<const ControlView> controls, const Target& t, char marker);
// Whether a dialog with this caption, template id (-1: none) and template
// name or number is the one named.
bool dialog_matches(std::string_view caption, int id, std::string_view name, const Target& t);
// The button the robot presses: the first id of `ids` whose button is
// there and enabled; -1 for none.
int robot_choice(std::span<const ControlView> controls, std::initializer_list<int> ids);
// "NNN-Caption.png", or "NNN-<id>.png" for an untitled dialog (`id`: its
// template name or number); capture_part() is the part after "NNN-".
std::string capture_name(int order, std::string_view caption, std::string_view id);
std::string capture_part(std::string_view caption, std::string_view id);
// How a target reads in a message: "\"OK\"" or "#264".
std::string describe(const Target& t);

}  // namespace ui
