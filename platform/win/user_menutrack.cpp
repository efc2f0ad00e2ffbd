// The menu bar and the menu loop.
//
// The loop is modal: it reads the queue itself, keeps keyboard and mouse
// input for the menu and dispatches everything else (paints, timers,
// posted messages). A pulled-down menu is drawn straight on the screen over
// every window, after saving the pixels under it; closing it puts them back,
// so nothing below repaints. The loop ends by choosing an item (a posted
// WM_COMMAND, or WM_SYSCOMMAND for the system menu), by Escape, or by a
// click outside the menus.
#include <algorithm>
#include <cctype>
#include <strings.h>

#include "user_draw.h"
#include "user_menu.h"

namespace win::user {

using raster::Point;
using raster::Rect;
using raster::Region;

namespace {

constexpr int kSys = -2;  // bar "index" of the system menu box

struct Tracker {
    Wnd* owner = nullptr;
    HWND hwnd = nullptr;
    int bar = -1;           // selected bar item (kSys: system menu), -1 none
    HMENU popup = nullptr;  // the open drop-down
    Rect popup_rect;        // screen
    int sel = -1;           // selected item of the drop-down
    desktop::SavedBits saved;
    desktop::Node node;     // the drop-down's place in front of every window
    bool done = false;
    WORD chosen = 0;
    bool chose = false;
    bool chose_sys = false;
    bool button_down = false;
};

Tracker* g_track = nullptr;

int ItemHeight() { return M().char_h + 2; }
int SepHeight() { return M().char_h / 2; }

MenuObj* BarMenu(Wnd* w) { return w ? MO(w->menu) : nullptr; }

}  // namespace

bool MenuLoopActive() { return g_track != nullptr; }
bool SysMenuOpen(Wnd* w) { return g_track && g_track->owner == w && g_track->bar == kSys; }

// Items go left to right and wrap to a new row when the bar is full; items
// from the first MF_HELP one on sit at the right end of the last row.
static int LayoutBarItems(Wnd* w, int frame_width, bool store) {
    MenuObj* m = BarMenu(w);
    if (!m || !HasCaption(w->style) || (w->style & WS_CHILD)) return 0;
    const Metrics& mt = M();
    int b = (w->style & WS_THICKFRAME) ? mt.frame : mt.border;
    int left = b + mt.char_w / 2, right = frame_width - b - mt.char_w / 2;
    int top = b + mt.caption - mt.border;
    int x = left, row = 0;
    int help_at = -1;
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        int wd = TextWidth(ShownText(it.text), false) + mt.char_w * 2;
        if (x + wd > right && x > left) {
            x = left;
            ++row;
            help_at = -1;
        }
        if ((it.flags & MF_HELP) && help_at < 0) help_at = static_cast<int>(i);
        if (store) it.rect = Rect{x, top + row * mt.menu, x + wd, top + (row + 1) * mt.menu - 1};
        x += wd;
    }
    if (store && help_at >= 0) {
        int shift = right - m->items.back().rect.right;
        if (shift > 0)
            for (size_t i = help_at; i < m->items.size(); ++i) m->items[i].rect = m->items[i].rect.translated(shift, 0);
    }
    return row + 1;
}

int MenuBarRows(Wnd* w, int frame_width) { return LayoutBarItems(w, frame_width, false); }

void LayoutMenuBar(Wnd* w) { LayoutBarItems(w, w->node.frame.width(), true); }

void DrawMenuBarNow(Wnd* w) {
    Rect bar = MenuBarRect(w);
    MenuObj* m = BarMenu(w);
    if (bar.empty() || !m) return;
    LayoutMenuBar(w);
    Region clip = VisibleRegion(w, true);
    clip.intersect(Rect{bar.left, bar.top, bar.right, bar.bottom + 1});
    if (clip.empty()) return;
    Canvas c(w, true, &clip);
    Rect local = bar.translated(-w->node.frame.left, -w->node.frame.top);
    c.fill(local, SysColorRgb(COLOR_MENU));
    c.hline(local.left, local.right, local.bottom, kBlack);
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        bool grey = it.flags & (MF_GRAYED | MF_DISABLED);
        int ty = it.rect.top + (it.rect.height() - M().char_h) / 2;
        c.text(it.rect.left + M().char_w, ty, it.text.substr(0, it.text.find('\t')), grey ? kGrey : kBlack, false);
        if (g_track && g_track->owner == w && g_track->bar == static_cast<int>(i)) c.invert(it.rect);
    }
    Present();
}

