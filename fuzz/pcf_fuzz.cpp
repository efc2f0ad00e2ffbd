// The bitmap font container (PCF, gzip'd or not) on any bytes: a face whose
// glyphs can all be built, or none.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "raster/font_pcf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto face = raster::PcfFace::from_bytes(std::vector<uint8_t>(data, data + size));
    if (!face) return 0;
    if (face->metrics().height <= 0) std::abort();
    std::vector<raster::SourceGlyph> glyphs;
    face->source_glyphs(raster::CodePage::Cp437, glyphs);
    if (glyphs.size() != 256) std::abort();
    for (const raster::SourceGlyph& g : glyphs)
        if (g.bits.size() != static_cast<size_t>(g.pitch) * static_cast<size_t>(g.height) ||
            g.pitch < (g.width + 7) / 8)
            std::abort();
    return 0;
}
