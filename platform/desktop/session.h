// One personality's window system on the machine's screen: the desktop, its
// message queue and the pointer, started once and dropped together (tests
// start them again). The personality keeps one Session and hands out its
// parts; what it adds (classes, fonts, metrics) stays its own.
#pragma once

#include <functional>
#include <memory>

#include "desktop.h"
#include "host/event.h"
#include "pointer.h"
#include "queue.h"

namespace desktop {

struct Session {
    std::unique_ptr<Desktop> desk;
    std::unique_ptr<Queue> queue;
    Pointer pointer;
    bool started = false;
    bool main_placed = false;  // the first main window has taken its start-up size

    // True once, for the start-up that follows (which may ask for the
    // desktop again before it is done).
    bool begin() { return !started && (started = true); }
    // Creates the desktop and its queue over the machine's screen, puts the
    // pointer on it and paints the bare desktop in `colour` (asked at every
    // paint: the personality may change it).
    void start(std::function<raster::Rgb()> colour);
    // Takes the pointer off the screen and drops everything (tests).
    void stop();
};

// A personality's translation of host input into its own messages.
struct InputSink {
    void (*key)(const host::Event&);
    void (*mouse)(const host::Event&);
    void (*closed)();  // the user closed the screen
};

// A window going away: its queued messages and timers, and the capture,
// focus or activation it holds, go with it, and it leaves the tree.
void forget_window(Desktop& d, Queue& q, Node& n);

// A personality's mouse message numbers: a move, then down and up for the
// left, right and middle buttons.
struct MouseMessages {
    unsigned move, left_down, left_up, right_down, right_up, middle_down, middle_up;
};
// The message a host mouse event is.
unsigned mouse_message(const host::Event& ev, const MouseMessages& m);

// Hands the host's next event to the sink; false when none waits.
bool pump_host_event(const InputSink& sink);

}  // namespace desktop
