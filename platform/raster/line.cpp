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
// The writers are chosen once per call: the surface format times the write
// mode of the ROP2 (store, xor, general and/xor) times solid or dashed.
// Horizontal lines are row runs.
#include "line.h"

#include <algorithm>

#include "fastpath.h"
#include "line_internal.h"
#include "penops.h"
#include "span.h"

namespace raster {

using detail::RopPair;

namespace detail {

LineSetup line_setup(Point a, Point b, bool last_pixel, uint8_t tie_bias) {
    LineSetup s;
    int64_t dx = static_cast<int64_t>(b.x) - a.x, dy = static_cast<int64_t>(b.y) - a.y;
    int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    s.xmajor = adx >= ady;
    s.D = s.xmajor ? adx : ady;
    s.d = s.xmajor ? ady : adx;
    int64_t dmaj = s.xmajor ? dx : dy, dmin = s.xmajor ? dy : dx;
    s.sm = dmaj < 0 ? -1 : 1;
    s.sn = dmin < 0 ? -1 : 1;
    int octant = (s.xmajor ? 0 : 1) | (dy < 0 ? 2 : 0) | (dx < 0 ? 4 : 0);
    bool toward_larger = (tie_bias >> octant) & 1;
    bool round_up = toward_larger != (s.sn < 0);
    s.adj = round_up ? 0 : 1;
    s.amaj = s.xmajor ? a.x : a.y;
    s.amin = s.xmajor ? a.y : a.x;
    s.last = last_pixel ? s.D : s.D - 1;
    return s;
}

int64_t line_minor_offset(const LineSetup& s, int64_t i) {
    if (s.D == 0) return 0;
    using i128 = __int128;
    return static_cast<int64_t>((2 * static_cast<i128>(i) * s.d + s.D - s.adj) / (2 * static_cast<i128>(s.D)));
}

Point line_pixel(const LineSetup& s, int64_t i) {
    int64_t mj = s.amaj + s.sm * i, mn = s.amin + s.sn * line_minor_offset(s, i);
    if (s.xmajor) return {static_cast<int>(mj), static_cast<int>(mn)};
    return {static_cast<int>(mn), static_cast<int>(mj)};
}

}  // namespace detail

namespace {

using detail::LineSetup;

// Writers: put() at the current position, maj()/mnr() move one step.
template <typename T, int Mode>
struct WideWriter {  // Index8 (T = uint8_t) and Xrgb32 (T = uint32_t)
    uint8_t* p;
    ptrdiff_t dmaj, dmin;
    T a, x;
    void put() {
        T* q = reinterpret_cast<T*>(p);
        if constexpr (Mode == RopPair::Store)
            *q = x;
        else if constexpr (Mode == RopPair::Xor)
            *q ^= x;
        else
            *q = static_cast<T>((*q & a) ^ x);
    }
};

template <int Mode>
struct MonoWriter {
    uint8_t* row;
    int x;
    ptrdiff_t stride;
    uint8_t a, xx;
    void put() {
        uint8_t& b = row[x >> 3];
        uint8_t m = static_cast<uint8_t>(0x80u >> (x & 7));
        if constexpr (Mode == RopPair::Store)
            b = static_cast<uint8_t>(xx ? (b | m) : (b & ~m));
        else if constexpr (Mode == RopPair::Xor)
            b ^= m;
        else
            b = static_cast<uint8_t>((b & ~m) | (((b & a) ^ xx) & m));
    }
};

struct Steps {
    int64_t n;    // pixels to light
    int64_t r;    // error term at the first pixel
    int64_t inc;  // 2d
    int64_t thr;  // 2D
};

template <typename T, int Mode>
void run_wide(WideWriter<T, Mode> w, Steps st) {
    int64_t r = st.r;
    for (int64_t i = 0; i < st.n; ++i) {
        w.put();
        w.p += w.dmaj;
        r += st.inc;
        if (r >= st.thr) {
            r -= st.thr;
            w.p += w.dmin;
        }
    }
}

template <int Mode>
void run_mono(MonoWriter<Mode> w, bool xmajor, int sm, int sn, Steps st) {
    int64_t r = st.r;
    for (int64_t i = 0; i < st.n; ++i) {
        w.put();
        r += st.inc;
        bool mn = r >= st.thr;
        if (mn) r -= st.thr;
        if (xmajor) {
            w.x += sm;
            if (mn) w.row += sn * w.stride;
        } else {
            w.row += sm * w.stride;
            if (mn) w.x += sn;
        }
    }
}

// Start state at step i0 (pixel position and error term).
struct Start {
    int x, y;
    int64_t r;
};

Start start_at(const LineSetup& s, int64_t i0) {
    Start st{};
    if (s.D == 0) {
        st.x = s.xmajor ? static_cast<int>(s.amaj) : static_cast<int>(s.amin);
        st.y = s.xmajor ? static_cast<int>(s.amin) : static_cast<int>(s.amaj);
        return st;
    }
    int64_t k = 0;
    st.r = s.D - s.adj;
    if (i0 != 0) {  // from the first pixel num < 2D: no division needed
        using i128 = __int128;
        i128 num = 2 * static_cast<i128>(i0) * s.d + s.D - s.adj;
        k = static_cast<int64_t>(num / (2 * static_cast<i128>(s.D)));
        st.r = static_cast<int64_t>(num % (2 * static_cast<i128>(s.D)));
    }
    int64_t mj = s.amaj + s.sm * i0, mn = s.amin + s.sn * k;
    st.x = static_cast<int>(s.xmajor ? mj : mn);
    st.y = static_cast<int>(s.xmajor ? mn : mj);
    return st;
}

template <int Mode>
void draw_steps_mode(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& rp) {
    Start st = start_at(s, i0);
    Steps steps{i1 - i0 + 1, st.r, 2 * s.d, 2 * s.D > 0 ? 2 * s.D : 1};
    ptrdiff_t stride = dst.stride();
    switch (dst.format()) {
        case Format::Index8: {
            WideWriter<uint8_t, Mode> w{dst.row(st.y) + st.x, 0, 0, static_cast<uint8_t>(rp.a),
                                        static_cast<uint8_t>(rp.x)};
            w.dmaj = s.xmajor ? s.sm : s.sm * stride;
            w.dmin = s.xmajor ? s.sn * stride : s.sn;
            run_wide(w, steps);
            break;
        }
        case Format::Xrgb32: {
            WideWriter<uint32_t, Mode> w{dst.row(st.y) + st.x * 4, 0, 0, rp.a, rp.x};
            w.dmaj = s.xmajor ? s.sm * 4 : s.sm * stride;
            w.dmin = s.xmajor ? s.sn * stride : s.sn * 4;
            run_wide(w, steps);
            break;
        }
        case Format::Mono1: {
            MonoWriter<Mode> w{dst.row(st.y), st.x, stride, static_cast<uint8_t>(rp.a ? 0xFF : 0),
                               static_cast<uint8_t>(rp.x ? 0xFF : 0)};
            run_mono(w, s.xmajor, s.sm, s.sn, steps);
            break;
        }
    }
}

// Solid pixels of steps [i0, i1], all inside the surface.
void draw_steps_solid(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& rp) {
    if (s.d == 0 && s.xmajor) {  // horizontal: one run
        int64_t xa = s.amaj + s.sm * i0, xb = s.amaj + s.sm * i1;
        detail::pen_run(dst, static_cast<int>(s.amin), static_cast<int>(std::min(xa, xb)),
                        static_cast<int>(std::max(xa, xb) + 1), rp);
        return;
    }
    switch (rp.mode) {
        case RopPair::Store: draw_steps_mode<RopPair::Store>(dst, s, i0, i1, rp); break;
        case RopPair::Xor: draw_steps_mode<RopPair::Xor>(dst, s, i0, i1, rp); break;
        case RopPair::General: draw_steps_mode<RopPair::General>(dst, s, i0, i1, rp); break;
        case RopPair::Noop: break;
    }
}

// Dashed: the dash bit picks the pen's or the gap's and/xor pair (or
// nothing) per pixel; the format is fixed at compile time. The dash position
// of step i0 is pos0.
template <Format F>
void dashed_t(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on, const RopPair* gap,
              const DashPattern& dp, uint32_t pos0) {
    Start st = start_at(s, i0);
    int64_t r = st.r, inc = 2 * s.d, thr = 2 * s.D > 0 ? 2 * s.D : 1;
    const uint32_t len = dp.length ? dp.length : 1, bits = dp.bits;
    uint32_t pos = pos0 % len;
    const uint32_t ga = gap ? gap->a : ~0u, gx = gap ? gap->x : 0;  // no gap pen: leave the pixel
    const ptrdiff_t stride = dst.stride();
    uint8_t* row = dst.row(st.y);
    int x = st.x;
    for (int64_t i = i0; i <= i1; ++i) {
        bool b = (bits >> pos) & 1u;
        uint32_t a = b ? on.a : ga, xx = b ? on.x : gx;
        if constexpr (F == Format::Index8) {
            row[x] = static_cast<uint8_t>((row[x] & a) ^ xx);
        } else if constexpr (F == Format::Xrgb32) {
            uint32_t* p = reinterpret_cast<uint32_t*>(row) + x;
            *p = (*p & a) ^ xx;
        } else {
            uint8_t m = static_cast<uint8_t>(0x80u >> (x & 7));
            uint8_t& d = row[x >> 3];
            uint8_t v = static_cast<uint8_t>((d & (a ? 0xFF : 0)) ^ (xx ? 0xFF : 0));
            d = static_cast<uint8_t>((d & ~m) | (v & m));
        }
        if (++pos == len) pos = 0;
        r += inc;
        bool mn = r >= thr;
        if (mn) r -= thr;
        if (s.xmajor) {
            x += s.sm;
            if (mn) row += s.sn * stride;
        } else {
            row += s.sm * stride;
            if (mn) x += s.sn;
        }
    }
}

// 8- and 32-bit dashed lines by dash runs: the pattern is cut into runs of
// equal bits once, and each run is stepped through with one writer (or
// none), so the inner loop is the solid one.
template <typename T, int M>
void dashed_runs(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on, const RopPair* gap,
                 const DashPattern& dp, uint32_t pos0) {
    const uint32_t len = dp.length ? dp.length : 1;
    uint8_t run_len[32];
    bool run_on[32];
    int nruns = 0;
    for (uint32_t p = 0; p < len;) {
        bool b = dp.on(p);
        uint32_t q = p;
        while (q < len && dp.on(q) == b) ++q;
        run_on[nruns] = b;
        run_len[nruns++] = static_cast<uint8_t>(q - p);
        p = q;
    }
    // Where pos0 falls.
    uint32_t pos = pos0 % len;
    int ri = 0;
    while (pos >= run_len[ri]) pos -= run_len[ri++];
    int64_t left_in_run = run_len[ri] - pos;
    Start st = start_at(s, i0);
    int64_t r = st.r;
    const int64_t inc = 2 * s.d, thr = 2 * s.D > 0 ? 2 * s.D : 1;
    const ptrdiff_t stride = dst.stride();
    const ptrdiff_t bpp = sizeof(T);
    const ptrdiff_t dmaj = s.xmajor ? s.sm * bpp : s.sm * stride, dmin = s.xmajor ? s.sn * stride : s.sn * bpp;
    uint8_t* p = dst.row(st.y) + st.x * bpp;
    const T ga = gap ? static_cast<T>(gap->a) : 0, gx = gap ? static_cast<T>(gap->x) : 0;
    const T oa = static_cast<T>(on.a), ox = static_cast<T>(on.x);
    int64_t remaining = i1 - i0 + 1;
    while (remaining > 0) {
        int64_t n = std::min(left_in_run, remaining);
        remaining -= n;
        if (run_on[ri]) {
            for (int64_t k = 0; k < n; ++k) {
                T* q = reinterpret_cast<T*>(p);
                if constexpr (M == RopPair::Store)
                    *q = ox;
                else if constexpr (M == RopPair::Xor)
                    *q ^= ox;
                else
                    *q = static_cast<T>((*q & oa) ^ ox);
                p += dmaj;
                r += inc;
                if (r >= thr) {
                    r -= thr;
                    p += dmin;
                }
            }
        } else if (gap) {
            for (int64_t k = 0; k < n; ++k) {
                T* q = reinterpret_cast<T*>(p);
                *q = static_cast<T>((*q & ga) ^ gx);
                p += dmaj;
                r += inc;
                if (r >= thr) {
                    r -= thr;
                    p += dmin;
                }
            }
        } else {
            // Skip the gap: n steps at once.
            int64_t total = r + n * inc;
            int64_t minor = total / thr;
            r = total - minor * thr;
            p += n * dmaj + minor * dmin;
        }
        if (++ri == nruns) ri = 0;
        left_in_run = run_len[ri];
    }
}

template <typename T>
void dashed_runs_t(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on, const RopPair* gap,
                   const DashPattern& dp, uint32_t pos0) {
    switch (on.mode) {
        case RopPair::Store: dashed_runs<T, RopPair::Store>(dst, s, i0, i1, on, gap, dp, pos0); break;
        case RopPair::Xor: dashed_runs<T, RopPair::Xor>(dst, s, i0, i1, on, gap, dp, pos0); break;
        default: dashed_runs<T, RopPair::General>(dst, s, i0, i1, on, gap, dp, pos0); break;
    }
}

void draw_steps_dashed(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on,
                       const RopPair* gap, const DashPattern& dp, uint32_t pos0) {
    switch (dst.format()) {
        case Format::Mono1: dashed_t<Format::Mono1>(dst, s, i0, i1, on, gap, dp, pos0); break;
        case Format::Index8: dashed_runs_t<uint8_t>(dst, s, i0, i1, on, gap, dp, pos0); break;
        case Format::Xrgb32: dashed_runs_t<uint32_t>(dst, s, i0, i1, on, gap, dp, pos0); break;
    }
}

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

}  // namespace

void draw_line(Surface& dst, Point a, Point b, const LinePen& pen, const Region* clip,
               LineStyleState* style) {
    LineSetup s = detail::line_setup(a, b, pen.last_pixel, pen.tie_bias);
    uint32_t pos0 = style ? style->pos : 0;
    if (style) style->pos = static_cast<uint32_t>(pos0 + static_cast<uint32_t>(std::max<int64_t>(s.last + 1, 0)));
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
        int64_t i0, i1;
        if (!detail::line_clip_steps(s, r, i0, i1)) return;
        if (dp)
            draw_steps_dashed(dst, s, i0, i1, on, pen.opaque_gaps ? &gap : nullptr, *dp,
                              static_cast<uint32_t>(pos0 + i0));
        else
            draw_steps_solid(dst, s, i0, i1, on);
    };
    if (!clip) {
        draw_in(bounds);
        return;
    }
    // The line's bounds, inclusive (no overflow at the ends of the int range).
    const int lx0 = std::min(a.x, b.x), ly0 = std::min(a.y, b.y), lx1 = std::max(a.x, b.x), ly1 = std::max(a.y, b.y);
    for (const Rect& cr : *clip) {
        if (cr.top > ly1) break;
        if (cr.bottom <= ly0 || cr.right <= lx0 || cr.left > lx1) continue;
        draw_in(cr.intersected(bounds));
    }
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
void line_spans_in(Point a, Point b, bool last_pixel, uint8_t tie_bias, const Rect& vis, SpanSink& out) {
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
    detail::line_spans_in(a, b, last_pixel, tie_bias, Rect{INT32_MIN, INT32_MIN, INT32_MAX - 1, INT32_MAX - 1}, out);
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
