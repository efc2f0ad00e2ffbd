// Files a program opens through its C runtime, named as on DOS.
//
// A program of either personality calls fopen with names such as
// "C:\RES\OUT.TXT" or "bench.hlp". The linker routes every fopen of an
// executable linked with a personality here (--wrap, see CMakeLists.txt),
// and the name goes through the machine's DOS mapping (dos_path.h): drive
// C is a host folder, backslashes and any case work, and a name on a drive
// that does not exist fails to open (ENOENT), as on the platform, without a
// crash. The platform's own calls that take a program's file name (_lopen,
// the font files) map it through the same function.
#include <errno.h>
#include <stdio.h>

#include <optional>
#include <string>

#include "host/dos_path.h"

extern "C" {

FILE* __real_fopen(const char* path, const char* mode);

FILE* __wrap_fopen(const char* path, const char* mode) {
    if (!path) return __real_fopen(path, mode);
    std::optional<std::string> host_path = host::map_dos_path(path);
    if (!host_path) {
        errno = ENOENT;
        return nullptr;
    }
    return __real_fopen(host_path->c_str(), mode);
}

}  // extern "C"
