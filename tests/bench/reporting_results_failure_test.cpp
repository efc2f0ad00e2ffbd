// A results file that cannot be written: the program goes on and its
// windows say nothing, but stderr says so once a run, with the reason.
#include <gtest/gtest.h>

#include <string>

#include "shell_program.h"

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

TEST(ResultsFileFailure, SaidOnceOnStderrAndTheRunGoesOn) {
    struct Case {
        const char* output;  // OutputFile in the profile; $DIR is the run's folder
        const char* reason;
    } cases[] = {
        {"$DIR", "Is a directory"},
        {"$DIR/no/such/folder/r.txt", "No such file or directory"},
        {"", "No such file or directory"},
        {"/dev/full", "No space left on device"},
    };
    for (const Case& c : cases) {
        std::string output = c.output;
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
