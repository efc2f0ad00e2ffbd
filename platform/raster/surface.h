// Surfaces: rectangular arrays of device pixels in one of three formats.
//
//   Mono1   1 bit per pixel, most significant bit is the leftmost pixel,
//           rows padded to 32 bits. Bit value 1 is "set".
//   Index8  one byte per pixel, the value is an index into the palette of the
//           display (16- and 256-colour modes).
//   Xrgb32  one 32-bit word per pixel, 0x00RRGGBB, native byte order.
//
// A surface either owns its storage or borrows it (the host's framebuffer is
// wrapped this way, so drawing on the screen is drawing on its memory).
// Rows are 64-byte aligned when owned so that wide loops can use vector stores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "geometry.h"

namespace raster {

enum class Format : uint8_t { Mono1, Index8, Xrgb32 };

// A device pixel value: 0/1 on Mono1, a palette index on Index8, 0x00RRGGBB on Xrgb32.
using Pixel = uint32_t;

int bits_per_pixel(Format f);
// Bytes per row for a width, with the engine's padding rules for that format
// (the packed row: what a copy of the pixels needs).
int default_stride(Format f, int width);
// Bytes per row of a new surface: the packed row, and one spare cache line
// when that row is a multiple of 512 bytes (see surface.cpp).
int surface_stride(Format f, int width);

class Surface {
public:
    Surface() = default;
    // Owned, zero-filled storage.
    Surface(int width, int height, Format format);
    // Borrowed storage; the caller keeps `pixels` alive for the surface's life.
    static Surface wrap(uint8_t* pixels, int width, int height, int stride, Format format);

    Surface(Surface&&) noexcept = default;
    Surface& operator=(Surface&&) noexcept = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    // Deep copy (owned storage).
    Surface clone() const;

    bool valid() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    Format format() const { return format_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    uint8_t* row(int y) { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
    const uint8_t* row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
    uint8_t* data() { return pixels_; }
    const uint8_t* data() const { return pixels_; }

    // Plain, unclipped-by-region pixel access; out-of-bounds reads give 0 and writes do nothing.
    Pixel pixel(int x, int y) const;
    void set_pixel(int x, int y, Pixel p);

private:
    struct Free {
        void operator()(uint8_t* p) const;
    };
    std::unique_ptr<uint8_t, Free> storage_;
    uint8_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    Format format_ = Format::Index8;
};

}  // namespace raster