namespace {

Rect PopupSize(MenuObj* m) {
    const Metrics& mt = M();
    int wl = 0, wr = 0, h = 0;
    for (const MenuItem& it : m->items) {
        if (it.flags & MF_SEPARATOR) {
            h += SepHeight();
            continue;
        }
        wl = std::max(wl, TextWidth(ShownText(it.text), false));
        std::string sc = ShortcutText(it.text);
        if (!sc.empty()) wr = std::max(wr, TextWidth(sc, false));
        h += ItemHeight();
    }
    int w = mt.char_w * 2 + wl + (wr ? mt.char_w * 3 + wr : 0) + mt.char_w;
    return Rect{0, 0, w + 2, h + 2};
}

void LayoutPopup(MenuObj* m, int width) {
    int y = 1;
    for (MenuItem& it : m->items) {
        int h = (it.flags & MF_SEPARATOR) ? SepHeight() : ItemHeight();
        it.rect = Rect{1, y, width - 1, y + h};
        y += h;
    }
}

void DrawPopup(Tracker& t) {
    MenuObj* m = MO(t.popup);
    if (!m) return;
    Rect r = t.popup_rect;
    Region clip(r);
    Canvas c({r.left, r.top}, clip);
    int w = r.width() - 2, h = r.height() - 2;  // 2 pixels of shadow at right and bottom
    Rect box{0, 0, w, h};
    c.fill(box, SysColorRgb(COLOR_MENU));
    c.frame(box, kBlack);
    c.fill(Rect{w, 2, w + 2, h + 2}, kBlack);
    c.fill(Rect{2, h, w + 2, h + 2}, kBlack);
    const Metrics& mt = M();
    for (size_t i = 0; i < m->items.size(); ++i) {
        const MenuItem& it = m->items[i];
        if (it.flags & MF_SEPARATOR) {
            c.hline(1, w - 1, it.rect.top + it.rect.height() / 2, kBlack);
            continue;
        }
        bool grey = it.flags & (MF_GRAYED | MF_DISABLED);
        raster::Rgb fg = grey ? kGrey : kBlack;
        int ty = it.rect.top + 1;
        if (it.flags & MF_CHECKED) {
            // A check mark in the left margin.
            int x0 = it.rect.left + 2, yb = it.rect.top + it.rect.height() / 2 + 3;
            for (int k = 0; k < 3; ++k) c.fill(Rect{x0 + k, yb - 3 + k, x0 + k + 2, yb - 1 + k}, kBlack);
            for (int k = 0; k < 6; ++k) c.fill(Rect{x0 + 3 + k, yb - 2 - k, x0 + 5 + k, yb - k}, kBlack);
        }
        std::string main = it.text.substr(0, it.text.find('\t'));
        c.text(it.rect.left + mt.char_w * 2, ty, main, fg, false);
        std::string sc = ShortcutText(it.text);
        if (!sc.empty()) c.text(it.rect.right - mt.char_w - TextWidth(sc, false), ty, sc, fg, false, false);
        if (static_cast<int>(i) == t.sel) c.invert(it.rect);
    }
    Present();
}

void ClosePopup(Tracker& t) {
    if (!t.popup) return;
    P().hide();
    // Something below changed while the menu was up: repaint instead of
    // putting stale pixels back.
    bool stale = t.node.frame_dirty || !t.node.update.empty();
    D().detach_overlay(t.node);
    GeometryChanged();
    if (stale) D().expose(Region(t.popup_rect));
    else desktop::restore_bits(Screen(), t.saved);
    t.saved = {};
    t.popup = nullptr;
    t.sel = -1;
    Present();
}

HMENU BarPopup(Tracker& t, int index) {
    if (index == kSys) return SystemMenuOf(t.owner);
    MenuObj* m = BarMenu(t.owner);
    if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return nullptr;
    return m->items[index].popup;
}

Rect BarItemScreen(Tracker& t, int index) {
    Wnd* w = t.owner;
    if (index == kSys) {
        int s = M().caption - 1;
        Rect f = w->node.frame;
        int b = (w->style & WS_THICKFRAME) ? M().frame : M().border;
        return Rect{f.left + b, f.top + b, f.left + b + s, f.top + b + s - 1};
    }
    MenuObj* m = BarMenu(w);
    return m->items[index].rect.translated(w->node.frame.left, w->node.frame.top);
}

void SelectBar(Tracker& t, int index, bool open) {
    if (t.bar == index && (t.popup != nullptr) == open) return;
    ClosePopup(t);
    bool sys = t.bar == kSys || index == kSys;
    t.bar = index;
    if (sys && g_track == &t) DrawFrame(t.owner);
    else DrawMenuBarNow(t.owner);
    if (!open || index == -1) return;
    HMENU pm = BarPopup(t, index);
    MenuObj* m = MO(pm);
    if (!m) return;
    Send(t.owner, WM_INITMENUPOPUP, HandleToWord(pm), MAKELONG(index == kSys ? 0 : index, index == kSys ? 1 : 0));
    if (!W(t.hwnd)) {
        t.done = true;
        return;
    }
    Rect size = PopupSize(m);
    Rect item = BarItemScreen(t, index);
    Rect r = size.translated(item.left, item.bottom + 1);
    const Metrics& mt = M();
    if (r.right > mt.screen_w) r = r.translated(mt.screen_w - r.right, 0);
    if (r.left < 0) r = r.translated(-r.left, 0);
    LayoutPopup(m, size.width() - 2);
    P().hide();
    t.popup = pm;
    t.popup_rect = r;
    t.sel = -1;
    t.saved = desktop::save_bits(Screen(), r);
    D().attach_overlay(t.node, r);
    GeometryChanged();
    DrawPopup(t);
}

bool Selectable(const MenuItem& it) { return !(it.flags & MF_SEPARATOR); }

void SelectItem(Tracker& t, int i) {
    if (t.sel == i) return;
    t.sel = i;
    if (MenuObj* m = MO(t.popup)) {
        if (i >= 0 && i < static_cast<int>(m->items.size()))
            Send(t.owner, WM_MENUSELECT, m->items[i].id, MAKELONG(m->items[i].flags, HandleToWord(t.popup)));
    }
    DrawPopup(t);
}

void Choose(Tracker& t, HMENU menu, int index) {
    MenuObj* m = MO(menu);
    if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return;
    const MenuItem& it = m->items[index];
    if (it.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) return;
    if (it.popup) return;
    t.chosen = it.id;
    t.chose = true;
    t.chose_sys = m->system;
    t.done = true;
}

int BarCount(Tracker& t) {
    MenuObj* m = BarMenu(t.owner);
    return m ? static_cast<int>(m->items.size()) : 0;
}

bool HasSysMenu(Tracker& t) { return (t.owner->style & WS_SYSMENU) && HasCaption(t.owner->style); }

void StepItem(Tracker& t, int dir);

void StepBar(Tracker& t, int dir) {
    int n = BarCount(t);
    // The order around the bar: system menu, items 0..n-1.
    std::vector<int> order;
    if (HasSysMenu(t)) order.push_back(kSys);
    for (int i = 0; i < n; ++i) order.push_back(i);
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), t.bar);
    int pos = it == order.end() ? 0 : static_cast<int>(it - order.begin());
    pos = (pos + dir + static_cast<int>(order.size())) % static_cast<int>(order.size());
    bool open = t.popup != nullptr;
    SelectBar(t, order[pos], open);
    if (open && t.popup) StepItem(t, 1);
}

