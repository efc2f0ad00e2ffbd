// Text drawing, the slow and obvious version: every pixel is tested against
// the surface bounds and the clip region and set on its own. The fast path
// must match it exactly; tests compare the two on random strings.
#include "text.h"

namespace raster {

// Repeats the declaration in text_internal.h, which is not included here; the two signatures must
// stay the same.
Rect opaque_box(const Font& font, int x, int y, int advance, const TextStyle& st);

namespace {

struct PixelPlot {
    Surface& dst;
    const Region* clip;
    bool visible(int x, int y) const {
        if (x < 0 || y < 0 || x >= dst.width() || y >= dst.height()) return false;
        return !clip || clip->contains(Point{x, y});
    }
    // Pen and result are cut to the format's pixel bits. Xrgb32 puts the destination's top byte
    // back, so no ROP can alter it.
    Pixel combine(Rop2 rop, Pixel pen, Pixel d) const {
        switch (dst.format()) {
            case Format::Mono1: return apply_rop2(rop, pen & 1, d) & 1;
            case Format::Index8: return apply_rop2(rop, pen & 0xFF, d) & 0xFF;
            case Format::Xrgb32: return (apply_rop2(rop, pen & 0xFFFFFF, d) & 0xFFFFFF) | (d & 0xFF000000u);
        }
        return d;
    }
    void ink(int x, int y, const TextStyle& st) const {
        if (st.grey && ((x + y) & 1)) return;
        if (!visible(x, y)) return;
        dst.set_pixel(x, y, combine(st.rop, st.fg, dst.pixel(x, y)));
    }
};

}  // namespace

int draw_text_reference(Surface& dst, const Font& font, int x, int y, const char* s, int n,
                        const TextStyle& st, const Region* clip, const int* dx) {
    if (!font.valid() || !dst.valid() || !s) return 0;
    if (n < 0) n = 0;
    PixelPlot plot{dst, clip};
    int advance = 0;
    // Summed before drawing because the background box needs the pen's end.
    for (int i = 0; i < n; ++i) advance += dx ? dx[i] : font.advance(static_cast<uint8_t>(s[i]));

    if (st.opaque) {
        Rect bg = opaque_box(font, x, y, advance, st);
        // Background pixels bypass the ROP and the grey checker, and go down first so that the ink
        // combines with them.
        for (int py = bg.top; py < bg.bottom; ++py)
            for (int px = bg.left; px < bg.right; ++px)
                if (plot.visible(px, py)) dst.set_pixel(px, py, st.bg);
    }

    int pen = x;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = font.glyph(static_cast<uint8_t>(s[i]));
        // Mask rows are MSB-first: column 10 is bit 5 of the row's second byte.
        for (int r = 0; r < g.height; ++r)
            for (int c = 0; c < g.width; ++c)
                if ((g.bits[r * g.pitch + (c >> 3)] >> (7 - (c & 7))) & 1)
                    plot.ink(pen + g.left + c, y + g.top + r, st);
        pen += dx ? dx[i] : g.advance;
    }

    const FontMetrics& m = font.metrics();
    // Negative increments can leave the pen left of its start: x = 10 with advance -4 gives the
    // span [6, 10).
    const int x0 = std::min(x, x + advance), x1 = std::max(x, x + advance);
    auto rule = [&](int top, int size) {
        for (int py = top; py < top + size; ++py)
            for (int px = x0; px < x1; ++px) plot.ink(px, py, st);
    };
    // Rules go through ink() after the glyphs, so they are greyed too, and a pixel under both
    // takes the ROP twice; with xor the second hit undoes the first.
    if (m.underline || st.underline) rule(y + m.ascent + m.underline_pos, m.underline_size);
    if (m.strikeout || st.strikeout) rule(y + m.ascent - m.strikeout_pos, m.strikeout_size);
    return advance;
}

}  // namespace raster
