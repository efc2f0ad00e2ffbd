// Reference blits: one pixel at a time, straight from the truth table.
#include "blit.h"
#include "reference.h"

namespace raster::reference {

void bit_blt(Surface& dst, const Rect& dst_rect, const Surface* src, Point src_pos, const BlitOp& op,
             const Region* clip) {
    const bool uses_s = rop3_uses_source(op.rop);
    if (uses_s && (!src || !src->valid())) return;
    // Read the source from a snapshot so overlapping copies need no care.
    Surface snapshot;
    if (uses_s) snapshot = src->clone();
    static const Pattern black = Pattern::solid_pixel(0);
    const Pattern& pat = op.pattern ? *op.pattern : black;
    const Format df = dst.format();
    const Pixel planes = op.planes & format_mask(df);
    for (int y = dst_rect.top; y < dst_rect.bottom; ++y) {
        for (int x = dst_rect.left; x < dst_rect.right; ++x) {
            if (!visible(dst, clip, x, y)) continue;
            Pixel s = 0;
            if (uses_s) {
                int sx = src_pos.x + (x - dst_rect.left), sy = src_pos.y + (y - dst_rect.top);
                if (!snapshot.bounds().contains(Point{sx, sy})) continue;
                s = convert_pixel(snapshot.format(), df, snapshot.pixel(sx, sy), op);
            }
            Pixel p = pat.at(x - op.pattern_origin.x, y - op.pattern_origin.y) & format_mask(df);
            Pixel d = dst.pixel(x, y);
            Pixel out = apply_rop3(op.rop, p, s, d);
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
