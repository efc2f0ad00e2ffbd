// Start-up of the window manager on the host screen, the metrics that follow
// the display mode, the coordinate conversions, anchor blocks, message
// queues and system values.
#include <algorithm>

#include "desktop/session.h"
#include "gpi_ps.h"
#include "host/machine.h"
#include "raster/pattern.h"
#include "raster/span.h"
#include "win_draw.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Rect;
using raster::Region;

namespace {

// One instance exists, behind S(). The metrics are worked out from the font, so SetUpMetrics fills
// both together.
struct State {
    desktop::Session session;
    Metrics metrics;
    raster::Font font;
};

// A function-local static, built on the first call. S() itself starts nothing; the accessors that
// need a running session call EnsureStarted first.
State& S() {
    static State s;
    return s;
}

// An anchor block and a message queue: the one thread's, counted so that
// a program that terminates what it initialised is back at zero.
struct QueueObj : Object {
    static constexpr Kind kKind = Kind::MsgQueue;
    QueueObj() : Object(Kind::MsgQueue) {}
};

struct AnchorObj : Object {
    static constexpr Kind kKind = Kind::Anchor;
    AnchorObj() : Object(Kind::Anchor) {}
};

// Zero stands for no anchor. WinInitialize hands the same handle out again for as long as the
// object behind it is live.
HAB g_anchor = 0;
HMQ g_queue = 0;

// Where a window presentation space draws: the window's rectangle and the
// pixels it shows.
bool QueryWindow(HWND h, WindowGeometry& out) {
    // A null handle counts as the desktop: the whole screen, with nothing cut out of it. For a
    // handle that names no window the answer is false and out stays untouched.
    if (!h || IsDesktop(h)) {
        out.rect = D().screen_rect();
        out.visible = Region(out.rect);
        return true;
    }
    Wnd* w = W(h);
    if (!w) return false;
    out.rect = w->node.frame;
    out.visible = VisibleRegion(w);
    return true;
}

// The default font and the metrics that follow the display mode.
void SetUpMetrics(State& s) {
    host::Machine& m = host::machine();
    const raster::Surface& screen = m.screen();
    // The default font follows the display: the 350-line EGA has a 12-pixel
    // cell, so dialog units there are smaller and every dialog fits.
    bool ega = screen.height() <= 350;
    // The font comes first because the cell sizes, title bar and menu heights all derive from it.
    // A 16-pixel cell gives bars of 20, a 12-pixel cell bars of 16.
    s.font = raster::font_mapper().pm_default_font(m.display().system_font_height);
    const raster::FontMetrics& fm = s.font.metrics();
    Metrics& mt = s.metrics;
    mt.screen_w = screen.width();
    mt.screen_h = screen.height();
    // Both cell sizes are kept at 1 or more, since DuX and DuY multiply by them and a zero would
    // collapse every dialog coordinate.
    mt.char_w = std::max(1, fm.ave_char_width);
    mt.char_h = std::max(1, fm.height);
    mt.titlebar = mt.char_h + 4;
    mt.menu = mt.char_h + 4;
    mt.icon = ega ? 32 : 32;
    mt.pointer = 32;
    mt.vscroll = mt.hscroll = ega ? 14 : 16;
    mt.dlgframe = ega ? 3 : 4;
    // The thin border is not assigned here and keeps its default of 1 in every display mode.
    mt.sizeframe = 4;
}

}  // namespace

// Called on every use of D(), Q(), M() and SysFont(), so it has to be cheap and harmless to
// repeat: when begin() answers false, nothing below runs again.
void EnsureStarted() {
    State& s = S();
    if (!s.session.begin()) return;
    // Works on the state directly, not through M() or SysFont(), which would come back into
    // EnsureStarted in the middle of start-up.
    SetUpMetrics(s);
    s.session.start([] { return look::kDesktop; });
    set_window_query(&QueryWindow);
    RegisterBuiltinClasses();
    Present();
}

void DestroyAllWindows();
void ResetClasses();

