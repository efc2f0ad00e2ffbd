// Ellipse, rounded and plain rectangle rows, outlines and interiors.
//
// In doubled coordinates relative to the box centre, pixel (i, j) of a W x H
// box has its centre at u = 2i + 1 - W, v = 2j + 1 - H, and the inscribed
// ellipse is u^2/W^2 + v^2/H^2 <= 1, i.e. in integers
//     u^2 * H^2 + v^2 * W^2 <= W^2 * H^2.
// A row's pixels are the u of the row's parity with |u| <= umax(v). From the
// top row down to the middle umax never shrinks, so it is found by stepping
// u up while the ellipse function at (u + 2, v) stays <= 0, that function
// kept current by additions alone (the midpoint method, made exact): the
// whole ellipse costs O(W + H) additions. Rows are mirrored top to bottom.
// Boxes too big for 64-bit products, or drawn only in part (the drawing
// entry points compute only the visible rows), solve each row on its own:
// a floating square root corrected in 128-bit integers.
//
// Outline and interior come from the rows alone: a pixel of row i is on the
// outline when it is the row's first or last pixel or lies outside the row
// above or below; since every row is one interval, the interior of a row is
// one interval [max(l+1, l_up, l_down), min(r-1, r_up, r_down)) and the
// outline is the row minus it.
#include "ellipse.h"

#include <algorithm>
#include <cmath>

#include "fastpath.h"
#include "penops.h"
#include "shape_internal.h"
#include "span.h"

