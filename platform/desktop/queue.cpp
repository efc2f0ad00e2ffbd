/*
 * Retrieval and timer selection both narrow by a filter's number range and then by window or
 * descendant, using the desktop's node tree. Stored records are scanned linearly from the oldest,
 * so one that fails the filter keeps its place for a later call. Timers live apart from the two
 * message lists, so purging a node's messages leaves its timers running until they are killed
 * separately.
 */
#include "desktop/queue.h"

#include <algorithm>

namespace desktop {

bool Queue::accepts(const Filter& f, const Message& m) const {
    if (!f.accepts_number(m.msg)) return false;
    if (!f.window) return true;
    return m.target == f.window || desktop_.is_descendant(m.target, f.window);
}

// Tries the lists before pumping, so a waiting record is returned without taking host input; false
// means the pump ran dry with no match.
bool Queue::get_pumping(const Filter& f, bool remove, Message& out, bool (*pump)()) {
    for (;;) {
        if (get(f, remove, out)) return true;
        if (!pump()) return false;
    }
}

bool Queue::get(const Filter& f, bool remove, Message& out) {
    for (auto* list : {&posted_, &input_}) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            if (!accepts(f, *it)) continue;
            out = *it;
            // Erasing invalidates the iterator, so the record is copied out first and the scan
            // ends here.
            if (remove) list->erase(it);
            return true;
        }
    }
    return false;
}

void Queue::purge(const Node* n) {
    auto gone = [n](const Message& m) { return m.target == n; };
    posted_.erase(std::remove_if(posted_.begin(), posted_.end(), gone), posted_.end());
    input_.erase(std::remove_if(input_.begin(), input_.end(), gone), input_.end());
}

void Queue::set_timer(Node* n, uintptr_t id, uint32_t interval, uint32_t now, void* proc) {
    for (Timer& t : timers_)
        if (t.target == n && t.id == id) {
            t.interval = interval;
            t.due = now + interval;
            t.proc = proc;
            return;
        }
    timers_.push_back({n, id, interval, now + interval, proc});
}

bool Queue::kill_timer(Node* n, uintptr_t id) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.target == n && t.id == id; });
    if (it == timers_.end()) return false;
    timers_.erase(it);
    return true;
}

void Queue::kill_timers(const Node* n) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [n](const Timer& t) { return t.target == n; }),
                  timers_.end());
}

bool Queue::due_timer(const Filter& f, uint32_t number, uint32_t now, bool fire_when_idle,
                      bool remove, Timer& out) {
    Timer* best = nullptr;
    for (Timer& t : timers_) {
        // The signed difference survives clock wrap: due 0xFFFFFFF0 and now 0x10 give 32, so the
        // timer is due.
        bool due = fire_when_idle || static_cast<int32_t>(now - t.due) >= 0;
        if (!due || !f.accepts_number(number)) continue;
        if (f.window && t.target != f.window && !desktop_.is_descendant(t.target, f.window))
            continue;
        // On equal due times the timer earlier in the list wins.
        if (!best || static_cast<int32_t>(t.due - best->due) < 0) best = &t;
    }
    if (!best) return false;
    out = *best;
    // Counts from now, not from the old due time: interval 100, due at 500, taken at 730 gives
    // 830.
    if (remove) best->due = now + best->interval;
    return true;
}

int Queue::next_timer_in(uint32_t now) const {
    int best = -1;
    for (const Timer& t : timers_) {
        int32_t d = static_cast<int32_t>(t.due - now);
        // Overdue timers count as 0, keeping -1 free to mean no timers.
        if (d < 0) d = 0;
        if (best < 0 || d < best) best = d;
    }
    return best;
}

}  // namespace desktop
