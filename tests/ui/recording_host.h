// A control host that records what a model asks of its window.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

struct RecordingHost : ui::ControlHost {
    std::vector<std::string> log;
    bool focus_ok = true;  // false: the window goes away when it takes the focus
    int redraws = 0;
    bool notify(ui::Notice n) override {
        static const char* names[] = {"clicked",   "changed",    "maxtext", "setfocus",
                                      "killfocus", "selchanged", "entered"};
        log.push_back(names[static_cast<int>(n)]);
        return true;
    }
    void redraw() override { ++redraws; }
    void capture(bool on) override { log.push_back(on ? "capture" : "release"); }
    bool take_focus() override {
        log.push_back("focus");
        return focus_ok;
    }
    void clear_radio_group() override { log.push_back("clear-group"); }
    void beep() override { log.push_back("beep"); }
    std::string joined() const {
        std::string s;
        for (const std::string& e : log) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};
