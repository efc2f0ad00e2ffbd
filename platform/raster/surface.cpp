#include "surface.h"

#include <cstdlib>
#include <cstring>

namespace raster {

int bits_per_pixel(Format f) {
    switch (f) {
        case Format::Mono1: return 1;
        case Format::Index8: return 8;
        case Format::Xrgb32: return 32;
    }
    return 8;
}

int default_stride(Format f, int width) {
    if (width < 0) width = 0;
    switch (f) {
        case Format::Mono1: return ((width + 31) / 32) * 4;
        case Format::Index8: return (width + 3) & ~3;
        case Format::Xrgb32: return width * 4;
    }
    return width;
}

// Successive rows of a surface start a stride apart, so the same column of
// each row falls into the first-level cache set (address / 64) mod 64. A
// row of 1024 bytes puts every row in one of only four sets, and one of 4096
// bytes (a 1024-pixel row at 32 bits) all rows in a single set: anything
// that walks down the rows (a steep line, a circle, a narrow copy) then
// evicts its own rows after a few dozen of them. Such rows get one spare
// cache line, which spreads successive rows over every set.
int surface_stride(Format f, int width) {
    const int s = default_stride(f, width);
    return s >= 512 && s % 512 == 0 ? s + 64 : s;
}

void Surface::Free::operator()(uint8_t* p) const { std::free(p); }

Surface::Surface(int width, int height, Format format) : format_(format) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    width_ = width;
    height_ = height;
    stride_ = surface_stride(format, width);
    size_t bytes = static_cast<size_t>(stride_) * static_cast<size_t>(height);
    // Always allocate at least one aligned block so empty surfaces are still valid.
    size_t alloc = (bytes + 63) / 64 * 64;
    if (alloc == 0) alloc = 64;
    auto* p = static_cast<uint8_t*>(std::aligned_alloc(64, alloc));
    std::memset(p, 0, alloc);
    storage_.reset(p);
    pixels_ = p;
}

Surface Surface::wrap(uint8_t* pixels, int width, int height, int stride, Format format) {
    Surface s;
    s.pixels_ = pixels;
    s.width_ = width;
    s.height_ = height;
    s.stride_ = stride;
    s.format_ = format;
    return s;
}

Surface Surface::clone() const {
    Surface s(width_, height_, format_);
    for (int y = 0; y < height_; ++y) std::memcpy(s.row(y), row(y), std::min(stride_, s.stride_));
    return s;
}

Pixel Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* r = row(y);
    switch (format_) {
        case Format::Mono1: return (r[x >> 3] >> (7 - (x & 7))) & 1;
        case Format::Index8: return r[x];
        case Format::Xrgb32: {
            uint32_t v;
            std::memcpy(&v, r + x * 4, 4);
            return v;
        }
    }
    return 0;
}

void Surface::set_pixel(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* r = row(y);
    switch (format_) {
        case Format::Mono1: {
            uint8_t bit = static_cast<uint8_t>(0x80u >> (x & 7));
            if (p & 1) r[x >> 3] |= bit;
            else r[x >> 3] &= static_cast<uint8_t>(~bit);
            break;
        }
        case Format::Index8: r[x] = static_cast<uint8_t>(p); break;
        case Format::Xrgb32: {
            uint32_t v = p & 0x00FFFFFFu;
            std::memcpy(r + x * 4, &v, 4);
            break;
        }
    }
}

}  // namespace raster
