/*
 * Builds the 8x8 tiles that fills write, from single pixels, pixel arrays, bit rows, hatch styles
 * or colours. The builders start from a default Pattern, which is solid and opaque, and set the
 * solid flag to match what they produce. A colour request takes the exact pixel if there is one;
 * otherwise it goes to the dither, whose palette results are kept in a static table shared by all
 * callers. Hatches become bit rows first and then pass through the same bit expansion as mono
 * patterns.
 */
#include "pattern.h"

#include <algorithm>

namespace raster {

// Each value 0..63 occurs once, so testing cells against a level n lights exactly n of them.
const uint8_t kBayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};

Pattern Pattern::solid_pixel(Pixel p) {
    Pattern t;
    t.px.fill(p);
    t.solid = true;
    return t;
}

Pattern Pattern::tile(const Pixel pixels[64]) {
    Pattern t;
    std::copy(pixels, pixels + 64, t.px.begin());
    t.solid = std::all_of(t.px.begin(), t.px.end(), [&](Pixel p) { return p == t.px[0]; });
    return t;
}

Pattern Pattern::mono(const uint8_t bits[8], Pixel one, Pixel zero, bool transparent_zero) {
    Pattern t;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) t.px[y * 8 + x] = ((bits[y] >> (7 - x)) & 1) ? one : zero;
    // Clear bits still hold the zero pixel in px, for users that ignore the mask. The pattern
    // stays non-solid even with every bit set, so fills do not take the solid path past the mask.
    if (transparent_zero) {
        t.transparent = true;
        for (int y = 0; y < 8; ++y) t.mask[y] = bits[y];
        t.solid = false;
    } else {
        t.solid = one == zero || std::all_of(bits, bits + 8, [](uint8_t b) { return b == 0xFF; }) ||
                  std::all_of(bits, bits + 8, [](uint8_t b) { return b == 0; });
        if (t.solid) t.px.fill(t.px[0]);
    }
    return t;
}

std::array<uint8_t, 8> Pattern::hatch_bits(Hatch h) {
    std::array<uint8_t, 8> b{};
    for (int y = 0; y < 8; ++y) {
        uint8_t row = 0;
        for (int x = 0; x < 8; ++x) {
            bool on = false;
            switch (h) {
                case Hatch::Horizontal:
                    on = y == 3;
                    break;
                case Hatch::Vertical:
                    on = x == 3;
                    break;
                case Hatch::FDiagonal:
                    on = x == y;
                    break;
                case Hatch::BDiagonal:
                    on = x + y == 7;
                    break;
                case Hatch::Cross:
                    on = x == 3 || y == 3;
                    break;
                case Hatch::DiagCross:
                    on = x == y || x + y == 7;
                    break;
            }
            // Bit 7 is the leftmost pixel: FDiagonal row 2 gives 0x80 >> 2 = 0x20.
            if (on) row |= static_cast<uint8_t>(0x80u >> x);
        }
        b[y] = row;
    }
    return b;
}

Pattern Pattern::hatch(Hatch h, Pixel fg, Pixel bg, bool transparent_bg) {
    auto bits = hatch_bits(h);
    Pattern t = mono(bits.data(), fg, bg, transparent_bg);
    t.solid = false;  // a hatch is a hatch even when fg == bg: keeps fills predictable
    if (!transparent_bg && fg == bg) t.solid = true;
    return t;
}

// Brightness scaled by 100, since the weights sum to 100: black is 0 and white 25500.
static int lum(Rgb c) {
    return red_of(c) * 30 + green_of(c) * 59 + blue_of(c) * 11;
}

namespace {

// Dithers worked out before, by colour and palette (its address and its
// entries, so a palette changed in place is not mistaken for the old one):
// the greedy plan below makes 64 passes over the palette, and a program
// that sets one colour per call would pay them on every call.
struct DitherMemo {
    const Palette* palette = nullptr;
    uint64_t entries = 0;
    Rgb color = 0;
    Pattern pattern{};
};

// The size seeds the hash and entries are folded in order, so reordering a palette changes it too.
uint64_t palette_hash(const Palette& p) {
    uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(p.size);
    for (int i = 0; i < p.size; ++i) h = (h ^ p.entries[i]) * 1099511628211ull;
    return h;
}

}  // namespace

