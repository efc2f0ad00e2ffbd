/*
 * Feeds argument lists to the command-line parser and checks the result it hands back: the ok
 * flag, the filled-in options, the error text and the help flag. The arguments pass through one
 * small helper, which puts no program name in front of them. Display modes are followed one step
 * further, from the parsed choice into the table of sizes and formats. The tests share no state,
 * so their order does not matter.
 */
#include "host/options.h"

#include <gtest/gtest.h>

namespace {

// Takes a vector by value so that a test can write a braced list such as parse({"--window"}) in
// the call itself.
host::ParsedOptions parse(std::vector<std::string> args) {
    return host::parse_options(args);
}

TEST(Options, DefaultsWithNoArguments) {
    auto r = parse({});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.options.display, host::DisplayMode::Vga);
    EXPECT_EQ(r.options.window, host::WindowChoice::Auto);
    EXPECT_EQ(r.options.clock, host::ClockKind::Real);
    EXPECT_EQ(r.options.timers, host::TimerMode::Real);
    EXPECT_FALSE(r.options.auto_dismiss);
    EXPECT_FALSE(r.help);
}

TEST(Options, EveryOptionIsRead) {
    auto r = parse({"--display=truecolor", "--headless", "--script=s.txt", "--auto-dismiss=250",
                    "--screenshots=out", "--clock=virtual", "--clock-step=7", "--timers=idle",
                    "--profile=win.ini", "--drive-c=/tmp/c", "--wait-timeout=1234"});
    // Stops the test here on a failure and prints the parser's message, as the option values mean
    // little after a refused command line.
    ASSERT_TRUE(r.ok) << r.error;
    const auto& o = r.options;
    EXPECT_EQ(o.display, host::DisplayMode::TrueColor);
    EXPECT_EQ(o.window, host::WindowChoice::Off);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.auto_dismiss);
    EXPECT_EQ(o.auto_dismiss_ms, 250);
    EXPECT_EQ(o.screenshots, "out");
    EXPECT_EQ(o.clock, host::ClockKind::Virtual);
    EXPECT_EQ(o.clock_step_us, 7);
    EXPECT_EQ(o.timers, host::TimerMode::Idle);
    EXPECT_EQ(o.profile, "win.ini");
    EXPECT_EQ(o.drive_c, "/tmp/c");
    EXPECT_EQ(o.wait_timeout_ms, 1234);

    // The forms the first list could not hold: --window excludes --headless, a bare --auto-dismiss
    // switches the feature on with a delay of 0 ms, and --help sets its own flag while ok stays
    // true.
    auto w = parse({"--window", "--auto-dismiss", "--help"});
    ASSERT_TRUE(w.ok);
    EXPECT_EQ(w.options.window, host::WindowChoice::On);
    EXPECT_TRUE(w.options.auto_dismiss);
    EXPECT_EQ(w.options.auto_dismiss_ms, 0);
    EXPECT_TRUE(w.help);
}

TEST(Options, DisplayModes) {
    // The 16-colour modes use Index8 as well, so colors is not the range of a stored byte. For
    // truecolor, 1 << 24 is 16777216, the number of values in three 8-bit channels.
    struct Case {
        const char* arg;
        int w, h, colors;
        raster::Format format;
    } cases[] = {
        {"--display=ega", 640, 350, 16, raster::Format::Index8},
        {"--display=vga", 640, 480, 16, raster::Format::Index8},
        {"--display=svga", 800, 600, 256, raster::Format::Index8},
        {"--display=xga", 1024, 768, 256, raster::Format::Index8},
        {"--display=truecolor", 1024, 768, 1 << 24, raster::Format::Xrgb32},
    };
    for (const auto& c : cases) {
        auto r = parse({c.arg});
        ASSERT_TRUE(r.ok) << c.arg;
        // The lookup joins two steps, name to enumerator and enumerator to dimensions, so a mix-up
        // in either one fails here.
        const auto& d = host::display_info(r.options.display);
        EXPECT_EQ(d.width, c.w) << c.arg;
        EXPECT_EQ(d.height, c.h) << c.arg;
        EXPECT_EQ(d.colors, c.colors) << c.arg;
        EXPECT_EQ(d.format, c.format) << c.arg;
    }
}

