/*
 * Drives a test X server through function pointers looked up at run time in libX11 and libXtst.
 * open() must succeed before any other call, because the rest use the pointers and the connection
 * without checking them. Each input call sends one event and then settles, so events reach the
 * window in call order and at distinct times.
 */
#include "x_input.h"

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <chrono>
#include <cstring>
#include <thread>

struct XInput::Impl {
    void* x11 = nullptr;
    void* xtst = nullptr;
    Display* display = nullptr;
    // decltype takes each signature from the Xlib header without linking to the library.
    decltype(&XOpenDisplay) open_display = nullptr;
    decltype(&XCloseDisplay) close_display = nullptr;
    decltype(&XKeysymToKeycode) keycode = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XTranslateCoordinates) translate = nullptr;
    decltype(&XInternAtom) intern = nullptr;
    decltype(&XSendEvent) send = nullptr;
    // The XTest signatures are written out by hand, as no XTest header is included; they must
    // match the library exactly, since the cast in get() checks nothing.
    int (*fake_key)(Display*, unsigned, Bool, unsigned long) = nullptr;
    int (*fake_button)(Display*, unsigned, Bool, unsigned long) = nullptr;
    int (*fake_motion)(Display*, int, int, int, unsigned long) = nullptr;

    template <class F>
    bool get(void* lib, const char* name, F& f) {
        f = reinterpret_cast<F>(dlsym(lib, name));
        return f != nullptr;
    }
    // Lets the server and the window see each event at its own time: a key
    // released and pressed again at the same server time looks like auto-repeat.
    void settle() {
        // Flushes the request and waits until the server has handled it; False keeps queued
        // events.
        sync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

XInput::XInput() : impl_(new Impl) {}

XInput::~XInput() {
    // The connection is closed before the libraries are unloaded, as the closing code lives in
    // libX11. Each handle is tested because open() may have stopped halfway.
    if (impl_->display) impl_->close_display(impl_->display);
    if (impl_->xtst) dlclose(impl_->xtst);
    if (impl_->x11) dlclose(impl_->x11);
    delete impl_;
}

bool XInput::open(const std::string& display) {
    Impl& p = *impl_;
    p.x11 = dlopen("libX11.so.6", RTLD_NOW);
    p.xtst = dlopen("libXtst.so.6", RTLD_NOW);
    if (!p.x11 || !p.xtst) return false;
    // The chain stops at the first missing symbol; handles already loaded are left for the
    // destructor.
    bool ok = p.get(p.x11, "XOpenDisplay", p.open_display) && p.get(p.x11, "XCloseDisplay", p.close_display) &&
              p.get(p.x11, "XKeysymToKeycode", p.keycode) && p.get(p.x11, "XSync", p.sync) &&
              p.get(p.x11, "XTranslateCoordinates", p.translate) && p.get(p.x11, "XInternAtom", p.intern) &&
              p.get(p.x11, "XSendEvent", p.send) && p.get(p.xtst, "XTestFakeKeyEvent", p.fake_key) &&
              p.get(p.xtst, "XTestFakeButtonEvent", p.fake_button) &&
              p.get(p.xtst, "XTestFakeMotionEvent", p.fake_motion);
    if (!ok) return false;
    p.display = p.open_display(display.c_str());
    return p.display != nullptr;
}

void XInput::origin(unsigned long window, int& x, int& y) {
    Window child;
    // Maps the window's own (0, 0) to root coordinates. The call needs somewhere to store a child
    // window, which is not used.
    impl_->translate(impl_->display, window, DefaultRootWindow(impl_->display), 0, 0, &x, &y, &child);
}

void XInput::move(int x, int y) {
    impl_->fake_motion(impl_->display, 0, x, y, 0);
    impl_->settle();
}

void XInput::button(unsigned b, bool down) {
    impl_->fake_button(impl_->display, b, down ? True : False, 0);
    impl_->settle();
}

void XInput::key(unsigned long keysym, bool down) {
    // A keycode names a physical key, so XK_r gives a capital only while Shift is held by an
    // earlier call.
    impl_->fake_key(impl_->display, impl_->keycode(impl_->display, keysym), down ? True : False, 0);
    impl_->settle();
}

void XInput::close_window(unsigned long window) {
    Impl& p = *impl_;
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = p.intern(p.display, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(p.intern(p.display, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    p.send(p.display, window, False, NoEventMask, &ev);
    p.settle();
}
