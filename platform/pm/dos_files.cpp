#include "dos_files.h"

#include <strings.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "host/machine.h"

#if __has_include("host/dos_path.h")
#include "host/dos_path.h"
#define PM_HAVE_HOST_DOS_PATH 1
#endif

#ifndef PM_DRIVE_C_DIR
#define PM_DRIVE_C_DIR "drive-c"
#endif

namespace pm::dos {

std::string drive_c_dir() {
#ifdef PM_HAVE_HOST_DOS_PATH
    return host::drive_c_dir();
#else
    const std::string& opt = host::machine().options().drive_c;
    return opt.empty() ? std::string(PM_DRIVE_C_DIR) : opt;
#endif
}

std::string host_path(const char* dos_path) {
    if (!dos_path) return {};
#ifdef PM_HAVE_HOST_DOS_PATH
    return host::map_dos_path(dos_path);
#else
    namespace fs = std::filesystem;
    std::string_view p(dos_path);
    if (p.size() >= 2 && p[1] == ':') {
        if (p[0] != 'c' && p[0] != 'C') return {};
        p.remove_prefix(2);
    }
    // Components, matched case-insensitively against what exists.
    fs::path out = drive_c_dir();
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find_first_of("\\/", i);
        if (j == std::string_view::npos) j = p.size();
        std::string part(p.substr(i, j - i));
        i = j + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return {};
        std::error_code ec;
        fs::path found = out / part;
        if (!fs::exists(found, ec) && fs::is_directory(out, ec)) {
            for (const auto& e : fs::directory_iterator(out, ec))
                if (strcasecmp(e.path().filename().c_str(), part.c_str()) == 0) {
                    found = e.path();
                    break;
                }
        }
        out = found;
    }
    return out.string();
#endif
}

}  // namespace pm::dos
