// Filled polygons and regions made from them.
//
// A pixel belongs to a polygon when its centre (x + 0.5, y + 0.5) is inside:
// under the alternate rule when a ray from the centre crosses the outline an
// odd number of times, under the winding rule when the outline winds round
// it a non-zero number of times. A centre exactly on a left-hand crossing
// is inside, on a right-hand crossing outside; an edge counts on a scanline
// when the centre's y lies in [top, bottom) of the edge. With integer
// vertices this is the usual "left and top edges in, right and bottom out":
// the polygon (0,0) (10,0) (10,10) (0,10) fills exactly 10 x 10 pixels.
//
// Vertices are integers or 24.8 fixed point (the curve flattener and the wide
// line stroker produce sub-pixel vertices); a polygon is one or more closed
// contours (each implicitly closed back to its first point).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry.h"
#include "region.h"
#include "surface.h"

namespace raster {

struct Paint;
struct Span;
class SpanSink;

enum class FillRule : uint8_t { Alternate, Winding };

// A vertex in 24.8 fixed point: value / 256 pixels. Coordinates are kept
// within +-(1 << 20) pixels; vertices further out are clamped there.
struct FixPoint {
    int32_t x = 0;
    int32_t y = 0;
    static constexpr int32_t kOne = 256;
    static FixPoint from_int(Point p) { return {p.x * kOne, p.y * kOne}; }
    static FixPoint from_double(double x, double y);
    friend bool operator==(FixPoint, FixPoint) = default;
};

// In line: the strokers call it for every vertex.
inline FixPoint FixPoint::from_double(double x, double y) {
    auto cv = [](double v) {
        constexpr int32_t kLimit = (1 << 20) * kOne;
        const double s = v * kOne;
        if (!(s > -kLimit)) return -kLimit;  // also NaN
        if (s > kLimit) return kLimit;
        // Rounded to nearest, ties to even, as nearbyint does, without the
        // call: adding 1.5 * 2^52 leaves no fraction bits.
        constexpr double kRound = 6755399441055744.0;
        return static_cast<int32_t>((s + kRound) - kRound);
    };
    return {cv(x), cv(y)};
}

// A set of closed contours: points of contour i are pts[start_i .. start_i + counts[i]).
struct Contours {
    std::vector<FixPoint> pts;
    std::vector<int> counts;
    void begin_contour() { counts.push_back(0); }
    void add(FixPoint p) {
        pts.push_back(p);
        ++counts.back();
    }
    void add_contour(const FixPoint* p, size_t n);
    void clear() {
        pts.clear();
        counts.clear();
    }
};

// Scan-convert into spans (each row's spans in increasing x, rows top to bottom).
void polygon_spans(const Point* p, size_t n, FillRule rule, SpanSink& out);
void polygon_spans(const FixPoint* p, size_t n, FillRule rule, SpanSink& out);
void polygon_spans(const Contours& c, FillRule rule, SpanSink& out);
// Only the rows in [clip_top, clip_bottom) (saves work on clipped shapes).
void polygon_spans(const Contours& c, FillRule rule, SpanSink& out, int clip_top, int clip_bottom);

// Fill with a paint (interior only; outlines are drawn by the caller with draw_polyline).
void fill_polygon(Surface& dst, const Point* p, size_t n, FillRule rule, const Paint& paint,
                  const Region* clip);
void fill_polygon(Surface& dst, const FixPoint* p, size_t n, FillRule rule, const Paint& paint,
                  const Region* clip);
void fill_contours(Surface& dst, const Contours& c, FillRule rule, const Paint& paint,
                   const Region* clip);

// Regions (CreatePolygonRgn, PM clip paths and areas).
Region region_from_polygon(const Point* p, size_t n, FillRule rule);
Region region_from_polygon(const FixPoint* p, size_t n, FillRule rule);
Region region_from_contours(const Contours& c, FillRule rule);
// Spans in any order, possibly overlapping; empty ones are ignored.
Region region_from_spans(const Span* s, size_t n);

// Slow, obvious references (point-in-polygon at every pixel centre of the bounds).
void polygon_spans_reference(const Contours& c, FillRule rule, SpanSink& out);
void polygon_spans_reference(const Contours& c, FillRule rule, SpanSink& out, int clip_top, int clip_bottom);

}  // namespace raster
