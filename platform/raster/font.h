// Fonts: bitmap faces, the glyph cache, and the face mapper.
//
// Physical faces are the X11 bitmap fonts (PCF, gzip'd) loaded with FreeType
// from memory after we inflate them ourselves. A face has exactly one strike,
// so a "font" in this engine is a face at its one size, seen through a code
// page (byte -> Unicode -> glyph), with optional synthetic bold (embolden by
// one pixel) and synthetic italic (row shear). Its 256 glyphs are rendered
// once, when the font is first asked for, into one block of 1-bit bitmaps
// (MSB leftmost, rows padded to whole bytes, padding bits zero); fonts are
// immutable after that and shared between every logical font that maps to
// them, so creating a font twice costs a cache lookup.
//
// Names: the mapper knows the faces the programs ask for by name:
//   "System"           the system font: Helvetica Bold 14 at 75 dpi (cell 16),
//                      and Helvetica Bold 10 (cell 12) for EGA's smaller cell
//   "Helv"             Helvetica ("Helvetica", "Swiss" are aliases)
//   "Tms Rmn"          Times ("Times", "Times Roman", "Roman")
//   "Courier"          Courier ("Modern"); fixed pitch
//   "System Proportional"  PM's default font (the same strikes as "System"),
//                      reported as the normal weight, so bold is synthesised
// A face name may end in its style ("Helv Bold"), as font listings give it.
// Sizes come from both the 75 dpi and 100 dpi sets; the nearest cell height
// (ascent + descent) wins, ties going to the smaller cell. An unknown name
// falls back by pitch/family, then to the system font. Where no font
// packages are installed every request gets the built-in fallback font.
//
// Underline and strike-out are attributes of the logical font (they share
// the glyphs of the plain font) and are drawn as rules by the text code.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"

namespace raster {

// Byte code pages for turning 8-bit strings into Unicode.
enum class CodePage : uint16_t { Cp1252 = 1252, Cp850 = 850, Cp437 = 437, Latin1 = 819 };
// The Unicode code point of byte `c` in code page `cp` (0 when undefined).
uint32_t codepage_to_unicode(CodePage cp, uint8_t c);

// One cached glyph. Coordinates are relative to the pen position at the top
// of the character cell: the bitmap's top-left pixel lies at (pen_x + left,
// cell_top + top). Bits are MSB-first rows of `pitch` bytes.
struct Glyph {
    int16_t left = 0;
    int16_t top = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    int16_t advance = 0;
    uint16_t pitch = 0;
    const uint8_t* bits = nullptr;
};

enum class Pitch : uint8_t { Default, Fixed, Variable };
enum class Family : uint8_t { DontCare, Roman, Swiss, Modern, Script, Decorative };

// Metrics of a font in device pixels, in the terms both APIs use.
struct FontMetrics {
    int height = 0;            // cell height = ascent + descent
    int ascent = 0;            // cell top to baseline
    int descent = 0;           // baseline to cell bottom
    int internal_leading = 0;  // height - em height (accent room inside the cell)
    int external_leading = 0;  // extra line spacing the font suggests
    int ave_char_width = 0;    // fixed pitch: the advance; else a-z and space weighted by English letter frequency
    int max_char_width = 0;    // widest advance
    int overhang = 0;          // extra width of synthetic bold/italic
    int weight = 400;          // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool fixed_pitch = false;
    Family family = Family::DontCare;
    uint8_t first_char = 0x20;
    uint8_t last_char = 0xFF;
    uint8_t default_char = '?';
    uint8_t break_char = ' ';
    int point_size = 0;        // nominal size in decipoints (tenths of a point)
    int dpi_x = 75, dpi_y = 75;
    int x_height = 0;          // height of a lower-case x above the baseline
    int underline_pos = 0;     // rows below the baseline of the underline's first row
    int underline_size = 1;
    int strikeout_pos = 0;     // rows above the baseline of the strike-out's first row
    int strikeout_size = 1;
    std::string face_name;     // the name the mapper knows it by ("Helv", "Tms Rmn", ...)
    std::string style_name;    // "Normal", "Bold", "Italic", "Bold Italic"
};

class GlyphSet;  // the shared, immutable glyph cache of one face/code page/synthesis

// A logical font: shared glyphs plus the drawing attributes. Cheap to copy.
class Font {
public:
    Font() = default;  // invalid until assigned; draw with a valid font
    bool valid() const { return glyphs_ != nullptr; }

