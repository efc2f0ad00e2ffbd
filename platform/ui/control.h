// What every control shares: its role, the input it takes, the notices it
// gives, and the host window that carries it.
//
// A control model knows neither API's messages. Its personality turns its
// own messages into KeyIn and MouseIn (device coordinates local to the
// control, y down), calls the model, and turns the Notices the model gives
// back into its own notifications (WM_COMMAND on one side, WM_CONTROL on
// the other). A model calls its host last in any step that may run program
// code (notify, take_focus), so a host whose window the program destroys
// there is never touched again by that step.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"

namespace ui {

class Look;

enum class Role : uint8_t {
    Push,       // a push button
    Default,    // the default push button (drawn with the heavier outline)
    Check,      // a check box (two or three states)
    Radio,      // a radio button
    GroupBox,   // a frame with a title round a group of controls
    Label,      // static text
    Frame,      // a static frame or filled rectangle
    Image,      // a static icon or bitmap
    Edit,       // an entry field
    List,       // a list box
    ScrollBar,  // a scroll bar control
    Other,      // a control of a class the toolkit does not know
};

inline bool is_push(Role r) {
    return r == Role::Push || r == Role::Default;
}
inline bool is_button(Role r) {
    return is_push(r) || r == Role::Check || r == Role::Radio;
}

// What a control keeps for itself of the dialog keys (the dialog manager
// leaves these to it).
enum Wants : uint32_t {
    kWantsArrows = 1,
    kWantsTab = 2,
    kWantsChars = 4,
    kWantsAllKeys = 8,  // Enter and Escape too
};

enum class Key : uint8_t {
    None,
    Char,  // a character: KeyIn::ch
    Tab,
    Enter,
    Escape,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Menu,  // the key that enters the menu bar (Alt alone, F10)
};

struct KeyIn {
    Key key = Key::None;
    char ch = 0;  // Key::Char, or the letter of Alt+letter
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool release = false;  // the key goes up
};

struct MouseIn {
    enum Kind : uint8_t { Down, Move, Up, DoubleClick } kind = Down;
    Point at{};  // local to the control
};

// What a control tells its owner.
enum class Notice : uint8_t {
    Clicked,  // a button was pressed and released
    Changed,  // an entry field's text changed
    MaxText,  // typing stopped at the text limit
    SetFocus,
    KillFocus,
    SelChanged,  // a list box's selection moved
    Entered,     // a list item was double-clicked
};

// Given by the personality, one per control window.
class ControlHost {
  public:
    virtual ~ControlHost() = default;
    // Passes a notice on to the owner. False when the control is gone after it.
    virtual bool notify(Notice n) = 0;
    // Repaints the control now (the model's state changed).
    virtual void redraw() = 0;
    // All mouse input to this control (true) or back to normal (false).
    virtual void capture(bool on) = 0;
    // A click gives the control the focus. False when the control is gone after it.
    virtual bool take_focus() = 0;
    // An automatic radio button was chosen: the others of its group are cleared.
    virtual void clear_radio_group() {}
    virtual void beep() {}
};

}  // namespace ui
