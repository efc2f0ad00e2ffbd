// Input through a test X server, as a user would give it: the XTest
// extension moves the pointer, presses buttons and keys; a client message
// asks a window to close as its close box does. libX11 and libXtst are
// loaded at run time, so the tests build where their headers are missing.
#pragma once

#include <string>

class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // False if the libraries are missing or the display cannot be opened.
    bool open(const std::string& display);

    // Top-left corner of a window on the root window.
    void origin(unsigned long window, int& x, int& y);
    void move(int x, int y);
    void button(unsigned button, bool down);
    // A key by its keysym (X11/keysym.h), then a few milliseconds' pause.
    void key(unsigned long keysym, bool down);
    // What the window manager sends when the user closes a window.
    void close_window(unsigned long window);

private:
    struct Impl;
    Impl* impl_;
};
