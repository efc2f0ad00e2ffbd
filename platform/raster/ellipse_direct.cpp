// Whole ellipses drawn straight onto the pixels.
//
// When an ellipse lies inside the surface and the clip (tested once per
// call) nothing needs clipping, so its pixels are written as they are found,
// with no rows, spans or sinks between, by writers chosen once per call for
// the format and the write mode (store, xor, and/xor; see penops.h).
//
// Outline alone. In doubled coordinates about the centre (ellipse.cpp), with
// f(u, v) = u^2 H^2 + v^2 W^2 - W^2 H^2 <= 0 inside, take the quarter u >= 0,
// v >= 0 (v up). A pixel there is on the outline exactly when its right or
// its upper neighbour is outside (the left and lower ones are nearer the
// centre, or mirror the right and upper ones on the axes): it is the last
// pixel of its row, u = umax(v), or the top pixel of its column, v = vmax(u).
// Where the curve is steep, (u + 1) H^2 >= (v + 1) W^2, a top-of-column pixel
// is also last in its row: were (u + 2, v) inside too, f(u + 2, v) <= 0 <
// f(u, v + 2) would give (u + 1) H^2 < (v + 1) W^2. Where it is flat, the
// reverse holds. So the outline is the last pixel of every row of the steep
// part, walked up from the middle row, and the top pixel of every column of
// the flat part, walked out from the middle column: one pixel per step, each
// step an addition and a compare or two, mirrored four ways, no pixel written
// twice (xor pens stay right), O(W + H) in all. A circle's flat part is its
// steep part mirrored in the diagonal, so one octant is walked and mirrored
// eight ways. An arc is the same walk with each pixel's direction from the
// centre tested against the sweep (arc.cpp).
//
// Fill, with or without a pen. Each row's extent comes straight from the
// equation (a floating square root, corrected exactly in integers, so rows
// are independent and nothing waits on a branch), and each row is written
// once, with its mirror: with a pen, its first and last pixels and whatever
// sticks out beyond the narrower row nearer the box edge in the pen, the rest
// in the brush. Only solid brushes come here; patterns take the span route.
// An ellipse cut by the surface edge or a one-rectangle clip goes by rows
// too (its outline as well), each span cut to the visible rectangle.
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define ELLIPSE_AVX512 1
#include <immintrin.h>
#else
#define ELLIPSE_AVX512 0
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "color.h"
#include "ellipse.h"
#include "fastpath.h"
#include "penops.h"
#include "shape_internal.h"
#include "simd.h"

