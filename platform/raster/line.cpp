// Thin line stepping and the per-format writers.
//
// Setup turns a line into major/minor form: D steps along the major axis, d
// along the minor one, signs sm and sn, and the rounding adjustment adj (0:
// exact halves round the minor offset up, 1: down). Step i lights the pixel
// with minor offset k(i) = floor((2*i*d + D - adj) / (2*D)). The stepping
// keeps r = (2*i*d + D - adj) mod 2D and moves one minor step whenever r
// passes 2D, which is Bresenham's loop started from an arbitrary step: the
// clipper (line_clip.cpp) hands in the first and last step inside each clip
// rectangle and the loop starts with r computed for that step.
//
// The steppers (line_step.cpp) are chosen once per call: the surface format
// times the write mode of the ROP2 (store, xor, general and/xor) times solid
// or dashed. Horizontal lines are row runs. An unclipped line with both ends
// on the surface (most lines drawn) skips the clipping and the rest of the
// general path: quick_line hands it straight to the steppers.
#include "line.h"

#include <algorithm>

#include "fastpath.h"
#include "line_internal.h"
#include "penops.h"
#include "span.h"

namespace raster {

using detail::RopPair;

namespace detail {

int64_t line_minor_offset(const LineSetup& s, int64_t i) {
    if (s.D == 0) return 0;
    using i128 = __int128;
    return static_cast<int64_t>((2 * static_cast<i128>(i) * s.d + s.D - s.adj) /
                                (2 * static_cast<i128>(s.D)));
}

Point line_pixel(const LineSetup& s, int64_t i) {
    int64_t mj = s.amaj + s.sm * i, mn = s.amin + s.sn * line_minor_offset(s, i);
    if (s.xmajor) return {static_cast<int>(mj), static_cast<int>(mn)};
    return {static_cast<int>(mn), static_cast<int>(mj)};
}

}  // namespace detail

namespace {

using detail::LineSetup;
using detail::Start;
using detail::start_at;

void draw_line_reference(Surface& dst, Point a, Point b, const LinePen& pen, const Region* clip,
                         uint32_t pos0) {
    LineSetup s = detail::line_setup(a, b, pen.last_pixel, pen.tie_bias);
    const DashPattern* dp = pen.dash && !pen.dash->solid() ? pen.dash : nullptr;
    // Steps whose major coordinate lies off the surface cannot show: skip them.
    Rect vis = clip ? dst.bounds().intersected(clip->bounds()) : dst.bounds();
    if (vis.empty()) return;
    int64_t lo = s.xmajor ? vis.left : vis.top, hi = (s.xmajor ? vis.right : vis.bottom) - 1;
    int64_t ia = s.sm > 0 ? lo - s.amaj : s.amaj - hi, ib = s.sm > 0 ? hi - s.amaj : s.amaj - lo;
    ia = std::max<int64_t>(ia, 0);
    ib = std::min<int64_t>(ib, s.last);
    for (int64_t i = ia; i <= ib; ++i) {
        Point p = detail::line_pixel(s, i);
        if (clip && !clip->contains(p)) continue;
        bool on = !dp || dp->on(static_cast<uint32_t>(pos0 + i));
        if (on)
            detail::pen_pixel_reference(dst, p.x, p.y, pen.color, pen.rop);
        else if (pen.opaque_gaps)
            detail::pen_pixel_reference(dst, p.x, p.y, pen.gap_color, pen.rop);
    }
}

// Kept out of line so that the quick path in draw_line does not pay this
// one's stack frame.
[[gnu::noinline]] void draw_line_general(Surface& dst, Point a, Point b, const LinePen& pen,
                                         const Region* clip, LineStyleState* style) {
    LineSetup s = detail::line_setup(a, b, pen.last_pixel, pen.tie_bias);
    uint32_t pos0 = style ? style->pos : 0;
    if (style)
        style->pos =
            static_cast<uint32_t>(pos0 + static_cast<uint32_t>(std::max<int64_t>(s.last + 1, 0)));
    if (s.last < 0) return;
    if (!fast_paths()) {
        draw_line_reference(dst, a, b, pen, clip, pos0);
        return;
    }
    const DashPattern* dp = pen.dash && !pen.dash->solid() ? pen.dash : nullptr;
    RopPair on = detail::rop_pair(pen.rop, pen.color, dst.format());
    RopPair gap;
    if (dp && pen.opaque_gaps) gap = detail::rop_pair(pen.rop, pen.gap_color, dst.format());
    if (!dp && on.mode == RopPair::Noop) return;
    if (dp && dp->bits == 0 && !pen.opaque_gaps) return;
    Rect bounds = dst.bounds();
    auto draw_in = [&](const Rect& r) {
        int64_t i0 = 0, i1 = s.last;
        if (!detail::line_inside(s, r) && !detail::line_clip_steps(s, r, i0, i1)) return;
        if (dp)
            detail::draw_steps_dashed(dst, s, i0, i1, on, pen.opaque_gaps ? &gap : nullptr, *dp,
                                      static_cast<uint32_t>(pos0 + i0));
        else
            detail::draw_steps_solid(dst, s, i0, i1, on);
    };
    if (!clip) {
        draw_in(bounds);
        return;
    }
    // The line's bounds, inclusive (no overflow at the ends of the int range).
    const int lx0 = std::min(a.x, b.x), ly0 = std::min(a.y, b.y), lx1 = std::max(a.x, b.x),
              ly1 = std::max(a.y, b.y);
    for (const Rect& cr : *clip) {
        if (cr.top > ly1) break;
        if (cr.bottom <= ly0 || cr.right <= lx0 || cr.left > lx1) continue;
        draw_in(cr.intersected(bounds));
    }
}

}  // namespace

void draw_line(Surface& dst, Point a, Point b, const LinePen& pen, const Region* clip,
               LineStyleState* style) {
    if (!clip && fast_paths() && detail::quick_line(dst, a, b, pen, style)) return;
    draw_line_general(dst, a, b, pen, clip, style);
}

void draw_polyline(Surface& dst, const Point* p, size_t n, const LinePen& pen, const Region* clip,
                   LineStyleState* style) {
    if (n == 0) return;
    LineStyleState local;
    LineStyleState* st = style ? style : &local;
    if (n == 1) {
        if (pen.last_pixel) draw_line(dst, p[0], p[0], pen, clip, st);
        return;
    }
    LinePen inner = pen;
    inner.last_pixel = false;
    // A closed figure's last pixel is its first one, already drawn.
    bool closed = n > 2 && p[n - 1] == p[0];
    for (size_t i = 0; i + 1 < n; ++i)
        draw_line(dst, p[i], p[i + 1], i + 2 == n && !closed ? pen : inner, clip, st);
}

namespace detail {
void line_spans_in(Point a, Point b, bool last_pixel, uint8_t tie_bias, const Rect& vis,
                   SpanSink& out) {
    LineSetup s = line_setup(a, b, last_pixel, tie_bias);
    int64_t i0, i1;
    if (!line_clip_steps(s, vis, i0, i1)) return;
    Span buf[64];
    size_t nb = 0;
    auto emit = [&](int y, int x0, int x1) {
        buf[nb++] = Span{y, x0, x1};
        if (nb == 64) {
            out.spans(buf, nb);
            nb = 0;
        }
    };
    Start st = start_at(s, i0);
    int64_t r = st.r, inc = 2 * s.d, thr = 2 * s.D > 0 ? 2 * s.D : 1;
    int x = st.x, y = st.y;
    int run0 = x;  // x-major: current run start
    for (int64_t i = i0; i <= i1; ++i) {
        r += inc;
        bool mn = r >= thr;
        if (mn) r -= thr;
        if (s.xmajor) {
            bool end = mn || i == i1;
            if (end) emit(y, std::min(run0, x), std::max(run0, x) + 1);
            x += s.sm;
            if (mn) y += s.sn;
            if (end) run0 = x;
        } else {
            emit(y, x, x + 1);
            y += s.sm;
            if (mn) x += s.sn;
        }
    }
    if (nb) out.spans(buf, nb);
}
}  // namespace detail

void line_spans(Point a, Point b, bool last_pixel, uint8_t tie_bias, SpanSink& out) {
    detail::line_spans_in(a, b, last_pixel, tie_bias,
                          Rect{INT32_MIN, INT32_MIN, INT32_MAX - 1, INT32_MAX - 1}, out);
}

void pen_spans(Surface& dst, const Span* s, size_t n, Pixel color, Rop2 rop, const Region* clip) {
    if (n == 0) return;
    if (!fast_paths()) {
        for (size_t i = 0; i < n; ++i)
            for (int x = s[i].x0; x < s[i].x1; ++x)
                if (!clip || clip->contains(Point{x, s[i].y}))
                    detail::pen_pixel_reference(dst, x, s[i].y, color, rop);
        return;
    }
    RopPair rp = detail::rop_pair(rop, color, dst.format());
    if (rp.mode == RopPair::Noop) return;
    Rect bounds = dst.bounds();
    if (!clip) {
        detail::pen_runs(dst, s, n, rp, bounds);
        return;
    }
    Rect sb{s[0].x0, s[0].y, s[0].x1, s[0].y + 1};
    for (size_t i = 1; i < n; ++i) {
        sb.left = std::min(sb.left, s[i].x0);
        sb.right = std::max(sb.right, s[i].x1);
        sb.top = std::min(sb.top, s[i].y);
        sb.bottom = std::max(sb.bottom, s[i].y + 1);
    }
    sb = sb.intersected(bounds);
    if (sb.empty()) return;
    if (clip->contains(sb)) {
        detail::pen_runs(dst, s, n, rp, sb);
        return;
    }
    for (const Rect& cr0 : *clip) {
        if (cr0.top >= sb.bottom) break;
        Rect cr = cr0.intersected(sb);
        if (!cr.empty()) detail::pen_runs(dst, s, n, rp, cr);
    }
}

}  // namespace raster
