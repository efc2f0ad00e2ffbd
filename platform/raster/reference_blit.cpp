// Reference blits: one pixel at a time, straight from the truth table.
#include "blit.h"
#include "reference.h"

#include <cstdlib>

namespace raster::reference {

void bit_blt(Surface& dst, const Rect& dst_rect, const Surface* src, Point src_pos, const BlitOp& op,
             const Region* clip) {
    const bool uses_s = rop3_uses_source(op.rop);
    // A ROP that reads the source writes nothing without a valid one. Any other ROP never touches
    // src, so null is fine there, and stretch_blt passes null on that path.
    if (uses_s && (!src || !src->valid())) return;
    // Read the source from a snapshot so overlapping copies need no care.
    Surface snapshot;
    if (uses_s) snapshot = src->clone();
    static const Pattern black = Pattern::solid_pixel(0);
    // Without a pattern P is 0 at every pixel, so the ROP still has all its operands.
    const Pattern& pat = op.pattern ? *op.pattern : black;
    const Format df = dst.format();
    const Pixel planes = op.planes & format_mask(df);
    for (int y = dst_rect.top; y < dst_rect.bottom; ++y) {
        for (int x = dst_rect.left; x < dst_rect.right; ++x) {
            if (!visible(dst, clip, x, y)) continue;
            Pixel s = 0;
            if (uses_s) {
                // The offset inside dst_rect carries over to the source: with dst_rect.left = 10
                // and src_pos.x = 3, x = 12 reads sx = 5.
                int sx = src_pos.x + (x - dst_rect.left), sy = src_pos.y + (y - dst_rect.top);
                // Pixels that would come from outside the source are skipped, so the destination
                // keeps its value there instead of being combined with S = 0.
                if (!snapshot.bounds().contains(Point{sx, sy})) continue;
                s = convert_pixel(snapshot.format(), df, snapshot.pixel(sx, sy), op);
            }
            Pixel p = pat.at(x - op.pattern_origin.x, y - op.pattern_origin.y) & format_mask(df);
            Pixel d = dst.pixel(x, y);
            Pixel out = apply_rop3(op.rop, p, s, d);
            // Planes outside the mask keep the old destination bits: planes 0x0F, out 0xAB and d
            // 0xCD store 0xCB.
            dst.set_pixel(x, y, ((out & planes) | (d & ~planes)) & format_mask(df));
        }
    }
}

// A source-free ROP3: the truth table with S = 0.
void pat_blt(Surface& dst, const Rect& r, const Pattern& pattern, Point origin, uint8_t rop, const Region* clip,
             Pixel planes) {
    const Format df = dst.format();
    planes &= format_mask(df);
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (!visible(dst, clip, x, y)) continue;
            Pixel p = pattern.at(x - origin.x, y - origin.y) & format_mask(df);
            Pixel d = dst.pixel(x, y);
            Pixel out = apply_rop3(rop, p, 0, d);
            dst.set_pixel(x, y, ((out & planes) | (d & ~planes)) & format_mask(df));
        }
    }
}

}  // namespace raster::reference

namespace raster::reference {

// One destination pixel at a time: find its source pixels by the rule in
// stretch.h, combine them, then the ROP3 as in bit_blt.
void stretch_blt(Surface& dst, const Extent& d, const Surface& src, const Extent& s, const BlitOp& op,
                 StretchMode mode, const Region* clip) {
    // Only a zero extent means nothing to draw; negative ones are legal and take part in mirroring
    // below.
    if (d.w == 0 || d.h == 0 || s.w == 0 || s.h == 0) return;
    if (!rop3_uses_source(op.rop)) {
        // A negative extent puts the right edge before the left (x = 10, w = -4 runs from 10 to
        // 6), and the loops in bit_blt cover only ascending edges, so the rectangle is put in
        // order first.
        Rect r = Rect{d.x, d.y, d.x + d.w, d.y + d.h}.normalized();
        return reference::bit_blt(dst, r, nullptr, Point{}, op, clip);
    }
    Surface snap = src.clone();
    const int dw = std::abs(d.w), dh = std::abs(d.h), sw = std::abs(s.w), sh = std::abs(s.h);
    // The left and top pixel actually covered, whatever the sign: d.x = 10 with d.w = -4 covers 6
    // to 9, so dleft is 6.
    const int dleft = d.w < 0 ? d.x + d.w : d.x, dtop = d.h < 0 ? d.y + d.h : d.y;
    const int sleft = s.w < 0 ? s.x + s.w : s.x, stop = s.h < 0 ? s.y + s.h : s.y;
    // Only differing signs mirror an axis; when both extents are negative the two flips cancel.
    const bool mx = (d.w < 0) != (s.w < 0), my = (d.h < 0) != (s.h < 0);
    static const Pattern black = Pattern::solid_pixel(0);
    const Pattern& pat = op.pattern ? *op.pattern : black;
    const Format df = dst.format();
    const Pixel planes = op.planes & format_mask(df);
    for (int j = 0; j < dh; ++j) {
        long fy, cy;
        detail::stretch_range(j, dh, sh, &fy, &cy);
        // Delete keeps just the first source row of the range, and below the first column, so a
        // single pixel is read.
        if (mode == StretchMode::Delete) cy = 1;
        for (int i = 0; i < dw; ++i) {
            int x = dleft + i, y = dtop + j;
            if (!visible(dst, clip, x, y)) continue;
            long fx, cx;
            detail::stretch_range(i, dw, sw, &fx, &cx);
            if (mode == StretchMode::Delete) cx = 1;
            bool have_first = false, any = false;
            Pixel v = 0;
            for (long b = 0; b < cy; ++b) {
                for (long a = 0; a < cx; ++a) {
                    long sxr = fx + a, syr = fy + b;  // relative, before mirroring
                    // Mirroring counts back from the far edge: sleft = 0, sw = 4 and sxr = 1 read
                    // column 2.
                    int sx = static_cast<int>(mx ? sleft + sw - 1 - sxr : sleft + sxr);
                    int sy = static_cast<int>(my ? stop + sh - 1 - syr : stop + syr);
                    bool inside = snap.bounds().contains(Point{sx, sy});
                    if (a == 0 && b == 0) have_first = inside;
                    if (!inside) continue;
                    Pixel pv = snap.pixel(sx, sy);
                    // The first pixel inside the source seeds v. Starting And from the initial 0
                    // would always give 0.
                    if (!any) v = pv;
                    else if (mode == StretchMode::And) v &= pv;
                    else v |= pv;
                    any = true;
                }
            }
            // The first pixel of the range decides: if it lies outside the source, the destination
            // stays as it is even when others were inside. Later pixels that fall outside are
            // merely left out of the combination.
            if (!have_first) continue;
            // The pixels were combined in the source's format; conversion comes after, on the
            // single result.
            Pixel sp = convert_pixel(snap.format(), df, v, op);
            Pixel p = pat.at(x - op.pattern_origin.x, y - op.pattern_origin.y) & format_mask(df);
            Pixel dp = dst.pixel(x, y);
            Pixel out = apply_rop3(op.rop, p, sp, dp);
            dst.set_pixel(x, y, ((out & planes) | (dp & ~planes)) & format_mask(df));
        }
    }
}

}  // namespace raster::reference
