// Moving and sizing a top-level window by mouse and keyboard, the same way
// in both personalities.
//
// A track starts from the window's frame and the edges it moves: all four
// to move it (a drag on the title), one or two to size it (a drag on a
// sizing border or corner, or the system menu's Size). While it runs, an
// outline of the new frame is inverted on the screen; nothing else draws
// and no window changes until the track ends. Enter or the button's
// release accepts the outline, Escape puts everything back.
//
// The mouse moves the tracked edges by the pointer's distance from where
// the track began. Each arrow key moves them by a step; when a keyboard
// size starts, no edge is chosen yet: the first arrow picks the edge on
// its side, and an arrow across it adds the second edge of a corner (the
// pointer is put on the edge or corner chosen, so the mouse carries on
// from there). The frame stays at least the minimum tracking size and at
// most the screen's size plus the border on each side.
//
// The personality supplies a TrackSource: its messages turned into the
// few inputs a track knows, and the frame rectangle it finally applies.
#pragma once

#include <functional>

#include "desktop/pointer.h"
#include "raster/geometry.h"

namespace ui {

using raster::Point;
using raster::Rect;

// The edges a track moves; all four move the window.
enum Edge : unsigned { kEdgeLeft = 1, kEdgeTop = 2, kEdgeRight = 4, kEdgeBottom = 8 };
constexpr unsigned kMoveEdges = kEdgeLeft | kEdgeTop | kEdgeRight | kEdgeBottom;

// The sizing edges under a point local to a w x h frame whose sizing
// border is `border` wide: 0 inside it, one edge along a side, two within
// `corner` pels of a corner.
unsigned sizing_edges_at(int w, int h, Point p, int border, int corner);

// The pointer shown over those edges (a two-way arrow along the side or
// across the corner; four ways for a move).
const desktop::PointerShape& sizing_pointer(unsigned edges);

struct TrackLimits {
    int min_w = 0, min_h = 0;  // the smallest frame
    int max_w = 1 << 15, max_h = 1 << 15;
    int step = 8;  // pels an arrow key moves
};

class FrameTracker {
  public:
    enum class Key { Left, Right, Up, Down, Enter, Escape };
    enum class State { Tracking, Accepted, Cancelled };

    // `edges` 0 starts a keyboard size with no edge chosen yet.
    FrameTracker(const Rect& frame, unsigned edges, Point start, const TrackLimits& limits);

    void pointer(Point p);
    void button_up(Point p);
    void key(Key k);
    void cancel() { state_ = State::Cancelled; }

    State state() const { return state_; }
    unsigned edges() const { return edges_; }
    const Rect& rect() const { return rect_; }
    const Rect& original() const { return orig_; }
    // Where the pointer belongs after a key (the mouse carries on from there).
    Point pointer_spot() const { return spot_; }

  private:
    void place(int dx, int dy);
    Rect orig_;         // the frame when the track began
    Rect start_frame_;  // the frame the tracked edges move from
    unsigned edges_;
    Point start_;
    Point spot_;
    int dx_ = 0, dy_ = 0;  // how far the tracked edges have moved
    TrackLimits lim_;
    Rect rect_;
    State state_ = State::Tracking;
};

// What a personality's message loop gives a running track.
struct TrackInput {
    enum class Kind { None, Move, Up, Key, Quit } kind = Kind::None;
    Point at{};  // Move, Up: screen
    FrameTracker::Key key = FrameTracker::Key::Escape;
};

// The track's key for a host key code (Windows numbering, which both
// personalities keep in their key messages); false for a key it ignores.
bool track_key(unsigned host_vk, FrameTracker::Key& out);

class TrackSource {
  public:
    virtual ~TrackSource() = default;
    // The next input, waiting for one; what a track does not take (paints,
    // timers, other keys) the source leaves queued or drops, as its
    // platform did.
    virtual TrackInput next() = 0;
    virtual void move_pointer(Point p) = 0;
    virtual void set_pointer(const desktop::PointerShape* shape) = 0;
    // Takes the pointer out of the screen's pixels before the outline is drawn.
    virtual void hide_pointer() = 0;
};

// Runs a track to its end with its outline on the screen (`border` pels
// wide); returns the frame to apply, or the original one when cancelled.
// A quit seen on the way cancels the track and sets `quit`.
Rect run_frame_track(FrameTracker& t, TrackSource& src, int border, bool& quit);

// Sizes a frame until its client is w x h within the limits: `get` reads
// the frame and the client now (screen), `place` gives the frame a
// rectangle. A menu bar that wraps on a narrow frame takes more of it, so
// the frame is tried again. Returns the client reached.
Rect fit_client(const std::function<void(Rect& frame, Rect& client)>& get,
                const std::function<void(const Rect& frame)>& place, const TrackLimits& limits,
                int w, int h);

// A personality's main window, as scripts and the start-up option change it.
class MainWindowHost {
  public:
    virtual ~MainWindowHost() = default;
    // Its frame and client (screen) and the frames it may have; false: none.
    virtual bool get(Rect& frame, Rect& client, TrackLimits& limits) = 0;
    virtual bool restored() = 0;  // neither maximised nor minimised
    virtual void restore() = 0;
    virtual void maximize() = 0;
    // Gives the frame this rectangle (screen), with the messages a user's change gives.
    virtual void place(const Rect& frame) = 0;
};

// Restores the main window and fits its client to w x h; returns the client
// reached (empty without a main window).
Rect size_main_client(MainWindowHost& m, int w, int h);

// The main window's first show: the restored client size --main-window asks
// for, and maximised after when it says so. Only the first main window
// shown takes it (`taken` is the personality's flag, cleared with its
// desktop); true when it did.
bool place_main_as_asked(MainWindowHost& m, bool& taken, bool& maximized);

}  // namespace ui
