/*
 * Saves the pixels under a window together with the layout around it, and on hiding compares both
 * with the present state to choose between restoring the pixels and exposing the area.
 */
#include "kept_screen.h"

#include "host/machine.h"

namespace desktop {

void keep_screen_under(const Desktop& d, const Node& n, Pointer& p, KeptScreen& kept) {
    p.hide();
    kept.bits = save_bits(host::machine().screen(), n.frame);
    kept.layout = d.layout_outside(n);
}

bool hide_restoring(Desktop& d, Node& n, Pointer& p, KeptScreen& kept_in) {
    p.hide();
    const KeptScreen kept = std::move(kept_in);
    // Cleared on both paths, so one saving serves at most one hide.
    kept_in.clear();
    const bool can_return = kept.bits.bits.valid() && kept.bits.rect == n.frame &&
                            n.parent == &d.root() && d.layout_outside(n) == kept.layout &&
                            !d.overlapped_in_front(n, kept.bits.rect);
    if (!can_return) {
        d.set_visible(n, false);
        return false;
    }
    const raster::Region restored(kept.bits.rect);
    d.set_visible(n, false, &restored);
    restore_bits(host::machine().screen(), kept.bits);
    return true;
}

}  // namespace desktop
