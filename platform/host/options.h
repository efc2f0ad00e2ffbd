// Machine options: what the platform's start-up code reads from the command
// line before the program's entry runs. The programs themselves read no
// command line; every argument must be one of these options.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "raster/surface.h"

namespace host {

enum class DisplayMode { Ega, Vga, Svga, Xga, TrueColor };

// What a display mode looks like to the programs.
struct DisplayInfo {
    DisplayMode mode;
    const char* name;      // the option value: "ega", "vga", ...
    int width;
    int height;
    raster::Format format; // Index8 for 16 and 256 colours, Xrgb32 for true colour
    int colors;            // 16, 256, or 1 << 24
    int planes;            // as the hardware of the time reported it: 4 for 16 colours
    int bits_per_pixel;    // per plane: 1 for 16 colours, 8 for 256, 24 for true colour
    int system_font_height; // the cell of the system font such a screen had: 12 on EGA, else 16
};

const DisplayInfo& display_info(DisplayMode mode);

enum class ClockKind { Real, Virtual };
enum class TimerMode { Real, Idle };
enum class WindowChoice { Auto, Off, On };  // Auto: a window when a display is present

struct Options {
    DisplayMode display = DisplayMode::Vga;
    WindowChoice window = WindowChoice::Auto;  // --headless: Off, --window: On
    std::string script;                        // --script=FILE, empty: none
    bool auto_dismiss = false;                 // --auto-dismiss[=MS]
    int auto_dismiss_ms = 0;
    std::string screenshots;                   // --screenshots=DIR, empty: none
    ClockKind clock = ClockKind::Real;         // --clock=real|virtual
    int clock_step_us = 100;                   // --clock-step=US: virtual time per platform call
    TimerMode timers = TimerMode::Real;        // --timers=real|idle
    std::string profile;                       // --profile=FILE (the Windows profile)
    std::string drive_c;                       // --drive-c=DIR
    int wait_timeout_ms = 30000;               // --wait-timeout=MS for script waits
    std::string measure_dir;                   // --measure=DIR: measurements.csv and .json go there
    std::string measure_pictures;              // --measure-pictures=DIR: the screen after each measured loop
    int measure_repeat = 1;                    // --measure-repeat=N[/TOTAL]: this run's number
    int measure_repeats = 0;                   //   and how many runs there are (0: not said)
    int main_w = 0, main_h = 0;                // --main-window=WxH[,maximized]: the main window's
    bool main_maximized = false;  //   restored client size, and whether it starts maximised
    std::string program;                       // not an option: argv[0]'s base name, the window title
    std::string program_dir;  // not an option: the program's own folder (empty: the executable's)
};

struct ParsedOptions {
    bool ok = false;       // false: `error` holds one line describing the first bad argument
    bool help = false;     // --help was given: print options_help() and exit 0
    std::string error;
    Options options;
};

// Parses argv[1..argc-1]. Never prints, never exits.
ParsedOptions parse_options(int argc, const char* const* argv);
ParsedOptions parse_options(const std::vector<std::string>& args);

// The text --help prints: one line per option.
std::string options_help(std::string_view program);

}  // namespace host
