// Text drawing, fast path: the calls, the layout, and drawing glyph by glyph.
//
// Most text goes through the row compositor (text_rows.cpp); this file draws
// what it leaves: strings of a character or two, xor-like ROPs where glyphs
// or rules overlap, short strings on machines without wide vectors, blocks
// too large for its buffer, glyphs over 64 pixels wide.
//
// Every glyph row is read as whole mask bytes, each byte standing for eight
// device pixels starting at some x. A writer, chosen once per call for the
// destination format and for "copy" versus any other ROP2, turns one mask
// byte into pixels:
//   Mono1   the byte is shifted onto the destination's bit alignment and
//           merged into (at most) two bytes;
//   Index8  the byte indexes a table of 64-bit masks (one 0xFF byte per set
//           bit) and eight pixels are merged with one load and one store;
//   Xrgb32  set bits are walked with count-leading-zeros, one store each
//           (glyph rows are sparse, so this beats expanding every pixel).
// Any ROP2 with a fixed pen reduces to d' = (d & A) ^ X per bit, so the
// writers only know A and X (copy: A = 0, X = pen).
//
// The clip is a short list of rectangles (the clip region's bands that meet
// the text, cut to the surface). A glyph whose box lies inside one of them is
// drawn with aligned byte reads; otherwise each overlapping rectangle is
// drawn as a sub-rectangle of the glyph, its bytes taken at a bit offset and
// its last byte masked at the edge.
#include "text.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "fastpath.h"
#include "font_glyphs.h"
#include "text_internal.h"

namespace raster {

namespace {

constexpr std::array<uint64_t, 256> make_expand8() {
    std::array<uint64_t, 256> t{};
    for (int m = 0; m < 256; ++m) {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            if (m & (0x80 >> i)) v |= uint64_t{0xFF} << (8 * i);  // little-endian byte i = pixel i
        t[m] = v;
    }
    return t;
}
constexpr std::array<uint64_t, 256> kExpand8 = make_expand8();

struct RopPair {
    uint32_t a;
    uint32_t x;
};

RopPair rop_pair(Rop2 r, uint32_t pen) {
    uint32_t x = apply_rop2(r, pen, 0);
    uint32_t a = apply_rop2(r, pen, ~0u) ^ x;
    return {a, x};
}

// ---- writers: put(y, x, m) draws the set bits of m at x .. x+7 of row y ----

template <bool Copy>
struct MonoWriter {
    uint8_t* base;
    ptrdiff_t stride;
    uint8_t a, x;
    void put(int y, int px, uint8_t m) const {
        uint8_t* d = base + y * stride + (px >> 3);
        int s = px & 7;
        uint8_t m0 = static_cast<uint8_t>(m >> s);
        if (m0) d[0] = merge(d[0], m0);
        if (s) {
            uint8_t m1 = static_cast<uint8_t>(m << (8 - s));
            if (m1) d[1] = merge(d[1], m1);
        }
    }
    uint8_t merge(uint8_t d, uint8_t m) const {
        if (Copy) return static_cast<uint8_t>((d & ~m) | (x & m));
        return static_cast<uint8_t>((d & ~m) | (((d & a) ^ x) & m));
    }
};

template <bool Copy>
struct Index8Writer {
    uint8_t* base;
    ptrdiff_t stride;
    int width;
    uint8_t a8, x8;
    uint64_t a, x;
    void put(int y, int px, uint8_t m) const {
        uint8_t* d = base + y * stride + px;
        if (px + 8 <= width) {
            uint64_t mm = kExpand8[m], v;
            std::memcpy(&v, d, 8);
            if (Copy)
                v = (v & ~mm) | (x & mm);
            else
                v = (v & ~mm) | (((v & a) ^ x) & mm);
            std::memcpy(d, &v, 8);
            return;
        }
        while (m) {
            int i = __builtin_clz(static_cast<unsigned>(m)) - 24;
            d[i] = Copy ? x8 : static_cast<uint8_t>((d[i] & a8) ^ x8);
            m = static_cast<uint8_t>(m & ~(0x80u >> i));
        }
    }
};

template <bool Copy>
struct Xrgb32Writer {
    uint8_t* base;
    ptrdiff_t stride;
    uint32_t a, x;
    void put(int y, int px, uint8_t m) const {
        uint32_t* d = reinterpret_cast<uint32_t*>(base + y * stride) + px;
        while (m) {
            int i = __builtin_clz(static_cast<unsigned>(m)) - 24;
            d[i] = Copy ? x : ((d[i] & a) ^ x);
            m = static_cast<uint8_t>(m & ~(0x80u >> i));
        }
    }
};

inline uint8_t grey_mask(bool grey, int x, int y) {
    if (!grey) return 0xFF;
    return ((x + y) & 1) ? 0x55 : 0xAA;
}

// Whole glyph, inside the clip: aligned byte reads.
template <class W>
void glyph_whole(const W& w, const Glyph& g, int gx, int gy, bool grey) {
    const uint8_t* bits = g.bits;
    const int pitch = g.pitch;
    for (int r = 0; r < g.height; ++r, bits += pitch) {
        const int y = gy + r;
        const uint8_t gm = grey_mask(grey, gx, y);
        for (int k = 0; k < pitch; ++k) {
            uint8_t m = bits[k] & gm;
            if (m) w.put(y, gx + 8 * k, m);
        }
    }
}

// The part of a glyph inside `c` (device coordinates, already intersected
// with the glyph box).
template <class W>
void glyph_part(const W& w, const Glyph& g, int gx, int gy, const Rect& c, bool grey) {
    const int c0 = c.left - gx, c1 = c.right - gx;
    for (int y = c.top; y < c.bottom; ++y) {
        const uint8_t* row = g.bits + (y - gy) * g.pitch;
        for (int col = c0; col < c1; col += 8) {
            const int i = col >> 3, s = col & 7;
            unsigned v = row[i];
            if (s) v = ((v << 8) | (i + 1 < g.pitch ? row[i + 1] : 0u)) >> (8 - s);
            uint8_t m = static_cast<uint8_t>(v);
            if (c1 - col < 8) m &= static_cast<uint8_t>(0xFF00u >> (c1 - col));
            m &= grey_mask(grey, gx + col, y);
            if (m) w.put(y, gx + col, m);
        }
    }
}

// A solid rule (underline, strike-out) inside `c`.
template <class W>
void rule_part(const W& w, const Rect& c, bool grey) {
    for (int y = c.top; y < c.bottom; ++y)
        for (int x = c.left; x < c.right; x += 8) {
            uint8_t m = 0xFF;
            if (c.right - x < 8) m = static_cast<uint8_t>(0xFF00u >> (c.right - x));
            m &= grey_mask(grey, x, y);
            if (m) w.put(y, x, m);
        }
}

// ---- background fill ----

// The compiler does not vectorise a plain 32-bit fill at -O2; four pixels a store.
inline void fill32(uint32_t* d, int n, uint32_t v) {
    int i = 0;
#ifdef __SSE2__
    const __m128i q = _mm_set1_epi32(static_cast<int>(v));
    for (; i + 8 <= n; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), q);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 4), q);
    }
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), q);
#endif
    for (; i < n; ++i) d[i] = v;
}

