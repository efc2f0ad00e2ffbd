// Text drawing, the row compositor.
//
// A line of text is drawn in two steps instead of glyph by glyph:
//
//  1. Compose. A block of 1-bit rows covers the text's rows and the part of
//     its width the clip leaves, its left edge rounded down to a multiple of
//     64 pixels so that word k of a row is device pixels X0 + 64k ... The
//     block is stored by columns (all rows of word 0, then of word 1, ...),
//     so that four rows of a glyph's stamp (font_glyphs.h) shift and OR into
//     it as one vector: a glyph costs a few vector operations per four rows,
//     the shift the same for all of them. Stamps start on a four-row grid
//     from the cell top, so the glyphs of a string hit the same vectors and
//     one glyph's store feeds the next glyph's load whole. Underline and
//     strike-out are set as runs of bits. A guard column on the left and a
//     spare one on the right take what hangs over the block's edges.
//  2. Emit. Each clip rectangle's rows are written once: inside the opaque
//     box every pixel takes one of two colours by its bit (the background,
//     or the ROP of the pen on the background), so the box is filled and
//     the glyphs stamped in one pass; elsewhere set bits combine the pen
//     with the destination as d' = (d & A) ^ X. Index8 expands 8 bits into
//     an 8-byte mask through a table; Xrgb32 4 bits into a 16-byte one;
//     Mono1 reverses the bits of each byte back to MSB-first. Zero words of
//     the block are skipped. Where the processor has AVX-512, Index8 and
//     Xrgb32 rows go through masked stores instead (text_rows_avx512.cpp).
//
// Composing ORs the glyphs together, which is what the reference draws only
// when a pixel's second hit changes nothing, (d & A ^ X) & A ^ X = d & A ^ X,
// that is A & X = 0 (copy, and, or, and their relatives). For other ROPs
// (xor, invert) a string whose glyphs or rules overlap goes the per-glyph way.
#include <array>
#include <cstring>

#include "font_glyphs.h"
#include "text_internal.h"

