/*
 * Turns the bytes of a bitmap font into a FreeType face, its metrics and the 256 glyph bitmaps of
 * a code page. Opening by path reads the file and joins the route that starts from bytes: inflate
 * if gzip'd, make the face over the buffer, select its first strike, fill the metrics. A failure
 * in these steps gives nullptr, so a caller holding an object has a selected strike and a positive
 * height. Glyphs are copied out later on request; each load overwrites the face's single glyph
 * slot, so calls on one face must not overlap.
 */
#include "font_pcf.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace raster {

namespace {

// The initialiser runs once, so a failed start is remembered as null and later from_bytes calls
// return nullptr too.
FT_Library library() {
    // One library for the process; FreeType objects are used from one thread.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

// Reads a regular file of at most kMaxFileBytes (a FIFO or a device named
// as a font is refused without blocking).
bool read_file(const std::string& path, std::vector<uint8_t>& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
              static_cast<unsigned long long>(st.st_size) <= PcfFace::kMaxFileBytes;
    uint8_t buf[65536];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        out.insert(out.end(), buf, buf + n);
        // The size from fstat is only a first check: a file that grows while being read is stopped
        // here, at most one buffer past the limit.
        ok = out.size() <= PcfFace::kMaxFileBytes;
    }
    ::close(fd);
    return ok;
}

// Inflates a gzip'd file (at most kMaxFileBytes of it); other bytes stay as they are.
bool inflate_if_gzip(std::vector<uint8_t>& data) {
    if (data.size() < 2 || data[0] != 0x1F || data[1] != 0x8B) return !data.empty();
    std::vector<uint8_t> out;
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // wrapper.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return false;
    z.next_in = data.data();
    z.avail_in = static_cast<uInt>(data.size());
    // The first guess is four times the input plus 4096, so 1000 bytes give 8096; the loop doubles
    // it as needed up to the cap.
    out.resize(std::min(data.size() * 4 + 4096, PcfFace::kMaxFileBytes));
    int rc = Z_OK;
    while (rc == Z_OK) {
        if (z.total_out >= out.size()) {
            if (out.size() >= PcfFace::kMaxFileBytes) break;  // too large: refused
            out.resize(std::min(out.size() * 2, PcfFace::kMaxFileBytes));
        }
        // Set again on each pass because resize may move the buffer; total_out counts the bytes
        // already written.
        z.next_out = out.data() + z.total_out;
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc == Z_BUF_ERROR && z.avail_out != 0) break;  // truncated input
        if (rc == Z_BUF_ERROR) rc = Z_OK;
    }
    out.resize(z.total_out);
    inflateEnd(&z);
    // The breaks above leave rc at Z_OK or Z_BUF_ERROR, so both end in refusal here, with data
    // still holding the compressed bytes.
    if (rc != Z_STREAM_END || out.empty()) return false;
    data.swap(out);
    return true;
}

// A missing property, another type or a null string gives an empty string, which matches none of
// the names from_bytes compares with.
std::string atom(FT_Face f, const char* name) {
    BDF_PropertyRec p;
    if (FT_Get_BDF_Property(f, name, &p) != 0 || p.type != BDF_PROPERTY_TYPE_ATOM || !p.u.atom)
        return {};
    return p.u.atom;
}

long integer(FT_Face f, const char* name, long fallback) {
    BDF_PropertyRec p;
    if (FT_Get_BDF_Property(f, name, &p) != 0) return fallback;
    if (p.type == BDF_PROPERTY_TYPE_INTEGER) return p.u.integer;
    if (p.type == BDF_PROPERTY_TYPE_CARDINAL) return static_cast<long>(p.u.cardinal);
    return fallback;
}

bool iequals(const std::string& a, const char* b) {
    size_t n = std::strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::unique_ptr<PcfFace> PcfFace::open(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!read_file(path, bytes)) return nullptr;
    return from_bytes(std::move(bytes));
}

