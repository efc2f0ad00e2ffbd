/*
 * Each run gets a new folder under /tmp, where the profile and script are written before a shell
 * command starts the program and blocks until it ends. The log, results, profile and screenshot
 * names are read back after that and before the folder is deleted, which happens unless the spec
 * keeps it. The CR LF helpers work on text alone and share no state with a run.
 */
#include "shell_program.h"

#include <dirent.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string, so a run that wrote no results gives
// empty results.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

std::string BenchPath() {
    char self[4096];
    // readlink adds no terminator, so one byte is held back for the zero.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = 0;
    std::string dir(self);
    dir = dir.substr(0, dir.rfind('/'));
    return dir + "/bench";
}

std::string Replace(std::string s, const std::string& from, const std::string& to) {
    // Searching resumes after the inserted text, so a replacement containing `from`, as in Quote,
    // is not expanded again. `from` must not be empty, or the loop never ends.
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
    return s;
}

std::string Quote(const std::string& s) { return "'" + Replace(s, "'", "'\\''") + "'"; }

}  // namespace

BenchRun RunBench(const BenchRunSpec& spec) {
    BenchRun run;
    std::string bench = BenchPath();
    if (access(bench.c_str(), X_OK) != 0) return run;
    run.started = true;

    char tmpl[] = "/tmp/bench_run_XXXXXX";
    run.dir = mkdtemp(tmpl);
    std::string shots = run.dir + "/shots";
    std::string profile = run.dir + "/win.ini";
    std::string script = run.dir + "/script.txt";
    WriteFile(profile, Replace(spec.profile, "$DIR", run.dir));
    WriteFile(script, spec.script);
    if (!spec.helpFile.empty()) WriteFile(run.dir + "/bench.hlp", spec.helpFile);

    std::string cmd = "cd " + Quote(run.dir) + " && mkdir -p shots && timeout 300 " + Quote(bench) +
                      " --headless --clock=virtual --screenshots=" + Quote(shots) + " --profile=" + Quote(profile) +
                      " --script=" + Quote(script);
    // Waits are timed on the wall clock; on the slow reference paths under the
    // sanitizers a whole suite takes far longer than a user would wait.
    cmd += " --wait-timeout=600000";
    for (const std::string& a : spec.args) cmd += " " + Quote(a);
    cmd += " > " + Quote(run.dir + "/log.txt") + " 2>&1";
    int rc = system(cmd.c_str());
    // A run stopped by timeout after 300 seconds gives 124 here.
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    run.log = ReadFile(run.dir + "/log.txt");
    run.results = ReadFile(run.dir + "/" + spec.resultsName);
    run.profile = ReadFile(profile);

    if (DIR* d = opendir(shots.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') run.screenshots.push_back(e->d_name);
        closedir(d);
    }
    // readdir returns names in no particular order.
    std::sort(run.screenshots.begin(), run.screenshots.end());
    if (!spec.keepDir) {
        std::string rm = "rm -rf " + Quote(run.dir);
        if (system(rm.c_str()) != 0) run.log += "\n(cleanup failed)";
    }
    return run;
}

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, p - start));
        start = p + 2;
    }
    // Text after the last CR LF still counts as a line: "a\r\n\r\nb" gives "a", "" and "b", while
    // "a\r\n" gives just "a".
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool AllLinesEndCrLf(const std::string& text) {
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    // Empty text passes, but "a\r\nb" fails for its unterminated last line.
    return text.empty() || (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
}
