// The menu bar and the menu loop: a translation onto ui::MenuTracker.
//
// The loop is modal: it reads the queue itself, keeps keyboard and mouse
// input for the menu and dispatches everything else (paints, timers,
// posted messages). A pulled-down menu is drawn straight on the screen over
// every window, after saving the pixels under it; closing it puts them back,
// so nothing below repaints. The loop ends by choosing an item (a posted
// WM_COMMAND, or WM_SYSCOMMAND for the system menu), by Escape, or by a
// click outside the menus. What the keys and the mouse do to the selection
// is the tracker's; this file gives it the window's menus, the screen and
// the messages (WM_INITMENUPOPUP, WM_MENUSELECT).
#include <strings.h>

#include <algorithm>

#include "ui/menu_tracker.h"
#include "user_control.h"
#include "user_menu.h"

namespace win::user {

using raster::Point;
using raster::Rect;
using raster::Region;

namespace {

constexpr int kSys = ui::kSystem;

MenuObj* BarMenu(Wnd* w) {
    return w ? MO(w->menu) : nullptr;
}
bool HasSysMenuBox(Wnd* w) {
    return (w->style & WS_SYSMENU) && HasCaption(w->style);
}

struct Tracker;
Tracker* g_track = nullptr;

// The window's side of a tracker: its menus, its bar, the screen.
struct Tracker : ui::MenuHost {
    Wnd* owner = nullptr;
    HWND hwnd = nullptr;
    desktop::SavedBits saved;
    desktop::Node node;  // the drop-down's place in front of every window
    ui::MenuTracker t;

    explicit Tracker(Wnd* w) : owner(w), hwnd(w->hwnd), t(*this, Look(), WinMenuBits()) {}

    ui::Menu* bar_menu() override { return BarMenu(owner); }
    bool has_system_menu() override { return HasSysMenuBox(owner); }
    ui::Menu* popup_of(int index) override {
        if (index == kSys) return MO(SystemMenuOf(owner));
        MenuObj* m = BarMenu(owner);
        if (!m || index < 0 || index >= static_cast<int>(m->items.size())) return nullptr;
        return MO(Sub(m->items[index]));
    }
    Rect bar_rect() override { return MenuBarRect(owner); }
    Rect bar_item_rect(int index) override {
        if (index == kSys) {
            int s = M().caption - 1;
            Rect f = owner->node.frame;
            int b = (owner->style & WS_THICKFRAME) ? M().frame : M().border;
            return Rect{f.left + b, f.top + b, f.left + b + s, f.top + b + s - 1};
        }
        return BarMenu(owner)->items[index].rect.translated(owner->node.frame.left,
                                                            owner->node.frame.top);
    }
    Rect screen() override { return Rect{0, 0, M().screen_w, M().screen_h}; }
    bool opening(ui::Menu& m, int index) override {
        Send(owner, WM_INITMENUPOPUP, HandleToWord(HandleOf(m)),
             MAKELONG(index == kSys ? 0 : index, index == kSys ? 1 : 0));
        return W(hwnd) != nullptr;
    }
    void show_popup(ui::Menu& m, const Rect& r) override {
        P().hide();
        saved = desktop::save_bits(Screen(), r);
        D().attach_overlay(node, r);
        GeometryChanged();
        draw_popup(m, r, -1);
    }
    void hide_popup(const Rect& r) override {
        P().hide();
        // Something below changed while the menu was up: repaint instead of
        // putting stale pixels back.
        bool stale = node.frame_dirty || !node.update.empty();
        D().detach_overlay(node);
        GeometryChanged();
        if (stale)
            D().expose(Region(r));
        else
            desktop::restore_bits(Screen(), saved);
        saved = {};
        Present();
    }
    void draw_popup(ui::Menu& m, const Rect& r, int selected) override {
        Canvas c({r.left, r.top}, Region(r));
        ui::draw_popup(c, Look(), m, WinMenuBits(), Rect{0, 0, r.width(), r.height()}, selected);
        Present();
    }
    void draw_bar(bool system_box) override {
        if (system_box && g_track == this)
            DrawFrame(owner);
        else
            DrawMenuBarNow(owner);
    }
    void highlighted(ui::Menu& m, int i) override {
        Send(owner, WM_MENUSELECT, m.items[i].id,
             MAKELONG(m.items[i].flags, HandleToWord(HandleOf(m))));
    }
};

ui::MouseIn::Kind MouseKind(unsigned msg) {
    if (msg == WM_LBUTTONDOWN || msg == WM_NCLBUTTONDOWN) return ui::MouseIn::Down;
    if (msg == WM_LBUTTONUP || msg == WM_NCLBUTTONUP) return ui::MouseIn::Up;
    return ui::MouseIn::Move;
}

}  // namespace

bool MenuLoopActive() {
    return g_track != nullptr;
}
bool SysMenuOpen(Wnd* w) {
    return g_track && g_track->owner == w && g_track->t.bar() == kSys;
}

const ui::MenuBits& WinMenuBits() {
    static const ui::MenuBits bits{MF_GRAYED | MF_DISABLED, MF_GRAYED | MF_DISABLED, MF_CHECKED,
                                   MF_SEPARATOR, MF_HELP};
    return bits;
}

// Items go left to right and wrap to a new row when the bar is full; items
// from the first MF_HELP one on sit at the right end of the last row.
static int LayoutBarItems(Wnd* w, int frame_width, bool store) {
    MenuObj* m = BarMenu(w);
    if (!m || !HasCaption(w->style) || (w->style & WS_CHILD)) return 0;
    const Metrics& mt = M();
    int b = (w->style & WS_THICKFRAME) ? mt.frame : mt.border;
    int left = b + mt.char_w / 2, right = frame_width - b - mt.char_w / 2;
    int top = b + mt.caption - mt.border;
    return ui::layout_bar(*m, Look(), WinMenuBits(), left, right, top, mt.menu, store);
}

int MenuBarRows(Wnd* w, int frame_width) {
    return LayoutBarItems(w, frame_width, false);
}

void LayoutMenuBar(Wnd* w) {
    LayoutBarItems(w, w->node.frame.width(), true);
}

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
    int selected = g_track && g_track->owner == w ? g_track->t.bar() : -1;
    ui::draw_bar(c, Look(), *m, WinMenuBits(), local, selected);
    Present();
}

