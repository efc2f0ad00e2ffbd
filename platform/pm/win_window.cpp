// Window classes and windows: creation in the platform's message order,
// destruction, showing, positions and sizes, texts, relations and words.
#include <algorithm>
#include <cstring>

#include "desktop/destroy_order.h"
#include "desktop/session.h"
#include "host/machine.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Rect;
using raster::Region;

namespace {

// Built at the first call. Each class sits in its own heap block, so the pointers that windows
// keep in cls stay good when the vector grows.
std::vector<std::unique_ptr<WndClass>>& Classes() {
    static std::vector<std::unique_ptr<WndClass>> v;
    return v;
}

// Preregistered classes are named by ordinals carried in the pointer.
std::string ClassKey(PCSZ name) {
    uintptr_t v = reinterpret_cast<uintptr_t>(name);
    // An ordinal is a pointer value whose upper half is 0xFFFF: 0xFFFF0003 gives v & 0xFFFF = 3
    // and the key "#3". The upper bound keeps real 64-bit addresses out, since their bits 16 to 31
    // may be all ones by chance. A null name gives an empty key, which AddClass refuses.
    if ((v & 0xFFFF0000u) == 0xFFFF0000u && v <= 0xFFFFFFFFu)
        return "#" + std::to_string(v & 0xFFFF);
    return name ? std::string(name) : std::string();
}

// Registering a known key changes the WndClass in place, so windows that point to it keep a good
// pointer. They also keep the procedure and the number of word bytes they copied at creation; only
// what is read through cls, such as CS_MOVENOTIFY in SetRect, changes for them. The builtin flag
// stays as it was first set.
bool AddClass(PCSZ name, PFNWP proc, ULONG style, USHORT words, bool builtin) {
    std::string key = ClassKey(name);
    if (key.empty()) return false;
    if (WndClass* c = FindClass(name)) {
        // Registering again replaces the procedure and styles, as the platform allows.
        c->proc = proc;
        c->style = style;
        c->words = words;
        return true;
    }
    auto c = std::make_unique<WndClass>();
    c->name = key;
    c->proc = proc;
    c->style = style;
    c->words = words;
    c->builtin = builtin;
    Classes().push_back(std::move(c));
    return true;
}

// WM_DESTROY goes to the window first, then to its children.
void SendDestroy(HWND h) {
    if (Wnd* w = W(h))
        desktop::tell_parent_first(
            w, [](HWND x) { return W(x); }, [](Wnd* x) { Send(x, WM_DESTROY, 0, 0); });
}

// Frees a window and all below it, children first, without sending any message: SendDestroy must
// have run before, while the handles still worked. Child handles are copied first, because freeing
// a child may change the list being walked.
void FreeTree(HWND h) {
    Wnd* w = W(h);
    if (!w) return;
    std::vector<HWND> kids;
    for (desktop::Node* c : w->node.children) kids.push_back(H(c));
    for (HWND k : kids) FreeTree(k);
    // Looked up again, since the recursion ran in between and w is only good while its handle is.
    if (!(w = W(h))) return;
    desktop::forget_window(D(), Q(), w->node);
    GeometryChanged();
    // Pull-downs and other state owned by the window go with it.
    w->extra.reset();
    w->dialog.reset();
    handles().destroy(h);
}

}  // namespace

// Compares keys, not pointers, so two copies of the same name find one class. Null means the name
// is not registered.
WndClass* FindClass(PCSZ name) {
    std::string key = ClassKey(name);
    for (auto& c : Classes())
        if (c->name == key) return c.get();
    return nullptr;
}

// Windows hold bare pointers to these classes, so no window may be in use past this call.
void ResetClasses() {
    Classes().clear();
}

// These go through AddClass directly, which marks them builtin; WinRegisterClass passes false
// there.
void RegisterBuiltinClasses() {
    AddClass(WC_FRAME, FrameProc, CS_FRAME, 0, true);
    AddClass(WC_TITLEBAR, TitleBarProc, 0, 0, true);
    AddClass(WC_MENU, MenuProc, CS_SAVEBITS, 0, true);
    extern void RegisterControlClasses();
    RegisterControlClasses();
}

