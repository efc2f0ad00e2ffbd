// BitBlt and PatBlt (see blit.h for what they do).
//
// A blit is planned once per call: the ROP3 row kernel (rop3_rows.h), the
// plane mask, how source rows reach the destination format, and eight
// pattern rows laid out for the rectangle being drawn. Then every visible
// rectangle of the clip is drawn row by row, each row one kernel call over
// whole words. Plain copies between surfaces of one format are memmove,
// Mono1 sources drawn with SRCCOPY expand straight into the destination.
//
// Overlap: with source and destination on one surface, rows run bottom-up
// when the source lies above the destination, and a row whose source is the
// same row is read into a line buffer first (memmove alone for plain copies).
// When the clip has several rectangles one rectangle's writes could reach
// another's source, so the source is copied aside first.
#include "blit.h"

#include <cstring>
#include <vector>

#include "blit_convert.h"
#include "fastpath.h"
#include "reference.h"
#include "rop.h"
#include "rop3_rows.h"
#include "simd.h"
#include "span.h"

namespace raster {

Pixel convert_pixel(Format from, Format to, Pixel v, const BlitOp& op) {
    if (from == to) return v & format_mask(to);
    if (from == Format::Mono1) return ((v & 1) ? op.mono_one : op.mono_zero) & format_mask(to);
    if (to == Format::Mono1) return (v & format_mask(from)) == (op.background & format_mask(from)) ? 1u : 0u;
    if (from == Format::Index8) {
        const Palette& p = op.src_palette && op.src_palette->size ? *op.src_palette : standard_palette_256();
        return p.entries[(v & 0xFF) % static_cast<unsigned>(p.size)];
    }
    return nearest_pixel(ColorSpace{Format::Index8, op.dst_palette}, v & 0xFFFFFF);
}

bool get_pixel(const Surface& s, int x, int y, Pixel* out) {
    if (!s.bounds().contains(Point{x, y})) return false;
    *out = s.pixel(x, y);
    return true;
}

bool set_pixel(Surface& s, int x, int y, Pixel p, const Region* clip) {
    if (!s.bounds().contains(Point{x, y})) return false;
    if (clip && !clip->contains(Point{x, y})) return false;
    s.set_pixel(x, y, p);
    return true;
}

void pat_blt(Surface& dst, const Rect& r, const Pattern& pattern, Point origin, uint8_t rop,
             const Region* clip, Pixel planes) {
    if (!fast_paths()) return reference::pat_blt(dst, r, pattern, origin, rop, clip, planes);
    Paint paint{&pattern, origin, rop2_of_rop3(rop), planes};
    if (!pattern.transparent) return fill_rect(dst, r, paint, clip);
    Pattern opaque = pattern;  // blits draw the whole tile
    opaque.transparent = false;
    paint.pattern = &opaque;
    fill_rect(dst, r, paint, clip);
}

namespace {

namespace mono_ops {
typedef uint64_t V;
#include "rop3_rows_impl.h"
}  // namespace mono_ops

// One Mono1 row under a pattern-free code C (a function of S and D): nb
// bytes at d from the bits s, the first byte only where lm is set, the last
// only where rm is. Edge bytes are worked out in registers and stored once.
template <int C>
inline void mono_combine(uint8_t* d, const uint8_t* s, int nb, uint8_t lm, uint8_t rm) {
    auto f = [](unsigned sv, unsigned dv, unsigned m) {
        return static_cast<uint8_t>((mono_ops::f2<C, unsigned>(sv, dv) & m) | (dv & ~m));
    };
    if (nb == 1) {
        d[0] = f(s[0], d[0], lm & rm);
        return;
    }
    const uint8_t first = f(s[0], d[0], lm), last = f(s[nb - 1], d[nb - 1], rm);
    int j = 1;
    const int end = nb - 1;
    for (; j + 8 <= end; j += 8) simd::st8(d + j, mono_ops::f2<C, uint64_t>(simd::ld8(s + j), simd::ld8(d + j)));
    if (j + 4 <= end) {
        uint32_t sv, dv;
        std::memcpy(&sv, s + j, 4);
        std::memcpy(&dv, d + j, 4);
        const uint32_t r = mono_ops::f2<C, uint32_t>(sv, dv);
        std::memcpy(d + j, &r, 4);
        j += 4;
    }
    for (; j < end; ++j) d[j] = f(s[j], d[j], 0xFF);
    d[0] = first;
    d[nb - 1] = last;
}

int pixel_bytes(Format f) { return f == Format::Xrgb32 ? 4 : 1; }

thread_local std::vector<uint8_t> tl_sline;

struct Blitter {
    Surface& dst;
    const Surface* src;
    const BlitOp& op;
    int dx, dy;  // source = destination + (dx, dy)
    Format df, sf;
    bool same = false;
    detail::Rop3Row fn = nullptr;
    detail::Rop3Rect rect_fn = nullptr;
    alignas(16) uint8_t mask[32];
    // Line buffers live on between calls so a blit allocates nothing.
    std::vector<uint8_t>& sline = tl_sline;
    alignas(16) uint8_t prow[8][64];
    int prow_mask = 7;  // 0 for solid patterns: one row serves all
    const Pattern* pat;

