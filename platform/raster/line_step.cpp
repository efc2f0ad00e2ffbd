// Thin line steppers: the inner loops, one per pixel format and write mode.
//
// Step i of a line lights minor offset k(i) = floor((2*i*d + D - adj) / 2D)
// (line.cpp). The loops keep r = (2*i*d + D - adj) mod 2D: each step adds
// 2d, and when r reaches 2D the minor coordinate moves and r drops by 2D.
//
// The loops are Bresenham's, one per format and write mode, with the minor
// step as a branch: on this work (lines at every slope, one after another)
// the branch predicts well, and conditional-move and precomputed-offset
// variants measured slower. Dashed lines use the same loop, the dash bit of
// each step choosing the write without a branch (a loop per dash run
// mispredicted every run's end).
// Mono1 x-major lines of slope up to 1/8 gather the pixels of each row into
// a run and write the run at once (see solid_mono_xmajor).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "line_internal.h"
#include "penops.h"

namespace raster::detail {

Start start_at_slow(const LineSetup& s, int64_t i0) {
    Start st{};
    if (s.D == 0) {
        st.x = s.xmajor ? static_cast<int>(s.amaj) : static_cast<int>(s.amin);
        st.y = s.xmajor ? static_cast<int>(s.amin) : static_cast<int>(s.amaj);
        return st;
    }
    int64_t k = 0;
    st.r = s.D - s.adj;
    if (i0 != 0) {                       // from the first pixel num < 2D: no division needed
        if (s.D < (int64_t{1} << 30)) {  // num < 2^62
            uint64_t num = 2 * static_cast<uint64_t>(i0) * static_cast<uint64_t>(s.d) +
                           static_cast<uint64_t>(s.D - s.adj);
            uint64_t den = 2 * static_cast<uint64_t>(s.D);
            if (num < (uint64_t{1} << 32)) {  // the cheaper 32-bit divide
                uint32_t n32 = static_cast<uint32_t>(num), d32 = static_cast<uint32_t>(den);
                k = n32 / d32;
                st.r = n32 % d32;
            } else {
                k = static_cast<int64_t>(num / den);
                st.r = static_cast<int64_t>(num % den);
            }
        } else {
            using i128 = __int128;
            i128 num = 2 * static_cast<i128>(i0) * s.d + s.D - s.adj;
            k = static_cast<int64_t>(num / (2 * static_cast<i128>(s.D)));
            st.r = static_cast<int64_t>(num % (2 * static_cast<i128>(s.D)));
        }
    }
    int64_t mj = s.amaj + s.sm * i0, mn = s.amin + s.sn * k;
    st.x = static_cast<int>(s.xmajor ? mj : mn);
    st.y = static_cast<int>(s.xmajor ? mn : mj);
    return st;
}

namespace {

template <typename T, int M>
inline void put(uint8_t* p, T a, T x) {
    T* q = reinterpret_cast<T*>(p);
    if constexpr (M == RopPair::Store)
        *q = x;
    else if constexpr (M == RopPair::Xor)
        *q ^= x;
    else
        *q = static_cast<T>((*q & a) ^ x);
}

// The Bresenham loop itself: n pixels from p, r the error term. One copy
// per format and mode for every caller, aligned so that the short loop sits
// in one 64-byte block of code (split over two it ran up to a tenth slower).
template <typename T, int M>
[[gnu::noinline, gnu::aligned(64)]] void step_pixels(uint8_t* p, ptrdiff_t dmaj, ptrdiff_t dmin,
                                                     int64_t n, int64_t r, int64_t inc, int64_t thr,
                                                     T a, T x) {
    for (int64_t k = 0; k < n; ++k) {
        put<T, M>(p, a, x);
        p += dmaj;
        r += inc;
        if (r >= thr) {
            r -= thr;
            p += dmin;
        }
    }
}

template <typename T, int M>
void solid_wide(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, T a, T x) {
    const ptrdiff_t stride = dst.stride(), bpp = sizeof(T);
    Start st = start_at(s, i0);
    uint8_t* const p = dst.row(st.y) + st.x * bpp;
    const ptrdiff_t dmaj = s.xmajor ? s.sm * bpp : s.sm * stride,
                    dmin = s.xmajor ? s.sn * stride : s.sn * bpp;
    step_pixels<T, M>(p, dmaj, dmin, i1 - i0 + 1, st.r, 2 * s.d, 2 * s.D, a, x);
}

// Bits [xa, xb] of a Mono1 row under the and/xor pair (A, X spread to whole
// words): one 64-bit big-endian read-modify-write when the run fits a word
// inside the row, bytes otherwise.
template <int M>
inline void mono_run(uint8_t* row, int xa, int xb, int row_bytes, uint64_t A, uint64_t X) {
    const int len = xb - xa + 1;
    // Short runs (lines steeper than 1/8) touch one byte; a wider word
    // would also overlap the stores made a few dozen rows before at the same
    // address modulo 4 KiB, which stalls the load.
    if ((xa & 7) + len <= 8) {
        uint8_t& d = row[xa >> 3];
        const uint8_t m = static_cast<uint8_t>((0xFFu >> (xa & 7)) & ~(0xFFu >> ((xa & 7) + len)));
        if constexpr (M == RopPair::Store)
            d = static_cast<uint8_t>((d & ~m) | (static_cast<uint8_t>(X) & m));
        else if constexpr (M == RopPair::Xor)
            d ^= m;
        else
            d = static_cast<uint8_t>((d & (static_cast<uint8_t>(A) | ~m)) ^
                                     (static_cast<uint8_t>(X) & m));
        return;
    }
    int b = xa >> 3;
    if (b + 8 > row_bytes) b = row_bytes - 8;  // keep the word inside the row
    const int off = xa - 8 * b;
    if (b >= 0 && off + len <= 64) {
        uint64_t w;
        std::memcpy(&w, row + b, 8);
        w = __builtin_bswap64(w);
        const uint64_t hi = ~0ull >> off;
        const uint64_t m = off + len == 64 ? hi : hi & ~(~0ull >> (off + len));
        if constexpr (M == RopPair::Store)
            w = (w & ~m) | (X & m);
        else if constexpr (M == RopPair::Xor)
            w ^= m;
        else
            w = (w & (A | ~m)) ^ (X & m);
        w = __builtin_bswap64(w);
        std::memcpy(row + b, &w, 8);
        return;
    }
    for (int px = xa; px <= xb; ++px) {
        uint8_t& d = row[px >> 3];
        const uint8_t m = static_cast<uint8_t>(0x80u >> (px & 7));
        d = static_cast<uint8_t>((d & ~m) |
                                 (((d & static_cast<uint8_t>(A)) ^ static_cast<uint8_t>(X)) & m));
    }
}

// Mono1: an x-major line puts up to eight pixels into one byte, and a
// read-modify-write per pixel would chain each pixel to the last through
// memory; its pixels are gathered into the horizontal run of each row
// instead, and each run is written at once when the line leaves the row.
// row, x: the first pixel; sm: the x step; dmin: the row step.
template <int M>
void solid_mono_xmajor(uint8_t* row, int x, int sm, ptrdiff_t dmin, int64_t n, int64_t r,
                       int64_t inc, int64_t thr, int row_bytes, uint8_t aa, uint8_t xx) {
    const uint64_t A = aa ? ~0ull : 0, X = xx ? ~0ull : 0;
    int run0 = x;
    for (int64_t i = 1; i < n; ++i) {
        r += inc;
        if (r >= thr) {
            r -= thr;
            mono_run<M>(row, std::min(run0, x), std::max(run0, x), row_bytes, A, X);
            row += dmin;
            run0 = x + sm;
        }
        x += sm;
    }
    mono_run<M>(row, std::min(run0, x), std::max(run0, x), row_bytes, A, X);
}

// Mono1, pixel by pixel: y-major lines (one pixel a row) and steep x-major
// ones. The pixel is a byte pointer and a one-bit mask; an x step rotates
// the mask and carries into the pointer without a branch (a branch on the
// byte change every eight pixels was one the predictor missed). All the
// state is in locals, so the byte stores do not make the compiler reload it.
// Op: 0 set, 1 clear, 2 flip, 3 the general and/xor pair (aa, xx).
// XMajor: x steps every step and the row by dmin on the minor step; y-major:
// the row steps by dmaj and x on the minor step. Right: x steps to the right.
template <int Op, bool XMajor, bool Right>
[[gnu::noinline, gnu::aligned(64)]] void mono_pixels(uint8_t* p, uint8_t m, ptrdiff_t rstep,
                                                     int64_t n, int64_t r, int64_t inc, int64_t thr,
                                                     uint8_t aa, uint8_t xx) {
    auto step_x = [](uint8_t*& q, uint8_t& mm) {
        if constexpr (Right) {
            q += mm & 1;
            mm = static_cast<uint8_t>((mm >> 1) | (mm << 7));
        } else {
            q -= mm >> 7;
            mm = static_cast<uint8_t>((mm << 1) | (mm >> 7));
        }
    };
    for (int64_t k = 0; k < n; ++k) {
        if constexpr (Op == 0)
            *p |= m;
        else if constexpr (Op == 1)
            *p &= static_cast<uint8_t>(~m);
        else if constexpr (Op == 2)
            *p ^= m;
        else
            *p = static_cast<uint8_t>((*p & ~m) | (((*p & aa) ^ xx) & m));
        if constexpr (XMajor)
            step_x(p, m);
        else
            p += rstep;
        r += inc;
        if (r >= thr) {
            r -= thr;
            if constexpr (XMajor)
                p += rstep;
            else
                step_x(p, m);
        }
    }
}

template <int Op>
void mono_pixels_op(uint8_t* p, uint8_t m, bool xmajor, bool right, ptrdiff_t rstep, int64_t n,
                    int64_t r, int64_t inc, int64_t thr, uint8_t aa, uint8_t xx) {
    if (xmajor) {
        if (right)
            mono_pixels<Op, true, true>(p, m, rstep, n, r, inc, thr, aa, xx);
        else
            mono_pixels<Op, true, false>(p, m, rstep, n, r, inc, thr, aa, xx);
    } else {
        if (right)
            mono_pixels<Op, false, true>(p, m, rstep, n, r, inc, thr, aa, xx);
        else
            mono_pixels<Op, false, false>(p, m, rstep, n, r, inc, thr, aa, xx);
    }
}

// A solid Mono1 line of n steps from (x, y).
template <int M>
void solid_mono(Surface& dst, int x, int y, bool xmajor, int sm, int sn, int64_t D, int64_t d,
                int64_t n, int64_t r, const RopPair& rp) {
    uint8_t* row = dst.row(y);
    const ptrdiff_t stride = dst.stride();
    const uint8_t aa = rp.a ? 0xFF : 0, xx = rp.x ? 0xFF : 0;
    // Runs pay off once they average eight pixels or more (measured: at two
    // to eight the pixel loop below is faster).
    if (xmajor && 8 * d <= D)
        solid_mono_xmajor<M>(row, x, sm, sn * stride, n, r, 2 * d, 2 * D, (dst.width() + 7) >> 3,
                             aa, xx);
    else {
        uint8_t* p = row + (x >> 3);
        const uint8_t m = static_cast<uint8_t>(0x80u >> (x & 7));
        const bool right = (xmajor ? sm : sn) > 0;
        const ptrdiff_t rstep = (xmajor ? sn : sm) * stride;
        const int op = M == RopPair::Store ? (xx ? 0 : 1) : M == RopPair::Xor ? 2 : 3;
        switch (op) {
            case 0:
                mono_pixels_op<0>(p, m, xmajor, right, rstep, n, r, 2 * d, 2 * D, aa, xx);
                break;
            case 1:
                mono_pixels_op<1>(p, m, xmajor, right, rstep, n, r, 2 * d, 2 * D, aa, xx);
                break;
            case 2:
                mono_pixels_op<2>(p, m, xmajor, right, rstep, n, r, 2 * d, 2 * D, aa, xx);
                break;
            default:
                mono_pixels_op<3>(p, m, xmajor, right, rstep, n, r, 2 * d, 2 * D, aa, xx);
                break;
        }
    }
}

template <int M>
void solid_mode(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& rp) {
    switch (dst.format()) {
        case Format::Index8:
            solid_wide<uint8_t, M>(dst, s, i0, i1, static_cast<uint8_t>(rp.a),
                                   static_cast<uint8_t>(rp.x));
            break;
        case Format::Xrgb32:
            solid_wide<uint32_t, M>(dst, s, i0, i1, rp.a, rp.x);
            break;
        case Format::Mono1: {
            const Start st = start_at(s, i0);
            solid_mono<M>(dst, st.x, st.y, s.xmajor, s.sm, s.sn, s.D, s.d, i1 - i0 + 1, st.r, rp);
            break;
        }
    }
}

// The dash bits of the steps from phase ph on, bit 0 first: the mask
// repeated out to 64 + length bits, so any phase yields 64 steps' bits.
struct DashBits {
    unsigned __int128 rep;
    uint32_t len;
    uint32_t adv63;  // 63 mod len, without a division
    explicit DashBits(const DashPattern& dp)
        // (length is 1..32; a larger one is taken as 32)
        : rep(dp.bits & dp.mask()), len(std::clamp<uint32_t>(dp.length, 1, 32)) {
        for (uint32_t w = len; w < 64 + len; w *= 2) rep |= rep << w;
        static constexpr auto kMod63 = [] {
            std::array<uint8_t, 33> t{};
            for (uint32_t l = 1; l <= 32; ++l) t[l] = static_cast<uint8_t>(63 % l);
            return t;
        }();
        adv63 = kMod63[len];
    }
    uint64_t at(uint32_t ph) const { return static_cast<uint64_t>(rep >> ph); }
};

// How a dashed line writes: Skip, the pen's store with gaps left alone (a
// gap pixel goes to a scratch pixel, chosen without a branch); Pick, stores
// of the pen's or the gap's value; Mix, any and/xor pair for each, chosen per
// pixel by masks (a gap left alone is and ~0, xor 0).
enum DashKind { Skip, Pick, Mix };

// The dashed Bresenham loop: a per-pixel loop like step_pixels, the dash bit
// selecting the write without a branch (a loop of its own per dash run
// mispredicts its exit at every run).
template <typename T, int K>
[[gnu::noinline, gnu::aligned(64)]] void dash_pixels(uint8_t* p, ptrdiff_t dmaj, ptrdiff_t dmin,
                                                     int64_t n, int64_t r, int64_t inc, int64_t thr,
                                                     const DashBits& db, uint32_t ph, T oa, T ox,
                                                     T ga, T gx) {
    T sink[1];
    for (;;) {
        // 63 steps at most, the bit above the last one a sentinel that ends
        // the loop without a counter.
        const int64_t k = n < 63 ? n : 63;
        uint64_t w = (db.at(ph) & ((uint64_t{1} << k) - 1)) | (uint64_t{1} << k);
        do {
            const T on = static_cast<T>(0 - static_cast<T>(w & 1));
            if constexpr (K == Skip) {
                T* q = (w & 1) ? reinterpret_cast<T*>(p) : sink;
                *q = ox;
            } else if constexpr (K == Pick) {
                *reinterpret_cast<T*>(p) = static_cast<T>((ox & on) | (gx & ~on));
            } else {
                T* q = reinterpret_cast<T*>(p);
                const T A = static_cast<T>((oa & on) | (ga & ~on)),
                        X = static_cast<T>((ox & on) | (gx & ~on));
                *q = static_cast<T>((*q & A) ^ X);
            }
            w >>= 1;
            p += dmaj;
            r += inc;
            if (r >= thr) {
                r -= thr;
                p += dmin;
            }
        } while (w != 1);
        n -= k;
        if (n == 0) return;
        ph += db.adv63;
        if (ph >= db.len) ph -= db.len;
    }
}

// n dashed steps from p: the writer chosen once from the pairs.
template <typename T>
void dash_steps(uint8_t* p, ptrdiff_t dmaj, ptrdiff_t dmin, int64_t n, int64_t r, int64_t inc,
                int64_t thr, const RopPair& on, const RopPair* gap, const DashPattern& dp,
                uint32_t pos0) {
    const DashBits db(dp);
    const uint32_t ph = pos0 < db.len ? pos0 : pos0 % db.len;
    const T oa = static_cast<T>(on.a), ox = static_cast<T>(on.x);
    if (!gap) {
        if (on.mode == RopPair::Noop) return;
        if (on.mode == RopPair::Store)
            dash_pixels<T, Skip>(p, dmaj, dmin, n, r, inc, thr, db, ph, oa, ox, T{0}, T{0});
        else
            dash_pixels<T, Mix>(p, dmaj, dmin, n, r, inc, thr, db, ph, oa, ox,
                                static_cast<T>(~T{0}), T{0});
        return;
    }
    const T ga = static_cast<T>(gap->a), gx = static_cast<T>(gap->x);
    if (on.mode == RopPair::Store && gap->mode == RopPair::Store)
        dash_pixels<T, Pick>(p, dmaj, dmin, n, r, inc, thr, db, ph, oa, ox, ga, gx);
    else
        dash_pixels<T, Mix>(p, dmaj, dmin, n, r, inc, thr, db, ph, oa, ox, ga, gx);
}

template <typename T>
void dashed_wide(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on,
                 const RopPair* gap, const DashPattern& dp, uint32_t pos0) {
    const ptrdiff_t stride = dst.stride(), bpp = sizeof(T);
    Start st = start_at(s, i0);
    uint8_t* p = dst.row(st.y) + st.x * bpp;
    const ptrdiff_t dmaj = s.xmajor ? s.sm * bpp : s.sm * stride,
                    dmin = s.xmajor ? s.sn * stride : s.sn * bpp;
    dash_steps<T>(p, dmaj, dmin, i1 - i0 + 1, st.r, 2 * s.d, 2 * s.D, on, gap, dp, pos0);
}

// Mono1 dashed: the dash bit picks the pen's or the gap's pair per pixel.
void dashed_mono(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on,
                 const RopPair* gap, const DashPattern& dp, uint32_t pos0) {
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
        uint8_t m = static_cast<uint8_t>(0x80u >> (x & 7));
        uint8_t& d = row[x >> 3];
        uint8_t v = static_cast<uint8_t>((d & (a ? 0xFF : 0)) ^ (xx ? 0xFF : 0));
        d = static_cast<uint8_t>((d & ~m) | (v & m));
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

}  // namespace

bool quick_line(Surface& dst, Point a, Point b, const LinePen& pen, LineStyleState* style) {
    const unsigned w = static_cast<unsigned>(dst.width()), h = static_cast<unsigned>(dst.height());
    // Both ends on the surface put every pixel between them on it too.
    if (static_cast<unsigned>(a.x) >= w || static_cast<unsigned>(b.x) >= w ||
        static_cast<unsigned>(a.y) >= h || static_cast<unsigned>(b.y) >= h)
        return false;
    const DashPattern* dp = pen.dash && !pen.dash->solid() ? pen.dash : nullptr;
    if (dp && dst.format() == Format::Mono1) return false;
    const LineSetup s = line_setup(a, b, pen.last_pixel, pen.tie_bias);
    const uint32_t pos0 = style ? style->pos : 0;
    if (style) style->pos += static_cast<uint32_t>(s.last + 1);
    if (s.last < 0) return true;
    const RopPair rp = rop_pair(pen.rop, pen.color, dst.format());
    if (!dp) {
        draw_steps_solid(dst, s, 0, s.last, rp);
    } else {
        const RopPair gap =
            pen.opaque_gaps ? rop_pair(pen.rop, pen.gap_color, dst.format()) : RopPair{};
        draw_steps_dashed(dst, s, 0, s.last, rp, pen.opaque_gaps ? &gap : nullptr, *dp, pos0);
    }
    return true;
}

void draw_steps_solid(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& rp) {
    if (s.d == 0 && s.xmajor) {  // horizontal: one run
        int64_t xa = s.amaj + s.sm * i0, xb = s.amaj + s.sm * i1;
        pen_run(dst, static_cast<int>(s.amin), static_cast<int>(std::min(xa, xb)),
                static_cast<int>(std::max(xa, xb) + 1), rp);
        return;
    }
    switch (rp.mode) {
        case RopPair::Store:
            solid_mode<RopPair::Store>(dst, s, i0, i1, rp);
            break;
        case RopPair::Xor:
            solid_mode<RopPair::Xor>(dst, s, i0, i1, rp);
            break;
        case RopPair::General:
            solid_mode<RopPair::General>(dst, s, i0, i1, rp);
            break;
        case RopPair::Noop:
            break;
    }
}

void draw_steps_dashed(Surface& dst, const LineSetup& s, int64_t i0, int64_t i1, const RopPair& on,
                       const RopPair* gap, const DashPattern& dp, uint32_t pos0) {
    switch (dst.format()) {
        case Format::Mono1:
            dashed_mono(dst, s, i0, i1, on, gap, dp, pos0);
            break;
        case Format::Index8:
            dashed_wide<uint8_t>(dst, s, i0, i1, on, gap, dp, pos0);
            break;
        case Format::Xrgb32:
            dashed_wide<uint32_t>(dst, s, i0, i1, on, gap, dp, pos0);
            break;
    }
}

}  // namespace raster::detail
