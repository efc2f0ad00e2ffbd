/*
 * Fills spans and rectangles pixel by pixel, a rectangle being handled as one span per row, and
 * every pixel passes the surface and clip test before its old value is combined with the paint.
 */
#include "color.h"
#include "reference.h"

namespace raster::reference {

bool visible(const Surface& s, const Region* clip, int x, int y) {
    if (!s.bounds().contains(Point{x, y})) return false;
    return !clip || clip->contains(Point{x, y});
}

Pixel paint_pixel(const Paint& paint, Format f, int x, int y, Pixel d) {
    static const Pattern black = Pattern::solid_pixel(0);
    const Pattern& pat = paint.pattern ? *paint.pattern : black;
    int tx = x - paint.origin.x, ty = y - paint.origin.y;
    // Pattern coordinates repeat every 8 pixels, and the mask also wraps negative offsets: -1 & 7
    // is 7. Unpainted cells leave the destination unchanged.
    if (!pat.painted(tx & 7, ty & 7)) return d;
    Pixel planes = paint.planes & format_mask(f);
    Pixel p = pat.at(tx & 7, ty & 7) & planes;
    Pixel out = apply_rop2(paint.rop, p, d);
    return ((out & planes) | (d & ~planes)) & format_mask(f);
}

void fill_spans(Surface& dst, const Span* spans, size_t n, const Paint& paint, const Region* clip) {
    for (size_t i = 0; i < n; ++i)
        for (int x = spans[i].x0; x < spans[i].x1; ++x)
            if (visible(dst, clip, x, spans[i].y))
                dst.set_pixel(x, spans[i].y,
                              paint_pixel(paint, dst.format(), x, spans[i].y, dst.pixel(x, spans[i].y)));
}

void fill_rect(Surface& dst, const Rect& r, const Paint& paint, const Region* clip) {
    for (int y = r.top; y < r.bottom; ++y) {
        Span s{y, r.left, r.right};
        reference::fill_spans(dst, &s, 1, paint, clip);
    }
}

}  // namespace raster::reference