void StepItem(Tracker& t, int dir) {
    MenuObj* m = MO(t.popup);
    if (!m || m->items.empty()) return;
    int n = static_cast<int>(m->items.size());
    int i = t.sel;
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
        if (Selectable(m->items[i])) break;
    }
    SelectItem(t, i);
}

int MnemonicIndex(MenuObj* m, char ch) {
    if (!m) return -1;
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (size_t i = 0; i < m->items.size(); ++i)
        if (MnemonicOf(m->items[i].text) == ch) return static_cast<int>(i);
    return -1;
}

void Key(Tracker& t, WORD vk) {
    switch (vk) {
        case VK_ESCAPE:
            if (t.popup && t.bar != kSys) ClosePopup(t);
            else t.done = true;
            return;
        case VK_MENU:
        case VK_F10: t.done = true; return;
        case VK_LEFT: StepBar(t, -1); return;
        case VK_RIGHT: StepBar(t, 1); return;
        case VK_DOWN:
            if (!t.popup) SelectBar(t, t.bar, true);
            StepItem(t, 1);
            return;
        case VK_UP:
            if (t.popup) StepItem(t, -1);
            return;
        case VK_RETURN:
            if (t.popup && t.sel >= 0) Choose(t, t.popup, t.sel);
            else if (!t.popup && t.bar >= 0) {
                MenuObj* m = BarMenu(t.owner);
                if (m->items[t.bar].popup) {
                    SelectBar(t, t.bar, true);
                    StepItem(t, 1);
                } else {
                    Choose(t, t.owner->menu, t.bar);
                }
            } else if (!t.popup && t.bar == kSys) {
                SelectBar(t, kSys, true);
                StepItem(t, 1);
            }
            return;
        default: break;
    }
    char ch = 0;
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) ch = static_cast<char>(vk);
    if (!ch) return;
    if (t.popup) {
        int i = MnemonicIndex(MO(t.popup), ch);
        if (i >= 0) {
            SelectItem(t, i);
            Choose(t, t.popup, i);
        }
        return;
    }
    int i = MnemonicIndex(BarMenu(t.owner), ch);
    if (i < 0) return;
    MenuObj* m = BarMenu(t.owner);
    if (m->items[i].popup) {
        SelectBar(t, i, true);
        StepItem(t, 1);
    } else {
        Choose(t, t.owner->menu, i);
    }
}

