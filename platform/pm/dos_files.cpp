/*
 * Passes drive C lookups to the host layer; a null or unmapped path becomes an empty string.
 */
#include "dos_files.h"

#include "host/dos_path.h"

namespace pm::dos {

std::string drive_c_dir() {
    return host::drive_c_dir();
}

std::string host_path(const char* dos_path) {
    if (!dos_path) return {};
    std::optional<std::string> p = host::map_dos_path(dos_path);
    return p ? *p : std::string();
}

}  // namespace pm::dos