void fill_plain(Surface& dst, const Rect& r, Pixel bg) {
    switch (dst.format()) {
        case Format::Index8:
            for (int y = r.top; y < r.bottom; ++y)
                std::memset(dst.row(y) + r.left, static_cast<uint8_t>(bg), r.width());
            break;
        case Format::Xrgb32:
            for (int y = r.top; y < r.bottom; ++y)
                fill32(reinterpret_cast<uint32_t*>(dst.row(y)) + r.left, r.width(), bg);
            break;
        case Format::Mono1: {
            const uint8_t v = (bg & 1) ? 0xFF : 0x00;
            const int b0 = r.left >> 3, b1 = (r.right - 1) >> 3;
            const uint8_t lm = static_cast<uint8_t>(0xFF >> (r.left & 7));
            const uint8_t rm = static_cast<uint8_t>(0xFF00u >> (((r.right - 1) & 7) + 1));
            for (int y = r.top; y < r.bottom; ++y) {
                uint8_t* d = dst.row(y);
                if (b0 == b1) {
                    uint8_t m = lm & rm;
                    d[b0] = static_cast<uint8_t>((d[b0] & ~m) | (v & m));
                    continue;
                }
                d[b0] = static_cast<uint8_t>((d[b0] & ~lm) | (v & lm));
                if (b1 > b0 + 1) std::memset(d + b0 + 1, v, b1 - b0 - 1);
                d[b1] = static_cast<uint8_t>((d[b1] & ~rm) | (v & rm));
            }
            break;
        }
    }
}

template <class W>
void draw_glyphs(const W& w, const Font& font, int x, int y, const char* s, int n, const int* dx,
                 const ClipList& clips, bool grey) {
    int pen = x;
    const Rect* cb = clips.begin();
    const Rect* ce = clips.end();
    const bool single = clips.size() == 1;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = font.glyph(static_cast<uint8_t>(s[i]));
        if (g.width) {
            const int gx = pen + g.left, gy = y + g.top;
            const Rect box{gx, gy, gx + g.width, gy + g.height};
            if (single && cb->contains(box)) {
                glyph_whole(w, g, gx, gy, grey);
            } else {
                for (const Rect* c = cb; c != ce; ++c) {
                    if (c->top >= box.bottom) break;
                    Rect part = c->intersected(box);
                    if (part.empty()) continue;
                    if (part == box)
                        glyph_whole(w, g, gx, gy, grey);
                    else
                        glyph_part(w, g, gx, gy, part, grey);
                }
            }
        }
        pen += dx ? dx[i] : g.advance;
    }
}