// Calls the window's current procedure at once, without the queue, so a subclass procedure sees
// the message too. The procedure may destroy any window, w included: callers keep the handle and
// look it up with W(h) before they touch the window again. A null window answers 0.
MRESULT Send(Wnd* w, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (!w || !w->proc) return 0;
    host::machine().advance_call();
    return w->proc(w->hwnd, msg, mp1, mp2);
}

// Null for a top-level window as well, because the desktop's root node has no Wnd. FrameOf and
// QW_PARENT rely on this.
Wnd* Parent(Wnd* w) {
    return w && w->node.parent ? W(w->node.parent) : nullptr;
}

// Climbs to the top-level ancestor, whatever its class; a top-level window gives itself and null
// gives null.
Wnd* FrameOf(Wnd* w) {
    while (w && Parent(w)) w = Parent(w);
    return w;
}

// Looks at direct children only, front to back, so of two children with the same id the upper one
// is found.
Wnd* Child(Wnd* w, USHORT id) {
    desktop::Node* n = w ? &w->node : nullptr;
    if (!n) return nullptr;
    for (desktop::Node* c : n->children)
        if (Wnd* cw = W(c); cw && cw->id == id) return cw;
    return nullptr;
}

// The children list runs from the top window to the bottom one, so the last place is the back.
// This only reorders the list and repaints nothing, which suits WinCreateWindow, where the window
// is not shown yet.
void SendToBack(Wnd* w) {
    desktop::Node* p = w->node.parent;
    if (!p) return;
    auto& sib = p->children;
    sib.erase(std::remove(sib.begin(), sib.end(), &w->node), sib.end());
    sib.push_back(&w->node);
}

// Stores the new rectangle first, then formats a frame's parts, then sends WM_SIZE with the old
// and new sizes, so the procedure finds everything in place. Nothing is sent if the rectangle is
// unchanged.
void SetRect(Wnd* w, const Rect& r) {
    HWND h = w->hwnd;
    Rect old = w->node.frame;
    if (old == r) return;
    D().set_rects(w->node, r, r);
    GeometryChanged();
    if (!(w = W(h))) return;
    if (old.width() != r.width() || old.height() != r.height()) {
        if (IsFrame(w)) FormatFrame(w);
        // FormatFrame can run window procedures through its children, so the window may be gone by
        // now.
        if (!(w = W(h))) return;
        Send(w, WM_SIZE, MPFROM2SHORT(old.width(), old.height()),
             MPFROM2SHORT(r.width(), r.height()));
    }
    // The platform's origin is the bottom left corner, so only left and bottom count as a move.
    // From (10, 20, 110, 70) to (10, 0, 110, 70) the window grows upwards: WM_SIZE goes out with
    // 100 x 50 and 100 x 70, but no WM_MOVE.
    if ((w = W(h)) && (w->cls->style & CS_MOVENOTIFY) &&
        (old.left != r.left || old.bottom != r.bottom))
        Send(w, WM_MOVE, 0, 0);
}

