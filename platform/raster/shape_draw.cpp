// Drawing row shapes (rectangles, ellipses, rounded rectangles) with a brush
// and a pen: the interior through the fill sink, then the outline through the
// pen writer, so every pixel of the shape is written exactly once.
#include <algorithm>
#include <vector>

#include "ellipse.h"
#include "fastpath.h"
#include "penops.h"
#include "shape_internal.h"
#include "simd.h"
#include "span.h"

namespace raster {

namespace detail {

namespace {

// The outline of a row shape written straight to the surface (no clipping
// needed: the caller checked that the shape lies inside the visible area).
template <Format F, int M>
void outline_direct_t(Surface& dst, const RowShape& s, const RopPair& rp) {
    const int n = s.rows();
    // Each row is half-open, from L[i] up to but not including R[i], at surface row s.y0 + i; L[i]
    // >= R[i] marks an empty row.
    const int* L = s.l.data();
    const int* R = s.r.data();
    // Locals only: byte stores may alias the surface and the row vectors.
    const ptrdiff_t stride = dst.stride();
    uint8_t* const base = dst.data();
    const uint32_t pa = rp.a, px = rp.x;
    auto run = [&](int y, int x0, int x1) {
        if (x1 <= x0) return;
        uint8_t* row = base + y * stride;
        if constexpr (F == Format::Index8)
            run8<M>(row, x0, x1, static_cast<int>(stride), static_cast<uint8_t>(pa),
                    static_cast<uint8_t>(px));
        else if constexpr (F == Format::Xrgb32)
            run32<M>(row, x0, x1, pa, px);
        else
            pen_run(dst, y, x0, x1, rp);
    };
    for (int i = 0; i < n; ++i) {
        int l = L[i], r = R[i];
        if (l >= r) continue;
        int y = s.y0 + i;
        // The tests on i come first so that L[i - 1] and L[i + 1] are read only where those rows
        // exist. A row at either end, or beside an empty row, is all outline.
        if (i == 0 || i == n - 1 || L[i - 1] >= R[i - 1] || L[i + 1] >= R[i + 1]) {
            run(y, l, r);
            continue;
        }
        // A pixel is interior when its left, right, upper and lower neighbours all lie in the
        // shape. Row 3..17 between rows 5..15 and 2..18 gives ia = max(4, 5, 2) = 5 and ib =
        // min(16, 15, 18) = 15, so the pen takes 3..5 and 15..17.
        int ia = std::max(std::max(l + 1, L[i - 1]), L[i + 1]);
        int ib = std::min(std::min(r - 1, R[i - 1]), R[i + 1]);
        // With no interior the row must be one run: for l = 4, r = 8, ia = 7, ib = 5 two runs
        // would both write pixels 5 and 6, and an XOR pen would undo itself there.
        if (ia >= ib) {
            run(y, l, r);
        } else {
            run(y, l, ia);
            run(y, ib, r);
        }
    }
}

template <Format F>
void outline_direct_f(Surface& dst, const RowShape& s, const RopPair& rp) {
    // The mode becomes a template argument here, once per shape, so the run writers need not
    // choose it per run.
    switch (rp.mode) {
        case RopPair::Store:
            outline_direct_t<F, RopPair::Store>(dst, s, rp);
            break;
        case RopPair::Xor:
            outline_direct_t<F, RopPair::Xor>(dst, s, rp);
            break;
        case RopPair::General:
            outline_direct_t<F, RopPair::General>(dst, s, rp);
            break;
        case RopPair::Noop:
            break;
    }
}

void outline_direct(Surface& dst, const RowShape& s, Pixel color, Rop2 rop) {
    RopPair rp = rop_pair(rop, color, dst.format());
    switch (dst.format()) {
        case Format::Mono1:
            outline_direct_f<Format::Mono1>(dst, s, rp);
            break;
        case Format::Index8:
            outline_direct_f<Format::Index8>(dst, s, rp);
            break;
        case Format::Xrgb32:
            outline_direct_f<Format::Xrgb32>(dst, s, rp);
            break;
    }
}

// A solid brush and a solid pen, both plain stores, on a shape inside the
// surface and the clip: every row written in one pass, outline pixels in the
// pen, the rest in the brush (the same pixels as the interior spans and the
// outline runs would write, without spans or a sink between).
template <Format F>
void fused_rows_t(Surface& dst, const RowShape& s, uint32_t brush, const uint32_t* pen) {
    const int n = s.rows();
    const int* L = s.l.data();
    const int* R = s.r.data();
    const ptrdiff_t stride = dst.stride();
    uint8_t* const base = dst.data();
    auto run = [&](uint8_t* row, int x0, int x1, uint32_t v) {
        if (x1 <= x0) return;
        if constexpr (F == Format::Index8) {
            simd::fill8(row + x0, static_cast<uint8_t>(v), static_cast<size_t>(x1 - x0));
        } else {
            const size_t k = static_cast<size_t>(x1 - x0);
            uint8_t* p = row + 4 * static_cast<size_t>(x0);
            // 16 pixels are 64 bytes, the length at which fill32 starts using wide stores; below
            // it fill32 would run this same loop, at the price of a call.
            if (k >= 16) return simd::fill32(p, k, v);
            for (size_t j = 0; j < k; ++j) std::memcpy(p + 4 * j, &v, 4);
        }
    };
    for (int i = 0; i < n; ++i) {
        const int l = L[i], r = R[i];
        if (l >= r) continue;
        uint8_t* row = base + (s.y0 + i) * stride;
        // A null pen means no outline, so the brush takes the edge pixels too.
        if (!pen) {
            run(row, l, r, brush);
            continue;
        }
        if (i == 0 || i == n - 1 || L[i - 1] >= R[i - 1] || L[i + 1] >= R[i + 1]) {
            run(row, l, r, *pen);
            continue;
        }
        // Same interior rule as in outline_direct_t. Since l < ia < ib < r past the next test, the
        // three runs join up and write each pixel of the row once.
        const int ia = std::max(std::max(l + 1, L[i - 1]), L[i + 1]);
        const int ib = std::min(std::min(r - 1, R[i - 1]), R[i + 1]);
        if (ia >= ib) {
            run(row, l, r, *pen);
            continue;
        }
        run(row, l, ia, *pen);
        run(row, ia, ib, brush);
        run(row, ib, r, *pen);
    }
}

// True when it drew the shape (see fused_rows_t for when it applies).
bool fused_rows(Surface& dst, const RowShape& s, const ShapeStyle& st) {
    // fused_rows_t writes one or four whole bytes per pixel, which cannot address the pixels of a
    // 1-bit row.
    if (dst.format() == Format::Mono1) return false;
    FillPlan plan;
    plan.prepare(dst.format(), *st.brush);
    if (!plan.solid || plan.kind != FillPlan::Kind::Store) return false;
    uint32_t pen = 0;
    if (st.pen) {
        const RopPair rp = rop_pair(st.pen->rop, st.pen->color, dst.format());
        // Both refusals come before the first store, so on false the surface is unchanged and
        // draw_rows can start over through the sinks.
        if (rp.mode != RopPair::Store) return false;
        pen = rp.x;
    }
    const uint32_t brush = plan.x[0][0];
    if (dst.format() == Format::Index8)
        fused_rows_t<Format::Index8>(dst, s, brush, st.pen ? &pen : nullptr);
    else
        fused_rows_t<Format::Xrgb32>(dst, s, brush, st.pen ? &pen : nullptr);
    return true;
}

}  // namespace

// One buffer per thread, reused between shapes; the reference's contents last only until the next
// shape on the same thread refills it.
RowShape& scratch_rows() {
    thread_local RowShape s;
    return s;
}

void draw_rows(Surface& dst, const RowShape& s, const ShapeStyle& st, const Region* clip) {
    if (s.rows() == 0) return;
    int l = INT32_MAX, r = INT32_MIN;
    for (int i = 0; i < s.rows(); ++i) {
        // Empty rows are skipped because their ends could widen the bounds. If all rows are empty,
        // l stays INT32_MAX and r INT32_MIN, and the test after the loop returns.
        if (s.l[i] >= s.r[i]) continue;
        l = std::min(l, s.l[i]);
        r = std::max(r, s.r[i]);
    }
    if (l >= r) return;
    Rect bounds{l, s.y0, r, s.y0 + s.rows()};
    Rect vis = dst.bounds();
    if (clip) vis = vis.intersected(clip->bounds());
    if (vis.intersected(bounds).empty()) return;
    // The direct writers do no clipping, so the full bounds must lie in both the surface and the
    // clip; a partly visible shape goes through the sinks.
    const bool inside = dst.bounds().contains(bounds) && (!clip || clip->contains(bounds));
    // fused_rows draws the outline as well, hence the return.
    if (st.brush && inside && fast_paths() && fused_rows(dst, s, st)) return;
    if (st.brush) {
        // With a pen only the interior is filled: a pen whose ROP reads the destination must find
        // the old pixels under the outline, not the brush.
        FillSink fs(dst, *st.brush, clip, &bounds);
        if (st.pen)
            shape_interior_spans(s, fs);
        else
            shape_spans(s, fs);
    }
    if (st.pen) {
        if (inside && fast_paths()) {
            outline_direct(dst, s, st.pen->color, st.pen->rop);
        } else {
            PenSink ps(dst, st.pen->color, st.pen->rop, clip);
            shape_outline_spans(s, ps);
        }
    }
}

}  // namespace detail

void draw_rectangle(Surface& dst, const Rect& box0, const ShapeStyle& st, const Region* clip) {
    Rect box = box0.normalized();
    if (box.empty()) return;
    if (st.brush) {
        // The pen's one-pixel frame is left out of the fill. A box 2 wide, 10..12, leaves 11..11,
        // so there is nothing to fill.
        Rect in = st.pen ? Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1} : box;
        if (!in.empty()) fill_rect(dst, in, *st.brush, clip);
    }
    if (st.pen) {
        static std::vector<Span> s;  // kept from call to call: no allocation once grown
        s.clear();
        int ylo, yhi;
        detail::visible_rows(dst, clip, ylo, yhi);
        s.push_back({box.top, box.left, box.right});
        // Only visible rows get side pixels, so a very tall box costs no more than the surface
        // height. The top and bottom rows are excluded because their own spans include the
        // corners.
        for (int y = std::max(box.top + 1, ylo); y < std::min(box.bottom - 1, yhi); ++y) {
            s.push_back({y, box.left, box.left + 1});
            // In a box 1 wide both sides are the same pixel, and a second span would draw it
            // twice.
            if (box.width() > 1) s.push_back({y, box.right - 1, box.right});
        }
        // Likewise, a box 1 high has its only row drawn by the top span.
        if (box.height() > 1) s.push_back({box.bottom - 1, box.left, box.right});
        pen_spans(dst, s.data(), s.size(), st.pen->color, st.pen->rop, clip);
    }
}

