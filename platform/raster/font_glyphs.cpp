/*
 * Turns the source glyphs of one face into the finished glyph set that fonts share, and answers
 * the per-string queries on it. Each source glyph is first synthesised into a private bitmap, then
 * all bitmaps are packed into one block, the stamps are cut from that block, and the metrics are
 * completed last from the final glyphs. The order matters, since each stage reads what the one
 * before it wrote. Glyphs and stamps hold raw pointers into vectors of the same set, so those
 * vectors must not be resized afterwards.
 */
#include "font_glyphs.h"

#include <algorithm>
#include <cstring>

namespace raster {

namespace {

// Swaps nibbles, then bit pairs, then single bits: 0xB0 becomes 0x0B, 0x0E and finally 0x0D.
constexpr uint8_t reverse_bits(uint8_t b) {
    b = static_cast<uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

inline bool bit_at(const uint8_t* row, int x) {
    return (row[x >> 3] >> (7 - (x & 7))) & 1;
}
inline void set_bit(uint8_t* row, int x) {
    row[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
}

// One glyph after synthesis, in a private bitmap.
SourceGlyph synthesise(const SourceGlyph& g, const FontMetrics& m, Synthesis syn) {
    SourceGlyph out = g;
    // A glyph without pixels, such as a space, keeps its advance, and bold still widens it by one
    // so that spacing matches the inked glyphs.
    if (g.width <= 0 || g.height <= 0) {
        out.width = out.height = out.pitch = 0;
        out.bits.clear();
        if (syn.bold) out.advance += 1;
        return out;
    }
    const int grow = syn.bold ? 1 : 0;
    // Shear per row: cell row y moves right by (height - 1 - y) / 4, never left.
    auto shear = [&](int r) {
        if (!syn.italic) return 0;
        // Converts a bitmap row to a cell row. With ascent 13, height 16 and top 9, row 0 is cell
        // row 4 and moves right by (15 - 4) / 4 = 2. Rows below the cell would go negative, hence
        // the clamp.
        int y = m.ascent - g.top + r;
        int s = (m.height - 1 - y) / 4;
        return s < 0 ? 0 : s;
    };
    int max_shift = 0;
    for (int r = 0; r < g.height; ++r) max_shift = std::max(max_shift, shear(r));
    // Room for the largest shift plus the bold pixel, so the writes at x + s + 1 below stay inside
    // the row.
    out.width = g.width + grow + max_shift;
    out.pitch = (out.width + 7) / 8;
    out.bits.assign(static_cast<size_t>(out.pitch) * g.height, 0);
    for (int r = 0; r < g.height; ++r) {
        const uint8_t* srow = g.bits.data() + static_cast<size_t>(r) * g.pitch;
        uint8_t* drow = out.bits.data() + static_cast<size_t>(r) * out.pitch;
        int s = shear(r);
        for (int x = 0; x < g.width; ++x) {
            if (!bit_at(srow, x)) continue;
            set_bit(drow, x + s);
            if (grow) set_bit(drow, x + s + 1);
        }
    }
    out.advance = g.advance + grow;
    return out;
}

// Works in two passes: the first sizes the stamps, so the word block is allocated once and the
// pointers taken in the second stay valid. Zero groups marks a glyph without a stamp.
void build_stamps(GlyphSet& set) {
    size_t total = 0;
    for (int c = 0; c < 256; ++c) {
        const Glyph& g = set.glyphs[c];
        StampGlyph& st = set.stamps[c];
        st.left = g.left;
        st.width = g.width;
        st.advance = g.advance;
        if (!g.width || !g.height) continue;
        // A row must fit the eight bytes of a word, and the group count must fit a uint8_t.
        if (g.pitch > 8 || g.top + g.height - (g.top >> 2 << 2) > 4 * 255) {
            set.stamped = false;  // wider or taller than a stamp holds: drawn glyph by glyph
            continue;
        }
        st.top4 = static_cast<int16_t>(g.top >> 2 << 2);  // rounds down, also when negative
        // Top 5 and height 9 give top4 4 and (5 + 9 - 4 + 3) / 4 = 3 groups, covering cell rows 4
        // to 15.
        st.groups = static_cast<uint8_t>((g.top + g.height - st.top4 + 3) / 4);
        total += size_t{4} * st.groups;
    }
    set.stamp_words.assign(total, 0);
    size_t off = 0;
    for (int c = 0; c < 256; ++c) {
        const Glyph& g = set.glyphs[c];
        StampGlyph& st = set.stamps[c];
        if (!st.groups) continue;
        uint64_t* w = set.stamp_words.data() + off;
        st.words = w;
        for (int r = 0; r < g.height; ++r) {
            const uint8_t* row = g.bits + r * g.pitch;
            uint64_t& v = w[g.top - st.top4 + r];
            for (int k = 0; k < g.pitch; ++k) v |= uint64_t{reverse_bits(row[k])} << (8 * k);
        }
        off += size_t{4} * st.groups;
    }
}

}  // namespace

std::shared_ptr<GlyphSet> build_glyph_set(const std::vector<SourceGlyph>& src, FontMetrics m,
                                          Synthesis syn, bool builtin) {
    auto set = std::make_shared<GlyphSet>();
    set->builtin = builtin;
    std::vector<SourceGlyph> g(256);
    size_t total = 0;
    for (int c = 0; c < 256; ++c) {
        // Codes past the end of a short source list stay blank with advance zero.
        if (c < static_cast<int>(src.size())) g[c] = synthesise(src[c], m, syn);
        total += g[c].bits.size();
    }
    // Trailing slack so that mask readers may load a few bytes past a glyph's end.
    set->bits.assign(total + 16, 0);
    size_t off = 0;
    int max_adv = 0;
    for (int c = 0; c < 256; ++c) {
        Glyph& d = set->glyphs[c];
        d.left = static_cast<int16_t>(g[c].left);
        d.top = static_cast<int16_t>(m.ascent - g[c].top);
        d.width = static_cast<uint16_t>(g[c].width);
        d.height = static_cast<uint16_t>(g[c].height);
        d.pitch = static_cast<uint16_t>(g[c].pitch);
        d.advance = static_cast<int16_t>(g[c].advance);
        if (!g[c].bits.empty())
            std::memcpy(set->bits.data() + off, g[c].bits.data(), g[c].bits.size());
        d.bits = set->bits.data() + off;
        off += g[c].bits.size();
        set->advances[c] = d.advance;
        if (c >= m.first_char) max_adv = std::max(max_adv, static_cast<int>(d.advance));
    }
    build_stamps(*set);
    {
        const Glyph& a = set->glyphs[0];
        set->uniform = a.width > 0 && a.advance >= 0;
        for (int c = 1; c < 256 && set->uniform; ++c) {
            const Glyph& b = set->glyphs[c];
            set->uniform = b.left == a.left && b.top == a.top && b.width == a.width &&
                           b.height == a.height && b.advance == a.advance;
        }
    }
    m.ave_char_width = average_char_width(m.fixed_pitch, [&](int c) { return set->advances[c]; });
    m.max_char_width = max_adv;
    if (syn.bold) m.weight = std::max(m.weight, 700);
    if (syn.italic) m.italic = true;
    // The shift of the top cell row: height 16 gives 3, and bold makes the overhang 4.
    int shear_max = syn.italic ? (m.height - 1) / 4 : 0;
    m.overhang = (syn.bold ? 1 : 0) + shear_max;
    const Glyph& x = set->glyphs[static_cast<uint8_t>('x')];
    // Without a bitmap for x, two thirds of the ascent stands in.
    m.x_height = x.height > 0 ? m.ascent - x.top : (m.ascent * 2) / 3;
    m.underline_size = m.height >= 32 ? 2 : 1;
    m.underline_pos = m.descent >= 2 ? 1 : 0;
    m.strikeout_size = m.underline_size;
    m.strikeout_pos = (m.x_height + 1) / 2;
    if (m.style_name.empty() || syn.bold || syn.italic) {
        bool b = m.weight >= 600, i = m.italic;
        m.style_name = b && i ? "Bold Italic" : b ? "Bold" : i ? "Italic" : "Normal";
    }
    set->metrics = m;
    return set;
}

const Glyph& Font::glyph(uint8_t c) const {
    return glyphs_->glyphs[c];
}

bool Font::builtin() const {
    return glyphs_ && glyphs_->builtin;
}

// The overhang counts once per string: five characters of plain advance 7 in synthetic bold
// measure 5 * 8 + 1 = 41. Empty input has zero width but keeps the cell height.
Size Font::extent(const char* s, int n, const int* dx) const {
    if (!glyphs_ || !s || n <= 0) return {0, metrics_.height};
    int w = 0;
    if (dx) {
        for (int i = 0; i < n; ++i) w += dx[i];
    } else {
        // The cast keeps bytes above 0x7F from becoming negative indexes where char is signed.
        for (int i = 0; i < n; ++i) w += advances_[static_cast<uint8_t>(s[i])];
    }
    return {w + metrics_.overhang, metrics_.height};
}

}  // namespace raster
