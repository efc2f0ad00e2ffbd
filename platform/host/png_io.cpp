#include "png_io.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "files.h"

namespace host {

namespace {

void set_error(std::string* error, std::string msg) {
    // Callers may pass no error string; the message is then dropped.
    if (error) *error = std::move(msg);
}

// PNG files are written here chunk by chunk over zlib (libpng's simplified
// writer encodes every image twice, once to learn its size, on RGB rows).
// A screen has at most 256 colours in every mode but true colour, and a
// paletted image is a third of the bytes to compress: Index8 and Mono1
// surfaces are written with their palette (Mono1 rows as they are, at one
// bit a pel), Xrgb32 ones too when they hold 256 colours or fewer, else as
// RGB. Rows are unfiltered (what suits a palette) and deflated at level 3:
// on the programs' screens that is a third of the default level's time
// for files about as large as the RGB ones at the default level were. The
// pels read back are the same in every form.
struct Chunks {
    std::vector<uint8_t> out;
    void u32(uint32_t v) {
        const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        out.insert(out.end(), b, b + 4);
    }
    void chunk(const char* type, const uint8_t* data, size_t n) {
        u32(static_cast<uint32_t>(n));
        const size_t at = out.size();
        out.insert(out.end(), type, type + 4);
        if (n) out.insert(out.end(), data, data + n);
        u32(static_cast<uint32_t>(crc32(0, out.data() + at, static_cast<uInt>(n + 4))));
    }
};

// The image to deflate: one filter byte (0) and the row's bytes per row.
struct Image {
    int bit_depth = 8;
    int color_type = 3;            // 3 paletted, 2 RGB
    std::vector<uint8_t> palette;  // RGB triples
    std::vector<uint8_t> raw;
};

void rgb_bytes(raster::Rgb c, uint8_t* o) {
    o[0] = static_cast<uint8_t>(c >> 16);
    o[1] = static_cast<uint8_t>(c >> 8);
    o[2] = static_cast<uint8_t>(c);
}

// Up to 256 colours of an Xrgb32 surface as a palette; false when it has more.
bool xrgb_paletted(const raster::Surface& s, Image& img) {
    constexpr uint32_t kSlots = 1024, kEmpty = 0xFFFFFFFFu;
    uint32_t key[kSlots];
    uint8_t index[kSlots];
    std::fill(key, key + kSlots, kEmpty);
    int count = 0;
    const size_t w = static_cast<size_t>(s.width());
    img.raw.resize((w + 1) * static_cast<size_t>(s.height()));
    uint32_t last = kEmpty;
    uint8_t last_index = 0;
    for (int y = 0; y < s.height(); ++y) {
        const uint8_t* r = s.row(y);
        uint8_t* o = img.raw.data() + (w + 1) * static_cast<size_t>(y);
        *o++ = 0;
        for (size_t x = 0; x < w; ++x) {
            uint32_t c;
            std::memcpy(&c, r + 4 * x, 4);
            c &= 0x00FFFFFFu;
            if (c != last) {
                uint32_t h = (c * 2654435761u) >> 22;
                while (key[h] != kEmpty && key[h] != c) h = (h + 1) & (kSlots - 1);
                if (key[h] == kEmpty) {
                    if (count == 256) return false;
                    key[h] = c;
                    index[h] = static_cast<uint8_t>(count++);
                    img.palette.resize(3 * static_cast<size_t>(count));
                    rgb_bytes(c, &img.palette[3 * static_cast<size_t>(count - 1)]);
                }
                last = c;
                last_index = index[h];
            }
            o[x] = last_index;
        }
    }
    return true;
}

void make_image(const raster::Surface& s, const raster::ColorSpace& cs, Image& img) {
    const size_t w = static_cast<size_t>(s.width()), h = static_cast<size_t>(s.height());
    switch (s.format()) {
        case raster::Format::Mono1: {
            img.bit_depth = 1;
            img.palette = {0, 0, 0, 0xFF, 0xFF, 0xFF};
            const size_t bytes = (w + 7) / 8;
            img.raw.resize((bytes + 1) * h);
            for (size_t y = 0; y < h; ++y) {
                uint8_t* o = img.raw.data() + (bytes + 1) * y;
                o[0] = 0;
                std::memcpy(o + 1, s.row(static_cast<int>(y)), bytes);
                if (w % 8) o[bytes] &= static_cast<uint8_t>(0xFF00u >> (w % 8));
            }
            return;
        }
        case raster::Format::Index8: {
            // Indexes past the palette read as black, as they show.
            const raster::Palette* p = cs.palette;
            img.palette.assign(3 * 256, 0);
            for (size_t i = 0; p && i < static_cast<size_t>(p->size) && i < 256; ++i)
                rgb_bytes(p->entries[i], &img.palette[3 * i]);
            img.raw.resize((w + 1) * h);
            for (size_t y = 0; y < h; ++y) {
                uint8_t* o = img.raw.data() + (w + 1) * y;
                o[0] = 0;
                std::memcpy(o + 1, s.row(static_cast<int>(y)), w);
            }
            return;
        }
        case raster::Format::Xrgb32: {
            if (xrgb_paletted(s, img)) return;
            img.color_type = 2;
            img.palette.clear();
            img.raw.resize((3 * w + 1) * h);
            for (size_t y = 0; y < h; ++y) {
                const uint8_t* r = s.row(static_cast<int>(y));
                uint8_t* o = img.raw.data() + (3 * w + 1) * y;
                *o++ = 0;
                for (size_t x = 0; x < w; ++x) {
                    uint32_t c;
                    std::memcpy(&c, r + 4 * x, 4);
                    rgb_bytes(c, o + 3 * x);
                }
            }
            return;
        }
    }
}

bool deflate_into(const std::vector<uint8_t>& raw, std::vector<uint8_t>& out) {
    z_stream z{};
    if (deflateInit2(&z, 3, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    out.resize(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END;
}

}  // namespace

bool write_png(const std::string& path, const raster::Surface& s, const raster::ColorSpace& cs,
               std::string* error) {
    if (!s.valid() || s.width() <= 0 || s.height() <= 0) {
        set_error(error, path + ": empty surface");
        return false;
    }
    Image img;
    make_image(s, cs, img);
    std::vector<uint8_t> idat;
    if (!deflate_into(img.raw, idat)) {
        set_error(error, path + ": cannot compress the image");
        return false;
    }
    Chunks png;
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.out.assign(kSignature, kSignature + 8);
    png.out.reserve(idat.size() + img.palette.size() + 128);
    uint8_t ihdr[13];
    const uint32_t w = static_cast<uint32_t>(s.width()), h = static_cast<uint32_t>(s.height());
    for (int i = 0; i < 4; ++i) {
        ihdr[i] = static_cast<uint8_t>(w >> (24 - 8 * i));
        ihdr[4 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
    }
    ihdr[8] = static_cast<uint8_t>(img.bit_depth);
    ihdr[9] = static_cast<uint8_t>(img.color_type);
    ihdr[10] = ihdr[11] = ihdr[12] = 0;  // deflate, adaptive filtering, no interlace
    png.chunk("IHDR", ihdr, sizeof ihdr);
    if (img.color_type == 3) png.chunk("PLTE", img.palette.data(), img.palette.size());
    png.chunk("IDAT", idat.data(), idat.size());
    png.chunk("IEND", nullptr, 0);
    // Written through a temporary renamed over the name when whole (what
    // replace_file says about links and other files at the name holds). Not
    // flushed to the disk: a picture a crash loses is taken again by the next
    // run, and two flushes a picture took longer than all the rest of it.
    std::string why;
    if (!replace_file(path, png.out.data(), png.out.size(), &why, /*durable=*/false)) {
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