void draw_ellipse(Surface& dst, const Rect& box, const ShapeStyle& st, const Region* clip) {
    // A false return has drawn nothing, so the row-based path below can draw the whole shape.
    if (detail::ellipse_direct(dst, box, st, clip)) return;
    RowShape& s = detail::scratch_rows();
    int ylo, yhi;
    detail::visible_rows(dst, clip, ylo, yhi);
    detail::ellipse_rows_into(box, s, ylo, yhi);
    detail::draw_rows(dst, s, st, clip);
}

void draw_round_rect(Surface& dst, const Rect& box, int corner_w, int corner_h,
                     const ShapeStyle& st, const Region* clip) {
    RowShape& s = detail::scratch_rows();
    int ylo, yhi;
    detail::visible_rows(dst, clip, ylo, yhi);
    detail::round_rect_rows_into(box, corner_w, corner_h, s, ylo, yhi);
    detail::draw_rows(dst, s, st, clip);
}

void fill_ellipse(Surface& dst, const Rect& box, const Paint& paint, const Region* clip) {
    // Without a pen the fill reaches the ellipse's edge pixels.
    draw_ellipse(dst, box, ShapeStyle{&paint, nullptr}, clip);
}

void outline_ellipse(Surface& dst, const Rect& box, const LinePen& pen, const Region* clip) {
    draw_ellipse(dst, box, ShapeStyle{nullptr, &pen}, clip);
}

}  // namespace raster
