// Resources of a program, as C++ data compiled into it.
//
// A program lists its menus, accelerator tables, dialog templates, string
// table, bitmaps, icons and cursors in one ResourceTable and defines
// ProgramResources() to return it; the platform's loaders (LoadMenu,
// LoadAccelerators, DialogBox, LoadString, LoadBitmap, LoadIcon, LoadCursor)
// find entries by name (case-insensitive) or by number, as the real loaders did.
// Images are XBM data: rows of bytes, least significant bit leftmost, each
// row padded to a whole byte, 1 = set (black in an icon's image).
#pragma once

#include <vector>

#include "win_types.h"

struct ResourceId {
    const char* name = nullptr;  // or nullptr when numbered
    int number = 0;
    ResourceId(const char* n) : name(n) {}
    ResourceId(int n) : number(n) {}
};

struct XbmImage {
    int width = 0;
    int height = 0;
    const unsigned char* bits = nullptr;
};

// Menu item flags as in the menu template: MF_POPUP, MF_GRAYED, MF_CHECKED,
// MF_SEPARATOR, MF_MENUBREAK, MF_HELP (the item is right-aligned on the bar).
struct MenuTemplateItem {
    const char* text = nullptr;  // with '&' before the mnemonic, '\t' before a shortcut text
    WORD id = 0;
    WORD flags = 0;
    std::vector<MenuTemplateItem> popup;  // for MF_POPUP
};

struct MenuResource {
    ResourceId id;
    std::vector<MenuTemplateItem> items;
};

// Accelerator entry flags.
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

struct AccelEntry {
    WORD key = 0;  // a character, or a VK_ code with FVIRTKEY
    WORD cmd = 0;
    BYTE flags = 0;
};

struct AccelResource {
    ResourceId id;
    std::vector<AccelEntry> entries;
};

// Dialog templates, in dialog units (x: 1/4 of the average character width of
// the system font, y: 1/8 of its height).
struct DialogItemTemplate {
    const char* cls = nullptr;   // "BUTTON", "STATIC", "EDIT", "LISTBOX", "SCROLLBAR", or a registered class
    const char* text = nullptr;  // for STATIC with SS_ICON: the icon's resource name
    int id = 0;
    DWORD style = 0;  // WS_ and control styles
    int x = 0, y = 0, cx = 0, cy = 0;
};

struct DialogResource {
    ResourceId id;
    DWORD style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    const char* caption = nullptr;
    std::vector<DialogItemTemplate> items;
};

struct StringResource {
    int id = 0;
    const char* text = nullptr;
};

struct BitmapResource {
    ResourceId id;
    XbmImage image;  // monochrome: 1 bits are the bitmap's set (1) pixels
};

struct IconResource {
    ResourceId id;
    XbmImage image;  // 1 = black
    XbmImage mask;   // 1 = opaque
};

struct CursorResource {
    ResourceId id;
    XbmImage image;  // 1 = black
    XbmImage mask;   // 1 = opaque
    int hot_x = 0, hot_y = 0;
};

struct ResourceTable {
    std::vector<MenuResource> menus;
    std::vector<AccelResource> accelerators;
    std::vector<DialogResource> dialogs;
    std::vector<StringResource> strings;
    std::vector<BitmapResource> bitmaps;
    std::vector<IconResource> icons;
    std::vector<CursorResource> cursors;
};

// Defined by each program (its resources/ folder); the platform's entry calls it.
const ResourceTable& ProgramResources();