int BarItemAt(Tracker& t, Point sp) {
    if (HasSysMenu(t) && BarItemScreen(t, kSys).contains(sp)) return kSys;
    MenuObj* m = BarMenu(t.owner);
    if (!m || !MenuBarRect(t.owner).contains(sp)) return -1;
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].rect.translated(t.owner->node.frame.left, t.owner->node.frame.top).contains(sp))
            return static_cast<int>(i);
    return -1;
}

int PopupItemAt(Tracker& t, Point sp) {
    MenuObj* m = MO(t.popup);
    if (!m || !t.popup_rect.contains(sp)) return -1;
    Point p{sp.x - t.popup_rect.left, sp.y - t.popup_rect.top};
    for (size_t i = 0; i < m->items.size(); ++i)
        if (m->items[i].rect.contains(p)) return Selectable(m->items[i]) ? static_cast<int>(i) : -1;
    return -1;
}

void Mouse(Tracker& t, unsigned msg, Point sp) {
    bool down = msg == WM_LBUTTONDOWN || msg == WM_NCLBUTTONDOWN;
    bool up = msg == WM_LBUTTONUP || msg == WM_NCLBUTTONUP;
    if (down) t.button_down = true;
    int bi = BarItemAt(t, sp);
    int pi = PopupItemAt(t, sp);
    if (bi != -1 && (down || t.button_down)) {
        if (bi != t.bar || !t.popup) {
            MenuObj* m = BarMenu(t.owner);
            if (bi == kSys || (m && m->items[bi].popup)) SelectBar(t, bi, true);
            else SelectBar(t, bi, false);
        }
    }
    if (t.popup && (t.button_down || pi >= 0) && pi != t.sel && (pi >= 0 || t.button_down)) SelectItem(t, pi);
    if (up) {
        t.button_down = false;
        if (pi >= 0) Choose(t, t.popup, pi);
        else if (bi >= 0 && !BarPopup(t, bi)) Choose(t, t.owner->menu, bi);
        else if (bi == -1 && !t.popup_rect.contains(sp)) t.done = true;
    } else if (down && bi == -1 && pi == -1 && !(t.popup && t.popup_rect.contains(sp))) {
        t.done = true;
    }
}

