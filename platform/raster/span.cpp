// Span and rectangle fills (see span.h for how a fill is planned).
#include "span.h"

#include <cstring>

#include "fastpath.h"
#include "reference.h"
#include "rop3_rows.h"
#include "simd.h"

namespace raster {
namespace detail {

using Kind = FillPlan::Kind;

// n bytes at d with a 32-byte periodic and/xor pattern (phase 0 at d).
template <Kind K>
static inline void bytes_op(uint8_t* d, size_t n, const uint8_t* a, const uint8_t* x) {
    using simd::v2;
    size_t i = 0;
    if (n >= 32) {
        const v2 x0 = simd::ld(x), x1 = simd::ld(x + 16);
        const v2 a0 = simd::ld(a), a1 = simd::ld(a + 16);
        for (; i + 32 <= n; i += 32) {
            if constexpr (K == Kind::Store) {
                simd::st(d + i, x0);
                simd::st(d + i + 16, x1);
            } else if constexpr (K == Kind::Xor) {
                simd::st(d + i, simd::ld(d + i) ^ x0);
                simd::st(d + i + 16, simd::ld(d + i + 16) ^ x1);
            } else {
                simd::st(d + i, (simd::ld(d + i) & a0) ^ x0);
                simd::st(d + i + 16, (simd::ld(d + i + 16) & a1) ^ x1);
            }
        }
    }
    for (; i + 8 <= n; i += 8) {
        const uint64_t xw = simd::ld8(x + (i & 31)), aw = simd::ld8(a + (i & 31));
        if constexpr (K == Kind::Store) simd::st8(d + i, xw);
        else if constexpr (K == Kind::Xor) simd::st8(d + i, simd::ld8(d + i) ^ xw);
        else simd::st8(d + i, (simd::ld8(d + i) & aw) ^ xw);
    }
    for (; i < n; ++i) {
        if constexpr (K == Kind::Store) d[i] = x[i & 31];
        else if constexpr (K == Kind::Xor) d[i] ^= x[i & 31];
        else d[i] = static_cast<uint8_t>((d[i] & a[i & 31]) ^ x[i & 31]);
    }
}

// The 32 bytes of and/xor a row of the tile makes starting at tile column `rot`.

void make_row32(const FillPlan& p, int ry, int rot, Row32& out) {
    if (p.format == Format::Xrgb32) {
        for (int j = 0; j < 8; ++j) {
            std::memcpy(out.a + 4 * j, &p.a[ry][rot + j], 4);
            std::memcpy(out.x + 4 * j, &p.x[ry][rot + j], 4);
        }
    } else {
        for (int j = 0; j < 32; ++j) {
            out.a[j] = static_cast<uint8_t>(p.a[ry][rot + (j & 7)]);
            out.x[j] = static_cast<uint8_t>(p.x[ry][rot + (j & 7)]);
        }
    }
}

template <Kind K>
static void row_bytes(const FillPlan& p, uint8_t* r, int y, int x0, int x1, const Row32* rows) {
    const int bpp = p.format == Format::Xrgb32 ? 4 : 1;
    size_t n = static_cast<size_t>(x1 - x0) * bpp;
    uint8_t* d = r + static_cast<size_t>(x0) * bpp;
    if (p.solid) {
        if constexpr (K == Kind::Store) {
            const uint32_t v = p.x[0][0];
            if (bpp == 1 || v == (v & 0xFF) * 0x01010101u) return simd::fill8(d, v & 0xFF, n);
            return simd::fill32(d, n / 4, v);
        }
        bytes_op<K>(d, n, p.solid_row.a, p.solid_row.x);
        return;
    }
    const int ry = (y - p.origin.y) & 7;
    if (rows) return bytes_op<K>(d, n, rows[ry].a, rows[ry].x);
    Row32 w;
    make_row32(p, ry, (x0 - p.origin.x) & 7, w);
    bytes_op<K>(d, n, w.a, w.x);
}

static inline uint8_t mono_byte(const uint32_t* t) {
    uint8_t b = 0;
    for (int j = 0; j < 8; ++j) b = static_cast<uint8_t>(b | ((t[j] & 1) << (7 - j)));
    return b;
}

static void row_mono1(const FillPlan& p, uint8_t* r, int y, int x0, int x1, const Row32*) {
    int ry = p.solid ? 0 : (y - p.origin.y) & 7;
    // Byte-aligned rotation: the bit for pixel 8k + j is tile column (j - ox) & 7.
    int rot = (-p.origin.x) & 7;
    const uint8_t a = mono_byte(&p.a[ry][rot]), x = mono_byte(&p.x[ry][rot]);
    int b0 = x0 >> 3, b1 = (x1 - 1) >> 3;
    uint8_t lm = static_cast<uint8_t>(0xFFu >> (x0 & 7));
    uint8_t rm = static_cast<uint8_t>(0xFFu << (7 - ((x1 - 1) & 7)));
    auto edge = [&](uint8_t* d, uint8_t m) {
        uint8_t v = static_cast<uint8_t>((*d & a) ^ x);
        *d = static_cast<uint8_t>((v & m) | (*d & ~m));
    };
    if (b0 == b1) {
        edge(r + b0, lm & rm);
        return;
    }
    edge(r + b0, lm);
    edge(r + b1, rm);
    size_t n = static_cast<size_t>(b1 - b0 - 1);
    if (n == 0) return;
    uint8_t aw[32], xw[32];
    std::memset(aw, a, 32);
    std::memset(xw, x, 32);
    switch (p.kind) {
        case Kind::Store: std::memset(r + b0 + 1, x, n); break;
        case Kind::Xor: bytes_op<Kind::Xor>(r + b0 + 1, n, aw, xw); break;
        default: bytes_op<Kind::AndXor>(r + b0 + 1, n, aw, xw); break;
    }
}

// A solid rectangle on a 1-bit surface: the edge masks and bytes worked out
// once, then per row two edge bytes and one run of whole bytes.
static void mono_solid_rect(Surface& dst, const Rect& c, const FillPlan& p) {
    const uint8_t a = (p.a[0][0] & 1) ? 0xFF : 0x00, x = (p.x[0][0] & 1) ? 0xFF : 0x00;
    const int b0 = c.left >> 3, b1 = (c.right - 1) >> 3;
    uint8_t lm = static_cast<uint8_t>(0xFFu >> (c.left & 7));
    const uint8_t rm = static_cast<uint8_t>(0xFFu << (7 - ((c.right - 1) & 7)));
    if (b0 == b1) lm &= rm;
    const size_t n = b1 > b0 ? static_cast<size_t>(b1 - b0 - 1) : 0;
    auto edge = [a, x](uint8_t* d, uint8_t m) {
        const uint8_t v = static_cast<uint8_t>((*d & a) ^ x);
        *d = static_cast<uint8_t>((v & m) | (*d & ~m));
    };
    alignas(16) uint8_t aw[32], xw[32];
    std::memset(aw, a, 32);
    std::memset(xw, x, 32);
    uint8_t* r = dst.row(c.top);
    if (p.kind == Kind::Store) {
        // One store of whole bytes per row; the edge bytes are merged
        // beforehand and stored over it.
        const size_t nb = static_cast<size_t>(b1 - b0 + 1);
        for (int y = c.top; y < c.bottom; ++y, r += dst.stride()) {
            const uint8_t e0 = static_cast<uint8_t>((x & lm) | (r[b0] & ~lm));
            const uint8_t e1 = static_cast<uint8_t>((x & rm) | (r[b1] & ~rm));
            simd::fill8(r + b0, x, nb);
            r[b1] = e1;
            r[b0] = e0;  // last: when b0 == b1, lm already holds both edges
        }
        return;
    }
    for (int y = c.top; y < c.bottom; ++y, r += dst.stride()) {
        edge(r + b0, lm);
        if (b1 == b0) continue;
        edge(r + b1, rm);
        switch (p.kind) {
            case Kind::Nop:
                break;
            case Kind::Store:
                std::memset(r + b0 + 1, x, n);
                break;
            case Kind::Xor:
                bytes_op<Kind::Xor>(r + b0 + 1, n, aw, xw);
                break;
            case Kind::AndXor:
                bytes_op<Kind::AndXor>(r + b0 + 1, n, aw, xw);
                break;
        }
    }
}

// RowFn's last argument, when not null, is the 8 rows of the tile already laid
// out for spans starting at x0's column (rectangle fills work them out once).

// Opaque patterns on 8- and 32-bit surfaces: the ROP3 kernel of the fill's
// ROP2 (source unused) over the pattern rows laid out in prepare().
static void row_rop3(const FillPlan& p, uint8_t* r, int y, int x0, int x1, const Row32*) {
    const int bpp = p.format == Format::Xrgb32 ? 4 : 1;
    const uint8_t* pr = p.prow[(y - p.origin.y) & 7] + static_cast<size_t>((x0 - p.origin.x) & 7) * bpp;
    p.kernel(r + static_cast<size_t>(x0) * bpp, nullptr, pr, static_cast<size_t>(x1 - x0) * bpp, p.pmask);
}

static RowFn choose(const FillPlan& p) {
    const Format f = p.format;
    const Kind k = p.kind;
    if (k == Kind::Nop) return nullptr;
    if (p.kernel) return row_rop3;
    switch (f) {
        case Format::Mono1: return row_mono1;
        case Format::Index8:
        case Format::Xrgb32:
            return k == Kind::Store ? row_bytes<Kind::Store>
                   : k == Kind::Xor ? row_bytes<Kind::Xor>
                                    : row_bytes<Kind::AndXor>;
    }
    return nullptr;
}

void FillPlan::prepare(Format f, const Paint& paint) {
    format = f;
    origin = paint.origin;
    static const Pattern black = Pattern::solid_pixel(0);
    const Pattern& pat = paint.pattern ? *paint.pattern : black;
    const uint32_t planes = paint.planes & format_mask(f);
    const uint32_t m0 = (paint.rop.code & 1) ? ~0u : 0u, m1 = (paint.rop.code & 2) ? ~0u : 0u;
    const uint32_t m2 = (paint.rop.code & 4) ? ~0u : 0u, m3 = (paint.rop.code & 8) ? ~0u : 0u;
    solid = pat.solid && !pat.transparent;
    const uint32_t fm = format_mask(f);
    bool store = true, flip = true, no_x = true;
    // A solid pattern needs one pixel (its first, copied along row 0), a pattern all 64.
    const int rows = solid ? 1 : 8, cols = solid ? 1 : 8;
    for (int ty = 0; ty < rows; ++ty) {
        for (int tx = 0; tx < cols; ++tx) {
            uint32_t pv = pat.px[ty * 8 + tx];
            uint32_t xv = ((pv & m2) | (~pv & m0)) & planes;
            // Bits outside the planes (and the unused byte of Xrgb32) are kept.
            uint32_t av = (((pv & (m2 ^ m3)) | (~pv & (m0 ^ m1))) & planes) | ~planes;
            if (pat.transparent && !((pat.mask[ty] >> (7 - tx)) & 1)) av = ~0u, xv = 0;
            // A 16-colour display on 8-bit pixels never holds bits outside
            // its planes (the kernels mask their results): a fill that stores
            // in every plane there is a plain store.
            store &= (av & fm & (f == Format::Index8 ? planes : ~0u)) == 0;
            flip &= (av & fm) == fm;
            no_x &= xv == 0;
            a[ty][tx] = a[ty][tx + 8] = av;
            x[ty][tx] = x[ty][tx + 8] = xv;
        }
    }
    if (solid)
        for (int tx = 1; tx < 16; ++tx) a[0][tx] = a[0][0], x[0][tx] = x[0][0];
    kind = flip ? (no_x ? Kind::Nop : Kind::Xor) : store ? Kind::Store : Kind::AndXor;
    if (solid && kind != Kind::Store) make_row32(*this, 0, 0, solid_row);
    kernel = nullptr;
    if (!pat.transparent && f != Format::Mono1 && kind != Kind::Nop && !(solid && kind == Kind::Store)) {
        // The ROP3 with the same truth table, S left out: bit (p, s, d) = ROP2 bit (p, d).
        uint8_t code = 0;
        for (int i = 0; i < 8; ++i)
            if ((paint.rop.code >> (((i >> 2) & 1) << 1 | (i & 1))) & 1) code = static_cast<uint8_t>(code | (1u << i));
        kernel = rop3_row(code, planes != fm);
        const int bpp = f == Format::Xrgb32 ? 4 : 1;
        for (int ty = 0; ty < 8; ++ty) {
            uint8_t* o = prow[ty];
            if (bpp == 1) {
                for (int i = 0; i < 8; ++i) o[i] = static_cast<uint8_t>(pat.px[ty * 8 + i]);
                for (int k = 8; k < 96; k += 8) std::memcpy(o + k, o, 8);
            } else {
                uint32_t w[8];
                for (int i = 0; i < 8; ++i) w[i] = pat.px[ty * 8 + i] & fm;
                for (int k = 0; k < 96; k += 32) std::memcpy(o + k, w, 32);
            }
        }
        for (int i = 0; i < 32; ++i)
            pmask[i] = static_cast<uint8_t>(f == Format::Xrgb32 ? planes >> (8 * (i & 3)) : planes);
    }
}

RowFn row_fn(const FillPlan& p) { return choose(p); }

void FillPlan::row(Surface& dst, int y, int x0, int x1) const {
    if (RowFn fn = choose(*this)) fn(*this, dst.row(y), y, x0, x1, nullptr);
}

}  // namespace detail


// Unclipped solid spans on 8- and 32-bit surfaces: the stores in line
// (Bpp 4 with Bytes: a colour whose four bytes are equal, stored as bytes).
template <int Bpp, bool Bytes>
static void solid_spans(Surface& dst, uint32_t v, const Span* s, size_t n) {
    const int w = dst.width(), h = dst.height();
    for (size_t i = 0; i < n; ++i) {
        const int y = s[i].y, x0 = std::max(s[i].x0, 0), x1 = std::min(s[i].x1, w);
        if (x1 <= x0 || y < 0 || y >= h) continue;
        uint8_t* d = dst.row(y) + static_cast<size_t>(x0) * Bpp;
        const size_t k = static_cast<size_t>(x1 - x0);
        if constexpr (Bytes) simd::fill8(d, static_cast<uint8_t>(v), k * Bpp);
        else simd::fill32(d, k, v);
    }
}

static void run_spans(Surface& dst, const detail::FillPlan& plan, const Span* s, size_t n,
                      const Region* clip) {
    detail::RowFn fn = detail::choose(plan);
    if (!fn) return;
    if (!clip && plan.solid && plan.kind == detail::FillPlan::Kind::Store && plan.format != Format::Mono1) {
        const uint32_t v = plan.x[0][0];
        if (plan.format == Format::Index8) return solid_spans<1, true>(dst, v, s, n);
        if (v == (v & 0xFF) * 0x01010101u) return solid_spans<4, true>(dst, v, s, n);
        return solid_spans<4, false>(dst, v, s, n);
    }
    const Rect b = dst.bounds();
    for (size_t i = 0; i < n; ++i) {
        int y = s[i].y, x0 = std::max(s[i].x0, 0), x1 = std::min(s[i].x1, b.right);
        if (x1 <= x0 || y < 0 || y >= b.bottom) continue;
        if (!clip) {
            fn(plan, dst.row(y), y, x0, x1, nullptr);
        } else {
            clip_span(*clip, y, x0, x1, [&](int a, int c) { fn(plan, dst.row(y), y, a, c, nullptr); });
        }
    }
}

void fill_spans(Surface& dst, const Span* spans, size_t n, const Paint& paint, const Region* clip) {
    if (!fast_paths()) return reference::fill_spans(dst, spans, n, paint, clip);
    detail::FillPlan plan;
    plan.prepare(dst.format(), paint);
    run_spans(dst, plan, spans, n, clip);
}

// f for each part of `area` the clip leaves (the whole area when the clip
// holds it), top to bottom.
template <class F>
static void each_visible(const Rect& area, const Region* clip, F&& f) {
    if (!clip || clip->contains(area)) return f(area);
    for (const Rect& c : *clip) {
        if (c.bottom <= area.top) continue;
        if (c.top >= area.bottom) break;
        const Rect k = c.intersected(area);
        if (!k.empty()) f(k);
    }
}

void fill_rect(Surface& dst, const Rect& r, const Paint& paint, const Region* clip) {
    if (!fast_paths()) return reference::fill_rect(dst, r, paint, clip);
    Rect area = r.intersected(dst.bounds());
    if (area.empty()) return;
    detail::FillPlan plan;
    plan.prepare(dst.format(), paint);
    detail::RowFn fn = detail::choose(plan);
    if (!fn) return;
    detail::Row32 rows[8];
    if (plan.solid && plan.format == Format::Mono1)
        return each_visible(area, clip, [&](const Rect& k) { detail::mono_solid_rect(dst, k, plan); });
    if (plan.solid && plan.kind == detail::FillPlan::Kind::Store) {
        // Solid colour: one run of stores per row (or per block), nothing else.
        const uint32_t v = plan.x[0][0];
        const bool bytes = plan.format == Format::Index8 || v == (v & 0xFF) * 0x01010101u;
        const int bpp = plan.format == Format::Xrgb32 ? 4 : 1;
        auto solid = [&](const Rect& c) {
            uint8_t* row = dst.row(c.top) + static_cast<size_t>(c.left) * bpp;
            const size_t n = static_cast<size_t>(c.width());
            const ptrdiff_t stride = dst.stride();
            uint8_t* const end = row + stride * c.height();
            // The row writer chosen once: short rows in line, long ones as one block.
            if (bytes && n * bpp == static_cast<size_t>(stride) && n * bpp >= 32)  // rows end to end: one run
                simd::fill8_long(row, static_cast<uint8_t>(v), n * bpp * c.height());
            else if (bytes && n * bpp > 64)
                simd::fill8_rows(row, stride, static_cast<uint8_t>(v), n * bpp, c.height());
            else if (bytes)
                for (; row != end; row += stride)
                    simd::fill8(row, static_cast<uint8_t>(v), n * bpp);
            else
                for (; row != end; row += stride) simd::fill32(row, n, v);
        };
        return each_visible(area, clip, solid);
    }
    if (plan.solid && plan.kind == detail::FillPlan::Kind::Xor && plan.format != Format::Mono1) {
        // Solid XOR (the inverting fills): whole rows against the 32-byte pattern.
        const int bpp = plan.format == Format::Xrgb32 ? 4 : 1;
        auto xor_rect = [&](const Rect& c) {
            simd::xor_rows(dst.row(c.top) + static_cast<size_t>(c.left) * bpp, dst.stride(), plan.solid_row.x,
                           static_cast<size_t>(c.width()) * bpp, c.height());
        };
        return each_visible(area, clip, xor_rect);
    }
    auto fill = [&](const Rect& c) {
        const detail::Row32* rp = nullptr;
        if (!plan.solid && !plan.kernel && plan.format != Format::Mono1) {
            for (int ry = 0; ry < 8; ++ry) detail::make_row32(plan, ry, (c.left - plan.origin.x) & 7, rows[ry]);
            rp = rows;
        }
        uint8_t* row = dst.row(c.top);
        for (int y = c.top; y < c.bottom; ++y, row += dst.stride()) fn(plan, row, y, c.left, c.right, rp);
    };
    each_visible(area, clip, fill);
}

FillSink::FillSink(Surface& dst, const Paint& paint, const Region* clip, const Rect* bounds)
    : dst_(dst), paint_(paint), clip_(clip) {
    reference_ = !fast_paths();
    plan_.prepare(dst.format(), paint);
    if (clip_ && bounds && clip_->contains(bounds->intersected(dst.bounds()))) clip_ = nullptr;
    unclipped_ = !clip_;
}

void FillSink::spans(const Span* s, size_t n) {
    if (reference_) return reference::fill_spans(dst_, s, n, paint_, clip_);
    run_spans(dst_, plan_, s, n, unclipped_ ? nullptr : clip_);
}

void CollectSink::spans(const Span* s, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (s[i].x1 > s[i].x0) out.push_back(s[i]);
}

}  // namespace raster
