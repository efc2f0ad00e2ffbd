// Resources of a Presentation Manager program, as C++ data compiled into it.
//
// A program lists its bitmaps, pointers and icons (and, for the window
// layer, its dialog templates, menus and accelerator tables) in one
// PmResourceTable and defines PmProgramResources() to return it. Resources
// are identified by number, as the platform's loaders (GpiLoadBitmap,
// WinLoadPointer, WinDlgBox, the frame's FCF_ICON / FCF_MENU /
// FCF_ACCELTABLE) find them; a module handle of 0 means the program itself.
//
// Images are XBM data: rows from the top, least significant bit leftmost,
// each row padded to a whole byte; in a monochrome bitmap 1 is a set bit
// (drawn in the foreground colour), in a pointer's image 1 is black. A
// colour bitmap gives one byte per pel instead, each a CLR_ index 0..15 of
// the default colour table, rows from the top, no padding.
#pragma once

#include <vector>

#include "os2_def.h"
#include "os2_win.h"

struct PmImage {
    int width = 0;
    int height = 0;
    const unsigned char* bits = nullptr;
};

struct PmBitmapResource {
    USHORT id = 0;
    PmImage image;                          // monochrome (1 bit per pel)
    const unsigned char* colors = nullptr;  // or: width * height CLR_ indices
};

// Pointers and icons (an icon is a pointer, as on the platform).
struct PmPointerResource {
    USHORT id = 0;
    PmImage image;  // 1 = black
    PmImage mask;   // 1 = opaque
    int hot_x = 0;  // hot spot from the top-left pel
    int hot_y = 0;
};

struct PmResourceTable {
    std::vector<PmBitmapResource> bitmaps;
    std::vector<PmPointerResource> pointers;
    // The window layer's: dialog templates, menus and accelerator tables
    // (their structures are in os2_win.h).
    std::vector<PmDialogTemplate> dialogs;
    std::vector<PmMenuTemplate> menus;
    std::vector<PmAccelTable> accels;
};

// Defined by each program; a weak empty table stands in for programs
// without resources (tests).
const PmResourceTable& PmProgramResources();

namespace pm {
// Resources replaced for tests; null restores PmProgramResources().
void override_resources(const PmResourceTable* table);
const PmResourceTable& resources();
const PmBitmapResource* find_bitmap(HMODULE hmod, USHORT id);
const PmPointerResource* find_pointer(HMODULE hmod, USHORT id);
}  // namespace pm
