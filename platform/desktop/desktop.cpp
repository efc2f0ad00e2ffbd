/*
 * Holds the window tree and works out from it which pixels each window shows and which it must
 * repaint. Operations that uncover pixels measure a region, edit the tree, raise epoch_ and pass
 * the uncovered part to expose(), which fills update regions through invalidate(). Painting pulls
 * work with next_to_paint(), and validate() empties the regions again. Overlays are linked and
 * unlinked without exposure, and the tree searches for painting and hits pass them over.
 */
#include "desktop/desktop.h"

#include <algorithm>

namespace desktop {

using raster::Rect;
using raster::Region;

Desktop::Desktop(Rect screen) {
    root_.frame = screen;
    root_.client = screen;
    // Visibility is tested up to and including the root, so shown() would fail for every node if
    // this stayed false.
    root_.visible = true;
}

void Desktop::attach(Node& n, Node* parent, Place where) {
    if (!parent) parent = &root_;
    n.parent = parent;
    auto& sib = parent->children;
    if (where == Place::back) {
        sib.push_back(&n);
    } else {
        // In front of their siblings but behind any overlay.
        auto at = sib.begin();
        while (at != sib.end() && (*at)->overlay) ++at;
        sib.insert(at, &n);
    }
    ++epoch_;
}

Region Desktop::clipped_by_tree(const Node& n, Rect r) const {
    for (const Node* p = n.parent; p; p = p->parent) r = r.intersected(p->client);
    Region out(r);
    if (r.empty()) return out;
    for (const Node* a = &n; a->parent; a = a->parent) {
        // Skips only this level's siblings: the walk goes on upwards, so siblings in front of an
        // ancestor can still cut the region.
        if (!a->clip_siblings && a->parent != &root_) continue;
        // Siblings listed before a node lie in front of it, so this loop stops on reaching the
        // node itself. With r spanning x 0 to 100 and a front sibling over 60 to 100, 0 to 60
        // remains.
        for (const Node* s : a->parent->children) {
            if (s == a) break;
            if (s->visible && !s->frame.intersected(r).empty()) out.subtract(Region(s->frame));
        }
    }
    return out;
}

// Unlike visible_region(), this leaves the node's own children in, since their pixels are
// uncovered together with it.
Region Desktop::covered(const Node& n) const {
    if (!shown(n)) return Region();
    return clipped_by_tree(n, n.frame);
}

void Desktop::detach(Node& n) {
    if (!n.parent) return;
    // Must come before unlinking, since the clipping by ancestors is found through n.parent. For a
    // hidden node it is empty and the later expose() does nothing.
    Region was = covered(n);
    auto& sib = n.parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), &n), sib.end());
    n.parent = nullptr;
    if (focus && (focus == &n || is_descendant(focus, &n))) focus = nullptr;
    if (capture && (capture == &n || is_descendant(capture, &n))) capture = nullptr;
    if (active == &n) active = nullptr;
    ++epoch_;
    expose(was);
}

bool Desktop::raise_if_behind(Node& n) {
    if (root_.children.empty() || root_.children.front() == &n) return false;
    raise(n);
    return true;
}

void Desktop::activate(Node& n, const ActivationSteps& s) {
    if (active == &n) {
        if (raise_if_behind(n)) s.changed();
        return;
    }
    if (active) s.lose(*active);
    if (!s.alive()) return;
    active = &n;
    raise(n);
    s.changed();
    s.gain();
}

void Desktop::raise(Node& n) {
    if (!n.parent) return;
    auto& sib = n.parent->children;
    Region before = covered(n);
    sib.erase(std::remove(sib.begin(), sib.end(), &n), sib.end());
    sib.insert(sib.begin(), &n);
    // Owned popups stay in front of their owner.
    if (n.parent == &root_) {
        std::vector<Node*> owned;
        for (Node* s : sib)
            if (s->owner == &n) owned.push_back(s);
        // Inserting at the front reverses order, so the list is walked backwards: owned A, B goes
        // in as B, then A, giving A, B, n.
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
            sib.erase(std::remove(sib.begin(), sib.end(), *it), sib.end());
            sib.insert(sib.begin(), *it);
        }
    }
    // Overlays stay in front of everything.
    std::stable_partition(sib.begin(), sib.end(), [](const Node* s) { return s->overlay; });
    ++epoch_;
    Region gained = covered(n);
    gained.subtract(before);
    expose(gained);  // what others painted there now belongs to the node
}

