#include "png_io.h"

#include <png.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files.h"

namespace host {

namespace {

void set_error(std::string* error, std::string msg) {
    if (error) *error = std::move(msg);
}

// One row of the surface as RGB bytes; the palette lookup is chosen once per row.
void row_to_rgb(const raster::Surface& s, const raster::ColorSpace& cs, int y, uint8_t* out) {
    const uint8_t* r = s.row(y);
    const int w = s.width();
    switch (s.format()) {
        case raster::Format::Mono1:
            for (int x = 0; x < w; ++x) {
                uint8_t v = ((r[x >> 3] >> (7 - (x & 7))) & 1) ? 0xFF : 0x00;
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = v;
            }
            break;
        case raster::Format::Index8: {
            const raster::Palette* p = cs.palette;
            for (int x = 0; x < w; ++x) {
                raster::Rgb c = (p && r[x] < p->size) ? p->entries[r[x]] : 0;
                out[3 * x] = static_cast<uint8_t>(c >> 16);
                out[3 * x + 1] = static_cast<uint8_t>(c >> 8);
                out[3 * x + 2] = static_cast<uint8_t>(c);
            }
            break;
        }
        case raster::Format::Xrgb32:
            for (int x = 0; x < w; ++x) {
                uint32_t c;
                std::memcpy(&c, r + 4 * x, 4);
                out[3 * x] = static_cast<uint8_t>(c >> 16);
                out[3 * x + 1] = static_cast<uint8_t>(c >> 8);
                out[3 * x + 2] = static_cast<uint8_t>(c);
            }
            break;
    }
}

}  // namespace

// libpng's simplified interface reports errors through the image's message
// and needs no setjmp in our frames.
bool write_png(const std::string& path, const raster::Surface& s, const raster::ColorSpace& cs,
               std::string* error) {
    if (!s.valid() || s.width() <= 0 || s.height() <= 0) {
        set_error(error, path + ": empty surface");
        return false;
    }
    const size_t stride = static_cast<size_t>(s.width()) * 3;
    std::vector<uint8_t> rgb(stride * static_cast<size_t>(s.height()));
    for (int y = 0; y < s.height(); ++y)
        row_to_rgb(s, cs, y, rgb.data() + stride * static_cast<size_t>(y));
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(s.width());
    image.height = static_cast<png_uint_32>(s.height());
    image.format = PNG_FORMAT_RGB;
    // Encoded in memory, then written through an exclusive temporary renamed
    // over the name: a link planted at the name is replaced, never followed.
    png_alloc_size_t size = 0;
    std::vector<uint8_t> png;
    if (png_image_write_get_memory_size(image, size, 0, rgb.data(), static_cast<png_int_32>(stride),
                                        nullptr)) {
        png.resize(size);
        if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(),
                                       static_cast<png_int_32>(stride), nullptr))
            size = 0;
    }
    if (size == 0) {
        set_error(error,
                  path + ": " + (image.message[0] ? image.message : "cannot encode the image"));
        png_image_free(&image);
        return false;
    }
    std::string why;
    if (!replace_file(path, png.data(), size, &why)) {
        set_error(error, path + ": " + why);
        return false;
    }
    return true;
}

raster::Surface read_png(const std::string& path, std::string* error) {
    FileText f = read_regular_file(path, 64u << 20);
    if (f.status != ReadStatus::Ok) {
        set_error(error, path + ": " + f.error);
        return {};
    }
    return read_png_bytes(f.text.data(), f.text.size(), path, error);
}

raster::Surface read_png_bytes(const void* data, size_t size, const std::string& path,
                               std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        set_error(error, path + ": " + image.message);
        png_image_free(&image);
        return {};
    }
    if (image.width == 0 || image.height == 0 || image.width > 65536 || image.height > 65536 ||
        static_cast<uint64_t>(image.width) * image.height > (1u << 26)) {
        set_error(error, path + ": image too large");
        png_image_free(&image);
        return {};
    }
    // 0xAARRGGBB words in native byte order; the alpha byte is cleared after.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    raster::Surface out(static_cast<int>(image.width), static_cast<int>(image.height),
                        raster::Format::Xrgb32);
    if (!png_image_finish_read(&image, nullptr, out.data(), static_cast<png_int_32>(out.stride()),
                               nullptr)) {
        set_error(error, path + ": " + image.message);
        png_image_free(&image);
        return {};
    }
    for (int y = 0; y < out.height(); ++y) {
        auto* r = reinterpret_cast<uint32_t*>(out.row(y));
        for (int x = 0; x < out.width(); ++x) r[x] &= 0x00FFFFFFu;
    }
    return out;
}

}  // namespace host
