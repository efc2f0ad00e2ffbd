// The message queue of the one running program, and its timers.
//
// Messages are opaque records to this layer: a target node, a number and two
// parameters the API layer gives meaning to. Two lists are kept, in arrival
// order: messages posted by the program and input (keyboard and mouse)
// turned into messages. A retrieval takes the first record of the posted
// list that passes the filter, else the first of the input list; paint and
// timer messages are not stored at all but made up by the API layer when
// both lists hold nothing for the filter (paint first, then due timers), so
// a window paints only when nothing else is waiting. Records for windows
// that no longer exist are dropped by the caller through purge().
//
// Timers: (node, id) pairs with an interval in milliseconds. A timer is due
// when the clock has reached its due time (or at once, in the idle timer mode
// the machine can select); taking it re-arms it one interval later, so a slow
// program sees one pending tick, never a backlog.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "desktop/desktop.h"
#include "raster/geometry.h"

namespace desktop {

struct Message {
    Node* target = nullptr;
    uint32_t msg = 0;
    uintptr_t wparam = 0;
    intptr_t lparam = 0;
    uint32_t time = 0;
    raster::Point pt{};
};

// Which messages a retrieval accepts: a window (and its descendants; null:
// all) and an inclusive number range (0, 0: all).
struct Filter {
    const Node* window = nullptr;
    uint32_t min = 0, max = 0;
    bool accepts_number(uint32_t m) const { return (min == 0 && max == 0) || (m >= min && m <= max); }
};

struct Timer {
    Node* target = nullptr;
    uintptr_t id = 0;
    uint32_t interval = 0;
    uint32_t due = 0;
    void* proc = nullptr;  // the API layer's callback, if any
};

class Queue {
public:
    explicit Queue(Desktop& d) : desktop_(d) {}

    void post(const Message& m) { posted_.push_back(m); }
    void post_input(const Message& m) { input_.push_back(m); }

    // Takes (remove) or copies the first accepted record. Posted before input.
    bool get(const Filter& f, bool remove, Message& out);
    // The same, turning host input into records one event at a time (`pump`
    // queues one and says whether there was one) until one is accepted, so
    // each key goes to the focus of the moment it is taken.
    bool get_pumping(const Filter& f, bool remove, Message& out, bool (*pump)());
    bool has_posted() const { return !posted_.empty(); }
    bool has_input() const { return !input_.empty(); }
    bool empty() const { return posted_.empty() && input_.empty(); }
    // Drops every record for a node (it is being destroyed).
    void purge(const Node* n);
    void clear_input() { input_.clear(); }

    // Timers: set replaces a timer with the same (node, id).
    void set_timer(Node* n, uintptr_t id, uint32_t interval, uint32_t now, void* proc);
    bool kill_timer(Node* n, uintptr_t id);
    void kill_timers(const Node* n);
    // A due timer accepted by the filter; re-armed when `remove`.
    // A due timer accepted by the filter (`number`: the message a tick becomes).
    bool due_timer(const Filter& f, uint32_t number, uint32_t now, bool fire_when_idle, bool remove,
                   Timer& out);
    // Milliseconds until the earliest timer is due (-1: no timers).
    int next_timer_in(uint32_t now) const;
    bool has_timers() const { return !timers_.empty(); }

private:
    bool accepts(const Filter& f, const Message& m) const;

    Desktop& desktop_;
    std::deque<Message> posted_;
    std::deque<Message> input_;
    std::vector<Timer> timers_;
};

}  // namespace desktop
