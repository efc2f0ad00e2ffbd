// Moving and sizing a frame by the mouse (title bar, sizing border) and by
// the keyboard (the system menu's Move and Size): the shared tracker over
// PM's messages. The frame changes once, when the track is accepted,
// through WinSetWindowPos, so it is formatted again and gets WM_SIZE (and
// its client with it).
#include <algorithm>

#include "ui/frame_track.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Rect;

namespace {

class PmTrackSource : public ui::TrackSource {
  public:
    ui::TrackInput next() override {
        ui::TrackInput in;
        // Only input comes here: paints wait until the outline is gone.
        QMSG q;
        if (!FetchMessage(&q, 0, WM_MOUSEFIRST, WM_CHAR, true, true)) return in;
        in.at = P().position();
        if (q.msg == WM_MOUSEMOVE) {
            in.kind = ui::TrackInput::Kind::Move;
        } else if (q.msg == WM_BUTTON1UP) {
            in.kind = ui::TrackInput::Kind::Up;
        } else if (q.msg == WM_CHAR) {
            // The last byte of mp1 holds the host's key code.
            const USHORT fs = SHORT1FROMMP(q.mp1);
            if (!(fs & KC_KEYUP) && (fs & KC_VIRTUALKEY) &&
                ui::track_key(CHAR4FROMMP(q.mp1), in.key))
                in.kind = ui::TrackInput::Kind::Key;
        }
        return in;  // other mouse input waits until the track is over: dropped
    }
    void move_pointer(raster::Point p) override {
        WinSetPointerPos(HWND_DESKTOP, static_cast<SHORT>(p.x),
                         static_cast<SHORT>(M().screen_h - 1 - p.y));
    }
    void set_pointer(const desktop::PointerShape* shape) override { P().set_shape(shape); }
    void hide_pointer() override { P().hide(); }
};

}  // namespace

bool FrameSizes(Wnd* f) {
    FrameData* fd = FrameDataOf(f);
    return fd && ((f->style & FS_SIZEBORDER) || (fd->fcf & FCF_SIZEBORDER));
}

ui::TrackLimits TrackLimitsOf(Wnd* f) {
    const Metrics& m = M();
    ui::TrackLimits lim;
    const int b = FrameBorder(f);
    // Room for the system-menu box, both buttons and a piece of the title.
    lim.min_w = 2 * b + 4 * (m.titlebar + 1);
    lim.min_h = 2 * b + m.titlebar + 1 + (Child(f, FID_MENU) ? m.menu + 1 : 0);
    lim.max_w = m.screen_w + 2 * b;
    lim.max_h = m.screen_h + 2 * b;
    return lim;
}

void TrackFrame(Wnd* f, unsigned edges, raster::Point start, bool keyboard) {
    HWND h = f->hwnd;
    Rect f0 = f->node.frame;
    if (keyboard) {
        start = {(f0.left + f0.right) / 2, edges == ui::kMoveEdges
                                               ? f0.top + FrameBorder(f) + M().titlebar / 2
                                               : (f0.top + f0.bottom) / 2};
        WinSetPointerPos(HWND_DESKTOP, static_cast<SHORT>(start.x),
                         static_cast<SHORT>(M().screen_h - 1 - start.y));
    } else if (!edges) {
        return;
    }
    ui::FrameTracker t(f0, edges, start, TrackLimitsOf(f));
    PmTrackSource src;
    HWND prev = WinQueryCapture(HWND_DESKTOP, FALSE);
    WinSetCapture(HWND_DESKTOP, h);
    const desktop::PointerShape* shape = P().shape();
    bool quit = false;
    Rect r = ui::run_frame_track(t, src, std::max(FrameBorder(f), 2), quit);
    P().set_shape(shape);
    if (!W(h)) return;
    WinSetCapture(HWND_DESKTOP, prev);
    if (r == f0) return;
    WinSetWindowPos(
        h, 0, static_cast<SHORT>(r.left), static_cast<SHORT>(D().screen_rect().bottom - r.bottom),
        static_cast<SHORT>(r.width()), static_cast<SHORT>(r.height()), SWP_MOVE | SWP_SIZE);
}

bool PmMainWindow::get(Rect& frame, Rect& client, ui::TrackLimits& limits) {
    Wnd* f = W(h_);
    Wnd* c = f ? Child(f, FID_CLIENT) : nullptr;
    if (!c) return false;
    frame = f->node.frame;
    client = c->node.frame;
    limits = TrackLimitsOf(f);
    return true;
}

bool PmMainWindow::restored() {
    FrameData* fd = FrameDataOf(W(h_));
    return fd && !fd->maximized && !fd->minimized;
}

void PmMainWindow::place(const Rect& r) {
    WinSetWindowPos(
        h_, 0, static_cast<SHORT>(r.left), static_cast<SHORT>(D().screen_rect().bottom - r.bottom),
        static_cast<SHORT>(r.width()), static_cast<SHORT>(r.height()), SWP_MOVE | SWP_SIZE);
}

void PlaceMainAsAsked(Wnd* f) {
    if (!IsFrame(f) || IsDialog(f) || f->owner || Parent(f) || !Child(f, FID_CLIENT)) return;
    PmMainWindow main(f->hwnd);
    bool maximized = false;
    if (ui::place_main_as_asked(main, MainPlaced(), maximized) && maximized) main.maximize();
}

bool SysCommandOffered(Wnd* f, USHORT cmd) {
    FrameData* fd = FrameDataOf(f);
    if (!fd) return false;
    switch (cmd) {
        case SC_RESTORE:
            return fd->maximized || fd->minimized;
        case SC_MOVE:
            return !fd->maximized;
        case SC_SIZE:
            return FrameSizes(f) && !fd->maximized && !fd->minimized;
        case SC_MINIMIZE:
            return (fd->fcf & FCF_MINBUTTON) && !fd->minimized;
        case SC_MAXIMIZE:
            return (fd->fcf & FCF_MAXBUTTON) && !fd->maximized;
        default:
            return true;
    }
}

}  // namespace pm::wm
