// Precise measurements beside a program's own stopwatch.
//
// The programs time each loop with a millisecond stopwatch of their own and
// keep the average per call as a short text of two decimals. On a machine of
// today most loops take less than a millisecond, so those texts read 0.00.
// The recorder keeps, beside them, the exact elapsed time of every loop:
//
//   a stamp    each time the program reads its stopwatch, the machine's
//              nanosecond clock (the same time base the program's
//              millisecond reading comes from: wall time on the real clock,
//              the virtual clock's time with --clock=virtual) at that
//              moment is kept with the program's millisecond value in a
//              small ring: the very reading the millisecond came from when
//              the program's last clock read gave it (so a thread held up
//              between its read and the stamp still gives one moment),
//              otherwise a new one. Two stores, nothing else.
//   a record   each time the program turns two stamps into an average, the
//              two stamps are found in the ring by their millisecond values
//              (the end stamp the newest with that value, the start stamp the
//              newest before it) and their nanosecond readings give the
//              loop's exact elapsed time. The record carries what the program
//              names the measurement and its own result text.
//
// Nothing is added inside a timed loop: the stamp sits where the program
// reads its stopwatch, the record where it formats its average. With
// --measure=DIR the records are written to DIR/measurements.csv (one line
// per record, the columns of kCsvColumns) and DIR/measurements.json (the
// same records plus the machine: CPU model, core count, compiler and build
// type, display mode, clock, date of the start). Both files are rewritten
// whole after every record (outside the timed region: after the loop's
// second stamp), each through a new file renamed over the old one, so a
// program killed after N loops leaves two well-formed files with N records;
// the last write, when the machine shuts down, is flushed to disk. With
// --measure-pictures=DIR the screen is also kept at the end stamp of each
// loop (after its readings, so outside the timed region, and before the
// program clears anything) and written with the record, so every measured
// loop has a picture of what it drew; a screen identical to the last picture
// reuses that file.
// With stderr on a terminal, one progress line names the test running.
//
// For a program's stopwatch (the calls are free functions on the running
// machine; without --measure they only keep the ring):
//
//   uint32_t host::measure_stamp(uint32_t ms)
//       At every stopwatch reading, with the program's millisecond value;
//       returns it unchanged. For example:
//           ULONG ReadMsCounter() { return host::measure_stamp(<the counter>); }
//   void host::measure_average(const host::Average& a)
//       After the program has made the result text of an average, with the
//       two stamps it used, the call count, that result text and the
//       program's names for the measurement (test command, the menu item
//       text of the test without mnemonics, the results-file heading, the
//       row in results-file order from 1 within the command, the value
//       line's label, the iteration multiplier). For example:
//           host::Average a;
//           a.start_ms = *start; a.end_ms = *end; a.calls = count;
//           a.result_text = slot; a.command = CurrentCommand;
//           a.test = ...; a.section = ...; a.row = ...; a.label = ...;
//           a.multiplier = IterationMultiplier;
//           host::measure_average(a);
//   bool host::measuring()
//       Whether records are kept at all: a program can skip naming its
//       averages when they are not.
//
// The program name comes from the executable's name, the mode from
// --display, the repeat from --measure-repeat=N[/TOTAL].
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "clock.h"
#include "options.h"
#include "raster/color.h"
#include "raster/surface.h"

