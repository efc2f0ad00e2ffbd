// Pieces shared by the text fast paths (text.cpp: per glyph; text_rows.cpp:
// the row compositor): the clip as a short list of rectangles and the layout
// of a string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "region.h"
#include "surface.h"
#include "text.h"

namespace raster {

// The clip region's rectangles that meet `area`, cut to the surface (in band
// order, top to bottom).
class ClipList {
  public:
    ClipList(const Surface& dst, const Region* clip, const Rect& area) {
        const Rect b = dst.bounds().intersected(area);
        if (b.empty()) return;
        if (!clip) {
            add(b);
            return;
        }
        for (const Rect* r = clip->begin(); r != clip->end(); ++r) {
            if (r->top >= b.bottom) break;  // bands are sorted top to bottom
            Rect c = r->intersected(b);
            if (!c.empty()) add(c);
        }
    }
    const Rect* begin() const { return many_.empty() ? few_ : many_.data(); }
    const Rect* end() const { return begin() + count_; }
    int size() const { return count_; }
    Rect bounds() const {
        Rect u;
        for (const Rect& r : *this) u = u.united(r);
        return u;
    }

  private:
    void add(const Rect& r) {
        if (count_ < kFew) {
            few_[count_++] = r;
            return;
        }
        if (many_.empty()) many_.assign(few_, few_ + kFew);
        many_.push_back(r);
        ++count_;
    }
    static constexpr int kFew = 16;
    Rect few_[kFew];
    std::vector<Rect> many_;
    int count_ = 0;
};

struct Layout {
    int advance = 0;       // pen end - pen start
    Rect ink;              // union of glyph boxes and the cell box
    bool overlap = false;  // some glyph starts left of a previous glyph's right edge
};

Layout text_layout(const Font& font, int x, int y, const char* s, int n, const int* dx);
Rect opaque_box(const Font& font, int x, int y, int advance, const TextStyle& st);

// The row compositor: composes the string's glyphs (and rules) into a 1-bit
// block covering the clipped area, then writes each clipped row once, the
// opaque box and the ink together. Returns false, drawing nothing, where it
// does not apply (a ROP that must not hit a pixel twice where glyphs or rules
// overlap, or a block too large for its buffer); the caller then draws glyph
// by glyph. `bg` is the opaque box (empty when transparent); `area` holds
// every pixel the call may touch (glyphs, box, rules).
bool draw_text_rows(Surface& dst, const Font& font, int x, int y, const char* s, int n,
                    const int* dx, const TextStyle& st, const ClipList& clips, const Rect& bg,
                    const Layout& lay, const Rect& area);

// Rows of the compositor's block: bits [b0, b1) of `rows` rows; word k of
// the first row at col[k * rh], the next row's one word further on. The
// destination row holds `limit` pixels from the block's left edge.
struct BlockRect {
    const uint64_t* col;
    ptrdiff_t rh;
    int b0, b1, rows, limit;
};
// Row writers of the compositor for wide vectors (text_rows_avx512.cpp), or
// null where the processor lacks them. `row` is the destination's first row
// at the block's left edge, `stride` its row step. ink: d' = (d & a) ^ x
// where bits are set; box: c1 where set, c0 where clear, every pixel.
struct WideTextRows {
    using Writer = void (*)(uint8_t* row, ptrdiff_t stride, const BlockRect& r, uint32_t p,
                            uint32_t q);
    Writer index8_ink, index8_box, xrgb32_ink, xrgb32_box;
};
const WideTextRows* wide_text_rows();
// Tests turn the wide writers off to check the portable ones on the same machine.
void set_wide_text_rows(bool on);

}  // namespace raster
