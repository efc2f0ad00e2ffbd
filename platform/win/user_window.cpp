// Window classes and windows: creation in the platform's message order,
// destruction, showing, moving, texts and window words.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "gdi_internal.h"
#include "host/machine.h"
#include "raster/text.h"
#include "user_internal.h"

namespace win::user {

using raster::Rect;
using raster::Region;

namespace {

struct State {
    std::unique_ptr<desktop::Desktop> desk;
    std::unique_ptr<desktop::Queue> queue;
    desktop::Pointer pointer;
    std::vector<std::unique_ptr<WndClass>> classes;
    Metrics metrics;
    raster::Font font;
    bool started = false;
};

State& S() {
    static State s;
    return s;
}

bool GeometryQuery(HWND hwnd, bool whole, gdi::DisplayGeometry& out) {
    if (!hwnd) {
        out.origin = {0, 0};
        out.visible = Region(S().desk->screen_rect());
        return true;
    }
    Wnd* w = W(hwnd);
    if (!w) return false;
    Rect r = whole ? w->node.frame : w->node.client;
    out.origin = {r.left, r.top};
    out.visible = VisibleRegion(w, whole);
    return true;
}

WndClass* FindClass(LPCSTR name) {
    if (!name) return nullptr;
    for (auto& c : S().classes)
        if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
    return nullptr;
}

}  // namespace

void EnsureStarted() {
    State& s = S();
    if (s.started) return;
    s.started = true;
    host::Machine& m = host::machine();
    raster::Surface& screen = m.screen();
    s.desk = std::make_unique<desktop::Desktop>(screen.bounds());
    s.queue = std::make_unique<desktop::Queue>(*s.desk);
    s.font = raster::font_mapper().system_font();
    const raster::FontMetrics& fm = s.font.metrics();
    Metrics& mt = s.metrics;
    mt.char_w = std::max(1, fm.ave_char_width);
    mt.char_h = fm.height;
    mt.caption = fm.height + 4;
    mt.menu = fm.height + 2;
    mt.screen_w = screen.width();
    mt.screen_h = screen.height();
    mt.vscroll = mt.hscroll = screen.height() <= 350 ? 14 : 16;
    s.pointer.set_screen(&screen, m.color_space());
    s.pointer.set_shape(&desktop::arrow_pointer());
    s.pointer.move_to({screen.width() / 2, screen.height() / 2});
    gdi::SetGeometryQuery(&GeometryQuery);
    // The bare desktop.
    desktop::Desktop& d = *s.desk;
    Region all(d.screen_rect());
    raster::Pattern pat = raster::Pattern::solid_color(m.color_space(), SysColorRgb(COLOR_BACKGROUND));
    raster::Paint paint{&pat};
    raster::fill_rect(screen, d.screen_rect(), paint, nullptr);
    RegisterBuiltinClasses();
    Present();
}

void ResetForTests() {
    State& s = S();
    // Destroy every window first.
    while (s.started && !s.desk->root().children.empty()) {
        Wnd* w = W(s.desk->root().children.front());
        DestroyWindow(w->hwnd);
    }
    s.classes.clear();
    s.queue.reset();
    s.desk.reset();
    s.started = false;
}

desktop::Desktop& D() {
    EnsureStarted();
    return *S().desk;
}
desktop::Queue& Q() {
    EnsureStarted();
    return *S().queue;
}
desktop::Pointer& P() { return S().pointer; }
const raster::Font& SysFont() {
    EnsureStarted();
    return S().font;
}
const Metrics& M() {
    EnsureStarted();
    return S().metrics;
}
raster::ColorSpace ScreenCS() { return host::machine().color_space(); }
raster::Surface& Screen() { return host::machine().screen(); }
void Present() { host::machine().present(); }
void GeometryChanged() { gdi::InvalidateGeometry(); }

Wnd* W(HWND h) { return lookup<Wnd>(h); }

Region VisibleRegion(Wnd* w, bool whole) { return D().visible_region(w->node, whole); }

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }
bool IsTopLevel(Wnd* w) { return w && !(w->style & WS_CHILD); }
Wnd* TopLevelOf(Wnd* w) {
    while (w && (w->style & WS_CHILD) && w->node.parent) w = W(w->node.parent);
    return w;
}

static int BorderOf(DWORD style) {
    const Metrics& m = M();
    if (style & WS_THICKFRAME) return m.frame;
    if ((style & WS_CAPTION) == WS_DLGFRAME) return m.dlgframe;
    if (style & (WS_BORDER | WS_DLGFRAME)) return m.border;
    return 0;
}

Rect ComputeClient(DWORD style, bool has_menu, const Rect& f) {
    const Metrics& m = M();
    int b = BorderOf(style);
    Rect c{f.left + b, f.top + b, f.right - b, f.bottom - b};
    if (HasCaption(style)) c.top += m.caption - m.border;
    if (has_menu) c.top += m.menu;
    if (style & WS_VSCROLL) c.right -= m.vscroll - (b ? m.border : 0);
    if (style & WS_HSCROLL) c.bottom -= m.hscroll - (b ? m.border : 0);
    if (c.right < c.left) c.right = c.left;
    if (c.bottom < c.top) c.bottom = c.top;
    return c;
}

Rect FrameRect(Wnd* w) { return w->node.frame; }
Rect ClientRect(Wnd* w) { return w->node.client; }

static void SetFrame(Wnd* w, const Rect& frame) {
    bool menu = w->menu && !(w->style & WS_CHILD);
    D().set_rects(w->node, frame, ComputeClient(w->style, menu, frame));
    GeometryChanged();
}

