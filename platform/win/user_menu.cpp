// Menus: loading templates, the menu-editing calls, the system menu and
// accelerators.
#include "user_menu.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "kernel_resources.h"
#include "user_draw.h"

namespace win::user {

namespace {

// Turns a resource template into live menus by recursion: every popup is registered in the handle
// table before its parent, so the parent's item can hold the child's handle. A bar with one popup
// gives two menu objects, the popup's first.
HMENU Build(const std::vector<MenuTemplateItem>& items) {
    auto m = std::make_unique<MenuObj>();
    for (const MenuTemplateItem& t : items) {
        MenuItem it;
        it.text = t.text ? t.text : "";
        it.id = t.id;
        it.flags = t.flags;
        if (t.flags & MF_POPUP) it.popup = Build(t.popup);
        m->items.push_back(std::move(it));
    }
    return AddMenu(std::move(m));
}

// Finds an item by command (searching popups too) or by position.
MenuItem* FindItem(HMENU h, WORD key, WORD flags, HMENU* owner = nullptr, int* index = nullptr) {
    // The pointer returned points into the menu's item vector, so it holds only until items are
    // inserted or erased there.
    MenuObj* m = MO(h);
    if (!m) return nullptr;
    // By position only this menu is looked at; popups are not entered. `key` is unsigned, so the
    // upper bound is the only check needed.
    if (flags & MF_BYPOSITION) {
        if (key >= m->items.size()) return nullptr;
        if (owner) *owner = h;
        if (index) *index = key;
        return &m->items[key];
    }
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& it = m->items[i];
        // Popup items and separators never match by command, so they can be reached only by
        // position.
        if (!(it.flags & MF_POPUP) && !(it.flags & MF_SEPARATOR) && it.id == key) {
            if (owner) *owner = h;
            if (index) *index = static_cast<int>(i);
            return &it;
        }
        // Depth first: with duplicate ids, an item inside an earlier popup wins over a later item
        // of this menu. `owner` then names the popup, and `index` counts within it.
        if (it.popup)
            if (MenuItem* sub = FindItem(Sub(it), key, flags, owner, index)) return sub;
    }
    return nullptr;
}

// `id` has two meanings: with MF_POPUP it is the handle of the menu to pull down, otherwise the
// command. The mask keeps only lasting state, so action bits such as MF_APPEND or MF_BYPOSITION
// never end up in an item.
MenuItem MakeItem(LPCSTR text, WORD id, WORD flags) {
    MenuItem it;
    it.flags = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_HELP |
                        MF_MENUBREAK | MF_MENUBARBREAK);
    if (!(flags & MF_SEPARATOR) && text) it.text = text;
    if (flags & MF_POPUP)
        it.popup = WordToHandle<HMENU>(id);
    else
        it.id = id;
    return it;
}

void RedrawMenuOwner(HMENU) {}

}  // namespace

void DestroyMenuTree(HMENU h) {
    MenuObj* m = MO(h);
    if (!m) return;
    // The popup handles are copied out first, because the items must not be read once the menu has
    // been destroyed.
    std::vector<HMENU> subs;
    for (MenuItem& it : m->items)
        if (it.popup) subs.push_back(Sub(it));
    handles().destroy(slot_of(h));
    for (HMENU s : subs) DestroyMenuTree(s);
}

HMENU AddMenu(std::unique_ptr<MenuObj> m) {
    // The raw pointer is taken before the move empties `m`. It is used only when a handle came
    // back, since ownership has passed on by then.
    MenuObj* raw = m.get();
    HMENU h = add_object<HMENU>(std::move(m));
    if (h) raw->self = h;
    return h;
}

// The one rule for which system commands apply, also used to gray the system menu. A maximised
// window with both boxes offers Restore and Minimize but not Move, Size or Maximize. Commands not
// listed, such as SC_CLOSE, are always offered.
bool SysCommandOffered(Wnd* w, WORD cmd) {
    if (!w) return false;
    switch (cmd) {
        case SC_RESTORE:
            return w->maximized || w->minimized;
        case SC_MOVE:
            return !w->maximized;
        case SC_SIZE:
            return (w->style & WS_THICKFRAME) && !w->maximized && !w->minimized;
        case SC_MINIMIZE:
            return (w->style & WS_MINIMIZEBOX) && !w->minimized;
        case SC_MAXIMIZE:
            return (w->style & WS_MAXIMIZEBOX) && !w->maximized;
        default:
            return true;
    }
}

