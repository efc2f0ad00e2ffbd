// Font listings and font files of the graphics layer.
#pragma once

#include <string>
#include <string_view>

#include "os2.h"
#include "raster/font.h"

namespace pm::gpi {

// Fills a FONTMETRICS record from engine metrics.
void fill_metrics(FONTMETRICS& fm, const raster::FontMetrics& m, const char* family,
                  const char* face, LONG match);
// Whether a face or family name names a public face or a loaded private one.
bool face_known(std::string_view name);

// The private font file format (helv.fon): text lines, the first
//   RAVIX-FONTS 1
// then "set NAME" naming the engine's set of faces the file stands for and
// one "face FILE" line per face it holds (informative), '#' comments. Returns
// the set name, or an empty string for a file that is not of this format.
std::string font_file_set(std::string_view contents);

}  // namespace pm::gpi
