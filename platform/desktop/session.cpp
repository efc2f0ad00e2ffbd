/*
 * Builds one desktop with its queue and pointer, tears them down again, and routes host events to
 * a personality's callbacks. The queue refers to the desktop from start() to stop(), which fixes
 * the order of both. The free functions keep no state: they work on the event, desktop or queue
 * passed in.
 */
#include "session.h"

#include "host/machine.h"
#include "raster/pattern.h"
#include "raster/span.h"

namespace desktop {

void Session::start(std::function<raster::Rgb()> colour) {
    started = true;
    raster::Surface& screen = host::machine().screen();
    desk = std::make_unique<Desktop>(screen.bounds());
    queue = std::make_unique<Queue>(*desk);
    start_on_machine_screen(pointer);
    // The callback captures this, so the Session must stay at the same address while the desktop
    // exists.
    desk->paint_background = [this, colour = std::move(colour)](const raster::Region& r) {
        pointer.hide();
        host::Machine& m = host::machine();
        raster::Pattern p = raster::Pattern::solid_color(m.color_space(), colour());
        raster::Paint pt{&p};
        raster::fill_rect(m.screen(), r.bounds(), pt, &r);
    };
    desk->paint_background(raster::Region(desk->screen_rect()));
}

bool pump_host_event(const InputSink& sink) {
    host::Event ev;
    if (!host::machine().poll_event(ev)) return false;
    switch (ev.type) {
        case host::EventType::KeyDown:
        case host::EventType::KeyUp:
            sink.key(ev);
            break;
        case host::EventType::MouseMove:
        case host::EventType::MouseDown:
        case host::EventType::MouseUp:
            sink.mouse(ev);
            break;
        case host::EventType::Quit:
            sink.closed();
            break;
    }
    // True means an event was taken, even if no case handled it.
    return true;
}

unsigned mouse_message(const host::Event& ev, const MouseMessages& m) {
    const bool down = ev.type == host::EventType::MouseDown;
    // Any type other than a button press or release counts as a move.
    if (!down && ev.type != host::EventType::MouseUp) return m.move;
    if (ev.button == host::ButtonLeft) return down ? m.left_down : m.left_up;
    if (ev.button == host::ButtonRight) return down ? m.right_down : m.right_up;
    return down ? m.middle_down : m.middle_up;
}

void forget_window(Desktop& d, Queue& q, Node& n) {
    q.purge(&n);
    q.kill_timers(&n);
    if (d.capture == &n) d.capture = nullptr;
    if (d.focus == &n) d.focus = nullptr;
    if (d.active == &n) d.active = nullptr;
    if (n.parent) d.detach(n);
}

void Session::stop() {
    pointer.hide();
    pointer.set_screen(nullptr, {});
    // The queue goes first because it holds a reference to the desktop.
    queue.reset();
    desk.reset();
    started = false;
    main_placed = false;
}

}  // namespace desktop
