/*
 * Moves the pixels with a self-blit, then subtracts their destination from the clipped area.
 */
#include "scroll.h"

namespace raster {

Region scroll(Surface& s, const Rect& area, int dx, int dy, const Region* clip) {
    const Rect a = area.intersected(s.bounds());
    Region exposed(a);
    if (clip) exposed.intersect(*clip);
    if (a.empty()) return exposed;
    // For area columns 0..100 and dx = 10, moved is 10..100 and its source starts at 0.
    const Rect moved = a.translated(dx, dy).intersected(a);
    if (!moved.empty()) {
        BlitOp op;  // SRCCOPY
        bit_blt(s, moved, &s, Point{moved.left - dx, moved.top - dy}, op, clip);
        exposed.subtract(Region(moved));
    }
    return exposed;
}

}  // namespace raster