void DestroyAllWindows() {
    // Starts again from the front each time, because destroying one window also takes the windows
    // it owns out of this list. A node without a Wnd has nothing to destroy and is just detached.
    while (!D().root().children.empty()) {
        desktop::Node* n = D().root().children.front();
        if (!W(n)) {
            D().detach(*n);
            continue;
        }
        WinDestroyWindow(H(n));
    }
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

BOOL APIENTRY WinRegisterClass(HAB, PCSZ name, PFNWP proc, ULONG style, USHORT words) {
    EnsureStarted();
    if (!proc) return FALSE;
    return AddClass(name, proc, style, words, false);
}

// The window is entered in the handle table and the tree before WM_CREATE, so its procedure can
// already use the handle and create children. Then come WM_SIZE, if the size is positive, and
// showing. Each step may destroy the window, so the handle is checked after each one and 0 is
// returned if it has gone.
HWND APIENTRY WinCreateWindow(HWND parent, PCSZ cls_name, PCSZ text, ULONG style, SHORT x, SHORT y,
                              SHORT cx, SHORT cy, HWND owner, HWND behind, USHORT id,
                              PVOID ctl_data, PVOID pres) {
    EnsureStarted();
    WndClass* cls = FindClass(cls_name);
    desktop::Node* pn = NodeOf(parent);
    if (!cls || !pn) return 0;
    auto obj = std::make_unique<Wnd>();
    Wnd* w = obj.get();
    // The table takes over ownership; w stays good because the object itself does not move.
    HWND h = handles().add(std::move(obj));
    if (!h) return 0;
    w->hwnd = h;
    w->node.user = w;
    w->cls = cls;
    w->proc = cls->proc;
    // WS_VISIBLE is left out because node.visible alone tells whether the window shows;
    // WinQueryWindowULong adds the bit back for callers.
    w->style =
        (style & ~WS_VISIBLE) | (cls->style & (CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_SAVEBITS));
    w->id = id;
    w->owner = W(owner) ? owner : 0;
    // The class's count is in bytes, and they all start as zero.
    w->words.assign(cls->words, 0);
    if (text) w->text = text;
    desktop::Desktop& d = D();
    d.attach(w->node, IsDesktop(parent) ? nullptr : pn);
    if (behind == HWND_BOTTOM)
        SendToBack(w);
    else if (Wnd* b = W(behind); b && b->node.parent == w->node.parent) {
        // Puts the window directly below its sibling b: with A, B, C and behind = A the order
        // becomes A, new, B, C. The place of b is searched after the erase, which would have made
        // an earlier iterator useless. If behind is no sibling, the window stays where attach put
        // it.
        auto& sib = pn->children;
        sib.erase(std::remove(sib.begin(), sib.end(), &w->node), sib.end());
        sib.insert(std::find(sib.begin(), sib.end(), &b->node) + 1, &w->node);
    }
    // The tree links top-level windows to top-level windows, so a control given as owner is
    // replaced by its frame here, while w->owner keeps the handle the caller gave.
    if (IsDesktop(parent) && w->owner) w->node.owner = &FrameOf(W(w->owner))->node;
    Rect r = PlaceInParent(*pn, x, y, cx, cy);
    w->node.frame = w->node.client = r;
    GeometryChanged();

    // The procedure gets the caller's own values, so flStyle still has WS_VISIBLE and lacks the
    // bits added from the class.
    CREATESTRUCT cs{};
    cs.pPresParams = pres;
    cs.pCtlData = ctl_data;
    cs.id = id;
    cs.hwndInsertBehind = behind;
    cs.hwndOwner = owner;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    cs.flStyle = style;
    cs.pszText = const_cast<PSZ>(text);
    cs.pszClass = const_cast<PSZ>(cls_name);
    cs.hwndParent = parent;
    // A nonzero answer to WM_CREATE refuses the creation. The procedure may also have destroyed
    // the window itself, so it is destroyed here only if it still exists.
    if (Send(w, WM_CREATE, MPFROMP(ctl_data), MPFROMP(&cs)) || !W(h)) {
        if (W(h)) WinDestroyWindow(h);
        return 0;
    }
    w->created = true;
    if (cx > 0 && cy > 0) {
        if (IsFrame(w)) FormatFrame(w);
        if (!(w = W(h))) return 0;
        Send(w, WM_SIZE, 0, MPFROM2SHORT(cx, cy));
    }
    // Showing comes last, so the first paint finds the window created, sized and formatted.
    if ((w = W(h)) && (style & WS_VISIBLE)) WinShowWindow(h, TRUE);
    return W(h) ? h : 0;
}

// A top-level window of style WS_SAVEBITS keeps the screen under it while
// it shows and puts it back when it goes (desktop/kept_screen.h says when).
static void SaveBitsUnder(Wnd* w) {
    // Old bits are dropped first, so a window that no longer qualifies does not keep bits from an
    // earlier showing.
    w->kept_under.clear();
    if (!(w->style & WS_SAVEBITS) || w->node.parent != &D().root()) return;
    desktop::keep_screen_under(D(), w->node, P(), w->kept_under);
}

// Hides a shown window, with its saved bits put back where they may be.
static void HideNode(Wnd* w) {
    if (desktop::hide_restoring(D(), w->node, P(), w->kept_under)) Present();
}

// Order matters: owned windows go first, then focus is dropped and the window hidden, then
// WM_DESTROY is sent while all handles still work, and only then is the tree freed. The next
// window is activated last, when the old one can no longer be chosen.
BOOL APIENTRY WinDestroyWindow(HWND h) {
    Wnd* w = W(h);
    if (!w || w->destroying) return FALSE;
    // A procedure that calls WinDestroyWindow again while it handles WM_DESTROY gets FALSE instead
    // of endless recursion.
    w->destroying = true;
    desktop::Desktop& d = D();
    // Windows it owns go first (dialogs and pull-downs of a frame).
    desktop::destroy_owned_first(
        d, w->node, [](const desktop::Node* n) { return H(n); },
        [](HWND o) { WinDestroyWindow(o); });
    if (!(w = W(h))) return TRUE;
    // Read now, because w is gone after FreeTree.
    bool was_active = d.active == &w->node;
    HWND owner = w->owner;
    if (w->node.visible && w->node.parent) {
        if (d.focus && (d.focus == &w->node || d.is_descendant(d.focus, &w->node)))
            d.focus = nullptr;
        HideNode(w);
    }
    SendDestroy(h);
    FreeTree(h);
    if (was_active) {
        d.active = nullptr;
        Wnd* next = W(owner) ? FrameOf(W(owner)) : nullptr;
        // The owner's frame is preferred. If there is none, or it is hidden, the uppermost visible
        // top-level window that is not an overlay is taken; without one, nothing is active.
        if (!next || !next->node.visible) {
            next = nullptr;
            for (desktop::Node* n : d.root().children)
                if (n->visible && W(n) && !n->overlay) {
                    next = W(n);
                    break;
                }
        }
        if (next) Activate(next);
    }
    return TRUE;
}

BOOL APIENTRY WinIsWindow(HAB, HWND h) {
    return W(h) != nullptr;
}

BOOL APIENTRY WinShowWindow(HWND h, BOOL show) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    // A pull-down shows over saved screen bits.
    if (MenuDataOf(w) && !MenuDataOf(w)->bar && (w->node.overlay || !w->node.parent)) {
        ShowPulldown(w, show != 0);
        return TRUE;
    }
    // A window already in the wanted state gets no WM_SHOW; the call still succeeds.
    if (!w->node.parent || w->node.visible == (show != 0)) return TRUE;
    desktop::Desktop& d = D();
    if (!show) {
        // Focus must not stay on a hidden window, nor on a child inside it.
        if (d.focus && (d.focus == &w->node || d.is_descendant(d.focus, &w->node)))
            d.focus = nullptr;
        bool active = d.active == &w->node;
        HideNode(w);
        if (active) {
            d.active = nullptr;
            // Hiding hands activation only to a visible owner frame. Unlike WinDestroyWindow, it
            // looks for no other window.
            if (Wnd* o = W(w->owner); o && FrameOf(o)->node.visible) Activate(FrameOf(o));
        }
    } else {
        // May move or maximize the window, so it runs before the saved bits are taken: they must
        // be those under the final place.
        PlaceMainAsAsked(w);
        if (!(w = W(h))) return FALSE;
        // Has to come before set_visible, while the screen still shows what lies under the window.
        SaveBitsUnder(w);
        d.set_visible(w->node, true);
    }
    GeometryChanged();
    if ((w = W(h))) Send(w, WM_SHOW, MPFROMSHORT(show ? TRUE : FALSE), 0);
    return TRUE;
}

