/*
 * Turns each reported average into a measurement and keeps it as a CSV row and a JSON object, both
 * rewritten to the measurement directory after every record and once more at the end. record() is
 * the centre: it takes a finer elapsed time from the ring of stamps through find_elapsed, a
 * picture from the pixels keep_screen copied, and passes the result to add_rows and write_files.
 * For a picture, keep_screen has to run before the record it belongs to. The destructor calls
 * finish(), which makes the last write, and reports its failure. The free functions at the end
 * forward to the running machine's recorder.
 */
#include "measure.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "files.h"
#include "machine.h"
#include "png_io.h"

#ifndef RAVIX_BUILD_TYPE
// Used when the build does not define the macro itself.
#define RAVIX_BUILD_TYPE "unknown"
#endif

namespace host {

namespace {

// Holds at most 127 characters; snprintf cuts off the rest. The arguments go to a C variadic
// function, so strings must be passed with c_str().
std::string format(const char* fmt, auto... args) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// Reads the first line that starts with "model name" and returns what follows its colon. Without
// the file or such a line the answer is "unknown".
std::string cpu_model() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("model name", 0) != 0) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) break;
        std::string v = line.substr(colon + 1);
        size_t b = v.find_first_not_of(" \t");
        return b == std::string::npos ? "" : v.substr(b);
    }
    return "unknown";
}

std::string compiler() {
#if defined(__clang__)
    return std::string("clang++ ") + __clang_version__;
#elif defined(__GNUC__)
    return std::string("g++ ") + __VERSION__;
#else
    return "unknown";
#endif
}

// The suffix keeps timings taken under AddressSanitizer, which slows code down a lot, apart from
// ordinary ones.
std::string build_type() {
    std::string t = RAVIX_BUILD_TYPE;
#if defined(__SANITIZE_ADDRESS__)
    t += " with sanitizers";
#endif
    return t;
}

// Local time with its UTC offset; an empty string if the conversion fails.
std::string local_date() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    char buf[64] = "";
    if (localtime_r(&now, &tm)) std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S%z", &tm);
    return buf;
}

// Quotes a field only if it holds a comma, quote or line break, and doubles inner quotes: a "b"
// becomes "a ""b""".
std::string csv_field(const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up are not taken for negative values and escaped as
    // control characters; UTF-8 text passes through unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20)
                    out += format("\\u%04x", c);
                else
                    out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

// Accepts null as empty text. Tabs become spaces before trimming, so they go from the ends as
// well, while runs of spaces inside stay as they are.
std::string clean_result_text(const char* text) {
    std::string s;
    for (const char* p = text ? text : ""; *p; ++p) s += *p == '\t' ? ' ' : *p;
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Each run of other characters becomes one hyphen, with none at either end: "Fill Rect (solid)"
// gives "fill-rect-solid". Text without a letter or digit gives "test", so the name is not empty.
std::string file_name_word(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c))
            out += static_cast<char>(std::tolower(c));
        else if (!out.empty() && out.back() != '-')
            out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? "test" : out;
}

// Copies what every row repeats and builds the JSON head once, as none of it changes during the
// run. The head ends inside the open "records" array, which json() closes.
Recorder::Recorder(const Clock& clock, const raster::Surface& screen,
                   const raster::ColorSpace& colors, const Options& options)
    : clock_(clock), screen_(screen), colors_(colors) {
    const DisplayInfo& d = display_info(options.display);
    program_ = options.program.empty() ? "program" : options.program;
    mode_ = d.name;
    display_size_ = format("%dx%d", d.width, d.height);
    clock_text_ = options.clock == ClockKind::Virtual
                      ? format("virtual, %d us per platform call", options.clock_step_us)
                      : "real";
    dir_ = options.measure_dir;
    // Pictures are tied to the measurements: without a measurement directory their option has no
    // effect.
    if (!dir_.empty()) pictures_dir_ = options.measure_pictures;
    repeat_ = options.measure_repeat;
    repeats_ = options.measure_repeats;
    // The progress line uses terminal escape sequences, which would clutter a log file, so it
    // needs stderr to be a terminal.
    show_progress_ = enabled() && isatty(STDERR_FILENO);
    if (!enabled()) return;
    json_head_ = "{\n  \"program\": " + json_string(program_) + ",\n  \"machine\": {\n";
    json_head_ += "    \"cpu\": " + json_string(cpu_model()) + ",\n";
    json_head_ += "    \"cores\": " + std::to_string(std::thread::hardware_concurrency()) + ",\n";
    json_head_ += "    \"compiler\": " + json_string(compiler()) + ",\n";
    json_head_ += "    \"build_type\": " + json_string(build_type()) + ",\n";
    json_head_ += "    \"display\": " + json_string(mode_) + ",\n";
    json_head_ += "    \"display_size\": " + json_string(display_size_) + ",\n";
    json_head_ += "    \"clock\": " + json_string(clock_text_) + ",\n";
    json_head_ += "    \"date\": " + json_string(local_date()) + "\n  },\n";
    json_head_ += "  \"records\": [";
}

