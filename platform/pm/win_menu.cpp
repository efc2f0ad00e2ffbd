// Menu windows: the action bar, pull-downs, the system-menu box and the
// min/max buttons are all windows of the menu class, holding items; the MM_
// messages read and change the items, MM_SELECTITEM pulls a pull-down down.
//
// A pull-down is a window that belongs to the menu item holding it and is
// in no window's child list while it is hidden. Showing it saves the screen
// under it and lays it over everything; hiding it puts the saved pixels
// back, so nothing below repaints (the platform's save-bits).
#include <algorithm>
#include <cctype>
#include <cstring>

#include "ui/menu.h"
#include "win_draw.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Rect;
using raster::Region;

namespace {

// What a menu window is, drawn and laid out by that.
enum class MenuKind { Bar, Pulldown, SysBox, MinMax };

// The bar flag is tested before the ids, and it is set only after creation, so a menu counts as a
// pull-down until WinLoadMenu marks it. A window without menu data also answers Pulldown, so
// callers that need the data check for it themselves.
MenuKind KindOf(Wnd* m) {
    MenuData* md = MenuDataOf(m);
    if (!md) return MenuKind::Pulldown;
    if (md->bar) return MenuKind::Bar;
    if (m->id == FID_SYSMENU) return MenuKind::SysBox;
    if (m->id == FID_MINMAX) return MenuKind::MinMax;
    return MenuKind::Pulldown;
}

// Without a tab, find gives npos and the whole string is returned; "~Close\tAlt+F4" gives
// "~Close".
std::string TextPart(const std::string& s) {
    return s.substr(0, s.find('\t'));
}

// A pull-down: not linked into the window tree until it shows.
HWND NewPulldown(HWND owner, HWND parent_menu) {
    // Built by hand instead of through WinCreateWindow, so no WM_CREATE reaches MenuProc. The menu
    // data, procedure and created flag it would otherwise get are filled in below.
    auto obj = std::make_unique<Wnd>();
    Wnd* w = obj.get();
    HWND h = handles().add(std::move(obj));
    // The table owns the object from here on. The raw pointer may be used only once the handle is
    // known to be good.
    if (!h) return 0;
    w->hwnd = h;
    w->node.user = w;
    w->cls = FindClass(WC_MENU);
    // The class is used without a check, so the built-in classes must be registered before any
    // pull-down is made.
    w->proc = w->cls->proc;
    w->owner = owner;
    w->style = WS_SAVEBITS;
    auto md = std::make_unique<MenuData>();
    md->parent_menu = parent_menu;
    w->extra = std::move(md);
    w->created = true;
    return h;
}

// Recurses through the template, giving each submenu a pull-down of its own with the same owner as
// the top menu. The menu must already have its MenuData.
void AddItems(Wnd* menu, const std::vector<PmMenuItem>& items) {
    MenuData* md = MenuDataOf(menu);
    for (const PmMenuItem& t : items) {
        MenuItemData it;
        it.text = t.text ? t.text : "";
        it.id = t.id;
        it.style = t.style;
        it.attr = t.attribute;
        // An item with children is marked MIS_SUBMENU even if the template leaves that out; one
        // with the style but no children gets an empty pull-down for the program to fill.
        if (!t.submenu.empty() || (t.style & MIS_SUBMENU)) {
            it.style |= MIS_SUBMENU;
            it.submenu = NewPulldown(menu->owner, menu->hwnd);
            // If the pull-down could not be made, the item stays with a zero handle and can only
            // be highlighted.
            if (Wnd* sub = W(it.submenu)) {
                sub->id = t.id;
                AddItems(sub, t.submenu);
            }
        }
        md->items.push_back(std::move(it));
    }
}

// The item with an id, here or (when `deep`) in a pull-down below; `owner` is the menu holding it.
MenuItemData* FindItem(Wnd* menu, USHORT id, bool deep, Wnd** owner = nullptr) {
    // Searches this menu's own items before going deeper, so with duplicate ids the outer item
    // wins. The result points into the holder's vector: it is good only until an item is inserted
    // or erased, and subtracting data() from it gives the position.
    MenuData* md = MenuDataOf(menu);
    if (!md) return nullptr;
    for (MenuItemData& it : md->items)
        if (it.id == id) {
            if (owner) *owner = menu;
            return &it;
        }
    if (deep)
        for (MenuItemData& it : md->items)
            if (Wnd* sub = W(it.submenu))
                if (MenuItemData* f = FindItem(sub, id, true, owner)) return f;
    return nullptr;
}

// The shared menu layout sees an item's style and attributes as one flag
// word: the attributes in the low half, the styles above.
const ui::MenuBits& Bits() {
    // The attribute masks stay unshifted and the style masks move up 16 bits, which must match the
    // packing in SharedMenu.
    static const ui::MenuBits bits{MIA_DISABLED | (uint32_t(MIS_SEPARATOR | MIS_STATIC) << 16),
                                   MIA_DISABLED, MIA_CHECKED, uint32_t(MIS_SEPARATOR) << 16,
                                   uint32_t(MIS_HELP) << 16};
    return bits;
}

// Builds a copy for the shared layout code. Whatever that code writes into the copy, such as item
// rectangles, has to be carried back by the caller. Style is widened to 32 bits before the shift
// so that its top bit is not lost to signed overflow.
ui::Menu SharedMenu(const MenuData* md) {
    ui::Menu out;
    for (const MenuItemData& it : md->items)
        out.items.push_back(
            {it.text, it.id, uint32_t(it.attr) | (uint32_t(it.style) << 16), nullptr, it.rect});
    return out;
}

// Sets each item's rectangle, local to the menu window with y down. It is run again before
// painting, hit tests and opening, so a change to the items needs no layout call of its own. The
// menu must have MenuData, which is not checked here.
void Layout(Wnd* menu) {
    MenuData* md = MenuDataOf(menu);
    const Metrics& m = M();
    int w = menu->node.frame.width(), h = menu->node.frame.height();
    switch (KindOf(menu)) {
        case MenuKind::Bar: {
            // Items that do not fit the width wrap to a further row.
            ui::Menu shared = SharedMenu(md);
            ui::layout_bar(shared, Look(), Bits(), m.char_w / 2, w, 0, m.menu, true);
            for (size_t i = 0; i < md->items.size(); ++i) {
                md->items[i].rect = shared.items[i].rect;
                md->items[i].rect.bottom += 1;  // the rows' bottom lines are the bar's
            }
            break;
        }
        case MenuKind::SysBox:
            // The item covers the whole box, so a click anywhere in it hits item 0.
            for (MenuItemData& it : md->items) it.rect = Rect{0, 0, w, h};
            break;
        case MenuKind::MinMax: {
            int x = 0, n = static_cast<int>(md->items.size());
            // One pixel is left between neighbouring buttons: a width of 41 with two items gives
            // 20 each, at 0 to 20 and 21 to 41. An empty menu skips the division.
            int bw = n ? (w - (n - 1)) / n : 0;
            for (MenuItemData& it : md->items) {
                it.rect = Rect{x, 0, x + bw, h};
                x += bw + 1;
            }
            break;
        }
        case MenuKind::Pulldown: {
            ui::Menu shared = SharedMenu(md);
            // Uses the width the window already has, so OpenSubmenu sizes the pull-down before
            // laying it out.
            ui::layout_popup(shared, Look(), Bits(), w);
            for (size_t i = 0; i < md->items.size(); ++i) md->items[i].rect = shared.items[i].rect;
            break;
        }
    }
}

// Depends on the items alone, not on the window's present frame, so it can be asked before the
// pull-down has been placed.
raster::Size PulldownSize(Wnd* menu) {
    Rect r = ui::popup_size(SharedMenu(MenuDataOf(menu)), Look(), Bits());
    return {r.width(), r.height()};
}

void DrawSysBox(Canvas& c, const Rect& r, bool open) {
    c.fill(r, look::kWhite);
    // A bar across the middle, with a shadow: what the box has always shown.
    int s = std::min(r.width(), r.height());
    // In a box 20 pixels square the bar runs from 4 to 16 across and from 8 to 11 down. The shadow
    // is the same bar moved by one pixel and is drawn first, so the bar covers all but its edge.
    Rect bar{r.left + s / 5, r.top + s / 2 - 2, r.right - s / 5, r.top + s / 2 + 1};
    c.fill(bar.translated(1, 1), look::kBlack);
    c.fill(bar, look::kWhite);
    c.frame(bar, look::kBlack);
    if (open) c.invert_colors(r);
}

// When the frame is maximized, the maximize button shows an up and a down arrow instead. The item
// keeps its SC_MAXIMIZE id; PressMinMax turns the press into a restore.
void DrawMinMax(Canvas& c, const MenuItemData& it, bool maximized, bool pressed) {
    const Rect& r = it.rect;
    c.fill(r, look::kWhite);
    if (it.id == SC_MAXIMIZE && maximized) {
        Rect up{r.left, r.top + 1, r.right, r.top + r.height() / 2};
        Rect dn{r.left, r.top + r.height() / 2, r.right, r.bottom - 1};
        // Both arrows share one row count so that they match. A button 20 pixels square has an
        // upper half 9 high, giving min(20 / 4, 9 - 2) = 5 rows; the count never drops below 2.
        int rows = std::max(2, std::min(r.width() / 4, up.height() - 2));
        c.arrow(up, 0, look::kBlack, rows);
        c.arrow(dn, 1, look::kBlack, rows);
    } else {
        c.arrow(r, it.id == SC_MINIMIZE ? 1 : 0, look::kBlack);
    }
    if (pressed) c.invert_colors(r);
}

void DrawItem(Canvas& c, Wnd* menu, const MenuItemData& it) {
    ui::MenuItemView v;
    v.text = it.text;
    v.grey = it.attr & MIA_DISABLED;
    v.checked = it.attr & MIA_CHECKED;
    v.separator = it.style & MIS_SEPARATOR;
    v.selected = it.attr & MIA_HILITED;
    if (KindOf(menu) == MenuKind::Bar)
        Look().menu_bar_item(c, it.rect, v);
    else
        Look().popup_item(c, it.rect, v);
    // Drawn here because the item view passed to the look has no field set for MIA_FRAMED.
    if ((it.attr & MIA_FRAMED) && !v.separator) c.frame(it.rect, look::kBlack);
}

// With a null area the menu is drawn without an update region, as Redraw and ShowPulldown do;
// WM_PAINT passes the region it took. Drawing goes straight to the screen, so Present at the end
// is part of the job.
void Paint(Wnd* menu, const Region* area) {
    MenuData* md = MenuDataOf(menu);
    if (!md) return;
    Layout(menu);
    Canvas c(menu, area);
    Rect r{0, 0, menu->node.frame.width(), menu->node.frame.height()};
    switch (KindOf(menu)) {
        case MenuKind::Bar:
            // The bar's bottom line is the frame's.
            Look().menu_bar(c, Rect{r.left, r.top, r.right, r.bottom});
            for (const MenuItemData& it : md->items) DrawItem(c, menu, it);
            break;
        case MenuKind::SysBox:
            // The box looks open whenever a pull-down is recorded as shown, so shown_submenu must
            // be set before the paint that is to show it.
            DrawSysBox(c, r, md->shown_submenu != 0);
            break;
        case MenuKind::MinMax: {
            Wnd* f = Parent(menu);
            bool maxed = f && FrameDataOf(f) && FrameDataOf(f)->maximized;
            // This black shows through the one-pixel gaps that Layout leaves, as the lines between
            // the buttons.
            c.fill(r, look::kBlack);
            for (const MenuItemData& it : md->items)
                DrawMinMax(c, it, maxed, it.attr & MIA_HILITED);
            break;
        }
        case MenuKind::Pulldown:
            Look().popup_box(c, r);
            for (const MenuItemData& it : md->items) DrawItem(c, menu, it);
            break;
    }
    Present();
}

void Redraw(Wnd* menu) {
    if (!menu) return;
    // A hidden pull-down is not in the window tree, so a change to its items draws nothing now and
    // appears when ShowPulldown paints it.
    if (menu->node.parent && D().shown(menu->node)) Paint(menu, nullptr);
}

int IndexOf(MenuData* md, USHORT id) {
    for (size_t i = 0; i < md->items.size(); ++i)
        if (md->items[i].id == id) return static_cast<int>(i);
    return -1;
}

// For most messages mp1 carries the item id in its low half and the search-below flag in its high
// half. MM_INSERTITEM passes a pointer there instead, and MM_QUERYITEMTEXT a buffer size, so
// neither uses the flag.
MRESULT MenuMessage(Wnd* menu, USHORT msg, MPARAM mp1, MPARAM mp2) {
    MenuData* md = MenuDataOf(menu);
    USHORT id = SHORT1FROMMP(mp1);
    bool deep = SHORT2FROMMP(mp1) != 0;
    switch (msg) {
        case MM_INSERTITEM: {
            const MENUITEM* mi = static_cast<const MENUITEM*>(PVOIDFROMMP(mp1));
            if (!mi) return MRFROMSHORT(MIT_ERROR);
            MenuItemData it;
            it.id = mi->id;
            it.style = mi->afStyle;
            it.attr = mi->afAttribute;
            it.submenu = mi->hwndSubMenu;
            it.handle = mi->hItem;
            if (const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
                t && (mi->afStyle & MIS_TEXT))
                it.text = t;
            // A negative position or one past the end appends: in a menu of three items both -1
            // and 7 become 3. The position really used is returned.
            int pos = mi->iPosition;
            if (pos < 0 || pos > static_cast<int>(md->items.size()))
                pos = static_cast<int>(md->items.size());
            md->items.insert(md->items.begin() + pos, std::move(it));
            Redraw(menu);
            return MRFROMSHORT(pos);
        }
        case MM_DELETEITEM:
        case MM_REMOVEITEM: {
            Wnd* holder = nullptr;
            MenuItemData* it = FindItem(menu, id, deep, &holder);
            // When the id is not found, the reply is the unchanged item count of the menu that was
            // asked.
            if (!it) return MRFROMSHORT(MenuDataOf(menu)->items.size());
            MenuData* hd = MenuDataOf(holder);
            // Read before the erase, after which the item pointer no longer refers to this item.
            HWND sub = it->submenu;
            hd->items.erase(hd->items.begin() + (it - hd->items.data()));
            // Only MM_DELETEITEM destroys the pull-down. After MM_REMOVEITEM it lives on, and the
            // caller may attach it to another item.
            if (msg == MM_DELETEITEM && sub) {
                if (hd->shown_submenu == sub) CloseSubmenus(holder);
                WinDestroyWindow(sub);
            }
            Redraw(holder);
            return MRFROMSHORT(hd->items.size());
        }
        case MM_QUERYITEM: {
            // The structure has no text field in use here; the text is asked for with
            // MM_QUERYITEMTEXT.
            MENUITEM* out = static_cast<MENUITEM*>(PVOIDFROMMP(mp2));
            Wnd* holder = nullptr;
            MenuItemData* it = FindItem(menu, id, deep, &holder);
            if (!it || !out) return MRFROMSHORT(FALSE);
            MenuData* hd = MenuDataOf(holder);
            out->iPosition = static_cast<SHORT>(it - hd->items.data());
            out->afStyle = it->style;
            out->afAttribute = it->attr;
            out->id = it->id;
            out->hwndSubMenu = it->submenu;
            out->hItem = it->handle;
            return MRFROMSHORT(TRUE);
        }
        case MM_SETITEM: {
            const MENUITEM* in = static_cast<const MENUITEM*>(PVOIDFROMMP(mp2));
            if (!in) return MRFROMSHORT(FALSE);
            Wnd* holder = nullptr;
            // The id to look for comes from the structure, not from mp1, which gives only the
            // search flag. The position in the structure is ignored, so an item cannot be moved
            // this way.
            MenuItemData* it = FindItem(menu, in->id, deep, &holder);
            if (!it) return MRFROMSHORT(FALSE);
            it->style = in->afStyle;
            it->attr = in->afAttribute;
            it->submenu = in->hwndSubMenu;
            it->handle = in->hItem;
            Redraw(holder);
            return MRFROMSHORT(TRUE);
        }
        case MM_QUERYITEMCOUNT:
            return MRFROMSHORT(md->items.size());
        case MM_ITEMIDFROMPOSITION: {
            int pos = static_cast<SHORT>(id);
            if (pos < 0 || pos >= static_cast<int>(md->items.size())) return MRFROMSHORT(MIT_ERROR);
            return MRFROMSHORT(md->items[pos].id);
        }
        case MM_ITEMPOSITIONFROMID: {
            int i = IndexOf(md, id);
            return MRFROMSHORT(i < 0 ? MIT_NONE : i);
        }
        case MM_QUERYITEMATTR: {
            MenuItemData* it = FindItem(menu, id, deep);
            return it ? MRFROMSHORT(it->attr & SHORT1FROMMP(mp2)) : 0;
        }
        case MM_SETITEMATTR: {
            Wnd* holder = nullptr;
            MenuItemData* it = FindItem(menu, id, deep, &holder);
            if (!it) return MRFROMSHORT(FALSE);
            USHORT mask = SHORT1FROMMP(mp2), data = SHORT2FROMMP(mp2);
            // Only bits in the mask change: attributes 0110 with mask 0011 and data 0001 become
            // 0101.
            it->attr = static_cast<USHORT>((it->attr & ~mask) | (data & mask));
            Redraw(holder);
            return MRFROMSHORT(TRUE);
        }
        case MM_ISITEMVALID: {
            MenuItemData* it = FindItem(menu, id, deep);
            return MRFROMSHORT(it && !(it->attr & MIA_DISABLED));
        }
        case MM_QUERYITEMTEXT:
        case MM_QUERYITEMTEXTLENGTH: {
            // Searches below in any case, since the high half of mp1 holds the buffer size here.
            MenuItemData* it = FindItem(menu, id, true);
            if (!it) return 0;
            if (msg == MM_QUERYITEMTEXTLENGTH) return MRFROMSHORT(it->text.size());
            char* buf = static_cast<char*>(PVOIDFROMMP(mp2));
            int max = SHORT2FROMMP(mp1);
            if (!buf || max <= 0) return 0;
            // One byte is kept for the terminator: "~Close" into a buffer of 5 is stored as
            // "~Clo", and the reply is 4, the length without the zero.
            int n = std::min<int>(max - 1, static_cast<int>(it->text.size()));
            std::memcpy(buf, it->text.data(), n);
            buf[n] = 0;
            return MRFROMSHORT(n);
        }
        case MM_SETITEMTEXT: {
            Wnd* holder = nullptr;
            MenuItemData* it = FindItem(menu, id, true, &holder);
            const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
            if (!it) return MRFROMSHORT(FALSE);
            it->text = t ? t : "";
            Redraw(holder);
            return MRFROMSHORT(TRUE);
        }
        case MM_SELECTITEM: {
            // MIT_NONE is not an item to look up but a request to drop the selection and close
            // what is open.
            if (static_cast<SHORT>(id) == MIT_NONE) {
                CloseSubmenus(menu);
                return MRFROMSHORT(TRUE);
            }
            Wnd* holder = nullptr;
            MenuItemData* it = FindItem(menu, id, deep, &holder);
            if (!it) return MRFROMSHORT(FALSE);
            int index = static_cast<int>(it - MenuDataOf(holder)->items.data());
            // Opens from the menu that holds the item, which can be a pull-down below this one. An
            // item without a submenu is only highlighted.
            OpenSubmenu(holder, index);
            return MRFROMSHORT(TRUE);
        }
        case MM_QUERYSELITEMID: {
            if (md->selected < 0 || md->selected >= static_cast<int>(md->items.size()))
                return MRFROMSHORT(MIT_NONE);
            return MRFROMSHORT(md->items[md->selected].id);
        }
        case MM_STARTMENUMODE:
            // With nothing selected the index is -1, so tracking begins at the first item.
            TrackMenu(menu, std::max(0, md->selected), false);
            return MRFROMSHORT(TRUE);
        case MM_ENDMENUMODE:
        case MM_DISMISSMENU:
            CloseSubmenus(menu);
            return MRFROMSHORT(TRUE);
        default:
            return 0;
    }
}

}  // namespace

