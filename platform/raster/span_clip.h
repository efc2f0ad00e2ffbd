// Clipping a span against a banded region: find the band holding the row by
// binary search (bands are sorted top to bottom and do not overlap), then walk
// its rectangles left to right.
#pragma once

#include <algorithm>

namespace raster {

template <class Fn>
inline void clip_span(const Region& clip, int y, int x0, int x1, Fn&& fn) {
    const Rect* b = clip.begin();
    const Rect* e = clip.end();
    const Rect* r = std::upper_bound(b, e, y, [](int yy, const Rect& rc) { return yy < rc.bottom; });
    if (r == e || r->top > y) return;
    const int top = r->top;
    for (; r != e && r->top == top; ++r) {
        if (r->right <= x0) continue;
        if (r->left >= x1) break;
        fn(std::max(x0, r->left), std::min(x1, r->right));
    }
}

}  // namespace raster
