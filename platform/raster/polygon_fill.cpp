// Polygon fills on a surface: the scan converter writing each span into the
// surface as it finds it.
//
// When the clip is one rectangle (no clip, a window's rectangle, or any clip
// that holds the whole shape), the converter is instantiated with a writer
// that clamps the span to that rectangle and stores it at once: a memset-like
// store for solid colours on 8- and 32-bit surfaces, otherwise the fill
// plan's row loop (xor, and/xor, patterns, 1-bit). Other clips go through
// the span sink, which cuts each span by the clip's rectangles.
#include <algorithm>
#include <cstring>

#include "fastpath.h"
#include "polygon.h"
#include "polygon_internal.h"
#include "simd.h"
#include "span.h"

namespace raster {

namespace {

using detail::ContourView;

// Clamps each span to [left, right) and hands it to put(row, y, x0, x1).
template <class Put>
struct RowWriter {
    uint8_t* base;
    ptrdiff_t stride;
    int64_t left, right;
    Put put;
    void operator()(int y, int64_t x0, int64_t x1) {
        x0 = std::max(x0, left);
        x1 = std::min(x1, right);
        if (x1 <= x0) return;
        put(base + stride * y, y, static_cast<int>(x0), static_cast<int>(x1));
    }
};

struct Put8 {  // a byte per pixel, or any pixel whose bytes are all the same
    uint8_t v;
    int bpp;
    void operator()(uint8_t* row, int, int x0, int x1) const {
        simd::fill8(row + static_cast<size_t>(x0) * bpp, v, static_cast<size_t>(x1 - x0) * bpp);
    }
};

struct Put32 {
    uint32_t v;
    void operator()(uint8_t* row, int, int x0, int x1) const {
        uint8_t* d = row + static_cast<size_t>(x0) * 4;
        const size_t n = static_cast<size_t>(x1 - x0);
        if (n >= 4 && n <= 16) {
            // Overlapping 16-byte stores: every offset is a whole pixel.
            const simd::v2 w = simd::v2{} + static_cast<uint64_t>(0x0000000100000001ull * v);
            const size_t b = n * 4;
            simd::st(d, w);
            simd::st(d + b - 16, w);
            if (b > 32) {
                simd::st(d + 16, w);
                simd::st(d + b - 32, w);
            }
        } else if (n < 4) {
            for (size_t i = 0; i < n; ++i) std::memcpy(d + 4 * i, &v, 4);
        } else {
            simd::fill32(d, n, v);
        }
    }
};

struct PutPlan {
    const detail::FillPlan* plan;
    detail::RowFn fn;
    void operator()(uint8_t* row, int y, int x0, int x1) const {
        fn(*plan, row, y, x0, x1, nullptr);
    }
};

template <class Put>
void scan_into(Surface& dst, const ContourView& cv, FillRule rule, const Rect& win, Put put) {
    RowWriter<Put> w{dst.row(0), dst.stride(), win.left, win.right, put};
    detail::scan_contours(cv, rule, win.top, win.bottom, detail::scan_scratch(), w);
}

// Pixel bounds holding every vertex (a pixel more on each side).
Rect vertex_bounds(const ContourView& cv) {
    size_t total = 0;
    for (size_t k = 0; k < cv.ncontours; ++k) total += static_cast<size_t>(cv.counts[k]);
    int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = INT32_MIN, y1 = INT32_MIN;
    for (size_t i = 0; i < total; ++i) {
        const FixPoint p = detail::clamp_point(cv.pts[i]);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    if (total == 0) return {};
    return {(x0 >> 8) - 1, (y0 >> 8) - 1, (x1 >> 8) + 2, (y1 >> 8) + 2};
}

void fill_view(Surface& dst, const ContourView& cv, FillRule rule, const Paint& paint,
               const Region* clip) {
    Rect win = dst.bounds();
    if (clip) win = win.intersected(clip->bounds());
    if (win.empty() || cv.ncontours == 0) return;
    if (!fast_paths()) {
        FillSink sink(dst, paint, clip);
        detail::view_spans(cv, rule, sink, win.top, win.bottom);
        return;
    }
    if (clip && clip->rect_count() != 1 &&
        !clip->contains(vertex_bounds(cv).intersected(dst.bounds()))) {
        FillSink sink(dst, paint, clip);
        detail::SpanBuffer sb(sink);
        detail::scan_contours(cv, rule, win.top, win.bottom, detail::scan_scratch(), sb);
        return;
    }
    detail::FillPlan plan;
    plan.prepare(dst.format(), paint);
    const detail::RowFn fn = detail::row_fn(plan);
    if (!fn) return;
    if (plan.solid && plan.kind == detail::FillPlan::Kind::Store && plan.format != Format::Mono1) {
        const uint32_t v = plan.x[0][0];
        if (plan.format == Format::Index8)
            return scan_into(dst, cv, rule, win, Put8{static_cast<uint8_t>(v), 1});
        if (v == (v & 0xFF) * 0x01010101u)
            return scan_into(dst, cv, rule, win, Put8{static_cast<uint8_t>(v), 4});
        return scan_into(dst, cv, rule, win, Put32{v});
    }
    scan_into(dst, cv, rule, win, PutPlan{&plan, fn});
}

}  // namespace

void fill_contours(Surface& dst, const Contours& c, FillRule rule, const Paint& paint,
                   const Region* clip) {
    fill_view(dst, detail::view_of(c), rule, paint, clip);
}

void fill_polygon(Surface& dst, const Point* p, size_t n, FillRule rule, const Paint& paint,
                  const Region* clip) {
    int count;
    fill_view(dst, detail::single_contour(p, n, count), rule, paint, clip);
}

void fill_polygon(Surface& dst, const FixPoint* p, size_t n, FillRule rule, const Paint& paint,
                  const Region* clip) {
    const int count = static_cast<int>(n);
    fill_view(dst, {p, &count, 1}, rule, paint, clip);
}

}  // namespace raster