const ui::MenuBits& PmMenuBits() {
    return Bits();
}
ui::Menu PmSharedMenu(const MenuData* md) {
    return SharedMenu(md);
}
void LayoutMenu(Wnd* menu) {
    Layout(menu);
}

// The extra slot holds other kinds of state for other windows, such as FrameData for frames. The
// cast gives null for those, which is how the menu code tells a menu from any other window.
MenuData* MenuDataOf(Wnd* w) {
    return w ? dynamic_cast<MenuData*>(w->extra.get()) : nullptr;
}

// A menu's pull-downs go when the menu is destroyed (WM_DESTROY); the data
// itself may outlive the window layer (the handle table at exit) and calls
// nothing.
MenuData::~MenuData() = default;

// Run on WM_DESTROY. A pull-down destroyed here gets that message as well and destroys its own, so
// the whole tree goes, one level at a time.
void DestroyPulldowns(Wnd* menu) {
    MenuData* md = MenuDataOf(menu);
    if (!md) return;
    // Hiding comes first, while the saved pixels are still there to put back.
    if (md->up) {
        ShowPulldown(menu, false);
        if (!(md = MenuDataOf(menu))) return;
    }
    std::vector<HWND> subs;
    for (MenuItemData& it : md->items)
        if (it.submenu) subs.push_back(it.submenu);
    // The items let go of their handles before any window is destroyed, so code that runs during
    // the destruction finds no item naming a pull-down that is on its way out.
    for (MenuItemData& it : md->items) it.submenu = 0;
    md->shown_submenu = 0;
    for (HWND sub : subs) WinDestroyWindow(sub);
}

