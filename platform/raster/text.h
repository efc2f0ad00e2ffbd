// Drawing text: glyph masks onto surfaces.
//
// A string is a run of bytes in the font's code page. Each character's glyph
// is a 1-bit mask placed at the pen position; the pen then moves by the
// character's advance (or by dx[i] when an increment array is given). Where a
// mask bit is set the foreground pixel is combined with the destination
// through the ROP2 (copy by default); clear bits leave the destination alone.
// An opaque background first fills the text's cell rectangle (pen start to
// pen end plus the font's overhang, cell top to cell bottom; or the given
// opaque rectangle instead) with the background pixel. Greyed text keeps only the mask bits on a 50% checker in
// device coordinates (pixels whose x + y is even), as greyed dialog text
// shows. Underline and strike-out are rules in the foreground across the
// whole advance of the string.
//
// The fast path composes a line's glyphs into a 1-bit block and writes each
// clipped row once, the opaque box with the ink (text_rows.cpp); where that
// does not apply it blits whole mask bytes glyph by glyph (text.cpp). Code is
// chosen once per call for the destination format and ROP. The reference
// path (fast_paths() off) sets one pixel at a time.
#pragma once

#include <optional>

#include "font.h"
#include "region.h"
#include "rop.h"
#include "surface.h"

namespace raster {

struct TextStyle {
    Pixel fg = 0;
    Pixel bg = 0;
    bool opaque = false;            // fill the background (cell box or opaque_rect) with bg
    Rop2 rop = rop2::CopyPen;       // applied to the foreground bits
    bool grey = false;              // keep only mask bits where (x + y) is even
    // When set (and opaque), this rectangle is filled instead of the cell box
    // (the opaque rectangle of an extended text call).
    std::optional<Rect> opaque_rect;
    // Underline/strike-out: the font's own flags, or forced on here.
    bool underline = false;
    bool strikeout = false;
};

// Draws `n` bytes of `s` with the cell's top-left corner at (x, y). `dx`
// (n entries, or nullptr) gives each character's advance. `clip` limits the
// pixels touched (nullptr: the surface bounds; it is also intersected with
// them). Returns the pen's end x relative to x (the sum of advances).
int draw_text(Surface& dst, const Font& font, int x, int y, const char* s, int n,
              const TextStyle& style, const Region* clip, const int* dx = nullptr);

// The same with (x, baseline) naming the pen's position on the baseline (PM).
int draw_text_baseline(Surface& dst, const Font& font, int x, int baseline, const char* s, int n,
                       const TextStyle& style, const Region* clip, const int* dx = nullptr);

// The rectangle the text's cells cover when drawn at (x, y) top-left: what an
// opaque background fills and what an invalidation must cover (glyph
// overhang included).
Rect text_bounds(const Font& font, int x, int y, const char* s, int n, const int* dx = nullptr);

// The slow, obvious version of draw_text (per pixel); draw_text routes here
// when fast paths are off. Public for tests.
int draw_text_reference(Surface& dst, const Font& font, int x, int y, const char* s, int n,
                        const TextStyle& style, const Region* clip, const int* dx = nullptr);

// Word-break helper for DrawText-like calls: how many bytes of s (up to n)
// fit in `width` pixels, breaking after the last space that fits when
// `word_break` (a single word wider than the line is split at the width).
int fit_chars(const Font& font, const char* s, int n, int width, bool word_break);

// Word-broken lines of static text, tabs expanded. A tab moves to the next
// multiple of `tab` pixels from the line's start (tab <= 0: a tab is an
// ordinary character). Returns how many bytes of s (up to n) go on a line
// `width` pixels wide: the break comes before the last run of blanks or
// tabs that follows a word, so blanks that open a line stay with the word
// after them and never make a line of their own; a first word wider than
// the line is split at the width. The caller skips the blanks and tabs at
// the break.
int fit_line(const Font& font, const char* s, int n, int width, int tab);
// The width of s[0..n) drawn with tabs expanded as fit_line does.
int tabbed_width(const Font& font, const char* s, int n, int tab);

}  // namespace raster
