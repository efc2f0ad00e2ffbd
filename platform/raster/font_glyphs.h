// The glyph cache of one font (internal to the font code).
//
// A GlyphSet holds 256 glyphs, one per byte of a code page, packed into one
// block of bits. It is built from "source glyphs" (a bitmap with its bearing
// above the baseline and its advance), whatever produced them (FreeType or
// the built-in font), with synthetic bold and italic applied on the way:
//   bold:   each row ORed with itself shifted right one pixel (width + 1,
//           advance + 1), the usual one-pixel embolden of bitmap fonts;
//   italic: a shear of one pixel per four rows, rows at the cell bottom not
//           moved and rows above shifted right; advances are unchanged and
//           the extra width is the font's overhang.
//
// Beside the MSB-first bits every glyph has a stamp for the text compositor
// (text_rows.cpp): each row as a 64-bit word, LSB-first (bit i is the
// glyph's pixel i), in groups of four rows that start at a multiple of four
// rows from the cell top, zero rows padding the first and last group. (A
// glyph wider than 64 pixels has none, and its font is drawn glyph by glyph;
// the widest bitmap glyph is about 42.) So four rows of a glyph shift and OR into the compositor's
// block as one 32-byte vector, and every glyph of a string uses the same four-row grid.
#pragma once

#include <cstdint>
#include <vector>

#include "font.h"

namespace raster {

// A glyph as it comes from a face: rows MSB-first, `pitch` bytes each,
// placed `left` pixels right of the pen and `top` rows above the baseline.
struct SourceGlyph {
    int left = 0;
    int top = 0;  // rows above the baseline of the first bitmap row
    int width = 0;
    int height = 0;
    int pitch = 0;
    int advance = 0;
    std::vector<uint8_t> bits;
};

// The compositor's view of a glyph.
struct StampGlyph {
    const uint64_t* words = nullptr;  // groups x 4 rows
    int16_t left = 0;
    int16_t top4 = 0;  // cell row of the first stamp row, a multiple of 4
    uint16_t width = 0;
    uint8_t groups = 0;  // groups of four rows
    int16_t advance = 0;
};

class GlyphSet {
  public:
    Glyph glyphs[256];
    StampGlyph stamps[256];
    std::vector<uint64_t> stamp_words;  // the stamps' rows
    bool stamped = true;                // every glyph with pixels has a stamp
    bool uniform = false;  // all 256 glyphs share one box (width > 0) and advance (>= 0)
    int16_t advances[256] = {};
    std::vector<uint8_t> bits;
    FontMetrics metrics;  // without underline/strike-out flags
    bool builtin = false;
};

struct Synthesis {
    bool bold = false;
    bool italic = false;
};

// The average character width from the advances: for a fixed-pitch face its
// one advance; otherwise the advances of the lower-case letters and the space
// weighted by how often they occur in English text (per mille), so that n
// times the average is close to the width of n characters of prose.
template <class Advance>
int average_char_width(bool fixed_pitch, Advance advance_of) {
    if (fixed_pitch) return advance_of('x');
    static constexpr int kWeight[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                        56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
    int sum = 0;
    for (int i = 0; i < 27; ++i) sum += kWeight[i] * advance_of(i < 26 ? 'a' + i : ' ');
    return (sum + 500) / 1000;
}

// Builds a glyph set from source glyphs indexed by byte (256 entries). The
// metrics' height/ascent/descent must already be set; widths, overhang and
// the rule positions are computed here.
std::shared_ptr<GlyphSet> build_glyph_set(const std::vector<SourceGlyph>& src, FontMetrics base,
                                          Synthesis syn, bool builtin);

// The built-in fallback face's source glyphs and metrics (code page ignored
// beyond ASCII: other bytes show the default character).
void builtin_source(std::vector<SourceGlyph>& out, FontMetrics& m);

}  // namespace raster
