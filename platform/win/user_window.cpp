// Window classes and windows: creation in the platform's message order,
// destruction, showing, moving, texts and window words.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "desktop/destroy_order.h"
#include "desktop/session.h"
#include "gdi_internal.h"
#include "host/machine.h"
#include "raster/pattern.h"
#include "raster/span.h"
#include "user_draw.h"
#include "user_internal.h"

namespace win::user {

using raster::Rect;
using raster::Region;

namespace {

// State shared by the functions here. Classes sit behind unique_ptr because each Wnd keeps a plain
// pointer to its WndClass: the vector may grow and move its elements, but the WndClass objects
// stay where they are.
struct State {
    desktop::Session session;
    std::vector<std::unique_ptr<WndClass>> classes;
    Metrics metrics;
    raster::Font font;
    std::unique_ptr<ui::WinLook> look;
};

// Built on the first call, so it doesn't depend on the order in which other statics are set up.
// S() does not start the session; the accessors that need a running one go through
// EnsureStarted().
State& S() {
    static State s;
    return s;
}

// GDI asks through this where a window's drawing surface lies. A null handle stands for the whole
// screen, `whole` picks the frame instead of the client area, and false means the handle names no
// window.
bool GeometryQuery(HWND hwnd, bool whole, gdi::DisplayGeometry& out) {
    if (!hwnd) {
        out.origin = {0, 0};
        out.visible = Region(S().session.desk->screen_rect());
        return true;
    }
    Wnd* w = W(hwnd);
    if (!w) return false;
    Rect r = whole ? w->node.frame : w->node.client;
    out.origin = {r.left, r.top};
    out.visible = VisibleRegion(w, whole);
    return true;
}

// Class names compare without regard to case, so "Button" finds "BUTTON". A null name finds
// nothing.
WndClass* FindClass(LPCSTR name) {
    if (!name) return nullptr;
    for (auto& c : S().classes)
        if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
    return nullptr;
}

// The system font, the look and the metrics that follow the display mode.
void SetUpMetrics(State& s) {
    host::Machine& m = host::machine();
    const raster::Surface& screen = m.screen();
    s.font = raster::font_mapper().system_font(m.display().system_font_height);
    s.look = std::make_unique<ui::WinLook>(s.font, SysColorRgb(COLOR_MENU), SysColorRgb(COLOR_SCROLLBAR));
    const raster::FontMetrics& fm = s.font.metrics();
    Metrics& mt = s.metrics;
    // At least 1, since the dialog unit below is scaled from it. A width of 7 gives (805 + 50) /
    // 100 = 8, a width of 10 gives (1150 + 50) / 100 = 12.
    mt.char_w = std::max(1, fm.ave_char_width);
    mt.char_h = fm.height;
    // Dialog units follow the system font's average width, as the platform's
    // did, widened by 15%: the bitmap faces we map the system font to run
    // 10-20% wider than the fonts the programs' templates were laid out for,
    // and without it labels such as a timing dialog's "ms" are cut off. They
    // are never narrower than the platform's own, 8 on every screen: EGA's
    // smaller face keeps the width of the layout and shortens its rows only.
    mt.du_x = std::max(8, (mt.char_w * 115 + 50) / 100);
    mt.caption = fm.height + 4;
    mt.menu = fm.height + 2;
    mt.screen_w = screen.width();
    mt.screen_h = screen.height();
    // Screens of up to 350 rows get the thinner bars.
    mt.vscroll = mt.hscroll = screen.height() <= 350 ? 14 : 16;
}

}  // namespace

// Starts the session on first use. AddClass() calls this again while RegisterBuiltinClasses()
// runs, so begin() has to turn down that nested call or the start would recurse. The metrics are
// set first because window code reads them through M().
void EnsureStarted() {
    State& s = S();
    if (!s.session.begin()) return;
    SetUpMetrics(s);
    gdi::SetGeometryQuery(&GeometryQuery);
    s.session.start([] { return SysColorRgb(COLOR_BACKGROUND); });
    RegisterBuiltinClasses();
    Present();
}

void ResetMessageState();

// Tears down in dependency order: the windows go while their classes, the desktop and the queue
// still exist, because destroying them sends messages and reads their class. It uses S() and not
// D(), which would start a session just to stop it.
void ResetForTests() {
    State& s = S();
    ResetMessageState();
    ui::program_script().reset();
    // Destroy every window first.
    while (s.session.started && !s.session.desk->root().children.empty()) {
        // Taking the front window afresh on each turn copes with a DestroyWindow() that removes
        // owned windows as well.
        Wnd* w = W(s.session.desk->root().children.front());
        DestroyWindow(w->hwnd);
    }
    s.classes.clear();
    s.session.stop();
}

desktop::Desktop& D() {
    EnsureStarted();
    return *S().session.desk;
}
desktop::Queue& Q() {
    EnsureStarted();
    return *S().session.queue;
}
// Unlike D() and Q(), this does not start the session.
desktop::Pointer& P() {
    return S().session.pointer;
}
const raster::Font& SysFont() {
    EnsureStarted();
    return S().font;
}
const ui::WinLook& Look() {
    EnsureStarted();
    return *S().look;
}
const Metrics& M() {
    EnsureStarted();
    return S().metrics;
}
raster::ColorSpace ScreenCS() { return host::machine().color_space(); }
raster::Surface& Screen() { return host::machine().screen(); }
void Present() { host::machine().present(); }
// Follows changes of frame, stacking order or visibility, after which the origins and visible
// regions that GDI got from GeometryQuery may no longer hold.
void GeometryChanged() { gdi::InvalidateGeometry(); }

Wnd* W(HWND h) { return lookup<Wnd>(h); }

Region VisibleRegion(Wnd* w, bool whole) { return D().visible_region(w->node, whole); }

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together. Both must be set: a plain nonzero
// test would take a window with just a thin border for one with a caption.
bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }
bool IsTopLevel(Wnd* w) { return w && !(w->style & WS_CHILD); }
Wnd* TopLevelOf(Wnd* w) {
    while (w && (w->style & WS_CHILD) && w->node.parent) w = W(w->node.parent);
    return w;
}