HMENU SystemMenuOf(Wnd* w) {
    if (!w) return nullptr;
    // Built on first request and then kept, so a program's own edits last until GetSystemMenu
    // reverts it.
    if (!w->sysmenu) {
        auto m = std::make_unique<MenuObj>();
        m->system = true;
        auto add = [&](const char* t, WORD id, WORD f = 0) {
            m->items.push_back(MakeItem(t, id, f));
        };
        add("&Restore\tAlt+F5", SC_RESTORE);
        add("&Move\tAlt+F7", SC_MOVE);
        add("&Size\tAlt+F8", SC_SIZE);
        add("Mi&nimize\tAlt+F9", SC_MINIMIZE);
        add("Ma&ximize\tAlt+F10", SC_MAXIMIZE);
        add(nullptr, 0, MF_SEPARATOR);
        add("&Close\tAlt+F4", SC_CLOSE);
        w->sysmenu = AddMenu(std::move(m));
    }
    // The state follows the window.
    MenuObj* m = MO(w->sysmenu);
    // Items are found by id, not position, because the program may have added or removed some.
    // Only MF_GRAYED is touched; check marks and the program's own items stay as they are.
    for (MenuItem& it : m->items) {
        if (it.id != SC_RESTORE && it.id != SC_MOVE && it.id != SC_SIZE && it.id != SC_MINIMIZE &&
            it.id != SC_MAXIMIZE)
            continue;
        bool gray = !SysCommandOffered(w, it.id);
        it.flags = static_cast<WORD>(gray ? (it.flags | MF_GRAYED) : (it.flags & ~MF_GRAYED));
    }
    return w->sysmenu;
}

}  // namespace win::user

using namespace win;
using namespace win::user;

// Each call builds a new tree, so two loads of one name can be edited independently.
HMENU FAR PASCAL LoadMenu(HINSTANCE, LPCSTR name) {
    const MenuResource* r = FindMenu(name);
    if (!r) return nullptr;
    return Build(r->items);
}

HMENU FAR PASCAL CreateMenu(void) {
    return AddMenu(std::make_unique<MenuObj>());
}

// Popups still attached are destroyed too; detach one with RemoveMenu first to keep it.
BOOL FAR PASCAL DestroyMenu(HMENU h) {
    if (!MO(h)) return FALSE;
    DestroyMenuTree(h);
    return TRUE;
}

HMENU FAR PASCAL GetMenu(HWND h) {
    Wnd* w = W(h);
    return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

BOOL FAR PASCAL SetMenu(HWND h, HMENU menu) {
    Wnd* w = W(h);
    if (!w || (w->style & WS_CHILD)) return FALSE;
    // The rows are counted before the menu is replaced, because only a different count changes the
    // client area. Going from a one-row bar to none enlarges it and sends WM_SIZE; swapping two
    // one-row bars just redraws the frame. The previous menu is not destroyed.
    int had = MenuBarRows(w, w->node.frame.width());
    w->menu = menu;
    if (had != MenuBarRows(w, w->node.frame.width())) {
        // The new rectangles and the geometry notice come before WM_SIZE, whose handler may
        // already measure or draw in the new client area.
        D().set_rects(w->node, w->node.frame, ClientFor(w, w->node.frame));
        GeometryChanged();
        raster::Rect c = w->node.client;
        Send(w, WM_SIZE, w->maximized ? SIZEFULLSCREEN : SIZENORMAL,
             MAKELONG(c.width(), c.height()));
    } else {
        DrawFrame(w);
    }
    return TRUE;
}

void FAR PASCAL DrawMenuBar(HWND h) {
    if (Wnd* w = W(h)) DrawFrame(w);
}

HMENU FAR PASCAL GetSystemMenu(HWND h, BOOL revert) {
    Wnd* w = W(h);
    if (!w) return nullptr;
    // Reverting only drops the window's copy and returns null; the next call without `revert`
    // builds a fresh one. Handles to the old copy must not be used afterwards.
    if (revert) {
        if (w->sysmenu) DestroyMenuTree(w->sysmenu);
        w->sysmenu = nullptr;
        return nullptr;
    }
    return SystemMenuOf(w);
}

HMENU FAR PASCAL GetSubMenu(HMENU h, int pos) {
    MenuObj* m = MO(h);
    if (!m || pos < 0 || pos >= static_cast<int>(m->items.size())) return nullptr;
    return Sub(m->items[pos]);
}

WORD FAR PASCAL GetMenuItemCount(HMENU h) {
    MenuObj* m = MO(h);
    // An invalid handle gives 0xFFFF, which keeps it apart from an empty menu's 0.
    return m ? static_cast<WORD>(m->items.size()) : static_cast<WORD>(-1);
}

WORD FAR PASCAL GetMenuItemID(HMENU h, int pos) {
    MenuObj* m = MO(h);
    if (!m || pos < 0 || pos >= static_cast<int>(m->items.size())) return static_cast<WORD>(-1);
    return m->items[pos].popup ? static_cast<WORD>(-1) : m->items[pos].id;
}

WORD FAR PASCAL GetMenuState(HMENU h, WORD id, WORD flags) {
    MenuItem* it = FindItem(h, id, flags);
    // 0xFFFF has every flag bit set, so callers must test for it before testing single flags.
    if (!it) return static_cast<WORD>(-1);
    WORD f =
        it->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK);
    // A popup reports its item count in the high byte: five items and only MF_POPUP set give
    // 0x0510.
    if (it->popup) f = static_cast<WORD>(f | (GetMenuItemCount(Sub(*it)) << 8));
    return f;
}

