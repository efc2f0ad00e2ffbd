/*
 * Turns mouse, space bar and focus events into a held-down look and a click. Mouse and keyboard
 * both use set_pushed for the look and click for the effect. tracking_ is true only between an
 * accepted mouse press and its release or the loss of focus, so moves and releases at other times
 * do nothing.
 */
#include "button.h"

namespace ui {

bool Button::set_check(int c) {
    if (role_ != Role::Check && role_ != Role::Radio) return false;
    // Above 2 becomes 1 and below 0 becomes 0: 5 is stored as 1, -3 as 0.
    c = c > 2 ? 1 : c < 0 ? 0 : c;
    if (check_ == c) return false;
    check_ = c;
    return true;
}

void Button::set_pushed(ControlHost& h, bool down) {
    if (pushed_ == down) return;
    pushed_ = down;
    h.redraw();
}

void Button::mouse(ControlHost& h, const MouseIn& m, const Rect& bounds) {
    switch (m.kind) {
        case MouseIn::Down:
        case MouseIn::DoubleClick:
            if (role_ == Role::GroupBox) return;
            if (!h.take_focus()) return;
            h.capture(true);
            tracking_ = true;
            set_pushed(h, true);
            return;
        case MouseIn::Move:
            if (tracking_) set_pushed(h, bounds.contains(m.at));
            return;
        case MouseIn::Up: {
            if (!tracking_) return;
            tracking_ = false;
            h.capture(false);
            // Saved because the next call clears pushed_; after moving out of the button it is
            // already false, so the release clicks nothing.
            bool was = pushed_;
            set_pushed(h, false);
            if (was) click(h);
            return;
        }
    }
}

void Button::key(ControlHost& h, const KeyIn& k) {
    if (k.key != Key::Space) return;
    if (!k.release) {
        set_pushed(h, true);
    } else if (pushed_) {
        set_pushed(h, false);
        click(h);
    }
}

void Button::set_focus(ControlHost& h, bool on) {
    focus_ = on;
    if (!on) {
        pushed_ = false;
        // Losing the focus mid-press gives up the capture without a click.
        if (tracking_) {
            tracking_ = false;
            h.capture(false);
        }
    }
    h.redraw();
}

void Button::click(ControlHost& h) {
    if (auto_) {
        if (role_ == Role::Check) {
            check_ = three_ ? (check_ + 1) % 3 : !check_;
            h.redraw();
        } else if (role_ == Role::Radio) {
            // The group is cleared first, so this button ends up checked even if the clearing
            // reaches it too.
            h.clear_radio_group();
            if (set_check(1)) h.redraw();
        }
    }
    h.notify(Notice::Clicked);
}

void Button::paint(Canvas& c, const Look& look, const Rect& r, std::string_view text, bool disabled,
                   bool left_text) const {
    ButtonView v;
    v.role = role_;
    v.text = text;
    v.check = check_;
    v.pushed = pushed_;
    v.focus = focus_;
    v.disabled = disabled;
    v.left_text = left_text;
    look.button(c, r, v);
}

}  // namespace ui
