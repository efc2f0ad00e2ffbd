// The menu loop: while the user pulls menus down, the loop takes every
// message, moves the highlight with the keyboard and the mouse, and ends
// with a choice (posted to the menu's owner as WM_COMMAND or WM_SYSCOMMAND)
// or with nothing. Paint, timer and posted messages are dispatched as usual.
// The script's `menu` verb chooses by the texts shown.
#include <strings.h>

#include <cctype>

#include "win_internal.h"

namespace pm::wm {

namespace {

bool g_tracking = false;

bool Selectable(const MenuItemData& it) {
    return !(it.style & (MIS_SEPARATOR | MIS_STATIC)) && !(it.attr & MIA_DISABLED);
}

int Step(const std::vector<MenuItemData>& items, int from, int dir) {
    int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    for (int k = 1; k <= n; ++k) {
        int i = ((from + dir * k) % n + n) % n;
        if (Selectable(items[i])) return i;
    }
    return -1;
}

Wnd* OpenPulldown(Wnd* bar) {
    MenuData* md = MenuDataOf(bar);
    return md ? W(md->shown_submenu) : nullptr;
}

}  // namespace

bool MenuLoopActive() {
    return g_tracking;
}

void TrackMenu(Wnd* bar, int start, bool from_mouse) {
    if (g_tracking || !bar || !MenuDataOf(bar)) return;
    g_tracking = true;
    ModalLoop loop;
    loop.menu = true;
    PushModal(&loop);
    HWND hbar = bar->hwnd;
    OpenSubmenu(bar, start);
    if (Wnd* pd = OpenPulldown(bar); pd && !from_mouse)
        HiliteRow(pd, Step(MenuDataOf(pd)->items, -1, 1));
    bool done = false;
    while (!done) {
        QMSG q;
        FetchMessage(&q, 0, 0, 0, true, true);
        if (q.msg == WM_QUIT) {
            PostQuit();
            break;
        }
        if (!(bar = W(hbar))) break;
        MenuData* bd = MenuDataOf(bar);
        Wnd* pd = OpenPulldown(bar);
        MenuData* pdd = pd ? MenuDataOf(pd) : nullptr;
        int n = static_cast<int>(bd->items.size());
        switch (q.msg) {
            case WM_CHAR: {
                USHORT fs = SHORT1FROMMP(q.mp1), ch = SHORT1FROMMP(q.mp2), vk = SHORT2FROMMP(q.mp2);
                if (fs & KC_KEYUP) break;
                int cur = bd->selected < 0 ? 0 : bd->selected;
                if ((fs & KC_VIRTUALKEY) && vk == VK_ESC) {
                    if (pd && bd->bar) {
                        // The pull-down closes; the bar item stays chosen.
                        CloseSubmenus(bar);
                        bd->selected = cur;
                        bd->items[cur].attr |= MIA_HILITED;
                        WinInvalidateRect(hbar, nullptr, FALSE);
                        PaintNow(bar);
                    } else {
                        done = true;
                    }
                } else if ((fs & KC_VIRTUALKEY) && (vk == VK_LEFT || vk == VK_RIGHT) && bd->bar) {
                    int next = Step(bd->items, cur, vk == VK_LEFT ? -1 : 1);
                    if (next >= 0) {
                        OpenSubmenu(bar, next);
                        if (Wnd* p = OpenPulldown(bar))
                            HiliteRow(p, Step(MenuDataOf(p)->items, -1, 1));
                    }
                } else if ((fs & KC_VIRTUALKEY) && (vk == VK_UP || vk == VK_DOWN)) {
                    if (pdd)
                        HiliteRow(pd, Step(pdd->items,
                                           pdd->selected < 0 && vk == VK_UP ? 0 : pdd->selected,
                                           vk == VK_UP ? -1 : 1));
                    else if (n) {
                        CloseSubmenus(bar);
                        OpenSubmenu(bar, cur);
                        if (Wnd* p = OpenPulldown(bar))
                            HiliteRow(p, Step(MenuDataOf(p)->items, -1, 1));
                    }
                } else if ((fs & KC_VIRTUALKEY) && (vk == VK_NEWLINE || vk == VK_ENTER)) {
                    if (pdd && pdd->selected >= 0) {
                        ChooseItem(pd, pdd->items[pdd->selected], false);
                        done = true;
                    } else if (n && !bd->items[cur].submenu && Selectable(bd->items[cur])) {
                        ChooseItem(bar, bd->items[cur], false);
                        done = true;
                    } else if (n) {
                        OpenSubmenu(bar, cur);
                    }
                } else if ((fs & KC_CHAR) && ch) {
                    char c = static_cast<char>(std::tolower(ch));
                    const std::vector<MenuItemData>& items = pdd ? pdd->items : bd->items;
                    for (size_t i = 0; i < items.size(); ++i) {
                        if (MnemonicOf(items[i].text) != c || !Selectable(items[i])) continue;
                        if (pdd) {
                            ChooseItem(pd, items[i], false);
                            done = true;
                        } else if (items[i].submenu) {
                            OpenSubmenu(bar, static_cast<int>(i));
                            if (Wnd* p = OpenPulldown(bar))
                                HiliteRow(p, Step(MenuDataOf(p)->items, -1, 1));
                        } else {
                            ChooseItem(bar, items[i], false);
                            done = true;
                        }
                        break;
                    }
                }
                break;
            }
            case WM_MOUSEMOVE:
            case WM_BUTTON1DOWN:
            case WM_BUTTON1UP: {
                raster::Point sp{static_cast<int>(q.ptl.x),
                                 M().screen_h - 1 - static_cast<int>(q.ptl.y)};
                int on_bar = MenuItemAt(bar, sp);
                int on_pd = pd ? MenuItemAt(pd, sp) : -1;
                if (on_bar >= 0 && on_bar != bd->selected && (q.msg != WM_MOUSEMOVE || pd))
                    OpenSubmenu(bar, on_bar);
                else if (pd && on_pd >= 0 && Selectable(pdd->items[on_pd]) &&
                         pdd->selected != on_pd)
                    HiliteRow(pd, on_pd);
                if (q.msg == WM_BUTTON1UP && pd && on_pd >= 0 && Selectable(pdd->items[on_pd])) {
                    ChooseItem(pd, pdd->items[on_pd], true);
                    done = true;
                } else if (q.msg == WM_BUTTON1UP && on_bar >= 0 && !bd->items[on_bar].submenu &&
                           Selectable(bd->items[on_bar])) {
                    ChooseItem(bar, bd->items[on_bar], true);
                    done = true;
                } else if (q.msg == WM_BUTTON1DOWN && on_bar < 0 && on_pd < 0) {
                    done = true;
                }
                break;
            }
            case WM_BUTTON2DOWN:
            case WM_BUTTON2UP:
            case WM_BUTTON3DOWN:
            case WM_BUTTON3UP:
                break;
            default:
                WinDispatchMsg(0, &q);
                break;
        }
    }
    if ((bar = W(hbar))) CloseSubmenus(bar);
    PopModal(&loop);
    g_tracking = false;
}

bool ScriptMenu(Wnd* frame, const std::vector<std::string>& path, std::string& error) {
    Wnd* bar = Child(frame, FID_MENU);
    if (!bar || path.empty()) {
        error = "the window has no menu bar";
        return false;
    }
    Wnd* menu = bar;
    for (size_t k = 0; k < path.size(); ++k) {
        MenuData* md = MenuDataOf(menu);
        int found = -1;
        for (size_t i = 0; i < md->items.size(); ++i)
            if (strcasecmp(StripMnemonic(md->items[i].text).c_str(), path[k].c_str()) == 0) {
                found = static_cast<int>(i);
                break;
            }
        if (found < 0) {
            error = "no menu item \"" + path[k] + "\"";
            return false;
        }
        const MenuItemData& it = md->items[found];
        if (k + 1 == path.size()) {
            if (it.submenu && menu == bar) {
                // Only the bar item: its pull-down opens and stays down.
                WinPostMsg(bar->hwnd, kMenuTrack, MPFROMSHORT(found), 0);
                return true;
            }
            if (!Selectable(it)) {
                error = "menu item \"" + path[k] + "\" is disabled";
                return false;
            }
            ChooseItem(menu, it, false);
            return true;
        }
        if (!(menu = W(it.submenu))) {
            error = "menu item \"" + path[k] + "\" has no submenu";
            return false;
        }
    }
    return false;
}

}  // namespace pm::wm
