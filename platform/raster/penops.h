// Solid pen writes under a ROP2, shared by thin lines and shape outlines.
//
// Every ROP2 with a fixed pen pixel p is, bit for bit, d' = (d & a) ^ x with
// x = rop(p, 0) and a = rop(p, 0) ^ rop(p, ~0): the 16 codes collapse to an
// and/xor pair computed once per call. Three write modes are worth their own
// loops: store (a == 0), xor (a == all ones) and the general pair; a == all
// ones with x == 0 draws nothing.
#pragma once

#include <cstdint>
#include <cstring>

#include "rop.h"
#include "span.h"
#include "surface.h"

namespace raster::detail {

struct RopPair {
    uint32_t a = 0;
    uint32_t x = 0;
    enum Mode : uint8_t { Store, Xor, General, Noop } mode = Store;
};

inline uint32_t pen_mask(Format f) {
    switch (f) {
        case Format::Mono1: return 1u;
        case Format::Index8: return 0xFFu;
        case Format::Xrgb32: return 0x00FFFFFFu;
    }
    return 0xFFu;
}

// Always in line: returned from a call, the pair is stored to the stack in
// parts and reloaded whole, which stalls store forwarding (~30 cycles).
[[gnu::always_inline]] inline RopPair rop_pair(Rop2 r, Pixel p, Format f) {
    uint32_t m = pen_mask(f);
    RopPair rp;
    // apply_rop2 at d = 0 and d = ~0, by masks (no call, no branch).
    auto bit = [&](unsigned b) { return 0u - ((r.code >> b) & 1u); };
    const uint32_t on0 = (~p & bit(0)) | (p & bit(2)), on1 = (~p & bit(1)) | (p & bit(3));
    rp.x = on0 & m;
    rp.a = (on0 ^ on1) & m;
    if (rp.a == 0)
        rp.mode = RopPair::Store;
    else if (rp.a == m)
        rp.mode = rp.x == 0 ? RopPair::Noop : RopPair::Xor;
    else
        rp.mode = RopPair::General;
    return rp;
}

// One row run [x0, x1) (already clipped to the surface).
inline void pen_run(Surface& s, int y, int x0, int x1, const RopPair& rp) {
    if (x1 <= x0 || rp.mode == RopPair::Noop) return;
    uint8_t* row = s.row(y);
    switch (s.format()) {
        case Format::Index8: {
            uint8_t* p = row + x0;
            int n = x1 - x0;
            if (rp.mode == RopPair::Store) {
                std::memset(p, static_cast<int>(rp.x), n);
            } else if (rp.mode == RopPair::Xor) {
                uint8_t xx = static_cast<uint8_t>(rp.x);
                for (int i = 0; i < n; ++i) p[i] ^= xx;
            } else {
                uint8_t aa = static_cast<uint8_t>(rp.a), xx = static_cast<uint8_t>(rp.x);
                for (int i = 0; i < n; ++i) p[i] = static_cast<uint8_t>((p[i] & aa) ^ xx);
            }
            break;
        }
        case Format::Xrgb32: {
            uint32_t* p = reinterpret_cast<uint32_t*>(row) + x0;
            int n = x1 - x0;
            if (rp.mode == RopPair::Store) {
                for (int i = 0; i < n; ++i) p[i] = rp.x;
            } else if (rp.mode == RopPair::Xor) {
                for (int i = 0; i < n; ++i) p[i] ^= rp.x;
            } else {
                for (int i = 0; i < n; ++i) p[i] = (p[i] & rp.a) ^ rp.x;
            }
            break;
        }
        case Format::Mono1: {
            // Byte-wise with edge masks; a and x are 0/1, spread to whole bytes.
            uint8_t aa = rp.a ? 0xFF : 0x00, xx = rp.x ? 0xFF : 0x00;
            int b0 = x0 >> 3, b1 = (x1 - 1) >> 3;
            uint8_t lm = static_cast<uint8_t>(0xFFu >> (x0 & 7));
            uint8_t rm = static_cast<uint8_t>(0xFFu << (7 - ((x1 - 1) & 7)));
            auto put = [&](int b, uint8_t m) {
                uint8_t d = row[b];
                uint8_t v = static_cast<uint8_t>((d & aa) ^ xx);
                row[b] = static_cast<uint8_t>((d & ~m) | (v & m));
            };
            if (b0 == b1) {
                put(b0, lm & rm);
                break;
            }
            put(b0, lm);
            if (rp.mode == RopPair::Store) {
                if (b1 > b0 + 1) std::memset(row + b0 + 1, xx, b1 - b0 - 1);
            } else {
                for (int b = b0 + 1; b < b1; ++b) row[b] = static_cast<uint8_t>((row[b] & aa) ^ xx);
            }
            put(b1, rm);
            break;
        }
    }
}

// A short or long run on an 8-bit row without a per-pixel loop for short
// runs: stores of up to 16 pixels are two overlapping word stores; other
// modes of up to 8 pixels are one masked 64-bit read-modify-write.
template <int M>
inline void run8(uint8_t* row, int x0, int x1, int row_bytes, uint8_t aa, uint8_t xx) {
    int k = x1 - x0;
    uint8_t* p = row + x0;
    if constexpr (M == RopPair::Store) {
        // Stores only (no reads): two overlapping stores cover any length up to 16.
        if (k <= 16) {
            if (k >= 8) {
                uint64_t X = 0x0101010101010101ull * xx;
                std::memcpy(p, &X, 8);
                std::memcpy(p + k - 8, &X, 8);
            } else if (k >= 4) {
                uint32_t X = 0x01010101u * xx;
                std::memcpy(p, &X, 4);
                std::memcpy(p + k - 4, &X, 4);
            } else if (k >= 2) {
                uint16_t X = static_cast<uint16_t>(0x0101u * xx);
                std::memcpy(p, &X, 2);
                std::memcpy(p + k - 2, &X, 2);
            } else if (k == 1) {
                *p = xx;
            }
            return;
        }
    }
    if (M != RopPair::Store && k <= 8 && x0 + 8 <= row_bytes) {
        uint64_t mask = k >= 8 ? ~0ull : ((1ull << (8 * k)) - 1);
        uint64_t old;
        std::memcpy(&old, p, 8);
        uint64_t X = 0x0101010101010101ull * xx, A = 0x0101010101010101ull * aa;
        uint64_t v;
        if constexpr (M == RopPair::Xor)
            v = old ^ (X & mask);
        else
            v = (old & (A | ~mask)) ^ (X & mask);
        std::memcpy(p, &v, 8);
        return;
    }
    if constexpr (M == RopPair::Store) {
        std::memset(p, xx, static_cast<size_t>(k));
    } else if constexpr (M == RopPair::Xor) {
        for (int j = 0; j < k; ++j) p[j] ^= xx;
    } else {
        for (int j = 0; j < k; ++j) p[j] = static_cast<uint8_t>((p[j] & aa) ^ xx);
    }
}

template <int M>
inline void run32(uint8_t* row, int x0, int x1, uint32_t a, uint32_t x) {
    uint32_t* p = reinterpret_cast<uint32_t*>(row) + x0;
    int k = x1 - x0;
    for (int j = 0; j < k; ++j) {
        if constexpr (M == RopPair::Store)
            p[j] = x;
        else if constexpr (M == RopPair::Xor)
            p[j] ^= x;
        else
            p[j] = (p[j] & a) ^ x;
    }
}

// Many runs, all inside the surface, with the format and mode fixed at compile time.
template <Format F, int M>
void pen_runs_t(Surface& s, const Span* sp, size_t n, const RopPair& rp, const Rect& cb) {
    const ptrdiff_t stride = s.stride();
    uint8_t* base = s.data();
    for (size_t i = 0; i < n; ++i) {
        int y = sp[i].y;
        if (y < cb.top || y >= cb.bottom) continue;
        int x0 = sp[i].x0 < cb.left ? cb.left : sp[i].x0;
        int x1 = sp[i].x1 > cb.right ? cb.right : sp[i].x1;
        if (x1 <= x0) continue;
        uint8_t* row = base + y * stride;
        if constexpr (F == Format::Index8) {
            run8<M>(row, x0, x1, static_cast<int>(stride), static_cast<uint8_t>(rp.a), static_cast<uint8_t>(rp.x));
        } else if constexpr (F == Format::Xrgb32) {
            run32<M>(row, x0, x1, rp.a, rp.x);
        } else {
            pen_run(s, y, x0, x1, rp);
        }
    }
}

template <Format F>
void pen_runs_f(Surface& s, const Span* sp, size_t n, const RopPair& rp, const Rect& cb) {
    switch (rp.mode) {
        case RopPair::Store: pen_runs_t<F, RopPair::Store>(s, sp, n, rp, cb); break;
        case RopPair::Xor: pen_runs_t<F, RopPair::Xor>(s, sp, n, rp, cb); break;
        case RopPair::General: pen_runs_t<F, RopPair::General>(s, sp, n, rp, cb); break;
        case RopPair::Noop: break;
    }
}

// Runs clipped to the rectangle cb (which lies inside the surface).
inline void pen_runs(Surface& s, const Span* sp, size_t n, const RopPair& rp, const Rect& cb) {
    switch (s.format()) {
        case Format::Mono1: pen_runs_f<Format::Mono1>(s, sp, n, rp, cb); break;
        case Format::Index8: pen_runs_f<Format::Index8>(s, sp, n, rp, cb); break;
        case Format::Xrgb32: pen_runs_f<Format::Xrgb32>(s, sp, n, rp, cb); break;
    }
}

// One pixel by the reference route (bounds-checked).
inline void pen_pixel_reference(Surface& s, int x, int y, Pixel p, Rop2 r) {
    if (x < 0 || y < 0 || x >= s.width() || y >= s.height()) return;
    s.set_pixel(x, y, apply_rop2(r, p, s.pixel(x, y)) & pen_mask(s.format()));
}

inline int64_t floor_div(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    if ((a % b) != 0 && a < 0) --q;
    return q;
}
inline int64_t ceil_div(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    if ((a % b) != 0 && a > 0) ++q;
    return q;
}

}  // namespace raster::detail
