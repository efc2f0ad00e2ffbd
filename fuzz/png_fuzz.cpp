// The PNG reader on any bytes: a surface of the size the header says, or an error.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/png_io.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    raster::Surface s = host::read_png_bytes(data, size, "fuzz.png", &error);
    if (s.valid() == !error.empty()) std::abort();
    if (s.valid()) {
        // Every pixel is readable and has no alpha left.
        uint32_t all = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) all |= s.pixel(x, y);
        if (all >> 24) std::abort();
    }
    return 0;
}