namespace host {

// What a program says about one recorded average.
struct Average {
    uint32_t start_ms = 0, end_ms = 0;  // the program's two stamps
    uint32_t calls = 0;                 // the count the average was taken over
    const char* result_text = "";       // the program's text, as it stands after the average
    int command = 0;                    // the test command
    const char* test = "";              // the menu item text of the test, no mnemonic marks
    const char* section = "";           // the results-file heading (with its group, if any)
    int row = 0;                        // from 1, in results-file order within the command
    const char* label = "";             // the value line's label in the results file
    int multiplier = 0;                 // the program's iteration multiplier
};

// One record as written.
struct Measurement {
    std::string program, mode;
    int multiplier = 0, repeat = 1, command = 0;
    std::string test, section;
    int row = 0;
    std::string label;
    uint32_t calls = 0;
    uint32_t elapsed_ms = 0;  // the program's own elapsed time (end - start, modulo 2^32)
    uint64_t elapsed_ns = 0;
    double ns_per_call = 0;
    bool precise = true;      // false: a stamp was not found, elapsed_ns is elapsed_ms
    std::string result_text;  // trimmed, a tab shown as one space
    std::string picture;      // the picture of the screen after the loop, or empty
};

inline constexpr const char* kCsvColumns =
    "program,mode,multiplier,repeat,command,test,section,row,label,calls,elapsed_ns,ns_per_call,"
    "result_text";

// The result text as the files show it: trimmed, each tab one space.
std::string clean_result_text(const char* text);
// A word for a file name: lower case letters and digits, everything else one '-'.
std::string file_name_word(const std::string& text);

class Recorder {
  public:
    // The machine's clock, its screen for pictures, its options (--measure,
    // --measure-pictures, --measure-repeat, --display, the program name).
    Recorder(const Clock& clock, const raster::Surface& screen, const raster::ColorSpace& colors,
             const Options& options);
    ~Recorder();  // writes the files (see finish)
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool enabled() const { return !dir_.empty(); }

    uint32_t stamp(uint32_t ms) {
        Stamp& s = ring_[next_++ & (kRing - 1)];
        s.ms = ms;
        s.ns = clock_.stamp_ns(ms);
        // The second stamp since the last average ends a timed loop: the
        // screen is what the loop drew (kept now, written with the record).
        if (++since_record_ == 2 && !pictures_dir_.empty()) keep_screen();
        return ms;
    }
    // An average with command 0 is not kept (the program does not show it)
    // but still closes the loop of its two stamps.
    void record(const Average& a);

    const std::vector<Measurement>& records() const { return records_; }

    // Writes measurements.csv and measurements.json into the --measure folder
    // for the last time, flushed to disk (once; later calls do nothing).
    // False and a message on failure.
    bool finish(std::string* error = nullptr);
    // Whether a picture could not be written (said once on stderr).
    bool picture_failed() const { return picture_error_shown_; }

    // The two files' texts, as finish writes them.
    std::string csv() const;
    std::string json() const;

  private:
    struct Stamp {
        uint32_t ms;
        uint64_t ns;
    };
    static constexpr unsigned kRing = 8;

    bool find_elapsed(uint32_t start_ms, uint32_t end_ms, uint64_t& ns) const;
    void add_rows(const Measurement& m);
    bool write_files(bool durable, std::string* error);
    void keep_screen();
    std::string take_picture(const Measurement& m);
    void progress(const Measurement& m);

    const Clock& clock_;
    const raster::Surface& screen_;
    const raster::ColorSpace& colors_;
    std::string program_, mode_, display_size_, clock_text_;
    std::string dir_, pictures_dir_;
    int repeat_ = 1, repeats_ = 0;

    Stamp ring_[kRing] = {};
    unsigned next_ = 0;
    unsigned since_record_ = 0;
    std::vector<Measurement> records_;
    // The files' texts so far: the JSON's head (program, machine), and each
    // file's rows, so a rewrite formats only the new record.
    std::string json_head_, csv_rows_, json_rows_;

    // Pictures: the test numbers in order of appearance, the screen kept at
    // the end of the last loop, the last screen written.
    std::vector<int> test_order_;
    std::vector<uint8_t> kept_pixels_, last_picture_pixels_;
    bool kept_ = false;
    std::string last_picture_;
    bool picture_error_shown_ = false;

    bool show_progress_ = false;
    int progress_command_ = -1;
    bool finished_ = false;
};

// The running machine's recorder (see machine.h).
bool measuring();  // --measure was given
uint32_t measure_stamp(uint32_t ms);
void measure_average(const Average& a);

}  // namespace host
