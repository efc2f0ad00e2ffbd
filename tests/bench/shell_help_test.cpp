// The help reader and ExpandHelpLine: tabs, and files that try to overrun
// the 100-byte line buffers.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "shell/bench.h"
#include "shell/help.h"

namespace {

// The 16 bytes after the line buffer are filled with '#', so a write past HELP_LINE_SIZE is seen.
std::string Expand(const std::string& line) {
    char out[HELP_LINE_SIZE + 16];
    memset(out, '#', sizeof out);
    ExpandHelpLine(line.c_str(), out);
    for (size_t i = HELP_LINE_SIZE; i < sizeof out; i++) EXPECT_EQ(out[i], '#') << "overran at " << i;
    return out;
}

TEST(ExpandHelpLine, TabsBecomeEightSpacesAndTheNewlineGoes) {
    EXPECT_EQ(Expand("a\tb\n"), "a        b");
    EXPECT_EQ(Expand("\t\tx"), std::string(16, ' ') + "x");
    EXPECT_EQ(Expand("no newline"), "no newline");
    EXPECT_EQ(Expand("\n"), "");
    EXPECT_EQ(Expand(""), "");
    // Whatever follows the first newline is dropped.
    EXPECT_EQ(Expand("stop\nhere"), "stop");
}

TEST(ExpandHelpLine, LongExpansionsAreCutAt99Characters) {
    EXPECT_EQ(Expand(std::string(99, '\t')), std::string(99, ' '));
    // 95 characters leave room for 4 of the tab's 8 spaces. In the next case 2 + 97 makes 99, so
    // "cd" falls off the end.
    EXPECT_EQ(Expand(std::string(95, 'x') + "\t\n"), std::string(95, 'x') + "    ");
    EXPECT_EQ(Expand("ab" + std::string(40, '\t') + "cd"), "ab" + std::string(97, ' '));
    EXPECT_EQ(Expand(std::string(300, 'y')), std::string(99, 'y'));
}

// Gives each test a temporary file of its own. mkstemp creates it and leaves it open, so SetUp
// closes it; Write opens it again by name.
class HelpFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/bench_help_XXXXXX";
        int fd = mkstemp(tmpl);
        close(fd);
        path_ = tmpl;
    }
    void TearDown() override { unlink(path_.c_str()); }
    void Write(const std::string& bytes) {
        FILE* f = fopen(path_.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    std::vector<std::string> Read() {
        std::vector<std::string> lines;
        EXPECT_TRUE(ReadHelpFile(path_.c_str(), Add, &lines));
        return lines;
    }
    // Static because ReadHelpFile takes a plain function pointer; the vector comes back through
    // `context`. The length check leaves room for the terminator.
    static void Add(const char* text, void* context) {
        EXPECT_LT(strlen(text), (size_t)HELP_LINE_SIZE);
        static_cast<std::vector<std::string>*>(context)->push_back(text);
    }
    std::string path_;
};

TEST_F(HelpFile, LinesWithTabsAndCrLf) {
    Write("Menu\tWhat it does\r\n\r\n\tF1\tHelp\nlast line without newline");
    std::vector<std::string> expected = {"Menu        What it does", "", "        F1        Help",
                                         "last line without newline"};
    EXPECT_EQ(Read(), expected);
}

// CR LF read as one line end wherever the 99-character pieces split it.
TEST_F(HelpFile, CrLfAtThePieceBoundary) {
    std::string a98(98, 'a'), b99(99, 'b');
    // With 98 letters the CR is the 99th character and the LF falls into the next piece, yet no
    // extra line appears. With 99 letters the piece is full, so the CR LF is read alone and gives
    // an empty line. A CR without LF stays in the text.
    Write(a98 + "\r\n" + "next\r\n" + b99 + "\r\n" + "x\ry\r");
    std::vector<std::string> expected = {a98, "next", b99, "", "x\ry\r"};
    EXPECT_EQ(Read(), expected);
}

TEST_F(HelpFile, EmptyFileGivesAnEmptyList) {
    Write("");
    EXPECT_TRUE(Read().empty());
}

TEST_F(HelpFile, HostileContentStaysInsideTheBuffers) {
    std::string bytes;
    bytes += std::string(250, 'L') + "\n";        // read in pieces of 99
    bytes += std::string(120, '\t') + "\n";        // expands far past the buffer
    // Newline is left out, as it would split the line.
    for (int b = 1; b < 256; b++)
        if (b != '\n') bytes += (char)b;           // every byte value
    bytes += '\n';
    bytes += std::string("nul") + '\0' + "after\n";
    Write(bytes);
    std::vector<std::string> lines = Read();
    // Guards the indexing below, which would run past the end of a shorter result.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], std::string(99, 'L'));
    EXPECT_EQ(lines[1], std::string(99, 'L'));
    EXPECT_EQ(lines[2], std::string(52, 'L'));
    EXPECT_EQ(lines[3], std::string(99, ' '));   // 99 tabs, cut
    EXPECT_EQ(lines.back(), "nul");              // a zero byte ends the line's text
}

// Anything but a regular file is a help file that is not there (the box
// then shows its notice): a pipe would hang the box, a device never end.
TEST(HelpReader, MissingAndSpecialFilesAreReported) {
    char fifo[] = "/tmp/bench_help_fifo_XXXXXX";
    ASSERT_TRUE(mkdtemp(fifo));
    std::string dir = fifo, pipe = dir + "/bench.hlp";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The callback fails the test if a line is delivered, so a refused path must give false and no
    // text.
    for (const std::string& path :
         {std::string("/nonexistent/bench.hlp"), pipe, std::string("/dev/zero"), dir})
        EXPECT_FALSE(ReadHelpFile(
            path.c_str(), [](const char*, void*) { FAIL(); }, nullptr))
            << path;
    // The pipe goes first, because rmdir removes just empty folders.
    unlink(pipe.c_str());
    rmdir(dir.c_str());
}

TEST_F(HelpFile, AHugeFileIsReadToOneSegment) {
    Write(std::string(1 << 20, 'x'));
    size_t chars = 0;
    for (const std::string& l : Read()) chars += l.size();
    // 65535 characters are 661 pieces of 99 and one of 96; the exact sum shows that none is lost
    // between pieces.
    EXPECT_EQ(chars, 65535u);
}

}  // namespace
