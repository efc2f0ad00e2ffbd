// Loading X11 bitmap font files (PCF, gzip'd) through FreeType (internal).
//
// FreeType can open .pcf.gz itself but inflates only small files into
// memory and otherwise decompresses per glyph load, which is two orders of
// magnitude slower; so the whole file is inflated here with zlib and handed
// to FT_New_Memory_Face. The buffer lives as long as the face.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "font_glyphs.h"

namespace raster {

class PcfFace {
public:
  // Opens a .pcf or .pcf.gz file; nullptr if it is missing, not a regular
  // file, larger than kMaxFileBytes (inflated) or not a font.
  static std::unique_ptr<PcfFace> open(const std::string& path);
  // The same from the file's bytes (gzip'd or not).
  static std::unique_ptr<PcfFace> from_bytes(std::vector<uint8_t> bytes);
  static constexpr size_t kMaxFileBytes = 16u << 20;
  ~PcfFace();
  PcfFace(const PcfFace&) = delete;
  PcfFace& operator=(const PcfFace&) = delete;

  // Metrics from the strike and the font's properties: height, ascent,
  // descent, internal leading, weight, italic, pitch, point size, dpi.
  // Widths are filled when glyphs are built.
  const FontMetrics& metrics() const { return metrics_; }
  // The 256 glyphs of a code page; bytes the face lacks get its default glyph.
  void source_glyphs(CodePage cp, std::vector<SourceGlyph>& out) const;

private:
    PcfFace() = default;
    std::vector<uint8_t> data_;
    void* face_ = nullptr;  // FT_Face
    FontMetrics metrics_;
};

}  // namespace raster
