// The window: a presenter thread that owns every SDL call.
//
// The program draws straight into the framebuffer and never waits for the
// window. A thread of our own opens the SDL window, pumps its events into
// the machine's input queue and, about 30 times a second, converts the
// framebuffer (palette lookup for indexed modes, integer scaling) into the
// window's surface and pushes it to the screen. We chose a thread over a
// rate-limited present() on the program's thread because the programs draw
// in long loops that make no call of ours for seconds (a timed loop of
// thousands of blits); a thread keeps the picture live at a steady rate
// whatever the program does, and the drawing thread pays nothing but one
// atomic store per present() - the copy runs on another core.
//
// The presenter reads the framebuffer while the program writes it. A frame
// may therefore show a half-finished drawing, which is what a display of the
// time showed too; nothing else depends on what the presenter reads, and
// sync() gives tests a frame that started after a given moment.
//
// Frames: when present() was called since the last frame, at most every
// 33 ms; otherwise every 100 ms, so drawing shows even without present().
#include "window.h"
#include "keys.h"
#include "machine.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

struct Window::Impl {
    Machine& machine;
    std::thread thread;
    std::atomic<bool> stop{false};
    std::atomic<bool> dirty{true};

    // Start-up hand-shake and frame counting, under `mutex`.
    std::mutex mutex;
    std::condition_variable cv;
    bool started = false;
    bool ok = false;
    std::string error;
    uint64_t frames_begun = 0;
    uint64_t frames_done = 0;
    bool force = false;
    bool warp_pending = false;
    int warp_x = 0, warp_y = 0;

    int scale = 1;
    unsigned long native = 0;
    uint8_t buttons = 0;

    // Presenter-thread state.
    SDL_Window* window = nullptr;
    uint32_t lut[256] = {};

    explicit Impl(Machine& m) : machine(m) {}
    void run();
    bool init();
    void frame();
    void handle(const SDL_Event& e);
};

namespace {

uint16_t vk_of(const SDL_Keysym& k) {
    SDL_Keycode s = k.sym;
    if (s >= 'a' && s <= 'z') return static_cast<uint16_t>(s - 'a' + 'A');
    if (s >= '0' && s <= '9') return static_cast<uint16_t>(s);
    if (s >= SDLK_F1 && s <= SDLK_F12) return static_cast<uint16_t>(vk::F1 + (s - SDLK_F1));
    if (s >= SDLK_F13 && s <= SDLK_F24) return static_cast<uint16_t>(vk::F1 + 12 + (s - SDLK_F13));
    if (s >= SDLK_KP_1 && s <= SDLK_KP_9) return static_cast<uint16_t>(vk::Numpad0 + 1 + (s - SDLK_KP_1));
    switch (s) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return vk::Return;
        case SDLK_ESCAPE: return vk::Escape;
        case SDLK_TAB: return vk::Tab;
        case SDLK_SPACE: return vk::Space;
        case SDLK_BACKSPACE: return vk::Back;
        case SDLK_DELETE: return vk::Delete;
        case SDLK_INSERT: return vk::Insert;
        case SDLK_HOME: return vk::Home;
        case SDLK_END: return vk::End;
        case SDLK_PAGEUP: return vk::Prior;
        case SDLK_PAGEDOWN: return vk::Next;
        case SDLK_LEFT: return vk::Left;
        case SDLK_RIGHT: return vk::Right;
        case SDLK_UP: return vk::Up;
        case SDLK_DOWN: return vk::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return vk::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return vk::Control;
        case SDLK_LALT:
        case SDLK_RALT: return vk::Menu;
        case SDLK_PAUSE: return vk::Pause;
        case SDLK_CAPSLOCK: return vk::Capital;
        case SDLK_NUMLOCKCLEAR: return vk::NumLock;
        case SDLK_SCROLLLOCK: return vk::Scroll;
        case SDLK_PRINTSCREEN: return vk::Snapshot;
        case SDLK_KP_0: return vk::Numpad0;
        case SDLK_KP_MULTIPLY: return vk::Multiply;
        case SDLK_KP_PLUS: return vk::Add;
        case SDLK_KP_MINUS: return vk::Subtract;
        case SDLK_KP_DIVIDE: return vk::Divide;
        case SDLK_KP_PERIOD: return vk::Decimal;
        default: break;
    }
    if (s > 0 && s < 128) return char_key(static_cast<uint32_t>(s)).vk;
    return 0;
}