int MenuBarHeight() {
    return M().menu;
}

// Answers for a width the bar need not have yet, so a frame can reserve the height first. The
// layout works on a copy and leaves the bar's own rectangles alone. A window that is not a menu
// counts as one row.
int MenuBarRows(Wnd* bar, int width) {
    MenuData* md = MenuDataOf(bar);
    if (!md) return 1;
    ui::Menu shared = SharedMenu(md);
    return ui::layout_bar(shared, Look(), Bits(), M().char_w / 2, width, 0, M().menu, false);
}

// "~Restore\tAlt+F5" gives "Restore". Spaces before the tab go too, so that padding in a template
// does not spoil a comparison.
std::string StripMnemonic(const std::string& s) {
    std::string out;
    for (char c : TextPart(s))
        if (c != '~') out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// "Mi~nimize" gives 'n'; without a '~', or with one at the very end, the answer is 0. The
// character passes through unsigned char because tolower is undefined for negative values.
char MnemonicOf(const std::string& s) {
    size_t t = s.find('~');
    if (t == std::string::npos || t + 1 >= s.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(s[t + 1])));
}

// WM_CREATE gives the window its MenuData, so items can be added only after the window exists. It
// starts with no size and hidden, and the caller shows it.
HWND CreateMenuFromTemplate(const PmMenuTemplate& t, HWND owner, HWND parent, USHORT id) {
    HWND h = WinCreateWindow(parent, WC_MENU, nullptr, 0, 0, 0, 0, 0, owner, HWND_BOTTOM, id,
                             nullptr, nullptr);
    Wnd* m = W(h);
    if (!m) return 0;
    AddItems(m, t.items);
    return h;
}