    Blitter(Surface& d, const Surface* s, const BlitOp& o, int ddx, int ddy)
        : dst(d), src(s), op(o), dx(ddx), dy(ddy), df(d.format()), sf(s->format()) {
        static const Pattern black = Pattern::solid_pixel(0);
        pat = op.pattern ? op.pattern : &black;
        const Pixel planes = op.planes & format_mask(df);
        fn = detail::rop3_row(op.rop, planes != format_mask(df));
        rect_fn = detail::rop3_rect(op.rop, planes != format_mask(df));
        if (df == Format::Xrgb32)
            for (int i = 0; i < 32; i += 4) std::memcpy(mask + i, &planes, 4);
        else
            std::memset(mask, df == Format::Index8 ? static_cast<int>(planes & 0xFF) : 0xFF, 32);
    }

    // The pattern rows for a rectangle starting at x0 (bytes formats: n pixels;
    // Mono1: nb bytes of the rotated tile row).
    // The pattern rows for a rectangle starting at x0: per tile row, two
    // 32-byte periods as the kernels read them (Mono1: the rotated tile byte).
    void layout_pattern(int x0) {
        if (!rop3_uses_pattern(op.rop)) return;
        const int ox = op.pattern_origin.x;
        const int rows = pat->solid ? 1 : 8;
        for (int ry = 0; ry < rows; ++ry) {
            uint8_t* o = prow[ry];
            if (df == Format::Mono1) {
                uint8_t b = 0;
                for (int j = 0; j < 8; ++j) b = static_cast<uint8_t>(b | ((pat->at((j - ox) & 7, ry) & 1) << (7 - j)));
                std::memset(o, b, 64);
                continue;
            }
            const Pixel* t = &pat->px[ry * 8];
            if (df == Format::Index8) {
                // Built in a register: stores of 8 bytes read back as 32 would stall.
                uint64_t w = 0;
                for (int i = 0; i < 8; ++i) w |= static_cast<uint64_t>(t[(x0 + i - ox) & 7] & 0xFF) << (8 * i);
                for (int k = 0; k < 64; k += 8) std::memcpy(o + k, &w, 8);
            } else {
                uint32_t w[8];
                for (int i = 0; i < 8; ++i) w[i] = t[(x0 + i - ox) & 7] & 0x00FFFFFFu;
                std::memcpy(o, w, 32);
                std::memcpy(o + 32, w, 32);
            }
        }
        prow_mask = rows - 1;
    }

    const uint8_t* pattern_row(int y) const {
        if (!rop3_uses_pattern(op.rop)) return nullptr;
        return prow[(y - op.pattern_origin.y) & prow_mask];
    }

    long src_bits() const { return static_cast<long>(src->width()); }