namespace raster::detail {

namespace {

using simd::ld;
using simd::st;
using simd::v2;

// 16 zero bytes, 16 ones, 16 zeros: ld(kEdge + 32 - n) has its first n bytes
// set, ld(kEdge + n) its last n (0 <= n <= 16).
alignas(16) const uint8_t kEdge[48] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};

inline v2 splat8(uint32_t b) {
    return v2{} + static_cast<uint64_t>(0x0101010101010101ull * (b & 0xFF));
}
inline v2 splat32(uint32_t w) {
    return v2{} + static_cast<uint64_t>(0x0000000100000001ull * w);
}

// A solid store of n bytes, in line up to 128; longer rows go to the C
// library's memset, which uses the widest stores the processor has (a
// 500-pixel ellipse: 5.4 us by 16-byte words in line, 4.1 us so; memset of
// its spans alone, 3.3 us).
inline void store8(uint8_t* p, size_t n, uint8_t b) {
    if (n > 128) {
        std::memset(p, b, n);
    } else if (n >= 16) {
        const v2 w = splat8(b);
        uint8_t* const last = p + n - 16;
        for (uint8_t* q = p; q < last; q += 16) {
            st(q, w);
            asm("" : "+r"(q));  // keeps the compiler from making this loop a memset call
        }
        st(last, w);
    } else if (n >= 8) {
        const uint64_t w = 0x0101010101010101ull * b;
        std::memcpy(p, &w, 8);
        std::memcpy(p + n - 8, &w, 8);
    } else if (n >= 4) {
        const uint32_t w = 0x01010101u * b;
        std::memcpy(p, &w, 4);
        std::memcpy(p + n - 4, &w, 4);
    } else if (n >= 2) {  // (a loop here would become a call to memset)
        const uint16_t w = static_cast<uint16_t>(0x0101u * b);
        std::memcpy(p, &w, 2);
        std::memcpy(p + n - 2, &w, 2);
    } else if (n == 1) {
        *p = b;
    }
}

// d' = d ^ x or (d & a) ^ x on the bytes of m (M = RopPair::Xor / General).
template <int M>
inline v2 rop_masked(v2 d, v2 A, v2 X, v2 m) {
    if constexpr (M == RopPair::Xor)
        return d ^ (X & m);
    else
        return (d & (A | ~m)) ^ (X & m);
}
template <int M>
inline v2 rop_all(v2 d, v2 A, v2 X) {
    if constexpr (M == RopPair::Xor)
        return d ^ X;
    else
        return (d & A) ^ X;
}

// Bits [x0, x1) of a 1-bit row (a and x are 0 or 1): bytes with edge masks.
template <int M>
inline void span1(uint8_t* row, int x0, int x1, uint32_t a, uint32_t x) {
    const uint8_t aa = a ? 0xFF : 0x00, xx = x ? 0xFF : 0x00;
    const int b0 = x0 >> 3, b1 = (x1 - 1) >> 3;
    const uint8_t lm = static_cast<uint8_t>(0xFFu >> (x0 & 7));
    const uint8_t rm = static_cast<uint8_t>(0xFFu << (7 - ((x1 - 1) & 7)));
    auto put = [&](int b, uint8_t m) {
        const uint8_t d = row[b];
        const uint8_t v = M == RopPair::Store ? xx : M == RopPair::Xor ? d ^ xx : (d & aa) ^ xx;
        row[b] = static_cast<uint8_t>((d & ~m) | (v & m));
    };
    if (b0 == b1) return put(b0, lm & rm);
    put(b0, lm);
    for (int b = b0 + 1; b < b1; ++b) put(b, 0xFF);
    put(b1, rm);
}

// One pixel.
template <Format F, int M>
inline void pixel(uint8_t* row, ptrdiff_t x, uint32_t a, uint32_t v) {
    if constexpr (F == Format::Index8) {
        uint8_t& d = row[x];
        d = M == RopPair::Store ? static_cast<uint8_t>(v)
            : M == RopPair::Xor ? static_cast<uint8_t>(d ^ v)
                                : static_cast<uint8_t>((d & a) ^ v);
    } else if constexpr (F == Format::Xrgb32) {
        uint32_t* d = reinterpret_cast<uint32_t*>(row) + x;
        *d = M == RopPair::Store ? v : M == RopPair::Xor ? *d ^ v : (*d & a) ^ v;
    } else {
        uint8_t& d = row[x >> 3];
        const int s = 7 - static_cast<int>(x & 7);
        const uint32_t old = (d >> s) & 1u;
        const uint32_t nb = M == RopPair::Store ? v : M == RopPair::Xor ? old ^ v : (old & a) ^ v;
        d = static_cast<uint8_t>((d & ~(1u << s)) | (nb << s));
    }
}

// The geometry every writer shares (the box is inside the surface, W, H < 2^15).
struct Geometry {
    int64_t W, H, W2, H2;
    int xc2, yc2;  // twice the centre, in pixel-index terms: x = (xc2 +- u) / 2
    explicit Geometry(const Rect& b)
        : W(b.width()),
          H(b.height()),
          W2(W * W),
          H2(H * H),
          xc2(2 * b.left + b.width() - 1),
          yc2(2 * b.top + b.height() - 1) {}
};

// ---- outline

// An ellipse: the steep part, then the flat part (see the top of the file).
// Rows and columns are followed by pointer and index steps; pixels on an
// axis (which mirror onto themselves) go the careful way.
template <Format F, int M, class Keep>
void outline_t(uint8_t* const base, const ptrdiff_t stride, const Geometry& g, const uint32_t a,
               const uint32_t x, const Keep keep) {
    const int64_t W = g.W, H = g.H, W2 = g.W2, H2 = g.H2;
    const int xc2 = g.xc2, yc2 = g.yc2;
    auto row = [&](int64_t v2) {
        return base + static_cast<ptrdiff_t>((yc2 + static_cast<int>(v2)) >> 1) * stride;
    };
    // A pixel, with its direction from the centre (doubled, y up) for arcs.
    auto put = [&, keep](uint8_t* r, int px, int64_t du, int64_t dv) {
        if (keep(du, dv)) pixel<F, M>(r, px, a, x);
    };
    // The four mirror images of (u, v), each once.
    auto plot4 = [&](int64_t u, int64_t v) {
        const int xr = (xc2 + static_cast<int>(u)) >> 1, xl = (xc2 - static_cast<int>(u)) >> 1;
        uint8_t* const rt = row(-v);
        uint8_t* const rb = row(v);
        put(rt, xr, u, v);
        if (u != 0) put(rt, xl, -u, v);
        if (v != 0) {
            put(rb, xr, u, -v);
            if (u != 0) put(rb, xl, -u, -v);
        }
    };
    // The steep part: rows up from the middle, u = umax(v) kept by f = f(u, v).
    {
        int64_t v = (H - 1) & 1, u = W - 1;
        int64_t f = u * u * H2 + v * v * W2 - W2 * H2;
        while (f > 0 && u >= 0) f += (4 - 4 * u) * H2, u -= 2;
        // (u, v) is at rows rt, rb and columns xr, xl.
        uint8_t *rt = row(-v), *rb = row(v);
        int xr = (xc2 + static_cast<int>(u)) >> 1, xl = (xc2 - static_cast<int>(u)) >> 1;
        while (u >= 0 && (u + 1) * H2 >= (v + 1) * W2) {
            if (u != 0 && v != 0)
                put(rt, xr, u, v), put(rt, xl, -u, v), put(rb, xr, u, -v), put(rb, xl, -u, -v);
            else
                plot4(u, v);
            v += 2;
            if (v > H - 1) break;
            rt -= stride, rb += stride;
            f += (4 * v - 4) * W2;
            // Up one row u shrinks by a step or none here (rarely more):
            // the first step without a branch.
            const int64_t m = -static_cast<int64_t>(f > 0);
            f += m & ((4 - 4 * u) * H2);
            u -= m & 2;
            xr -= static_cast<int>(m & 1), xl += static_cast<int>(m & 1);
            while (f > 0 && u >= 0) {
                f += (4 - 4 * u) * H2, u -= 2;
                --xr, ++xl;
            }
        }
    }
    // The flat part: columns out from the middle, v = vmax(u).
    {
        int64_t u = (W - 1) & 1, v = H - 1;
        int64_t f = u * u * H2 + v * v * W2 - W2 * H2;
        while (f > 0 && v >= 0) f += (4 - 4 * v) * W2, v -= 2;
        uint8_t *rt = row(-v), *rb = row(v);
        int xr = (xc2 + static_cast<int>(u)) >> 1, xl = (xc2 - static_cast<int>(u)) >> 1;
        while (v >= 0 && (v + 1) * W2 > (u + 1) * H2) {
            if (u != 0 && v != 0)
                put(rt, xr, u, v), put(rt, xl, -u, v), put(rb, xr, u, -v), put(rb, xl, -u, -v);
            else
                plot4(u, v);
            u += 2;
            if (u > W - 1) break;
            ++xr, --xl;
            f += (4 * u - 4) * H2;
            const int64_t m = -static_cast<int64_t>(f > 0);
            f += m & ((4 - 4 * v) * W2);
            v -= m & 2;
            rt += stride & m, rb -= stride & m;
            while (f > 0 && v >= 0) {
                f += (4 - 4 * v) * W2, v -= 2;
                rt += stride, rb -= stride;
            }
        }
    }
}

// A whole circle of diameter D. In pixel offsets from the centre, (k, j)
// with k = u / 2 and j = v / 2 rounded down (the centre is a pixel when D is
// odd, a point between four pixels when it is even), one octant is walked,
// j up from 0 while k > j, and each step writes its eight mirror images
// through four pointers: rb, rt on the rows j below and above the centre,
// cb, ct on the rows k below and above, all at the centre's right column,
// so that a pixel is p[k], p[j] or their left mirrors p[L(k)], p[L(j)]
// (L(k) = -k, or -1 - k when D is even). Few values live (the pointers, k,
// j, f): nothing spills, and the error term advances by one add per row and
// one per column step, with no multiply on its chain. The
// middle row and column of an odd circle and the diagonal pixel mirror onto
// themselves and are written once (xor pens stay right).
template <Format F, int M, bool Odd>
void circle_t(uint8_t* const base, const ptrdiff_t stride, const Geometry& g, const uint32_t a,
              const uint32_t x) {
    using T = std::conditional_t<F == Format::Xrgb32, uint32_t, uint8_t>;
    using Row = uint8_t*;
    constexpr bool bits = F == Format::Mono1;
    const ptrdiff_t h = g.W >> 1;
    // The centre's right column and lower row, and its left column and upper row.
    const ptrdiff_t xr0 = (g.xc2 + 1) >> 1, yb0 = (g.yc2 + 1) >> 1, yt0 = g.yc2 >> 1;
    const ptrdiff_t col = bits ? 0 : xr0 * static_cast<ptrdiff_t>(sizeof(T));
    auto px = [&](Row r, ptrdiff_t i) __attribute__((always_inline)) {
        if constexpr (bits)
            pixel<F, M>(r, xr0 + i, a, x);
        else
            pixel<F, M>(r, i, a, x);
    };
    auto L = [](ptrdiff_t k) { return Odd ? -k : ~k; };
    // f = u^2 + v^2 - D^2 at u = 2k + p, v = 2j + p (p = 1 when D is even).
    constexpr int64_t p = Odd ? 0 : 1;
    ptrdiff_t k = Odd ? h : h - 1, j = 0;
    int64_t f = (2 * k + p) * (2 * k + p) + p - g.W * g.W;
    uint8_t* rb = base + yb0 * stride + col;
    uint8_t* rt = base + yt0 * stride + col;
    uint8_t* cb = rb + k * stride;
    uint8_t* ct = rt - k * stride;
    auto step = [&]() __attribute__((always_inline)) {
        f += 8 * j + 4 + 4 * p;  // v += 2
        ++j, rb += stride, rt -= stride;
        // u -= 2 when (u, v) is now outside. (The compiler branches on f
        // here; that measured no slower than masks or a conditional move,
        // also for circles of changing size.)
        const int64_t fu = f - (8 * k - 4 + 4 * p);
        const ptrdiff_t m = -static_cast<ptrdiff_t>(f > 0);
        f = f > 0 ? fu : f;
        k += m;
        cb -= stride & m, ct += stride & m;
        while (__builtin_expect(f > 0 && k >= 0, 0)) {  // (never seen)
            f -= 8 * k - 4 + 4 * p, --k;
            cb -= stride, ct += stride;
        }
    };
    if (Odd) {
        px(rb, k);
        if (k == 0) return;  // one pixel
        px(rb, -k), px(cb, 0), px(ct, 0);
        step();
    }
    while (k > j) {
        px(rb, k), px(rb, L(k)), px(rt, k), px(rt, L(k));
        px(cb, j), px(cb, L(j)), px(ct, j), px(ct, L(j));
        step();
    }
    if (k == j) px(rb, k), px(rb, L(k)), px(rt, k), px(rt, L(k));
}

// Which pixels of the outline are drawn: all, or those of an arc.
struct AllPixels {
    bool operator()(int64_t, int64_t) const { return true; }
};
// (Sweep::in without branches; held by value, so that pixel stores cannot
// alias it and force reloads.)
struct InSweep {
    int64_t sx, sy, ex, ey;
    Sweep::Kind kind;
    explicit InSweep(const Sweep& s) : sx(s.sx), sy(s.sy), ex(s.ex), ey(s.ey), kind(s.kind) {}
    bool operator()(int64_t u, int64_t v) const {
        const bool a = sx * v - sy * u >= 0, b = u * ey - v * ex >= 0;
        return kind == Sweep::Less ? (a & b) : kind == Sweep::More ? (a | b) : a;
    }
};

template <Format F, class Keep>
void outline_c(Surface& dst, const Geometry& g, const RopPair& rp, const Keep& keep) {
    switch (rp.mode) {
        case RopPair::Store:
            outline_t<F, RopPair::Store>(dst.data(), dst.stride(), g, rp.a, rp.x, keep);
            break;
        case RopPair::Xor:
            outline_t<F, RopPair::Xor>(dst.data(), dst.stride(), g, rp.a, rp.x, keep);
            break;
        case RopPair::General:
            outline_t<F, RopPair::General>(dst.data(), dst.stride(), g, rp.a, rp.x, keep);
            break;
        case RopPair::Noop:
            break;
    }
}

template <Format F, bool Odd>
void circle_c(Surface& dst, const Geometry& g, const RopPair& rp) {
    switch (rp.mode) {
        case RopPair::Store:
            circle_t<F, RopPair::Store, Odd>(dst.data(), dst.stride(), g, rp.a, rp.x);
            break;
        case RopPair::Xor:
            circle_t<F, RopPair::Xor, Odd>(dst.data(), dst.stride(), g, rp.a, rp.x);
            break;
        case RopPair::General:
            circle_t<F, RopPair::General, Odd>(dst.data(), dst.stride(), g, rp.a, rp.x);
            break;
        case RopPair::Noop:
            break;
    }
}

template <Format F>
void outline_f(Surface& dst, const Geometry& g, const RopPair& rp, const Sweep* sw) {
    if (sw && sw->kind != Sweep::Full)
        outline_c<F>(dst, g, rp, InSweep(*sw));
    else if (g.W != g.H)
        outline_c<F>(dst, g, rp, AllPixels{});
    else if (g.W & 1)
        circle_c<F, true>(dst, g, rp);
    else
        circle_c<F, false>(dst, g, rp);
}

void outline(Surface& dst, const Geometry& g, const RopPair& rp, const Sweep* sw = nullptr) {
    switch (dst.format()) {
        case Format::Mono1:
            outline_f<Format::Mono1>(dst, g, rp, sw);
            break;
        case Format::Index8:
            outline_f<Format::Index8>(dst, g, rp, sw);
            break;
        case Format::Xrgb32:
            outline_f<Format::Xrgb32>(dst, g, rp, sw);
            break;
    }
}

// ---- fill

// A square root with no errno check in the way (the argument is never negative).
inline double root(double x) {
#if defined(__SSE2__)
    const __m128d v = _mm_set_sd(x);
    return _mm_cvtsd_f64(_mm_sqrt_sd(v, v));
#else
    return std::sqrt(x);
#endif
}

// The rows' umax for doubled offsets v = v0, v0 - 2, ... (n of them, v >= 0):
// the largest u of the row's parity with u^2 H^2 <= W^2 (H^2 - v^2), or a
// negative number. Estimates first (independent square roots that overlap
// in the pipeline), then each made exact.
[[gnu::always_inline]] inline void rows_umax(const Geometry& g, double inv_h, int64_t v0, int n,
                                             int64_t* out) {
    for (int k = 0; k < n; ++k) {
        const int64_t v = v0 - 2 * k;
        out[k] = static_cast<int64_t>(root(static_cast<double>(g.W2 * (g.H2 - v * v))) * inv_h);
    }
    for (int k = 0; k < n; ++k) {
        const int64_t v = v0 - 2 * k, lim = g.W2 * (g.H2 - v * v);
        int64_t u = out[k];
        u -= (u ^ (g.W - 1)) & 1;
        while ((u + 2) * (u + 2) * g.H2 <= lim) u += 2;
        while (u >= 0 && u * u * g.H2 > lim) u -= 2;
        out[k] = u;
    }
}

namespace portable {
#define ELLIPSE_MASKED 0
#include "ellipse_fill_impl.h"
#undef ELLIPSE_MASKED
}  // namespace portable

#if ELLIPSE_AVX512
#pragma GCC push_options
#pragma GCC target("avx2,avx512f,avx512bw,avx512vl,bmi,bmi2")
namespace avx512 {
#define ELLIPSE_MASKED 1
#include "ellipse_fill_impl.h"
#undef ELLIPSE_MASKED
}  // namespace avx512
#pragma GCC pop_options

bool g_avx512_allowed = true;
bool have_avx512() {
    static const bool yes = __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("bmi2");
    return yes && g_avx512_allowed;
}
#endif

template <Format F>
void fill_any(Surface& dst, const Rect& box, const Geometry& g, const RopPair& brush,
              const RopPair* pen, const Rect* vis) {
#if ELLIPSE_AVX512
    if (F != Format::Mono1 && have_avx512()) return avx512::fill_f<F>(dst, box, g, brush, pen, vis);
#endif
    portable::fill_f<F>(dst, box, g, brush, pen, vis);
}

// The and/xor pair a solid paint writes with, as the fill plan works it out
// (bits outside the planes kept; a 16-colour display on 8-bit pixels holds
// no bits outside its planes, so storing all of its planes is a store).
// False for patterns.
bool solid_pair(const Paint& paint, Format f, RopPair& out) {
    static const Pattern black = Pattern::solid_pixel(0);
    const Pattern& pat = paint.pattern ? *paint.pattern : black;
    if (!pat.solid || pat.transparent) return false;
    const uint32_t fm = format_mask(f), planes = paint.planes & fm;
    const uint32_t code = paint.rop.code;
    const uint32_t m0 = (code & 1) ? ~0u : 0u, m1 = (code & 2) ? ~0u : 0u;
    const uint32_t m2 = (code & 4) ? ~0u : 0u, m3 = (code & 8) ? ~0u : 0u;
    const uint32_t pv = pat.px[0];
    const uint32_t xv = ((pv & m2) | (~pv & m0)) & planes;
    const uint32_t av = (((pv & (m2 ^ m3)) | (~pv & (m0 ^ m1))) & planes) | ~planes;
    const bool store = (av & fm & (f == Format::Index8 ? planes : ~0u)) == 0;
    const bool flip = (av & fm) == fm;
    out.a = f == Format::Xrgb32 ? av : av & fm;
    out.x = xv;
    out.mode = flip    ? (xv == 0 ? RopPair::Noop : RopPair::Xor)
               : store ? RopPair::Store
                       : RopPair::General;
    return true;
}

}  // namespace