HWND CreateSystemMenu(Wnd* frame) {
    // One item, the box, whose pull-down holds the frame's commands.
    static const PmMenuTemplate sys = [] {
        // Built once and used for every frame; AddItems copies it into each menu, so one frame's
        // changes do not reach another's.
        PmMenuTemplate t;
        PmMenuItem box;
        box.id = SC_SYSMENU;
        box.style = MIS_BITMAP | MIS_SUBMENU;
        auto item = [](const char* text, USHORT id) {
            PmMenuItem i;
            i.text = text;
            i.id = id;
            i.style = MIS_TEXT | MIS_SYSCOMMAND;
            return i;
        };
        PmMenuItem sep;
        sep.style = MIS_SEPARATOR;
        box.submenu = {
            item("~Restore\tAlt+F5", SC_RESTORE),    item("~Move\tAlt+F7", SC_MOVE),
            item("~Size\tAlt+F8", SC_SIZE),          item("Mi~nimize\tAlt+F9", SC_MINIMIZE),
            item("Ma~ximize\tAlt+F10", SC_MAXIMIZE), sep,
            item("~Close\tAlt+F4", SC_CLOSE)};
        t.items.push_back(box);
        return t;
    }();
    // The frame is both parent and owner: the parent places the box, and the owner is where
    // ChooseItem posts the command. The id is what makes KindOf see a system box.
    HWND h = CreateMenuFromTemplate(sys, frame->hwnd, frame->hwnd, FID_SYSMENU);
    WinShowWindow(h, TRUE);
    return h;
}