template <class W>
void draw_rules(const W& w, const Font& font, int x, int y, int advance, const TextStyle& st,
                const ClipList& clips) {
    const FontMetrics& m = font.metrics();
    const int x0 = std::min(x, x + advance), x1 = std::max(x, x + advance);
    auto rule = [&](int top, int size) {
        Rect r{x0, top, x1, top + size};
        for (const Rect& c : clips) {
            Rect part = c.intersected(r);
            if (!part.empty()) rule_part(w, part, st.grey);
        }
    };
    if (m.underline || st.underline) rule(y + m.ascent + m.underline_pos, m.underline_size);
    if (m.strikeout || st.strikeout) rule(y + m.ascent - m.strikeout_pos, m.strikeout_size);
}

template <class W>
void draw_all(const W& w, const Font& font, int x, int y, const char* s, int n, const int* dx,
              int advance, const TextStyle& st, const ClipList& clips) {
    draw_glyphs(w, font, x, y, s, n, dx, clips, st.grey);
    draw_rules(w, font, x, y, advance, st, clips);
}

}  // namespace

Layout text_layout(const Font& font, int x, int y, const char* s, int n, const int* dx) {
    Layout l;
    const FontMetrics& m = font.metrics();
    const GlyphSet& gs = *font.glyph_set();
    int left = x, right = x, top = y, bottom = y + m.height;
    int pen = x;
    if (gs.uniform && !dx && n > 0) {
        // Every glyph has the same box and advance: the bounds in closed form.
        const Glyph& g = gs.glyphs[0];
        pen = x + n * g.advance;
        left = std::min(left, x + g.left);
        right = std::max(right, pen - g.advance + g.left + g.width);
        top = std::min(top, y + g.top);
        bottom = std::max(bottom, y + g.top + g.height);
        l.overlap = n > 1 && g.advance < g.width;
    } else {
        int ink_right = INT_MIN;
        for (int i = 0; i < n; ++i) {
            const Glyph& g = gs.glyphs[static_cast<uint8_t>(s[i])];
            if (g.width) {
                const int gx = pen + g.left;
                if (gx < ink_right) l.overlap = true;
                ink_right = std::max(ink_right, gx + g.width);
                left = std::min(left, gx);
                right = std::max(right, gx + g.width);
                top = std::min(top, y + g.top);
                bottom = std::max(bottom, y + g.top + g.height);
            }
            pen += dx ? dx[i] : g.advance;
        }
    }
    l.advance = pen - x;
    right = std::max(right, std::max(pen, x) + m.overhang);
    left = std::min(left, std::min(pen, x));
    l.ink = {left, top, right, bottom};
    return l;
}

Rect text_bounds(const Font& font, int x, int y, const char* s, int n, const int* dx) {
    if (!font.valid() || !s) return {};
    return text_layout(font, x, y, s, n < 0 ? 0 : n, dx).ink;
}

Rect opaque_box(const Font& font, int x, int y, int advance, const TextStyle& st) {
    if (st.opaque_rect) return st.opaque_rect->normalized();
    const int x0 = std::min(x, x + advance), x1 = std::max(x, x + advance);
    return {x0, y, x1 + font.metrics().overhang, y + font.metrics().height};
}

