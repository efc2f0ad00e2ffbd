// A main window for driving the test families from unit tests: a popup
// window whose client area is exactly the size asked for, with the main
// window procedure behind it (so size changes rebuild the random point
// table and paints blank the window or show the logo) but without its
// start-up box.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "shell/bench.h"
#include "win/handles.h"

// One test command: its number, a short name for files and messages, its
// family entry and how many result rows it fills (0 for the two grids).
struct TestCommand {
    WORD command;
    const char* name;
    void (*family)(HWND, WORD);
    int rows;
};
extern const std::vector<TestCommand> kTestCommands;  // the 27, in suite order

// Every result text command c fills is non-empty.
::testing::AssertionResult ResultsFilled(const TestCommand& t);

class BenchWindow {
public:
    BenchWindow(int width, int height);
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    // The colour the window shows at (x, y) of its client area.
    COLORREF Pixel(int x, int y) const;
    // The colour the display shows for c.
    COLORREF Nearest(COLORREF c) const;
    // The client area as rows of pixel colours.
    std::vector<COLORREF> Grab() const;

private:
    HWND hwnd_ = nullptr;
};

// Options as the unit tests want them: Multiplier 1, no dialogs, no file.
void QuietOptions();

// The screen as a PNG in the gallery folder of the test run.
void SaveGallery(const std::string& name);

// Equality of live-object counts, printing what differs.
::testing::AssertionResult SameLiveObjects(const win::LiveCounts& before,
                                           const win::LiveCounts& after);