BOOL APIENTRY WinIsWindowVisible(HWND h) {
    Wnd* w = W(h);
    // The desktop has no Wnd but always counts as visible; any other unknown handle gives FALSE.
    if (!w) return IsDesktop(h);
    return w->node.parent && D().shown(w->node);
}

BOOL APIENTRY WinEnableWindow(HWND h, BOOL enable) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    bool was = !(w->style & WS_DISABLED);
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    // The style bit and the node's flag say the same thing and must change together.
    w->node.enabled = enable != 0;
    // No message and no repaint when the state is already the wanted one.
    if (was == (enable != 0)) return TRUE;
    if (!enable && D().focus == &w->node) D().focus = nullptr;
    if (!enable && D().capture == &w->node) D().capture = nullptr;
    Send(w, WM_ENABLE, MPFROMSHORT(enable ? TRUE : FALSE), 0);
    if ((w = W(h))) WinInvalidateRect(h, nullptr, FALSE);
    return TRUE;
}

BOOL APIENTRY WinIsWindowEnabled(HWND h) {
    Wnd* w = W(h);
    return w && !(w->style & WS_DISABLED);
}

// Flags are handled in a fixed order: place and size, then z-order, then showing or hiding, then
// activation. Each step can run window procedures, hence the repeated lookups.
BOOL APIENTRY WinSetWindowPos(HWND h, HWND behind, SHORT x, SHORT y, SHORT cx, SHORT cy,
                              USHORT fs) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    if (fs & (SWP_SIZE | SWP_MOVE | SWP_MAXIMIZE | SWP_MINIMIZE | SWP_RESTORE)) {
        // Saved bits belong to the old place and would be put back wrongly after a move or a
        // change of size.
        w->kept_under.clear();
    }
    if (IsFrame(w) && (fs & (SWP_MAXIMIZE | SWP_MINIMIZE | SWP_RESTORE))) {
        FrameData* fd = FrameDataOf(w);
        // A place given along with maximize or minimize is not applied now but stored as the
        // normal rectangle, the one to restore to. It is left alone when the frame is already
        // maximized or minimized, since its present rectangle is not the normal one then.
        if ((fs & (SWP_SIZE | SWP_MOVE)) && !fd->maximized && !fd->minimized) {
            desktop::Node& pn = *w->node.parent;
            Rect r = w->node.frame;
            int px = (fs & SWP_MOVE) ? x : r.left - pn.frame.left;
            int py = (fs & SWP_MOVE) ? y : pn.frame.bottom - r.bottom;
            int pcx = (fs & SWP_SIZE) ? cx : r.width();
            int pcy = (fs & SWP_SIZE) ? cy : r.height();
            fd->normal = PlaceInParent(pn, px, py, pcx, pcy);
        } else if (!fd->maximized && !fd->minimized) {
            fd->normal = w->node.frame;  // a restored frame comes back where it is now
        }
        // If several of these flags are set, maximize wins over minimize, and minimize over
        // restore.
        if (fs & SWP_MAXIMIZE)
            MaximizeFrame(w);
        else if (fs & SWP_MINIMIZE)
            MinimizeFrame(w);
        else
            RestoreFrame(w);
    } else if (fs & (SWP_SIZE | SWP_MOVE)) {
        desktop::Node& pn = w->node.parent ? *w->node.parent : D().root();
        Rect r = w->node.frame;
        // A value whose flag is missing is worked out from the present frame, so SWP_MOVE alone
        // keeps the size and SWP_SIZE alone keeps the bottom left corner.
        int nx = (fs & SWP_MOVE) ? x : r.left - pn.frame.left;
        int ny = (fs & SWP_MOVE) ? y : pn.frame.bottom - r.bottom;
        int ncx = (fs & SWP_SIZE) ? cx : r.width();
        int ncy = (fs & SWP_SIZE) ? cy : r.height();
        SetRect(w, PlaceInParent(pn, nx, ny, ncx, ncy));
    }
    if (!(w = W(h))) return FALSE;
    if ((fs & SWP_ZORDER) && w->node.parent) {
        if (behind == HWND_BOTTOM)
            D().lower(w->node);
        else
            D().raise(w->node);
        GeometryChanged();
    }
    // With both flags set the window ends up hidden.
    if (fs & SWP_SHOW) WinShowWindow(h, TRUE);
    if (fs & SWP_HIDE) WinShowWindow(h, FALSE);
    if ((w = W(h)) && (fs & SWP_ACTIVATE) && !Parent(w)) Activate(w);
    return TRUE;
}

