/*
 * Turns the command-line arguments into a ParsedOptions and holds the table of display modes that
 * --display chooses from. The argc/argv overload hands its arguments to the vector overload, which
 * splits each at '=', checks the value and stores it in Options, stopping at the first bad one.
 * The help text is built from a second table that the parser does not read, so a new option needs
 * both a branch in the parser and an entry there. Both tables are constant, so calls share no
 * changing state.
 */
#include "options.h"

#include <charconv>
#include <cstdio>

namespace host {

namespace {

// Looked up by mode and by name, but display_info also falls back to index 1, so the vga row has
// to stay second.
constexpr DisplayInfo kDisplays[] = {
    // EGA's pixels are taller than wide: its system font kept the width of
    // the others in a shorter cell.
    {DisplayMode::Ega, "ega", 640, 350, raster::Format::Index8, 16, 4, 1, 12},
    {DisplayMode::Vga, "vga", 640, 480, raster::Format::Index8, 16, 4, 1, 16},
    {DisplayMode::Svga, "svga", 800, 600, raster::Format::Index8, 256, 1, 8, 16},
    {DisplayMode::Xga, "xga", 1024, 768, raster::Format::Index8, 256, 1, 8, 16},
    {DisplayMode::TrueColor, "truecolor", 1024, 768, raster::Format::Xrgb32, 1 << 24, 1, 24, 16},
};

// A decimal integer in [lo, hi], nothing else.
bool parse_int(std::string_view s, int lo, int hi, int& out) {
    if (s.empty()) return false;
    int v = 0;
    // from_chars skips no spaces and takes no '+', and reports a number too large for int through
    // ec. It stops at the first character that is not a digit, so for "12ms" p points at the 'm'
    // and the end test below rejects the text.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    // Written only on success: after a failure the caller's field still has its earlier value.
    out = v;
    return true;
}

struct OptionDoc {
    const char* usage;
    const char* text;
};

// The defaults quoted in these texts are typed by hand and must be kept equal to the initialisers
// in Options.
constexpr OptionDoc kDocs[] = {
    {"--display=ega|vga|svga|xga|truecolor",
     "display mode: 640x350 16 colours, 640x480 16 colours (default), 800x600 256, 1024x768 256, "
     "1024x768 true colour"},
    {"--headless", "in-memory screen, no window even when a display is present"},
    {"--window", "show the screen in a window (the default when a display is present)"},
    {"--script=FILE", "run the input script FILE"},
    {"--auto-dismiss[=MS]",
     "press the default button of a dialog that waited MS ms for input (default 0)"},
    {"--screenshots=DIR", "write screenshots (and one of every dialog) into DIR"},
    {"--clock=real|virtual",
     "virtual: time advances a fixed step per platform call, for deterministic runs"},
    {"--clock-step=US", "the virtual clock's step per platform call in microseconds (default 100)"},
    {"--timers=real|idle", "idle: due timers fire as soon as the input queue is idle"},
    {"--profile=FILE", "the profile (WIN.INI) the program reads and writes"},
    {"--drive-c=DIR",
     "the directory that is drive C: (default $RAVIX_DRIVE_C, else drive-c beside bin/)"},
    {"--wait-timeout=MS", "how long a script's wait waits before failing (default 30000)"},
    {"--measure=DIR",
     "write measurements.csv and measurements.json (every timed loop in ns) into DIR"},
    {"--measure-pictures=DIR", "with --measure: the screen after each timed loop, as PNG in DIR"},
    {"--measure-repeat=N[/TOTAL]",
     "with --measure: the number of this run among TOTAL (default 1)"},
    {"--main-window=WxH[,maximized]",
     "the main window starts restored with a client of W x H pels (or maximised, restoring to it)"},
    {"--help", "list these options"},
};

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run.
const DisplayInfo& display_info(DisplayMode mode) {
    for (const auto& d : kDisplays)
        if (d.mode == mode) return d;
    // Reached only for a value outside the enumerators, since each of them has a row; it gives the
    // same mode as the default in Options.
    return kDisplays[1];
}

// Arguments are handled from left to right and may repeat, the last one winning. Combinations are
// not checked: --measure-pictures without --measure parses as well.
ParsedOptions parse_options(const std::vector<std::string>& args) {
    ParsedOptions r;
    Options& o = r.options;
    // Returns a copy of r, so the caller also receives the options stored before the bad argument;
    // they are incomplete and ok is false.
    auto fail = [&](std::string msg) {
        r.ok = false;
        r.error = std::move(msg);
        return r;
    };
    for (const std::string& arg : args) {
        std::string_view a = arg;
        std::string_view name = a, value;
        bool has_value = false;
        // Only the first '=' splits, so a value may contain more: "--script=a=b.txt" gives the
        // value "a=b.txt". has_value keeps "--display" apart from "--display=", which an empty
        // value alone could not do.
        if (auto eq = a.find('='); eq != std::string_view::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            has_value = true;
        }
        auto bad_value = [&](const char* expected) {
            return fail("bad value for " + std::string(name) + ": '" + std::string(value) + "' (expected " +
                        expected + ")");
        };
        auto need_value = [&]() { return fail(std::string(name) + " needs a value (" + std::string(name) + "=...)"); };
        auto no_value = [&]() { return fail(std::string(name) + " takes no value"); };

        if (name == "--display") {
            // "--display=" passes this test and is reported by bad_value below, which lists the
            // accepted names.
            if (!has_value) return need_value();
            bool found = false;
            for (const auto& d : kDisplays)
                if (value == d.name) {
                    o.display = d.mode;
                    found = true;
                }
            if (!found) return bad_value("ega, vga, svga, xga or truecolor");
        } else if (name == "--headless") {
            if (has_value) return no_value();
            // Shares one field with --window, so the later of the two on the command line decides.
            o.window = WindowChoice::Off;
        } else if (name == "--window") {
            if (has_value) return no_value();
            o.window = WindowChoice::On;
        } else if (name == "--script") {
            // An empty value counts as missing, because an empty string in Options means the
            // option was not given.
            if (!has_value || value.empty()) return need_value();
            o.script = value;
        } else if (name == "--auto-dismiss") {
            o.auto_dismiss = true;
            // Reset first, so a plain --auto-dismiss after "--auto-dismiss=500" means 0 again.
            o.auto_dismiss_ms = 0;
            if (has_value && !parse_int(value, 0, 86400000, o.auto_dismiss_ms))
                return bad_value("milliseconds, 0 or more");
        } else if (name == "--screenshots") {
            if (!has_value || value.empty()) return need_value();
            o.screenshots = value;
        } else if (name == "--clock") {
            if (!has_value) return need_value();
            if (value == "real") o.clock = ClockKind::Real;
            else if (value == "virtual") o.clock = ClockKind::Virtual;
            else return bad_value("real or virtual");
        } else if (name == "--clock-step") {
            if (!has_value) return need_value();
            if (!parse_int(value, 1, 1000000, o.clock_step_us)) return bad_value("microseconds, 1 to 1000000");
        } else if (name == "--timers") {
            if (!has_value) return need_value();
            if (value == "real") o.timers = TimerMode::Real;
            else if (value == "idle") o.timers = TimerMode::Idle;
            else return bad_value("real or idle");
        } else if (name == "--profile") {
            if (!has_value || value.empty()) return need_value();
            o.profile = value;
        } else if (name == "--drive-c") {
            if (!has_value || value.empty()) return need_value();
            o.drive_c = value;
        } else if (name == "--wait-timeout") {
            if (!has_value) return need_value();
            if (!parse_int(value, 1, 86400000, o.wait_timeout_ms)) return bad_value("milliseconds, 1 or more");
        } else if (name == "--measure") {
            if (!has_value || value.empty()) return need_value();
            o.measure_dir = value;
        } else if (name == "--measure-pictures") {
            if (!has_value || value.empty()) return need_value();
            o.measure_pictures = value;
        } else if (name == "--measure-repeat") {
            if (!has_value) return need_value();
            std::string_view n = value, total;
            if (auto slash = value.find('/'); slash != std::string_view::npos) {
                n = value.substr(0, slash);
                total = value.substr(slash + 1);
            }
            // Clears the total of an earlier --measure-repeat, as 0 stands for a total that was
            // not given.
            o.measure_repeats = 0;
            // N is parsed first because it is the lower bound of TOTAL: "3/5" gives 3 and 5, while
            // "5/3" fails as 3 is below 5. The size comparison catches a slash with nothing after
            // it: for "3/" total is empty, but n has one character and value two.
            if (!parse_int(n, 1, 1000000, o.measure_repeat) ||
                (!total.empty() && !parse_int(total, o.measure_repeat, 1000000, o.measure_repeats)) ||
                (total.empty() && n.size() != value.size()))
                return bad_value("a run number N or N/TOTAL, 1 <= N <= TOTAL");
        } else if (name == "--main-window") {
            if (!has_value) return need_value();
            std::string_view v = value;
            // Cleared so that a later "--main-window=320x200" undoes an earlier ",maximized".
            o.main_maximized = false;
            if (auto comma = v.find(','); comma != std::string_view::npos) {
                if (v.substr(comma + 1) != "maximized")
                    return bad_value("WxH or WxH,maximized, e.g. 320x200");
                o.main_maximized = true;
                v = v.substr(0, comma);
            }
            // Splits at the first lower-case 'x'; in "320x200x1" the rest, "200x1", is then
            // refused by parse_int.
            auto x = v.find('x');
            if (x == std::string_view::npos || !parse_int(v.substr(0, x), 1, 32767, o.main_w) ||
                !parse_int(v.substr(x + 1), 1, 32767, o.main_h))
                return bad_value("WxH or WxH,maximized, e.g. 320x200");
        } else if (name == "--help") {
            if (has_value) return no_value();
            // Parsing goes on after --help, so a bad argument behind it still ends with ok false
            // while help is true.
            r.help = true;
        } else if (a.rfind("-", 0) == 0) {
            // rfind with position 0 looks only at the start of the text, which makes it a prefix
            // test. An empty argument has no dash and falls to the last branch.
            return fail("unknown option " + std::string(name) + " (--help lists the options)");
        } else {
            return fail("unexpected argument '" + arg + "' (the program takes only machine options; --help lists them)");
        }
    }
    // ok starts false and becomes true only here, after every argument has been accepted.
    r.ok = true;
    return r;
}

ParsedOptions parse_options(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name; with no arguments the list is empty and
    // the defaults are returned.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse_options(args);
}

std::string options_help(std::string_view program) {
    std::string s = "usage: " + std::string(program) + " [machine options]\n";
    for (const auto& d : kDocs) {
        char line[256];
        // Usage is padded to 38 columns to line up the texts. snprintf cuts a line at 255
        // characters, newline included, so table entries have to stay shorter than that.
        std::snprintf(line, sizeof line, "  %-38s %s\n", d.usage, d.text);
        s += line;
    }
    return s;
}

}  // namespace host
