// Moving and sizing a window by the mouse (caption, sizing frame) and by
// the keyboard (the system menu's Move and Size): the shared tracker over
// this side's messages. The window changes once, when the track is
// accepted, through SetWindowPos, so it gets WM_SIZE and WM_MOVE as from
// any other change.
#include <algorithm>

#include "ui/frame_track.h"
#include "user_draw.h"

namespace win::user {

using raster::Rect;

namespace {

class WinTrackSource : public ui::TrackSource {
  public:
    ui::TrackInput next() override {
        ui::TrackInput in;
        // Only input comes here: paints wait until the outline is gone.
        if (!FetchMessage(&msg_, nullptr, WM_NCMOUSEMOVE, WM_MOUSELAST, true, true)) return in;
        const unsigned m = msg_.message;
        if (m == WM_MOUSEMOVE || m == WM_NCMOUSEMOVE) {
            in.kind = ui::TrackInput::Kind::Move;
        } else if (m == WM_LBUTTONUP || m == WM_NCLBUTTONUP) {
            in.kind = ui::TrackInput::Kind::Up;
        } else if ((m == WM_KEYDOWN || m == WM_SYSKEYDOWN) && ui::track_key(msg_.wParam, in.key)) {
            in.kind = ui::TrackInput::Kind::Key;
        } else if (m >= WM_KEYFIRST && m <= WM_KEYLAST) {
            return in;  // other keys wait until the track is over: dropped
        } else if ((m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
                   (m >= WM_NCMOUSEMOVE && m <= WM_NCLBUTTONDBLCLK + 6)) {
            return in;
        } else {
            DispatchMessage(&msg_);  // a timer, a posted command
            return in;
        }
        in.at = {msg_.pt.x, msg_.pt.y};
        return in;
    }
    void move_pointer(raster::Point p) override { SetCursorPos(p.x, p.y); }
    void set_pointer(const desktop::PointerShape* shape) override { P().set_shape(shape); }
    void hide_pointer() override { P().hide(); }

  private:
    MSG msg_{};
};

unsigned EdgesOfHit(int hit) {
    switch (hit) {
        case HTLEFT:
            return ui::kEdgeLeft;
        case HTRIGHT:
            return ui::kEdgeRight;
        case HTTOP:
            return ui::kEdgeTop;
        case HTBOTTOM:
            return ui::kEdgeBottom;
        case HTTOPLEFT:
            return ui::kEdgeTop | ui::kEdgeLeft;
        case HTTOPRIGHT:
            return ui::kEdgeTop | ui::kEdgeRight;
        case HTBOTTOMLEFT:
            return ui::kEdgeBottom | ui::kEdgeLeft;
        case HTBOTTOMRIGHT:
            return ui::kEdgeBottom | ui::kEdgeRight;
        case HTCAPTION:
            return ui::kMoveEdges;
        default:
            return 0;
    }
}

}  // namespace

ui::TrackLimits TrackLimitsOf(Wnd* w) {
    ui::TrackLimits lim;
    lim.min_w = GetSystemMetrics(SM_CXMINTRACK);
    lim.min_h = GetSystemMetrics(SM_CYMINTRACK);
    const int b = (w->style & WS_THICKFRAME) ? M().frame : 0;
    lim.max_w = M().screen_w + 2 * b;
    lim.max_h = M().screen_h + 2 * b;
    return lim;
}

bool WinMainWindow::get(Rect& frame, Rect& client, ui::TrackLimits& limits) {
    Wnd* w = W(h_);
    if (!w) return false;
    frame = w->node.frame;
    client = w->node.client;
    limits = TrackLimitsOf(w);
    return true;
}

bool WinMainWindow::restored() {
    Wnd* w = W(h_);
    return w && !w->maximized && !w->minimized;
}

void WinMainWindow::place(const Rect& r) {
    SetWindowPos(h_, nullptr, r.left, r.top, r.width(), r.height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

// `hit` HTCAPTION moves, a sizing-frame hit sizes; `keyboard` starts from the
// system menu (a size then waits for its first arrow to pick an edge).
void TrackFrame(Wnd* w, int hit, raster::Point start, bool keyboard) {
    HWND h = w->hwnd;
    unsigned edges = keyboard && hit != HTCAPTION ? 0 : EdgesOfHit(hit);
    if (!edges && !keyboard) return;
    Rect f0 = w->node.frame;
    if (keyboard) {
        // The pointer goes to the middle of the frame (of the caption for a move).
        start = {(f0.left + f0.right) / 2,
                 hit == HTCAPTION ? f0.top + M().caption / 2 : (f0.top + f0.bottom) / 2};
        SetCursorPos(start.x, start.y);
    }
    ui::FrameTracker t(f0, edges, start, TrackLimitsOf(w));
    WinTrackSource src;
    HWND prev = SetCapture(h);
    const desktop::PointerShape* shape = P().shape();
    bool quit = false;
    Rect r = ui::run_frame_track(t, src, std::max(M().frame, 2), quit);
    P().set_shape(shape);
    if (!W(h)) return;
    SetCapture(prev);
    if (quit) PostQuitMessage(0);
    if (r == f0) return;
    Rect pc = (w->style & WS_CHILD) && w->node.parent ? w->node.parent->client : Rect{};
    SetWindowPos(h, nullptr, r.left - pc.left, r.top - pc.top, r.width(), r.height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win::user
