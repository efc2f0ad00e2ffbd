/*
 * Times small loops and checks what the recorder keeps of them: records in memory, a CSV and a
 * JSON file, and pictures of the screen. A loop is a measure_stamp, some work and a second
 * measure_stamp; measure_average then names the two stamp values and adds labels and a call count,
 * so it has to come after them. The recorder looks up the clock readings behind those values to
 * get a finer time than milliseconds. It belongs to the running machine, so records are read
 * before shutdown and files after it, or after the process has been killed.
 */
#include "host/measure.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/machine.h"
#include "host/png_io.h"

namespace {

namespace fs = std::filesystem;

// A file that is missing gives an empty string, so the fault shows up in the caller's comparison.
std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void put_text(const fs::path& p, const std::string& text) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // caller goes on.
    std::ofstream(p, std::ios::binary) << text;
}

class MeasureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(::testing::TempDir()) /
               ("measure_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes leftovers without making the folder: the recorder has to create its own below
        // it.
        fs::remove_all(dir_);
    }
    void TearDown() override {
        // Comes before the removal, because shutdown can still write files into the folder.
        host::shutdown();
        fs::remove_all(dir_);
    }
    host::Machine& start(bool pictures = false) {
        host::Options o;
        o.window = host::WindowChoice::Off;
        // Time moves just as far as a test advances it, so elapsed times can be compared exactly.
        o.clock = host::ClockKind::Virtual;
        o.program = "bench";
        o.measure_dir = (dir_ / "m").string();
        if (pictures) o.measure_pictures = (dir_ / "pictures").string();
        // Marks the run as the second of three. The 2 comes back in the records and in the fourth
        // CSV column.
        o.measure_repeat = 2;
        o.measure_repeats = 3;
        return host::start(o);
    }
    // A timed loop as a program makes one: a stamp, `ns` of work, a stamp.
    static void loop(host::Machine& m, uint32_t start_ms, uint32_t end_ms, uint64_t ns) {
        // The stamp values are the program's own milliseconds and need not match the clock: a test
        // may pass 10 and 12 while the clock starts at 0. The time between them is ns.
        host::measure_stamp(start_ms);
        m.clock().advance_ns(ns);
        host::measure_stamp(end_ms);
    }
    static host::Average average(uint32_t start_ms, uint32_t end_ms, uint32_t calls,
                                 int command = 18, int row = 1) {
        host::Average a;
        a.start_ms = start_ms;
        a.end_ms = end_ms;
        a.calls = calls;
        // Padded as a program would print it, so that the records show whether the blanks were
        // removed.
        a.result_text = "    0.00 ms";
        a.command = command;
        a.test = "Single Lines";
        a.section = "SINGLE LINES";
        a.row = row;
        a.label = "Horizontal";
        a.multiplier = 5;
        return a;
    }
    fs::path dir_;
};

TEST_F(MeasureTest, ElapsedTimeIsTheLoopsOwnStamps) {
    host::Machine& m = start();
    // The stamps differ by 2 ms, which would give 2000 ns a call. The clock readings give 2500000
    // / 1000 = 2500.
    loop(m, 10, 12, 2500000);
    host::measure_average(average(10, 12, 1000));
    // Both stamps in one millisecond: the newest two with that value.
    host::measure_stamp(5);
    // In milliseconds this loop took 5 - 5 = 0. The readings give 300 ns, or 100 for each of the 3
    // calls.
    loop(m, 5, 5, 300);
    host::measure_average(average(5, 5, 3));
    // A stamp the ring does not hold: the program's milliseconds stand in.
    host::measure_stamp(40);
    // 30 was never stamped, so the time is 40 - 30 = 10 ms, kept as 10000000 ns and marked as not
    // precise.
    host::measure_average(average(30, 40, 2));

    const auto& r = m.recorder().records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].elapsed_ns, 2500000u);
    EXPECT_DOUBLE_EQ(r[0].ns_per_call, 2500.0);
    EXPECT_TRUE(r[0].precise);
    EXPECT_EQ(r[0].elapsed_ms, 2u);
    EXPECT_EQ(r[1].elapsed_ns, 300u);
    EXPECT_DOUBLE_EQ(r[1].ns_per_call, 100.0);
    EXPECT_FALSE(r[2].precise);
    EXPECT_EQ(r[2].elapsed_ns, 10000000u);
    for (const auto& x : r) {
        EXPECT_EQ(x.program, "bench");
        EXPECT_EQ(x.mode, "vga");
        EXPECT_EQ(x.repeat, 2);
        EXPECT_EQ(x.result_text, "0.00 ms");
    }
}