namespace raster {

namespace {

using i128 = __int128;

// umax row by row from the top down to the middle (W, H < 32768). Going
// down the upper half umax only grows; g holds the ellipse function at the
// next candidate (u + 2, v), kept up to date by additions only.
struct RowStepper {
    int64_t W, H2, W2, u, v, g;
    RowStepper(int64_t w, int64_t h) : W(w), H2(h * h), W2(w * w), u(((w - 1) & 1) - 2), v(1 - h) {
        g = (u + 2) * (u + 2) * H2 + v * v * W2 - W2 * H2;
    }
    // umax of the current row (-1 or less: the row is empty); then moves down a row.
    int64_t next() {
        while (u + 2 <= W - 1 && g <= 0) {
            g += (4 * u + 12) * H2;
            u += 2;
        }
        int64_t r = u;
        g += (4 * v + 4) * W2;
        v += 2;
        return r;
    }
};

// umax of the row with doubled offset v, exactly, for any box: a floating
// estimate corrected in 128-bit integers (boxes are limited to 2^30 pixels).
int64_t row_umax_exact(int64_t v, int64_t W, int64_t H) {
    i128 H2 = static_cast<i128>(H) * H;
    i128 lim = static_cast<i128>(W) * W * (H2 - static_cast<i128>(v) * v);
    if (lim < 0) return -1;
    int64_t u = static_cast<int64_t>(std::sqrt(static_cast<long double>(lim)) /
                                     static_cast<long double>(H));
    while (static_cast<i128>(u + 1) * (u + 1) * H2 <= lim) ++u;
    while (u > 0 && static_cast<i128>(u) * u * H2 > lim) --u;
    if (u > W - 1) u = W - 1;
    if ((u ^ (W - 1)) & 1) --u;
    return u;
}

// Boxes are clamped to this many pixels from the origin, so that products
// of their sizes stay within 128 bits.
constexpr int kBoxLimit = 1 << 29;

Rect clamp_box(const Rect& b) {
    auto c = [](int v) { return std::clamp(v, -kBoxLimit, kBoxLimit); };
    return Rect{c(b.left), c(b.top), c(b.right), c(b.bottom)}.normalized();
}

// Rows [ylo, yhi) of the ellipse (clamped to the box).
void fill_ellipse_rows(const Rect& box0, RowShape& s, int ylo, int yhi) {
    Rect box = clamp_box(box0);
    int64_t W = static_cast<int64_t>(box.right) - box.left,
            H = static_cast<int64_t>(box.bottom) - box.top;
    int64_t y0 = std::max<int64_t>(box.top, ylo), y1 = std::min<int64_t>(box.bottom, yhi);
    if (y1 < y0) y1 = y0;
    s.y0 = static_cast<int>(y0);
    s.l.assign(static_cast<size_t>(y1 - y0), box.left);
    s.r.assign(static_cast<size_t>(y1 - y0), box.left);
    if (W <= 0 || H <= 0 || y1 <= y0) return;
    int* L = s.l.data();
    int* R = s.r.data();
    const int64_t left = box.left;
    auto put = [&](int64_t j, int64_t u) {  // j: row in the box
        if (u < 0) return;
        int lo = static_cast<int>(left + (W - 1 - u) / 2),
            hi = static_cast<int>(left + (W - 1 + u) / 2 + 1);
        int64_t a = box.top + j - y0, b = box.top + (H - 1 - j) - y0;
        if (a >= 0 && a < y1 - y0) {
            L[a] = lo;
            R[a] = hi;
        }
        if (b >= 0 && b < y1 - y0) {
            L[b] = lo;
            R[b] = hi;
        }
    };
    bool whole = y0 == box.top && y1 == box.bottom;
    if (whole && W < 32768 && H < 32768) {
        RowStepper rs(W, H);
        for (int64_t j = 0; j <= (H - 1) / 2; ++j) put(j, rs.next());
        return;
    }
    for (int64_t y = y0; y < y1; ++y) {
        int64_t j = y - box.top;
        int64_t u = row_umax_exact(2 * j + 1 - H, W, H);
        int64_t a = y - y0;
        if (u >= 0) {
            L[a] = static_cast<int>(left + (W - 1 - u) / 2);
            R[a] = static_cast<int>(left + (W - 1 + u) / 2 + 1);
        }
    }
}

}  // namespace

bool ellipse_contains_reference(const Rect& box0, int x, int y) {
    Rect box = clamp_box(box0);
    if (!box.contains(Point{x, y})) return false;
    i128 W = static_cast<i128>(box.right) - box.left, H = static_cast<i128>(box.bottom) - box.top;
    i128 u = 2 * (static_cast<i128>(x) - box.left) + 1 - W,
         v = 2 * (static_cast<i128>(y) - box.top) + 1 - H;
    return u * u * H * H + v * v * W * W <= W * W * H * H;
}

RowShape ellipse_rows_reference(const Rect& box0, int ylo, int yhi) {
    Rect box = clamp_box(box0);
    RowShape s;
    int y0 = std::max(box.top, ylo), y1 = std::min(box.bottom, yhi);
    s.y0 = y0;
    // No surface is wider than 2^16 pixels: pixels beyond are not tested.
    const int xa = std::max(box.left, -(1 << 16)), xb = std::min(box.right, 1 << 16);
    for (int y = y0; y < y1; ++y) {
        int lo = box.left, hi = box.left;
        bool any = false;
        for (int x = xa; x < xb; ++x)
            if (ellipse_contains_reference(box, x, y)) {
                if (!any) lo = x;
                hi = x + 1;
                any = true;
            }
        s.l.push_back(lo);
        s.r.push_back(hi);
    }
    return s;
}

RowShape ellipse_rows(const Rect& box) {
    RowShape s;
    detail::ellipse_rows_into(box, s);
    return s;
}

namespace detail {
void PenSink::spans(const Span* s, size_t n) {
    pen_spans(dst, s, n, color, rop, clip);
}

// Scratch-reusing variant for the drawing entry points.
void ellipse_rows_into(const Rect& box, RowShape& s, int ylo, int yhi) {
    if (!fast_paths()) {
        s = ellipse_rows_reference(box, ylo, yhi);
        return;
    }
    fill_ellipse_rows(box, s, ylo, yhi);
}

void round_rect_rows_into(const Rect& box0, int cw, int ch, RowShape& s, int ylo, int yhi) {
    Rect box = clamp_box(box0);
    int W = box.width(), H = box.height();
    int y0 = std::max(box.top, ylo), y1 = std::max(std::min(box.bottom, yhi), y0);
    s.y0 = y0;
    s.l.assign(static_cast<size_t>(y1 - y0), box.left);
    s.r.assign(static_cast<size_t>(y1 - y0), box.right);
    if (W <= 0 || H <= 0 || y1 <= y0) return;
    cw = std::clamp(cw < 0 ? -cw : cw, 0, W);
    ch = std::clamp(ch < 0 ? -ch : ch, 0, H);
    if (cw == 0 || ch == 0) return;
    // Corner rows come from the cw x ch ellipse: its upper half for the top
    // rows, its lower half for the bottom ones; the rows between are full.
    auto set_row = [&](int y, int j) {
        RowShape e;
        ellipse_rows_into(Rect{0, 0, cw, ch}, e, j, j + 1);
        int li, ri;
        if (e.rows() == 1 && e.l[0] < e.r[0]) {
            li = e.l[0];
            ri = cw - e.r[0];
        } else {
            li = cw / 2;
            ri = cw - cw / 2;
        }
        s.l[y - y0] = box.left + li;
        s.r[y - y0] = std::max(box.right - ri, box.left + li);
    };
    if (ch < 4096 && fast_paths()) {
        static RowShape e;  // the corner ellipse's rows, kept: no allocation once grown
        ellipse_rows_into(Rect{0, 0, cw, ch}, e);
        for (int y = y0; y < y1; ++y) {
            int j = y - box.top < ch / 2 ? y - box.top
                                         : (box.bottom - y <= ch / 2 ? ch - (box.bottom - y) : -1);
            if (j < 0) continue;
            int li, ri;
            if (e.l[j] < e.r[j]) {
                li = e.l[j];
                ri = cw - e.r[j];
            } else {
                li = cw / 2;
                ri = cw - cw / 2;
            }
            s.l[y - y0] = box.left + li;
            s.r[y - y0] = std::max(box.right - ri, box.left + li);
        }
        return;
    }
    for (int y = y0; y < y1; ++y) {
        int j = y - box.top < ch / 2 ? y - box.top
                                     : (box.bottom - y <= ch / 2 ? ch - (box.bottom - y) : -1);
        if (j >= 0) set_row(y, j);
    }
}
}  // namespace detail

RowShape round_rect_rows(const Rect& box, int corner_w, int corner_h) {
    RowShape s;
    detail::round_rect_rows_into(box, corner_w, corner_h, s);
    return s;
}

RowShape rect_rows(const Rect& box0) {
    Rect box = box0.normalized();
    RowShape s;
    s.y0 = box.top;
    if (box.empty()) return s;
    s.l.assign(static_cast<size_t>(box.height()), box.left);
    s.r.assign(static_cast<size_t>(box.height()), box.right);
    return s;
}

namespace {

class Buf {
  public:
    explicit Buf(SpanSink& o) : out(o) {}
    ~Buf() { flush(); }
    void add(int y, int x0, int x1) {
        if (x1 <= x0) return;
        b[n++] = Span{y, x0, x1};
        if (n == 128) flush();
    }
    void flush() {
        if (n) out.spans(b, n);
        n = 0;
    }
    SpanSink& out;
    Span b[128];
    size_t n = 0;
};

}  // namespace

void shape_spans(const RowShape& s, SpanSink& out) {
    Buf b(out);
    for (int i = 0; i < s.rows(); ++i) b.add(s.y0 + i, s.l[i], s.r[i]);
}

void shape_outline_spans(const RowShape& s, SpanSink& out) {
    Buf b(out);
    int n = s.rows();
    for (int i = 0; i < n; ++i) {
        int l = s.l[i], r = s.r[i];
        if (l >= r) continue;
        int ia = l + 1, ib = r - 1;
        if (i == 0 || i == n - 1) {
            ia = r;
        } else {
            ia = std::max({ia, s.l[i - 1], s.l[i + 1]});
            ib = std::min({ib, s.r[i - 1], s.r[i + 1]});
            if (s.l[i - 1] >= s.r[i - 1] || s.l[i + 1] >= s.r[i + 1]) ia = r;
        }
        int y = s.y0 + i;
        if (ia >= ib) {
            b.add(y, l, r);
        } else {
            b.add(y, l, ia);
            b.add(y, ib, r);
        }
    }
}

void shape_interior_spans(const RowShape& s, SpanSink& out) {
    Buf b(out);
    int n = s.rows();
    for (int i = 1; i + 1 < n; ++i) {
        int l = s.l[i], r = s.r[i];
        if (l >= r || s.l[i - 1] >= s.r[i - 1] || s.l[i + 1] >= s.r[i + 1]) continue;
        int ia = std::max({l + 1, s.l[i - 1], s.l[i + 1]});
        int ib = std::min({r - 1, s.r[i - 1], s.r[i + 1]});
        b.add(s.y0 + i, ia, ib);
    }
}

void ellipse_spans(const Rect& box, SpanSink& out) {
    shape_spans(ellipse_rows(box), out);
}

void ellipse_outline_spans(const Rect& box, SpanSink& out) {
    shape_outline_spans(ellipse_rows(box), out);
}

namespace {
class VecSink final : public SpanSink {
  public:
    void spans(const Span* s, size_t n) override { v.insert(v.end(), s, s + n); }
    std::vector<Span> v;
};
Region region_of(const RowShape& s) {
    std::vector<Rect> rects;
    for (int i = 0; i < s.rows(); ++i) {
        if (s.l[i] >= s.r[i]) continue;
        if (!rects.empty() && rects.back().left == s.l[i] && rects.back().right == s.r[i] &&
            rects.back().bottom == s.y0 + i)
            rects.back().bottom++;
        else
            rects.push_back(Rect{s.l[i], s.y0 + i, s.r[i], s.y0 + i + 1});
    }
    return Region::from_rects(rects.data(), static_cast<int>(rects.size()));
}
}  // namespace

Region region_from_ellipse(const Rect& box) {
    return region_of(ellipse_rows(box));
}

Region region_from_round_rect(const Rect& box, int corner_w, int corner_h) {
    return region_of(round_rect_rows(box, corner_w, corner_h));
}

}  // namespace raster