namespace raster {

namespace {

constexpr std::array<uint64_t, 256> make_expand_lsb() {
    std::array<uint64_t, 256> t{};
    for (int m = 0; m < 256; ++m)
        for (int i = 0; i < 8; ++i)
            if (m & (1 << i)) t[m] |= uint64_t{0xFF} << (8 * i);
    return t;
}
constexpr std::array<uint64_t, 256> kExpand8 = make_expand_lsb();

typedef uint32_t v4u __attribute__((vector_size(16)));
constexpr uint32_t bit_word(int m, int i) {
    return (m & (1 << i)) ? ~0u : 0u;
}
constexpr std::array<v4u, 16> make_expand4() {
    std::array<v4u, 16> t{};
    for (int m = 0; m < 16; ++m)
        t[m] = v4u{bit_word(m, 0), bit_word(m, 1), bit_word(m, 2), bit_word(m, 3)};
    return t;
}
constexpr std::array<v4u, 16> kExpand4 = make_expand4();

inline uint64_t ld8(const void* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline void st8(void* p, uint64_t v) {
    std::memcpy(p, &v, 8);
}
inline v4u ld16(const void* p) {
    v4u v;
    std::memcpy(&v, p, 16);
    return v;
}
inline void st16(void* p, v4u v) {
    std::memcpy(p, &v, 16);
}

// Bits of each byte reversed (LSB-first <-> MSB-first), eight bytes at once.
inline uint64_t reverse_bytes_bits(uint64_t v) {
    v = ((v >> 1) & 0x5555555555555555ull) | ((v & 0x5555555555555555ull) << 1);
    v = ((v >> 2) & 0x3333333333333333ull) | ((v & 0x3333333333333333ull) << 2);
    return ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((v & 0x0F0F0F0F0F0F0F0Full) << 4);
}

// ---- the block ----

// Four rows of one column (no helpers returning it: that would be an ABI
// question where AVX is off).
typedef uint64_t v4q __attribute__((vector_size(32)));

struct Block {
    uint64_t* col0 = nullptr;  // word column 0 (the guard column lies before it)
    int rh = 0;                // rows per column
    int words = 0;             // usable columns (the last one a spare)
    int x0 = 0, y0 = 0;        // device position of column 0, row 0
    uint64_t* at(int k, int y) const { return col0 + static_cast<ptrdiff_t>(k) * rh + (y - y0); }
};

constexpr int kMaxBlockWords = 1 << 16;  // 512 KiB; larger text goes the per-glyph way

uint64_t* block_storage(size_t words) {
    thread_local std::vector<uint64_t> buf;
    if (buf.size() < words) buf.resize(words);
    return buf.data();
}

// Zeroes the block by the same four-row vectors the glyphs are ORed with,
// so that each glyph's first load finds a store of its own size to take its
// value from (a load that straddles or splits a pending store waits for it).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void clear_block(uint64_t* p, size_t words) {
    v4q z = {};
    for (size_t i = 0; i < words; i += 4) {
        asm("" ::: "memory");  // a loop of stores, not a call to memset
        std::memcpy(p + i, &z, 32);
    }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void compose_glyphs(const Block& b, const GlyphSet& gs, int x, int y, const char* s, int n,
                    const int* dx) {
    const long lim = 64L * (b.words - 1);
    const ptrdiff_t rh = b.rh;
    uint64_t* const cell = b.at(0, y);  // column 0 at the cell's top row
    int pen = x;
    for (int i = 0; i < n; ++i) {
        const StampGlyph& g = gs.stamps[static_cast<uint8_t>(s[i])];
        const long off = static_cast<long>(pen) + g.left - b.x0;
        if (g.groups && off >= -64 && off < lim) {  // else empty, or wholly outside the block
            const int sh = static_cast<int>(off & 63), rows = 4 * g.groups;
            const uint64_t* src = g.words;
            uint64_t* d0 = cell + (off >> 6) * rh + g.top4;
            uint64_t* d1 = d0 + rh;
            for (int k = 0; k < rows; k += 4) {
                v4q v, w0, w1;
                std::memcpy(&v, src + k, 32);
                std::memcpy(&w0, d0 + k, 32);
                std::memcpy(&w1, d1 + k, 32);
                w0 |= v << sh;
                w1 |= (v >> 1) >> (63 - sh);
                std::memcpy(d0 + k, &w0, 32);
                std::memcpy(d1 + k, &w1, 32);
            }
        }
        pen += dx ? dx[i] : g.advance;
    }
}

// Sets bits [x0, x1) (device x) of rows [top, top + size).
void compose_rule(const Block& b, int x0, int x1, int top, int size) {
    const int a = std::max(x0 - b.x0, 0), e = std::min(x1 - b.x0, 64 * (b.words - 1));
    if (a >= e) return;
    for (int k = a >> 6; k <= (e - 1) >> 6; ++k) {
        uint64_t m = ~0ull;
        if (k == a >> 6) m &= ~0ull << (a & 63);
        if (k == (e - 1) >> 6 && (e & 63)) m &= ~0ull >> (64 - (e & 63));
        for (int y = std::max(top, b.y0); y < std::min(top + size, b.y0 + b.rh); ++y)
            *b.at(k, y) |= m;
    }
}

// Keeps the bits of pixels whose x + y is even (x0 is even).
void grey_block(const Block& b) {
    for (int k = 0; k < b.words; ++k) {
        uint64_t* w = b.at(k, b.y0);
        for (int r = 0; r < b.rh; ++r)
            w[r] &= ((b.y0 + r) & 1) ? 0xAAAAAAAAAAAAAAAAull : 0x5555555555555555ull;
    }
}

// ---- emitters: ink(y, xs, xe) combines the pen where bits are set;
// box(y, xs, xe) writes every pixel, c1 where set and c0 where clear. Both
// cover device x in [xs, xe) of row y.

// The bits of word k that lie inside [b0, b1).
inline uint64_t edge_mask(int k, int b0, int b1) {
    const int lo = 64 * k;
    uint64_t m = ~0ull;
    if (lo < b0) m <<= b0 - lo;
    if (lo + 64 > b1) m &= ~0ull >> (lo + 64 - b1);
    return m;
}

// Walks the bytes of row y's bits that meet [b0, b1) (block bit positions):
// full(k, bits, edge) where the eight pixels of byte k lie inside the
// destination's row (`limit` pixels from the block's left edge), so that they
// may be read and written whole, part(k, bits, edge) pixel by pixel at the
// row's right end. `edge` marks the byte's pixels inside the span. With Ink
// the bits are already cut to the span and words without any are skipped.
template <bool Ink, class Full, class Part>
inline void for_bytes(const Block& b, int y, int b0, int b1, int limit, Full full, Part part) {
    const uint64_t* col = b.at(0, y);
    const int k0 = b0 >> 6, k1 = (b1 - 1) >> 6;
    for (int k = k0; k <= k1; ++k) {
        uint64_t w = col[static_cast<ptrdiff_t>(k) * b.rh];
        const uint64_t e = edge_mask(k, b0, b1);
        if (Ink) {
            w &= e;
            if (!w) continue;
        }
        const int lo = 64 * k;
        const int j0 = std::max(b0 - lo, 0) >> 3, j1 = (std::min(b1 - lo, 64) + 7) >> 3;
        for (int j = j0; j < j1; ++j) {
            const unsigned m = static_cast<unsigned>(w >> (8 * j)) & 0xFF;
            const unsigned em = static_cast<unsigned>(e >> (8 * j)) & 0xFF;
            if (lo + 8 * j + 8 <= limit)
                full(8 * k + j, m, em);
            else
                part(8 * k + j, m, em);
        }
    }
}

template <bool Copy>
struct Index8Emit {
    uint8_t* base;
    ptrdiff_t stride;
    int x0, limit;
    uint8_t a8, x8;
    uint64_t a, x;    // A and X in every byte
    uint64_t c1, c0;  // opaque box colours in every byte

    uint64_t combine(uint64_t d, uint64_t mm) const {
        if (Copy) return (d & ~mm) | (x & mm);
        return (d & ~mm) | (((d & a) ^ x) & mm);
    }
    void ink(const Block& b, int y, int xs, int xe) const {
        uint8_t* row = base + y * stride + x0;
        for_bytes<true>(
            b, y, xs - x0, xe - x0, limit,
            [&](int k, unsigned m, unsigned) {
                uint8_t* d = row + 8 * k;
                st8(d, combine(ld8(d), kExpand8[m]));
            },
            [&](int k, unsigned m, unsigned) {
                uint8_t* d = row + 8 * k;
                for (; m; m &= m - 1) {
                    const int i = __builtin_ctz(m);
                    d[i] = Copy ? x8 : static_cast<uint8_t>((d[i] & a8) ^ x8);
                }
            });
    }
    void box(const Block& b, int y, int xs, int xe) const {
        uint8_t* row = base + y * stride + x0;
        for_bytes<false>(
            b, y, xs - x0, xe - x0, limit,
            [&](int k, unsigned m, unsigned em) {
                const uint64_t e = kExpand8[m], v = (e & c1) | (~e & c0);
                uint8_t* d = row + 8 * k;
                if (em == 0xFF) {
                    st8(d, v);
                } else {
                    const uint64_t keep = kExpand8[em];
                    st8(d, (ld8(d) & ~keep) | (v & keep));
                }
            },
            [&](int k, unsigned m, unsigned em) {
                uint8_t* d = row + 8 * k;
                for (; em; em &= em - 1) {
                    const int i = __builtin_ctz(em);
                    d[i] = static_cast<uint8_t>(((m >> i) & 1) ? c1 : c0);
                }
            });
    }
};

// Every ROP, copy too, goes through d' = (d & A) ^ X so that the unused top
// byte stays as it is (A has it set, X clear).
struct Xrgb32Emit {
    uint8_t* base;
    ptrdiff_t stride;
    int x0, limit;
    uint32_t a, x;
    uint32_t c1, c0;

    v4u combine(v4u d, v4u mm) const { return (d & ~mm) | (((d & a) ^ x) & mm); }
    void ink(const Block& b, int y, int xs, int xe) const {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + y * stride) + x0;
        for_bytes<true>(
            b, y, xs - x0, xe - x0, limit,
            [&](int k, unsigned m, unsigned) {
                uint32_t* d = row + 8 * k;
                if (m & 15) st16(d, combine(ld16(d), kExpand4[m & 15]));
                if (m >> 4) st16(d + 4, combine(ld16(d + 4), kExpand4[m >> 4]));
            },
            [&](int k, unsigned m, unsigned) {
                uint32_t* d = row + 8 * k;
                for (; m; m &= m - 1) {
                    const int i = __builtin_ctz(m);
                    d[i] = (d[i] & a) ^ x;
                }
            });
    }
    void box(const Block& b, int y, int xs, int xe) const {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + y * stride) + x0;
        const v4u v1 = v4u{} + c1, v0 = v4u{} + c0;
        for_bytes<false>(
            b, y, xs - x0, xe - x0, limit,
            [&](int k, unsigned m, unsigned em) {
                uint32_t* d = row + 8 * k;
                const v4u lo = kExpand4[m & 15], hi = kExpand4[m >> 4];
                const v4u klo = kExpand4[em & 15], khi = kExpand4[em >> 4];
                st16(d, (ld16(d) & ~klo) | (((lo & v1) | (~lo & v0)) & klo));
                st16(d + 4, (ld16(d + 4) & ~khi) | (((hi & v1) | (~hi & v0)) & khi));
            },
            [&](int k, unsigned m, unsigned em) {
                uint32_t* d = row + 8 * k;
                for (; em; em &= em - 1) {
                    const int i = __builtin_ctz(em);
                    d[i] = ((m >> i) & 1) ? c1 : c0;
                }
            });
    }
};

// Mono1 rows are MSB-first: a block word, its bytes' bits reversed, is the
// destination's eight bytes at x0 / 8 + 8k. A word is merged whole where
// those bytes lie inside the row (`limit` bytes from x0 / 8), else byte by
// byte.
template <bool Copy>
struct MonoEmit {
    uint8_t* base;
    ptrdiff_t stride;
    int x0, limit;
    uint64_t a, x;    // 0 or ~0 in every byte
    uint64_t c1, c0;  // likewise

