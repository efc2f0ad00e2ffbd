// The row writers of a filled ellipse (ellipse_direct.cpp), included there
// twice: once for any processor (16-byte words, short spans by length
// class), once built for AVX-512 with ELLIPSE_MASKED set (short spans and
// ragged ends as single masked stores, no branches on lengths).
// Not a header of its own: it needs the helpers of ellipse_direct.cpp.

#if ELLIPSE_MASKED
// AVX-512 (BW, VL): a short span, or the ragged end of a long one, is one
// masked 32-byte store (and masked load), with no branch on its length.
template <int M>
inline void span8(uint8_t* row, int x0, int x1, int, uint32_t a, uint32_t x) {
    const unsigned n = static_cast<unsigned>(x1 - x0);
    uint8_t* const p = row + x0;
    const __m256i X = _mm256_set1_epi8(static_cast<char>(x));
    if constexpr (M == RopPair::Store) {
        if (n <= 32) return _mm256_mask_storeu_epi8(p, _bzhi_u32(~0u, n), X);
        if (n > 1024) return static_cast<void>(std::memset(p, static_cast<int>(x & 0xFF), n));
        uint8_t* const last = p + n - 32;
        for (uint8_t* q = p; q < last; q += 32) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(q), X);
            asm("" : "+r"(q));  // no memset call for this loop
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(last), X);
    } else {
        const __m256i A = _mm256_set1_epi8(static_cast<char>(a));
        auto op = [&](__m256i d) {
            return M == RopPair::Xor ? _mm256_xor_si256(d, X)
                                     : _mm256_xor_si256(_mm256_and_si256(d, A), X);
        };
        unsigned i = 0;
        for (; i + 32 <= n; i += 32) {
            __m256i* q = reinterpret_cast<__m256i*>(p + i);
            _mm256_storeu_si256(q, op(_mm256_loadu_si256(q)));
        }
        if (const unsigned t = n - i) {
            const __mmask32 m = _bzhi_u32(~0u, t);
            _mm256_mask_storeu_epi8(p + i, m, op(_mm256_maskz_loadu_epi8(m, p + i)));
        }
    }
}

template <int M>
inline void span32(uint8_t* row, int x0, int x1, uint32_t a, uint32_t x) {
    const unsigned n = static_cast<unsigned>(x1 - x0);
    uint32_t* const p = reinterpret_cast<uint32_t*>(row) + x0;
    const __m256i X = _mm256_set1_epi32(static_cast<int>(x));
    if constexpr (M == RopPair::Store) {
        if (n <= 8) return _mm256_mask_storeu_epi32(p, static_cast<__mmask8>(_bzhi_u32(~0u, n)), X);
        if (n > 256) return simd::fill32(reinterpret_cast<uint8_t*>(p), n, x);
        uint32_t* const last = p + n - 8;
        for (uint32_t* q = p; q < last; q += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(q), X);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(last), X);
    } else {
        const __m256i A = _mm256_set1_epi32(static_cast<int>(a));
        auto op = [&](__m256i d) {
            return M == RopPair::Xor ? _mm256_xor_si256(d, X)
                                     : _mm256_xor_si256(_mm256_and_si256(d, A), X);
        };
        unsigned i = 0;
        for (; i + 8 <= n; i += 8) {
            __m256i* q = reinterpret_cast<__m256i*>(p + i);
            _mm256_storeu_si256(q, op(_mm256_loadu_si256(q)));
        }
        if (const unsigned t = n - i) {
            const __mmask8 m = static_cast<__mmask8>(_bzhi_u32(~0u, t));
            _mm256_mask_storeu_epi32(p + i, m, op(_mm256_maskz_loadu_epi32(m, p + i)));
        }
    }
}
#else
// Bytes [x0, x1) of an 8-bit row of row_bytes bytes. Read-modify-write modes
// go by whole 16-byte words, the ragged end as one masked word (each byte
// changed once: an xor must never be applied twice).
template <int M>
inline void span8(uint8_t* row, int x0, int x1, int row_bytes, uint32_t a, uint32_t x) {
    const int n = x1 - x0;
    uint8_t* p = row + x0;
    if constexpr (M == RopPair::Store) {
        store8(p, static_cast<size_t>(n), static_cast<uint8_t>(x));
    } else {
        if (n == 1) {
            *p = M == RopPair::Xor ? static_cast<uint8_t>(*p ^ x)
                                   : static_cast<uint8_t>((*p & a) ^ x);
            return;
        }
        const v2 A = splat8(a), X = splat8(x);
        if (n >= 16) {
            int i = 0;
            for (; i + 16 <= n; i += 16) st(p + i, rop_all<M>(ld(p + i), A, X));
            if (const int t = n - i)
                st(p + n - 16, rop_masked<M>(ld(p + n - 16), A, X, ld(kEdge + t)));
        } else if (x0 + 16 <= row_bytes) {
            st(p, rop_masked<M>(ld(p), A, X, ld(kEdge + 32 - n)));
        } else if (x1 >= 16) {
            st(p + n - 16, rop_masked<M>(ld(p + n - 16), A, X, ld(kEdge + n)));
        } else {
            for (int i = 0; i < n; ++i)
                p[i] = M == RopPair::Xor ? static_cast<uint8_t>(p[i] ^ x)
                                         : static_cast<uint8_t>((p[i] & a) ^ x);
        }
    }
}