// A destructor cannot return the failure, so it is printed and noted for run_main's exit status.
Recorder::~Recorder() {
    std::string error;
    if (!finish(&error)) {
        std::fprintf(stderr, "%s: measurements not written: %s\n", program_.c_str(), error.c_str());
        note_output_failure();
    }
}

// Searches from the newest stamp back for the end, then further back for the start, so repeated
// millisecond values resolve to the latest pair. `ns` is written only when both are found.
bool Recorder::find_elapsed(uint32_t start_ms, uint32_t end_ms, uint64_t& ns) const {
    // next_ counts on past the ring's size, so it is capped here for the number of usable stamps.
    unsigned stored = next_ < kRing ? next_ : kRing;
    for (unsigned i = 0; i < stored; ++i) {
        // The mask stands for a modulo and needs kRing to be a power of two. With a ring of 8 and
        // next_ at 10, the newest stamp is in slot 9 & 7 = 1.
        const Stamp& end = ring_[(next_ - 1 - i) & (kRing - 1)];
        if (end.ms != end_ms) continue;
        for (unsigned j = i + 1; j < stored; ++j) {
            const Stamp& start = ring_[(next_ - 1 - j) & (kRing - 1)];
            if (start.ms != start_ms) continue;
            ns = end.ns - start.ns;
            return true;
        }
        // Only the newest matching end is tried; an older one would belong to an earlier
        // measurement.
        return false;
    }
    return false;
}

void Recorder::record(const Average& a) {
    since_record_ = 0;
    if (!enabled() || a.command == 0) {
        // Drops the kept screen so that it cannot be attached to a later record.
        kept_ = false;
        return;
    }
    Measurement m;
    m.program = program_;
    m.mode = mode_;
    m.multiplier = a.multiplier;
    m.repeat = repeat_;
    m.command = a.command;
    m.test = a.test ? a.test : "";
    m.section = a.section ? a.section : "";
    m.row = a.row;
    m.label = clean_result_text(a.label);
    m.calls = a.calls;
    m.elapsed_ms = a.end_ms - a.start_ms;
    m.precise = find_elapsed(a.start_ms, a.end_ms, m.elapsed_ns);
    // Without both stamps the millisecond difference stands in: 55 ms become 55,000,000 ns, and
    // `precise` stays false.
    if (!m.precise) m.elapsed_ns = static_cast<uint64_t>(m.elapsed_ms) * 1000000u;
    // With 1000 calls those 55 ms make 55,000 ns per call; no calls give 0 instead of a division
    // by zero.
    m.ns_per_call = a.calls ? static_cast<double>(m.elapsed_ns) / a.calls : 0.0;
    m.result_text = clean_result_text(a.result_text);
    if (!pictures_dir_.empty()) m.picture = take_picture(m);
    progress(m);
    // Comes after the picture, whose path goes into the row, and before the push, because add_rows
    // takes an empty records_ as the sign of the first row.
    add_rows(m);
    records_.push_back(std::move(m));
    // Best effort: what cannot be written now is written at the end (and said then).
    write_files(false, nullptr);
}

// Copies row by row because the screen's stride may differ from the default stride used for the
// copy. take_picture wraps the pixels with that same default stride.
void Recorder::keep_screen() {
    const size_t row_bytes =
        static_cast<size_t>(raster::default_stride(screen_.format(), screen_.width()));
    kept_pixels_.resize(row_bytes * screen_.height());
    for (int y = 0; y < screen_.height(); ++y)
        std::memcpy(kept_pixels_.data() + y * row_bytes, screen_.row(y), row_bytes);
    kept_ = true;
}

// The screen kept at the loop's end, as NN-<test>-RR.png (NN the test's
// place in the run, RR the row); a screen equal to the last picture reuses
// its file.
std::string Recorder::take_picture(const Measurement& m) {
    if (!kept_) return "";
    // A kept screen serves one record at most; the next picture needs a new keep_screen call.
    kept_ = false;
    size_t order = 0;
    while (order < test_order_.size() && test_order_[order] != m.command) ++order;
    // Numbers the tests in the order their first kept screen arrives. For the third of them, row 2
    // of "Fill Rect" is saved as 03-fill-rect-02.png.
    if (order == test_order_.size()) test_order_.push_back(m.command);
    if (!last_picture_.empty() && kept_pixels_ == last_picture_pixels_) return last_picture_;

    std::filesystem::path path =
        std::filesystem::path(pictures_dir_) /
        format("%02zu-%s-%02d.png", order + 1, file_name_word(m.test).c_str(), m.row);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const int stride = raster::default_stride(screen_.format(), screen_.width());
    raster::Surface kept = raster::Surface::wrap(kept_pixels_.data(), screen_.width(),
                                                 screen_.height(), stride, screen_.format());
    std::string error;
    if (!write_png(path.string(), kept, colors_, &error)) {
        // The message appears once per recorder, but every failure is noted for the exit status.
        if (!picture_error_shown_)
            std::fprintf(stderr, "%s: loop pictures not written: %s\n", program_.c_str(),
                         error.c_str());
        picture_error_shown_ = true;
        note_output_failure();
        // Forgets the last path, so an identical next screen is written anew instead of pointing
        // to an older file.
        last_picture_.clear();
        return "";
    }
    // Swapping avoids a copy and leaves the old buffer for the next keep_screen to fill.
    last_picture_pixels_.swap(kept_pixels_);
    last_picture_ = path.string();
    return last_picture_;
}

