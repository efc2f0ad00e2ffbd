// Spans: the narrow sink between geometry and pixels.
//
// Scan converters (polygons, ellipses, wide lines, regions) never touch
// memory. They produce horizontal spans, y and a half-open [x0, x1), and hand
// them to a SpanSink. The sink that draws is built once per call from the
// surface, the paint and the clip, choosing its inner loop (format x ROP2 x
// solid/pattern) up front; clipping is only wrapped in when the shape's
// bounds are not inside the clip.
#pragma once

#include <cstddef>
#include <functional>

#include "pattern.h"
#include "region.h"
#include "surface.h"

namespace raster {

struct Span {
    int y;
    int x0;
    int x1;  // exclusive
};

// Receives spans in any order; spans may be empty (x1 <= x0) and must then be ignored.
class SpanSink {
public:
    virtual ~SpanSink() = default;
    virtual void spans(const Span* s, size_t n) = 0;
    void span(int y, int x0, int x1) {
        Span s{y, x0, x1};
        spans(&s, 1);
    }
};

// Fill spans on a surface with a paint, clipped to `clip` (nullptr: the surface bounds).
void fill_spans(Surface& dst, const Span* spans, size_t n, const Paint& paint, const Region* clip);
// Fill one rectangle (the common case: its own fast path).
void fill_rect(Surface& dst, const Rect& r, const Paint& paint, const Region* clip);

// A SpanSink that fills on a surface; `bounds` is the shape's bounding box if
// known, so the sink can skip clipping when it lies inside the clip.
class FillSink final : public SpanSink {
public:
    FillSink(Surface& dst, const Paint& paint, const Region* clip, const Rect* bounds = nullptr);
    void spans(const Span* s, size_t n) override;

private:
    Surface& dst_;
    const Paint& paint_;
    const Region* clip_;
};

// Collects spans (for turning shapes into regions, and for tests).
class CollectSink final : public SpanSink {
public:
    void spans(const Span* s, size_t n) override;
    std::vector<Span> out;
};

}  // namespace raster