// The order of the tests matters. A sizing frame wins over the rest; WS_DLGFRAME without WS_BORDER
// is the dialog frame; a caption, which has both bits, falls through to the thin border.
static int BorderOf(DWORD style) {
    const Metrics& m = M();
    if (style & WS_THICKFRAME) return m.frame;
    if ((style & WS_CAPTION) == WS_DLGFRAME) return m.dlgframe;
    if (style & (WS_BORDER | WS_DLGFRAME)) return m.border;
    return 0;
}

// The number of menu rows depends on the frame's width, so it is worked out anew for the frame
// being set.
Rect ClientFor(Wnd* w, const Rect& frame) {
    return ComputeClient(w->style, MenuBarRows(w, frame.width()), frame);
}

// Works from style, row count and frame alone, so AdjustWindowRect() can use it without a window.
// The caption shares one border line with the frame: with a border of 1, a caption of 20 and one
// menu row of 18, the client top lies 1 + 19 + 18 = 38 below the frame's top.
Rect ComputeClient(DWORD style, int menu_rows, const Rect& f) {
    const Metrics& m = M();
    int b = BorderOf(style);
    Rect c{f.left + b, f.top + b, f.right - b, f.bottom - b};
    if (HasCaption(style)) c.top += m.caption - m.border;
    c.top += menu_rows * m.menu;
    // On a bordered window the scroll bar overlaps the border line, so a bar of 16 with a border
    // of 1 takes 15 pixels from the client area. Without a border it takes the full 16.
    if (style & WS_VSCROLL) c.right -= m.vscroll - (b ? m.border : 0);
    if (style & WS_HSCROLL) c.bottom -= m.hscroll - (b ? m.border : 0);
    // A frame too small for its borders and bars gives an empty client area, not one with negative
    // width or height.
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

Rect FrameRect(Wnd* w) { return w->node.frame; }
Rect ClientRect(Wnd* w) { return w->node.client; }

// Changes frame and client area together and sends no messages; callers that must report the
// change send WM_SIZE and WM_MOVE themselves.
static void SetFrame(Wnd* w, const Rect& frame) {
    if (frame != w->node.frame) w->kept_under.clear();  // what was under it is out of date
    D().set_rects(w->node, frame, ClientFor(w, frame));
    GeometryChanged();
}

// ---- Classes ---------------------------------------------------------------

static BOOL AddClass(const WNDCLASS* wc, bool builtin) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
    EnsureStarted();
    // A name already taken is refused, including the built-in ones, since those are registered
    // during the start just above.
    if (FindClass(wc->lpszClassName)) return FALSE;
    auto c = std::make_unique<WndClass>();
    c->name = wc->lpszClassName;
    c->wc = *wc;
    c->builtin = builtin;
    // A menu name can be a resource number in the pointer's low 16 bits. Above 0xFFFF it is a real
    // string, which is copied because the caller's buffer need not outlive this call. The pointer
    // is then cleared, so a class holds either the string or the number; CreateWindow() tries them
    // in that order.
    if (wc->lpszMenuName && reinterpret_cast<uintptr_t>(wc->lpszMenuName) > 0xFFFF) {
        c->menu_name = wc->lpszMenuName;
        c->wc.lpszMenuName = nullptr;
    }
    c->wc.lpszClassName = nullptr;
    S().classes.push_back(std::move(c));
    return TRUE;
}

void RegisterBuiltin(const char* name, Builtin kind, WNDPROC proc, WORD style, int extra) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extra;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    // AddClass() appends, so after a success the last entry is the class just added.
    if (AddClass(&wc, true)) S().classes.back()->kind = kind;
}

