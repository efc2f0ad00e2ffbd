// A main window of tallix for driving the test families from unit tests:
// a fresh headless machine, a top-level window at the bottom-left of the
// screen whose client is exactly the size asked for, with the program's
// window procedure behind it (size messages rebuild the random point
// table, commands run the paint pass and the family) but without the
// start-up box. Pels are read back in the client's own PM coordinates
// (origin bottom-left, y up).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/options.h"
#include "raster/color.h"
#include "raster/surface.h"
#include "shell/tallix.h"

class FamilyWindow {
  public:
    // True colour by default, so every entry of the colour table shows as
    // itself. With `pictures` the machine keeps the screen at the end of
    // every timed loop (as --measure-pictures does), for LoopPicture.
    FamilyWindow(int width, int height, host::DisplayMode mode = host::DisplayMode::TrueColor,
                 bool pictures = false);
    ~FamilyWindow();
    FamilyWindow(const FamilyWindow&) = delete;
    FamilyWindow& operator=(const FamilyWindow&) = delete;

    HWND hwnd() const { return hwnd_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // A test command as the menu sends it, with no result dialog and no file.
    void Run(SHORT command);

    // The colour client pel (x, y) shows.
    raster::Rgb At(int x, int y) const;
    // How many client pels satisfy `want` (of their colour), and whether all do.
    int Count(const std::function<bool(int x, int y, raster::Rgb c)>& want) const;
    int CountColour(raster::Rgb c) const;
    // The screen as a PNG in the gallery folder of the test run.
    void Save(const std::string& name) const;

    // The screen at the end of the timed loop of row `row` of `command`
    // (the last one measured into that row), and the colour client pel
    // (x, y) shows in it. Fails the test when there is no such picture.
    struct Picture {
        raster::Surface screen;
        raster::Rgb At(int x, int y) const;
        int Count(const std::function<bool(int x, int y, raster::Rgb c)>& want, int width,
                  int height) const;
    };
    Picture LoopPicture(SHORT command, int row) const;

  private:
    HWND hwnd_ = NULLHANDLE;
    int width_, height_;
    std::string pictures_;  // the folder of the loop pictures, removed with the window
};

// The RGB of an entry of the program's colour table.
inline raster::Rgb Colour(int index) {
    return static_cast<raster::Rgb>(ColourTable[index]);
}
constexpr raster::Rgb kWhite = 0xFFFFFF;

// Live presentation spaces, device contexts, bitmaps, regions and logical fonts.
struct LiveObjects {
    int ps, dc, bitmaps, regions, fonts;
};
LiveObjects CountLiveObjects();
::testing::AssertionResult SameLiveObjects(const LiveObjects& before, const LiveObjects& after);

// Every slot of command's rows holds a result text.
::testing::AssertionResult SlotsFilled(SHORT command);

// Runs each command on a fresh window of each size; every one must fill
// its slots and leave the live-object counts as they were.
void RunEveryCommand(const std::vector<SHORT>& commands,
                     const std::vector<std::pair<int, int>>& sizes, USHORT multiplier = 1);
