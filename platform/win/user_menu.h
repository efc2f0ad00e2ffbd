// Menu objects shared by the menu calls and the menu loop.
#pragma once

#include <string>
#include <vector>

#include "user_internal.h"

namespace win::user {

struct MenuItem {
    std::string text;  // with '&' and an optional '\t' shortcut part
    WORD id = 0;
    WORD flags = 0;    // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP, MF_HELP, MF_MENUBREAK
    HMENU popup = nullptr;
    raster::Rect rect{};  // laid out: bar items in frame coordinates, popup items in the popup's
};

struct MenuObj : Object {
    static constexpr Kind kKind = Kind::Menu;
    MenuObj() : Object(Kind::Menu) {}
    std::vector<MenuItem> items;
    bool system = false;
};

inline MenuObj* MO(HMENU h) { return lookup<MenuObj>(h); }

// Lays the bar items out for a window (frame coordinates of its menu bar).
void LayoutMenuBar(Wnd* w);
raster::Rect MenuBarRect(Wnd* w);  // screen coordinates
// The item's text as shown (no '&'), and its shortcut part.
std::string ShownText(const std::string& s);
std::string ShortcutText(const std::string& s);

}  // namespace win::user
