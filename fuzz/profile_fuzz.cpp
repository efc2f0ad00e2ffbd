// The profile reader on any bytes: what it reads it writes back so that it
// reads the same again, and every value reads as a number.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "win/kernel_profile.h"
#include "win/kernel_profile_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    win::profile::Lines p = win::profile::parse(text);
    win::profile::Lines again = win::profile::parse(win::profile::serialize(p));
    if (again.lines != p.lines || again.crlf != p.crlf || again.bom != p.bom) std::abort();
    for (const std::string& line : p.lines) {
        size_t eq = line.find('=');
        if (eq != std::string::npos) (void)win::ParseProfileInt(line.substr(eq + 1), -1);
    }
    return 0;
}