// Runs the loop until an item is chosen or the menu is left.
void RunLoop(Tracker& t) {
    Tracker* outer = g_track;
    g_track = &t;
    ModalLoop modal;
    modal.menu = true;
    PushModal(&modal);
    HWND prev_capture = SetCapture(t.hwnd);
    if (!t.done) {
        // With its highlight, now that the loop is the current one.
        if (t.bar == kSys) DrawFrame(t.owner);
        else DrawMenuBarNow(t.owner);
    }
    while (!t.done && W(t.hwnd)) {
        MSG msg;
        FetchMessage(&msg, nullptr, 0, 0, true, true);
        if (t.done) break;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(msg.wParam);
            break;
        }
        unsigned m = msg.message;
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
            Key(t, msg.wParam);
        } else if (m == WM_KEYUP || m == WM_SYSKEYUP || m == WM_CHAR || m == WM_SYSCHAR) {
        } else if ((m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCLBUTTONDBLCLK)) {
            Mouse(t, m, {msg.pt.x, msg.pt.y});
        } else if (m == WM_NULL && msg.hwnd == t.hwnd) {
        } else {
            DispatchMessage(&msg);
        }
    }
    if (W(t.hwnd)) SetCapture(prev_capture);
    ClosePopup(t);
    t.bar = -1;
    g_track = outer;
    PopModal(&modal);
    if (Wnd* w = W(t.hwnd)) {
        DrawFrame(w);
        if (t.chose) PostMessage(t.hwnd, t.chose_sys ? WM_SYSCOMMAND : WM_COMMAND, t.chosen, 0);
    }
}

void Begin(Tracker& t, Wnd* w) {
    t.owner = w;
    t.hwnd = w->hwnd;
    Send(w, WM_INITMENU, HandleToWord(w->menu ? w->menu : SystemMenuOf(w)), 0);
}

}  // namespace

bool MenuKey(Wnd* w, unsigned, WORD, LONG lp) {
    if (g_track) return false;
    w = TopLevelOf(w);
    if (!w) return false;
    Tracker t;
    Begin(t, w);
    if (!W(t.hwnd)) return false;
    if (lp == ' ') {
        if (!HasSysMenu(t)) return false;
        SelectBar(t, kSys, true);
    } else if (lp) {
        int i = MnemonicIndex(BarMenu(w), static_cast<char>(lp));
        if (i < 0) {
            MessageBeep(0);
            return false;
        }
        MenuObj* m = BarMenu(w);
        if (m->items[i].popup) {
            SelectBar(t, i, true);
            StepItem(t, 1);
        } else {
            PostMessage(w->hwnd, WM_COMMAND, m->items[i].id, 0);
            return true;
        }
    } else {
        if (BarCount(t) > 0) SelectBar(t, 0, false);
        else if (HasSysMenu(t)) SelectBar(t, kSys, false);
        else return false;
    }
    RunLoop(t);
    return true;
}

void TrackMenuFromMouse(Wnd* w, Point sp, bool sys) {
    if (g_track) return;
    w = TopLevelOf(w);
    Tracker t;
    Begin(t, w);
    if (!W(t.hwnd)) return;
    t.button_down = true;
    if (sys) SelectBar(t, kSys, true);
    else {
        int bi = BarItemAt(t, sp);
        if (bi < 0) return;
        MenuObj* m = BarMenu(w);
        if (bi >= 0 && !m->items[bi].popup) {
            // A command on the bar itself: chosen on release, but simply now here.
            PostMessage(w->hwnd, WM_COMMAND, m->items[bi].id, 0);
            return;
        }
        SelectBar(t, bi, true);
    }
    RunLoop(t);
}