void RegisterBuiltinClasses() {
    RegisterBuiltin("BUTTON", Builtin::Button, ButtonProc, 0, 0);
    RegisterBuiltin("STATIC", Builtin::Static, StaticProc, 0, 0);
    RegisterBuiltin("EDIT", Builtin::Edit, EditProc, 0, 0);
    RegisterBuiltin("LISTBOX", Builtin::ListBox, ListBoxProc, 0, 0);
    RegisterBuiltin("SCROLLBAR", Builtin::ScrollBar, ScrollBarProc, 0, 0);
    // CS_SAVEBITS is what makes SaveBitsUnder() keep the screen under dialogs.
    RegisterBuiltin("#32770", Builtin::Dialog, DialogClassProc, CS_SAVEBITS, 0);
}

}  // namespace win::user

using namespace win;
using namespace win::user;

BOOL FAR PASCAL RegisterClass(const WNDCLASS FAR* lpWndClass) { return AddClass(lpWndClass, false); }

// Removes classes that programs registered; the built-in ones are passed over and give FALSE.
BOOL FAR PASCAL UnregisterClass(LPCSTR name, HINSTANCE) {
    auto& v = S().classes;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (!(*it)->builtin && strcasecmp((*it)->name.c_str(), name) == 0) {
            v.erase(it);
            return TRUE;
        }
    return FALSE;
}

BOOL FAR PASCAL GetClassInfo(HINSTANCE, LPCSTR name, LPWNDCLASS out) {
    WndClass* c = FindClass(name);
    if (!c || !out) return FALSE;
    *out = c->wc;
    // AddClass() cleared the string pointers in the stored structure, so they are filled in from
    // the class's own copies. They stay valid only while the class is registered.
    out->lpszClassName = c->name.c_str();
    if (!c->menu_name.empty()) out->lpszMenuName = c->menu_name.c_str();
    return TRUE;
}

// Copies at most n - 1 characters, ends them with a zero and returns the length without it. For
// "BUTTON" and n = 4 the buffer gets "BUT" and the result is 3.
int FAR PASCAL GetClassName(HWND h, LPSTR buf, int n) {
    Wnd* w = W(h);
    if (!w || !buf || n <= 0) return 0;
    int len = std::min<int>(n - 1, static_cast<int>(w->cls->name.size()));
    std::memcpy(buf, w->cls->name.data(), len);
    buf[len] = 0;
    return len;
}

WORD FAR PASCAL GetClassWord(HWND h, int i) {
    Wnd* w = W(h);
    if (!w) return 0;
    WNDCLASS& c = w->cls->wc;
    switch (i) {
        case GCW_HICON: return HandleToWord(c.hIcon);
        case GCW_HCURSOR: return HandleToWord(c.hCursor);
        case GCW_HBRBACKGROUND: return HandleToWord(c.hbrBackground);
        case GCW_STYLE: return c.style;
        case GCW_CBWNDEXTRA: return static_cast<WORD>(c.cbWndExtra);
        case GCW_CBCLSEXTRA: return static_cast<WORD>(c.cbClsExtra);
        case GCW_HMODULE: return HandleToWord(c.hInstance);
        default: return 0;
    }
}

// Writes to the class shared by its windows, so the change reaches all of them. Returns the old
// value. The extra-byte counts and the module handle can be read but not set: those indices give 0
// and change nothing.
WORD FAR PASCAL SetClassWord(HWND h, int i, WORD v) {
    Wnd* w = W(h);
    if (!w) return 0;
    WORD old = GetClassWord(h, i);
    WNDCLASS& c = w->cls->wc;
    switch (i) {
        case GCW_HICON: c.hIcon = WordToHandle<HICON>(v); break;
        case GCW_HCURSOR: c.hCursor = WordToHandle<HCURSOR>(v); break;
        case GCW_HBRBACKGROUND: c.hbrBackground = WordToHandle<HBRUSH>(v); break;
        case GCW_STYLE: c.style = v; break;
        default: return 0;
    }
    return old;
}

LONG FAR PASCAL GetClassLong(HWND h, int i) {
    Wnd* w = W(h);
    if (!w) return 0;
    if (i == GCL_WNDPROC) return static_cast<LONG>(reinterpret_cast<uintptr_t>(w->cls->wc.lpfnWndProc));
    return GetClassWord(h, i);
}
LONG FAR PASCAL SetClassLong(HWND h, int i, LONG v) { return SetClassWord(h, i, static_cast<WORD>(v)); }

// ---- Creation and destruction ----------------------------------------------

