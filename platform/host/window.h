// The SDL2 window that shows the screen (internal to the machine).
#pragma once

#include <memory>
#include <string>

namespace host {

class Machine;

class Window {
public:
    // Opens the window for the machine's screen; null (and `error`) if there is no display.
    static std::unique_ptr<Window> open(Machine& machine, std::string* error);
    ~Window();

    void mark_dirty();
    bool sync(int timeout_ms);
    void warp_mouse(int x, int y);
    unsigned long native() const;
    int scale() const;

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