HWND CreateMinMax(Wnd* frame) {
    FrameData* fd = FrameDataOf(frame);
    PmMenuTemplate t;
    auto add = [&](USHORT id) {
        PmMenuItem i;
        i.id = id;
        i.style = MIS_BITMAP | MIS_SYSCOMMAND;
        t.items.push_back(i);
    };
    // The order of adding is the order on screen, minimize at the left. With neither flag the menu
    // is empty, which Layout allows for.
    if (fd->fcf & FCF_MINBUTTON) add(SC_MINIMIZE);
    if (fd->fcf & FCF_MAXBUTTON) add(SC_MAXIMIZE);
    HWND h = CreateMenuFromTemplate(t, frame->hwnd, frame->hwnd, FID_MINMAX);
    WinShowWindow(h, TRUE);
    return h;
}

// Climbs from the pull-down to the box and on to the frame, and does nothing for a pull-down of
// any other menu.
void OfferSysCommands(Wnd* pd) {
    MenuData* md = MenuDataOf(pd);
    Wnd* box = md ? W(md->parent_menu) : nullptr;
    Wnd* f = box && box->id == FID_SYSMENU ? Parent(box) : nullptr;
    if (!f) return;
    // Only these five commands follow the frame's state. SC_CLOSE and items a program added keep
    // the attributes they were given.
    for (MenuItemData& it : md->items)
        if (it.id == SC_RESTORE || it.id == SC_MOVE || it.id == SC_SIZE || it.id == SC_MINIMIZE ||
            it.id == SC_MAXIMIZE)
            it.attr = static_cast<USHORT>(SysCommandOffered(f, it.id) ? (it.attr & ~MIA_DISABLED)
                                                                      : (it.attr | MIA_DISABLED));
}

