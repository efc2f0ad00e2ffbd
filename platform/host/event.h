// Input events of the machine: what the keyboard, the mouse and the window
// produce, and what input scripts and tests inject into the same queue.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

// Modifier bits.
enum : uint8_t { ModShift = 1, ModCtrl = 2, ModAlt = 4 };

// Mouse buttons (Event::button) and their bits in Event::buttons.
enum : uint8_t { ButtonLeft = 1, ButtonRight = 2, ButtonMiddle = 3 };
enum : uint8_t { ButtonLeftBit = 1, ButtonRightBit = 2, ButtonMiddleBit = 4 };

enum class EventType : uint8_t {
    KeyDown,    // vk, ch (the character the stroke types, 0 if none), mods, repeat
    KeyUp,      // vk, mods
    MouseMove,  // x, y, buttons, mods
    MouseDown,  // button, x, y, buttons (after the press), mods
    MouseUp,    // button, x, y, buttons (after the release), mods
    Quit,       // the user closed the window
};

struct Event {
    EventType type = EventType::KeyDown;
    uint16_t vk = 0;       // virtual key, Windows VK_ numbering (see keys.h)
    uint32_t ch = 0;       // character typed by a KeyDown: Unicode code point; Ctrl+letter gives 1..26
    uint8_t mods = 0;      // ModShift | ModCtrl | ModAlt held at the time of the event
    uint8_t button = 0;    // MouseDown/MouseUp: which button
    uint8_t buttons = 0;   // mouse buttons held (ButtonLeftBit ...)
    bool repeat = false;   // KeyDown produced by auto-repeat
    int x = 0, y = 0;      // mouse position in screen pixels
    uint32_t time = 0;     // ms_counter() when the program took the event from the queue
};

// A left-button press and release as a user would make it: move to
// (x0, y0), press, move to (x1, y1) with the button held (a drag; skipped
// when it is the same point), release.
inline std::vector<Event> left_drag_events(int x0, int y0, int x1, int y1) {
    std::vector<Event> out;
    Event mv;
    mv.type = EventType::MouseMove;
    mv.x = x0;
    mv.y = y0;
    out.push_back(mv);
    Event dn = mv;
    dn.type = EventType::MouseDown;
    dn.button = ButtonLeft;
    dn.buttons = ButtonLeftBit;
    out.push_back(dn);
    Event up = dn;
    if (x1 != x0 || y1 != y0) {
        Event to = dn;
        to.type = EventType::MouseMove;
        to.x = x1;
        to.y = y1;
        out.push_back(to);
        up = to;
    }
    up.type = EventType::MouseUp;
    up.buttons = 0;
    out.push_back(up);
    return out;
}

inline std::vector<Event> left_click_events(int x, int y) { return left_drag_events(x, y, x, y); }

}  // namespace host
