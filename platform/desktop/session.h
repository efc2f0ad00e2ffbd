// One personality's window system on the machine's screen: the desktop, its
// message queue and the pointer, started once and dropped together (tests
// start them again). The personality keeps one Session and hands out its
// parts; what it adds (classes, fonts, metrics) stays its own.
#pragma once

#include <functional>
#include <memory>

#include "desktop.h"
#include "pointer.h"
#include "queue.h"

namespace desktop {

struct Session {
    std::unique_ptr<Desktop> desk;
    std::unique_ptr<Queue> queue;
    Pointer pointer;
    bool started = false;

    // Creates the desktop and its queue over the machine's screen, puts the
    // pointer on it and paints the bare desktop in `colour` (asked at every
    // paint: the personality may change it).
    void start(std::function<raster::Rgb()> colour);
    void stop();
};

}  // namespace desktop