// Shows or hides a pull-down at the frame already set in its node. A call that asks for the state
// it is in returns at once, so the saved pixels are not overwritten by a second showing.
void ShowPulldown(Wnd* pd, bool show) {
    MenuData* md = MenuDataOf(pd);
    if (!md || md->up == show) return;
    desktop::Desktop& d = D();
    HWND h = pd->hwnd;
    if (show) {
        // Taken before the overlay is attached and painted; later it would save the pull-down's
        // own pixels.
        md->saved = desktop::save_bits(Screen(), pd->node.frame);
        md->up = true;
        d.attach_overlay(pd->node, pd->node.frame);
        GeometryChanged();
        Paint(pd, nullptr);
    } else {
        // Its own pull-downs close first.
        if (md->shown_submenu) CloseSubmenus(pd);
        // The pointer is taken off before the saved pixels go back, so that its image does not get
        // mixed up with them.
        P().hide();
        d.detach_overlay(pd->node);
        pd->node.visible = false;
        md->up = false;
        desktop::restore_bits(Screen(), md->saved);
        md->saved = {};
        // Comes after the node is detached and marked hidden, so presentation spaces asking again
        // get the region without the pull-down.
        GeometryChanged();
        Present();
        // The item holding it is no longer selected.
        if (Wnd* parent = W(md->parent_menu)) {
            MenuData* pmd = MenuDataOf(parent);
            // The parent is touched only if it still records this pull-down as the one showing; by
            // then it may have moved on to another.
            if (pmd && pmd->shown_submenu == h) {
                pmd->shown_submenu = 0;
                if (pmd->selected >= 0 && pmd->selected < static_cast<int>(pmd->items.size()))
                    pmd->items[pmd->selected].attr &= ~MIA_HILITED;
                pmd->selected = -1;
                Redraw(parent);
            }
        }
    }
}

