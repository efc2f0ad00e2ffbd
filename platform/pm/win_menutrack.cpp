// The menu loop, as a translation onto the shared menu tracker: while the
// user pulls menus down, the loop takes every message, hands keys and mouse
// points to the tracker, and carries out what it asks through MenuHost --
// PM's pull-downs are windows, shown over saved screen bits -- until an item
// is chosen (posted to the frame as WM_COMMAND, WM_SYSCOMMAND or WM_HELP by
// the item's style) or the menu is left. Paint, timer and posted messages
// are dispatched as usual. The script's `menu` verb chooses by the texts shown.
#include <strings.h>

#include "ui/menu_tracker.h"
#include "win_control.h"
#include "win_draw.h"
#include "win_internal.h"

namespace pm::wm {

namespace {

// Set for the whole of TrackMenu. Messages dispatched inside the loop run window procedures that
// could ask for a menu again, and this flag makes such a nested call return at once.
bool g_tracking = false;

bool Selectable(const MenuItemData& it) {
    return !(it.style & (MIS_SEPARATOR | MIS_STATIC)) && !(it.attr & MIA_DISABLED);
}

// One frame's bar and system menu during a menu loop.
class PmMenuHost : public ui::MenuHost {
  public:
    // Windows are kept as handles, not pointers: program code runs during the loop and may destroy
    // any of them, so each use looks the handle up again with W() and copes with null.
    explicit PmMenuHost(Wnd* frame) : frame_(frame->hwnd) {
        if (Wnd* b = Child(frame, FID_MENU)) bar_ = b->hwnd;
        if (Wnd* s = Child(frame, FID_SYSMENU)) sys_ = s->hwnd;
        Refresh();
    }
    void set_tracker(ui::MenuTracker* t) { t_ = t; }
    bool alive() const { return W(frame_) != nullptr; }
    HWND bar_window() const { return bar_; }
    HWND sys_window() const { return sys_; }

    ui::Menu* bar_menu() override { return &bar_menu_; }
    bool has_system_menu() override { return W(sys_) && SysPulldown(); }
    // The pointers handed out lead into members that Refresh sizes once, at construction. Resizing
    // popups_ later would leave the tracker with dangling ones.
    ui::Menu* popup_of(int i) override {
        if (i == ui::kSystem) return SysPulldown() ? &sys_popup_ : nullptr;
        if (i < 0 || i >= static_cast<int>(bar_menu_.items.size()) || !bar_menu_.items[i].popup)
            return nullptr;
        return &popups_[i];
    }
    raster::Rect bar_rect() override { return W(bar_) ? W(bar_)->node.frame : raster::Rect{}; }
    raster::Rect bar_item_rect(int i) override {
        if (i == ui::kSystem) return W(sys_) ? W(sys_)->node.frame : raster::Rect{};
        Wnd* b = W(bar_);
        MenuData* md = MenuDataOf(b);
        if (!md || i < 0 || i >= static_cast<int>(md->items.size())) return {};
        LayoutMenu(b);
        // Item rectangles are relative to the bar, while the tracker works in screen points. With
        // the bar's top at 50, an item bottom of 20 becomes 70, and 69 after the adjustment below.
        raster::Rect r = md->items[i].rect.translated(b->node.frame.left, b->node.frame.top);
        r.bottom -= 1;  // the tracker puts the pull-down a pixel below the item
        return r;
    }
    raster::Rect screen() override { return D().screen_rect(); }
    bool opening(ui::Menu& m, int i) override {
        Wnd* pd = PulldownOf(i);
        if (!pd) return false;
        opening_ = pd->hwnd;
        // This comes before WM_INITMENU, so the program has the last word on the items' state.
        OfferSysCommands(pd);  // the system menu follows the frame's state
        if (Wnd* f = W(frame_)) Send(f, WM_INITMENU, MPFROMSHORT(pd->id), MPFROMHWND(pd->hwnd));
        // The program's WM_INITMENU handler may have destroyed the frame or the pull-down, so the
        // old pointer is dropped and the window looked up afresh.
        if (!alive() || !(pd = W(opening_))) return false;
        m = PmSharedMenu(MenuDataOf(pd));  // the program may have changed it
        return true;
    }
    void show_popup(ui::Menu& m, const raster::Rect& r) override {
        Wnd* pd = W(opening_);
        if (!pd) return;
        pd->node.frame = pd->node.client = r;
        MenuData* md = MenuDataOf(pd);
        // The rows laid out in the tracker's copy go back to the window's own items, so both use
        // the same geometry. The shorter list bounds the copy in case the counts differ.
        for (size_t k = 0; k < md->items.size() && k < m.items.size(); ++k)
            md->items[k].rect = m.items[k].rect;
        HoldingMenuShows(pd);
        ShowPulldown(pd, true);
        shown_ = pd->hwnd;
    }
    void hide_popup(const raster::Rect&) override {
        if (Wnd* pd = W(shown_)) ShowPulldown(pd, false);
        shown_ = 0;
    }
    void draw_popup(ui::Menu&, const raster::Rect&, int selected) override {
        if (Wnd* pd = W(shown_)) HiliteRow(pd, selected);
    }
    // The highlight is rebuilt from the tracker's current bar item: if bar() is 2, item 2 gains
    // MIA_HILITED and the others lose it. A negative value leaves no item selected.
    void draw_bar(bool) override {
        Wnd* b = W(bar_);
        MenuData* md = MenuDataOf(b);
        if (!md || !t_) return;
        for (size_t k = 0; k < md->items.size(); ++k) {
            bool on = static_cast<int>(k) == t_->bar();
            md->items[k].attr = static_cast<USHORT>(on ? (md->items[k].attr | MIA_HILITED)
                                                       : (md->items[k].attr & ~MIA_HILITED));
        }
        md->selected = t_->bar() >= 0 ? t_->bar() : -1;
        WinInvalidateRect(bar_, nullptr, FALSE);
        PaintNow(b);
    }
    void highlighted(ui::Menu&, int) override {}