int FAR PASCAL GetMenuString(HMENU h, WORD id, LPSTR buf, int n, WORD flags) {
    MenuItem* it = FindItem(h, id, flags);
    if (!it || !buf || n <= 0) return 0;
    // Room is kept for the terminator: "&Open" with n = 5 copies "&Ope" and returns 4. The text
    // includes the '&' and any shortcut part after the tab.
    int len = std::min<int>(n - 1, static_cast<int>(it->text.size()));
    std::memcpy(buf, it->text.data(), len);
    buf[len] = 0;
    return len;
}

// The other editing calls end up here. The action bits are tested in the order append, delete or
// remove, change; with none set it inserts, as MF_INSERT is zero. Nothing is redrawn, so a changed
// bar needs DrawMenuBar.
BOOL FAR PASCAL ChangeMenu(HMENU h, WORD change, LPCSTR text, WORD newid, WORD flags) {
    MenuObj* m = MO(h);
    if (!m) return FALSE;
    WORD by = flags & MF_BYPOSITION;
    if (flags & MF_APPEND) {
        m->items.push_back(MakeItem(text, newid, flags));
        return TRUE;
    }
    if (flags & (MF_DELETE | MF_REMOVE)) {
        HMENU owner = nullptr;
        int index = -1;
        if (!FindItem(h, change, by, &owner, &index)) return FALSE;
        // A search by command may have found the item in a popup, so the erase must work on the
        // owner, not on `h`.
        MenuObj* om = MO(owner);
        // Read before the erase, which ends the item. MF_REMOVE leaves this popup alive for the
        // caller; MF_DELETE destroys its whole tree.
        HMENU sub = Sub(om->items[index]);
        om->items.erase(om->items.begin() + index);
        if ((flags & MF_DELETE) && sub) DestroyMenuTree(sub);
        return TRUE;
    }
    if (flags & MF_CHANGE) {
        MenuItem* it = FindItem(h, change, by);
        if (!it) return FALSE;
        *it = MakeItem(text, newid, flags);
        return TRUE;
    }
    // Insert before the item named by `change`; past the end appends.
    HMENU owner = h;
    // With three items, position 1 inserts before the second, while position 7 finds nothing and
    // appends at index 3. A command found in a popup inserts into that popup.
    int index = static_cast<int>(m->items.size());
    if (!FindItem(h, change, by, &owner, &index)) {
        owner = h;
        index = static_cast<int>(m->items.size());
    }
    MenuObj* om = MO(owner);
    om->items.insert(om->items.begin() + index, MakeItem(text, newid, flags));
    return TRUE;
}

BOOL FAR PASCAL AppendMenu(HMENU h, WORD flags, WORD id, LPCSTR text) {
    return ChangeMenu(h, 0, text, id, static_cast<WORD>(flags | MF_APPEND));
}

BOOL FAR PASCAL InsertMenu(HMENU h, WORD pos, WORD flags, WORD id, LPCSTR text) {
    // Stray action bits are cleared because ChangeMenu would act on them before reaching its
    // insert step.
    return ChangeMenu(h, pos, text, id,
                      static_cast<WORD>(flags & ~(MF_APPEND | MF_CHANGE | MF_DELETE | MF_REMOVE)));
}

