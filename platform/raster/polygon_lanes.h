// The active edges of the polygon scan, in lanes.
//
// Each edge's stepping state (crossing c, remainder, quotient and remainder
// of the step, divisor; see polygon_scan.h) is one lane of seven arrays, the
// arrays padded to a multiple of four lanes, so a row steps four edges with a
// handful of vector instructions instead of a dependent chain per edge and
// the order check walks one small array. Lanes are 32-bit when every edge is
// shorter than 32768 pixels both ways (the state then fits), else 64-bit.
// Lanes past the last edge in its block step by zero and sit at the largest
// c, so they never break the order. The lanes
// are kept in order of c by an insertion sort that, row after row, finds
// nothing to move except where two edges cross.
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace raster::detail {

template <class T>
class ActiveLanes {
public:
    size_t n = 0;
    // The lanes (valid until the next add).
    T *c = nullptr, *rem = nullptr, *q = nullptr, *r = nullptr, *D = nullptr;
    int32_t *ybot = nullptr, *dir = nullptr;

    void clear() { n = 0; }
    void add(int64_t vc, int64_t vrem, int64_t vq, int64_t vr, int64_t vD, int vybot, int vdir) {
        if (n == cap_) grow();
        const size_t i = n++;
        if ((i & 3) == 0) inert_from(i + 1);
        c[i] = static_cast<T>(vc), rem[i] = static_cast<T>(vrem), q[i] = static_cast<T>(vq);
        r[i] = static_cast<T>(vr), D[i] = static_cast<T>(vD), ybot[i] = vybot, dir[i] = vdir;
    }
    // Removes the edges that end above row y, keeping the order.
    void drop_finished(int y) {
        size_t k = 0;
        for (size_t i = 0; i < n; ++i)
            if (ybot[i] > y) {
                if (k != i) move(k, i);
                ++k;
            }
        n = k;
        inert_from(k);
    }
    // Puts the lanes back in order of c.
    void sort() {
        for (size_t i = 1; i < n; ++i)
            if (c[i - 1] > c[i]) return sort_from(i);
    }
    // Every edge one row down: c += q; rem -= r; if rem < 0, rem += D and c += 1.
    void step() {
        for (size_t k = 0; k < n; k += 4) {
            V vc, vrem, vq, vr, vD;
            std::memcpy(&vc, c + k, sizeof vc);
            std::memcpy(&vrem, rem + k, sizeof vrem);
            std::memcpy(&vq, q + k, sizeof vq);
            std::memcpy(&vr, r + k, sizeof vr);
            std::memcpy(&vD, D + k, sizeof vD);
            const V m = vrem - vr;
            const V borrow = m >> (8 * sizeof(T) - 1);  // -1 where m < 0
            vrem = m + (vD & borrow);
            vc = vc + vq - borrow;
            std::memcpy(c + k, &vc, sizeof vc);
            std::memcpy(rem + k, &vrem, sizeof vrem);
        }
    }

    typedef T V __attribute__((vector_size(4 * sizeof(T))));

private:
    // Lanes from i to the end of its block step without changing (written
    // out: a loop here becomes seven calls to memset).
    void inert_from(size_t i) {
        const size_t e = (i + 3) & ~size_t{3};
        constexpr T kMax = std::numeric_limits<T>::max();
        if (i < e) rem[i] = q[i] = r[i] = D[i] = 0, c[i] = kMax;
        if (i + 1 < e) rem[i + 1] = q[i + 1] = r[i + 1] = D[i + 1] = 0, c[i + 1] = kMax;
        if (i + 2 < e) rem[i + 2] = q[i + 2] = r[i + 2] = D[i + 2] = 0, c[i + 2] = kMax;
    }
    void move(size_t to, size_t from) {
        c[to] = c[from], rem[to] = rem[from], q[to] = q[from], r[to] = r[from], D[to] = D[from];
        ybot[to] = ybot[from], dir[to] = dir[from];
    }
    __attribute__((noinline)) void sort_from(size_t i0) {
        for (size_t i = i0; i < n; ++i) {
            if (c[i - 1] <= c[i]) continue;
            const T ec = c[i], erem = rem[i], eq = q[i], er = r[i], eD = D[i];
            const int32_t eyb = ybot[i], edir = dir[i];
            size_t j = i;
            for (; j > 0 && c[j - 1] > ec; --j) move(j, j - 1);
            c[j] = ec, rem[j] = erem, q[j] = eq, r[j] = er, D[j] = eD, ybot[j] = eyb, dir[j] = edir;
        }
    }
    void grow() {
        const size_t cap = cap_ ? 2 * cap_ : 16;  // a multiple of 4
        std::vector<T> t(5 * cap, 0);
        std::vector<int32_t> it(2 * cap, 0);
        for (size_t i = 0; i < n; ++i) {
            t[i] = c[i], t[cap + i] = rem[i], t[2 * cap + i] = q[i], t[3 * cap + i] = r[i],
            t[4 * cap + i] = D[i];
            it[i] = ybot[i], it[cap + i] = dir[i];
        }
        t_.swap(t);
        it_.swap(it);
        cap_ = cap;
        c = t_.data(), rem = c + cap, q = rem + cap, r = q + cap, D = r + cap;
        ybot = it_.data(), dir = ybot + cap;
    }
    size_t cap_ = 0;
    std::vector<T> t_;
    std::vector<int32_t> it_;
};

}  // namespace raster::detail
