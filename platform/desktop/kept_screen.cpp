#include "kept_screen.h"

namespace desktop {

KeptScreen keep_screen_under(const Desktop& d, const Node& n, const raster::Surface& screen) {
    KeptScreen k;
    k.bits = save_bits(screen, n.frame);
    k.layout = d.layout_outside(n);
    return k;
}

bool hide_restoring(Desktop& d, Node& n, KeptScreen kept, raster::Surface& screen) {
    const bool can_return = kept.bits.bits.valid() && kept.bits.rect == n.frame &&
                            n.parent == &d.root() && d.layout_outside(n) == kept.layout &&
                            !d.overlapped_in_front(n, kept.bits.rect);
    if (!can_return) {
        d.set_visible(n, false);
        return false;
    }
    const raster::Region restored(kept.bits.rect);
    d.set_visible(n, false, &restored);
    restore_bits(screen, kept.bits);
    return true;
}

}  // namespace desktop
