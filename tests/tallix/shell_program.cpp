/*
 * Runs the tallix executable through the shell in a new temporary folder and gathers what it
 * leaves behind. RunTallix writes the script, builds a quoted command line, waits for the exit,
 * then reads the log, files and capture names into a TallixRun. Script, log and captures go into
 * the "shots" subfolder, so the folder above holds just the files the program wrote itself. The
 * folder is removed at the end unless the caller keeps it, and then RemoveRun has to be called.
 */
#include "shell_program.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// A file that can't be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string TallixPath() {
    char self[4096];
    // readlink adds no terminator, so one byte is held back for it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = 0;
    std::string dir(self);
    return dir.substr(0, dir.rfind('/')) + "/tallix";
}

// A single quote can't be escaped inside single quotes, so it closes the text, adds \' and reopens
// it: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::vector<std::string> List(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        // Only regular files are taken, which leaves out the "shots" folder itself.
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.' && e->d_type == DT_REG) names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string TallixRun::File(const std::string& name) const {
    auto it = files.find(name);
    return it == files.end() ? "" : it->second;
}

// A capture's file name holds its caption with spaces and slashes made
// '_' or '-' (the two are taken as one here).
std::string CaptureName(const std::string& caption) {
    std::string name = caption;
    for (char& c : name)
        if (c == ' ' || c == '/' || c == '-') c = '_';
    return name;
}

bool CaptureOf(const std::string& file, const std::string& caption) {
    // A substring match: a caption contained in a longer one matches that capture too.
    return CaptureName(file).find(CaptureName(caption)) != std::string::npos;
}

int TallixRun::Captures(const std::string& caption) const {
    int n = 0;
    for (const std::string& s : screenshots)
        if (CaptureOf(s, caption)) n++;
    return n;
}

TallixRun RunTallix(const std::string& script, const std::vector<std::string>& args, bool keep) {
    TallixRun run;
    std::string tallix = TallixPath();
    if (access(tallix.c_str(), X_OK) != 0) return run;
    // Set before the folder is made, so a failed mkdir gives started with status -1 instead of a
    // skipped test.
    run.started = true;

    char tmpl[] = "/tmp/tallix_run_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    std::string shots = dir + "/shots";
    std::string scriptPath = shots + "/script.txt";
    std::string mk = "mkdir -p " + Quote(shots);
    if (system(mk.c_str()) != 0) return run;
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program starts.
    std::ofstream(scriptPath, std::ios::binary) << script;

    // Waits are timed on the wall clock; the sanitizer builds are slow.
    std::string cmd =
        "cd " + Quote(dir) + " && timeout 300 " + Quote(tallix) +
        " --headless --clock=virtual --auto-dismiss --wait-timeout=600000 --screenshots=" +
        Quote(shots) + " --script=" + Quote(scriptPath);
    for (const std::string& a : args) cmd += " " + Quote(a);
    cmd += " > " + Quote(shots + "/log.txt") + " 2>&1";
    int rc = system(cmd.c_str());
    // When the time limit expires, timeout itself exits with 124, and that becomes the status.
    run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    run.log = ReadFile(shots + "/log.txt");
    for (const std::string& name : List(dir)) run.files[name] = ReadFile(dir + "/" + name);
    for (const std::string& name : List(shots))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            run.screenshots.push_back(name);

    run.shots = shots;
    if (!keep) RemoveRun(run);
    return run;
}

void RemoveRun(const TallixRun& run) {
    if (run.shots.empty()) return;
    // Cutting at the last slash turns ".../shots" into the run's whole folder.
    std::string rm = "rm -rf " + Quote(run.shots.substr(0, run.shots.rfind('/')));
    if (system(rm.c_str()) != 0) fprintf(stderr, "could not remove %s\n", run.shots.c_str());
}

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, p - start));
        start = p + 2;
    }
    // Text after the last CR LF is kept as a line, but a closing CR LF adds no empty one:
    // "a\r\n\r\nb" gives "a", "", "b".
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}