    // The style of the chosen item (bar, its pull-downs or the system menu).
    USHORT StyleOf(USHORT id, bool system) {
        // The menu the choice came from is asked first, since the same id may occur in both with
        // different styles; the other is only a fallback. TRUE extends the search into submenus.
        for (HWND h : {system ? sys_ : bar_, system ? bar_ : sys_}) {
            MENUITEM mi{};
            if (W(h) && WinSendMsg(h, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), MPFROMP(&mi)))
                return mi.afStyle;
        }
        // An id found in neither menu counts as plain text, which TrackMenu turns into WM_COMMAND.
        return MIS_TEXT;
    }

  private:
    void Refresh() {
        MenuData* md = MenuDataOf(W(bar_));
        // Without menu data the copy is empty, so the loop below does not run and md is never
        // dereferenced as null.
        bar_menu_ = md ? PmSharedMenu(md) : ui::Menu{};
        popups_.assign(bar_menu_.items.size(), ui::Menu{});
        for (size_t k = 0; k < bar_menu_.items.size(); ++k) {
            Wnd* sub = W(md->items[k].submenu);
            bar_menu_.items[k].popup = sub;
            if (sub) popups_[k] = PmSharedMenu(MenuDataOf(sub));
        }
        if (Wnd* sp = SysPulldown()) {
            sys_popup_ = PmSharedMenu(MenuDataOf(sp));
            sys_popup_.system = true;
        }
    }
    Wnd* SysPulldown() {
        MenuData* md = MenuDataOf(W(sys_));
        return md && !md->items.empty() ? W(md->items[0].submenu) : nullptr;
    }
    // Reads the live windows, unlike popup_of, which answers from the copies made at construction.
    Wnd* PulldownOf(int i) {
        if (i == ui::kSystem) return SysPulldown();
        MenuData* md = MenuDataOf(W(bar_));
        if (!md || i < 0 || i >= static_cast<int>(md->items.size())) return nullptr;
        return W(md->items[i].submenu);
    }
    // The menu holding a pull-down knows it shows (MM_QUERYSELITEMID, the box's look).
    void HoldingMenuShows(Wnd* pd) {
        Wnd* parent = W(MenuDataOf(pd)->parent_menu);
        MenuData* pmd = MenuDataOf(parent);
        if (!pmd) return;
        pmd->shown_submenu = pd->hwnd;
        for (size_t k = 0; k < pmd->items.size(); ++k)
            if (pmd->items[k].submenu == pd->hwnd) pmd->selected = static_cast<int>(k);
        // The system menu is repainted here because draw_bar paints only the bar.
        if (parent->id == FID_SYSMENU) {
            WinInvalidateRect(parent->hwnd, nullptr, FALSE);
            PaintNow(parent);
        }
    }

    HWND frame_ = 0, bar_ = 0, sys_ = 0;
    // opening() records the window that show_popup() will place; shown_ is set only once it is on
    // screen, and is what drawing and hiding act on.
    HWND opening_ = 0, shown_ = 0;
    ui::Menu bar_menu_, sys_popup_;
    std::vector<ui::Menu> popups_;
    ui::MenuTracker* t_ = nullptr;
};

}  // namespace

bool MenuLoopActive() {
    return g_tracking;
}

