// A results file that cannot be written: the program goes on and its
// windows say nothing, but stderr says so once a run, with the reason.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "shell_program.h"

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// A small tmpfs filled to the last byte, for a disk that takes no more
// (mounting needs root; without it the case is skipped).
struct FullDisk {
    std::string dir;
    bool mounted = false;
    FullDisk() {
        char folder[] = "/tmp/bench_full_XXXXXX";
        if (!mkdtemp(folder)) return;
        dir = folder;
        mounted = mount("tmpfs", folder, "tmpfs", 0, "size=64k") == 0;
        if (!mounted) return;
        std::ofstream fill(dir + "/fill", std::ios::binary);
        std::string block(4096, 'x');
        while (fill.write(block.data(), block.size())) {
        }
    }
    ~FullDisk() {
        if (mounted) umount2(dir.c_str(), MNT_DETACH);
        if (!dir.empty()) rmdir(dir.c_str());
    }
};

TEST(ResultsFileFailure, SaidOnceOnStderrAndTheRunGoesOn) {
    FullDisk full;
    struct Case {
        const char* output;  // OutputFile in the profile; $DIR is the run's folder
        const char* reason;
    } cases[] = {
        {"$DIR", "Is a directory"},
        {"$DIR/no/such/folder/r.txt", "No such file or directory"},
        {"", "No such file or directory"},
        {"$FULL/r.txt", "No space left on device"},
    };
    for (const Case& c : cases) {
        std::string output = c.output;
        if (output.rfind("$FULL", 0) == 0) {
            if (!full.mounted) continue;  // no tmpfs without root: nothing to fill
            output = full.dir + output.substr(5);
        }
        BenchRunSpec spec;
        spec.profile =
            "[Bench]\nMultiplier=1\nDialogs=0\nSpreadSheet=1\nOutputFile=" + output + "\n";
        // Two tests: two sections, and still one line.
        spec.script =
            "wait idle\nmenu \"Clipping\" \"Region Clipping\"\nwait idle\nmenu \"Clipping\" "
            "\"Region Clipping\"\n"
            "wait idle\nquit\n";
        spec.args = {"--auto-dismiss"};
        BenchRun run = RunBench(spec);
        if (!run.started) GTEST_SKIP() << "no bench executable";
        EXPECT_EQ(run.status, 0) << output << "\n" << run.log;
        EXPECT_EQ(Count(run.log, "results not written"), 1) << output << "\n" << run.log;
        EXPECT_NE(run.log.find(c.reason), std::string::npos) << output << "\n" << run.log;
    }
}

}  // namespace