uint8_t mods_of(uint16_t m) {
    uint8_t r = 0;
    if (m & KMOD_SHIFT) r |= ModShift;
    if (m & KMOD_CTRL) r |= ModCtrl;
    if (m & KMOD_ALT) r |= ModAlt;
    return r;
}

uint8_t button_of(uint8_t sdl) {
    switch (sdl) {
        case SDL_BUTTON_LEFT: return ButtonLeft;
        case SDL_BUTTON_RIGHT: return ButtonRight;
        case SDL_BUTTON_MIDDLE: return ButtonMiddle;
        default: return 0;
    }
}

uint8_t bit_of(uint8_t button) { return button == ButtonLeft ? 1 : button == ButtonRight ? 2 : 4; }

// The window shows the framebuffer as 32-bit pixels, so the display needs a
// true-colour visual of depth 24. Without one SDL fails to make the window
// ("Unknown window pixel format") or makes one of another depth; both are
// told as their cause and what to do. Empty when the display has 32 bits.
std::string display_depth_problem(const SDL_PixelFormat* surface) {
    int bits = 0;
    bool indexed = false;
    if (surface) {
        bits = surface->BitsPerPixel;
        indexed = surface->palette != nullptr;
        if (surface->BytesPerPixel == 4 && !indexed) return {};
    } else {
        SDL_DisplayMode m;
        if (SDL_GetDesktopDisplayMode(0, &m) != 0) return {};
        bits = SDL_BITSPERPIXEL(m.format);
        indexed = SDL_ISPIXELFORMAT_INDEXED(m.format);
        if (SDL_BYTESPERPIXEL(m.format) == 4 && !indexed) return {};
    }
    // A pixel format SDL cannot name is a colour-mapped (8-bit) display.
    std::string what = bits == 0
                           ? "no true-colour visual (it is colour-mapped, such as 8 bits deep)"
                       : indexed ? "only " + std::to_string(bits) + "-bit colour-mapped visuals"
                                 : "a " + std::to_string(bits) + "-bit visual";
    return "the X display has " + what +
           ", and a window needs a 24-bit true-colour visual: start the X server with depth 24"
           " (e.g. Xvfb -screen 0 1280x1024x24), or run with --headless";
}

}  // namespace