    const FontMetrics& metrics() const { return metrics_; }
    const Glyph& glyph(uint8_t c) const;
    int advance(uint8_t c) const { return advances_[c]; }
    const int16_t* advances() const { return advances_; }  // 256 entries

    // Width (sum of advances, or of dx[] when given, plus overhang) and height (cell).
    Size extent(const char* s, int n, const int* dx = nullptr) const;
    Size extent(std::string_view s) const { return extent(s.data(), static_cast<int>(s.size())); }
    // Whether this is the compiled-in fallback face.
    bool builtin() const;
    // Identity of the glyph cache (fonts that share it draw the same pixels).
    const GlyphSet* glyph_set() const { return glyphs_.get(); }

    friend class FontMapper;

private:
    std::shared_ptr<const GlyphSet> glyphs_;
    const int16_t* advances_ = nullptr;
    FontMetrics metrics_;
};

// What a program asks for: the fields of both APIs' logical font records
// that matter for image fonts. Escapement, orientation, char box and shear are
// accepted by the API layers and ignored for image fonts.
struct FontRequest {
    std::string face;          // face name; empty = any
    int height = 0;            // > 0: cell height; < 0: character (em) height; 0: default size
    int width = 0;             // average character width wanted; 0 = the face's own
    int weight = 0;            // 0 = don't care (normal); 100..900
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    Pitch pitch = Pitch::Default;
    Family family = Family::DontCare;
    CodePage codepage = CodePage::Cp1252;
    int match = 0;             // > 0: exactly the face with this match number (FaceInfo::match)
};

// A physical face as a font listing reports it (PM's font queries, the
// number of fonts a device has).
struct FaceInfo {
    int match = 0;             // unique > 0 number naming this face
    std::string family;        // "Helv", "Tms Rmn", "Courier", "System Proportional"
    std::string face;          // family plus style: "Helv Bold", "Tms Rmn Italic"
    FontMetrics metrics;       // the face seen through cp 1252, no synthesis
};

// Creates and caches fonts; one per process (font_mapper()), thread-compatible
// (call from one thread, as both APIs' programs do).
class FontMapper {
public:
    FontMapper();
    ~FontMapper();
    FontMapper(const FontMapper&) = delete;
    FontMapper& operator=(const FontMapper&) = delete;

    // Where the bitmap fonts are looked for: a directory holding 75dpi/,
    // 100dpi/ and misc/ (default /usr/share/fonts/X11, or the environment
    // variable RAVIX_FONT_DIR). An empty or missing directory means only the
    // built-in font exists. Changing it drops the cache.
    void set_font_directory(std::string dir);
    const std::string& font_directory() const { return dir_; }
    bool have_packages();

    // The nearest font to a request; always valid.
    Font match(const FontRequest& req);
    // The system font (Windows' SYSTEM_FONT, dialog text) with a cell of
    // about `height` pixels (12 on EGA, 16 elsewhere), and PM's default font
    // (System Proportional, code page 850) with such a cell.
    Font system_font(int height = 16);
    Font pm_default_font(int height = 16);
    Font builtin_font(CodePage cp = CodePage::Cp1252);

    // All faces the mapper knows (the public fonts of a device), in a stable
    // order; the first is PM's default font for a system cell of `system_cell`.
    std::vector<FaceInfo> public_faces(int system_cell = 16);
    // The faces of a loadable font file, by its base name without extension,
    // case-insensitive ("helv" -> the private Helvetica file: regular and bold
    // at 8, 10, 12, 14, 18, 24 points plus oblique 10 and 12, 100 dpi). An
    // unknown name or missing packages give an empty list.
    std::vector<FaceInfo> font_file_faces(std::string_view base_name);

    // Drop every cached font (fonts handed out stay valid).
    void clear_cache();

    struct Impl;

private:
    Font system_face(const char* face, int height, CodePage cp);

    std::string dir_;
    std::unique_ptr<Impl> impl_;
};

FontMapper& font_mapper();

}  // namespace raster
