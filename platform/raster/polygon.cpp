// Polygon API: scan conversion into spans (the converter itself is in
// polygon_scan.h), regions from polygons and spans, and the per-centre
// reference the converter is tested against.
#include "polygon.h"

#include <algorithm>
#include <cmath>

#include "fastpath.h"
#include "penops.h"
#include "polygon_internal.h"
#include "polygon_scan.h"
#include "span.h"

namespace raster {

using detail::clamp_point;
using detail::SpanBuffer;

namespace detail {

// The returned view borrows two things: vertices in a per-thread vector that the next call on the
// same thread overwrites, and the caller's `count`, which must outlive the view. Use one view up
// before asking for another.
ContourView single_contour(const Point* p, size_t n, int& count) {
    thread_local std::vector<FixPoint> pts;
    pts.resize(n);
    // Clamping comes before the scaling so the product fits 32 bits: the limit gives 2^20 * 256 =
    // 2^28, whereas an unclamped 2^24 would give 2^32 and overflow.
    for (size_t i = 0; i < n; ++i)
        pts[i] = clamp_point({static_cast<int32_t>(std::clamp(p[i].x, -(1 << 20), 1 << 20)) * 256,
                              static_cast<int32_t>(std::clamp(p[i].y, -(1 << 20), 1 << 20)) * 256});
    count = static_cast<int>(n);
    return {pts.data(), &count, 1};
}

// Every caller on a thread gets the same object, so storage is reused between scans, and two scans
// in progress on one thread would share it.
ScanScratch& scan_scratch() {
    thread_local ScanScratch s;
    return s;
}

}  // namespace detail

void Contours::add_contour(const FixPoint* p, size_t n) {
    begin_contour();
    for (size_t i = 0; i < n; ++i) add(p[i]);
}

void detail::view_spans(const ContourView& cv, FillRule rule, SpanSink& out, int clip_top,
                        int clip_bottom) {
    if (!fast_paths()) {
        Contours c;
        size_t total = 0;
        // The view carries no point total, so the counts are summed to know how much to copy into
        // the Contours the reference takes.
        for (size_t k = 0; k < cv.ncontours; ++k) total += static_cast<size_t>(cv.counts[k]);
        c.pts.assign(cv.pts, cv.pts + total);
        c.counts.assign(cv.counts, cv.counts + cv.ncontours);
        polygon_spans_reference(c, rule, out, clip_top, clip_bottom);
        return;
    }
    SpanBuffer sb(out);
    detail::scan_contours(cv, rule, clip_top, clip_bottom, detail::scan_scratch(), sb);
}

void polygon_spans(const Contours& c, FillRule rule, SpanSink& out, int clip_top, int clip_bottom) {
    // Tested here as well as in view_spans because `c` already has the form the reference needs;
    // going through the view would copy it.
    if (!fast_paths()) {
        polygon_spans_reference(c, rule, out, clip_top, clip_bottom);
        return;
    }
    detail::view_spans(detail::view_of(c), rule, out, clip_top, clip_bottom);
}

void polygon_spans(const Contours& c, FillRule rule, SpanSink& out) {
    polygon_spans(c, rule, out, INT32_MIN, INT32_MAX);
}

void polygon_spans(const Point* p, size_t n, FillRule rule, SpanSink& out) {
    int count;
    detail::view_spans(detail::single_contour(p, n, count), rule, out, INT32_MIN, INT32_MAX);
}

void polygon_spans(const FixPoint* p, size_t n, FillRule rule, SpanSink& out) {
    const int count = static_cast<int>(n);
    detail::view_spans({p, &count, 1}, rule, out, INT32_MIN, INT32_MAX);
}

Region region_from_spans(const Span* s, size_t n) {
    std::vector<Span> v;
    v.reserve(n);
    for (size_t i = 0; i < n; ++i)
        if (s[i].x1 > s[i].x0) v.push_back(s[i]);
    std::sort(v.begin(), v.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    // Merge overlapping spans within each row.
    size_t w = 0;
    // Compacts in place: `w` never passes `i`, so no unread span is overwritten. After the sort
    // only the last kept span can meet the next one. Touching spans join too, so [0,5) and [5,9)
    // become [0,9), and equal rows end up with equal span lists.
    for (size_t i = 0; i < v.size(); ++i) {
        if (w > 0 && v[w - 1].y == v[i].y && v[i].x0 <= v[w - 1].x1)
            v[w - 1].x1 = std::max(v[w - 1].x1, v[i].x1);
        else
            v[w++] = v[i];
    }
    v.resize(w);
    // Rows with the same spans as the row above extend its rectangles.
    std::vector<Rect> rects;
    size_t prev_begin = 0, prev_end = 0;  // rects of the previous row
    int prev_y = INT32_MIN;
    for (size_t i = 0; i < v.size();) {
        size_t j = i;
        while (j < v.size() && v[j].y == v[i].y) ++j;
        int y = v[i].y;
        // A row extends the rectangles above only if it is directly below them and has as many
        // spans. The first row always fails, since the previous range is still empty while j - i
        // is at least 1.
        bool same = prev_y == y - 1 && prev_end - prev_begin == j - i;
        for (size_t k = 0; same && k < j - i; ++k)
            same = rects[prev_begin + k].left == v[i + k].x0 &&
                   rects[prev_begin + k].right == v[i + k].x1;
        if (same) {
            // Rows 3 and 4 both holding [2,6) give one rectangle with top 3 and bottom 5. The
            // range stays put, so row 5 is compared with the same rectangles.
            for (size_t k = prev_begin; k < prev_end; ++k) rects[k].bottom = y + 1;
        } else {
            prev_begin = rects.size();
            for (size_t k = i; k < j; ++k) rects.push_back(Rect{v[k].x0, y, v[k].x1, y + 1});
            prev_end = rects.size();
        }
        prev_y = y;
        i = j;
    }
    return Region::from_rects(rects.data(), static_cast<int>(rects.size()));
}

namespace {
// Gathers all spans before a region is built, because region_from_spans sorts the whole set.
class VecSink final : public SpanSink {
public:
    void spans(const Span* s, size_t n) override { v.insert(v.end(), s, s + n); }
    std::vector<Span> v;
};
}  // namespace

Region region_from_contours(const Contours& c, FillRule rule) {
    VecSink sink;
    polygon_spans(c, rule, sink);
    return region_from_spans(sink.v.data(), sink.v.size());
}

Region region_from_polygon(const Point* p, size_t n, FillRule rule) {
    VecSink sink;
    polygon_spans(p, n, rule, sink);
    return region_from_spans(sink.v.data(), sink.v.size());
}

Region region_from_polygon(const FixPoint* p, size_t n, FillRule rule) {
    VecSink sink;
    polygon_spans(p, n, rule, sink);
    return region_from_spans(sink.v.data(), sink.v.size());
}

void polygon_spans_reference(const Contours& c, FillRule rule, SpanSink& out) {
    polygon_spans_reference(c, rule, out, INT32_MIN, INT32_MAX);
}

void polygon_spans_reference(const Contours& c, FillRule rule, SpanSink& out, int clip_top,
                             int clip_bottom) {
    struct E {
        int64_t x0, y0, x1, y1;
        int dir;
    };
    std::vector<E> es;
    int64_t minx = INT64_MAX, maxx = INT64_MIN, miny = INT64_MAX, maxy = INT64_MIN;
    size_t start = 0;
    for (int cnt : c.counts) {
        for (int i = 0; i < cnt; ++i) {
            FixPoint a = clamp_point(c.pts[start + i]),
                     b = clamp_point(c.pts[start + (i + 1) % cnt]);
            minx = std::min<int64_t>({minx, a.x, b.x});
            maxx = std::max<int64_t>({maxx, a.x, b.x});
            miny = std::min<int64_t>({miny, a.y, b.y});
            maxy = std::max<int64_t>({maxy, a.y, b.y});
            // A horizontal edge covers no scanline under the half-open rule, so it is dropped, but
            // only after it has widened the bounds.
            if (a.y == b.y) continue;
            // The direction must be taken before the swap, which puts the upper end first and
            // loses it.
            int dir = a.y < b.y ? 1 : -1;
            if (a.y > b.y) std::swap(a, b);
            es.push_back({a.x, a.y, b.x, b.y, dir});
        }
        start += static_cast<size_t>(cnt);
    }
    if (es.empty()) return;
    SpanBuffer sb(out);
    // Floor division keeps negative coordinates in the right pixel: -1 belongs to row -1, where
    // plain division would give 0.
    int py0 = static_cast<int>(detail::floor_div(miny, 256)),
        py1 = static_cast<int>(detail::floor_div(maxy, 256));
    py0 = std::max(py0, clip_top);
    py1 = std::min(py1, clip_bottom - 1);
    int px0 = static_cast<int>(detail::floor_div(minx, 256)),
        px1 = static_cast<int>(detail::floor_div(maxx, 256));
    // No surface is wider than this: the reference need not test pixels beyond it.
    px0 = std::max(px0, -(1 << 16));
    px1 = std::min(px1, 1 << 16);
    for (int y = py0; y <= py1; ++y) {
        int64_t ys = 256 * static_cast<int64_t>(y) + 128;
        for (int x = px0; x <= px1; ++x) {
            int64_t xs = 256 * static_cast<int64_t>(x) + 128;
            int wind = 0, cross = 0;
            // The crossing test is cross-multiplied to stay exact; y1 > y0 after the swap, so the
            // comparison keeps its sense. For a vertical edge at pixel 10 (x = 2560), the centre
            // of pixel 9 is 2432 and does not count it, while pixel 10 at 2688 does.
            for (const E& e : es) {
                // Half-open in y, so where an outline passes down through a vertex lying on a
                // centre row, only one of the two edges counts.
                if (ys < e.y0 || ys >= e.y1) continue;
                // Crossing at or left of the centre: xi <= xs.
                if ((xs - e.x0) * (e.y1 - e.y0) >= (ys - e.y0) * (e.x1 - e.x0)) {
                    wind += e.dir;
                    ++cross;
                }
            }
            // Two nested contours running the same way give cross = 2 and wind = 2 or -2 in the
            // inner one: a hole under Alternate, filled under Winding.
            bool in = rule == FillRule::Alternate ? (cross & 1) : wind != 0;
            if (in) sb.add(y, x, x + 1);
        }
    }
}

}  // namespace raster