// The order matters: windows go while the session still holds their desktop, and the classes go
// after them because each Wnd keeps a pointer to its class.
void ResetForTests() {
    State& s = S();
    ResetMessageState();
    ui::program_script().reset();
    if (s.session.started) DestroyAllWindows();
    ResetClasses();
    s.session.stop();
    g_queue = 0;
    g_anchor = 0;
}

// Call this after a node's frame or visibility has changed, so that QueryWindow then reports the
// new state.
void GeometryChanged() {
    invalidate_geometry();
}

desktop::Desktop& D() {
    EnsureStarted();
    return *S().session.desk;
}
desktop::Queue& Q() {
    EnsureStarted();
    return *S().session.queue;
}
// Returned by reference so that the caller can set the flag. Unlike D() and Q(), this and P() do
// not start the session.
bool& MainPlaced() {
    return S().session.main_placed;
}
desktop::Pointer& P() {
    return S().session.pointer;
}
const raster::Font& SysFont() {
    EnsureStarted();
    return S().font;
}
const Metrics& M() {
    EnsureStarted();
    return S().metrics;
}
// Dialog units: a quarter of the average character width across, an eighth
// of the character height up, as the templates of the time were laid out.
int DuX(int du) {
    // Multiplies before dividing to keep the fraction: 10 units at a width of 6 give 60 / 4 = 15,
    // while dividing first would give 10.
    return du * M().char_w / 4;
}
// With a 16-pixel cell 14 units are 28 pixels, with a 12-pixel cell 21.
int DuY(int du) {
    return du * M().char_h / 8;
}

raster::ColorSpace ScreenCS() {
    return host::machine().color_space();
}
raster::Surface& Screen() {
    return host::machine().screen();
}
void Present() {
    host::machine().present();
}

// Null when the handle names no live window. Code that has called into a program looks its windows
// up again this way to learn whether they survived.
Wnd* W(HWND h) {
    return lookup<Wnd>(h);
}
bool IsDesktop(HWND h) {
    return h == HWND_DESKTOP;
}
desktop::Node* NodeOf(HWND h) {
    if (IsDesktop(h)) return &D().root();
    Wnd* w = W(h);
    return w ? &w->node : nullptr;
}
// Hidden pull-downs count too, since each has a handle of its own.
int LiveWindows() {
    return handles().live(Kind::Window);
}

// ---- Coordinates ------------------------------------------------------------

Rect RectToScreen(const desktop::Node& n, const RECTL& r) {
    const Rect& f = n.frame;
    // PM's top edge becomes the screen's top by subtraction from the frame's bottom. In a frame
    // with left 100 and bottom 250, the RECTL (10, 20, 60, 50) becomes left 110, top 200, right
    // 160, bottom 230.
    Rect s{f.left + static_cast<int>(r.xLeft), f.bottom - static_cast<int>(r.yTop),
           f.left + static_cast<int>(r.xRight), f.bottom - static_cast<int>(r.yBottom)};
    return s.normalized();
}

// The inverse of RectToScreen. Edges lie between pixels, so no 1 is subtracted as it is for
// points.
RECTL RectToPm(const desktop::Node& n, const Rect& r) {
    const Rect& f = n.frame;
    return RECTL{r.left - f.left, f.bottom - r.bottom, r.right - f.left, f.bottom - r.top};
}

// The frame's bottom is exclusive, hence the 1: with bottom 250, y = 0 is pixel row 249.
raster::Point PointToScreen(const desktop::Node& n, LONG x, LONG y) {
    return {n.frame.left + static_cast<int>(x), n.frame.bottom - 1 - static_cast<int>(y)};
}

POINTL PointToPm(const desktop::Node& n, raster::Point p) {
    return POINTL{p.x - n.frame.left, n.frame.bottom - 1 - p.y};
}