BOOL FAR PASCAL DeleteMenu(HMENU h, WORD pos, WORD flags) {
    return ChangeMenu(h, pos, nullptr, 0, static_cast<WORD>((flags & MF_BYPOSITION) | MF_DELETE));
}

BOOL FAR PASCAL RemoveMenu(HMENU h, WORD pos, WORD flags) {
    return ChangeMenu(h, pos, nullptr, 0, static_cast<WORD>((flags & MF_BYPOSITION) | MF_REMOVE));
}

BOOL FAR PASCAL CheckMenuItem(HMENU h, WORD id, WORD check) {
    MenuItem* it = FindItem(h, id, check & MF_BYPOSITION);
    if (!it) return static_cast<BOOL>(-1);
    BOOL was = (it->flags & MF_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
    it->flags = static_cast<WORD>((it->flags & ~MF_CHECKED) | (check & MF_CHECKED));
    return was;
}

BOOL FAR PASCAL EnableMenuItem(HMENU h, WORD id, WORD enable) {
    MenuItem* it = FindItem(h, id, enable & MF_BYPOSITION);
    if (!it) return static_cast<BOOL>(-1);
    BOOL was = it->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are cleared before the requested ones are set, so changing from grayed to disabled
    // does not leave both on.
    it->flags = static_cast<WORD>((it->flags & ~(MF_GRAYED | MF_DISABLED)) |
                                  (enable & (MF_GRAYED | MF_DISABLED)));
    (void)RedrawMenuOwner;
    return was;
}

BOOL FAR PASCAL HiliteMenuItem(HWND h, HMENU, WORD, WORD) {
    if (Wnd* w = W(h)) DrawFrame(w);
    return TRUE;
}

// ---- Accelerators ------------------------------------------------------------

namespace win::user {
// Keeps the entries in resource order, which matters because TranslateAccelerator takes the first
// match.
struct AccelObj : Object {
    static constexpr Kind kKind = Kind::Accel;
    AccelObj() : Object(Kind::Accel) {}
    std::vector<AccelEntry> entries;
};
}  // namespace win::user

HACCEL FAR PASCAL LoadAccelerators(HINSTANCE, LPCSTR name) {
    const AccelResource* r = FindAccelerators(name);
    if (!r) return nullptr;
    auto a = std::make_unique<AccelObj>();
    a->entries = r->entries;
    return add_object<HACCEL>(std::move(a));
}

// Character entries match WM_CHAR (and WM_SYSCHAR with FALT); virtual-key
// entries match key-down messages with the shift states they name.
int FAR PASCAL TranslateAccelerator(HWND h, HACCEL acc, LPMSG msg) {
    AccelObj* a = lookup<AccelObj>(acc);
    Wnd* w = W(h);
    if (!a || !w || !msg) return 0;
    unsigned m = msg->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN && m != WM_CHAR && m != WM_SYSCHAR) return 0;
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    // Bit 29 of a key message's lParam is set while Alt is down.
    bool alt = (msg->lParam & (1L << 29)) != 0;
    for (const AccelEntry& e : a->entries) {
        bool hit;
        if (e.flags & FVIRTKEY) {
            // Without this check a typed 'p' (0x70) would fire an entry for VK_F1, which has the
            // same value.
            if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) continue;
            // The shift states must match exactly: Ctrl+Shift+S does not fire an entry that names
            // only FCONTROL.
            hit = e.key == msg->wParam && shift == ((e.flags & FSHIFT) != 0) &&
                  ctrl == ((e.flags & FCONTROL) != 0) && alt == ((e.flags & FALT) != 0);
        } else {
            if (m != WM_CHAR && m != WM_SYSCHAR) continue;
            // Shift and Ctrl are not compared, since the character code already reflects them:
            // Ctrl+A arrives as 1.
            hit = e.key == msg->wParam && alt == ((e.flags & FALT) != 0);
        }
        if (!hit) continue;
        Wnd* top = TopLevelOf(w);
        if (top->style & WS_DISABLED) return 0;  // a modal dialog owns the input
        // The menu may update the command's item first.
        if (top->menu) Send(top, WM_INITMENU, HandleToWord(top->menu), 0);
        // The WM_INITMENU handler may have destroyed the window. The key still counts as used, and
        // the top-level window is looked up afresh for the command.
        if (!W(h)) return 1;
        // The 1 in the high word of lParam tells the program that the command came from an
        // accelerator, not a menu.
        Send(TopLevelOf(W(h)), WM_COMMAND, e.cmd, MAKELONG(0, 1));
        return 1;
    }
    return 0;
}
