// Block transfers: BitBlt with a pattern and any ROP3, PatBlt, and single pixels.
//
// bit_blt combines three operands pixel by pixel, bitwise on device pixel
// values: the pattern P (an 8x8 tile anchored at pattern_origin), the source S
// (a rectangle of another surface, or of the same one) and the destination D.
// The ROP3 code is the truth table over P = 0xF0, S = 0xCC, D = 0xAA.
//
// The source is first brought into the destination's format:
//   Mono1 -> colour   0 bits become mono_zero, 1 bits mono_one (each API
//                     passes its own pair: text/background colours)
//   colour -> Mono1   pixels equal to `background` become 1, the rest 0
//   Index8 -> Xrgb32  through the source palette
//   Xrgb32 -> Index8  the nearest entry of the destination palette
// Only destination pixels whose source pixel lies inside the source surface
// are drawn (for ROPs that read the source). Source and destination may be
// the same surface and overlap in any direction: the result is as if the
// source had been read completely before anything was written.
//
// All drawing is limited to the clip region (nullptr: the whole surface) and
// to `planes`, the bits of a pixel the display has (see plane_mask()); pixel
// values of the operands are expected to lie within the planes.
#pragma once

#include <cstdint>

#include "color.h"
#include "pattern.h"
#include "region.h"
#include "surface.h"

namespace raster {

namespace rop3 {
inline constexpr uint8_t Blackness = 0x00;
inline constexpr uint8_t NotSrcErase = 0x11;
inline constexpr uint8_t NotSrcCopy = 0x33;
inline constexpr uint8_t SrcErase = 0x44;
inline constexpr uint8_t DstInvert = 0x55;
inline constexpr uint8_t PatInvert = 0x5A;
inline constexpr uint8_t SrcInvert = 0x66;
inline constexpr uint8_t SrcAnd = 0x88;
inline constexpr uint8_t MergePaint = 0xBB;
inline constexpr uint8_t PatSrcDst = 0xB8;  // pattern where the source is 0, else the destination
inline constexpr uint8_t MergeCopy = 0xC0;
inline constexpr uint8_t SrcCopy = 0xCC;
inline constexpr uint8_t SrcPaint = 0xEE;
inline constexpr uint8_t PatCopy = 0xF0;
inline constexpr uint8_t PatPaint = 0xFB;
inline constexpr uint8_t Whiteness = 0xFF;
}  // namespace rop3

struct BlitOp {
    uint8_t rop = rop3::SrcCopy;
    const Pattern* pattern = nullptr;  // nullptr: solid pixel 0
    Point pattern_origin{};
    Pixel mono_zero = 0;         // Mono1 source onto colour: colour of 0 bits
    Pixel mono_one = 0xFFFFFF;   // ... and of 1 bits
    Pixel background = 0;        // colour source onto Mono1: this colour becomes 1
    const Palette* src_palette = nullptr;  // Index8 source onto Xrgb32 (nullptr: 256-colour standard)
    const Palette* dst_palette = nullptr;  // Xrgb32 source onto Index8 (nullptr: 256-colour standard)
    Pixel planes = 0xFFFFFFFFu;
};

// Transfers the rectangle `dst_rect` of dst from src at `src_pos` (the source
// pixel for dst_rect's top-left corner). src may be nullptr when the ROP
// does not read the source, and may be &dst.
void bit_blt(Surface& dst, const Rect& dst_rect, const Surface* src, Point src_pos, const BlitOp& op,
             const Region* clip);

// Pattern and destination only (ROP3 codes whose result does not depend on S).
void pat_blt(Surface& dst, const Rect& r, const Pattern& pattern, Point origin, uint8_t rop,
             const Region* clip, Pixel planes = 0xFFFFFFFFu);

// The ROP2 a source-free ROP3 reduces to.
constexpr Rop2 rop2_of_rop3(uint8_t rop) {
    return Rop2{static_cast<uint8_t>((rop & 3) | ((rop >> 2) & 0x0C))};
}

// One source pixel brought into the destination format (the rules above).
Pixel convert_pixel(Format from, Format to, Pixel v, const BlitOp& op);

// Reads a pixel; false (and *out untouched) outside the surface.
bool get_pixel(const Surface& s, int x, int y, Pixel* out);
// Writes a pixel if it lies inside the surface and the clip; returns whether it did.
bool set_pixel(Surface& s, int x, int y, Pixel p, const Region* clip);

}  // namespace raster