HWND FAR PASCAL CreateWindow(LPCSTR cls_name, LPCSTR title, DWORD style, int x, int y, int cx,
                             int cy, HWND parent, HMENU menu, HINSTANCE inst, LPVOID param) {
    // The window is given its handle, its place on the desktop and its geometry before the first
    // message goes out, because its procedure may already ask for them. A procedure may also
    // destroy the window while handling a creation message, so `h` is looked up again afterwards
    // instead of relying on `w`.
    EnsureStarted();
    WndClass* cls = FindClass(cls_name);
    if (!cls) return nullptr;
    Wnd* pw = W(parent);
    bool child = style & WS_CHILD;
    if (child && !pw) return nullptr;
    const Metrics& m = M();

    auto obj = std::make_unique<Wnd>();
    Wnd* w = obj.get();
    // The handle table owns the object from here on; `w` is just a borrowed pointer, good for as
    // long as W(h) finds the window.
    HWND h = add_object<HWND>(std::move(obj));
    if (!h) return nullptr;
    w->hwnd = h;
    w->node.user = w;
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    // WS_VISIBLE is held back from the stored style. The caller's own `style` is checked at the
    // end, when ShowWindow() shows the finished window.
    w->style = style & ~WS_VISIBLE;
    w->instance = inst;
    w->words.assign(std::max(0, cls->wc.cbWndExtra), 0);
    if (child) {
        // For a child the menu argument carries the control's id, not a menu.
        w->id = static_cast<WORD>(reinterpret_cast<uintptr_t>(menu));
    } else {
        // The owner is the top-level window above the given parent, so naming a control as parent
        // still ties the popup to its main window or dialog. A menu passed by the caller wins over
        // the class's menu.
        w->owner = pw ? TopLevelOf(pw)->hwnd : nullptr;
        if (menu) w->menu = menu;
        else if (!cls->menu_name.empty()) w->menu = LoadMenu(inst, cls->menu_name.c_str());
        else if (cls->wc.lpszMenuName) w->menu = LoadMenu(inst, cls->wc.lpszMenuName);
    }

    // Default position and size for overlapped windows.
    if (!child && !(style & WS_POPUP)) {
        // A default x replaces y too. Windows step down and right by one caption height and start
        // over after six: with a caption of 20 the offsets run 0, 20, 40, 60, 80, 100, then 0
        // again.
        if (x == CW_USEDEFAULT) {
            static int cascade = 0;
            x = m.caption * (cascade % 6);
            y = m.caption * (cascade % 6);
            ++cascade;
        }
        // A default width replaces the height as well: on a 640 by 480 screen the window becomes
        // 480 by 360.
        if (cx == CW_USEDEFAULT) {
            cx = m.screen_w * 3 / 4;
            cy = m.screen_h * 3 / 4;
        }
    } else {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (cx == CW_USEDEFAULT) cx = cy = 0;
    }
    Rect frame = Rect::from_xywh(x, y, cx, cy);
    // Nodes hold screen coordinates, while a child's x and y count from its parent's client area.
    // With that area starting at 30, an x of 10 becomes 40.
    if (child) frame = frame.translated(pw->node.client.left, pw->node.client.top);
    // Child windows go behind their siblings, so a dialog's controls lie in
    // template order with the first on top.
    if (child) D().attach(w->node, &pw->node, desktop::Desktop::Place::back);
    else D().attach(w->node, nullptr);
    // Top-level windows are clipped against their siblings in all cases, children just when they
    // ask for it.
    w->node.clip_siblings = !child || (style & WS_CLIPSIBLINGS);
    if (!child && w->owner) w->node.owner = &W(w->owner)->node;
    w->node.frame = frame;
    w->node.client = ClientFor(w, frame);
    if (!child && !w->owner) D().lower(w->node);  // new top-level windows open behind popups
    if (!child) D().raise(w->node);
    GeometryChanged();

    // Lives on the stack, so the pointer in lParam is good only while the two creation messages
    // are handled. It carries the position and size with defaults already filled in, and the style
    // as the caller passed it.
    CREATESTRUCT cs{};
    cs.lpCreateParams = static_cast<LPSTR>(param);
    cs.hInstance = inst;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = cx;
    cs.cy = cy;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = cls_name;
    LONG lp = PtrToLParam(&cs);
    // The two messages refuse in different ways: WM_NCCREATE by returning 0, WM_CREATE by
    // returning -1. Either way what is left of the window is destroyed and the caller gets null.
    if (!Send(w, WM_NCCREATE, 0, lp) || !W(h)) {
        if (W(h)) DestroyWindow(h);
        return nullptr;
    }
    if (Send(w, WM_CREATE, 0, lp) == -1 || !W(h)) {
        if (W(h)) DestroyWindow(h);
        return nullptr;
    }
    w->created = true;
    // Read before WM_SIZE goes out, so both messages describe the same rectangle. The position
    // counts from the parent's client area for a child and from the screen's corner otherwise.
    Rect c = w->node.client;
    Rect p = child ? pw->node.client : Rect{};
    Send(w, WM_SIZE, SIZENORMAL, MAKELONG(c.width(), c.height()));
    Send(w, WM_MOVE, 0, MAKELONG(c.left - p.left, c.top - p.top));
    if (!W(h)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(h, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    // Showing the window runs its procedure as well, so it may be gone by now.
    return W(h) ? h : nullptr;
}


namespace win::user {

// Children first get WM_DESTROY after their parent, as the platform does.
static void SendDestroy(Wnd* w) {
    desktop::tell_parent_first(
        w, [](HWND x) { return W(x); }, [](Wnd* x) { Send(x, WM_DESTROY, 0, 0); });
}

// Frees from the leaves up: children get WM_NCDESTROY and disappear before their parent does.
// Their handles are copied first because freeing a child alters the list being walked.
static void FreeTree(Wnd* w) {
    std::vector<HWND> kids;
    for (desktop::Node* c : w->node.children) kids.push_back(H(c));
    for (HWND k : kids)
        if (Wnd* cw = W(k)) FreeTree(cw);
    Send(w, WM_NCDESTROY, 0, 0);
    // The node is part of the Wnd, so the desktop and the queue must let go of it before the
    // handle slot, and the object with it, is destroyed below.
    desktop::forget_window(D(), Q(), w->node);
    // A child's menu argument was its id, so there is a menu to free for top-level windows only.
    if (!(w->style & WS_CHILD) && w->menu) DestroyMenuTree(w->menu);
    if (w->sysmenu) DestroyMenuTree(w->sysmenu);
    handles().destroy(slot_of(w->hwnd));
}

}  // namespace win::user

// A top-level window whose class has CS_SAVEBITS (dialogs) keeps the
// screen under it while it shows and puts it back when it goes
// (desktop/kept_screen.h says when).
static void SaveBitsUnder(Wnd* w) {
    w->kept_under.clear();
    if (!IsTopLevel(w) || !(w->cls && (w->cls->wc.style & CS_SAVEBITS))) return;
    desktop::keep_screen_under(D(), w->node, P(), w->kept_under);
}

// Hides a shown window, with its saved bits put back where they may be.
static void HideNode(Wnd* w) {
    if (desktop::hide_restoring(D(), w->node, P(), w->kept_under)) Present();
}

// Takes down owned windows, then focus and visibility, then sends WM_DESTROY through the tree,
// frees it and finds a new active window. Most of these steps run window procedures that may
// destroy this window too, so `w` is looked up again between them. The `destroying` flag makes a
// nested call for the same window return FALSE instead of starting over.
BOOL FAR PASCAL DestroyWindow(HWND h) {
    Wnd* w = W(h);
    if (!w || w->destroying) return FALSE;
    w->destroying = true;
    desktop::Desktop& d = D();
    // Owned popups go first.
    desktop::destroy_owned_first(
        d, w->node, [](const desktop::Node* n) { return H(const_cast<desktop::Node*>(n)); },
        [](HWND o) { DestroyWindow(o); });
    if (!(w = W(h))) return TRUE;
    // Noted now, because the window no longer exists when activation is settled at the end.
    bool was_active = d.active == &w->node;
    HWND owner = w->owner;
    if (w->node.visible) {
        // Covers focus on the window itself or on a control inside it. The focus is cleared before
        // WM_KILLFOCUS is sent, so the procedure already finds the desktop without one.
        if (d.focus && (d.focus == &w->node || d.is_descendant(d.focus, &w->node))) {
            HWND f = H(d.focus);
            d.focus = nullptr;
            if (Wnd* fw = W(f)) Send(fw, WM_KILLFOCUS, 0, 0);
        }
        HideNode(w);
        GeometryChanged();
    }
    if (!(w = W(h))) return TRUE;
    SendDestroy(w);
    if (!(w = W(h))) return TRUE;
    FreeTree(w);
    GeometryChanged();
    // Activation goes to the owner if it is visible, otherwise to the first visible window from
    // the front of the top-level list. With none, nothing is active.
    if (was_active) {
        d.active = nullptr;
        Wnd* next = W(owner);
        if (!next || !next->node.visible) {
            next = nullptr;
            for (desktop::Node* n : d.root().children)
                if (n->visible && W(n)) {
                    next = W(n);
                    break;
                }
        }
        if (next) Activate(next, false);
    }
    return TRUE;
}

static void Maximize(Wnd* w) {
    const Metrics& m = M();
    // Skipped when already maximized, or the full-screen frame would overwrite the one to restore.
    if (!w->maximized) w->normal_rect = w->node.frame;
    w->maximized = true;
    w->minimized = false;
    int b = BorderOf(w->style);
    // The borders are pushed off the screen on all four sides. With a border of 4 on a 640 by 480
    // screen the frame runs from (-4, -4) to (644, 484).
    SetFrame(w, Rect{-b, -b, m.screen_w + b, m.screen_h + b});
    Rect c = w->node.client;
    Send(w, WM_SIZE, SIZEFULLSCREEN, MAKELONG(c.width(), c.height()));
    Send(w, WM_MOVE, 0, MAKELONG(c.left, c.top));
}

// Does nothing to a window in its normal state, so SW_SHOWNORMAL leaves its size alone and sends
// no WM_SIZE. Both flags are cleared before the messages go out, so a procedure that asks sees the
// new state.
static void Restore(Wnd* w) {
    if (!w->maximized && !w->minimized) return;
    w->maximized = w->minimized = false;
    if (!w->normal_rect.empty()) SetFrame(w, w->normal_rect);
    Rect c = w->node.client;
    Send(w, WM_SIZE, SIZENORMAL, MAKELONG(c.width(), c.height()));
    Send(w, WM_MOVE, 0, MAKELONG(c.left, c.top));
}

static void Minimize(Wnd* w) {
    // An iconic window shows as its icon at the bottom left of the screen.
    const Metrics& m = M();
    // Saved from the normal state only. A maximized window keeps the rectangle saved earlier, so
    // Restore() brings back its normal size and not the full-screen one.
    if (!w->minimized && !w->maximized) w->normal_rect = w->node.frame;
    w->minimized = true;
    w->maximized = false;
    int s = m.icon + 4;
    desktop::Desktop& d = D();
    // Set directly and not through SetFrame(), which would take borders, caption and menu off the
    // client area; an icon's frame and client are the same square. With an icon of 32 on 480 rows
    // the side is 36 and the top is 480 - 36 - 8 = 436.
    D().set_rects(w->node, Rect::from_xywh(8, m.screen_h - s - 8, s, s),
                  Rect::from_xywh(8, m.screen_h - s - 8, s, s));
    GeometryChanged();
    (void)d;
    Send(w, WM_SIZE, SIZEICONIC, 0);
}

// Returns whether the window was visible before, not whether the call worked. Hiding is handled
// first and returns early. When showing, size and state are settled before the window becomes
// visible, so it first appears in its final place.
BOOL FAR PASCAL ShowWindow(HWND h, int cmd) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    bool was = w->node.visible;
    bool top = IsTopLevel(w);
    if (cmd == SW_HIDE) {
        if (!was) return FALSE;
        Send(w, WM_SHOWWINDOW, FALSE, 0);
        if (!(w = W(h))) return TRUE;
        desktop::Desktop& d = D();
        bool active = d.active == &w->node;
        // Focus must leave the window or its controls before it is hidden, so that no hidden
        // window goes on holding it.
        if (d.focus && (d.focus == &w->node || d.is_descendant(d.focus, &w->node))) SetFocus(nullptr);
        HideNode(w);
        GeometryChanged();
        // Here activation passes to a visible owner or to nobody; DestroyWindow() goes on to
        // search the other top-level windows.
        if (active && top) {
            d.active = nullptr;
            Wnd* next = W(w->owner);
            if (next && next->node.visible) Activate(next, false);
        }
        return TRUE;
    }
    if (!was) {
        Send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = W(h))) return FALSE;
        // An unowned, captioned top-level window that is no dialog counts as the program's main
        // window. A placement asked for from outside then overrides the program's own show
        // command. `main_placed` belongs to the session, not to the window.
        if (top && !w->owner && HasCaption(w->style) && !IsDialog(w)) {
            bool maximized = false;
            WinMainWindow main(h);
            if (ui::place_main_as_asked(main, S().session.main_placed, maximized))
                cmd = maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
            if (!(w = W(h))) return FALSE;
        }
    }
    switch (cmd) {
        case SW_SHOWMAXIMIZED: Maximize(w); break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE: Minimize(w); break;
        case SW_RESTORE:
        case SW_SHOWNORMAL: Restore(w); break;
        default: break;
    }
    if (!(w = W(h))) return FALSE;
    // The screen underneath has to be saved before the node turns visible. A window already
    // showing skips this, so its saved bits are not taken again.
    if (!w->node.visible) {
        SaveBitsUnder(w);
        D().set_visible(w->node, true);
        GeometryChanged();
    }
    // Children are not activated, nor are windows shown with a command that asks for no
    // activation.
    bool activate = top && cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWMINNOACTIVE &&
                    cmd != SW_MINIMIZE;
    if (activate) Activate(w, false);
    return was;
}

