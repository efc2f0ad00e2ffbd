#include "png_io.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace host {

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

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

bool write_png(const std::string& path, const raster::Surface& s, const raster::ColorSpace& cs, std::string* error) {
    if (!s.valid() || s.width() <= 0 || s.height() <= 0) {
        set_error(error, path + ": empty surface");
        return false;
    }
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        set_error(error, path + ": " + std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        set_error(error, path + ": out of memory");
        return false;
    }
    std::vector<uint8_t> row(static_cast<size_t>(s.width()) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        set_error(error, path + ": write failed");
        return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.width()), static_cast<png_uint_32>(s.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < s.height(); ++y) {
        row_to_rgb(s, cs, y, row.data());
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(f.get()) != 0 || std::ferror(f.get())) {
        set_error(error, path + ": write failed");
        return false;
    }
    return true;
}

raster::Surface read_png(const std::string& path, std::string* error) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        set_error(error, path + ": " + std::strerror(errno));
        return {};
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        set_error(error, path + ": out of memory");
        return {};
    }
    raster::Surface out;
    std::vector<uint8_t> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        set_error(error, path + ": not a readable PNG");
        return {};
    }
    png_init_io(png, f.get());
    png_read_info(png, info);
    // Normalise everything to 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const int w = static_cast<int>(png_get_image_width(png, info));
    const int h = static_cast<int>(png_get_image_height(png, info));
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || w <= 0 || h <= 0 || w > 65536 || h > 65536) {
        png_destroy_read_struct(&png, &info, nullptr);
        set_error(error, path + ": unsupported PNG (interlaced or too large)");
        return {};
    }
    out = raster::Surface(w, h, raster::Format::Xrgb32);
    row.resize(static_cast<size_t>(w) * 4);
    for (int y = 0; y < h; ++y) {
        png_read_row(png, row.data(), nullptr);
        uint8_t* d = out.row(y);
        for (int x = 0; x < w; ++x) {
            uint32_t c = (uint32_t{row[4 * x]} << 16) | (uint32_t{row[4 * x + 1]} << 8) | row[4 * x + 2];
            std::memcpy(d + 4 * x, &c, 4);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

}  // namespace host
