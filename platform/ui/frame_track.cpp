/*
 * Lets the user move or size a window by dragging an inverted outline, and fits a window's frame
 * to a wanted client size. A hit test turns a point on the border into edge flags; FrameTracker
 * holds the frame, edges and offsets and turns pointer and key input into a new rectangle without
 * drawing. run_frame_track feeds it from a TrackSource, keeps the outline on the screen in step
 * with it, and returns the final rectangle for its caller to apply. The fitting functions at the
 * end work through callbacks and do not use the tracker.
 */
#include "frame_track.h"

#include <algorithm>

#include "host/keys.h"
#include "host/machine.h"
#include "raster/span.h"

namespace ui {

// Edge flags for a point local to a w by h window, 0 inside or outside the border band. With a
// 100x50 window, border 4 and corner 16, (10, 1) gives left and top, since 10 < 16, while (50, 1)
// gives top alone.
unsigned sizing_edges_at(int w, int h, Point p, int border, int corner) {
    if (border <= 0 || p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return 0;
    const bool in_x = p.x < border || p.x >= w - border;
    const bool in_y = p.y < border || p.y >= h - border;
    if (!in_x && !in_y) return 0;
    unsigned e = 0;
    if (p.x < corner) e |= kEdgeLeft;
    if (p.x >= w - corner) e |= kEdgeRight;
    if (p.y < corner) e |= kEdgeTop;
    if (p.y >= h - corner) e |= kEdgeBottom;
    // Along a side (not near a corner) only that side's edge.
    const bool horizontal = (e & (kEdgeLeft | kEdgeRight)) != 0;
    const bool vertical = (e & (kEdgeTop | kEdgeBottom)) != 0;
    if (horizontal && vertical) return e;
    if (p.x < border) return kEdgeLeft;
    if (p.x >= w - border) return kEdgeRight;
    return p.y < border ? kEdgeTop : kEdgeBottom;
}

namespace {

const char* const kSizeNS[] = {
    "    #    ", "   #.#   ", "  #...#  ", " #.....# ", "####.####", "   #.#   ",
    "   #.#   ", "   #.#   ", "   #.#   ", "   #.#   ", "   #.#   ", "   #.#   ",
    "####.####", " #.....# ", "  #...#  ", "   #.#   ", "    #    ",
};
const char* const kSizeWE[] = {
    "    #       #    ", "   ##       ##   ", "  #.#########.#  ", " #.............# ",
    "  #.#########.#  ", "   ##       ##   ", "    #       #    ",
};
const char* const kSizeNWSE[] = {
    "#######     ", "#.....#     ", "#....#      ",  "#.....#     ", "#..#..#     ", "##  #..#    ",
    "     #..#  #", "      #..###", "      #.....#", "     #....#",  "     #.....#", "     #######",
};
const char* const kMove[] = {
    "       #       ", "      #.#      ", "     #...#     ", "    ###.###    ", "   #  #.#  #   ",
    "  ##  #.#  ##  ", " #.#######.# ",   "#.............#", " #.#######.# ",   "  ##  #.#  ##  ",
    "   #  #.#  #   ", "    ###.###    ", "     #...#     ", "      #.#      ", "       #       ",
};

// Rows of equal length are what pointer_from_art wants: pad the ragged ones.
desktop::PointerShape padded(const char* const* rows, int n, int hot_x, int hot_y) {
    size_t w = 0;
    for (int i = 0; i < n; ++i) w = std::max(w, std::string_view(rows[i]).size());
    std::vector<std::string> own(rows, rows + n);
    std::vector<const char*> ptrs;
    // The pointers are taken only after each string has its final length, as a later resize could
    // move its characters.
    for (std::string& s : own) {
        s.resize(w, ' ');
        ptrs.push_back(s.c_str());
    }
    return desktop::pointer_from_art(ptrs.data(), n, hot_x, hot_y);
}

// Flips a shape left to right, for rows of one bit per pixel, leftmost in the high bit, padded to
// whole bytes. At width 12, column 0 goes to column 11: byte 1 of the row, bit 0x10. The hot spot
// is flipped too, so 6 becomes 5.
desktop::PointerShape mirrored(const desktop::PointerShape& s) {
    desktop::PointerShape m = s;
    const int bpr = (s.width + 7) / 8;
    // Cleared first because the loop only sets bits; the copied ones would otherwise remain.
    std::fill(m.image.begin(), m.image.end(), 0);
    std::fill(m.mask.begin(), m.mask.end(), 0);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const int from = y * bpr + x / 8, to = y * bpr + (s.width - 1 - x) / 8;
            const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
            const uint8_t tbit = static_cast<uint8_t>(0x80 >> ((s.width - 1 - x) & 7));
            if (s.image[from] & bit) m.image[to] |= tbit;
            if (s.mask[from] & bit) m.mask[to] |= tbit;
        }
    m.hot_x = s.width - 1 - s.hot_x;
    return m;
}

// The outline: a band `width` pels wide just inside the rectangle, inverted.
void invert_outline(const Rect& r, int width) {
    host::Machine& m = host::machine();
    raster::Surface& s = m.screen();
    raster::Pattern pat = raster::Pattern::solid_pixel(0);
    raster::Paint paint{&pat, {}, raster::rop2::Not, raster::plane_mask(m.color_space())};
    // At most half of each side, so that in a rectangle at least 2 pels each way the opposite
    // bands do not meet. A 10x6 rectangle with width 4 gets b = 3, and its side bands are empty.
    const int b = std::max(1, std::min({width, r.width() / 2, r.height() / 2}));
    // The side bands stop short of the top and bottom ones: a corner painted by both would be
    // inverted twice and vanish from the outline.
    const Rect bands[4] = {
        {r.left, r.top, r.right, r.top + b},
        {r.left, r.bottom - b, r.right, r.bottom},
        {r.left, r.top + b, r.left + b, r.bottom - b},
        {r.right - b, r.top + b, r.right, r.bottom - b},
    };
    raster::Region clip(Rect{0, 0, s.width(), s.height()});
    for (const Rect& band : bands)
        if (!band.empty()) raster::fill_rect(s, band, paint, &clip);
    m.present();
}

}  // namespace

// The shapes are built on the first call and live until the program ends, so the address of the
// result can be handed on.
const desktop::PointerShape& sizing_pointer(unsigned edges) {
    static const desktop::PointerShape ns = padded(kSizeNS, 17, 4, 8);
    static const desktop::PointerShape we = padded(kSizeWE, 7, 8, 3);
    static const desktop::PointerShape nwse = padded(kSizeNWSE, 12, 6, 6);
    static const desktop::PointerShape nesw = mirrored(nwse);
    static const desktop::PointerShape move = padded(kMove, 15, 7, 7);
    const bool h = edges & (kEdgeLeft | kEdgeRight), v = edges & (kEdgeTop | kEdgeBottom);
    if (edges == kMoveEdges) return move;
    // Left with top and right with bottom lie on the same diagonal, so both comparisons agree; a
    // mixed pair takes the mirrored shape.
    if (h && v) return ((edges & kEdgeLeft) != 0) == ((edges & kEdgeTop) != 0) ? nwse : nesw;
    if (h) return we;
    if (v) return ns;
    return move;  // a keyboard size before its first arrow
}

// False for a key that tracking does not use; `out` is then left as it was.
bool track_key(unsigned host_vk, FrameTracker::Key& out) {
    using K = FrameTracker::Key;
    switch (host_vk) {
        case host::vk::Left:
            out = K::Left;
            return true;
        case host::vk::Right:
            out = K::Right;
            return true;
        case host::vk::Up:
            out = K::Up;
            return true;
        case host::vk::Down:
            out = K::Down;
            return true;
        case host::vk::Return:
            out = K::Enter;
            return true;
        case host::vk::Escape:
            out = K::Escape;
            return true;
        default:
            return false;
    }
}

FrameTracker::FrameTracker(const Rect& frame, unsigned edges, Point start,
                           const TrackLimits& limits)
    : orig_(frame),
      start_frame_(frame),
      edges_(edges),
      start_(start),
      spot_(start),
      lim_(limits),
      rect_(frame) {}

// The offsets are totals from start_frame_, not steps from the last rectangle, and are kept
// unclamped. So a pointer that overshoots a limit and comes back finds the edge under it again.
void FrameTracker::place(int dx, int dy) {
    dx_ = dx;
    dy_ = dy;
    Rect r = start_frame_;
    if (edges_ == kMoveEdges) {
        rect_ = r.translated(dx, dy);
        return;
    }
    // The opposite edge stays put. With left 100, right 300 and min_w 120, dx = 150 stops at 180.
    // std::clamp needs min_w <= max_w, and likewise for the heights. A move, handled above,
    // ignores the limits.
    if (edges_ & kEdgeLeft)
        r.left = std::clamp(r.left + dx, r.right - lim_.max_w, r.right - lim_.min_w);
    if (edges_ & kEdgeRight)
        r.right = std::clamp(r.right + dx, r.left + lim_.min_w, r.left + lim_.max_w);
    if (edges_ & kEdgeTop)
        r.top = std::clamp(r.top + dy, r.bottom - lim_.max_h, r.bottom - lim_.min_h);
    if (edges_ & kEdgeBottom)
        r.bottom = std::clamp(r.bottom + dy, r.top + lim_.min_h, r.top + lim_.max_h);
    rect_ = r;
}

// With no edge chosen yet (a keyboard size before its first arrow) the pointer changes nothing.
void FrameTracker::pointer(Point p) {
    if (state_ != State::Tracking || edges_ == 0) return;
    place(p.x - start_.x, p.y - start_.y);
    spot_ = p;
}

void FrameTracker::button_up(Point p) {
    if (state_ != State::Tracking) return;
    // Must come before the state changes, since pointer() ignores input once tracking has ended.
    pointer(p);
    state_ = State::Accepted;
}

void FrameTracker::key(Key k) {
    if (state_ != State::Tracking) return;
    if (k == Key::Enter) {
        state_ = State::Accepted;
        return;
    }
    if (k == Key::Escape) {
        state_ = State::Cancelled;
        // Back to orig_, not start_frame_, which an arrow key may have replaced with a later
        // outline.
        rect_ = orig_;
        return;
    }
    const bool across = k == Key::Left || k == Key::Right;
    const unsigned side = k == Key::Left    ? kEdgeLeft
                          : k == Key::Right ? kEdgeRight
                          : k == Key::Up    ? kEdgeTop
                                            : kEdgeBottom;
    if (edges_ != kMoveEdges) {
        // Sizing: the first arrow on an axis picks that side's edge.
        const unsigned axis = across ? (kEdgeLeft | kEdgeRight) : (kEdgeTop | kEdgeBottom);
        // This arrow only picks the edge and resizes nothing. Later arrows on the same axis move
        // that edge, in either direction; one on the other axis adds a second edge and makes a
        // corner.
        if (!(edges_ & axis)) {
            edges_ |= side;
            const Rect& r = rect_;
            // Start from where the outline is now: the pointer goes onto the edge.
            start_frame_ = r;
            dx_ = dy_ = 0;
            // Right and bottom are exclusive, hence the - 1; an axis without an edge takes the
            // middle. For an outline from (100, 50) to (300, 150), the Right key gives (299, 100).
            const int cx = (edges_ & kEdgeLeft)    ? r.left
                           : (edges_ & kEdgeRight) ? r.right - 1
                                                   : (r.left + r.right) / 2;
            const int cy = (edges_ & kEdgeTop)      ? r.top
                           : (edges_ & kEdgeBottom) ? r.bottom - 1
                                                    : (r.top + r.bottom) / 2;
            spot_ = {cx, cy};
            start_ = spot_;
            return;
        }
    }
    const int s = lim_.step;
    const int ddx = k == Key::Left ? -s : k == Key::Right ? s : 0;
    const int ddy = k == Key::Up ? -s : k == Key::Down ? s : 0;
    place(dx_ + ddx, dy_ + ddy);
    // The spot matches the new offsets, so a pointer event there places the same outline again:
    // from start x 299, a step of 8 gives spot 307, and 307 - 299 is 8.
    spot_ = {start_.x + dx_, start_.y + dy_};
}

// Runs until the tracker leaves Tracking. Inverting the same band twice restores the screen, so
// each outline drawn must be erased with the very rectangle and border it was drawn with; `shown`
// remembers it. Anything but acceptance returns the original frame.
Rect run_frame_track(FrameTracker& t, TrackSource& src, int border, bool& quit) {
    quit = false;
    src.hide_pointer();
    Rect shown = t.rect();
    invert_outline(shown, border);
    src.set_pointer(&sizing_pointer(t.edges()));
    while (t.state() == FrameTracker::State::Tracking) {
        TrackInput in = src.next();
        switch (in.kind) {
            case TrackInput::Kind::Move:
                t.pointer(in.at);
                break;
            case TrackInput::Kind::Up:
                t.button_up(in.at);
                break;
            case TrackInput::Kind::Key: {
                unsigned had = t.edges();
                t.key(in.key);
                if (t.state() == FrameTracker::State::Tracking) {
                    // The real pointer follows the keys; otherwise the next mouse move would be
                    // measured from its old place and the outline would jump.
                    src.move_pointer(t.pointer_spot());
                    if (t.edges() != had) src.set_pointer(&sizing_pointer(t.edges()));
                }
                break;
            }
            case TrackInput::Kind::Quit:
                quit = true;
                t.cancel();
                break;
            case TrackInput::Kind::None:
                break;
        }
        if (t.rect() != shown) {
            src.hide_pointer();
            invert_outline(shown, border);
            shown = t.rect();
            invert_outline(shown, border);
        }
    }
    src.hide_pointer();
    invert_outline(shown, border);
    return t.state() == FrameTracker::State::Accepted ? t.rect() : t.original();
}

// Resizes the frame, top left fixed, until the client area is w by h. The difference between frame
// and client can change with the size, so it is measured again after each try, three at most.
// Returns the client reached, which the limits may keep from being the one wanted.
Rect fit_client(const std::function<void(Rect& frame, Rect& client)>& get,
                const std::function<void(const Rect& frame)>& place, const TrackLimits& l, int w,
                int h) {
    Rect frame, client;
    get(frame, client);
    for (int tries = 0; tries < 3; ++tries) {
        if (client.width() == w && client.height() == h) break;
        // For a 640 wide client, a frame of 500 around a client of 492 becomes 648.
        const int fw = std::clamp(w + frame.width() - client.width(), l.min_w, l.max_w);
        const int fh = std::clamp(h + frame.height() - client.height(), l.min_h, l.max_h);
        // The limits or the present size leave nothing to change, so another try would not help.
        if (fw == frame.width() && fh == frame.height()) break;
        place(Rect::from_xywh(frame.left, frame.top, fw, fh));
        get(frame, client);
    }
    return client;
}

Rect size_main_client(MainWindowHost& m, int w, int h) {
    Rect frame, client;
    TrackLimits lim;
    if (!m.get(frame, client, lim)) return {};
    // Restored before fit_client measures, so that it works from the restored frame.
    if (!m.restored()) m.restore();
    // `lim` is passed by reference and refilled by the first callback, so each try clamps to the
    // limits last reported.
    return fit_client([&](Rect& f, Rect& c) { m.get(f, c, lim); },
                      [&](const Rect& r) { m.place(r); }, lim, w, h);
}

// Uses the size from the options for one window only: `taken` is the caller's flag and stops later
// calls. On false, `maximized` is left unchanged.
bool place_main_as_asked(MainWindowHost& m, bool& taken, bool& maximized) {
    const host::Options& o = host::machine().options();
    if (o.main_w <= 0 || taken) return false;
    taken = true;
    maximized = o.main_maximized;
    size_main_client(m, o.main_w, o.main_h);
    return true;
}

}  // namespace ui