// The window grows upwards from y: with the parent's bottom at 480, y = 100 and cy = 50 give rows
// 330 up to 380. Negative sizes count as zero, giving an empty rectangle at that spot.
Rect PlaceInParent(const desktop::Node& parent, int x, int y, int cx, int cy) {
    const Rect& p = parent.frame;
    int bottom = p.bottom - y;
    return Rect{p.left + x, bottom - std::max(0, cy), p.left + x + std::max(0, cx), bottom};
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

// A repeated call returns the same anchor, and a single WinTerminate then releases it.
HAB APIENTRY WinInitialize(USHORT) {
    EnsureStarted();
    if (!lookup<AnchorObj>(g_anchor)) g_anchor = handles().add(std::make_unique<AnchorObj>());
    return g_anchor;
}

BOOL APIENTRY WinTerminate(HAB hab) {
    if (!hab || hab != g_anchor || !lookup<AnchorObj>(hab)) return FALSE;
    handles().destroy(hab);
    g_anchor = 0;
    return TRUE;
}

// A second queue is refused with 0, where WinInitialize would return the existing handle. The
// object only stands for the handle and holds no messages.
HMQ APIENTRY WinCreateMsgQueue(HAB, SHORT) {
    EnsureStarted();
    if (lookup<QueueObj>(g_queue)) return 0;  // one queue per thread
    g_queue = handles().add(std::make_unique<QueueObj>());
    return g_queue;
}

BOOL APIENTRY WinDestroyMsgQueue(HMQ hmq) {
    if (!hmq || hmq != g_queue) return FALSE;
    handles().destroy(hmq);
    g_queue = 0;
    return TRUE;
}

HAB APIENTRY WinQueryAnchorBlock(HWND) {
    return g_anchor;
}
USHORT APIENTRY WinGetLastError(HAB) {
    return 0;
}

// Reads through M(), so it also works before WinInitialize: the first query starts the session.
LONG APIENTRY WinQuerySysValue(HWND, SHORT i) {
    const Metrics& m = M();
    switch (i) {
        case SV_CXSCREEN:
        case SV_CXFULLSCREEN:
            return m.screen_w;
        case SV_CYSCREEN:
            return m.screen_h;
        case SV_CYFULLSCREEN:
            // The screen less one title bar: 480 - 20 = 460 with a 16-pixel cell.
            return m.screen_h - m.titlebar;
        case SV_CYMENU:
            return m.menu;
        case SV_CYTITLEBAR:
            return m.titlebar;
        case SV_CXMINMAXBUTTON:
        case SV_CYMINMAXBUTTON:
            return m.titlebar;
        case SV_CXICON:
        case SV_CYICON:
            return m.icon;
        case SV_CXPOINTER:
        case SV_CYPOINTER:
            return m.pointer;
        case SV_CXBORDER:
        case SV_CYBORDER:
            return m.border;
        case SV_CXDLGFRAME:
        case SV_CYDLGFRAME:
            return m.dlgframe;
        case SV_CXSIZEBORDER:
        case SV_CYSIZEBORDER:
            return m.sizeframe;
        case SV_CXVSCROLL:
            return m.vscroll;
        case SV_CYHSCROLL:
            return m.hscroll;
        case SV_CYVSCROLLARROW:
        case SV_CXHSCROLLARROW:
            return m.vscroll;
        // From here down the answers are fixed and do not follow the display mode.
        case SV_CXDBLCLK:
        case SV_CYDBLCLK:
            return 4;
        case SV_DBLCLKTIME:
            return 500;
        case SV_CMOUSEBUTTONS:
            return 3;
        case SV_MOUSEPRESENT:
            return 1;
        case SV_CTIMERS:
            return 64;
        case SV_CXBYTEALIGN:
        case SV_CYBYTEALIGN:
            return 8;
        case SV_ALARM:
            return 1;
        case SV_CURSORRATE:
            return 530;
        case SV_NOTEFREQ:
            return 1000;
        case SV_WARNINGFREQ:
            return 1000;
        case SV_ERRORFREQ:
            return 500;
        case SV_NOTEDURATION:
        case SV_WARNINGDURATION:
        case SV_ERRORDURATION:
            return 100;
        default:
            return 0;
    }
}
