// Ellipse, rounded and plain rectangle rows, outlines and interiors.
//
// In doubled coordinates relative to the box centre, pixel (i, j) of a W x H
// box has its centre at u = 2i + 1 - W, v = 2j + 1 - H, and the inscribed
// ellipse is u^2/W^2 + v^2/H^2 <= 1, i.e. in integers
//     u^2 * H^2 + v^2 * W^2 <= W^2 * H^2.
// A row's pixels are the u of the row's parity with |u| <= umax(v). Going
// from the middle row outwards, umax never grows, so it is found by counting
// down from the previous row's value: the whole ellipse costs O(W + H)
// multiplications and no square roots, and rows are mirrored top to bottom.
//
// Outline and interior come from the rows alone: a pixel of row i is on the
// outline when it is the row's first or last pixel or lies outside the row
// above or below; since every row is one interval, the interior of a row is
// one interval [max(l+1, l_up, l_down), min(r-1, r_up, r_down)) and the
// outline is the row minus it.
#include "ellipse.h"

#include <algorithm>

#include "fastpath.h"
#include "shape_internal.h"
#include "span.h"

namespace raster {

namespace {

using i128 = __int128;

// Largest u with u == parity (mod 2), 0 <= u <= start, u^2 H^2 + v^2 W^2 <= W^2 H^2; -1 if none.
int64_t count_down(int64_t start, int64_t v, int64_t W, int64_t H) {
    int64_t u = start;
    if (W < 32768 && H < 32768) {
        int64_t H2 = H * H, lim = W * W * (H2 - v * v);
        while (u >= 0 && u * u * H2 > lim) u -= 2;
    } else {
        i128 H2 = static_cast<i128>(H) * H;
        i128 lim = static_cast<i128>(W) * W * (H2 - static_cast<i128>(v) * v);
        while (u >= 0 && static_cast<i128>(u) * u * H2 > lim) u -= 2;
    }
    return u;
}

void fill_ellipse_rows(const Rect& box0, RowShape& s) {
    Rect box = box0.normalized();
    int64_t W = box.width(), H = box.height();
    s.y0 = box.top;
    s.l.assign(static_cast<size_t>(std::max<int64_t>(H, 0)), 0);
    s.r.assign(static_cast<size_t>(std::max<int64_t>(H, 0)), 0);
    if (W <= 0 || H <= 0) return;
    int64_t u = W - 1;
    // From the middle row (j = (H-1)/2 or H/2) outwards to j = 0, mirrored.
    for (int64_t j = (H - 1) / 2; j >= 0; --j) {
        int64_t v = 2 * j + 1 - H;  // <= 0
        u = count_down(u, v, W, H);
        int lo, hi;
        if (u < 0) {
            lo = hi = box.left;
        } else {
            lo = static_cast<int>(box.left + (W - 1 - u) / 2);
            hi = static_cast<int>(box.left + (W - 1 + u) / 2 + 1);
        }
        s.l[j] = lo;
        s.r[j] = hi;
        s.l[H - 1 - j] = lo;
        s.r[H - 1 - j] = hi;
    }
}

}  // namespace

bool ellipse_contains_reference(const Rect& box0, int x, int y) {
    Rect box = box0.normalized();
    if (!box.contains(Point{x, y})) return false;
    i128 W = box.width(), H = box.height();
    i128 u = 2 * static_cast<i128>(x - box.left) + 1 - W, v = 2 * static_cast<i128>(y - box.top) + 1 - H;
    return u * u * H * H + v * v * W * W <= W * W * H * H;
}

RowShape ellipse_rows_reference(const Rect& box0) {
    Rect box = box0.normalized();
    RowShape s;
    s.y0 = box.top;
    for (int y = box.top; y < box.bottom; ++y) {
        int lo = box.left, hi = box.left;
        bool any = false;
        for (int x = box.left; x < box.right; ++x)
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
    if (!fast_paths()) return ellipse_rows_reference(box);
    RowShape s;
    fill_ellipse_rows(box, s);
    return s;
}

namespace detail {
void PenSink::spans(const Span* s, size_t n) { pen_spans(dst, s, n, color, rop, clip); }

// Scratch-reusing variant for the drawing entry points.
void ellipse_rows_into(const Rect& box, RowShape& s) {
    if (!fast_paths()) {
        s = ellipse_rows_reference(box);
        return;
    }
    fill_ellipse_rows(box, s);
}

void round_rect_rows_into(const Rect& box0, int cw, int ch, RowShape& s) {
    Rect box = box0.normalized();
    int W = box.width(), H = box.height();
    s.y0 = box.top;
    s.l.assign(static_cast<size_t>(std::max(H, 0)), box.left);
    s.r.assign(static_cast<size_t>(std::max(H, 0)), box.right);
    if (W <= 0 || H <= 0) return;
    cw = std::clamp(cw < 0 ? -cw : cw, 0, W);
    ch = std::clamp(ch < 0 ? -ch : ch, 0, H);
    if (cw == 0 || ch == 0) return;
    RowShape e;
    ellipse_rows_into(Rect{0, 0, cw, ch}, e);
    auto set_row = [&](int y, int j) {
        int li, ri;
        if (e.l[j] < e.r[j]) {
            li = e.l[j];
            ri = cw - e.r[j];
        } else {
            li = cw / 2;
            ri = cw - cw / 2;
        }
        s.l[y] = box.left + li;
        s.r[y] = std::max(box.right - ri, box.left + li);
    };
    for (int j = 0; j < ch / 2; ++j) set_row(j, j);
    for (int j = ch - ch / 2; j < ch; ++j) set_row(H - ch + j, j);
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

void ellipse_spans(const Rect& box, SpanSink& out) { shape_spans(ellipse_rows(box), out); }

void ellipse_outline_spans(const Rect& box, SpanSink& out) { shape_outline_spans(ellipse_rows(box), out); }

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

Region region_from_ellipse(const Rect& box) { return region_of(ellipse_rows(box)); }

Region region_from_round_rect(const Rect& box, int corner_w, int corner_h) {
    return region_of(round_rect_rows(box, corner_w, corner_h));
}

}  // namespace raster
