// Stand-in for the program's resource registry until it lands: what the
// window manager loads by number (menus, accelerator tables, dialog
// templates, pointers).
#pragma once

#include <vector>

#include "os2.h"

struct PmXbm {
    int width = 0, height = 0;
    const unsigned char* bits = nullptr;  // rows padded to bytes, least significant bit leftmost
};

struct PmPointerResource {
    USHORT id = 0;
    PmXbm image;  // 1 = black
    PmXbm mask;   // 1 = opaque
    int hot_x = 0, hot_y = 0;  // from the top-left corner
};

struct PmBitmapResource {
    USHORT id = 0;
    PmXbm image;
};

struct PmResourceTable {
    std::vector<PmMenuTemplate> menus;
    std::vector<PmAccelTable> accels;
    std::vector<PmDialogTemplate> dialogs;
    std::vector<PmPointerResource> pointers;
    std::vector<PmBitmapResource> bitmaps;
};

// Defined by each program; a weak empty default serves programs without resources.
const PmResourceTable& PmProgramResources();
