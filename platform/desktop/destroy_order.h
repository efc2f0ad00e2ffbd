// The order in which a window tree hears that it is being destroyed, the
// same on both platforms: the window first, then each of its children (as
// they are once the window has had its turn), each marked as being
// destroyed and followed by its own children. Windows are looked up by
// handle after every turn, since any of them may be gone by then.
#pragma once

#include <vector>

#include "desktop.h"

namespace desktop {

// Wnd: a window record with `hwnd`, `node` and `destroying`; `lookup`
// turns a handle into the record (null when gone); `tell` sends the message.
template <class Wnd, class Lookup, class Tell>
void tell_parent_first(Wnd* w, const Lookup& lookup, const Tell& tell) {
    const auto h = w->hwnd;
    tell(w);
    if (!(w = lookup(h))) return;
    std::vector<decltype(w->hwnd)> kids;
    for (const Node* c : w->node.children)
        if (c->user) kids.push_back(static_cast<Wnd*>(c->user)->hwnd);
    for (auto k : kids)
        if (Wnd* cw = lookup(k)) {
            cw->destroying = true;
            tell_parent_first(cw, lookup, tell);
        }
}

// The top-level windows a window owns go before it: their handles are
// taken first (`handle_of` a node's), then each is destroyed in turn.
template <class HandleOf, class Destroy>
void destroy_owned_first(Desktop& d, const Node& owner, const HandleOf& handle_of,
                         const Destroy& destroy) {
    std::vector<decltype(handle_of(&owner))> owned;
    for (const Node* n : d.root().children)
        if (n->owner == &owner && n->user) owned.push_back(handle_of(n));
    for (auto h : owned) destroy(h);
}

}  // namespace desktop