BOOL APIENTRY WinQueryWindowPos(HWND h, PSWP pswp) {
    Wnd* w = W(h);
    if (!w || !pswp) return FALSE;
    const Rect& r = w->node.frame;
    const Rect& p = w->node.parent ? w->node.parent->frame : D().screen_rect();
    *pswp = SWP{};
    pswp->hwnd = h;
    // Turns screen coordinates, where y runs down, into the parent's, where y runs up from its
    // bottom edge. With a parent of (100, 50, 500, 450) and a window of (120, 300, 220, 400), x =
    // 120 - 100 = 20, y = 450 - 400 = 50, and the size is 100 x 100.
    pswp->x = static_cast<SHORT>(r.left - p.left);
    pswp->y = static_cast<SHORT>(p.bottom - r.bottom);
    pswp->cx = static_cast<SHORT>(r.width());
    pswp->cy = static_cast<SHORT>(r.height());
    if (FrameData* fd = IsFrame(w) ? FrameDataOf(w) : nullptr)
        pswp->fs = fd->maximized ? SWP_MAXIMIZE : fd->minimized ? SWP_MINIMIZE : 0;
    return TRUE;
}

// Texts go through the window's own procedure (WM_SETWINDOWPARAMS,
// WM_QUERYWINDOWPARAMS), so an entry field or a frame keeps them its way.
BOOL APIENTRY WinSetWindowText(HWND h, PCSZ text) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    WNDPARAMS wp{};
    wp.fsStatus = WPM_TEXT;
    // A null text sets an empty one, so the procedure always gets a string it can read.
    wp.pszText = const_cast<PSZ>(text ? text : "");
    wp.cchText = static_cast<USHORT>(std::strlen(wp.pszText));
    return Send(w, WM_SETWINDOWPARAMS, MPFROMP(&wp), 0) ? TRUE : FALSE;
}