void Desktop::attach_overlay(Node& n, const Rect& r) {
    n.overlay = true;
    n.visible = true;
    n.frame = n.client = r;
    n.update.clear();
    n.frame_dirty = false;
    n.parent = &root_;
    root_.children.insert(root_.children.begin(), &n);
    ++epoch_;
}

void Desktop::detach_overlay(Node& n) {
    auto& sib = root_.children;
    sib.erase(std::remove(sib.begin(), sib.end(), &n), sib.end());
    n.parent = nullptr;
    ++epoch_;
}

void Desktop::lower(Node& n) {
    if (!n.parent) return;
    Region before = shown(n) ? visible_region(n, true) : Region();
    auto& sib = n.parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), &n), sib.end());
    sib.push_back(&n);
    // An overlay sent to the back still stays ahead of ordinary windows: O1, O2, W becomes O2, W,
    // O1 and then O2, O1, W.
    if (n.overlay)
        std::stable_partition(sib.begin(), sib.end(), [](const Node* s) { return s->overlay; });
    ++epoch_;
    if (!before.empty()) {
        before.subtract(visible_region(n, true));
        expose(before);
    }
}

void Desktop::move_tree(Node& n, int dx, int dy) {
    n.frame = n.frame.translated(dx, dy);
    n.client = n.client.translated(dx, dy);
    n.update.translate(dx, dy);
    for (Node* c : n.children) move_tree(*c, dx, dy);
}

void Desktop::set_rects(Node& n, const Rect& frame, const Rect& client) {
    Region before = covered(n);
    int dx = frame.left - n.frame.left, dy = frame.top - n.frame.top;
    // Update regions must move before the cut to the new client below. A frame going from left 10
    // to left 30 shifts the whole subtree by 20, whatever happens to its size.
    if (dx || dy) move_tree(n, dx, dy);
    bool changed = dx || dy || n.frame != frame || n.client != client;
    n.frame = frame;
    n.client = client;
    n.update.intersect(client);
    if (!changed) return;
    ++epoch_;
    // No bits are copied: the old place goes to whoever shows it now and
    // the node redraws all of its new place.
    before.unite(covered(n));
    expose(before);
}

void Desktop::set_visible(Node& n, bool visible, const Region* restored) {
    if (n.visible == visible) return;
    if (!visible) {
        // covered() is empty for a hidden node, so the region is taken before the flag is cleared.
        Region was = covered(n);
        if (restored) was.subtract(*restored);
        n.visible = false;
        ++epoch_;
        if (focus && (focus == &n || is_descendant(focus, &n))) focus = nullptr;
        expose(was);
    } else {
        n.visible = true;
        ++epoch_;
        expose(covered(n));
    }
}

bool Desktop::shown(const Node& n) const {
    for (const Node* p = &n; p; p = p->parent)
        if (!p->visible) return false;
    return true;
}

bool Desktop::overlapped_in_front(const Node& n, const Rect& r) const {
    for (const Node* c : root_.children) {
        if (c == &n) return false;
        if (c->visible && !c->frame.intersected(r).empty()) return true;
    }
    return false;
}

namespace {
// Entries follow tree order, so two lists differ after a change of z-order as well as after a
// move. Passing over skip leaves out its whole subtree.
void add_layout(const Node& n, const Node& skip, std::vector<Placed>& out) {
    for (const Node* c : n.children) {
        if (c == &skip) continue;
        out.push_back({c, c->frame, c->client, c->visible});
        add_layout(*c, skip, out);
    }
}
}  // namespace

std::vector<Placed> Desktop::layout_outside(const Node& skip) const {
    std::vector<Placed> out;
    add_layout(root_, skip, out);
    return out;
}

Region Desktop::visible_region(const Node& n, bool whole_window) const {
    if (!shown(n)) return Region();
    Region out = clipped_by_tree(n, whole_window ? n.frame : n.client);
    if (out.empty()) return out;
    for (const Node* c : n.children)
        if (c->visible) out.subtract(Region(c->frame));
    return out;
}

