// Input as a user gives it, for tests that drive a personality through the
// host's queue: named keys pressed and released in turn, and a double click.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "host/event.h"
#include "host/keys.h"
#include "host/machine.h"

// Queues each key ("Alt+F8", "Right", "Enter") as a press and a release.
inline void InjectKeys(std::initializer_list<const char*> names) {
    for (const char* n : names) {
        host::KeyStroke k;
        ASSERT_TRUE(host::parse_key(n, k)) << n;
        host::machine().inject(host::keystroke_events(k));
    }
}

inline void InjectEvents(const std::vector<host::Event>& events) {
    for (const host::Event& e : events) host::machine().inject(e);
}

// Two clicks at one point, close enough in time to be a double click.
inline std::vector<host::Event> DoubleClickEvents(int x, int y) {
    std::vector<host::Event> ev = host::left_click_events(x, y);
    std::vector<host::Event> again = host::left_click_events(x, y);
    ev.insert(ev.end(), again.begin(), again.end());
    return ev;
}