    uint64_t combine(uint64_t d, uint64_t m) const {
        if (Copy) return (d & ~m) | (x & m);
        return (d & ~m) | (((d & a) ^ x) & m);
    }
    // put(byte offset, bits, edge), bits and edge MSB-first.
    template <bool Ink, class Put>
    void words(const Block& b, int y, int xs, int xe, Put put) const {
        const int b0 = xs - x0, b1 = xe - x0;
        const uint64_t* col = b.at(0, y);
        uint8_t* row = base + y * stride + (x0 >> 3);
        for (int k = b0 >> 6; k <= (b1 - 1) >> 6; ++k) {
            uint64_t w = col[static_cast<ptrdiff_t>(k) * b.rh];
            const uint64_t e = edge_mask(k, b0, b1);
            if (Ink) {
                w &= e;
                if (!w) continue;
            }
            const uint64_t m = reverse_bytes_bits(w), em = reverse_bytes_bits(e);
            uint8_t* d = row + 8 * k;
            if (8 * k + 8 <= limit) {
                st8(d, put(ld8(d), m, em));
                continue;
            }
            for (int j = 0; j < limit - 8 * k; ++j)
                d[j] = static_cast<uint8_t>(put(d[j], m >> (8 * j), em >> (8 * j)));
        }
    }
    void ink(const Block& b, int y, int xs, int xe) const {
        words<true>(b, y, xs, xe, [&](uint64_t d, uint64_t m, uint64_t) { return combine(d, m); });
    }
    void box(const Block& b, int y, int xs, int xe) const {
        words<false>(b, y, xs, xe, [&](uint64_t d, uint64_t m, uint64_t em) {
            return (d & ~em) | (((m & c1) | (~m & c0)) & em);
        });
    }
};

// Index8 and Xrgb32 through the wide row writers.
struct WideEmit {
    const WideTextRows* k;
    bool index8;
    uint8_t* base;
    ptrdiff_t stride;
    int x0, limit;
    uint32_t a, x, c1, c0;