Pattern Pattern::solid_color(const ColorSpace& cs, Rgb c) {
    // The top byte is dropped so that colours differing only there share one memo entry.
    c &= 0x00FFFFFFu;
    if (exact_color(cs, c)) return solid_pixel(nearest_pixel(cs, c));
    // Mono tiles must stay out of the memo: its key holds no format, and they do not depend on the
    // palette.
    if (cs.format == Format::Mono1) return dither_color(cs, c);
    static DitherMemo memo[64];
    const Palette& p = cs.palette && cs.palette->size ? *cs.palette : standard_palette_256();
    const uint64_t h = palette_hash(p);
    // One slot per hash value; a colliding colour or palette simply replaces what was there. A
    // fresh slot has a null palette and so never matches.
    DitherMemo& m = memo[(c ^ (c >> 11) ^ static_cast<uint32_t>(h)) & 63];
    if (m.palette != &p || m.entries != h || m.color != c) {
        m.palette = &p;
        m.entries = h;
        m.color = c;
        m.pattern = dither_color(cs, c);
    }
    return m.pattern;
}

Pattern Pattern::dither_color(const ColorSpace& cs, Rgb c) {
    Pattern t;
    t.solid = false;
    if (cs.format == Format::Mono1) {
        // Adding half the divisor rounds to nearest: grey 128 has brightness 12800 and gives level
        // 32, half the cells; white gives 64, all of them.
        int level = (lum(c) * 64 + 12750) / 25500;  // 0..64 cells lit
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) t.px[y * 8 + x] = kBayer8[y][x] < level ? 1u : 0u;
    } else {
        const Palette& p = cs.palette && cs.palette->size ? *cs.palette : standard_palette_256();
        // Greedy plan: every cell takes the entry that keeps the running mean nearest the target.
        Pixel cells[64];
        long sr = 0, sg = 0, sb = 0;
        const long tr = red_of(c), tg = green_of(c), tb = blue_of(c);
        for (int k = 0; k < 64; ++k) {
            long best = -1;
            int bi = 0;
            for (int i = 0; i < p.size; ++i) {
                Rgb e = p.entries[i];
                // Sums are compared with the target times k + 1, which avoids dividing for the
                // mean. With entries 0 and 200 and target 100, the first cell ties and takes the
                // lower index, the second takes the other entry, and so on, ending at 32 of each.
                long dr = (sr + red_of(e)) - tr * (k + 1);
                long dg = (sg + green_of(e)) - tg * (k + 1);
                long db = (sb + blue_of(e)) - tb * (k + 1);
                long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
                if (best < 0 || d < best) best = d, bi = i;
            }
            cells[k] = static_cast<Pixel>(bi);
            sr += red_of(p.entries[bi]);
            sg += green_of(p.entries[bi]);
            sb += blue_of(p.entries[bi]);
        }
        // Darkest first, equal ones in their order (an insertion sort: stable,
        // and unlike std::stable_sort it allocates nothing).
        for (int k = 1; k < 64; ++k) {
            const Pixel v = cells[k];
            const int l = lum(p.entries[v]);
            int j = k;
            for (; j > 0 && lum(p.entries[cells[j - 1]]) > l; --j) cells[j] = cells[j - 1];
            cells[j] = v;
        }
        // The Bayer value is used as a rank into the sorted cells, so in that example ranks 0..31
        // are dark and the two entries form a checkerboard.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) t.px[y * 8 + x] = cells[kBayer8[y][x]];
    }
    // A dither can come out uniform, for instance at mono level 0 or 64, and then qualifies for
    // the solid path.
    t.solid = std::all_of(t.px.begin(), t.px.end(), [&](Pixel q) { return q == t.px[0]; });
    return t;
}

}  // namespace raster