SHORT APIENTRY WinQueryWindowText(HWND h, SHORT max, PCH buf) {
    Wnd* w = W(h);
    if (!w || !buf || max <= 0) return 0;
    WNDPARAMS wp{};
    wp.fsStatus = WPM_TEXT;
    wp.cchText = static_cast<USHORT>(max);
    wp.pszText = buf;
    // Ends the buffer before the call, so a procedure that writes nothing gives length 0 rather
    // than the length of old contents.
    buf[0] = 0;
    Send(w, WM_QUERYWINDOWPARAMS, MPFROMP(&wp), 0);
    return static_cast<SHORT>(std::strlen(buf));
}

SHORT APIENTRY WinQueryWindowTextLength(HWND h) {
    Wnd* w = W(h);
    return w ? static_cast<SHORT>(w->text.size()) : 0;
}

HWND APIENTRY WinQueryWindow(HWND h, SHORT cmd, BOOL) {
    Wnd* w = W(h);
    // NodeOf also knows the desktop, so QW_TOP and QW_BOTTOM work on it; the other queries need a
    // real window and give 0.
    desktop::Node* n = NodeOf(h);
    if (!n) return 0;
    switch (cmd) {
        case QW_PARENT:
            if (!w) return 0;
            return Parent(w) ? Parent(w)->hwnd : HWND_DESKTOP;
        case QW_OWNER:
            return w ? w->owner : 0;
        case QW_FRAMEOWNER:
            return w && w->owner ? FrameOf(W(w->owner))->hwnd : 0;
        case QW_TOP:
            return n->children.empty() ? 0 : H(n->children.front());
        case QW_BOTTOM:
            return n->children.empty() ? 0 : H(n->children.back());
        case QW_NEXT:
        case QW_PREV: {
            if (!w || !n->parent) return 0;
            auto& sib = n->parent->children;
            auto it = std::find(sib.begin(), sib.end(), n);
            // The list runs from top to bottom, so next is the sibling just below and previous the
            // one just above. The ends give 0.
            if (cmd == QW_NEXT) return it + 1 < sib.end() ? H(*(it + 1)) : 0;
            return it > sib.begin() ? H(*(it - 1)) : 0;
        }
        default:
            return 0;
    }
}

// Searches like Child, but also accepts the desktop as parent, which finds top-level windows by
// id.
HWND APIENTRY WinWindowFromID(HWND parent, USHORT id) {
    desktop::Node* n = NodeOf(parent);
    if (!n) return 0;
    for (desktop::Node* c : n->children)
        if (Wnd* cw = W(c); cw && cw->id == id) return cw->hwnd;
    return 0;
}

HWND APIENTRY WinWindowFromPoint(HWND h, PPOINTL p, BOOL children, BOOL) {
    desktop::Node* n = NodeOf(h);
    if (!n || !p) return 0;
    raster::Point sp = PointToScreen(*n, p->x, p->y);
    if (!n->frame.contains(sp)) return 0;
    desktop::Node* at = n;
    // Goes down one level per round to the first visible child that holds the point, the uppermost
    // one. With children set it repeats until no child holds the point, giving the deepest window;
    // otherwise found stays false after the first step, giving a direct child at most. If no child
    // is hit, the window itself is the answer.
    for (bool found = true; found;) {
        found = false;
        for (desktop::Node* c : at->children)
            if (c->visible && !c->overlay && c->frame.contains(sp)) {
                at = c;
                found = children != 0;
                break;
            }
    }
    return at == &D().root() ? HWND_DESKTOP : H(at);
}