// Paints at once, without waiting for the queue: first the frame, then the client area, then the
// children, so that they draw over their parent. A paint handler may destroy the window, hence the
// lookups after each message.
void FAR PASCAL UpdateWindow(HWND h) {
    Wnd* w = W(h);
    if (!w || !D().shown(w->node)) return;
    if (w->node.frame_dirty) {
        Send(w, WM_NCPAINT, 0, 0);
        if (!(w = W(h))) return;
    }
    // When PaintIconic() returns true, WM_PAINT is not sent.
    if (!w->node.update.empty() && !PaintIconic(w)) {
        Send(w, WM_PAINT, 0, 0);
        if (!(w = W(h))) return;
    }
    // Copied as handles because painting may add or remove children; one that has gone fails the
    // first check of the nested call.
    std::vector<HWND> kids;
    for (desktop::Node* c : w->node.children) kids.push_back(H(c));
    for (HWND k : kids) UpdateWindow(k);
}

BOOL FAR PASCAL IsWindow(HWND h) { return W(h) != nullptr; }
BOOL FAR PASCAL IsWindowVisible(HWND h) {
    Wnd* w = W(h);
    return w && D().shown(w->node);
}
BOOL FAR PASCAL IsWindowEnabled(HWND h) {
    Wnd* w = W(h);
    return w && !(w->style & WS_DISABLED);
}
BOOL FAR PASCAL IsIconic(HWND h) {
    Wnd* w = W(h);
    return w && w->minimized;
}
BOOL FAR PASCAL IsZoomed(HWND h) {
    Wnd* w = W(h);
    return w && w->maximized;
}
BOOL FAR PASCAL IsChild(HWND parent, HWND h) {
    Wnd* p = W(parent);
    Wnd* w = W(h);
    return p && w && D().is_descendant(&w->node, &p->node);
}