bool Window::Impl::init() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window surface is the X server's own image (shared memory where it
    // can); a GL-backed surface would cost a context and a texture upload.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The click that activates the window reaches the program too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Only a real display makes a window: SDL would otherwise fall back to its
    // invisible offscreen driver. An explicit SDL_VIDEODRIVER is honoured.
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(forced && *forced)) {
        if (x11 && *x11 && !(wayland && *wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        else if (!(wayland && *wayland) && !(x11 && *x11)) {
            error = "DISPLAY is not set";
            return false;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!(forced && *forced) && driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
        error = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    const DisplayInfo& d = machine.display();
    SDL_Rect usable;
    scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // Leave room for the window frame.
        int sw = (usable.w - 16) / d.width, sh = (usable.h - 48) / d.height;
        scale = std::max(1, std::min(sw, sh));
    }
    std::string title = machine.options().program.empty() ? "ravix" : machine.options().program;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, d.width * scale,
                              d.height * scale, SDL_WINDOW_SHOWN);
    if (!window) {
        std::string depth = display_depth_problem(nullptr);
        error = depth.empty() ? SDL_GetError() : depth;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // The surface is made before the window id is taken: making it may recreate the window.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    std::string depth = display_depth_problem(surface ? surface->format : nullptr);
    if (!surface || !depth.empty()) {
        error = depth.empty() ? SDL_GetError() : depth;
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
#if defined(SDL_VIDEO_DRIVER_X11)
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        native = static_cast<unsigned long>(info.info.x11.window);
#endif
    return true;
}

void Window::Impl::handle(const SDL_Event& e) {
    Event ev;
    const int s = scale;
    const int w = machine.display().width, h = machine.display().height;
    auto pos = [&](int x, int y) {
        ev.x = std::clamp(x / s, 0, w - 1);
        ev.y = std::clamp(y / s, 0, h - 1);
    };
    switch (e.type) {
        case SDL_QUIT: ev.type = EventType::Quit; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                dirty.store(true, std::memory_order_relaxed);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            ev.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            ev.vk = vk_of(e.key.keysym);
            if (ev.vk == 0) return;
            ev.mods = mods_of(e.key.keysym.mod);
            ev.repeat = e.key.repeat != 0;
            if (ev.type == EventType::KeyDown) ev.ch = key_char(ev.vk, ev.mods);
            break;
        }
        case SDL_MOUSEMOTION:
            ev.type = EventType::MouseMove;
            pos(e.motion.x, e.motion.y);
            ev.buttons = buttons;
            ev.mods = mods_of(static_cast<uint16_t>(SDL_GetModState()));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            ev.button = button_of(e.button.button);
            if (ev.button == 0) return;
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
            if (ev.type == EventType::MouseDown) buttons |= bit_of(ev.button);
            else buttons &= static_cast<uint8_t>(~bit_of(ev.button));
            ev.buttons = buttons;
            pos(e.button.x, e.button.y);
            ev.mods = mods_of(static_cast<uint16_t>(SDL_GetModState()));
            break;
        }
        default: return;
    }
    machine.queue_from_window(ev);
}

// Converts the framebuffer into the window surface, scaled by `scale`.
void Window::Impl::frame() {
    SDL_Surface* surf = SDL_GetWindowSurface(window);
    if (!surf || surf->format->BytesPerPixel != 4) return;
    const raster::Surface& fb = machine.screen();
    const int w = fb.width(), h = fb.height(), s = scale;
    if (surf->w < w * s || surf->h < h * s) return;
    const SDL_PixelFormat* pf = surf->format;
    const bool xrgb = pf->Rmask == 0x00FF0000 && pf->Gmask == 0x0000FF00 && pf->Bmask == 0x000000FF;
    if (fb.format() == raster::Format::Index8) {
        const raster::Palette& p = machine.palette();
        for (int i = 0; i < 256; ++i) {
            raster::Rgb c = i < p.size ? p.entries[i] : 0;
            lut[i] = SDL_MapRGB(pf, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c));
        }
    }
    SDL_LockSurface(surf);
    auto* base = static_cast<uint8_t*>(surf->pixels);
    for (int y = 0; y < h; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(y) * s * surf->pitch);
        const uint8_t* in = fb.row(y);
        if (fb.format() == raster::Format::Index8) {
            if (s == 1) {
                for (int x = 0; x < w; ++x) out[x] = lut[in[x]];
            } else {
                for (int x = 0; x < w; ++x) {
                    uint32_t v = lut[in[x]];
                    for (int k = 0; k < s; ++k) out[x * s + k] = v;
                }
            }
        } else {
            const auto* src = reinterpret_cast<const uint32_t*>(in);
            if (xrgb && s == 1) {
                std::memcpy(out, src, static_cast<size_t>(w) * 4);
            } else {
                for (int x = 0; x < w; ++x) {
                    uint32_t c = src[x];
                    uint32_t v = xrgb ? c
                                      : SDL_MapRGB(pf, static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                                   static_cast<uint8_t>(c));
                    for (int k = 0; k < s; ++k) out[x * s + k] = v;
                }
            }
        }
        for (int k = 1; k < s; ++k)
            std::memcpy(base + (static_cast<ptrdiff_t>(y) * s + k) * surf->pitch, out, static_cast<size_t>(w) * s * 4);
    }
    // The pointer on top, scaled like the screen.
    const PointerSprite sp = machine.pointer_sprite();
    if (sp.visible && sp.width > 0) {
        const uint32_t black = SDL_MapRGB(pf, 0, 0, 0), white = SDL_MapRGB(pf, 255, 255, 255);
        const int bpr = (sp.width + 7) / 8;
        for (int y = 0; y < sp.height; ++y) {
            int sy = sp.top + y;
            if (sy < 0 || sy >= h) continue;
            for (int x = 0; x < sp.width; ++x) {
                int sx = sp.left + x;
                uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
                if (sx < 0 || sx >= w || !(sp.mask[y * bpr + x / 8] & bit)) continue;
                uint32_t v = (sp.image[y * bpr + x / 8] & bit) ? black : white;
                for (int ky = 0; ky < s; ++ky) {
                    auto* out = reinterpret_cast<uint32_t*>(base + static_cast<ptrdiff_t>(sy * s + ky) * surf->pitch);
                    for (int kx = 0; kx < s; ++kx) out[sx * s + kx] = v;
                }
            }
        }
    }
    SDL_UnlockSurface(surf);
    SDL_UpdateWindowSurface(window);
}