namespace {

// Runs the loop until an item is chosen or the menu is left.
void RunLoop(Tracker& t) {
    Tracker* outer = g_track;
    g_track = &t;
    ModalLoop modal;
    modal.menu = true;
    PushModal(&modal);
    HWND prev_capture = SetCapture(t.hwnd);
    if (!t.t.done()) {
        // With its highlight, now that the loop is the current one.
        if (t.t.bar() == kSys)
            DrawFrame(t.owner);
        else
            DrawMenuBarNow(t.owner);
    }
    while (!t.t.done() && W(t.hwnd)) {
        MSG msg;
        FetchMessage(&msg, nullptr, 0, 0, true, true);
        if (t.t.done()) break;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(msg.wParam);
            break;
        }
        unsigned m = msg.message;
        if (m == WM_KEYDOWN || m == WM_SYSKEYDOWN) {
            t.t.key(KeyFromVk(msg.wParam, false));
        } else if (m == WM_KEYUP || m == WM_SYSKEYUP || m == WM_CHAR || m == WM_SYSCHAR) {
        } else if ((m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
                   (m >= WM_NCMOUSEMOVE && m <= WM_NCLBUTTONDBLCLK)) {
            t.t.mouse(MouseKind(m), {msg.pt.x, msg.pt.y});
        } else if (m == WM_NULL && msg.hwnd == t.hwnd) {
        } else {
            DispatchMessage(&msg);
        }
    }
    if (W(t.hwnd)) SetCapture(prev_capture);
    t.t.close_popup();
    g_track = outer;
    PopModal(&modal);
    if (Wnd* w = W(t.hwnd)) {
        t.t.forget_bar();
        DrawFrame(w);
        if (t.t.chose())
            PostMessage(t.hwnd, t.t.chose_system() ? WM_SYSCOMMAND : WM_COMMAND, t.t.chosen(), 0);
    }
}

void Begin(Wnd* w) {
    Send(w, WM_INITMENU, HandleToWord(w->menu ? w->menu : SystemMenuOf(w)), 0);
}

}  // namespace