// Returns whether the window was disabled before. The style bit and `node.enabled` say the same
// thing and must change together.
BOOL FAR PASCAL EnableWindow(HWND h, BOOL enable) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    bool was_disabled = w->style & WS_DISABLED;
    if (enable) w->style &= ~WS_DISABLED;
    else w->style |= WS_DISABLED;
    w->node.enabled = enable;
    // Nothing changed, so no WM_ENABLE. Disabling a disabled window compares true with true and
    // ends here.
    if (was_disabled == !enable) return was_disabled;
    // A disabled window must not go on receiving keys or captured mouse input, so both are given
    // up before WM_ENABLE tells it.
    if (!enable && D().focus && (D().focus == &w->node)) SetFocus(nullptr);
    if (!enable && D().capture == &w->node) ReleaseCapture();
    // No repaint here: a control that looks different when disabled redraws
    // itself on WM_ENABLE; what a window drew stays.
    Send(w, WM_ENABLE, enable ? 1 : 0, 0);
    return was_disabled;
}

// For a top-level window this is its owner, which may be null.
HWND FAR PASCAL GetParent(HWND h) {
    Wnd* w = W(h);
    if (!w) return nullptr;
    if (w->style & WS_CHILD) return H(w->node.parent);
    return w->owner;
}

HWND FAR PASCAL SetParent(HWND child, HWND parent) {
    Wnd* w = W(child);
    Wnd* p = W(parent);
    if (!w || !p || !(w->style & WS_CHILD)) return nullptr;
    HWND old = H(w->node.parent);
    Rect f = w->node.frame;
    // Read before the detach, while the node still has its old parent. It keeps the child at the
    // same offset in the new one: a frame at 130 in a client area at 100 moves to 330 when the new
    // area starts at 300.
    Rect op = w->node.parent->client;
    D().detach(w->node);
    D().attach(w->node, &p->node);
    SetFrame(w, f.translated(p->node.client.left - op.left, p->node.client.top - op.top));
    return old;
}