// Front to back: each child takes the part of `todo` inside its frame;
// its own children take their share of that first. Top-level windows keep
// what they take; child windows share it with the siblings behind them,
// which may draw there too (a frame or group box around its controls).
void Desktop::expose_walk(Node& n, Region& todo) {
    bool share = &n != &root_;
    for (Node* c : n.children) {
        if (todo.empty()) return;
        if (!c->visible || !todo.intersects(c->frame)) continue;
        Region mine = todo;
        mine.intersect(c->frame);
        Region inside = mine;
        inside.intersect(c->client);
        // The recursive call takes the visible children's frames out of inside, so only what the
        // child's own client shows is left to invalidate.
        if (!c->children.empty()) expose_walk(*c, inside);
        if (!inside.empty()) invalidate(*c, inside, true);
        // A frame starting at y 0 with its client at y 20, exposed over y 10 to 40, has rows 20 to
        // 40 offered to its client, while rows 10 to 20 mark the whole frame dirty.
        Region nc = mine;
        nc.subtract(Region(c->client));
        if (!nc.empty()) c->frame_dirty = true;
        if (!share) todo.subtract(mine);
    }
    // Taken out only after the children have seen the full region, so that the parent is not asked
    // to repaint beneath them.
    if (share)
        for (const Node* c : n.children)
            if (c->visible) todo.subtract(Region(c->frame));
}

void Desktop::expose(const Region& r) {
    if (r.empty()) return;
    Region todo = r;
    todo.intersect(root_.frame);
    expose_walk(root_, todo);
    if (!todo.empty() && paint_background) paint_background(todo);
}

void Desktop::invalidate(Node& n, const Region& r, bool erase) {
    Region add = r;
    add.intersect(n.client);
    if (add.empty()) return;
    n.update.unite(add);
    // Sticks once set: a later call with erase false does not cancel it. Validation clears it when
    // the update region becomes empty.
    if (erase) n.erase = true;
}

void Desktop::invalidate_client(Node& n, bool erase) {
    invalidate(n, Region(n.client), erase);
}

void Desktop::validate(Node& n, const Region& r) {
    n.update.subtract(r);
    if (n.update.empty()) n.erase = false;
}

void Desktop::validate_all(Node& n) {
    n.update.clear();
    n.erase = false;
}

Node* Desktop::paint_search(Node& n) {
    for (Node* c : n.children) {
        if (!c->visible || c->overlay) continue;
        if (c->frame_dirty || !c->update.empty()) return c;
        if (Node* d = paint_search(*c)) return d;
    }
    return nullptr;
}

// Changes no state: the same node comes back until the caller validates it and clears frame_dirty.
Node* Desktop::next_to_paint(Node* scope) {
    if (scope) {
        if (!shown(*scope)) return nullptr;
        if (scope->frame_dirty || !scope->update.empty()) return scope;
        return paint_search(*scope);
    }
    return paint_search(root_);
}

Node* Desktop::hit(Node& n, raster::Point p) {
    for (Node* c : n.children) {
        if (!c->visible || c->overlay || !c->frame.contains(p)) continue;
        // A point in the frame but outside the client, such as a border, belongs to this node, and
        // its children are not tried.
        if (c->client.contains(p))
            if (Node* d = hit(*c, p)) return d;
        return c;
    }
    return nullptr;
}

Node* Desktop::node_at(raster::Point p) {
    return hit(root_, p);
}

Node* Desktop::node_behind(Node& n, raster::Point p) {
    if (!n.parent) return nullptr;
    auto& sib = n.parent->children;
    auto it = std::find(sib.begin(), sib.end(), &n);
    for (it = it == sib.end() ? it : it + 1; it != sib.end(); ++it) {
        Node* c = *it;
        if (!c->visible || c->overlay || !c->frame.contains(p)) continue;
        if (c->client.contains(p))
            if (Node* d = hit(*c, p)) return d;
        return c;
    }
    return n.parent == &root_ ? nullptr : n.parent;
}

// A node does not count as its own descendant, which is why detach() and set_visible() also
// compare for equality.
bool Desktop::is_descendant(const Node* n, const Node* ancestor) const {
    for (const Node* p = n ? n->parent : nullptr; p; p = p->parent)
        if (p == ancestor) return true;
    return false;
}

Node* Desktop::top_level_of(Node* n) const {
    while (n && n->parent && n->parent != &root_) n = n->parent;
    // Null for the root itself and for nodes in a detached tree.
    return n && n->parent == &root_ ? n : nullptr;
}

}  // namespace desktop
