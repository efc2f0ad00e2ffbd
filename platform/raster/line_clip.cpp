// Exact clipping of thin lines to rectangles.
//
// The pixel of step i has major coordinate amaj + sm*i, so the clip's major
// extent gives a step range at once. Its minor offset k(i) =
// floor((2*i*d + D - adj) / 2D) never decreases with i, so the steps whose
// offset lies in [klo, khi] form one range as well:
//   first: the least i with 2*i*d + D - adj >= 2D*klo,
//   last:  the greatest i with 2*i*d + D - adj < 2D*(khi + 1).
// Both are one exact integer division. The intersection of the two ranges
// (and of 0 .. last) is what the stepping loop draws, so the clipped line is
// the unclipped one with the outside pixels left out, no pixel tested.
#include <algorithm>

#include "line_internal.h"
#include "penops.h"

namespace raster::detail {

bool line_clip_steps(const LineSetup& s, const Rect& r, int64_t& i0, int64_t& i1) {
    if (r.empty() || s.last < 0) return false;
    int64_t mlo = s.xmajor ? r.left : r.top, mhi = (s.xmajor ? r.right : r.bottom) - 1;
    int64_t nlo = s.xmajor ? r.top : r.left, nhi = (s.xmajor ? r.bottom : r.right) - 1;
    // A line wholly inside (the common case) needs no division.
    if (line_inside(s, r)) {
        i0 = 0;
        i1 = s.last;
        return true;
    }
    int64_t lo = 0, hi = s.last;
    // Major axis.
    if (s.sm > 0) {
        lo = std::max(lo, mlo - s.amaj);
        hi = std::min(hi, mhi - s.amaj);
    } else {
        lo = std::max(lo, s.amaj - mhi);
        hi = std::min(hi, s.amaj - mlo);
    }
    if (lo > hi) return false;
    // Minor axis: offsets allowed.
    int64_t klo, khi;
    if (s.sn > 0) {
        klo = nlo - s.amin;
        khi = nhi - s.amin;
    } else {
        klo = s.amin - nhi;
        khi = s.amin - nlo;
    }
    if (s.d == 0) {
        if (klo > 0 || khi < 0) return false;
    } else if (s.D < (int64_t{1} << 29) && klo > -(int64_t{1} << 31) && khi < (int64_t{1} << 31)) {
        // Offsets run over 0 .. d: a side the line does not cross needs no division.
        int64_t D2 = 2 * s.D, d2 = 2 * s.d;
        if (klo > 0) lo = std::max(lo, ceil_div(D2 * klo - s.D + s.adj, d2));
        if (khi < s.d) hi = std::min(hi, floor_div(D2 * (khi + 1) - s.D + s.adj - 1, d2));
    } else {
        // Lines spanning most of the coordinate range: the same in 128 bits.
        using i128 = __int128;
        auto fdiv = [](i128 a, i128 b) {
            i128 q = a / b;
            return (a % b != 0 && a < 0) ? q - 1 : q;
        };
        auto cdiv = [](i128 a, i128 b) {
            i128 q = a / b;
            return (a % b != 0 && a > 0) ? q + 1 : q;
        };
        i128 D2 = 2 * static_cast<i128>(s.D), d2 = 2 * static_cast<i128>(s.d);
        i128 first = cdiv(D2 * klo - s.D + s.adj, d2);
        i128 last = fdiv(D2 * (static_cast<i128>(khi) + 1) - s.D + s.adj - 1, d2);
        if (first > lo) lo = first > hi ? hi + 1 : static_cast<int64_t>(first);
        if (last < hi) hi = last < lo ? lo - 1 : static_cast<int64_t>(last);
    }
    if (lo > hi) return false;
    i0 = lo;
    i1 = hi;
    return true;
}

}  // namespace raster::detail
