// Frame windows and their controls: WinCreateStdWindow, the layout of the
// frame controls (system menu, title bar, min/max buttons, menu bar, client),
// the border, activation, maximising and minimising, and the frame's
// keyboard (F10, Alt, Alt+F4, Alt+Space).
//
// Layout of a frame, top down inside its border: the title row (system-menu
// box at the left, the title bar, the min/max buttons at the right) with a
// line under it, the menu bar with a line under it, then the client. The
// frame draws the border and the lines; each control draws itself.
#include <algorithm>

#include "ui/frame_track.h"
#include "win_draw.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Rect;
using raster::Region;

namespace {

// A part the frame lacks keeps its empty rectangle, and a missing line keeps row -1, so PaintFrame
// can tell what to draw by testing `empty()` and `>= 0` without looking for the child windows
// again.
struct Layout {
    Rect sysmenu, titlebar, minmax, menu, client;  // local to the frame, y down
    int title_line = -1, menu_line = -1;           // rows of the separating lines
};

// Any one of the three controls is enough to reserve the whole row and the line under it, even
// when there is no title bar between the boxes.
bool HasTitleRow(Wnd* f) {
    return Child(f, FID_TITLEBAR) || Child(f, FID_SYSMENU) || Child(f, FID_MINMAX);
}

// Computes the layout afresh from the frame's size and present children, storing nothing, so
// FormatFrame's placing and PaintFrame's lines agree as long as both come here. The title row
// works inwards from both ends. With a border of 4, a width of 200 and a title height of 20, the
// system menu spans columns 4 to 24, two buttons span 155 to 196, and the title bar gets 25 to
// 154. Right ends are exclusive, so columns 24 and 154 stay free for the vertical lines.
Layout LayoutOf(Wnd* f) {
    const Metrics& m = M();
    Layout l;
    int b = FrameBorder(f);
    int w = f->node.frame.width(), h = f->node.frame.height();
    int y = b;
    if (HasTitleRow(f)) {
        int t = m.titlebar;
        int left = b, right = w - b;
        if (Child(f, FID_SYSMENU)) {
            l.sysmenu = Rect{left, y, left + t, y + t};
            left += t + 1;
        }
        if (Wnd* mm = Child(f, FID_MINMAX)) {
            // One square per button, taken from the menu data behind the control: two when there
            // is no data yet, and at least one even if the item list is empty.
            int n = std::max<int>(
                1, static_cast<int>(MenuDataOf(mm) ? MenuDataOf(mm)->items.size() : 2));
            // The n squares have n - 1 single-column gaps between them, hence the + 1: two buttons
            // of 20 take 41 columns, not 42.
            l.minmax = Rect{right - n * (t + 1) + 1, y, right, y + t};
            right = l.minmax.left - 1;
        }
        // In a frame too narrow for its boxes `right` falls below `left`; the maximum turns that
        // into an empty title bar instead of a negative width.
        l.titlebar = Rect{left, y, std::max(left, right), y + t};
        y += t;
        l.title_line = y;
        y += 1;
    }
    if (Wnd* bar = Child(f, FID_MENU)) {
        // The bar may need several rows, and how many depends on the width inside the border, so a
        // change of the frame's width can move the client down or up.
        int h_menu = MenuBarRows(bar, w - 2 * b) * m.menu;
        l.menu = Rect{b, y, w - b, y + h_menu};
        y += h_menu;
        l.menu_line = y;
        y += 1;
    }
    // The client takes what is left, clamped to an empty rectangle when the border, title and menu
    // use up the whole frame.
    l.client = Rect{b, y, std::max(b, w - b), std::max(y, h - b)};
    return l;
}

// Child rectangles are kept in screen coordinates like the frame's own, so the local rectangle is
// shifted by the frame's corner. An absent child is skipped, which lets FormatFrame call this for
// every part.
void Place(Wnd* f, USHORT id, const Rect& local) {
    if (Wnd* c = Child(f, id)) SetRect(c, local.translated(f->node.frame.left, f->node.frame.top));
}

// Needs a window with FrameData; WM_PAINT checks that before calling. Drawing is limited to the
// update area taken here, and both ways out end in Present.
void PaintFrame(Wnd* f) {
    Region area = TakeUpdate(f);
    Canvas c(f, &area);
    FrameData* fd = FrameDataOf(f);
    Rect r{0, 0, f->node.frame.width(), f->node.frame.height()};
    if (fd->minimized) {
        c.fill(r, look::kWhite);
        c.frame(r, look::kBlack);
        if (fd->icon)
            DrawPointerOn(c, fd->icon, (r.width() - M().icon) / 2, (r.height() - M().icon) / 2);
        Present();
        return;
    }
    int b = FrameBorder(f);
    bool dlg = f->style & FS_DLGBORDER;
    // Whatever the controls leave: the frame's own background.
    c.fill(r, IsDialog(f) ? look::kDialog : look::kWhite);
    // Three nested rings fill the border exactly: a black line, a band b - 2 thick, and a black
    // line. With b = 4 the lines are at offsets 0 and 3 and the band covers 1 and 2. Only this
    // dialog form colours the band by activation.
    if (dlg && b >= 2) {
        c.frame(r, look::kBlack);
        c.frame(Rect{1, 1, r.right - 1, r.bottom - 1},
                fd->active ? look::kActiveBorder : look::kInactiveBorder, b - 2);
        c.frame(Rect{b - 1, b - 1, r.right - b + 1, r.bottom - b + 1}, look::kBlack);
    } else if (b >= 2) {
        c.frame(r, look::kBlack);
        c.frame(Rect{1, 1, r.right - 1, r.bottom - 1}, look::kLight, b - 2);
        c.frame(Rect{b - 1, b - 1, r.right - b + 1, r.bottom - b + 1}, look::kBlack);
    } else if (b == 1) {
        c.frame(r, look::kBlack);
    }
    Layout l = LayoutOf(f);
    if (l.title_line >= 0) {
        c.hline(b, r.right - b, l.title_line, look::kBlack);
        // Drawn in the spare column LayoutOf leaves beside the box, so neither the system menu nor
        // the title bar paints over it.
        if (!l.sysmenu.empty())
            c.vline(l.sysmenu.right, l.sysmenu.top, l.sysmenu.bottom, look::kBlack);
        if (!l.minmax.empty())
            c.vline(l.minmax.left - 1, l.minmax.top, l.minmax.bottom, look::kBlack);
    }
    if (l.menu_line >= 0) c.hline(b, r.right - b, l.menu_line, look::kBlack);
    Present();
}

// Paints at once instead of waiting for WM_PAINT, so a change of activation shows immediately. The
// frame itself is repainted only with a dialog border, the one border whose colour depends on
// `active`.
void RedrawControls(Wnd* f) {
    for (USHORT id : {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX})
        if (Wnd* c = Child(f, id)) {
            WinInvalidateRect(c->hwnd, nullptr, FALSE);
            PaintNow(c);
        }
    if (f->style & FS_DLGBORDER) {
        WinInvalidateRect(f->hwnd, nullptr, FALSE);
        PaintNow(f);
    }
}

// The frame's keys: those its client passed up.
bool FrameKey(Wnd* f, MPARAM mp1, MPARAM mp2) {
    USHORT fs = SHORT1FROMMP(mp1);
    USHORT ch = SHORT1FROMMP(mp2), vk = SHORT2FROMMP(mp2);
    // Alt pressed and released with no other key between enters the menu bar.
    static bool alt_alone = false;
    // A release is of interest only for Alt. It counts as handled even when the frame has no menu
    // bar to enter; releases of other keys leave `alt_alone` as it was.
    if (fs & KC_KEYUP) {
        if (vk == VK_ALT && (fs & KC_VIRTUALKEY) && alt_alone) {
            alt_alone = false;
            if (Wnd* menu = Child(f, FID_MENU)) TrackMenu(menu, 0, false);
            return true;
        }
        return false;
    }
    // Each key press rewrites the flag, so any key pressed after Alt cancels the menu: Alt down
    // sets it, F down clears it, and the release of Alt then does nothing. The flag is static and
    // so shared by all frames.
    alt_alone = (fs & KC_VIRTUALKEY) && vk == VK_ALT;
    if ((fs & KC_ALT) && (fs & KC_VIRTUALKEY)) {
        // The system menu's accelerators, for what the menu offers now.
        static const struct {
            USHORT vk, cmd;
        } kAccel[] = {
            {VK_F5, SC_RESTORE},  {VK_F7, SC_MOVE},      {VK_F8, SC_SIZE},
            {VK_F9, SC_MINIMIZE}, {VK_F10, SC_MAXIMIZE},
        };
        for (const auto& a : kAccel)
            if (vk == a.vk) {
                // The key is swallowed even when the menu does not offer the command now. The
                // command is posted, so it runs after this key message has been dealt with.
                if (SysCommandOffered(f, a.cmd))
                    WinPostMsg(f->hwnd, WM_SYSCOMMAND, MPFROMSHORT(a.cmd),
                               MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
                return true;
            }
    }
    // This test ignores Alt, so it has to come after the accelerator table: otherwise Alt+F10
    // would open the menu bar instead of maximising.
    if ((fs & KC_VIRTUALKEY) && vk == VK_F10) {
        if (Wnd* menu = Child(f, FID_MENU)) TrackMenu(menu, 0, false);
        return true;
    }
    if ((fs & KC_ALT) && (fs & KC_VIRTUALKEY) && vk == VK_F4) {
        WinPostMsg(f->hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE),
                   MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return true;
    }
    if ((fs & KC_ALT) && (fs & KC_VIRTUALKEY) && vk == VK_SPACE) {
        if (Wnd* sys = Child(f, FID_SYSMENU)) TrackMenu(sys, 0, false);
        return true;
    }
    if ((fs & KC_ALT) && (fs & KC_CHAR) && ch) {
        Wnd* menu = Child(f, FID_MENU);
        MenuData* md = menu ? MenuDataOf(menu) : nullptr;
        if (!md) return false;
        // The first item with a matching mnemonic wins, and tracking starts at its index. The
        // typed character is lowered first, so Shift makes no difference. With no match the key is
        // reported as unhandled.
        for (size_t i = 0; i < md->items.size(); ++i)
            if (MnemonicOf(md->items[i].text) == std::tolower(ch)) {
                TrackMenu(menu, static_cast<int>(i), false);
                return true;
            }
    }
    return false;
}

// The sizing edges under the pointer, for a frame that sizes now.
unsigned SizingEdgesUnder(Wnd* f) {
    // Returns 0 for no edge. It reads the pointer's current screen position rather than a
    // message's point, and makes it local to the frame before the hit test.
    FrameData* fd = FrameDataOf(f);
    if (!fd || fd->minimized || fd->maximized || !FrameSizes(f)) return 0;
    raster::Point p = P().position();
    const Rect& r = f->node.frame;
    return ui::sizing_edges_at(r.width(), r.height(), {p.x - r.left, p.y - r.top}, FrameBorder(f),
                               M().titlebar + FrameBorder(f));
}

}  // namespace

// Gives null for a window whose extra data is of another type, and for a frame still at the start
// of WM_CREATE. IsFrame rests on this, and FrameProc checks for it.
FrameData* FrameDataOf(Wnd* w) {
    return w ? dynamic_cast<FrameData*>(w->extra.get()) : nullptr;
}
bool IsFrame(Wnd* w) {
    return FrameDataOf(w) != nullptr;
}

// A border may be asked for by window style or by creation flag. When several are set the dialog
// border wins, then the sizing border, then the thin one; with none the width is 0.
int FrameBorder(Wnd* f) {
    const Metrics& m = M();
    FrameData* fd = FrameDataOf(f);
    ULONG fcf = fd ? fd->fcf : 0;
    if ((f->style & FS_DLGBORDER) || (fcf & FCF_DLGBORDER)) return m.dlgframe;
    if ((f->style & FS_SIZEBORDER) || (fcf & FCF_SIZEBORDER)) return m.sizeframe;
    if ((f->style & FS_BORDER) || (fcf & FCF_BORDER)) return m.border;
    return 0;
}

void FormatFrame(Wnd* f) {
    // An iconic frame is left alone: its children are hidden and its rectangle is only the icon's,
    // so a layout from it would be meaningless.
    if (!f || !IsFrame(f) || FrameDataOf(f)->minimized) return;
    HWND h = f->hwnd;
    Layout l = LayoutOf(f);
    Place(f, FID_SYSMENU, l.sysmenu);
    Place(f, FID_TITLEBAR, l.titlebar);
    Place(f, FID_MINMAX, l.minmax);
    Place(f, FID_MENU, l.menu);
    // The frame is looked up again by handle before the client is placed, so one destroyed during
    // the earlier steps is not touched.
    if ((f = W(h))) Place(f, FID_CLIENT, l.client);
}

// FrameData must already be attached, since the accelerator table and icon are stored in it.
// Controls are made without a useful size; FormatFrame places them later. The menu, accelerator
// table and icon all load under the same resource id.
void CreateFrameControls(Wnd* f, ULONG fcf, USHORT res) {
    HWND h = f->hwnd;
    if (fcf & FCF_SYSMENU) CreateSystemMenu(f);
    if (fcf & FCF_TITLEBAR)
        WinCreateWindow(h, WC_TITLEBAR, f->text.c_str(), WS_VISIBLE, 0, 0, 0, 0, h, HWND_BOTTOM,
                        FID_TITLEBAR, nullptr, nullptr);
    if (fcf & (FCF_MINBUTTON | FCF_MAXBUTTON)) CreateMinMax(f);
    if (fcf & FCF_MENU) {
        if (const PmMenuTemplate* t = FindMenuTemplate(res)) {
            HWND menu = CreateMenuFromTemplate(*t, h, h, FID_MENU);
            if (Wnd* mw = W(menu)) {
                // The menu is marked as a bar before it is shown, so it never appears in its other
                // form. An id with no menu template simply leaves the frame without a bar.
                MenuDataOf(mw)->bar = true;
                mw->style |= MS_ACTIONBAR;
                SendToBack(mw);
                WinShowWindow(menu, TRUE);
            }
        }
    }
    FrameData* fd = FrameDataOf(f);
    if (fcf & FCF_ACCELTABLE) fd->accel = WinLoadAccelTable(0, 0, res);
    if ((fcf & FCF_ICON) || (f->style & FS_ICON)) fd->icon = WinLoadPointer(HWND_DESKTOP, 0, res);
}

void MaximizeFrame(Wnd* f) {
    FrameData* fd = FrameDataOf(f);
    if (!fd->maximized && !fd->minimized && fd->normal.empty()) fd->normal = f->node.frame;
    fd->maximized = true;
    fd->minimized = false;
    // Undoes the hiding done by MinimizeFrame, for a frame maximised straight from its icon.
    for (desktop::Node* c : f->node.children) c->visible = true;
    GeometryChanged();
    // The border is pushed off the screen so that the contents reach its edges: on a 640 x 480
    // screen a border of 4 gives a frame from (-4, -4) to (644, 484), with the title row starting
    // at screen row 0.
    int b = FrameBorder(f);
    Rect s = D().screen_rect();
    SetRect(f, Rect{s.left - b, s.top - b, s.right + b, s.bottom + b});
    FormatFrame(f);
}

void RestoreFrame(Wnd* f) {
    FrameData* fd = FrameDataOf(f);
    // Read before both flags are cleared, because only a frame coming back from an icon has
    // children to show again.
    bool was_min = fd->minimized;
    fd->maximized = fd->minimized = false;
    if (was_min)
        for (desktop::Node* c : f->node.children) c->visible = true;
    GeometryChanged();
    // Always goes to the normal rectangle, so a frame minimised while maximised comes back at its
    // normal size. Without a recorded rectangle it stays where it is.
    if (!fd->normal.empty()) SetRect(f, fd->normal);
    FormatFrame(f);
}

void MinimizeFrame(Wnd* f) {
    FrameData* fd = FrameDataOf(f);
    // Recorded only from the normal state; otherwise the full-screen or icon rectangle would
    // replace the one RestoreFrame needs.
    if (!fd->maximized && !fd->minimized) fd->normal = f->node.frame;
    fd->minimized = true;
    fd->maximized = false;
    // An icon at the bottom left of the screen; the frame controls hide.
    for (desktop::Node* c : f->node.children) c->visible = false;
    GeometryChanged();
    // The 8 extra pels leave a margin of 4 on each side once PaintFrame centres the icon. An icon
    // of 32 makes a box of 40, which on a screen 480 high covers rows 432 to 472.
    int s = M().icon + 8;
    Rect scr = D().screen_rect();
    SetRect(f, Rect::from_xywh(8, scr.bottom - s - 8, s, s));
    WinInvalidateRect(f->hwnd, nullptr, FALSE);
}

// Also the last stop for dialogs, whose messages arrive through WinDefDlgProc. Steps that send
// messages or repaint may destroy the window, so code that goes on afterwards looks it up again
// from `h`.
MRESULT EXPENTRY FrameProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* f = W(h);
    if (!f) return 0;
    FrameData* fd = FrameDataOf(f);
    switch (msg) {
        case WM_CREATE: {
            auto data = std::make_unique<FrameData>();
            const FRAMECDATA* cd = static_cast<const FRAMECDATA*>(PVOIDFROMMP(mp1));
            if (cd) data->fcf = cd->flCreateFlags;
            // Attached before the controls are created, because CreateFrameControls fetches the
            // data back from the window.
            f->extra = std::move(data);
            if (cd) CreateFrameControls(f, cd->flCreateFlags, cd->idResources);
            return 0;
        }
        case WM_PAINT:
            if (fd) PaintFrame(f);
            return 0;
        case WM_ACTIVATE: {
            if (!fd) return 0;
            fd->active = SHORT1FROMMP(mp1) != 0;
            desktop::Desktop& d = D();
            // The focus leaves with the activation and comes back to where it was:
            // the window that had it, a dialog's control, the client, the frame.
            if (!fd->active && d.focus && d.is_descendant(d.focus, &f->node))
                fd->last_focus = H(d.focus);
            RedrawControls(f);
            // A focus already inside the frame is left alone, so activating by a click on a
            // control does not take the focus away from it.
            if (fd->active && (f = W(h)) && (!d.focus || !d.is_descendant(d.focus, &f->node))) {
                Wnd* to = W(fd->last_focus);
                // The remembered window may have been destroyed or moved to another parent; then a
                // dialog offers one of its controls and other frames their client. The frame
                // itself takes the focus if that finds nothing.
                if (!to || !d.is_descendant(&to->node, &f->node)) to = FocusOnActivation(f);
                SetFocusTo(to ? to : f);
            }
            return 0;
        }
        case WM_COMMAND:
            // Commands of the frame's menus and accelerators go to the client.
            if (Wnd* client = Child(f, FID_CLIENT)) return Send(client, msg, mp1, mp2);
            return 0;
        case WM_SYSCOMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case SC_CLOSE: {
                    // The client gets the first say on closing. A dialog has no such client as a
                    // rule, so its own procedure receives WM_CLOSE, which WinDefDlgProc turns into
                    // a posted DID_CANCEL command.
                    Wnd* client = Child(f, FID_CLIENT);
                    Send(client ? client : f, WM_CLOSE, 0, 0);
                    return 0;
                }
                case SC_MINIMIZE:
                    WinSetWindowPos(h, 0, 0, 0, 0, 0, SWP_MINIMIZE);
                    return 0;
                case SC_MAXIMIZE:
                    WinSetWindowPos(h, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
                    return 0;
                case SC_RESTORE:
                    WinSetWindowPos(h, 0, 0, 0, 0, 0, SWP_RESTORE);
                    return 0;
                case SC_MOVE:
                    if (SysCommandOffered(f, SC_MOVE)) TrackFrame(f, ui::kMoveEdges, {}, true);
                    return 0;
                case SC_SIZE:
                    // Starts with no edge chosen and no pointer position, unlike a drag on the
                    // border, which passes both.
                    if (SysCommandOffered(f, SC_SIZE)) TrackFrame(f, 0, {}, true);
                    return 0;
                case SC_SYSMENU:
                    if (Wnd* sys = Child(f, FID_SYSMENU)) TrackMenu(sys, 0, false);
                    return 0;
                case SC_APPMENU:
                    if (Wnd* menu = Child(f, FID_MENU)) TrackMenu(menu, 0, false);
                    return 0;
                default:
                    return 0;
            }
        case WM_CHAR:
            return MRFROMSHORT(FrameKey(f, mp1, mp2) ? TRUE : FALSE);
        case WM_CLOSE:
            // Reached when the client passes WM_CLOSE on or there is none to ask. Dialogs do not
            // end here, as WinDefDlgProc answers the message itself.
            WinPostMsg(h, WM_QUIT, 0, 0);
            return 0;
        case WM_SETICON:
            // The frame destroys whichever icon it holds at WM_DESTROY, so a handle given here
            // must not be destroyed by the caller as well. The same goes for WM_SETACCELTABLE.
            if (fd) fd->icon = static_cast<HPOINTER>(LONGFROMMP(mp1));
            return MRFROMSHORT(TRUE);
        case WM_QUERYICON:
            return fd ? MRFROMLONG(fd->icon) : 0;
        case WM_SETACCELTABLE:
            if (fd) fd->accel = static_cast<HACCEL>(LONGFROMMP(mp1));
            return MRFROMSHORT(TRUE);
        case WM_QUERYACCELTABLE:
            return fd ? MRFROMLONG(fd->accel) : 0;
        case WM_BUTTON1DBLCLK:
            if (fd && fd->minimized) WinSetWindowPos(h, 0, 0, 0, 0, 0, SWP_RESTORE);
            return 0;
        case WM_BUTTON1DOWN:
            // An icon restores on a double click; the sizing border sizes.
            if (unsigned e = SizingEdgesUnder(f)) TrackFrame(f, e, P().position(), false);
            return MRFROMSHORT(TRUE);
        case WM_MOUSEMOVE:
            if (unsigned e = SizingEdgesUnder(f)) {
                P().set_shape(&ui::sizing_pointer(e));
                // Returns without the default procedure, which handles the move only when no
                // sizing edge is under the pointer.
                return MRFROMSHORT(TRUE);
            }
            return WinDefWindowProc(h, msg, mp1, mp2);
        case WM_DESTROY:
            if (fd && fd->accel) WinDestroyAccelTable(fd->accel);
            if (fd && fd->icon) WinDestroyPointer(fd->icon);
            // Cleared so that a later query or paint cannot pick up a destroyed handle.
            if (fd) fd->accel = fd->icon = 0;
            return 0;
        default:
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

// The title bar: the frame's text centred, in the active colours while its
// frame is the active window.
MRESULT EXPENTRY TitleBarProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* w = W(h);
    if (!w) return 0;
    switch (msg) {
        case WM_PAINT: {
            Region area = TakeUpdate(w);
            Canvas c(w, &area);
            Wnd* f = Parent(w);
            // The state lives in the frame's data, not here, which is why RedrawControls has to
            // repaint this window when activation changes.
            bool active = f && FrameDataOf(f) && FrameDataOf(f)->active;
            Rect r{0, 0, w->node.frame.width(), w->node.frame.height()};
            c.fill(r, active ? look::kActiveTitle : look::kInactiveTitle);
            c.text_centered(r, w->text, active ? look::kActiveTitleText : look::kInactiveTitleText);
            Present();
            return 0;
        }
        case WM_BUTTON1DBLCLK:
            if (Wnd* f = Parent(w); f && (FrameDataOf(f)->fcf & FCF_MAXBUTTON))
                Send(f, WM_SYSCOMMAND,
                     MPFROMSHORT(FrameDataOf(f)->maximized ? SC_RESTORE : SC_MAXIMIZE), 0);
            return 0;
        case WM_BUTTON1DOWN:
            // A drag on the title moves the frame (not while it is maximised).
            if (Wnd* f = Parent(w); f && FrameDataOf(f) && !FrameDataOf(f)->maximized)
                TrackFrame(f, ui::kMoveEdges, P().position(), false);
            return MRFROMSHORT(TRUE);
        default:
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

// The frame is created hidden and without a size, and its WM_CREATE builds the controls from `cd`.
// The client follows, and only then is the frame shown, so it does not appear half built. A client
// that fails to be created does not fail the call; it is reported as 0 through `client_out`.
HWND APIENTRY WinCreateStdWindow(HWND parent, ULONG style, PULONG flags, PCSZ client_class,
                                 PCSZ title, ULONG client_style, HMODULE hmod, USHORT res,
                                 PHWND client_out) {
    EnsureStarted();
    FRAMECDATA cd{};
    cd.cb = sizeof cd;
    cd.flCreateFlags = flags ? *flags : 0;
    cd.hmodResources = hmod;
    cd.idResources = res;
    HWND frame = WinCreateWindow(parent, WC_FRAME, title, style & ~WS_VISIBLE, 0, 0, 0, 0, 0,
                                 HWND_TOP, res, &cd, nullptr);
    if (!frame) return 0;
    HWND client = 0;
    if (client_class && *client_class) {
        client = WinCreateWindow(frame, client_class, nullptr, client_style | WS_VISIBLE, 0, 0, 0,
                                 0, frame, HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
    }
    if (client_out) *client_out = client;
    // Creating the client runs the program's own procedure, which may have destroyed the frame by
    // now.
    if (!W(frame)) return 0;
    if (style & WS_VISIBLE) WinShowWindow(frame, TRUE);
    return frame;
}