// Runs until the tracker is done, the frame is gone or WM_QUIT arrives. For the system menu, start
// is ignored.
void TrackMenu(Wnd* menu, int start, bool from_mouse) {
    if (g_tracking || !menu || !MenuDataOf(menu)) return;
    Wnd* frame = Parent(menu);
    if (!frame || !IsFrame(frame)) return;
    PmMenuHost host(frame);
    ui::MenuTracker t(host, Look(), PmMenuBits());
    host.set_tracker(&t);
    g_tracking = true;
    ModalLoop loop;
    loop.menu = true;
    PushModal(&loop);
    HWND hframe = frame->hwnd;
    if (menu->id == FID_SYSMENU) {
        t.select_bar(ui::kSystem, true);
    } else {
        ui::Menu* bar = host.bar_menu();
        // An index out of range, such as -1, or an item without a pull-down gives false, so
        // nothing is asked to open.
        bool pulls =
            start >= 0 && start < static_cast<int>(bar->items.size()) && bar->items[start].popup;
        t.select_bar(start, pulls);
    }
    // A mouse start means the button is already held, so its release must count as part of this
    // gesture. A keyboard start steps into the pull-down instead, if one opened.
    if (from_mouse)
        t.set_button_down(true);
    else if (t.popup())
        t.step_item(1);
    bool alt_down = false;
    while (!t.done()) {
        QMSG q;
        FetchMessage(&q, 0, 0, 0, true, true);
        // The quit message is posted again because this loop has consumed it, and the outer
        // message loop still needs it to end.
        if (q.msg == WM_QUIT) {
            PostQuit();
            break;
        }
        if (!W(hframe)) break;
        switch (q.msg) {
            case WM_CHAR: {
                ui::KeyIn k = KeyOf(q.mp1, q.mp2);
                // Alt pressed (in the menu) and released leaves it, as F10 does.
                USHORT vk = SHORT2FROMMP(q.mp2);
                // Only an Alt press seen by this loop arms the exit. If Alt+F opened the menu, the
                // release of that Alt finds alt_down false and is ignored.
                if (!k.release && vk == VK_ALT)
                    alt_down = true;
                else if (k.release && vk == VK_ALT && alt_down)
                    t.finish();
                else if (!k.release && k.key != ui::Key::None)
                    t.key(k);
                break;
            }
            case WM_MOUSEMOVE:
            case WM_BUTTON1DOWN:
            case WM_BUTTON1DBLCLK:
            case WM_BUTTON1UP: {
                // PM counts y from the bottom of the screen, the tracker from the top. On a screen
                // 480 high, y 479 becomes 0 and y 0 becomes 479.
                raster::Point sp{static_cast<int>(q.ptl.x),
                                 M().screen_h - 1 - static_cast<int>(q.ptl.y)};
                ui::MouseIn::Kind kind = q.msg == WM_MOUSEMOVE   ? ui::MouseIn::Move
                                         : q.msg == WM_BUTTON1UP ? ui::MouseIn::Up
                                                                 : ui::MouseIn::Down;
                t.mouse(kind, sp);
                break;
            }
            // The other buttons are swallowed, so that they don't reach the windows under the
            // menu.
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
    // The bar is redrawn after the tracker has forgotten its item, as draw_bar takes the highlight
    // from there. With the frame gone, a choice is dropped.
    if (W(hframe)) {
        t.close_popup();
        t.forget_bar();
        host.draw_bar(false);
        if (t.chose()) {
            USHORT style = host.StyleOf(t.chosen(), t.chose_system());
            // MIS_SYSCOMMAND is tested first and wins if an item carries both styles.
            USHORT msg = (style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND
                         : (style & MIS_HELP)     ? WM_HELP
                                                  : WM_COMMAND;
            // Posted, not sent: the command is handled after the modal loop is popped and
            // g_tracking cleared, so its handler may open a menu or dialog itself.
            WinPostMsg(hframe, msg, MPFROMSHORT(t.chosen()),
                       MPFROM2SHORT(CMDSRC_MENU, from_mouse ? TRUE : FALSE));
        }
    }
    PopModal(&loop);
    g_tracking = false;
}

// Each name is matched in the menu reached so far, ignoring case and mnemonic marks; the first of
// several equal texts wins. For {"File", "Open"}, "File" is found in the bar, its submenu is
// entered, and "Open" is chosen there.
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
            // Separators and static items are refused with the same message as disabled ones.
            if (!Selectable(it)) {
                error = "menu item \"" + path[k] + "\" is disabled";
                return false;
            }
            ChooseItem(menu, it, false);
            return true;
        }
        // Covers both an item that has no submenu and one whose submenu window no longer exists.
        if (!(menu = W(it.submenu))) {
            error = "menu item \"" + path[k] + "\" has no submenu";
            return false;
        }
    }
    // Not reached: the path isn't empty, and its last name returns from inside the loop.
    return false;
}

}  // namespace pm::wm