TEST_F(MeasureTest, FilesHoldEveryRecordAndTheMachine) {
    host::Machine& m = start();
    loop(m, 0, 1, 1000000);
    host::Average a = average(0, 1, 4, 48, 7);
    a.test = "ROP's";
    a.section = "BITBLT ROP'S (average time per call) / Screen to Screen";
    a.label = "Horizontal Overlap: ";
    // Leading blanks and a tab: both files must show "0.25 ms", as a tab would upset a reader of
    // columns.
    a.result_text = "    0.25\tms";
    host::measure_average(a);
    // A comma and quotes in one label, which CSV and JSON each escape in their own way.
    a.label = "a, \"quoted\" label";
    host::measure_average(a);
    // Shown nowhere: closes the loop, keeps nothing.
    host::measure_average(host::Average{});
    host::shutdown();  // writes the files

    std::istringstream csv(read_text(dir_ / "m" / "measurements.csv"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(csv, l);) lines.push_back(l);
    // The header and two records; the empty average has added no line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], host::kCsvColumns);
    // 1000000 ns over 4 calls is 250000.000 each. The label has lost its closing blank but kept
    // its colon, and the apostrophes need no quoting.
    EXPECT_EQ(lines[1],
              "bench,vga,5,2,48,ROP's,BITBLT ROP'S (average time per call) / Screen to Screen,7,"
              "Horizontal Overlap:,4,1000000,250000.000,0.25 ms");
    // The comma forces quotes around the field, and the quotes inside it are doubled.
    EXPECT_NE(lines[2].find(",\"a, \"\"quoted\"\" label\",4,"), std::string::npos) << lines[2];

    std::string json = read_text(dir_ / "m" / "measurements.json");
    // Processor, compiler and date differ between machines, so just their keys are looked for. The
    // clock's text is left open at its end, as more may follow "virtual".
    for (const char* key :
         {"\"cpu\": ", "\"cores\": ", "\"compiler\": ", "\"build_type\": ", "\"display\": \"vga\"",
          "\"clock\": \"virtual", "\"date\": ", "\"label\": \"a, \\\"quoted\\\" label\"",
          "\"elapsed_ns\": 1000000", "\"result_text\": \"0.25 ms\""})
        EXPECT_NE(json.find(key), std::string::npos) << key;
}

TEST_F(MeasureTest, PictureIsTheScreenAtTheEndOfTheLoop) {
    host::Machine& m = start(true);
    raster::Surface& screen = m.screen();
    host::measure_stamp(0);
    // Drawn between the stamps and wiped after the second, so a picture taken when the average is
    // recorded would miss it.
    screen.set_pixel(3, 4, 12);
    host::measure_stamp(1);
    screen.set_pixel(3, 4, 0);  // the test clears the window before it records
    host::measure_average(average(0, 1, 10, 18, 2));
    // The same screen again: the same file.
    screen.set_pixel(3, 4, 12);
    loop(m, 1, 2, 10);
    host::measure_average(average(1, 2, 10, 18, 3));
    // A new test with a new drawing.
    screen.set_pixel(5, 5, 9);
    // Different command, row back at 1 and a changed screen: this has to count as a second test
    // and get its own file.
    loop(m, 2, 3, 10);
    host::measure_average(average(2, 3, 10, 66, 1));

    const auto& r = m.recorder().records();
    ASSERT_EQ(r.size(), 3u);
    // 01 numbers the test within the run and 02 is the row. The words between are the test's name
    // made fit for a file name.
    EXPECT_EQ(fs::path(r[0].picture).filename(), "01-single-lines-02.png");
    EXPECT_EQ(r[1].picture, r[0].picture);
    EXPECT_EQ(fs::path(r[2].picture).filename(), "02-single-lines-01.png");
    raster::Surface first = host::read_png(r[0].picture);
    ASSERT_TRUE(first.valid());
    // The file is read as colours, so the pixel is compared with palette entry 12 and not with 12
    // itself.
    EXPECT_EQ(first.pixel(3, 4), m.palette().entries[12]);
    EXPECT_EQ(first.pixel(3, 5), m.palette().entries[0]);
    // Three records but two files: the repeated screen was not saved again.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "pictures"), fs::directory_iterator{}),
              2);
}

TEST_F(MeasureTest, WithoutTheOptionNothingIsKept) {
    host::Options o;
    o.window = host::WindowChoice::Off;
    host::Machine& m = host::start(o);
    EXPECT_FALSE(host::measuring());
    // The value passes through unchanged even when nothing is measured, so a program can wrap its
    // clock read in this call.
    EXPECT_EQ(host::measure_stamp(77), 77u);
    host::measure_average(average(0, 77, 1));
    EXPECT_TRUE(m.recorder().records().empty());
    // With nothing to write, finishing counts as success.
    EXPECT_TRUE(m.recorder().finish());
}

