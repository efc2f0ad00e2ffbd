// Stretch blits (see stretch.h). The visible part of the destination is
// worked out first; the source is resampled into a temporary surface of that
// size in the source's own format (tables of source columns per destination
// column, rows resampled once and repeated by copy), then drawn with bit_blt.
#include "stretch.h"

#include <cstring>
#include <vector>

#include "fastpath.h"
#include "reference.h"

namespace raster {

namespace {

// One axis: destination [d0, d0+n) from source [s0, s0+m) (both normalised), mirrored or not.
struct Axis {
    int d0 = 0, n = 0;  // destination start and length
    int s0 = 0, m = 0;  // source start and length
    bool mirror = false;
    int limit = 0;  // source surface size along this axis

    // Source pixels of destination index i (absolute source coordinates), clamped to the surface.
    // Returns false when the first of them lies outside the surface.
    // With `lead_only` (Delete mode) just the first source pixel, which for a
    // mirrored axis is the last of the range.
    bool range(int i, int* first, int* count, bool lead_only = false) const {
        long f, c;
        detail::stretch_range(i - d0, n, m, &f, &c);
        long lo, hi;  // absolute, half-open
        if (!mirror) {
            lo = s0 + f, hi = s0 + f + c;
            if (lo < 0 || lo >= limit) return false;
        } else {
            hi = s0 + m - f, lo = hi - c;
            if (hi - 1 < 0 || hi - 1 >= limit) return false;
        }
        if (lead_only) {
            *first = static_cast<int>(mirror ? hi - 1 : lo);
            *count = 1;
            return true;
        }
        lo = std::max(lo, 0L), hi = std::min(hi, static_cast<long>(limit));
        *first = static_cast<int>(lo);
        *count = static_cast<int>(hi - lo);
        return true;
    }
};

Axis make_axis(int dpos, int dext, int spos, int sext, int limit) {
    Axis a;
    a.d0 = dext < 0 ? dpos + dext : dpos;
    a.n = dext < 0 ? -dext : dext;
    a.s0 = sext < 0 ? spos + sext : spos;
    a.m = sext < 0 ? -sext : sext;
    a.mirror = (dext < 0) != (sext < 0);
    a.limit = limit;
    return a;
}

// Destination indices [lo, hi) of the axis, within [0, size) of the
// destination surface, whose first source pixel exists.
void valid_span(const Axis& a, int size, int* lo, int* hi) {
    int f, c;
    // The valid indices form one run (the mapping is monotonic): find its ends.
    const long end = std::min(static_cast<long>(a.d0) + a.n, static_cast<long>(size));
    long i = std::max(a.d0, 0);
    while (i < end && !a.range(static_cast<int>(i), &f, &c)) ++i;
    long j = end;
    while (j > i && !a.range(static_cast<int>(j - 1), &f, &c)) --j;
    *lo = static_cast<int>(i);
    *hi = static_cast<int>(std::max(i, j));
}

// Resamples one source row into out (w pixels of the source format).
// One byte (0 or 1) per bit of a Mono1 byte, leftmost pixel first in memory.
struct Unpack {
    uint64_t t[256];
    Unpack() {
        for (int b = 0; b < 256; ++b) {
            uint64_t w = 0;
            for (int j = 0; j < 8; ++j) w |= static_cast<uint64_t>((b >> (7 - j)) & 1) << (8 * j);
            t[b] = w;
        }
    }
};

template <Format F, StretchMode M>
void row_resample(const uint8_t* src, int sw, const int* first, const int* count, int w,
                  uint8_t* out) {
    if constexpr (F == Format::Mono1) {
        // Unpack the row to a byte per pixel, resample those, pack 8 at a time.
        static const Unpack unpack;
        thread_local std::vector<uint8_t> u;
        const int nb = (sw + 7) >> 3;
        if (u.size() < static_cast<size_t>(nb) * 8) u.resize(static_cast<size_t>(nb) * 8);
        for (int b = 0; b < nb; ++b)
            std::memcpy(&u[static_cast<size_t>(b) * 8], &unpack.t[src[b]], 8);
        const uint8_t* px = u.data();
        int i = 0;
        if constexpr (M == StretchMode::Delete) {
            for (; i + 8 <= w; i += 8) {
                const int* f = first + i;
                out[i >> 3] = static_cast<uint8_t>(px[f[0]] << 7 | px[f[1]] << 6 | px[f[2]] << 5 |
                                                   px[f[3]] << 4 | px[f[4]] << 3 | px[f[5]] << 2 |
                                                   px[f[6]] << 1 | px[f[7]]);
            }
        }
        unsigned acc = 0;
        for (; i < w; ++i) {
            unsigned v = px[first[i]];
            if constexpr (M != StretchMode::Delete)
                for (int k = 1; k < count[i]; ++k) {
                    if constexpr (M == StretchMode::And)
                        v &= px[first[i] + k];
                    else
                        v |= px[first[i] + k];
                }
            acc = (acc << 1) | v;
            if ((i & 7) == 7) out[i >> 3] = static_cast<uint8_t>(acc), acc = 0;
        }
        if (w & 7) out[w >> 3] = static_cast<uint8_t>(acc << (8 - (w & 7)));
    } else {
        using T = std::conditional_t<F == Format::Index8, uint8_t, uint32_t>;
        const T* s = reinterpret_cast<const T*>(src);
        T* o = reinterpret_cast<T*>(out);
        for (int i = 0; i < w; ++i) {
            T v = s[first[i]];
            if constexpr (M != StretchMode::Delete)
                for (int k = 1; k < count[i]; ++k) {
                    if constexpr (M == StretchMode::And)
                        v &= s[first[i] + k];
                    else
                        v |= s[first[i] + k];
                }
            o[i] = v;
        }
    }
}

using Resample = void (*)(const uint8_t*, int, const int*, const int*, int, uint8_t*);

template <Format F>
Resample pick_mode(StretchMode m) {
    switch (m) {
        case StretchMode::And:
            return row_resample<F, StretchMode::And>;
        case StretchMode::Or:
            return row_resample<F, StretchMode::Or>;
        default:
            return row_resample<F, StretchMode::Delete>;
    }
}

Resample pick(Format f, StretchMode m) {
    switch (f) {
        case Format::Mono1:
            return pick_mode<Format::Mono1>(m);
        case Format::Index8:
            return pick_mode<Format::Index8>(m);
        default:
            return pick_mode<Format::Xrgb32>(m);
    }
}

}  // namespace

void stretch_blt(Surface& dst, const Extent& d, const Surface& src, const Extent& s,
                 const BlitOp& op, StretchMode mode, const Region* clip) {
    if (!fast_paths()) return reference::stretch_blt(dst, d, src, s, op, mode, clip);
    if (d.w == 0 || d.h == 0 || s.w == 0 || s.h == 0) return;
    if (!rop3_uses_source(op.rop)) {
        Rect r = Rect{d.x, d.y, d.x + d.w, d.y + d.h}.normalized();
        return bit_blt(dst, r, nullptr, Point{}, op, clip);
    }
    const Axis ax = make_axis(d.x, d.w, s.x, s.w, src.width());
    const Axis ay = make_axis(d.y, d.h, s.y, s.h, src.height());
    int x0, x1, y0, y1;
    valid_span(ax, dst.width(), &x0, &x1);
    valid_span(ay, dst.height(), &y0, &y1);
    Rect vis = Rect{x0, y0, x1, y1}.intersected(dst.bounds());
    if (clip) vis = vis.intersected(clip->bounds());
    if (vis.empty()) return;

    const int w = vis.width(), h = vis.height();
    // Scratch kept from call to call: a stretch allocates nothing once the
    // buffers have grown to its size.
    thread_local std::vector<int> cf, cc;
    thread_local std::vector<uint8_t> tmp_bits, line;
    cf.resize(static_cast<size_t>(w));
    cc.resize(static_cast<size_t>(w));
    const bool lead = mode == StretchMode::Delete;
    bool shrinks_x = false;
    for (int i = 0; i < w; ++i) {
        ax.range(vis.left + i, &cf[i], &cc[i], lead);
        shrinks_x |= cc[i] > 1;
    }
    const int tmp_stride = default_stride(src.format(), w);
    tmp_bits.resize(static_cast<size_t>(tmp_stride) * static_cast<size_t>(h));
    Surface tmp = Surface::wrap(tmp_bits.data(), w, h, tmp_stride, src.format());
    line.resize(static_cast<size_t>(tmp_stride) + 8);
    // Columns are combined only where some are removed; rows are combined below.
    const Resample resample = pick(src.format(), shrinks_x ? mode : StretchMode::Delete);
    const size_t row_bytes = static_cast<size_t>(tmp.stride());
    int prev_first = -1, prev_count = -1;
    for (int j = 0; j < h; ++j) {
        int rf = 0, rc = 1;
        ay.range(vis.top + j, &rf, &rc, lead);
        uint8_t* out = tmp.row(j);
        if (rf == prev_first && rc == prev_count) {  // same source rows as the row above
            std::memcpy(out, tmp.row(j - 1), row_bytes);
            continue;
        }
        prev_first = rf, prev_count = rc;
        resample(src.row(rf), src.width(), cf.data(), cc.data(), w, out);
        for (int k = 1; k < rc; ++k) {
            resample(src.row(rf + k), src.width(), cf.data(), cc.data(), w, line.data());
            if (mode == StretchMode::And)
                for (size_t b = 0; b < row_bytes; ++b) out[b] &= line[b];
            else
                for (size_t b = 0; b < row_bytes; ++b) out[b] |= line[b];
        }
    }
    BlitOp o = op;
    bit_blt(dst, vis, &tmp, Point{0, 0}, o, clip);
}

}  // namespace raster