    void rect(const Rect& c, bool bottom_up) {
        const int n = c.width();
        if (df == Format::Mono1) return rect_mono(c, bottom_up);
        const int bpp = pixel_bytes(df);
        const size_t nbytes = static_cast<size_t>(n) * bpp;
        layout_pattern(c.left);
        if (sline.size() < nbytes + 32) sline.resize(nbytes + 32);
        // A plain copy stores the source as it is. Under a plane mask that
        // still holds for a 1-bit source whose two colours lie inside the
        // planes (the destination has no bits outside them to keep).
        const Pixel fm = format_mask(df);
        const bool plain_copy =
            op.rop == rop3::SrcCopy &&
            ((op.planes & fm) == fm || (sf == Format::Mono1 && ((op.mono_zero | op.mono_one) & fm & ~op.planes) == 0));
        if (plain_copy && sf == Format::Mono1)
            return detail::expand_mono_rect(*src, Point{c.left + dx, c.top + dy}, dst, c, op.mono_zero, op.mono_one);
        if (plain_copy && sf == df) {
            // Whole rows of surfaces without row padding: one block (memmove
            // sorts out any overlap itself).
            const ptrdiff_t row_bytes = static_cast<ptrdiff_t>(dst.width()) * bpp;
            if (c.left == 0 && c.right == dst.width() && dx == 0 && src->width() == dst.width() &&
                dst.stride() == row_bytes && src->stride() == row_bytes) {
                std::memmove(dst.row(c.top), src->row(c.top + dy), static_cast<size_t>(row_bytes) * c.height());
                return;
            }
            // Row by row memmove, in the order overlap needs.
            const ptrdiff_t ds = bottom_up ? -dst.stride() : dst.stride();
            const ptrdiff_t ss = bottom_up ? -src->stride() : src->stride();
            const int y0 = bottom_up ? c.bottom - 1 : c.top;
            uint8_t* d = dst.row(y0) + static_cast<size_t>(c.left) * bpp;
            const uint8_t* s = src->row(y0 + dy) + static_cast<size_t>(c.left + dx) * bpp;
            if (!(same && dy == 0)) {
                // Source rows distinct from destination rows: whole vector words,
                // very short rows in line (a call per row would cost more than the bytes).
                if (nbytes >= 32) return simd::copy_rows(d, ds, s, ss, nbytes, c.height());
                for (int k = c.height(); k > 0; --k, d += ds, s += ss) simd::copy_short(d, s, nbytes);
                return;
            }
            for (int k = c.height(); k > 0; --k, d += ds, s += ss) std::memmove(d, s, nbytes);
            return;
        }
        if (sf == df && !(same && dy == 0)) {
            // One format, source rows distinct from destination rows: the kernel straight on both.
            const ptrdiff_t ds = bottom_up ? -dst.stride() : dst.stride();
            const ptrdiff_t ss = bottom_up ? -src->stride() : src->stride();
            const int y = bottom_up ? c.bottom - 1 : c.top;
            uint8_t* d = dst.row(y) + static_cast<size_t>(c.left) * bpp;
            const uint8_t* s = src->row(y + dy) + static_cast<size_t>(c.left + dx) * bpp;
            rect_fn(d, ds, s, ss, &prow[0][0], y - op.pattern_origin.y, bottom_up ? -1 : 1, prow_mask, c.height(),
                    nbytes, mask);
            return;
        }
        for (int k = 0; k < c.height(); ++k) {
            const int y = bottom_up ? c.bottom - 1 - k : c.top + k;
            const int sy = y + dy, sx = c.left + dx;
            uint8_t* d = dst.row(y) + static_cast<size_t>(c.left) * bpp;
            const uint8_t* s;
            if (sf == df) {
                s = src->row(sy) + static_cast<size_t>(sx) * bpp;
                if (plain_copy) {
                    std::memmove(d, s, nbytes);
                    continue;
                }
                if (same && sy == y) {
                    std::memcpy(sline.data(), s, nbytes);
                    s = sline.data();
                }
            } else if (sf == Format::Mono1) {
                uint8_t* out = plain_copy ? d : sline.data();
                detail::expand_mono(src->row(sy), src_bits(), sx, n, df, op.mono_zero, op.mono_one, out);
                if (plain_copy) continue;
                s = sline.data();
            } else {
                detail::convert_colour(src->row(sy) + static_cast<size_t>(sx) * pixel_bytes(sf), sf, n, df, op,
                                       sline.data());
                s = sline.data();
            }
            fn(d, s, pattern_row(y), nbytes, mask);
        }
    }

