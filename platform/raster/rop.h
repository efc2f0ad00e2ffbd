// Raster operations as truth tables, bitwise on device pixel values.
//
// A ROP2 is a 4-bit table over P = 0b1100 and D = 0b1010: bit (p<<1 | d)... in
// practice code(P, D) = the table evaluated bitwise, so 0xC is "copy pen",
// 0x6 is "pen xor dest", 0xA is "leave dest". The Windows R2_ numbers are this
// code plus one; PM's mix modes are mapped by the PM layer.
// A ROP3 is the 8-bit table over P = 0xF0, S = 0xCC, D = 0xAA (0xCC SRCCOPY,
// 0xF0 PATCOPY, 0x66 SRCINVERT, 0xB8 "pattern where source is 0, else dest").
#pragma once

#include <cstdint>

namespace raster {

struct Rop2 {
    uint8_t code = 0xC;  // copy pen
    friend bool operator==(Rop2, Rop2) = default;
};

namespace rop2 {
inline constexpr Rop2 Black{0x0};
inline constexpr Rop2 NotMergePen{0x1};
inline constexpr Rop2 MaskNotPen{0x2};
inline constexpr Rop2 NotCopyPen{0x3};
inline constexpr Rop2 MaskPenNot{0x4};
inline constexpr Rop2 Not{0x5};
inline constexpr Rop2 XorPen{0x6};
inline constexpr Rop2 NotMaskPen{0x7};
inline constexpr Rop2 MaskPen{0x8};
inline constexpr Rop2 NotXorPen{0x9};
inline constexpr Rop2 Nop{0xA};
inline constexpr Rop2 MergeNotPen{0xB};
inline constexpr Rop2 CopyPen{0xC};
inline constexpr Rop2 MergePenNot{0xD};
inline constexpr Rop2 MergePen{0xE};
inline constexpr Rop2 White{0xF};
}  // namespace rop2

// Evaluate a ROP2 bitwise on whole words (reference semantics; hot loops
// reduce it to an and/xor pair instead).
constexpr uint32_t apply_rop2(Rop2 r, uint32_t p, uint32_t d) {
    uint32_t out = 0;
    if (r.code & 0x1) out |= ~p & ~d;
    if (r.code & 0x2) out |= ~p & d;
    if (r.code & 0x4) out |= p & ~d;
    if (r.code & 0x8) out |= p & d;
    return out;
}

// Evaluate a ROP3 bitwise on whole words (reference semantics).
constexpr uint32_t apply_rop3(uint8_t rop, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t out = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(rop & (1u << i))) continue;
        uint32_t term = ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
        out |= term;
    }
    return out;
}

// Which operands a ROP3 actually reads.
constexpr bool rop3_uses_pattern(uint8_t rop) { return ((rop >> 4) & 0x0F) != (rop & 0x0F); }
constexpr bool rop3_uses_source(uint8_t rop) { return ((rop >> 2) & 0x33) != (rop & 0x33); }
constexpr bool rop3_uses_dest(uint8_t rop) { return ((rop >> 1) & 0x55) != (rop & 0x55); }

}  // namespace raster
