// Menu objects shared by the menu calls and the menu loop.
#pragma once

#include <string>
#include <vector>

#include "ui/menu.h"
#include "user_internal.h"

namespace win::user {

// An item: its text with '&' and an optional '\t' shortcut part, its id, its
// MF_ flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_SEPARATOR, MF_POPUP,
// MF_HELP, MF_MENUBREAK) and the HMENU it pulls down.
using MenuItem = ui::MenuItem;

// A menu in the handle table is a ui::Menu; `self` is its own handle.
struct MenuObj : Object, ui::Menu {
    static constexpr Kind kKind = Kind::Menu;
    MenuObj() : Object(Kind::Menu) {}
    HMENU self = nullptr;
};

inline MenuObj* MO(HMENU h) {
    return lookup<MenuObj>(h);
}
inline HMENU Sub(const MenuItem& it) {
    return static_cast<HMENU>(it.popup);
}
inline HMENU HandleOf(ui::Menu& m) {
    return static_cast<MenuObj&>(m).self;
}
// Adds a menu to the handle table.
HMENU AddMenu(std::unique_ptr<MenuObj> m);
// What the MF_ bits mean to the toolkit.
const ui::MenuBits& WinMenuBits();

// Lays the bar items out for a window (frame coordinates of its menu bar).
void LayoutMenuBar(Wnd* w);
raster::Rect MenuBarRect(Wnd* w);  // screen coordinates

}  // namespace win::user