    // Mono1 destinations under codes that leave the pattern out: the source
    // bits (read in place when byte-aligned) combined straight into the row.
    template <int C>
    void rect_mono_sd(const Rect& c, bool bottom_up) {
        const int b0 = c.left >> 3, b1 = (c.right - 1) >> 3, nb = b1 - b0 + 1;
        const uint8_t lm = static_cast<uint8_t>(0xFFu >> (c.left & 7));
        const uint8_t rm = static_cast<uint8_t>(0xFFu << (7 - ((c.right - 1) & 7)));
        if (sline.size() < static_cast<size_t>(nb) + 32) sline.resize(static_cast<size_t>(nb) + 32);
        uint8_t* const line = sline.data();
        const long st = static_cast<long>(c.left + dx) - (c.left & 7);  // source bit of d's first bit
        const long row_bytes = (src_bits() + 7) >> 3;
        const bool in_place = sf == Format::Mono1 && !same && (st & 7) == 0 && st >= 0 && (st >> 3) + nb <= row_bytes;
        const int bpp = pixel_bytes(sf);
        if constexpr (C == 0xC) {
            if (sf == Format::Mono1 && !same) {
                // A plain copy: the bits go straight into the row (one memcpy
                // when byte-aligned), then the edge bytes get back what lies
                // outside the rectangle.
                const uint8_t m0 = nb == 1 ? (lm & rm) : lm;
                // Rows walked with local pointers: byte stores may alias the
                // surfaces' fields and would make every row reload them.
                const ptrdiff_t ds = dst.stride(), ss = src->stride();
                uint8_t* d = dst.row(c.top) + b0;
                const size_t n = static_cast<size_t>(nb);
                if (in_place) {
                    const uint8_t* sr = src->row(c.top + dy) + (st >> 3);
                    for (int k = c.height(); k > 0; --k, d += ds, sr += ss) {
                        // Edges merged first, so nothing is read back from the fresh row.
                        const uint8_t f0 = static_cast<uint8_t>((sr[0] & m0) | (d[0] & ~m0));
                        const uint8_t f1 = static_cast<uint8_t>((sr[n - 1] & rm) | (d[n - 1] & ~rm));
                        if (n <= 128) simd::copy_short(d, sr, n);
                        else std::memcpy(d, sr, n);
                        if (n > 1) d[n - 1] = f1;
                        d[0] = f0;
                    }
                    return;
                }
                const uint8_t* srow = src->row(c.top + dy);
                const long bits = src_bits();
                if (st >= 0 && (st >> 3) + nb + 1 <= row_bytes && nb >= 33)
                    // Every byte read lies inside the source row, and the edge masks
                    // drop any bit of it past the rectangle: whole shifted words.
                    return simd::shift_bits_rows(d, ds, srow + (st >> 3), ss, n, static_cast<int>(st & 7), c.height(),
                                                 m0, rm);
                for (int k = c.height(); k > 0; --k, d += ds, srow += ss) {
                    const uint8_t e0 = d[0], e1 = d[n - 1];
                    detail::fetch_bits(srow, bits, st, d, nb);
                    if (n > 1) d[n - 1] = static_cast<uint8_t>((d[n - 1] & rm) | (e1 & ~rm));
                    d[0] = static_cast<uint8_t>((d[0] & m0) | (e0 & ~m0));
                }
                return;
            }
        }
        for (int k = 0; k < c.height(); ++k) {
            const int y = bottom_up ? c.bottom - 1 - k : c.top + k;
            const int sy = y + dy;
            const uint8_t* sb = line;
            if (in_place) sb = src->row(sy) + (st >> 3);
            else if (sf == Format::Mono1) detail::fetch_bits(src->row(sy), src_bits(), st, line, nb);
            else
                detail::compare_to_mono(src->row(sy) + static_cast<size_t>(c.left + dx) * bpp, sf, c.width(),
                                        op.background, c.left & 7, line);
            mono_combine<C>(dst.row(y) + b0, sb, nb, lm, rm);
        }
    }

