// The window-system core: windows as rectangles in a tree with z-order,
// what each of them may show (visible regions), what each must repaint
// (update regions), and who has the focus, the capture and the activation.
//
// The tree. The root is the screen. Its children are the top-level windows,
// children of other windows are clipped to their parent's client area. Each
// node keeps its children front to back: children[0] is on top. A node has
// an outer rectangle (the frame) and a client rectangle inside it, both in
// screen coordinates, so no query needs to walk up adding offsets.
//
// Visible region of a node: its rectangle (frame or client) intersected
// with the client rectangle of every ancestor, minus the frames of every
// visible sibling in front of it and of every visible sibling in front of
// each ancestor, minus the frames of its own visible children. A window
// therefore never paints over a window above it (a dialog, a menu that is
// pulled down) nor over its own child windows.
//
// Sibling clipping is a property of each node (clip_siblings): top-level
// windows always have it, a child window only if its style asks for it. A
// child without it may draw over the siblings in front of it; that is how
// a frame control drawn around a group of controls shares their pixels.
// So exposure inside a window goes to every child that shows part of it,
// not only to the front-most, and what a child covered counts the
// siblings it could draw over.
//
// Update regions are kept in screen coordinates and moved with the window.
// Whenever the screen uncovers pixels (a window hidden, moved, resized or
// destroyed) expose() hands the uncovered region to every window that now
// shows part of it: the client part joins its update region, a frame part
// marks its frame for redrawing. The API layer asks next_to_paint() when
// its queue is otherwise empty.
//
// The core knows no message numbers and no looks; `user` points back at the
// API layer's own window object.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "raster/geometry.h"
#include "raster/region.h"

namespace desktop {

struct Node {
    Node* parent = nullptr;
    std::vector<Node*> children;  // front to back
    Node* owner = nullptr;        // top-level popups: the window they belong to
    raster::Rect frame;           // screen coordinates
    raster::Rect client;          // screen coordinates, inside frame
    bool visible = false;
    bool enabled = true;
    bool clip_siblings = true;  // never draws over the siblings in front of it
    raster::Region update;      // screen coordinates, within client
    bool erase = false;         // the update region still needs its background
    bool frame_dirty = false;   // the non-client area needs redrawing
    void* user = nullptr;
    // A pulled-down menu: in front of every window, never painted through the
    // queue; exposure while it is up only marks it (its saved bits are stale).
    bool overlay = false;

    bool is_child() const { return parent && parent->parent; }
};

// Where a window lies, to tell later whether it has moved, changed size, or
// been shown or hidden.
// What a personality keeps with a window of one kind (a frame's, a
// control's, a dialog's state); deleted with the window.
struct WindowExtra {
    virtual ~WindowExtra() = default;
};

struct Placed {
    const Node* node;
    raster::Rect frame, client;
    bool visible;
    friend bool operator==(const Placed&, const Placed&) = default;
};

class Desktop {
  public:
    explicit Desktop(raster::Rect screen);
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    Node& root() { return root_; }
    raster::Rect screen_rect() const { return root_.frame; }

    // Links a node under `parent` (null: top level) at the front of its
    // siblings (behind any overlay) or at their back.
    enum class Place { front, back };
    void attach(Node& n, Node* parent, Place where = Place::front);
    // Unlinks a node (hidden first by the caller); exposes what it covered.
    void detach(Node& n);
    // Brings a node to the front of its siblings; top-level nodes carry their
    // owned popups in front of them.
    void raise(Node& n);
    // raise() for the active window clicked again: only when some top-level
    // window lies in front of it; true when the order changed.
    bool raise_if_behind(Node& n);
    // Activation of a top-level window, in the order both platforms keep: a
    // window already active is only raised (when something lies in front);
    // otherwise the active one is told it loses the activation, then, while
    // `n` still exists, it becomes the active window in front and is told.
    struct ActivationSteps {
        std::function<void(Node& old)> lose;
        std::function<bool()> alive;    // n survived what `lose` sent
        std::function<void()> changed;  // after every change of the order
        std::function<void()> gain;
    };
    void activate(Node& n, const ActivationSteps& steps);
    // Puts an overlay (a pulled-down menu) in front of everything / takes it
    // away without exposing anything (its owner puts the saved pixels back).
    void attach_overlay(Node& n, const raster::Rect& r);
    void detach_overlay(Node& n);
    void lower(Node& n);

    // Changes a node's rectangles (screen coordinates), moving its children
    // and update regions with it, and exposes what changed.
    void set_rects(Node& n, const raster::Rect& frame, const raster::Rect& client);
    // `restored` (screen coordinates), when hiding: the part of the screen
    // the caller puts back from saved bits, which needs no repainting.
    void set_visible(Node& n, bool visible, const raster::Region* restored = nullptr);

    // Whether the node and all its ancestors are visible.
    bool shown(const Node& n) const;
    // Whether a visible top-level window in front of top-level n overlaps r.
    bool overlapped_in_front(const Node& n, const raster::Rect& r) const;
    // Every node but `skip` and what lies inside it, as they lie now: the
    // screen kept under a window goes back only while this stays the same.
    std::vector<Placed> layout_outside(const Node& skip) const;
    // Screen pixels the node may draw on (client area or whole window).
    raster::Region visible_region(const Node& n, bool whole_window) const;

    // Uncovered screen pixels: every shown window showing part of `r` repaints it.
    void expose(const raster::Region& r);
    // Adds to (or removes from) a node's update region; `r` in screen coordinates.
    void invalidate(Node& n, const raster::Region& r, bool erase);
    void invalidate_client(Node& n, bool erase);
    void validate(Node& n, const raster::Region& r);
    void validate_all(Node& n);

    // The next window needing paint (frame or client) within `scope` (null:
    // any), parents before children, front to back.
    Node* next_to_paint(Node* scope = nullptr);

    // The front-most shown node at a screen point (descending into children);
    // null over the bare screen.
    Node* node_at(raster::Point p);
    // Where a point goes that a node lets through: the front-most shown node
    // at the point among the siblings behind it (descending), else its parent.
    Node* node_behind(Node& n, raster::Point p);
    bool is_descendant(const Node* n, const Node* ancestor) const;
    Node* top_level_of(Node* n) const;

    Node* focus = nullptr;
    Node* capture = nullptr;
    Node* active = nullptr;

    // Paints uncovered bare screen (the desktop background), at once.
    std::function<void(const raster::Region&)> paint_background;

    // Counts every change of geometry (for caches of visible regions).
    uint64_t epoch() const { return epoch_; }

  private:
    void move_tree(Node& n, int dx, int dy);
    // The screen pixels a node's frame occupies, its children included.
    raster::Region covered(const Node& n) const;
    // `r` met with the ancestors' client areas, minus the siblings in front
    // of the node and of each ancestor that clip it.
    raster::Region clipped_by_tree(const Node& n, raster::Rect r) const;
    void expose_walk(Node& n, raster::Region& todo);
    Node* paint_search(Node& n);
    Node* hit(Node& n, raster::Point p);

    Node root_;
    uint64_t epoch_ = 1;
};

}  // namespace desktop