TEST(Options, ErrorsNameTheArgument) {
    // in_message is a fragment that must occur in the error, not the whole text. The quotes belong
    // to it: an empty value has to show up as ''. So --auto-dismiss= is refused although the bare
    // option is accepted.
    struct Case {
        const char* arg;
        const char* in_message;
    } cases[] = {
        {"--display=foo", "'foo'"},
        {"--display", "--display needs a value"},
        {"--auto-dismiss=-3", "'-3'"},
        {"--auto-dismiss=1x", "'1x'"},
        {"--auto-dismiss=", "''"},
        {"--clock=fast", "'fast'"},
        {"--timers=soon", "'soon'"},
        {"--wait-timeout=0", "'0'"},
        {"--wait-timeout=abc", "'abc'"},
        {"--clock-step=0", "'0'"},
        {"--script", "--script needs"},
        {"--script=", "--script needs"},
        {"--screenshots=", "--screenshots needs"},
        {"--profile", "--profile needs"},
        {"--drive-c=", "--drive-c needs"},
        {"--headless=yes", "takes no value"},
        {"--window=1", "takes no value"},
        {"--frobnicate", "unknown option --frobnicate"},
        {"-x", "unknown option -x"},
        {"stray", "unexpected argument 'stray'"},
        {"--main-window=320", "'320'"},
        {"--main-window=320x", "'320x'"},
        {"--main-window=0x200", "'0x200'"},
        {"--main-window=320x200,max", "'320x200,max'"},
    };
    for (const auto& c : cases) {
        // A valid option goes first, so the error has to come from the second argument and not
        // from the start of the list.
        auto r = parse({"--headless", c.arg});
        EXPECT_FALSE(r.ok) << c.arg;
        EXPECT_NE(r.error.find(c.in_message), std::string::npos) << c.arg << " -> " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    }
}

TEST(Options, MainWindowSizeAndState) {
    auto r = parse({"--main-window=136x160"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.main_w, 136);
    EXPECT_EQ(r.options.main_h, 160);
    EXPECT_FALSE(r.options.main_maximized);
    // The suffix must be spelled in full: ",maximized" sets the flag, while ",max" is among the
    // refused values above.
    r = parse({"--main-window=640x350,maximized"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.main_w, 640);
    EXPECT_TRUE(r.options.main_maximized);
}

TEST(Options, HelpListsEveryOption) {
    std::string h = host::options_help("bench");
    for (const char* o :
         {"--display", "--headless", "--window", "--script", "--auto-dismiss", "--screenshots",
          "--clock", "--timers", "--profile", "--drive-c", "--wait-timeout", "--help"})
        EXPECT_NE(h.find(o), std::string::npos) << o;
}

TEST(Options, MeasurementOptions) {
    // The value 2/3 is split at the slash: 2 goes to measure_repeat and 3 to measure_repeats.
    auto r = parse({"--measure=out", "--measure-pictures=out/gallery", "--measure-repeat=2/3"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.measure_dir, "out");
    EXPECT_EQ(r.options.measure_pictures, "out/gallery");
    EXPECT_EQ(r.options.measure_repeat, 2);
    EXPECT_EQ(r.options.measure_repeats, 3);
    // Without a slash the second number stays 0, which tells a lone 4 from a pair.
    auto one = parse({"--measure-repeat=4"});
    ASSERT_TRUE(one.ok) << one.error;
    EXPECT_EQ(one.options.measure_repeat, 4);
    EXPECT_EQ(one.options.measure_repeats, 0);
    // The first number starts at 1 and may not exceed the second, so 3/2 fails. Once there is a
    // slash, both sides need a number.
    for (const char* bad : {"--measure-repeat=0", "--measure-repeat=3/2", "--measure-repeat=2/",
                            "--measure-repeat=/2", "--measure-repeat=x", "--measure-repeat",
                            "--measure=", "--measure-pictures"})
        EXPECT_FALSE(parse({bad}).ok) << bad;
}

}  // namespace
