// Drawing row shapes (rectangles, ellipses, rounded rectangles) with a brush
// and a pen: the interior through the fill sink, then the outline through the
// pen writer, so every pixel of the shape is written exactly once.
#include <algorithm>
#include <vector>

#include "ellipse.h"
#include "shape_internal.h"
#include "span.h"

namespace raster {

namespace detail {

RowShape& scratch_rows() {
    thread_local RowShape s;
    return s;
}

void draw_rows(Surface& dst, const RowShape& s, const ShapeStyle& st, const Region* clip) {
    if (s.rows() == 0) return;
    int l = INT32_MAX, r = INT32_MIN;
    for (int i = 0; i < s.rows(); ++i) {
        if (s.l[i] >= s.r[i]) continue;
        l = std::min(l, s.l[i]);
        r = std::max(r, s.r[i]);
    }
    if (l >= r) return;
    Rect bounds{l, s.y0, r, s.y0 + s.rows()};
    Rect vis = dst.bounds();
    if (clip) vis = vis.intersected(clip->bounds());
    if (vis.intersected(bounds).empty()) return;
    if (st.brush) {
        FillSink fs(dst, *st.brush, clip, &bounds);
        if (st.pen)
            shape_interior_spans(s, fs);
        else
            shape_spans(s, fs);
    }
    if (st.pen) {
        PenSink ps(dst, st.pen->color, st.pen->rop, clip);
        shape_outline_spans(s, ps);
    }
}

}  // namespace detail

void draw_rectangle(Surface& dst, const Rect& box0, const ShapeStyle& st, const Region* clip) {
    Rect box = box0.normalized();
    if (box.empty()) return;
    if (st.brush) {
        Rect in = st.pen ? Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1} : box;
        if (!in.empty()) fill_rect(dst, in, *st.brush, clip);
    }
    if (st.pen) {
        std::vector<Span> s;
        s.reserve(2 * static_cast<size_t>(box.height()) + 2);
        s.push_back({box.top, box.left, box.right});
        for (int y = box.top + 1; y < box.bottom - 1; ++y) {
            s.push_back({y, box.left, box.left + 1});
            if (box.width() > 1) s.push_back({y, box.right - 1, box.right});
        }
        if (box.height() > 1) s.push_back({box.bottom - 1, box.left, box.right});
        pen_spans(dst, s.data(), s.size(), st.pen->color, st.pen->rop, clip);
    }
}

void draw_ellipse(Surface& dst, const Rect& box, const ShapeStyle& st, const Region* clip) {
    RowShape& s = detail::scratch_rows();
    detail::ellipse_rows_into(box, s);
    detail::draw_rows(dst, s, st, clip);
}

void draw_round_rect(Surface& dst, const Rect& box, int corner_w, int corner_h, const ShapeStyle& st,
                     const Region* clip) {
    RowShape& s = detail::scratch_rows();
    detail::round_rect_rows_into(box, corner_w, corner_h, s);
    detail::draw_rows(dst, s, st, clip);
}

void fill_ellipse(Surface& dst, const Rect& box, const Paint& paint, const Region* clip) {
    draw_ellipse(dst, box, ShapeStyle{&paint, nullptr}, clip);
}

void outline_ellipse(Surface& dst, const Rect& box, const LinePen& pen, const Region* clip) {
    draw_ellipse(dst, box, ShapeStyle{nullptr, &pen}, clip);
}

}  // namespace raster
