// The SDL window under a private Xvfb server: what the X server shows must be
// the framebuffer, scaled, through the palette. The picture is read back
// with xwd (the X server's own dump of the window).
#include "host/window.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/machine.h"
#include "x_input.h"

namespace {

// Looks for an executable file of that name in the directories of PATH, or in /usr/bin and /bin if
// PATH is unset. Empty entries are passed over. The tests use it to skip themselves where a tool
// is not installed.
bool on_path(const char* tool) {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
        // The last entry has no colon after it. Without this break, npos + 1 would wrap to 0 and
        // the scan would begin again.
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// A private X server on a free display number, for the life of the fixture.
class Xvfb {
public:
    // Starts the server as a child process and waits until it reports its display number through a
    // pipe. Returns false if the pipe or the fork fails, or if no number arrives. Call it once per
    // object, since pid_ can hold only one child for the destructor to end.
    bool start(const char* screen = "1280x1024x24") {
        int fds[2];
        if (pipe(fds) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            // The child keeps just the write end. It stays open across exec, and its number is
            // passed to Xvfb after -displayfd.
            close(fds[0]);
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // never outlive the test
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            // Reached when exec fails. _exit skips the exit handlers and stdio buffers copied from
            // the test process. The pipe closes with the child, so the parent reads end of file
            // and start returns false.
            _exit(127);
        }
        // The parent must give up its own write end. Otherwise a child that dies early would never
        // cause end of file, and the loop below would sit out its timeout.
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return false;
        }
        // Xvfb writes the display number once it accepts connections.
        std::string number;
        pollfd pfd{fds[0], POLLIN, 0};
        // The 10 seconds apply to the wait for each byte. Reading byte by byte ends exactly at the
        // newline, at end of file or at the timeout.
        while (poll(&pfd, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1) break;
            if (c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) return false;
        // A reported "7" becomes ":7", the form DISPLAY and xwd's -display option expect.
        display_ = ":" + number;
        return true;
    }
    ~Xvfb() {
        // The test matters beyond tidiness: kill with -1, the value before a start or after a
        // failed fork, would signal every process the user may signal.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waits for the server to be gone, so that no zombie process is left behind.
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The window's pixels as 0xRRGGBB, read with xwd.
struct Dump {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
};

// Reads four bytes, most significant first: 00 00 00 64 in hex gives 100. The caller must make
// sure that at + 3 is inside the vector. The bytes are widened before the shift, because a top
// byte of 80 hex or more would not fit a signed int.
uint32_t be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// Runs xwd, collects its whole output in memory and converts the image to one 0xRRGGBB value per
// pixel. On failure it returns false with the cause in error; the returns use the comma operator
// to set the text and yield false in one statement.
bool xwd_window(const std::string& display, unsigned long window, Dump& out, std::string& error) {
    std::string cmd = "xwd -silent -display " + display + " -id " + std::to_string(window);
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return error = "cannot run xwd", false;
    std::vector<uint8_t> b;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) b.insert(b.end(), buf, buf + n);
    // 25 words of 4 bytes are 100 bytes, so past this check the header reads below, the last at
    // offset 76, stay inside the buffer. pclose gives the exit status, which catches an xwd that
    // wrote something and then failed.
    if (pclose(p) != 0 || b.size() < 100) return error = "xwd failed", false;
    // The header is 25 big-endian words; the colour map follows, then the image.
    const uint32_t header_size = be32(b, 0), format = be32(b, 8), w = be32(b, 16), h = be32(b, 20);
    const uint32_t byte_order = be32(b, 28), bpp = be32(b, 44), bpl = be32(b, 48);
    const uint32_t rmask = be32(b, 56), gmask = be32(b, 60), bmask = be32(b, 64), ncolors = be32(b, 76);
    // Format 2 is ZPixmap, with whole pixels side by side. The loop below relies on that and on 4
    // bytes per pixel.
    if (format != 2 || bpp != 32) return error = "unexpected xwd format " + std::to_string(format) + "/" + std::to_string(bpp), false;
    // A colour map entry takes 12 bytes in the file, and the pixels begin right after the last
    // one.
    const size_t image = header_size + static_cast<size_t>(ncolors) * 12;
    // Rows are bpl bytes apart, which may be more than width times 4, so both this check and the
    // loop use bpl.
    if (b.size() < image + static_cast<size_t>(bpl) * h) return error = "short xwd file", false;
    // With these masks a pixel value already reads as 0xRRGGBB and needs no shifting of channels.
    if (rmask != 0xFF0000 || gmask != 0xFF00 || bmask != 0xFF) return error = "unexpected visual masks", false;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.rgb.resize(static_cast<size_t>(w) * h);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            const uint8_t* q = &b[image + static_cast<size_t>(y) * bpl + x * 4];
            // The header is big-endian, but the pixels follow byte_order, where 0 means least
            // significant byte first: the bytes 33 22 11 00 give 0x112233.
            uint32_t v = byte_order == 0 ? (uint32_t{q[3]} << 24 | uint32_t{q[2]} << 16 | uint32_t{q[1]} << 8 | q[0])
                                         : (uint32_t{q[0]} << 24 | uint32_t{q[1]} << 16 | uint32_t{q[2]} << 8 | q[3]);
            // The top byte of a 32-bit pixel carries no colour here, so it is dropped before the
            // comparison.
            out.rgb[static_cast<size_t>(y) * w + x] = v & 0xFFFFFF;
        }
    return true;
}

// Number of screen pixels whose window pixels (scale x scale each) differ from the framebuffer.
long mismatches(host::Machine& m, const Dump& d, std::string& first) {
    const raster::Surface& s = m.screen();
    const int k = m.window_scale();
    long bad = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            uint32_t want = s.pixel(x, y);
            // An Index8 surface stores palette indices, while the window holds colours, so the
            // index is looked up first.
            if (s.format() == raster::Format::Index8) want = m.palette().entries[want];
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    // At scale 2, screen pixel (3, 1) covers window columns 6 and 7 in rows 2 and
                    // 3. The dump must be at least the scaled screen size, which the caller
                    // asserts.
                    uint32_t got = d.rgb[static_cast<size_t>(y * k + dy) * d.width + x * k + dx];
                    if (got != want) {
                        if (bad++ == 0) {
                            char msg[128];
                            std::snprintf(msg, sizeof msg, "first at %d,%d: window %06X, framebuffer %06X", x, y, got, want);
                            first = msg;
                        }
                        // Ends both inner loops, so a screen pixel counts once however many of its
                        // window pixels are wrong.
                        dy = dx = k;
                    }
                }
        }
    return bad;
}