// Deeper pull-downs close through ShowPulldown, which closes its own first. That call normally
// clears this menu's selection as well, so the part below matters for a highlighted item that has
// no pull-down.
void CloseSubmenus(Wnd* menu) {
    MenuData* md = MenuDataOf(menu);
    if (!md) return;
    if (Wnd* sub = W(md->shown_submenu)) ShowPulldown(sub, false);
    md->shown_submenu = 0;
    if (md->selected >= 0 && md->selected < static_cast<int>(md->items.size())) {
        md->items[md->selected].attr &= ~MIA_HILITED;
        md->selected = -1;
        Redraw(menu);
    }
}

// Selects an item and shows its pull-down, if it has one. The item is highlighted first, then the
// owner is told, and only then is the pull-down measured, placed and shown.
void OpenSubmenu(Wnd* menu, int index) {
    MenuData* md = MenuDataOf(menu);
    if (!md || index < 0 || index >= static_cast<int>(md->items.size())) return;
    // Keeps the handle, not just the pointer, so the menu can be looked up again after steps that
    // may have destroyed it.
    HWND h = menu->hwnd;
    MenuItemData& it = md->items[index];
    Wnd* sub = W(it.submenu);
    // The item is already selected with its pull-down showing, or has none to show; closing and
    // opening it again would only flicker.
    if (md->selected == index && (!sub || md->shown_submenu == sub->hwnd)) return;
    CloseSubmenus(menu);
    if (!(menu = W(h))) return;
    md = MenuDataOf(menu);
    MenuItemData& item = md->items[index];
    md->selected = index;
    item.attr |= MIA_HILITED;
    Redraw(menu);
    if (!sub) return;
    // The owner hears of it before the pull-down shows.
    if (Wnd* owner = W(menu->owner))
        Send(owner, WM_INITMENU, MPFROMSHORT(item.id), MPFROMHWND(sub->hwnd));
    // The owner's handler is program code and may have destroyed either window, so both are looked
    // up again.
    if (!(menu = W(h)) || !(sub = W(item.submenu))) return;
    // Laid out after WM_INITMENU because a handler may change texts or items, and with them where
    // this item lies and how large its pull-down is.
    Layout(menu);
    raster::Size sz = PulldownSize(sub);
    Rect ir = md->items[index].rect.translated(menu->node.frame.left, menu->node.frame.top);
    Rect scr = D().screen_rect();
    // From a pull-down the next one opens at the right, overlapping by 2 pixels and level with the
    // item; from a bar or the box it hangs from the bottom edge at the item's left.
    int x = KindOf(menu) == MenuKind::Pulldown ? menu->node.frame.right - 2 : ir.left;
    int y = KindOf(menu) == MenuKind::Pulldown ? ir.top : menu->node.frame.bottom;
    // Moves it left to fit: on a 640-pixel screen a pull-down 200 wide at x = 500 goes to 440. The
    // inner max keeps the upper limit from falling below the lower one when it is wider than the
    // screen.
    x = std::clamp(x, scr.left, std::max(scr.left, scr.right - sz.w));
    // One that would run off the bottom goes above the item: on a 480-line screen, 200 lines
    // starting at 300 would end at 500, so with the item's top at 280 it starts at 80. It never
    // starts above the screen.
    if (y + sz.h > scr.bottom) y = std::max(scr.top, ir.top - sz.h);
    sub->node.frame = sub->node.client = Rect::from_xywh(x, y, sz.w, sz.h);
    Layout(sub);
    md->shown_submenu = sub->hwnd;
    ShowPulldown(sub, true);
    // The first redraw came before shown_submenu was set, so the box needs another to appear open.
    if ((menu = W(h)) && KindOf(menu) == MenuKind::SysBox) Redraw(menu);
}

void ChooseItem(Wnd* menu, const MenuItemData& item, bool mouse) {
    // Everything closes first, then the owner is told.
    Wnd* top = menu;
    // Climbs to the menu that no other menu holds. Its owner gets the command, and closing from
    // there takes down every level.
    while (MenuDataOf(top) && W(MenuDataOf(top)->parent_menu))
        top = W(MenuDataOf(top)->parent_menu);
    HWND owner = top->owner;
    // Copied out first, since closing works on the same items that the reference may point into.
    USHORT id = item.id, style = item.style;
    CloseSubmenus(top);
    USHORT msg = (style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND
                 : (style & MIS_HELP)     ? WM_HELP
                                          : WM_COMMAND;
    // Posted, not sent, so the program acts on the choice from its message queue and not from
    // inside this call. An item with both styles counts as a system command, since that test comes
    // first.
    WinPostMsg(owner, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, mouse ? TRUE : FALSE));
}