    BlockRect rect(const Block& b, int y0, int y1, int xs, int xe) const {
        return {b.at(0, y0), b.rh, xs - x0, xe - x0, y1 - y0, limit};
    }
    uint8_t* row(int y) const { return base + y * stride + (index8 ? x0 : 4 * x0); }
    void ink(const Block& b, int y0, int y1, int xs, int xe) const {
        (index8 ? k->index8_ink : k->xrgb32_ink)(row(y0), stride, rect(b, y0, y1, xs, xe), a, x);
    }
    void box(const Block& b, int y0, int y1, int xs, int xe) const {
        (index8 ? k->index8_box : k->xrgb32_box)(row(y0), stride, rect(b, y0, y1, xs, xe), c1, c0);
    }
};

// The portable writers, row by row.
template <class Row>
struct Rows : Row {
    void ink(const Block& b, int y0, int y1, int xs, int xe) const {
        for (int y = y0; y < y1; ++y) Row::ink(b, y, xs, xe);
    }
    void box(const Block& b, int y0, int y1, int xs, int xe) const {
        for (int y = y0; y < y1; ++y) Row::box(b, y, xs, xe);
    }
};

// Each clip rectangle in up to five pieces: the rows above and below the
// opaque box, and the box's rows left of it, in it and right of it.
template <class E>
void emit(const E& e, const Block& b, const ClipList& clips, const Rect& bg) {
    for (const Rect& c : clips) {
        const int l = std::clamp(bg.left, c.left, c.right), r = std::clamp(bg.right, l, c.right);
        const int t = std::clamp(bg.top, c.top, c.bottom), u = std::clamp(bg.bottom, t, c.bottom);
        if (l == r || t == u) {
            e.ink(b, c.top, c.bottom, c.left, c.right);
            continue;
        }
        if (c.top < t) e.ink(b, c.top, t, c.left, c.right);
        if (c.left < l) e.ink(b, t, u, c.left, l);
        e.box(b, t, u, l, r);
        if (r < c.right) e.ink(b, t, u, r, c.right);
        if (u < c.bottom) e.ink(b, u, c.bottom, c.left, c.right);
    }
}

struct RopPair {
    uint32_t a, x;
};
RopPair rop_pair(Rop2 r, uint32_t pen, uint32_t bits) {
    const uint32_t x = apply_rop2(r, pen, 0) & bits;
    const uint32_t a = (apply_rop2(r, pen, ~0u) ^ apply_rop2(r, pen, 0)) & bits;
    return {a, x};
}

}  // namespace

