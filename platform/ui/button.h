// Buttons: push and default push buttons, check boxes (two or three
// states), radio buttons and group boxes, with automatic kinds that check
// themselves.
//
// The press machine: a mouse press takes the focus and the capture and
// shows the button held down; moving out of it lets it up, moving back in
// holds it down again; releasing it while held down clicks it. The space
// bar holds it down, its release clicks. A click toggles an automatic check
// box, steps an automatic three-state box, checks an automatic radio button
// (the host clears the others of its group) and then tells the owner.
#pragma once

#include "control.h"
#include "look.h"

namespace ui {

class Button {
  public:
    Button() = default;
    Button(Role role, bool automatic, bool three_state) { set_kind(role, automatic, three_state); }
    void set_kind(Role role, bool automatic, bool three_state) {
        role_ = role;
        auto_ = automatic;
        three_ = three_state;
    }

    Role role() const { return role_; }
    bool automatic() const { return auto_; }
    int check() const { return check_; }
    bool pushed() const { return pushed_; }
    bool focused() const { return focus_; }
    bool tracking() const { return tracking_; }
    // The dialog keys this kind keeps to itself: none.
    uint32_t wants() const { return 0; }
    // Only check boxes and radio buttons take a check; true when it changed.
    bool set_check(int c);
    // Held down or let up (redraws when it changed).
    void set_pushed(ControlHost& h, bool down);

    void mouse(ControlHost& h, const MouseIn& m, const Rect& bounds);
    void key(ControlHost& h, const KeyIn& k);
    void set_focus(ControlHost& h, bool on);
    // A click, as by the mouse or by the dialog manager: automatic kinds
    // change their check first; then the owner is told (the last step).
    void click(ControlHost& h);

    void paint(Canvas& c, const Look& look, const Rect& r, std::string_view text, bool disabled,
               bool left_text) const;

  private:
    Role role_ = Role::Push;
    bool auto_ = false;
    bool three_ = false;
    int check_ = 0;
    bool pushed_ = false;
    bool focus_ = false;
    bool tracking_ = false;
};

}  // namespace ui