// Takes a screen point and returns an item index, or -1 outside the menu and in the gaps between
// items. Disabled items and separators are reported like the others, so the caller has to sort
// them out.
int MenuItemAt(Wnd* menu, raster::Point screen_pt) {
    MenuData* md = MenuDataOf(menu);
    if (!md || !menu->node.frame.contains(screen_pt)) return -1;
    Layout(menu);
    raster::Point p{screen_pt.x - menu->node.frame.left, screen_pt.y - menu->node.frame.top};
    for (size_t i = 0; i < md->items.size(); ++i)
        if (md->items[i].rect.contains(p)) return static_cast<int>(i);
    return -1;
}

// Leaves just this row highlighted and redraws once at the end. Nothing is opened or closed,
// unlike OpenSubmenu.
void HiliteRow(Wnd* pd, int row) {
    MenuData* md = MenuDataOf(pd);
    if (!md) return;
    for (size_t i = 0; i < md->items.size(); ++i) {
        MenuItemData& it = md->items[i];
        bool on = static_cast<int>(i) == row;
        if (on == ((it.attr & MIA_HILITED) != 0)) continue;
        it.attr = static_cast<USHORT>(on ? (it.attr | MIA_HILITED) : (it.attr & ~MIA_HILITED));
    }
    md->selected = row;
    Redraw(pd);
}

// Acts on the press itself, without waiting for the button to come up. An index of -1, a click
// between the buttons, does nothing.
void PressMinMax(Wnd* menu, int index) {
    MenuData* md = MenuDataOf(menu);
    Wnd* f = Parent(menu);
    if (!md || !f || index < 0) return;
    USHORT id = md->items[index].id;
    // The button of a maximized frame means restore, matching the double arrow DrawMinMax shows.
    if (id == SC_MAXIMIZE && FrameDataOf(f)->maximized) id = SC_RESTORE;
    WinPostMsg(f->hwnd, WM_SYSCOMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, TRUE));
}

MRESULT EXPENTRY MenuProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* m = W(h);
    if (!m) return 0;
    switch (msg) {
        case WM_CREATE:
            // State that is already in place is kept.
            if (!m->extra) m->extra = std::make_unique<MenuData>();
            return 0;
        case WM_DESTROY:
            DestroyPulldowns(m);
            return 0;
        case WM_PAINT: {
            Region area = TakeUpdate(m);
            Paint(m, &area);
            return 0;
        }
        case WM_BUTTON1DOWN: {
            // The halves are widened through SHORT so that coordinates left of or below the window
            // stay negative. They are PM's, with y up, while MenuItemAt wants a screen point.
            POINTL p{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
            int i = MenuItemAt(m, PointToScreen(m->node, p.x, p.y));
            if (KindOf(m) == MenuKind::MinMax)
                PressMinMax(m, i);
            else if (i >= 0)
                TrackMenu(m, i, true);
            return MRFROMSHORT(TRUE);
        }
        case kMenuTrack:
            TrackMenu(m, static_cast<SHORT>(SHORT1FROMMP(mp1)), false);
            return 0;
        default:
            // Item messages are recognised by their range, so one numbered outside it goes to the
            // default procedure and never reaches MenuMessage.
            if (msg >= MM_INSERTITEM && msg <= MM_ISITEMVALID) return MenuMessage(m, msg, mp1, mp2);
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

// A frame's menu bar from a template: it takes the place of the one the
// frame had, and the frame lays its controls out again.
HWND APIENTRY WinLoadMenu(HWND frame, HMODULE, USHORT id) {
    Wnd* f = W(frame);
    const PmMenuTemplate* t = FindMenuTemplate(id);
    // Checked before the old bar is destroyed, so an unknown id leaves the frame's menu as it was.
    if (!t) return 0;
    if (f && IsFrame(f))
        if (Wnd* old = Child(f, FID_MENU)) WinDestroyWindow(old->hwnd);
    // Without a valid frame window the menu hangs off the desktop under the resource id and stays
    // hidden.
    HWND menu = CreateMenuFromTemplate(*t, frame, f ? frame : HWND_DESKTOP, f ? FID_MENU : id);
    Wnd* m = W(menu);
    if (!m) return 0;
    if (f && IsFrame(f)) {
        // Set before the window is shown, so that it is laid out and drawn as a bar from the first
        // paint.
        MenuDataOf(m)->bar = true;
        m->style |= MS_ACTIONBAR;
        WinShowWindow(menu, TRUE);
        // The new bar has no size until the frame formats its controls, and the client has to make
        // room for it.
        FormatFrame(f);
    }
    return menu;
}
