// The same pixels through either interface (api_pairs_perf.cpp): each side
// makes the drawing of a named figure as a closure that owns its PS or DC.
// The two sides live in files of their own, as the two interfaces' headers
// do not mix.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace perf::pairs {

using Draw = std::function<void()>;

// The figures both sides know (kFigures in api_pairs_perf.cpp); an unknown
// name gives an empty Draw.
// The line of text both sides write.
inline const char kSentence[] =
    "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";

Draw gpi_figure(const std::string& name);  // api_pairs_gpi.cpp
Draw gdi_figure(const std::string& name);  // api_pairs_gdi.cpp

}  // namespace perf::pairs
