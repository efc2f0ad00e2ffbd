// The 256 ROP3 kernels of one build (plain or AVX2), as tables indexed by
// ROP3 code. No include guard: each kernel file includes it once, right
// after rop3_rows_impl.h, inside the namespace of its build.
template <bool Always, size_t... I>
constexpr std::array<Rop3Row, 256> make_table(std::index_sequence<I...>) {
    return {&row<static_cast<int>(I), Always>...};
}

constexpr std::array<Rop3Row, 256> kRows = make_table<false>(std::make_index_sequence<256>{});
constexpr std::array<Rop3Row, 256> kMaskedRows = make_table<true>(std::make_index_sequence<256>{});

template <bool Always, size_t... I>
constexpr std::array<Rop3Rect, 256> make_rects(std::index_sequence<I...>) {
    return {&rect<static_cast<int>(I), Always>...};
}

constexpr std::array<Rop3Rect, 256> kRects = make_rects<false>(std::make_index_sequence<256>{});
constexpr std::array<Rop3Rect, 256> kMaskedRects = make_rects<true>(std::make_index_sequence<256>{});
