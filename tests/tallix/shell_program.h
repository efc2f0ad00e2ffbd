// Runs build/bin/tallix as a subprocess in a fresh folder, headless, with an
// input script, and collects what it left: the exit status, the files it
// wrote there (the results files) and the screenshots.
#pragma once

#include <map>
#include <string>
#include <vector>

struct TallixRun {
    bool started = false;                      // false: no tallix executable next to the tests
    int status = -1;                           // exit status
    std::string log;                           // stdout and stderr
    std::map<std::string, std::string> files;  // name -> contents, of the files left in its folder
    std::vector<std::string> screenshots;      // file names in its folder's "shots", sorted
    std::string shots;                         // that folder, while the run is kept
    bool Has(const std::string& name) const { return files.count(name) != 0; }
    std::string File(const std::string& name) const;
    // The captures whose name holds `caption`.
    int Captures(const std::string& caption) const;
};

// With keep, the run's folder stays (RemoveRun removes it).
TallixRun RunTallix(const std::string& script, const std::vector<std::string>& args = {},
                    bool keep = false);
void RemoveRun(const TallixRun& run);

// Whether a capture's file name is that of a dialog with this caption.
bool CaptureOf(const std::string& file, const std::string& caption);

// The lines of a results file split at CR LF.
std::vector<std::string> SplitCrLf(const std::string& text);
