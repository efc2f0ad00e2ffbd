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
//     the block are skipped.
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
        for (int y = std::max(top, b.y0); y < std::min(top + size, b.y0 + b.rh); ++y) *b.at(k, y) |= m;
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

// Calls full(k, byte) for each byte k of row y's bits that lies wholly in
// [b0, b1) (block bit positions), part(k, byte, mask) for the partial ones;
// with SkipZero, not for bytes of zero words.
template <bool SkipZero, class Full, class Part>
inline void for_bytes(const Block& b, int y, int b0, int b1, Full full, Part part) {
    const uint64_t* col = b.at(0, y);
    const int k0 = b0 >> 6, k1 = (b1 - 1) >> 6;
    for (int k = k0; k <= k1; ++k) {
        const uint64_t w = col[static_cast<ptrdiff_t>(k) * b.rh];
        if (SkipZero && !w) continue;
        const int lo = 64 * k, hi = lo + 64;
        if (lo >= b0 && hi <= b1) {
            for (int j = 0; j < 8; ++j) full(8 * k + j, static_cast<unsigned>(w >> (8 * j)) & 0xFF);
            continue;
        }
        for (int j = 0; j < 8; ++j) {
            const int p0 = std::max(lo + 8 * j, b0), p1 = std::min(lo + 8 * j + 8, b1);
            if (p0 >= p1) continue;
            const unsigned m = static_cast<unsigned>(w >> (8 * j)) & 0xFF;
            if (p1 - p0 == 8)
                full(8 * k + j, m);
            else
                part(8 * k + j, m, (0xFFu << (p0 & 7)) & (0xFFu >> (8 - (((p1 - 1) & 7) + 1))));
        }
    }
}