// Compares after the window has shown a frame begun after the drawing; the
// first frames of a newly mapped window may race its mapping, so retry a little.
void expect_window_shows_screen(host::Machine& m, const std::string& display, bool use_sync) {
    // -1 means that nothing has been compared yet. If no dump ever succeeds, it stays -1 and the
    // final check fails with the text from xwd.
    long bad = -1;
    std::string first, error;
    for (int attempt = 0; attempt < 20 && bad != 0; ++attempt) {
        if (use_sync) ASSERT_TRUE(m.sync_window());
        else std::this_thread::sleep_for(std::chrono::milliseconds(150));  // the periodic refresh is 100 ms
        Dump d;
        // A failed dump uses up one of the 20 attempts, so the loop ends even if xwd keeps
        // failing.
        if (!xwd_window(display, m.native_window(), d, error)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // The sizes must match before the pixels are compared, because mismatches indexes the dump
        // by the screen's own width and height.
        ASSERT_EQ(d.width, m.screen().width() * m.window_scale());
        ASSERT_EQ(d.height, m.screen().height() * m.window_scale());
        bad = mismatches(m, d, first);
    }
    EXPECT_EQ(bad, 0) << first << error;
}

TEST(Window, XServerShowsTheFramebuffer) {
    if (!on_path("Xvfb") || !on_path("xwd")) GTEST_SKIP() << "Xvfb or xwd not installed";
    Xvfb x;
    ASSERT_TRUE(x.start()) << "Xvfb did not start";
    // SDL takes the server from DISPLAY when its video part starts, so this must come before
    // host::start. An inherited SDL_VIDEODRIVER could select a driver other than X11.
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");

    for (auto mode : {host::DisplayMode::Vga, host::DisplayMode::Svga, host::DisplayMode::TrueColor}) {
        SCOPED_TRACE(host::display_info(mode).name);
        host::Options o;
        o.display = mode;
        o.window = host::WindowChoice::On;
        host::Machine& m = host::start(o);
        ASSERT_TRUE(m.has_window());
        ASSERT_NE(m.native_window(), 0u);
        ASSERT_GE(m.window_scale(), 1);

        // A random pattern with present().
        raster::Surface& s = m.screen();
        // The fixed seed gives the same pattern in every run, so a failure can be repeated.
        std::mt19937 rng(99);
        // Random values must stay below this: 24-bit colours for Xrgb32, otherwise the number of
        // palette entries, since the values are then indices.
        const uint32_t colours = s.format() == raster::Format::Xrgb32 ? 0x1000000u : m.palette().size;
        for (int y = 0; y < s.height(); ++y)
            for (int X = 0; X < s.width(); ++X) s.set_pixel(X, y, rng() % colours);
        m.present();
        expect_window_shows_screen(m, x.display(), true);

        // Drawing without present() shows too, by the periodic refresh.
        for (int y = 0; y < s.height(); ++y)
            for (int X = 0; X < s.width() / 2; ++X) s.set_pixel(X, y, (X / 8 + y / 8) % 2 ? 0 : colours - 1);
        // The left half now holds squares of 8 by 8 pixels and the right half keeps the random
        // pattern. No sync is requested, so the new picture has to arrive by waiting alone.
        expect_window_shows_screen(m, x.display(), false);
        // The machine is shut down before the next round starts one in another mode, and while the
        // X server is still running.
        host::shutdown();
    }
    // The server ends with this test, so its display number must not reach later ones.
    unsetenv("DISPLAY");
}

// An X server without a 24-bit true-colour visual gets no window, and the
// reason says what the display lacks and what to do.
TEST(Window, ADisplayWithoutTrueColourIsRefusedWithTheCauseAndTheRemedy) {
    if (!on_path("Xvfb")) GTEST_SKIP() << "Xvfb not installed";
    for (const char* screen : {"640x480x8", "640x480x16"}) {
        SCOPED_TRACE(screen);
        Xvfb x;
        ASSERT_TRUE(x.start(screen)) << "Xvfb did not start";
        setenv("DISPLAY", x.display().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        host::Options o;
        // With Off, host::start opens no window of its own. The test then calls Window::open
        // directly, which hands back the reason along with the null pointer.
        o.window = host::WindowChoice::Off;
        host::Machine& m = host::start(o);
        std::string error;
        EXPECT_EQ(host::Window::open(m, &error), nullptr);
        EXPECT_NE(error.find("24-bit true-colour visual"), std::string::npos) << error;
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        host::shutdown();
    }
    unsetenv("DISPLAY");
}

// Takes events until one matches, up to two seconds.
bool next_matching(host::Machine& m, host::EventType type, uint16_t vk, host::Event& out, int x = -1) {
    for (int i = 0; i < 200; ++i) {
        host::Event ev;
        // 200 tries of 10 ms make the two seconds. An event of another kind also costs a try, so a
        // busy queue shortens the wait.
        if (!m.wait_event(ev, 10)) continue;
        if (ev.type == type && (vk == 0 || ev.vk == vk) && (x < 0 || ev.x == x)) {
            out = ev;
            return true;
        }
    }
    return false;
}

TEST(Window, UserInputReachesTheQueue) {
    if (!on_path("Xvfb")) GTEST_SKIP() << "Xvfb not installed";
    // Declared before xi and therefore destroyed after it, so the server outlives the object that
    // sends it input.
    Xvfb x;
    ASSERT_TRUE(x.start("1400x1100x24")) << "Xvfb did not start";  // room for a VGA window at scale 2
    XInput xi;
    if (!xi.open(x.display())) GTEST_SKIP() << "libX11 or libXtst not available";
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    host::Options o;
    o.window = host::WindowChoice::On;
    host::Machine& m = host::start(o);
    ASSERT_TRUE(m.has_window());
    ASSERT_TRUE(m.sync_window());
    const int k = m.window_scale();
    // VGA at scale 2 is 1280 by 960 and fits the 1400 by 1100 screen; scale 3 would need a width
    // of 1920.
    ASSERT_EQ(k, 2);

    int wx = 0, wy = 0;
    xi.origin(m.native_window(), wx, wy);

    // The pointer over screen pixel (100, 50); keys go to the window under it.
    xi.move(wx + 100 * k + 1, wy + 50 * k + 1);
    host::Event ev;
    // The pointer is 201 and 101 window pixels from the origin. Halved and rounded down, that is
    // (100, 50), so the extra pixel checks the rounding. Asking for x = 100 passes over moves
    // reported earlier.
    ASSERT_TRUE(next_matching(m, host::EventType::MouseMove, 0, ev, 100));
    EXPECT_EQ(ev.y, 50);

    xi.button(1, true);
    ASSERT_TRUE(next_matching(m, host::EventType::MouseDown, 0, ev));
    EXPECT_EQ(ev.button, host::ButtonLeft);
    // buttons is the state after the event: the bit is set on the press and gone on the release.
    EXPECT_EQ(ev.buttons, host::ButtonLeftBit);
    EXPECT_EQ(ev.x, 100);
    EXPECT_EQ(ev.y, 50);
    xi.button(1, false);
    ASSERT_TRUE(next_matching(m, host::EventType::MouseUp, 0, ev));
    EXPECT_EQ(ev.buttons, 0);

    auto tap = [&](unsigned long sym) {
        xi.key(sym, true);
        xi.key(sym, false);
    };
    // The whole key sequence is sent before the first event is read, so the checks below also
    // depend on the queue keeping its order.
    xi.key(XK_Control_L, true);
    tap(XK_r);
    xi.key(XK_Control_L, false);
    xi.key(XK_Shift_L, true);
    tap(XK_r);
    xi.key(XK_Shift_L, false);
    tap(XK_F10);
    tap(XK_Return);

    ASSERT_TRUE(next_matching(m, host::EventType::KeyDown, 'R', ev));
    EXPECT_EQ(ev.mods, host::ModCtrl);
    // Ctrl+R gives the control character: 'R' is 82, and 82 - 64 = 18.
    EXPECT_EQ(ev.ch, 18u);
    ASSERT_TRUE(next_matching(m, host::EventType::KeyUp, 'R', ev));
    ASSERT_TRUE(next_matching(m, host::EventType::KeyDown, 'R', ev));
    // The key code is 'R' again, as with Ctrl. The modifier shows in mods and in the character.
    EXPECT_EQ(ev.mods, host::ModShift);
    EXPECT_EQ(ev.ch, static_cast<uint32_t>('R'));
    // F1 + 9 is F10, as the function keys are numbered in a row. It produces no character, hence
    // ch is 0.
    ASSERT_TRUE(next_matching(m, host::EventType::KeyDown, host::vk::F1 + 9, ev));
    EXPECT_EQ(ev.mods, 0);
    EXPECT_EQ(ev.ch, 0u);
    ASSERT_TRUE(next_matching(m, host::EventType::KeyDown, host::vk::Return, ev));
    EXPECT_EQ(ev.ch, static_cast<uint32_t>('\r'));


    // The close box: a quit event.
    xi.close_window(m.native_window());
    ASSERT_TRUE(next_matching(m, host::EventType::Quit, 0, ev));
    host::shutdown();
    unsetenv("DISPLAY");
}

}  // namespace