void Window::Impl::run() {
    bool good = init();
    if (!good) SDL_Quit();  // also frees the hints set before the failure
    {
        std::lock_guard lock(mutex);
        started = true;
        ok = good;
    }
    cv.notify_all();
    if (!good) return;

    using clock = std::chrono::steady_clock;
    auto last = clock::now() - std::chrono::seconds(1);
    while (!stop.load()) {
        auto now = clock::now();
        auto since = now - last;
        bool forced;
        {
            std::lock_guard lock(mutex);
            forced = force;
            if (warp_pending) {
                SDL_WarpMouseInWindow(window, warp_x * scale + scale / 2, warp_y * scale + scale / 2);
                warp_pending = false;
            }
        }
        bool want = forced || since >= std::chrono::milliseconds(100) ||
                    (dirty.load(std::memory_order_relaxed) && since >= std::chrono::milliseconds(33));
        if (want) {
            {
                std::lock_guard lock(mutex);
                ++frames_begun;
                force = false;
            }
            dirty.store(false, std::memory_order_relaxed);
            frame();
            last = now;
            {
                std::lock_guard lock(mutex);
                ++frames_done;
            }
            cv.notify_all();
        }
        // Sleep in the event wait until the next frame could be due.
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, forced ? 1 : 10)) {
            handle(e);
            while (SDL_PollEvent(&e)) handle(e);
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Window> Window::open(Machine& machine, std::string* error) {
    auto impl = std::make_unique<Impl>(machine);
    Impl* p = impl.get();
    p->thread = std::thread([p] { p->run(); });
    {
        std::unique_lock lock(p->mutex);
        p->cv.wait(lock, [p] { return p->started; });
    }
    if (!p->ok) {
        p->thread.join();
        if (error) *error = p->error;
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::~Window() {
    impl_->stop.store(true);
    if (impl_->thread.joinable()) impl_->thread.join();
}

void Window::mark_dirty() { impl_->dirty.store(true, std::memory_order_relaxed); }

bool Window::sync(int timeout_ms) {
    Impl& p = *impl_;
    std::unique_lock lock(p.mutex);
    const uint64_t target = p.frames_begun + 1;
    p.force = true;
    return p.cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), [&] { return p.frames_done >= target; });
}

void Window::warp_mouse(int x, int y) {
    std::lock_guard lock(impl_->mutex);
    impl_->warp_pending = true;
    impl_->warp_x = x;
    impl_->warp_y = y;
}

unsigned long Window::native() const { return impl_->native; }
int Window::scale() const { return impl_->scale; }

}  // namespace host