void Recorder::progress(const Measurement& m) {
    if (!show_progress_ || m.command == progress_command_) return;
    progress_command_ = m.command;
    std::string run =
        repeats_ > 0 ? format(" run %d of %d", repeat_, repeats_) : format(" run %d", repeat_);
    // Returns to the line's start and clears it, so each new test overwrites the one before. Rows
    // of the same test print nothing.
    std::fprintf(stderr, "\r\033[K%s%s: %s", program_.c_str(), run.c_str(), m.test.c_str());
    std::fflush(stderr);
}

// The CSV fields must stay in the order of kCsvColumns, which csv() puts on top. elapsed_ms,
// precise and picture go into the JSON only.
void Recorder::add_rows(const Measurement& m) {
    csv_rows_ += csv_field(m.program) + "," + csv_field(m.mode) + "," +
                 std::to_string(m.multiplier) + "," + std::to_string(m.repeat) + "," +
                 std::to_string(m.command) + "," + csv_field(m.test) + "," + csv_field(m.section) +
                 "," + std::to_string(m.row) + "," + csv_field(m.label) + "," +
                 std::to_string(m.calls) + "," + std::to_string(m.elapsed_ns) + "," +
                 format("%.3f", m.ns_per_call) + "," + csv_field(m.result_text) + "\n";
    json_rows_ += records_.empty() ? "\n    {" : ",\n    {";
    json_rows_ +=
        "\"program\": " + json_string(m.program) + ", \"mode\": " + json_string(m.mode) +
        ", \"multiplier\": " + std::to_string(m.multiplier) +
        ", \"repeat\": " + std::to_string(m.repeat) +
        ", \"command\": " + std::to_string(m.command) + ", \"test\": " + json_string(m.test) +
        ", \"section\": " + json_string(m.section) + ", \"row\": " + std::to_string(m.row) +
        ", \"label\": " + json_string(m.label) + ", \"calls\": " + std::to_string(m.calls) +
        ", \"elapsed_ms\": " + std::to_string(m.elapsed_ms) +
        ", \"elapsed_ns\": " + std::to_string(m.elapsed_ns) +
        ", \"ns_per_call\": " + format("%.3f", m.ns_per_call) +
        ", \"precise\": " + (m.precise ? "true" : "false") +
        ", \"result_text\": " + json_string(m.result_text) +
        ", \"picture\": " + json_string(m.picture) + "}";
}

std::string Recorder::csv() const {
    return std::string(kCsvColumns) + "\n" + csv_rows_;
}

std::string Recorder::json() const {
    // The closing brackets go on the returned copy, not on json_rows_, so the document is complete
    // after every record and can still grow.
    return json_head_ + json_rows_ + (records_.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

// Both files are rewritten whole each time. The first failure ends the loop, so the JSON is not
// attempted when the CSV fails; `error` may be null.
bool Recorder::write_files(bool durable, std::string* error) {
    std::filesystem::path dir(dir_);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::pair<const char*, std::string> files[] = {{"measurements.csv", csv()},
                                                         {"measurements.json", json()}};
    for (const auto& [name, text] : files) {
        const std::string path = (dir / name).string();
        std::string why;
        if (!replace_file(path, text.data(), text.size(), &why, durable)) {
            if (error) *error = "cannot write " + path + ": " + why;
            return false;
        }
    }
    return true;
}

bool Recorder::finish(std::string* error) {
    if (finished_ || !enabled()) return true;
    // Set before writing, so the destructor neither writes nor complains again after an explicit
    // finish(), even one that failed.
    finished_ = true;
    if (show_progress_ && progress_command_ >= 0) std::fputs("\r\033[K", stderr);
    return write_files(true, error);
}

// Like the two functions below, this goes through machine(), which starts a windowless machine if
// none is running.
bool measuring() {
    return machine().recorder().enabled();
}
uint32_t measure_stamp(uint32_t ms) {
    return machine().recorder().stamp(ms);
}
void measure_average(const Average& a) {
    machine().recorder().record(a);
}

}  // namespace host
