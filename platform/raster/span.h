// Spans: the narrow sink between geometry and pixels.
//
// Scan converters (polygons, ellipses, wide lines, regions) never touch
// memory. They produce horizontal spans, y and a half-open [x0, x1), and hand
// them to a SpanSink. The sink that draws is built once per call from the
// surface, the paint and the clip, choosing its inner loop (format x ROP2 x
// solid/pattern) up front; clipping is only wrapped in when the shape's
// bounds are not inside the clip.
//
// How a fill is planned: every ROP2 is, per bit, d' = (d & A) ^ X where A and
// X depend only on the pen bit (A = f(p,0) ^ f(p,1), X = f(p,0)). A pattern
// therefore becomes two 8x8 tiles of A and X words, worked out once per
// call; bits outside the display's planes and pixels a transparent pattern
// leaves alone get A = all ones, X = 0. The row loop is then chosen from what
// the tiles say: all A zero is a plain store (memset for solid colours), all
// A ones is an xor, anything else the general and/xor; solid and patterned
// rows have their own loops on 16-byte words (a solid store is one memset or
// wide 32-bit fill per row). Opaque patterns on 8- and 32-bit surfaces use
// the ROP3 row kernels of the blits instead (the same truth table with the
// source left out), which run on the widest words the processor has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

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

namespace detail {
// 32 bytes of A and X words, one row of a tile laid out for the byte loops.
struct Row32 {
    alignas(16) uint8_t a[32];
    alignas(16) uint8_t x[32];
};

// A fill worked out for one surface format and paint (see the top of this file).
struct FillPlan {
    enum class Kind : uint8_t { Nop, Store, Xor, AndXor };
    Format format = Format::Index8;
    Kind kind = Kind::Store;
    bool solid = true;
    Point origin{};
    // Tiles of A and X, doubled along x (16 columns) so a rotated row is a plain window.
    // (Only row 0 is filled in for solid paints.)
    uint32_t a[8][16];
    uint32_t x[8][16];
    // Row 0 at column 0 as 32 bytes of A and X (solid fills).
    Row32 solid_row;
    // Opaque patterns on 8- and 32-bit surfaces go through the ROP3 row
    // kernels instead (wide words, no byte tails): the kernel, the tile rows
    // as pixels from tile column 0 (three periods, so any start column has
    // two whole periods after it) and the plane mask.
    void (*kernel)(uint8_t*, const uint8_t*, const uint8_t*, size_t, const uint8_t*) = nullptr;
    alignas(16) uint8_t prow[8][96];
    alignas(16) uint8_t pmask[32];
    void prepare(Format f, const Paint& paint);
    // One unclipped, in-bounds span.
    void row(Surface& dst, int y, int x0, int x1) const;
};
// Row ry of the plan's tiles from tile column rot, as 32 bytes.
void make_row32(const FillPlan& p, int ry, int rot, Row32& out);
// The row loop a plan runs: fn(plan, row, y, x0, x1, nullptr) fills one
// unclipped, in-bounds span. nullptr when the fill changes nothing.
using RowFn = void (*)(const FillPlan&, uint8_t*, int, int, int, const Row32*);
RowFn row_fn(const FillPlan& p);
}  // namespace detail

// A SpanSink that fills on a surface; `bounds` is the shape's bounding box if
// known, so the sink can skip clipping when it lies inside the clip.
class FillSink final : public SpanSink {
public:
    FillSink(Surface& dst, const Paint& paint, const Region* clip, const Rect* bounds = nullptr);
    void spans(const Span* s, size_t n) override;

private:
    Surface& dst_;
    Paint paint_;  // a copy: callers may pass a temporary
    const Region* clip_;
    Region bounds_clip_;
    bool unclipped_ = false;
    bool reference_ = false;
    detail::FillPlan plan_;
};

// Collects spans (for turning shapes into regions, and for tests).
class CollectSink final : public SpanSink {
public:
    void spans(const Span* s, size_t n) override;
    std::vector<Span> out;
};

// Calls fn(x0, x1) for every piece of the span [x0, x1) on row y inside the
// clip (rects of a banded region, nullptr = no clipping beyond the caller's).
template <class Fn>
inline void clip_span(const Region& clip, int y, int x0, int x1, Fn&& fn);

}  // namespace raster

#include "span_clip.h"
