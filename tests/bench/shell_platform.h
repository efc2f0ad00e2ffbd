// One headless machine for the tests that run parts of bench in-process,
// started on first use and kept for the whole test program: the profile in
// a temporary folder, the virtual clock, timers that fire as soon as the
// queue is idle, the dialog robot pressing default buttons at once, and
// every dialog captured into the folder's "shots".
#pragma once

#include <string>

#include <windows.h>

class BenchPlatform {
public:
    const std::string& dir() const { return dir_; }
    std::string profilePath() const { return dir_ + "/win.ini"; }
    std::string shotsPath() const { return dir_ + "/shots"; }
    void writeProfile(const std::string& text) const;
    std::string readFile(const std::string& name) const;
    int screenshotCount() const;              // files in shots so far
    bool screenshotWith(const std::string& caption, int since) const;   // a shot after the first `since` names it

    // The program's main window, created as the program entry creates it
    // (classes, start-up box, shown maximized, accelerators); once.
    HWND mainWindow();

private:
    friend BenchPlatform& Platform();
    BenchPlatform();
    std::string dir_;
    HWND main_ = NULL;
};

BenchPlatform& Platform();

// The options and flags as a test found them, restored when it ends.
struct OptionsScope {
    OptionsScope();
    ~OptionsScope();
    short multiplier, dialogs, spreadSheet, saveFlag;
    std::string outputFile, header;
};