std::unique_ptr<PcfFace> PcfFace::from_bytes(std::vector<uint8_t> bytes) {
    FT_Library lib = library();
    if (!lib) return nullptr;
    std::unique_ptr<PcfFace> pf(new PcfFace);
    pf->data_ = std::move(bytes);
    // Has to precede the face: FreeType keeps reading from this buffer without copying it, and
    // inflating swaps the buffer for another.
    if (!inflate_if_gzip(pf->data_)) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(lib, pf->data_.data(), static_cast<FT_Long>(pf->data_.size()), 0, &face) != 0)
        return nullptr;
    // Stored at once so that the early returns below release the face through the destructor.
    pf->face_ = face;
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) != 0) return nullptr;

    FontMetrics& m = pf->metrics_;
    // FreeType gives 26.6 fixed point with a negative descender: 704 and -128 become ascent 11 and
    // descent 2, height 13.
    m.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    m.descent = static_cast<int>(-(face->size->metrics.descender >> 6));
    m.height = m.ascent + m.descent;
    if (m.height <= 0) return nullptr;
    long pixel = integer(face, "PIXEL_SIZE", m.height);
    m.internal_leading = std::max(0, m.height - static_cast<int>(pixel));
    m.external_leading = 0;
    std::string weight = atom(face, "WEIGHT_NAME");
    m.weight = (iequals(weight, "bold") || iequals(weight, "demibold")) ? 700 : 400;
    std::string slant = atom(face, "SLANT");
    m.italic = iequals(slant, "I") || iequals(slant, "O");
    std::string spacing = atom(face, "SPACING");
    m.fixed_pitch = iequals(spacing, "M") || iequals(spacing, "C");
    // In tenths of a point; without the property a pixel size of 13 gives 130.
    m.point_size = static_cast<int>(integer(face, "POINT_SIZE", pixel * 10));
    m.dpi_x = static_cast<int>(integer(face, "RESOLUTION_X", 75));
    m.dpi_y = static_cast<int>(integer(face, "RESOLUTION_Y", m.dpi_x));
    // The average width as glyph building will compute it (ranking by width
    // needs it before any glyph set exists).
    m.ave_char_width = average_char_width(m.fixed_pitch, [&](int c) {
        FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(c));
        if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return 0;
        return static_cast<int>(face->glyph->advance.x >> 6);
    });
    m.first_char = 0x20;
    m.last_char = 0xFF;
    m.default_char = 0x7F;  // drawn with the face's default glyph
    m.break_char = 0x20;
    return pf;
}

PcfFace::~PcfFace() {
    // Runs before data_ is destroyed, so the buffer outlives the face; face_ is null if from_bytes
    // failed before making one.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

void PcfFace::source_glyphs(CodePage cp, std::vector<SourceGlyph>& out) const {
    FT_Face face = static_cast<FT_Face>(face_);
    out.assign(256, SourceGlyph{});
    auto load = [&](FT_UInt index, SourceGlyph& g) {
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return false;
        FT_GlyphSlot s = face->glyph;
        if (s->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(s, FT_RENDER_MODE_MONO) != 0)
            return false;
        const FT_Bitmap& b = s->bitmap;
        g.left = s->bitmap_left;
        g.top = s->bitmap_top;
        g.advance = static_cast<int>(s->advance.x >> 6);
        g.width = static_cast<int>(b.width);
        g.height = static_cast<int>(b.rows);
        g.pitch = (g.width + 7) / 8;
        g.bits.assign(static_cast<size_t>(g.pitch) * g.height, 0);
        // A blank glyph (no rows, or rows of no width, as a broken file can say)
        // has no bits to copy; nor has a bitmap whose rows are shorter than its width.
        if (b.pixel_mode != FT_PIXEL_MODE_MONO || g.pitch == 0 || g.height == 0 || !b.buffer ||
            b.pitch < g.pitch) {
            // The glyph stays valid as a blank: its bearings and advance are kept, so text still
            // moves on. A negative source pitch also lands here.
            g.width = g.height = g.pitch = 0;
            g.bits.clear();
            return true;
        }
        for (int r = 0; r < g.height; ++r) {
            const uint8_t* src = b.buffer + static_cast<ptrdiff_t>(r) * b.pitch;
            uint8_t* dst = g.bits.data() + static_cast<size_t>(r) * g.pitch;
            std::memcpy(dst, src, g.pitch);
            // Clears the padding bits after the last pixel: width 10 has pitch 2 and remainder 2,
            // so the last byte is masked with 0xC0.
            if (g.width & 7) dst[g.pitch - 1] &= static_cast<uint8_t>(0xFF00 >> (g.width & 7));
        }
        return true;
    };
    SourceGlyph fallback;
    // If this load fails, fallback stays a default SourceGlyph and is still what unmapped bytes
    // receive.
    load(0, fallback);  // glyph 0 of a PCF face is its default character
    for (int c = 0; c < 256; ++c) {
        uint32_t u = codepage_to_unicode(cp, static_cast<uint8_t>(c));
        FT_UInt index = u ? FT_Get_Char_Index(face, u) : 0;
        // Index 0 means the face has no such character; a failed load may leave out[c] half
        // filled, so it is overwritten whole.
        if (index == 0 || !load(index, out[c])) out[c] = fallback;
    }
}

}  // namespace raster