    void rect_mono(const Rect& c, bool bottom_up) {
        if (!rop3_uses_pattern(op.rop)) {
            using MonoRect = void (Blitter::*)(const Rect&, bool);
            static constexpr MonoRect kByCode[16] = {
                &Blitter::rect_mono_sd<0>,  &Blitter::rect_mono_sd<1>,  &Blitter::rect_mono_sd<2>,
                &Blitter::rect_mono_sd<3>,  &Blitter::rect_mono_sd<4>,  &Blitter::rect_mono_sd<5>,
                &Blitter::rect_mono_sd<6>,  &Blitter::rect_mono_sd<7>,  &Blitter::rect_mono_sd<8>,
                &Blitter::rect_mono_sd<9>,  &Blitter::rect_mono_sd<10>, &Blitter::rect_mono_sd<11>,
                &Blitter::rect_mono_sd<12>, &Blitter::rect_mono_sd<13>, &Blitter::rect_mono_sd<14>,
                &Blitter::rect_mono_sd<15>};
            return (this->*kByCode[op.rop & 0xF])(c, bottom_up);
        }
        const int b0 = c.left >> 3, b1 = (c.right - 1) >> 3, nb = b1 - b0 + 1;
        const uint8_t lm = static_cast<uint8_t>(0xFFu >> (c.left & 7));
        const uint8_t rm = static_cast<uint8_t>(0xFFu << (7 - ((c.right - 1) & 7)));
        layout_pattern(c.left);
        if (sline.size() < static_cast<size_t>(nb) + 32) sline.resize(static_cast<size_t>(nb) + 32);
        for (int k = 0; k < c.height(); ++k) {
            const int y = bottom_up ? c.bottom - 1 - k : c.top + k;
            const int sy = y + dy, sx = c.left + dx;
            if (sf == Format::Mono1)
                detail::fetch_bits(src->row(sy), src_bits(), static_cast<long>(sx) - (c.left & 7), sline.data(), nb);
            else
                detail::compare_to_mono(src->row(sy) + static_cast<size_t>(sx) * pixel_bytes(sf), sf, c.width(),
                                        op.background, c.left & 7, sline.data());
            uint8_t* d = dst.row(y) + b0;
            const uint8_t e0 = d[0], e1 = d[nb - 1];
            fn(d, sline.data(), pattern_row(y), static_cast<size_t>(nb), mask);
            if (nb == 1) {
                const uint8_t m = lm & rm;
                d[0] = static_cast<uint8_t>((d[0] & m) | (e0 & ~m));
            } else {
                d[0] = static_cast<uint8_t>((d[0] & lm) | (e0 & ~lm));
                d[nb - 1] = static_cast<uint8_t>((d[nb - 1] & rm) | (e1 & ~rm));
            }
        }
    }
};

}  // namespace

void bit_blt(Surface& dst, const Rect& dst_rect, const Surface* src, Point src_pos, const BlitOp& op,
             const Region* clip) {
    if (!fast_paths()) return reference::bit_blt(dst, dst_rect, src, src_pos, op, clip);
    if (!rop3_uses_source(op.rop)) {
        static const Pattern black = Pattern::solid_pixel(0);
        return pat_blt(dst, dst_rect, op.pattern ? *op.pattern : black, op.pattern_origin, op.rop, clip,
                       op.planes);
    }
    if (!src || !src->valid()) return;
    const int dx = src_pos.x - dst_rect.left, dy = src_pos.y - dst_rect.top;
    Rect area = dst_rect.intersected(dst.bounds()).intersected(src->bounds().translated(-dx, -dy));
    if (area.empty()) return;

    // The visible rectangles: the area itself, or its pieces inside the clip.
    thread_local std::vector<Rect> pieces;
    Rect whole[1] = {area};
    const Rect* rb = whole;
    size_t rn = 1;
    if (clip && !clip->contains(area)) {
        pieces.clear();
        for (const Rect& c : *clip) {
            if (c.bottom <= area.top) continue;
            if (c.top >= area.bottom) break;
            Rect k = c.intersected(area);
            if (!k.empty()) pieces.push_back(k);
        }
        if (pieces.empty()) return;
        rb = pieces.data();
        rn = pieces.size();
    }

    const bool same = src->data() == dst.data() && src->stride() == dst.stride();
    const bool overlap = same && area.translated(dx, dy).intersected(area).empty() == false;
    // Two surfaces over the same memory (a surface and a window of it): no
    // row order is known to be safe, so the source goes aside first.
    const uint8_t* s0 = src->data();
    const uint8_t* s1 = s0 + static_cast<ptrdiff_t>(src->stride()) * src->height();
    const uint8_t* d0 = dst.data();
    const uint8_t* d1 = d0 + static_cast<ptrdiff_t>(dst.stride()) * dst.height();
    const bool aliased = !same && s0 < d1 && d0 < s1;
    Surface aside;
    if ((overlap && rn > 1) || aliased) {
        // Copy the source of the whole area aside, then blit from the copy.
        Rect sr = area.translated(dx, dy);
        aside = Surface(sr.width(), sr.height(), src->format());
        BlitOp copy;
        Blitter b(aside, src, copy, sr.left, sr.top);
        b.rect(aside.bounds(), false);
        Blitter m(dst, &aside, op, -area.left, -area.top);
        for (size_t i = 0; i < rn; ++i) m.rect(rb[i], false);
        return;
    }
    Blitter b(dst, src, op, dx, dy);
    b.same = same;
    for (size_t i = 0; i < rn; ++i) b.rect(rb[i], overlap && dy < 0);
}

}  // namespace raster