// ---- Script: choosing by the texts shown ------------------------------------

static bool SameText(const std::string& item, const std::string& want) {
    std::string a = ShownText(item), b = want;
    auto trim = [](std::string& s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    };
    trim(a);
    trim(b);
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

static int FindText(MenuObj* m, const std::string& text) {
    if (!m) return -1;
    for (size_t i = 0; i < m->items.size(); ++i)
        if (!(m->items[i].flags & MF_SEPARATOR) && SameText(m->items[i].text, text)) return static_cast<int>(i);
    return -1;
}

bool ScriptMenu(Wnd* w, const std::vector<std::string>& path, std::string& error) {
    if (path.empty()) return false;
    if (g_track) {
        // A menu is open: go on from there.
        Tracker& t = *g_track;
        w = t.owner;
        int bi = FindText(BarMenu(w), path[0]);
        bool sys = bi < 0 && (strcasecmp(path[0].c_str(), "System") == 0);
        if (bi < 0 && !sys) {
            error = "no menu \"" + path[0] + "\" in the menu bar";
            return false;
        }
        int index = sys ? kSys : bi;
        if (path.size() == 1) {
            if (BarPopup(t, index)) SelectBar(t, index, true);
            else Choose(t, w->menu, index);
        } else {
            if (t.bar != index || !t.popup) SelectBar(t, index, true);
            int i = FindText(MO(t.popup), path[1]);
            if (i < 0) {
                error = "no item \"" + path[1] + "\" in menu \"" + path[0] + "\"";
                return false;
            }
            SelectItem(t, i);
            Choose(t, t.popup, i);
            if (!t.chose) {
                error = "menu item \"" + path[1] + "\" is disabled";
                return false;
            }
        }
        PostMessage(t.hwnd, WM_NULL, 0, 0);  // wakes the loop
        return true;
    }
    w = TopLevelOf(w);
    if (!w) {
        error = "no window to choose a menu item in";
        return false;
    }
    int bi = FindText(BarMenu(w), path[0]);
    bool sys = bi < 0 && (strcasecmp(path[0].c_str(), "System") == 0 || w->sysmenu || HasCaption(w->style));
    int si = -1;
    if (bi < 0 && sys && path.size() == 1) si = FindText(MO(SystemMenuOf(w)), path[0]);
    if (bi < 0 && si >= 0) {
        Send(w, WM_INITMENU, HandleToWord(SystemMenuOf(w)), 0);
        PostMessage(w->hwnd, WM_SYSCOMMAND, MO(SystemMenuOf(w))->items[si].id, 0);
        return true;
    }
    if (bi < 0 && strcasecmp(path[0].c_str(), "System") != 0) {
        error = "no menu \"" + path[0] + "\" in the menu bar";
        return false;
    }
    int index = bi < 0 ? kSys : bi;
    Tracker t;
    Begin(t, w);
    if (!W(t.hwnd)) return false;
    if (!BarPopup(t, index)) {
        PostMessage(w->hwnd, WM_COMMAND, BarMenu(w)->items[index].id, 0);
        return true;
    }
    SelectBar(t, index, true);
    if (path.size() >= 2) {
        int i = FindText(MO(t.popup), path[1]);
        if (i < 0) {
            ClosePopup(t);
            t.bar = -1;
            DrawMenuBarNow(w);
            error = "no item \"" + path[1] + "\" in menu \"" + path[0] + "\"";
            return false;
        }
        SelectItem(t, i);
        Choose(t, t.popup, i);
        if (!t.chose) {
            ClosePopup(t);
            t.bar = -1;
            DrawMenuBarNow(w);
            error = "menu item \"" + path[1] + "\" is disabled";
            return false;
        }
    }
    RunLoop(t);  // returns at once when chosen; otherwise the menu stays up for the script
    return true;
}

}  // namespace win::user