void allow_ellipse_avx512(bool on) {
#if ELLIPSE_AVX512
    g_avx512_allowed = on;
#else
    (void)on;
#endif
}

bool arc_direct(Surface& dst, const Rect& box0, const Sweep& sw, const LinePen& pen,
                const Region* clip) {
    if (!fast_paths()) return false;
    const Rect box = box0.normalized();
    if (box.empty()) return true;
    if (!dst.bounds().contains(box) || (clip && !clip->contains(box))) return false;
    if (box.width() >= 32768 || box.height() >= 32768) return false;
    const RopPair rp = rop_pair(pen.rop, pen.color, dst.format());
    outline(dst, Geometry(box), rp, &sw);
    return true;
}

bool ellipse_direct(Surface& dst, const Rect& box0, const ShapeStyle& st, const Region* clip) {
    if (!fast_paths() || (!st.brush && !st.pen)) return false;
    const Rect box = box0.normalized();
    if (box.empty()) return true;
    // What may be drawn on: the surface, cut to the clip when that is one rectangle.
    Rect vis = dst.bounds();
    const bool one_rect = !clip || clip->rect_count() == 1;
    if (clip && one_rect) vis = vis.intersected(clip->bounds());
    const bool inside =
        one_rect ? vis.contains(box) : dst.bounds().contains(box) && clip->contains(box);
    if (!inside) {
        if (!one_rect) return false;
        if (vis.intersected(box).empty()) return true;
    }
    if (static_cast<int64_t>(box.right) - box.left >= 32768 ||
        static_cast<int64_t>(box.bottom) - box.top >= 32768)
        return false;
    const Format f = dst.format();
    // (Built in place: a copied RopPair is reloaded whole from two fresh
    // stores, which stalls store forwarding.)
    const RopPair pen = st.pen ? rop_pair(st.pen->rop, st.pen->color, f) : RopPair{};
    RopPair brush;
    if (st.brush) {
        if (!solid_pair(*st.brush, f, brush)) return false;
    } else {
        brush.mode = RopPair::Noop;
    }
    const Geometry g(box);
    if (brush.mode == RopPair::Noop) {
        if (!st.pen) return true;
        if (inside) {
            outline(dst, g, pen);
            return true;
        }
    }
    // Rows: fills, and outlines that need clipping (cut row by row).
    const RopPair* pp = st.pen ? &pen : nullptr;
    const Rect cut = vis;  // (a copy, so that vis above can stay in registers)
    const Rect* vp = inside ? nullptr : &cut;
    switch (f) {
        case Format::Mono1:
            fill_any<Format::Mono1>(dst, box, g, brush, pp, vp);
            break;
        case Format::Index8:
            fill_any<Format::Index8>(dst, box, g, brush, pp, vp);
            break;
        case Format::Xrgb32:
            fill_any<Format::Xrgb32>(dst, box, g, brush, pp, vp);
            break;
    }
    return true;
}

}  // namespace raster::detail
