// The ROP3 row kernels' body, compiled once per instruction set (see
// rop3_rows.h); the including file defines V, the vector type of its width.
// No include guard: each kernel file includes it once inside its own namespace.

// The 16 functions of (s, d), indexed by their truth table (bit s<<1|d).
template <int C, class T>
inline T f2(T s, T d) {
    if constexpr (C == 0x0) return s ^ s;
    else if constexpr (C == 0x1) return ~(s | d);
    else if constexpr (C == 0x2) return ~s & d;
    else if constexpr (C == 0x3) return ~s;
    else if constexpr (C == 0x4) return s & ~d;
    else if constexpr (C == 0x5) return ~d;
    else if constexpr (C == 0x6) return s ^ d;
    else if constexpr (C == 0x7) return ~(s & d);
    else if constexpr (C == 0x8) return s & d;
    else if constexpr (C == 0x9) return ~(s ^ d);
    else if constexpr (C == 0xA) return d;
    else if constexpr (C == 0xB) return ~s | d;
    else if constexpr (C == 0xC) return s;
    else if constexpr (C == 0xD) return s | ~d;
    else if constexpr (C == 0xE) return s | d;
    else return ~(s ^ s);
}

template <int R, class T>
inline T f3(T p, T s, T d) {
    constexpr int lo = R & 0xF, hi = (R >> 4) & 0xF;
    if constexpr (R == 0xB8) {  // pattern where the source is 0, else the destination
        return ((d ^ p) & s) ^ p;
    } else if constexpr (R == 0xE2) {  // the same with pattern and destination swapped
        return ((p ^ d) & s) ^ d;
    } else if constexpr (lo == hi) {
        return f2<lo>(s, d);
    } else if constexpr (lo == 0) {
        return p & f2<hi>(s, d);
    } else if constexpr (hi == 0) {
        return ~p & f2<lo>(s, d);
    } else if constexpr (lo == 0xF) {
        return ~p | f2<hi>(s, d);
    } else if constexpr (hi == 0xF) {
        return p | f2<lo>(s, d);
    } else if constexpr (lo == (~hi & 0xF)) {
        return ~p ^ f2<hi>(s, d);
    } else {
        T a = f2<lo>(s, d);
        return a ^ (p & (a ^ f2<hi>(s, d)));
    }
}

inline V ld(const uint8_t* q) {
    V v;
    std::memcpy(&v, q, sizeof(V));
    return v;
}

template <int R, bool Always>
__attribute__((always_inline)) inline void row_body(uint8_t* d, const uint8_t* s, const uint8_t* p, size_t n,
                                                    const uint8_t* mask) {
    constexpr bool masked = Always || (R & 1);
    // Operands the code does not read may be null: never load them.
    constexpr bool P = rop3_uses_pattern(R), S = rop3_uses_source(R), D = rop3_uses_dest(R);
    constexpr size_t W = sizeof(V);
    const V z = {};
    if (n < 4 * W) {
        // Short rows: whole words from the start, then ever narrower steps;
        // nothing is loaded twice and no word overlaps another.
        size_t i = 0;
        for (; i + W <= n; i += W) {
            V r = f3<R>(P ? ld(p + (i & 31)) : z, S ? ld(s + i) : z, D ? ld(d + i) : z);
            if constexpr (masked) r &= ld(mask);
            std::memcpy(d + i, &r, W);
        }
        if constexpr (W > 16) {
            if (i + 16 <= n) {
                const simd::v2 z2 = {};
                simd::v2 r = f3<R>(P ? simd::ld(p + (i & 31)) : z2, S ? simd::ld(s + i) : z2, D ? simd::ld(d + i) : z2);
                if constexpr (masked) r &= simd::ld(mask);
                simd::st(d + i, r);
                i += 16;
            }
        }
        if (i + 8 <= n) {
            uint64_t r = f3<R>(P ? simd::ld8(p + (i & 31)) : 0, S ? simd::ld8(s + i) : 0, D ? simd::ld8(d + i) : 0);
            if constexpr (masked) r &= simd::ld8(mask);
            simd::st8(d + i, r);
            i += 8;
        }
        if (i + 4 <= n) {
            uint32_t pv = 0, sv = 0, dv = 0, mv;
            if (P) std::memcpy(&pv, p + (i & 31), 4);
            if (S) std::memcpy(&sv, s + i, 4);
            if (D) std::memcpy(&dv, d + i, 4);
            uint32_t r = f3<R>(pv, sv, dv);
            if constexpr (masked) std::memcpy(&mv, mask, 4), r &= mv;
            std::memcpy(d + i, &r, 4);
            i += 4;
        }
        for (; i < n; ++i) {
            uint8_t r = static_cast<uint8_t>(f3<R>(P ? p[i & 31] : 0, S ? s[i] : 0, D ? d[i] : 0));
            if constexpr (masked) r &= mask[i & 3];
            d[i] = r;
        }
        return;
    }
    {
        // The first and last words are worked out from the original pixels
        // before anything is written and stored last: the loop in between
        // runs on destination-aligned words (no stores split across cache
        // lines) and overlaps them with the same values, so there is no
        // byte-by-byte head or tail.
        const V m = ld(mask);  // masks repeat every 4 bytes (32-bit pixels are 4-aligned)
        const size_t t = n - W;
        const size_t head = (W - (reinterpret_cast<uintptr_t>(d) & (W - 1))) & (W - 1);
        V first = z;
        if (head) first = f3<R>(P ? ld(p) : z, S ? ld(s) : z, D ? ld(d) : z);
        V last = f3<R>(P ? ld(p + (t & 31)) : z, S ? ld(s + t) : z, D ? ld(d + t) : z);
        if constexpr (masked) first &= m, last &= m;
        size_t i = head;
        for (; i + W <= n; i += W) {
            V r = f3<R>(P ? ld(p + (i & 31)) : z, S ? ld(s + i) : z, D ? ld(d + i) : z);
            if constexpr (masked) r &= m;
            std::memcpy(d + i, &r, W);
        }
        if (head) std::memcpy(d, &first, W);
        std::memcpy(d + t, &last, W);
    }
}

template <int R, bool Always>
void row(uint8_t* d, const uint8_t* s, const uint8_t* p, size_t n, const uint8_t* mask) {
    row_body<R, Always>(d, s, p, n, mask);
}

// A whole rectangle: the row loop lives inside the specialised function, so
// a row costs no call and no setup beyond its pointers.
template <int R, bool Always>
void rect(uint8_t* d, ptrdiff_t ds, const uint8_t* s, ptrdiff_t ss, const uint8_t* prows, int py, int pstep,
          int pm, int h, size_t n, const uint8_t* mask) {
    constexpr bool P = rop3_uses_pattern(R), S = rop3_uses_source(R);
    for (; h > 0; --h, d += ds, py += pstep) {
        row_body<R, Always>(d, s, P ? prows + 64 * (py & pm) : nullptr, n, mask);
        if constexpr (S) s += ss;
    }
}