HWND FAR PASCAL GetWindow(HWND h, WORD cmd) {
    Wnd* w = W(h);
    if (!w) return nullptr;
    // Children and owner need no sibling list, so they are answered before the check for a parent.
    if (cmd == GW_CHILD) return w->node.children.empty() ? nullptr : H(w->node.children.front());
    if (cmd == GW_OWNER) return w->owner;
    if (!w->node.parent) return nullptr;
    auto& sib = w->node.parent->children;
    auto it = std::find(sib.begin(), sib.end(), &w->node);
    switch (cmd) {
        case GW_HWNDFIRST: return H(sib.front());
        case GW_HWNDLAST: return H(sib.back());
        case GW_HWNDNEXT: return (it + 1) < sib.end() ? H(*(it + 1)) : nullptr;
        case GW_HWNDPREV: return it > sib.begin() ? H(*(it - 1)) : nullptr;
        default: return nullptr;
    }
}

HWND FAR PASCAL GetTopWindow(HWND h) {
    if (!h) return D().root().children.empty() ? nullptr : H(D().root().children.front());
    return GetWindow(h, GW_CHILD);
}
// Null stands for the desktop throughout: GetTopWindow(), GetClientRect() and GetWindowRect() read
// a null handle as the whole screen.
HWND FAR PASCAL GetDesktopWindow(void) { return nullptr; }

// A null class or title matches anything. Class names ignore case, titles must match exactly, and
// the search runs from the front of the top-level list.
HWND FAR PASCAL FindWindow(LPCSTR cls, LPCSTR title) {
    for (desktop::Node* n : D().root().children) {
        Wnd* w = W(n);
        if (!w) continue;
        if (cls && strcasecmp(w->cls->name.c_str(), cls) != 0) continue;
        if (title && w->text != title) continue;
        return w->hwnd;
    }
    return nullptr;
}

HWND FAR PASCAL WindowFromPoint(POINT pt) { return H(D().node_at({pt.x, pt.y})); }