// Pixels [x0, x1) of a 32-bit row.
template <int M>
inline void span32(uint8_t* row, int x0, int x1, uint32_t a, uint32_t x) {
    const int n = x1 - x0;
    uint32_t* p = reinterpret_cast<uint32_t*>(row) + x0;
    if constexpr (M == RopPair::Store) {
        if (n >= 16) return simd::fill32(reinterpret_cast<uint8_t*>(p), static_cast<size_t>(n), x);
        for (int i = 0; i < n; ++i) p[i] = x;
    } else {
        int i = 0;
        if (n >= 4) {
            const v2 A = splat32(a), X = splat32(x);
            for (; i + 4 <= n; i += 4) st(p + i, rop_all<M>(ld(p + i), A, X));
        }
        for (; i < n; ++i) p[i] = M == RopPair::Xor ? p[i] ^ x : (p[i] & a) ^ x;
    }
}
#endif

template <Format F, int M>
inline void span(uint8_t* row, int x0, int x1, int row_bytes, uint32_t a, uint32_t x) {
    if constexpr (F == Format::Index8)
        span8<M>(row, x0, x1, row_bytes, a, x);
    else if constexpr (F == Format::Xrgb32)
        span32<M>(row, x0, x1, a, x);
    else
        span1<M>(row, x0, x1, a, x);
}

template <Format F>
inline void pen_span(uint8_t* row, int x0, int x1, int row_bytes, int mode, uint32_t a,
                     uint32_t x) {
    switch (mode) {
        case RopPair::Store:
            span<F, RopPair::Store>(row, x0, x1, row_bytes, a, x);
            break;
        case RopPair::Xor:
            span<F, RopPair::Xor>(row, x0, x1, row_bytes, a, x);
            break;
        case RopPair::General:
            span<F, RopPair::General>(row, x0, x1, row_bytes, a, x);
            break;
        default:
            break;
    }
}

