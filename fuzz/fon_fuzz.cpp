// The private font file (helv.fon) on any bytes: a set name of one line, or none.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pm/gpi_fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string set =
        pm::gpi::font_file_set(std::string_view(reinterpret_cast<const char*>(data), size));
    if (set.find('\n') != std::string::npos || set.size() > size) std::abort();
    return 0;
}