bool draw_text_rows(Surface& dst, const Font& font, int x, int y, const char* s, int n,
                    const int* dx, const TextStyle& st, const ClipList& clips, const Rect& bg,
                    const Layout& lay, const Rect& area) {
    const Format fmt = dst.format();
    const uint32_t bits = fmt == Format::Mono1 ? 1u : fmt == Format::Index8 ? 0xFFu : 0xFFFFFFu;
    const RopPair p = rop_pair(st.rop, st.fg & bits, bits);
    const FontMetrics& m = font.metrics();
    const bool under = m.underline || st.underline, strike = m.strikeout || st.strikeout;
    if ((p.a & p.x) && (lay.overlap || under || strike)) return false;
    const GlyphSet& gs = *font.glyph_set();
    if (!gs.stamped) return false;
    // A string of a character or two costs less glyph by glyph than the
    // block's set-up; with the portable Index8 and Xrgb32 writers the block
    // pays off from about 16 characters.
    const WideTextRows* wide = fmt == Format::Mono1 ? nullptr : wide_text_rows();
    if (n < (wide || fmt == Format::Mono1 ? 3 : 16)) return false;

    // Rows: the whole area (glyphs are composed unclipped in y), with room
    // for the four-row grid on both sides. Columns: the clipped width.
    const Rect cb = clips.bounds();
    Block b;
    b.x0 = cb.left & ~63;
    if (area.height() > 4096) return false;
    b.y0 = y - 4 * ((y - area.top + 7) / 4);  // the cell top on the grid, 4 or more rows down
    b.rh = (area.bottom + 4 - b.y0 + 3) & ~3;
    b.words = (cb.right - b.x0 + 63) / 64 + 1;
    const size_t total = static_cast<size_t>(b.words + 1) * b.rh;
    if (total > kMaxBlockWords) return false;
    uint64_t* store = block_storage(total);
    clear_block(store, total);
    b.col0 = store + b.rh;

    compose_glyphs(b, gs, x, y, s, n, dx);
    if (under || strike) {
        const int x0 = std::min(x, x + lay.advance), x1 = std::max(x, x + lay.advance);
        if (under) compose_rule(b, x0, x1, y + m.ascent + m.underline_pos, m.underline_size);
        if (strike) compose_rule(b, x0, x1, y + m.ascent - m.strikeout_pos, m.strikeout_size);
    }
    if (st.grey) grey_block(b);

    // Inside the opaque box a set bit shows the ROP of the pen on the background.
    const uint32_t c0 = st.bg & bits, c1 = ((c0 & p.a) ^ p.x) & bits;
    const bool copy = st.rop == rop2::CopyPen;
    const ptrdiff_t stride = dst.stride();
    // Pixels (Mono1: bytes) of a destination row from the block's left edge.
    const int limit = dst.width() - b.x0;
    const int mono_limit = static_cast<int>(stride) - (b.x0 >> 3);
    switch (fmt) {
        case Format::Mono1: {
            auto all = [](uint32_t v) { return v ? ~0ull : 0ull; };
            if (copy)
                emit(Rows<MonoEmit<true>>{dst.data(), stride, b.x0, mono_limit, all(p.a), all(p.x),
                                          all(c1), all(c0)},
                     b, clips, bg);
            else
                emit(Rows<MonoEmit<false>>{dst.data(), stride, b.x0, mono_limit, all(p.a), all(p.x),
                                           all(c1), all(c0)},
                     b, clips, bg);
            break;
        }
        case Format::Index8: {
            if (wide) {
                emit(WideEmit{wide, true, dst.data(), stride, b.x0, limit, p.a, p.x, c1, c0}, b,
                     clips, bg);
                break;
            }
            constexpr uint64_t kOnes = 0x0101010101010101ull;
            const uint8_t a8 = static_cast<uint8_t>(p.a), x8 = static_cast<uint8_t>(p.x);
            if (copy)
                emit(Rows<Index8Emit<true>>{dst.data(), stride, b.x0, limit, a8, x8, a8 * kOnes,
                                            x8 * kOnes, c1 * kOnes, c0 * kOnes},
                     b, clips, bg);
            else
                emit(Rows<Index8Emit<false>>{dst.data(), stride, b.x0, limit, a8, x8, a8 * kOnes,
                                             x8 * kOnes, c1 * kOnes, c0 * kOnes},
                     b, clips, bg);
            break;
        }
        case Format::Xrgb32: {
            // The unused top byte stays as it is: A has it set and X clear. Opaque
            // pixels are written whole, top byte clear, as a background fill leaves them.
            const uint32_t a = p.a | 0xFF000000u;
            if (wide)
                emit(WideEmit{wide, false, dst.data(), stride, b.x0, limit, a, p.x, c1, c0}, b,
                     clips, bg);
            else
                emit(Rows<Xrgb32Emit>{dst.data(), stride, b.x0, limit, a, p.x, c1, c0}, b, clips,
                     bg);
            break;
        }
    }
    return true;
}

}  // namespace raster
