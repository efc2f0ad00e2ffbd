/*
 * Reads RAVIX_REFERENCE once during static initialisation; after that, only set_fast_paths changes
 * the flag that fast_paths returns.
 */
#include "fastpath.h"

#include <cstdlib>
#include <cstring>

namespace raster {

static bool initial() {
    const char* v = std::getenv("RAVIX_REFERENCE");
    return !(v && *v && std::strcmp(v, "0") != 0);
}

static bool g_fast = initial();

bool fast_paths() { return g_fast; }
void set_fast_paths(bool on) { g_fast = on; }

}  // namespace raster