// ---- Classes ---------------------------------------------------------------

static BOOL AddClass(const WNDCLASS* wc, bool builtin) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
    EnsureStarted();
    if (FindClass(wc->lpszClassName)) return FALSE;
    auto c = std::make_unique<WndClass>();
    c->name = wc->lpszClassName;
    c->wc = *wc;
    c->builtin = builtin;
    if (wc->lpszMenuName && reinterpret_cast<uintptr_t>(wc->lpszMenuName) > 0xFFFF) {
        c->menu_name = wc->lpszMenuName;
        c->wc.lpszMenuName = nullptr;
    }
    c->wc.lpszClassName = nullptr;
    S().classes.push_back(std::move(c));
    return TRUE;
}

void RegisterBuiltin(const char* name, WNDPROC proc, WORD style, int extra) {
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = extra;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    AddClass(&wc, true);
}

void RegisterBuiltinClasses() {
    RegisterBuiltin("BUTTON", ButtonProc, 0, 0);
    RegisterBuiltin("STATIC", StaticProc, 0, 0);
    RegisterBuiltin("EDIT", EditProc, 0, 0);
    RegisterBuiltin("LISTBOX", ListBoxProc, 0, 0);
    RegisterBuiltin("SCROLLBAR", ScrollBarProc, 0, 0);
    RegisterBuiltin("#32770", DialogClassProc, CS_SAVEBITS, 0);
}

}  // namespace win::user

using namespace win;
using namespace win::user;

BOOL FAR PASCAL RegisterClass(const WNDCLASS FAR* lpWndClass) { return AddClass(lpWndClass, false); }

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
    out->lpszClassName = c->name.c_str();
    if (!c->menu_name.empty()) out->lpszMenuName = c->menu_name.c_str();
    return TRUE;
}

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
    EnsureStarted();
    WndClass* cls = FindClass(cls_name);
    if (!cls) return nullptr;
    Wnd* pw = W(parent);
    bool child = style & WS_CHILD;
    if (child && !pw) return nullptr;
    const Metrics& m = M();

    auto obj = std::make_unique<Wnd>();
    Wnd* w = obj.get();
    HWND h = add_object<HWND>(std::move(obj));
    if (!h) return nullptr;
    w->hwnd = h;
    w->node.user = w;
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    w->style = style & ~WS_VISIBLE;
    w->instance = inst;
    w->words.assign(std::max(0, cls->wc.cbWndExtra), 0);
    if (child) {
        w->id = static_cast<WORD>(reinterpret_cast<uintptr_t>(menu));
    } else {
        w->owner = pw ? TopLevelOf(pw)->hwnd : nullptr;
        if (menu) w->menu = menu;
        else if (!cls->menu_name.empty()) w->menu = LoadMenu(inst, cls->menu_name.c_str());
        else if (cls->wc.lpszMenuName) w->menu = LoadMenu(inst, cls->wc.lpszMenuName);
        if ((style & WS_CAPTION) != WS_CAPTION || (style & WS_CHILD)) {
            // Only captioned top-level windows show a menu bar.
            if (!HasCaption(style) && w->menu) w->menu = w->menu;
        }
    }

    // Default position and size for overlapped windows.
    if (!child && !(style & WS_POPUP)) {
        if (x == CW_USEDEFAULT) {
            static int cascade = 0;
            x = m.caption * (cascade % 6);
            y = m.caption * (cascade % 6);
            ++cascade;
        }
        if (cx == CW_USEDEFAULT) {
            cx = m.screen_w * 3 / 4;
            cy = m.screen_h * 3 / 4;
        }
    } else {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (cx == CW_USEDEFAULT) cx = cy = 0;
    }
    Rect frame = Rect::from_xywh(x, y, cx, cy);
    if (child) frame = frame.translated(pw->node.client.left, pw->node.client.top);
    D().attach(w->node, child ? &pw->node : nullptr);
    if (!child && w->owner) w->node.owner = &W(w->owner)->node;
    bool has_menu = w->menu && !child;
    w->node.frame = frame;
    w->node.client = ComputeClient(w->style, has_menu, frame);
    if (!child && !w->owner) D().lower(w->node);  // new top-level windows open behind popups
    if (!child) D().raise(w->node);
    GeometryChanged();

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
    LONG lp = static_cast<LONG>(reinterpret_cast<intptr_t>(&cs));
    // The platform passes a pointer in lParam; keep the full pointer for our own
    // procedures through a side slot (lParam is 32 bits).
    extern CREATESTRUCT* g_create_struct;
    g_create_struct = &cs;
    if (!Send(w, WM_NCCREATE, 0, lp) || !W(h)) {
        if (W(h)) DestroyWindow(h);
        return nullptr;
    }
    g_create_struct = &cs;
    if (Send(w, WM_CREATE, 0, lp) == -1 || !W(h)) {
        if (W(h)) DestroyWindow(h);
        return nullptr;
    }
    g_create_struct = nullptr;
    w->created = true;
    Rect c = w->node.client;
    Rect p = child ? pw->node.client : Rect{};
    Send(w, WM_SIZE, SIZENORMAL, MAKELONG(c.width(), c.height()));
    Send(w, WM_MOVE, 0, MAKELONG(c.left - p.left, c.top - p.top));
    if (!W(h)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(h, (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
    return W(h) ? h : nullptr;
}

namespace win::user {
CREATESTRUCT* g_create_struct = nullptr;
}
CREATESTRUCT* win::user::g_create_struct_unused = nullptr;