// Clip: the ellipse is partly outside vis (the surface and a one-rectangle
// clip); rows are then found by index and each span cut to vis. BM may be
// Noop: the rows' outline alone.
template <Format F, int BM, bool Clip>
void fill_t(uint8_t* const base, const ptrdiff_t stride, const Rect& box, const Geometry& g,
            const RopPair brush, const RopPair* const pen_p, const Rect vis) {
    const int row_bytes = static_cast<int>(stride);
    const uint32_t ba = brush.a, bx = brush.x;
    // The pen as scalars (see ellipse_direct on copies of a RopPair).
    const int pm = pen_p ? pen_p->mode : RopPair::Noop;
    const uint32_t pa = pen_p ? pen_p->a : 0, px = pen_p ? pen_p->x : 0;
    const bool with_pen = pen_p != nullptr;
    const double inv_h = 1.0 / static_cast<double>(g.H);
    const int64_t half = (g.H - 1) / 2;
    bool above = false;  // the row above (nearer the box edge) has pixels
    int la = 0, ra = 0;
    auto brush_span = [&](uint8_t* row, int x0, int x1) {
        if constexpr (BM != RopPair::Noop) {
            if constexpr (Clip) {
                x0 = std::max(x0, vis.left), x1 = std::min(x1, vis.right);
                if (!row || x0 >= x1) return;
            }
            span<F, BM>(row, x0, x1, row_bytes, ba, bx);
        }
    };
    auto pen_run = [&](uint8_t* row, int x0, int x1) {
        if constexpr (Clip) {
            x0 = std::max(x0, vis.left), x1 = std::min(x1, vis.right);
            if (!row || x0 >= x1) return;
        }
        pen_span<F>(row, x0, x1, row_bytes, pm, pa, px);
    };
    // Unclipped: row pointers stepped from the box's top and bottom rows.
    uint8_t* rt = Clip ? nullptr : base + static_cast<ptrdiff_t>(box.top) * stride;
    uint8_t* rb = Clip ? nullptr : base + static_cast<ptrdiff_t>(box.bottom - 1) * stride;
    constexpr int kChunk = 64;
    int64_t umax[kChunk];
    for (int64_t j = 0; j <= half; ++j) {
        const int k = static_cast<int>(j % kChunk);
        if (k == 0)
            rows_umax(g, inv_h, g.H - 1 - 2 * j,
                      static_cast<int>(std::min<int64_t>(kChunk, half + 1 - j)), umax);
        const int64_t u = umax[k];
        uint8_t *t = rt, *b = rb;
        const int yt = box.top + static_cast<int>(j), yb = box.bottom - 1 - static_cast<int>(j);
        if constexpr (Clip) {
            t = yt >= vis.top && yt < vis.bottom ? base + static_cast<ptrdiff_t>(yt) * stride
                                                 : nullptr;
            b = yb >= vis.top && yb < vis.bottom ? base + static_cast<ptrdiff_t>(yb) * stride
                                                 : nullptr;
        } else {
            rt += stride, rb -= stride;
        }
        if (u < 0) {
            above = false;
            continue;
        }
        const int l = (g.xc2 - static_cast<int>(u)) >> 1,
                  r = ((g.xc2 + static_cast<int>(u)) >> 1) + 1;
        const bool two = yt != yb;
        if (!with_pen) {
            brush_span(t, l, r);
            if (two) brush_span(b, l, r);
        } else {
            const int ia = above ? std::max(l + 1, la) : r;
            const int ib = above ? std::min(r - 1, ra) : l;
            if (ia >= ib) {
                pen_run(t, l, r);
                if (two) pen_run(b, l, r);
            } else {
                pen_run(t, l, ia);
                brush_span(t, ia, ib);
                pen_run(t, ib, r);
                if (two) {
                    pen_run(b, l, ia);
                    brush_span(b, ia, ib);
                    pen_run(b, ib, r);
                }
            }
        }
        above = true;
        la = l;
        ra = r;
    }
}

template <Format F, int BM>
void fill_c(Surface& dst, const Rect& box, const Geometry& g, const RopPair& brush,
            const RopPair* pen, const Rect* vis) {
    if (vis)
        fill_t<F, BM, true>(dst.data(), dst.stride(), box, g, brush, pen, *vis);
    else
        fill_t<F, BM, false>(dst.data(), dst.stride(), box, g, brush, pen, Rect{});
}

// vis: nullptr when the ellipse lies inside the surface and the clip.
template <Format F>
void fill_f(Surface& dst, const Rect& box, const Geometry& g, const RopPair& brush,
            const RopPair* pen, const Rect* vis) {
    switch (brush.mode) {
        case RopPair::Store:
            fill_c<F, RopPair::Store>(dst, box, g, brush, pen, vis);
            break;
        case RopPair::Xor:
            fill_c<F, RopPair::Xor>(dst, box, g, brush, pen, vis);
            break;
        case RopPair::General:
            fill_c<F, RopPair::General>(dst, box, g, brush, pen, vis);
            break;
        default:
            fill_c<F, RopPair::Noop>(dst, box, g, brush, pen, vis);
            break;
    }
}