bool MenuKey(Wnd* w, unsigned, WORD, LONG lp) {
    if (g_track) return false;
    w = TopLevelOf(w);
    if (!w) return false;
    Begin(w);
    if (!(w = W(w->hwnd))) return false;
    Tracker t(w);
    if (lp == ' ') {
        if (!HasSysMenuBox(w)) return false;
        t.t.select_bar(kSys, true);
    } else if (lp) {
        MenuObj* m = BarMenu(w);
        int i = m ? ui::mnemonic_item(*m, static_cast<char>(lp), '&') : -1;
        if (i < 0) {
            MessageBeep(0);
            return false;
        }
        if (m->items[i].popup) {
            t.t.select_bar(i, true);
            t.t.step_item(1);
        } else {
            PostMessage(w->hwnd, WM_COMMAND, m->items[i].id, 0);
            return true;
        }
    } else {
        MenuObj* m = BarMenu(w);
        if (m && !m->items.empty())
            t.t.select_bar(0, false);
        else if (HasSysMenuBox(w))
            t.t.select_bar(kSys, false);
        else
            return false;
    }
    RunLoop(t);
    return true;
}

void TrackMenuFromMouse(Wnd* w, Point sp, bool sys) {
    if (g_track) return;
    w = TopLevelOf(w);
    Begin(w);
    if (!(w = W(w->hwnd))) return;
    Tracker t(w);
    t.t.set_button_down(true);
    if (sys) {
        t.t.select_bar(kSys, true);
    } else {
        int bi = t.t.bar_item_at(sp);
        if (bi < 0) return;
        MenuObj* m = BarMenu(w);
        if (!m->items[bi].popup) {
            // A command on the bar itself: chosen on release, but simply now here.
            PostMessage(w->hwnd, WM_COMMAND, m->items[bi].id, 0);
            return;
        }
        t.t.select_bar(bi, true);
    }
    RunLoop(t);
}

// ---- Script: choosing by the texts shown ------------------------------------

bool ScriptMenu(Wnd* w, const std::vector<std::string>& path, std::string& error) {
    if (path.empty()) return false;
    const ui::MenuBits& bits = WinMenuBits();
    auto find = [&](ui::Menu* m, const std::string& text) {
        return m ? ui::find_item(*m, text, '&', bits) : -1;
    };
    if (g_track) {
        // A menu is open: go on from there.
        ui::MenuTracker& t = g_track->t;
        w = g_track->owner;
        int bi = find(BarMenu(w), path[0]);
        bool sys = bi < 0 && (strcasecmp(path[0].c_str(), "System") == 0);
        if (bi < 0 && !sys) {
            error = "no menu \"" + path[0] + "\" in the menu bar";
            return false;
        }
        int index = sys ? kSys : bi;
        if (path.size() == 1) {
            if (g_track->popup_of(index))
                t.select_bar(index, true);
            else
                t.choose(BarMenu(w), index);
        } else {
            if (t.bar() != index || !t.popup()) t.select_bar(index, true);
            int i = find(t.popup(), path[1]);
            if (i < 0) {
                error = "no item \"" + path[1] + "\" in menu \"" + path[0] + "\"";
                return false;
            }
            t.select_item(i);
            t.choose(t.popup(), i);
            if (!t.chose()) {
                error = "menu item \"" + path[1] + "\" is disabled";
                return false;
            }
        }
        PostMessage(g_track->hwnd, WM_NULL, 0, 0);  // wakes the loop
        return true;
    }
    w = TopLevelOf(w);
    if (!w) {
        error = "no window to choose a menu item in";
        return false;
    }
    int bi = find(BarMenu(w), path[0]);
    bool sys = bi < 0 &&
               (strcasecmp(path[0].c_str(), "System") == 0 || w->sysmenu || HasCaption(w->style));
    int si = -1;
    if (bi < 0 && sys && path.size() == 1) si = find(MO(SystemMenuOf(w)), path[0]);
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
    Begin(w);
    if (!(w = W(w->hwnd))) return false;
    Tracker tr(w);
    ui::MenuTracker& t = tr.t;
    if (!tr.popup_of(index)) {
        PostMessage(w->hwnd, WM_COMMAND, BarMenu(w)->items[index].id, 0);
        return true;
    }
    t.select_bar(index, true);
    if (path.size() >= 2) {
        int i = find(t.popup(), path[1]);
        bool found = i >= 0;
        if (found) {
            t.select_item(i);
            t.choose(t.popup(), i);
        }
        if (!t.chose()) {
            t.close_popup();
            t.select_bar(-1, false);
            error = found ? "menu item \"" + path[1] + "\" is disabled"
                          : "no item \"" + path[1] + "\" in menu \"" + path[0] + "\"";
            return false;
        }
    }
    RunLoop(tr);  // returns at once when chosen; otherwise the menu stays up for the script
    return true;
}

}  // namespace win::user