// Each record reaches the files as its loop ends: a run killed after three
// loops leaves both files well formed with those three records.
TEST_F(MeasureTest, AKilledRunKeepsWhatItMeasured) {
    // Empties the output buffers first, so that the child does not inherit text the parent has yet
    // to print.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        // The machine is started in the child alone; the parent learns of the run through the
        // files.
        host::Machine& m = start();
        for (uint32_t i = 0; i < 3; ++i) {
            // The stamps are 0 and 1, 10 and 11, 20 and 21: distinct values, so no loop can be
            // taken for another.
            loop(m, 10 * i, 10 * i + 1, 1000);
            host::measure_average(average(10 * i, 10 * i + 1, 10, 18, static_cast<int>(i) + 1));
        }
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A normal exit would mean that the kill never came, and that a shutdown might have written
    // the files. SIGKILL cannot be caught, so what is found was written during the run.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    std::istringstream csv(read_text(dir_ / "m" / "measurements.csv"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(csv, l);) lines.push_back(l);
    // The header and one line for each of the three loops.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], host::kCsvColumns);
    EXPECT_EQ(lines[3].substr(0, 26), "bench,vga,5,2,18,Single Li");
    const std::string json = read_text(dir_ / "m" / "measurements.json");
    size_t records = 0;
    // Every record opens with its program, so counting that text counts the records.
    for (size_t at = json.find("{\"program\""); at != std::string::npos;
         at = json.find("{\"program\"", at + 1))
        ++records;
    EXPECT_EQ(records, 3u);
    // The list and the object are closed after the last record, though the run never got to end
    // its output properly.
    EXPECT_EQ(json.substr(json.size() - 7), "\n  ]\n}\n");
    // Any other name here would be a temporary left behind by the kill.
    for (auto& e : fs::directory_iterator(dir_ / "m"))
        EXPECT_TRUE(e.path().filename() == "measurements.csv" ||
                    e.path().filename() == "measurements.json")
            << e.path();
}

// What stands at a file's name and is not a regular file is left alone; the
// program says so once and ends with the status of its own.
TEST_F(MeasureTest, AFileThatCannotBeWrittenFailsTheRun) {
    fs::create_directories(dir_ / "m");
    // Opening a FIFO for writing normally waits for a reader, so a recorder that did not look
    // first would hang here.
    ASSERT_EQ(::mkfifo((dir_ / "m" / "measurements.csv").c_str(), 0644), 0);
    put_text(dir_ / "victim", "precious");
    // Writing through this link would destroy the victim's text, which is checked at the end.
    fs::create_symlink(dir_ / "victim", dir_ / "m" / "measurements.json");
    const std::string measure = "--measure=" + (dir_ / "m").string();
    const char* argv[] = {"bench", "--headless", "--clock=virtual", measure.c_str()};
    // Returns 0, so a different status from run_main can only come from the output that failed.
    auto one_loop = [] {
        host::Machine& m = host::machine();
        loop(m, 0, 1, 1000);
        host::measure_average(average(0, 1, 10));
        return 0;
    };
    testing::internal::CaptureStderr();
    int rc = host::run_main(4, const_cast<char**>(argv), one_loop);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, host::kOutputFailed);
    EXPECT_EQ(rc, 3);
    size_t at = said.find("measurements not written");
    ASSERT_NE(at, std::string::npos) << said;
    // Two files are blocked, yet the message may appear just once.
    EXPECT_EQ(said.find("measurements not written", at + 1), std::string::npos) << said;
    EXPECT_NE(said.find("FIFO"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_fifo(dir_ / "m" / "measurements.csv"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "m" / "measurements.json"));
    EXPECT_EQ(read_text(dir_ / "victim"), "precious");

    // The same run into a sound folder ends well, and the next run starts afresh.
    fs::remove(dir_ / "m" / "measurements.csv");
    // Removes the link itself; its target stays.
    fs::remove(dir_ / "m" / "measurements.json");
    // The same arguments and entry now give 0, so the earlier failure has not been carried over
    // into the new run.
    EXPECT_EQ(host::run_main(4, const_cast<char**>(argv), one_loop), 0);
    EXPECT_NE(read_text(dir_ / "m" / "measurements.json").find("\"row\": 1"), std::string::npos);
}

TEST(MeasureText, ResultTextsAndFileNameWords) {
    struct Case {
        const char* in;
        const char* text;
        const char* word;
    } cases[] = {
        {"    2.50 ms", "2.50 ms", "2-50-ms"},
        {"    2.50\tms", "2.50 ms", "2-50-ms"},
        {"12345.60", "12345.60", "12345-60"},
        {"", "", "test"},
        {"Set/Query Current Position", "Set/Query Current Position", "set-query-current-position"},
        {"ROP's", "ROP's", "rop-s"},
    };
    // Text keeps its case and punctuation and loses just the padding and tabs. A file name word is
    // lower case, with a run of other characters turned into one dash and none at the start, so "
    // 2.50 ms" becomes "2-50-ms". An empty text gives "test", so a name is never blank.
    for (const Case& c : cases) {
        EXPECT_EQ(host::clean_result_text(c.in), c.text) << c.in;
        EXPECT_EQ(host::file_name_word(c.in), c.word) << c.in;
    }
}

}  // namespace