int draw_text(Surface& dst, const Font& font, int x, int y, const char* s, int n,
              const TextStyle& st, const Region* clip, const int* dx) {
    if (!font.valid() || !dst.valid() || !s) return 0;
    if (n < 0) n = 0;
    if (!fast_paths()) return draw_text_reference(dst, font, x, y, s, n, st, clip, dx);

    const Layout lay = text_layout(font, x, y, s, n, dx);
    Rect area = lay.ink;
    Rect bg;
    if (st.opaque) {
        bg = opaque_box(font, x, y, lay.advance, st);
        area = area.united(bg);
    }
    {
        const FontMetrics& m = font.metrics();
        // The rules' rows, whether drawn or not (the columns lie inside the ink's).
        const int ul = y + m.ascent + m.underline_pos, so = y + m.ascent - m.strikeout_pos;
        area.top = std::min({area.top, ul, so});
        area.bottom = std::max({area.bottom, ul + m.underline_size, so + m.strikeout_size});
    }
    const ClipList clips(dst, clip, area);
    if (clips.size() == 0) return lay.advance;
    if (draw_text_rows(dst, font, x, y, s, n, dx, st, clips, st.opaque ? bg : Rect{}, lay, area))
        return lay.advance;

    if (st.opaque && !bg.empty())
        for (const Rect& c : clips) {
            Rect part = c.intersected(bg);
            if (!part.empty()) fill_plain(dst, part, st.bg);
        }

    const bool copy = st.rop == rop2::CopyPen;
    const ptrdiff_t stride = dst.stride();
    switch (dst.format()) {
        case Format::Mono1: {
            RopPair p = rop_pair(st.rop, (st.fg & 1) ? ~0u : 0u);
            uint8_t a = static_cast<uint8_t>(p.a), xx = static_cast<uint8_t>(p.x);
            if (copy)
                draw_all(MonoWriter<true>{dst.data(), stride, a, xx}, font, x, y, s, n, dx,
                         lay.advance, st, clips);
            else
                draw_all(MonoWriter<false>{dst.data(), stride, a, xx}, font, x, y, s, n, dx,
                         lay.advance, st, clips);
            break;
        }
        case Format::Index8: {
            RopPair p = rop_pair(st.rop, st.fg & 0xFF);
            uint8_t a8 = static_cast<uint8_t>(p.a), x8 = static_cast<uint8_t>(p.x);
            uint64_t a = a8 * 0x0101010101010101ull, xx = x8 * 0x0101010101010101ull;
            if (copy)
                draw_all(Index8Writer<true>{dst.data(), stride, dst.width(), a8, x8, a, xx}, font,
                         x, y, s, n, dx, lay.advance, st, clips);
            else
                draw_all(Index8Writer<false>{dst.data(), stride, dst.width(), a8, x8, a, xx}, font,
                         x, y, s, n, dx, lay.advance, st, clips);
            break;
        }
        case Format::Xrgb32: {
            RopPair p = rop_pair(st.rop, st.fg & 0xFFFFFF);
            // Keep the unused top byte as it is: A has it set and X clear.
            uint32_t a = p.a | 0xFF000000u, xx = p.x & 0x00FFFFFFu;
            if (copy)
                draw_all(Xrgb32Writer<true>{dst.data(), stride, a, xx}, font, x, y, s, n, dx,
                         lay.advance, st, clips);
            else
                draw_all(Xrgb32Writer<false>{dst.data(), stride, a, xx}, font, x, y, s, n, dx,
                         lay.advance, st, clips);
            break;
        }
    }
    return lay.advance;
}

int draw_text_baseline(Surface& dst, const Font& font, int x, int baseline, const char* s, int n,
                       const TextStyle& style, const Region* clip, const int* dx) {
    if (!font.valid()) return 0;
    return draw_text(dst, font, x, baseline - font.metrics().ascent, s, n, style, clip, dx);
}

int fit_chars(const Font& font, const char* s, int n, int width, bool word_break) {
    if (!font.valid() || !s || n <= 0) return 0;
    int w = 0, i = 0, last_space = -1;
    for (; i < n; ++i) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        if (c == ' ') last_space = i;
        int adv = font.advance(c);
        if (w + adv > width) break;
        w += adv;
    }
    if (i == n) return n;
    if (word_break) {
        if (s[i] == ' ') return i;  // the break falls on a space
        if (last_space >= 0) return last_space + 1;
    }
    return i;
}

namespace {
bool blank(uint8_t c) {
    return c == ' ' || c == '\t';
}
int step(const Font& font, uint8_t c, int x, int tab) {
    return c == '\t' && tab > 0 ? (x / tab + 1) * tab : x + font.advance(c);
}
}  // namespace

int fit_line(const Font& font, const char* s, int n, int width, int tab) {
    if (!font.valid() || !s || n <= 0) return 0;
    int x = 0, i = 0, brk = -1;
    bool word = false;
    for (; i < n; ++i) {
        const uint8_t c = static_cast<uint8_t>(s[i]);
        if (blank(c)) {
            if (word && !blank(static_cast<uint8_t>(s[i - 1]))) brk = i;
        } else {
            word = true;
        }
        int nx = step(font, c, x, tab);
        if (nx > width) break;
        x = nx;
    }
    if (i == n) return n;
    if (brk >= 0) return brk;
    return std::max(1, i);
}

int tabbed_width(const Font& font, const char* s, int n, int tab) {
    if (!font.valid() || !s) return 0;
    int x = 0;
    for (int i = 0; i < n; ++i) x = step(font, static_cast<uint8_t>(s[i]), x, tab);
    return x;
}

}  // namespace raster
