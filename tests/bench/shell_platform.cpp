/*
 * Sets up one simulated machine for the whole test process and keeps the tests from disturbing
 * each other's options. The first call to Platform() makes a scratch folder, writes an empty
 * profile there and starts the host on the virtual clock with no window; later calls return the
 * same object. The main window waits until a test first asks for it. OptionsScope copies the
 * program's option globals when built and puts them back when destroyed.
 */
#include "shell_platform.h"

#include <dirent.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "host/machine.h"
#include "shell/bench.h"

namespace {

// A folder that cannot be opened gives an empty list. readdir promises no order, so the names are
// sorted.
std::vector<std::string> ListShots(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Kept at file scope because an atexit handler takes no arguments.
std::string g_dir;
void RemoveDir() {
    std::string rm = "rm -rf '" + g_dir + "'";
    if (system(rm.c_str()) != 0) { /* left in /tmp */ }
}

}  // namespace

BenchPlatform& Platform() {
    // Never deleted, so no destructor runs at exit.
    static BenchPlatform* platform = new BenchPlatform();
    return *platform;
}

BenchPlatform::BenchPlatform() {
    // A writable array, since mkdtemp replaces the X's in place.
    char tmpl[] = "/tmp/bench_platform_XXXXXX";
    dir_ = mkdtemp(tmpl);
    g_dir = dir_;
    atexit(RemoveDir);
    writeProfile("");
    host::Options o;
    o.window = host::WindowChoice::Off;
    o.clock = host::ClockKind::Virtual;
    o.timers = host::TimerMode::Idle;
    o.auto_dismiss = true;
    o.screenshots = shotsPath();
    o.profile = profilePath();
    o.program_dir = dir_;  // not the test's own folder, where the build puts bench.hlp
    host::start(o);
}

void BenchPlatform::writeProfile(const std::string& text) const {
    std::ofstream f(profilePath(), std::ios::binary);
    f << text;
}

std::string BenchPlatform::readFile(const std::string& name) const {
    // A missing file reads as an empty string.
    std::ifstream f(dir_ + "/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

int BenchPlatform::screenshotCount() const { return (int)ListShots(shotsPath()).size(); }

bool BenchPlatform::screenshotWith(const std::string& caption, int since) const {
    std::vector<std::string> names = ListShots(shotsPath());
    std::string word = caption;  // capture names write each space as '-'
    for (char& c : word)
        if (c == ' ') c = '-';
    // `since` is an earlier screenshotCount(): 3 skips names 0 to 2, which works only while newer
    // captures sort last.
    for (size_t i = (size_t)since; i < names.size(); i++)
        if (names[i].find(word) != std::string::npos) return true;
    return false;
}

HWND BenchPlatform::mainWindow() {
    if (main_) return main_;
    RegisterClasses(hInst);
    hBusyCursor = LoadCursor(hInst, "BenchCursor");
    main_ = CreateWindow("Bench", "Kelvane Labs Windows Benchmark", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInst, NULL);
    hWndMain = main_;
    ShowWindow(main_, SW_SHOWMAXIMIZED);
    UpdateWindow(main_);
    hAccel = LoadAccelerators(hInst, "Bench_Accels");
    return main_;
}

OptionsScope::OptionsScope()
    : multiplier(Multiplier), dialogs(Dialogs), spreadSheet(SpreadSheet), saveFlag(SaveFlag),
      outputFile(OutputFile), header(Header) {}

OptionsScope::~OptionsScope() {
    Multiplier = multiplier;
    Dialogs = dialogs;
    SpreadSheet = spreadSheet;
    SaveFlag = saveFlag;
    // These three flags are cleared, not restored.
    CancelFlag = RunAllFlag = DemoFlag = 0;
    snprintf(OutputFile, sizeof OutputFile, "%s", outputFile.c_str());
    snprintf(Header, sizeof Header, "%s", header.c_str());
}