// The point is in the parent's client coordinates. Only direct, visible children are tried, by
// their whole frame, front first. A point outside the parent gives null; one that hits no child
// gives the parent itself.
HWND FAR PASCAL ChildWindowFromPoint(HWND parent, POINT pt) {
    Wnd* p = W(parent);
    if (!p) return nullptr;
    raster::Point sp{pt.x + p->node.client.left, pt.y + p->node.client.top};
    if (!p->node.frame.contains(sp)) return nullptr;
    for (desktop::Node* c : p->node.children)
        if (c->visible && c->frame.contains(sp)) return H(c);
    return parent;
}

HWND FAR PASCAL GetActiveWindow(void) { return H(D().active); }
// Activation belongs to top-level windows, so a control's handle activates the window that holds
// it.
HWND FAR PASCAL SetActiveWindow(HWND h) {
    HWND old = H(D().active);
    if (Wnd* w = W(h)) Activate(TopLevelOf(w), false);
    return old;
}
void FAR PASCAL BringWindowToTop(HWND h) {
    if (Wnd* w = W(h)) {
        D().raise(w->node);
        GeometryChanged();
    }
}

// ---- Geometry --------------------------------------------------------------

void FAR PASCAL MoveWindow(HWND h, int x, int y, int cx, int cy, BOOL repaint) {
    SetWindowPos(h, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

// Coordinates count from the parent's client area for a child and from the screen otherwise.
// SWP_NOMOVE and SWP_NOSIZE put the current values in place of the arguments, so a single
// comparison below decides what really changed.
BOOL FAR PASCAL SetWindowPos(HWND h, HWND after, int x, int y, int cx, int cy, WORD flags) {
    Wnd* w = W(h);
    if (!w) return FALSE;
    Rect f = w->node.frame;
    Rect pc = (w->style & WS_CHILD) && w->node.parent ? w->node.parent->client : Rect{};
    if (flags & SWP_NOMOVE) {
        x = f.left - pc.left;
        y = f.top - pc.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = f.width();
        cy = f.height();
    }
    Rect nf = Rect::from_xywh(x + pc.left, y + pc.top, std::max(0, cx), std::max(0, cy));
    bool sized = nf.width() != f.width() || nf.height() != f.height();
    bool moved = nf.left != f.left || nf.top != f.top;
    // An unchanged frame sends no messages. Otherwise WM_SIZE goes before WM_MOVE, each only if
    // its part changed, and the window is looked up again because handling WM_SIZE may destroy it.
    if (sized || moved) {
        SetFrame(w, nf);
        if (!(w = W(h))) return FALSE;
        Rect c = w->node.client;
        if (sized) Send(w, WM_SIZE, SIZENORMAL, MAKELONG(c.width(), c.height()));
        if (moved && (w = W(h))) Send(w, WM_MOVE, 0, MAKELONG(c.left - pc.left, c.top - pc.top));
    }
    if (!(w = W(h))) return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        if (after == HWND_BOTTOM) D().lower(w->node);
        else D().raise(w->node);
        GeometryChanged();
    }
    if (flags & SWP_SHOWWINDOW) ShowWindow(h, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(h, SW_HIDE);
    return TRUE;
}

void FAR PASCAL GetClientRect(HWND h, LPRECT r) {
    Wnd* w = W(h);
    if (!r) return;
    if (!w) {
        *r = RECT{0, 0, M().screen_w, M().screen_h};
        return;
    }
    *r = RECT{0, 0, w->node.client.width(), w->node.client.height()};
}

void FAR PASCAL GetWindowRect(HWND h, LPRECT r) {
    Wnd* w = W(h);
    if (!r) return;
    Rect f = w ? w->node.frame : D().screen_rect();
    *r = RECT{f.left, f.top, f.right, f.bottom};
}

void FAR PASCAL ClientToScreen(HWND h, LPPOINT p) {
    Wnd* w = W(h);
    if (!w || !p) return;
    p->x += w->node.client.left;
    p->y += w->node.client.top;
}

void FAR PASCAL ScreenToClient(HWND h, LPPOINT p) {
    Wnd* w = W(h);
    if (!w || !p) return;
    p->x -= w->node.client.left;
    p->y -= w->node.client.top;
}

// Measures the margins on a trial frame, large enough not to be squeezed to nothing, and adds them
// around the wanted client area. With a border of 1, a caption of 20 and no menu, the trial client
// is (1, 20, 999, 999), so (0, 0, 200, 100) grows to (-1, -20, 201, 101). A menu counts as a
// single row.
void FAR PASCAL AdjustWindowRect(LPRECT r, LONG style, BOOL menu) {
    if (!r) return;
    Rect probe{0, 0, 1000, 1000};
    Rect c = ComputeClient(static_cast<DWORD>(style), menu ? 1 : 0, probe);
    r->left -= c.left;
    r->top -= c.top;
    r->right += probe.right - c.right;
    r->bottom += probe.bottom - c.bottom;
}

