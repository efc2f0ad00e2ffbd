// Runs build/bin/bench as a subprocess in a fresh folder, headless, with a
// profile and an input script, and collects what it left: the exit status,
// the results file, the profile and the screenshots.
#pragma once

#include <string>
#include <vector>

struct BenchRun {
    bool started = false;        // false: no bench executable next to the tests
    int status = -1;             // exit status
    std::string dir;             // the folder it ran in (its current directory)
    std::string results;         // dir/ravix.txt, or the file named by resultsName
    std::string profile;         // the profile after the run
    std::string log;             // stdout and stderr
    std::vector<std::string> screenshots;  // file names in dir/shots, sorted
};

struct BenchRunSpec {
    std::string profile;                 // WIN.INI text; "$DIR" is replaced by the run's folder
    std::string script;                  // script text
    std::vector<std::string> args;       // more machine options
    std::string resultsName = "ravix.txt";
    std::string helpFile;                // written to dir/bench.hlp when not empty
    bool keepDir = false;
};

BenchRun RunBench(const BenchRunSpec& spec);

// The results file split at CR LF; bare LFs are reported by AllLinesEndCrLf.
std::vector<std::string> SplitCrLf(const std::string& text);
bool AllLinesEndCrLf(const std::string& text);
