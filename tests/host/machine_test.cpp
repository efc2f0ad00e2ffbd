/*
 * Starts the host machine in several set-ups, drives it through its public calls and checks the
 * screen, palette, event queue, virtual clock, PNG files and command line. The process has one
 * current machine, made by host::start or run_main and reached again through host::machine. A new
 * start replaces the screen and options of the one before, so the loops below take a fresh
 * reference on each round. PNG files are read back twice, by libpng directly and by the host's own
 * reader, so that a mistake shared by writer and reader would still show.
 */
#include "host/machine.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "host/png_io.h"

namespace {

// Sets just the display mode and the window choice. A test that needs the virtual clock or a
// screenshot folder changes the returned copy before it starts the machine.
host::Options headless(host::DisplayMode mode = host::DisplayMode::Vga) {
    host::Options o;
    o.display = mode;
    o.window = host::WindowChoice::Off;
    return o;
}

class MachineTest : public ::testing::Test {
  protected:
    // Runs even when an ASSERT leaves a test early, so no queued event, clock or screen reaches
    // the next test.
    void TearDown() override { host::shutdown(); }
};

TEST_F(MachineTest, ScreenFollowsTheDisplayMode) {
    for (auto mode : {host::DisplayMode::Ega, host::DisplayMode::Vga, host::DisplayMode::Svga,
                      host::DisplayMode::Xga, host::DisplayMode::TrueColor}) {
        // There is no shutdown between the rounds: starting over a running machine is part of what
        // is tested.
        host::Machine& m = host::start(headless(mode));
        const auto& d = host::display_info(mode);
        EXPECT_EQ(m.screen().width(), d.width);
        EXPECT_EQ(m.screen().height(), d.height);
        EXPECT_EQ(m.screen().format(), d.format);
        EXPECT_EQ(m.color_space().format, d.format);
        EXPECT_FALSE(m.has_window());
        if (d.format == raster::Format::Index8) {
            // An ASSERT, since the lines after it read through this pointer.
            ASSERT_NE(m.color_space().palette, nullptr);
            EXPECT_EQ(m.color_space().palette->size, d.colors);
            EXPECT_EQ(m.color_space().palette->entries[d.colors - 1], 0xFFFFFFu);  // white last
        }
        // The whole framebuffer is writable (ASan checks the last byte).
        m.screen().set_pixel(d.width - 1, d.height - 1, 1);
        // Value 1 fits an indexed screen as well as a true colour one, so one check serves the
        // five modes.
        EXPECT_EQ(m.screen().pixel(d.width - 1, d.height - 1), 1u);
    }
}

TEST_F(MachineTest, UnreachableDisplayFallsBackToMemory) {
    const char* old = std::getenv("DISPLAY");
    // Copied before setenv, which may invalidate the text that getenv returned. Afterwards the old
    // pointer is just tested for null.
    std::string saved = old ? old : "";
    setenv("DISPLAY", ":987", 1);  // no server there
    host::Options o;
    o.window = host::WindowChoice::Auto;
    // Capturing begins before the start, because that is when a message about the window would be
    // written.
    testing::internal::CaptureStderr();
    host::Machine& m = host::start(o);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(m.has_window());
    EXPECT_TRUE(err.empty()) << err;  // quietly: no window was asked for
    m.screen().set_pixel(1, 1, 3);
    EXPECT_EQ(m.screen().pixel(1, 1), 3u);
    host::shutdown();

    // Asked for outright, the window still may not stop the start: the machine runs in memory as
    // before, but now it has to say so on stderr.
    o.window = host::WindowChoice::On;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(host::start(o).has_window());
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no window"), std::string::npos) << err;
    // A variable that was not set is removed again and not left empty, so later tests see the
    // environment as it was.
    if (old)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

TEST_F(MachineTest, InjectedEventsComeOutInOrder) {
    host::Machine& m = host::start(headless());
    host::Event ev;
    EXPECT_FALSE(m.poll_event(ev));
    // A keystroke with one modifier makes four events, two keys down and then two up. With the
    // click after it the queue holds five.
    m.inject(host::keystroke_events({'R', host::ModCtrl}));
    host::Event click;
    click.type = host::EventType::MouseDown;
    click.button = host::ButtonLeft;
    click.x = 10;
    click.y = 20;
    m.inject(click);
    std::vector<host::EventType> types;
    while (m.poll_event(ev)) types.push_back(ev.type);
    using T = host::EventType;
    EXPECT_EQ(types, (std::vector<T>{T::KeyDown, T::KeyDown, T::KeyUp, T::KeyUp, T::MouseDown}));
    // No move was injected: the click itself carries the pointer to its position.
    EXPECT_EQ(m.mouse_x(), 10);
    EXPECT_EQ(m.mouse_y(), 20);
    // Moving the pointer queues a move to the clamped position.
    m.set_mouse_position(5000, 7);
    // The VGA screen is 640 wide, so x = 5000 becomes 639, while y = 7 is inside and stays. The
    // queued event and the machine's own pointer must agree on this.
    ASSERT_TRUE(m.poll_event(ev));
    EXPECT_EQ(ev.type, T::MouseMove);
    EXPECT_EQ(ev.x, 639);
    EXPECT_EQ(ev.y, 7);
    EXPECT_EQ(m.mouse_x(), 639);
    // Without a window nothing can arrive: an unlimited wait does not hang.
    EXPECT_FALSE(m.wait_event(ev, -1));
}

TEST_F(MachineTest, VirtualClockAdvancesPerCallAndWhileWaiting) {
    host::Options o = headless();
    o.clock = host::ClockKind::Virtual;
    // Eight calls of 250 us make 2000 us, the 2 ms expected below.
    o.clock_step_us = 250;
    host::Machine& m = host::start(o);
    EXPECT_EQ(m.ms_counter(), 0u);
    for (int i = 0; i < 8; ++i) m.advance_call();
    EXPECT_EQ(m.ms_counter(), 2u);
    host::Event ev;
    // Nothing is queued, so the wait runs out and moves the virtual clock by its whole timeout,
    // from 2 to 102 ms.
    EXPECT_FALSE(m.wait_event(ev, 100));
    EXPECT_EQ(m.ms_counter(), 102u);
    m.sleep_ms(1000);
    EXPECT_EQ(m.ms_counter(), 1102u);
    // 1102 / 54.925 is 20.06, so 20 whole ticks have passed. They make 1098.5 ms, and the fraction
    // is dropped.
    EXPECT_EQ(m.tick_count(), 1098u);  // 20 ticks of 54.925 ms
}

// Writes the screen as PNG and reads it back with libpng directly.
std::vector<uint32_t> read_rgb(const std::string& path, int& w, int& h) {
    FILE* f = std::fopen(path.c_str(), "rb");
    // An EXPECT, as ASSERT needs a function returning void. On failure w and h keep the caller's
    // zeros, and the caller's size check ends the test.
    EXPECT_NE(f, nullptr);
    if (!f) return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_read_info(png, info);
    w = static_cast<int>(png_get_image_width(png, info));
    h = static_cast<int>(png_get_image_height(png, info));
    // Paletted files (what screens of 256 colours or fewer are written as) read as RGB.
    png_set_expand(png);
    // Has to follow the request to expand: from here on libpng describes the rows as they will be
    // delivered, so the colour type below is RGB for a paletted file too.
    png_read_update_info(png, info);
    EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(png_get_bit_depth(png, info), 8);
    // Three bytes a pixel, which holds because the two checks above found RGB at 8 bits.
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    // Pixels are packed as 0xRRGGBB, the form of the palette entries, so the caller can compare
    // them directly.
    std::vector<uint32_t> out;
    for (int y = 0; y < h; ++y) {
        png_read_row(png, row.data(), nullptr);
        for (int x = 0; x < w; ++x)
            out.push_back(uint32_t{row[3 * x]} << 16 | uint32_t{row[3 * x + 1]} << 8 |
                          row[3 * x + 2]);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return out;
}

TEST_F(MachineTest, ScreenshotRoundTrip) {
    const std::string dir = ::testing::TempDir() + "host_shots_" +
                            std::to_string(getpid());  // runs at once do not share it
    // The folder is removed and not made again: the first screenshot has to create both it and
    // "sub".
    std::filesystem::remove_all(dir);
    // True colour twice: with more than 256 colours (written as RGB) and with
    // 256 exactly (written with a palette).
    struct Case {
        host::DisplayMode mode;
        uint32_t colours;  // 0: all the mode has
    };
    for (Case c : {Case{host::DisplayMode::Vga, 0}, Case{host::DisplayMode::Svga, 0},
                   Case{host::DisplayMode::TrueColor, 0}, Case{host::DisplayMode::TrueColor, 256}}) {
        host::Options o = headless(c.mode);
        o.screenshots = dir;
        host::Machine& m = host::start(o);
        raster::Surface& s = m.screen();
        // A fixed seed, so that a pixel that fails will fail again on the next run.
        std::mt19937 rng(1234);
        // The highest value a pixel may take, itself included: with a palette of 256 entries it is
        // 255, and the remainder is taken by 256.
        const uint32_t limit =
            s.format() == raster::Format::Xrgb32 ? 0xFFFFFF : m.palette().size - 1;
        // With a colour count, a number below it is repeated in the three channels: 0x12 becomes
        // the grey 0x121212. 256 numbers therefore give no more than 256 colours on a true colour
        // screen.
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                s.set_pixel(x, y, c.colours ? (rng() % c.colours) * 0x10101u : rng() % (limit + 1));
        std::string error;
        ASSERT_TRUE(m.screenshot("sub/shot.png", &error)) << error;
        const std::string path = dir + "/sub/shot.png";
        EXPECT_EQ(m.screenshot_path("sub/shot.png"), path);
        int w = 0, h = 0;
        auto rgb = read_rgb(path, w, h);
        // The sizes are settled first, since w and h bound the indexing of rgb below. The rounds
        // write to one path, so an old picture left there could also show up here as a wrong size.
        ASSERT_EQ(w, s.width());
        ASSERT_EQ(h, s.height());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint32_t want = raster::Pixel(s.pixel(x, y));
                // An indexed screen holds palette positions while the file is read as colours, so
                // the position is looked up first.
                if (s.format() == raster::Format::Index8) want = m.palette().entries[want];
                ASSERT_EQ(rgb[static_cast<size_t>(y) * w + x], want) << "at " << x << "," << y;
            }
        // Our own reader agrees.
        raster::Surface back = host::read_png(path);
        ASSERT_TRUE(back.valid());
        EXPECT_EQ(back.pixel(17, 9), rgb[9 * static_cast<size_t>(w) + 17]);
    }
    // A monochrome bitmap: 0 black, 1 white.
    raster::Surface mono(37, 5, raster::Format::Mono1);
    // 37 is no multiple of 8, so a row of one-bit pixels ends inside a byte. The last step, x =
    // 36, sets a pixel in row 1 of that final column.
    for (int x = 0; x < 37; x += 3) mono.set_pixel(x, x % 5, 1);
    const std::string mono_path = dir + "/mono.png";
    // The colour space has no palette here: black and white are implied by the format.
    ASSERT_TRUE(host::write_png(mono_path, mono, {raster::Format::Mono1, nullptr}));
    raster::Surface mono_back = host::read_png(mono_path);
    ASSERT_EQ(mono_back.width(), 37);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(mono_back.pixel(x, y), mono.pixel(x, y) ? 0xFFFFFFu : 0u) << x << "," << y;

    std::string error;
    // Failure is reported by an invalid surface together with a text, not by an exception.
    EXPECT_FALSE(host::read_png(dir + "/missing.png", &error).valid());
    EXPECT_FALSE(error.empty());
    {
        // Puts plain text where the good picture was, so the file opens but its content has to be
        // refused.
        FILE* f = std::fopen(mono_path.c_str(), "wb");
        std::fputs("not a png", f);
        std::fclose(f);
    }
    EXPECT_FALSE(host::read_png(mono_path, &error).valid());
    // Unlike the screenshot call above, which made its folders, this is expected to fail when the
    // folder is not there. The screen is that of the last round.
    EXPECT_FALSE(host::write_png("/nonexistent-dir/x.png", host::machine().screen(),
                                 host::machine().color_space(), &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

TEST_F(MachineTest, RunMainRejectsBadOptionsBeforeTheEntry) {
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--display=foo"}, 2},
        {{"--auto-dismiss=-3"}, 2},
        {{"--script=/nonexistent/script.txt"}, 2},
        {{"--help"}, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::string> store = {"prog"};
        store.insert(store.end(), c.args.begin(), c.args.end());
        // Built once store is complete: adding a string later could move the others and leave
        // these pointers dangling.
        std::vector<char*> argv;
        for (auto& s : store) argv.push_back(s.data());
        bool ran = false;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        int rc = host::run_main(static_cast<int>(argv.size()), argv.data(), [&] {
            ran = true;
            return 0;
        });
        std::string err = testing::internal::GetCapturedStderr();
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, c.status) << c.args[0];
        EXPECT_FALSE(ran) << c.args[0];
        if (c.status == 2) {
            // A refusal is a single line on stderr, so exactly one line end is counted.
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        } else {
            // Help was asked for, so it goes to stdout and ends with status 0.
            EXPECT_NE(out.find("--display"), std::string::npos);
        }
    }
    // A bad script line names the file and line.
    const std::string path = ::testing::TempDir() + "bad_script.txt";
    {
        FILE* f = std::fopen(path.c_str(), "w");
        // The first line is valid, so the error has to carry line number 2 and not simply the
        // first.
        std::fputs("wait idle\nfly away\n", f);
        std::fclose(f);
    }
    std::string arg = "--script=" + path, prog = "prog", hl = "--headless";
    char* argv[] = {prog.data(), hl.data(), arg.data()};
    testing::internal::CaptureStderr();
    // The entry would return 0, so a 2 can only come from the refused script.
    int rc = host::run_main(3, argv, [] { return 0; });
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 2);
    EXPECT_EQ(err, path + ":2: unknown action 'fly'\n");
    std::remove(path.c_str());

    // Good options run the entry with the machine started.
    std::string vd = "--display=svga";
    char* ok_argv[] = {prog.data(), hl.data(), vd.data()};
    int seen_width = 0;
    // The entry reads the screen through host::machine(), which shows that the options were
    // applied before it was called. Its own 7 must come back as the status.
    rc = host::run_main(3, ok_argv, [&] {
        seen_width = host::machine().screen().width();
        return 7;
    });
    EXPECT_EQ(rc, 7);
    EXPECT_EQ(seen_width, 800);
}

}  // namespace