BOOL APIENTRY WinQueryWindowRect(HWND h, PRECTL r) {
    desktop::Node* n = NodeOf(h);
    if (!n || !r) return FALSE;
    *r = RECTL{0, 0, n->frame.width(), n->frame.height()};
    return TRUE;
}

BOOL APIENTRY WinMapWindowPoints(HWND from, HWND to, PPOINTL pts, SHORT count) {
    desktop::Node* a = NodeOf(from);
    desktop::Node* b = NodeOf(to);
    if (!a || !b || !pts) return FALSE;
    // Each point goes through screen coordinates and is overwritten in place. A count of zero or
    // less changes nothing and still succeeds.
    for (int i = 0; i < count; ++i) pts[i] = PointToPm(*b, PointToScreen(*a, pts[i].x, pts[i].y));
    return TRUE;
}

USHORT APIENTRY WinQueryWindowUShort(HWND h, SHORT index) {
    Wnd* w = W(h);
    if (!w) return 0;
    if (index == QWS_ID) return w->id;
    // The index is a byte offset and the whole value must fit: with 6 bytes, index 4 is good (4 +
    // 2 = 6) and 5 is refused. The special negative indexes have to be handled before this test.
    if (index < 0 || index + 2 > static_cast<int>(w->words.size())) return 0;
    USHORT v;
    // Copied bytewise, because an offset chosen by the program need not be aligned.
    std::memcpy(&v, &w->words[index], 2);
    return v;
}

BOOL APIENTRY WinSetWindowUShort(HWND h, SHORT index, USHORT v) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    if (index == QWS_ID) {
        w->id = v;
        return TRUE;
    }
    if (index < 0 || index + 2 > static_cast<int>(w->words.size())) return FALSE;
    std::memcpy(&w->words[index], &v, 2);
    return TRUE;
}

ULONG APIENTRY WinQueryWindowULong(HWND h, SHORT index) {
    Wnd* w = W(h);
    if (!w) return 0;
    if (index == QWL_STYLE) return w->style | (w->node.visible ? WS_VISIBLE : 0);
    if (index < 0 || index + 4 > static_cast<int>(w->words.size())) return 0;
    ULONG v;
    std::memcpy(&v, &w->words[index], 4);
    return v;
}

BOOL APIENTRY WinSetWindowULong(HWND h, SHORT index, ULONG v) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    if (index == QWL_STYLE) {
        // Setting the style neither shows nor hides the window, so the visible bit is dropped
        // here; WinShowWindow changes that state.
        w->style = v & ~WS_VISIBLE;
        return TRUE;
    }
    if (index < 0 || index + 4 > static_cast<int>(w->words.size())) return FALSE;
    std::memcpy(&w->words[index], &v, 4);
    return TRUE;
}

// Pointers do not fit a 32-bit window word on this host: they take two
// words' room (8 bytes), which the class's word count must allow for.
PVOID APIENTRY WinQueryWindowPtr(HWND h, SHORT index) {
    Wnd* w = W(h);
    if (!w || index < 0 ||
        index + static_cast<int>(sizeof(void*)) > static_cast<int>(w->words.size()))
        return nullptr;
    void* p;
    std::memcpy(&p, &w->words[index], sizeof p);
    return p;
}

BOOL APIENTRY WinSetWindowPtr(HWND h, SHORT index, PVOID p) {
    Wnd* w = W(h);
    if (!w || index < 0 ||
        index + static_cast<int>(sizeof(void*)) > static_cast<int>(w->words.size()))
        return FALSE;
    // Stores the full pointer, so with 12 bytes of words the highest index is 4.
    std::memcpy(&w->words[index], &p, sizeof p);
    return TRUE;
}

// Changes this window only; its class and other windows keep their procedure. The old one is
// returned so that the new one can pass on messages it does not handle.
PFNWP APIENTRY WinSubclassWindow(HWND h, PFNWP proc) {
    Wnd* w = W(h);
    if (!w || !proc) return nullptr;
    PFNWP old = w->proc;
    w->proc = proc;
    return old;
}

HWND APIENTRY WinQueryActiveWindow(HWND, BOOL) {
    return H(D().active);
}

BOOL APIENTRY WinSetActiveWindow(HWND, HWND h) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    // Activation belongs to top-level windows, so a child's handle activates the window that holds
    // it.
    Activate(FrameOf(w));
    return TRUE;
}