template <bool Copy>
struct Index8Emit {
    uint8_t* base;
    ptrdiff_t stride;
    int x0;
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
            b, y, xs - x0, xe - x0,
            [&](int k, unsigned m) {
                uint8_t* d = row + 8 * k;
                st8(d, combine(ld8(d), kExpand8[m]));
            },
            [&](int k, unsigned m, unsigned em) {
                uint8_t* d = row + 8 * k;
                for (m &= em; m; m &= m - 1) {
                    const int i = __builtin_ctz(m);
                    d[i] = Copy ? x8 : static_cast<uint8_t>((d[i] & a8) ^ x8);
                }
            });
    }
    void box(const Block& b, int y, int xs, int xe) const {
        uint8_t* row = base + y * stride + x0;
        for_bytes<false>(
            b, y, xs - x0, xe - x0,
            [&](int k, unsigned m) {
                const uint64_t e = kExpand8[m];
                st8(row + 8 * k, (e & c1) | (~e & c0));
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
    int x0;
    uint32_t a, x;
    uint32_t c1, c0;

    v4u combine(v4u d, v4u mm) const { return (d & ~mm) | (((d & a) ^ x) & mm); }
    void ink(const Block& b, int y, int xs, int xe) const {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + y * stride) + x0;
        for_bytes<true>(
            b, y, xs - x0, xe - x0,
            [&](int k, unsigned m) {
                if (!m) return;
                uint32_t* d = row + 8 * k;
                st16(d, combine(ld16(d), kExpand4[m & 15]));
                st16(d + 4, combine(ld16(d + 4), kExpand4[m >> 4]));
            },
            [&](int k, unsigned m, unsigned em) {
                uint32_t* d = row + 8 * k;
                for (m &= em; m; m &= m - 1) {
                    const int i = __builtin_ctz(m);
                    d[i] = (d[i] & a) ^ x;
                }
            });
    }
    void box(const Block& b, int y, int xs, int xe) const {
        uint32_t* row = reinterpret_cast<uint32_t*>(base + y * stride) + x0;
        const v4u v1 = v4u{} + c1, v0 = v4u{} + c0;
        for_bytes<false>(
            b, y, xs - x0, xe - x0,
            [&](int k, unsigned m) {
                uint32_t* d = row + 8 * k;
                const v4u lo = kExpand4[m & 15], hi = kExpand4[m >> 4];
                st16(d, (lo & v1) | (~lo & v0));
                st16(d + 4, (hi & v1) | (~hi & v0));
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
// destination's eight bytes at x0 / 8 + 8k.
template <bool Copy>
struct MonoEmit {
    uint8_t* base;
    ptrdiff_t stride;
    int x0;
    uint64_t a, x;    // 0 or ~0 in every byte
    uint64_t c1, c0;  // likewise

    uint64_t combine(uint64_t d, uint64_t m) const {
        if (Copy) return (d & ~m) | (x & m);
        return (d & ~m) | (((d & a) ^ x) & m);
    }
    // put(byte offset, mask bits MSB-first, edge mask, bytes): whole words
    // as 8 bytes, the words at the span's ends byte by byte.
    template <bool SkipZero, class Put8, class Put1>
    void words(const Block& b, int y, int xs, int xe, Put8 put8, Put1 put1) const {
        const int b0 = xs - x0, b1 = xe - x0;
        const uint64_t* col = b.at(0, y);
        for (int k = b0 >> 6; k <= (b1 - 1) >> 6; ++k) {
            const uint64_t w = col[static_cast<ptrdiff_t>(k) * b.rh];
            if (SkipZero && !w) continue;
            const uint64_t m = reverse_bytes_bits(w);
            const int lo = 64 * k;
            if (lo >= b0 && lo + 64 <= b1) {
                put8(8 * k, m);
                continue;
            }
            for (int j = 0; j < 8; ++j) {
                const int p0 = std::max(lo + 8 * j, b0), p1 = std::min(lo + 8 * j + 8, b1);
                if (p0 >= p1) continue;
                const unsigned em = (0xFFu >> (p0 & 7)) & (0xFF00u >> (((p1 - 1) & 7) + 1));
                put1(8 * k + j, static_cast<unsigned>(m >> (8 * j)) & 0xFF, em);
            }
        }
    }
    void ink(const Block& b, int y, int xs, int xe) const {
        uint8_t* row = base + y * stride + (x0 >> 3);
        words<true>(
            b, y, xs, xe, [&](int k, uint64_t m) { st8(row + k, combine(ld8(row + k), m)); },
            [&](int k, unsigned m, unsigned em) {
                m &= em;
                if (m) row[k] = static_cast<uint8_t>(combine(row[k], m));
            });
    }
    void box(const Block& b, int y, int xs, int xe) const {
        uint8_t* row = base + y * stride + (x0 >> 3);
        words<false>(
            b, y, xs, xe, [&](int k, uint64_t m) { st8(row + k, (m & c1) | (~m & c0)); },
            [&](int k, unsigned m, unsigned em) {
                const unsigned v = static_cast<unsigned>((m & c1) | (~m & c0));
                row[k] = static_cast<uint8_t>((row[k] & ~em) | (v & em));
            });
    }
};

// Index8 and Xrgb32 through the wide row writers.
struct WideEmit {
    const WideTextRows* k;
    bool index8;
    uint8_t* base;
    ptrdiff_t stride;
    int x0;
    uint32_t a, x, c1, c0;

    uint8_t* row(int y) const { return base + y * stride + (index8 ? x0 : 4 * x0); }
    void ink(const Block& b, int y, int xs, int xe) const {
        const BlockRow r{b.at(0, y), b.rh, xs - x0, xe - x0};
        (index8 ? k->index8_ink : k->xrgb32_ink)(row(y), r, a, x);
    }
    void box(const Block& b, int y, int xs, int xe) const {
        const BlockRow r{b.at(0, y), b.rh, xs - x0, xe - x0};
        (index8 ? k->index8_box : k->xrgb32_box)(row(y), r, c1, c0);
    }
};

template <class E>
void emit(const E& e, const Block& b, const ClipList& clips, const Rect& bg) {
    for (const Rect& c : clips) {
        const int l = std::clamp(bg.left, c.left, c.right), r = std::clamp(bg.right, l, c.right);
        for (int y = c.top; y < c.bottom; ++y) {
            if (l < r && y >= bg.top && y < bg.bottom) {
                if (c.left < l) e.ink(b, y, c.left, l);
                e.box(b, y, l, r);
                if (r < c.right) e.ink(b, y, r, c.right);
            } else {
                e.ink(b, y, c.left, c.right);
            }
        }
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

    // Rows: the whole area (glyphs are composed unclipped in y), with room
    // for the four-row grid on both sides. Columns: the clipped width.
    const Rect cb = clips.bounds();
    Block b;
    b.x0 = cb.left & ~63;
    b.y0 = area.top - 4;
    b.rh = (area.height() + 8 + 3) & ~3;
    b.words = (cb.right - b.x0 + 63) / 64 + 1;
    const size_t total = static_cast<size_t>(b.words + 1) * b.rh;
    if (total > kMaxBlockWords || area.height() > 4096) return false;
    uint64_t* store = block_storage(total);
    std::memset(store, 0, total * sizeof(uint64_t));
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
    switch (fmt) {
        case Format::Mono1: {
            auto all = [](uint32_t v) { return v ? ~0ull : 0ull; };
            if (copy)
                emit(MonoEmit<true>{dst.data(), stride, b.x0, all(p.a), all(p.x), all(c1), all(c0)},
                     b, clips, bg);
            else
                emit(
                    MonoEmit<false>{dst.data(), stride, b.x0, all(p.a), all(p.x), all(c1), all(c0)},
                    b, clips, bg);
            break;
        }
        case Format::Index8: {
            if (const WideTextRows* wide = wide_text_rows()) {
                emit(WideEmit{wide, true, dst.data(), stride, b.x0, p.a, p.x, c1, c0}, b, clips,
                     bg);
                break;
            }
            constexpr uint64_t kOnes = 0x0101010101010101ull;
            const uint8_t a8 = static_cast<uint8_t>(p.a), x8 = static_cast<uint8_t>(p.x);
            if (copy)
                emit(Index8Emit<true>{dst.data(), stride, b.x0, a8, x8, a8 * kOnes, x8 * kOnes,
                                      c1 * kOnes, c0 * kOnes},
                     b, clips, bg);
            else
                emit(Index8Emit<false>{dst.data(), stride, b.x0, a8, x8, a8 * kOnes, x8 * kOnes,
                                       c1 * kOnes, c0 * kOnes},
                     b, clips, bg);
            break;
        }
        case Format::Xrgb32: {
            // The unused top byte stays as it is: A has it set and X clear. Opaque
            // pixels are written whole, top byte clear, as a background fill leaves them.
            const uint32_t a = p.a | 0xFF000000u;
            if (const WideTextRows* wide = wide_text_rows())
                emit(WideEmit{wide, false, dst.data(), stride, b.x0, a, p.x, c1, c0}, b, clips, bg);
            else
                emit(Xrgb32Emit{dst.data(), stride, b.x0, a, p.x, c1, c0}, b, clips, bg);
            break;
        }
    }
    return true;
}

}  // namespace raster
