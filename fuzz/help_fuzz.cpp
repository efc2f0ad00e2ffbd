// The help-file reader on any file: every line it gives fits the help box's
// 100-byte buffers. The bytes go through a real file, as the program reads one.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/files.h"
#include "shell/bench.h"
#include "shell/help.h"

namespace {

const std::string& scratch() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/ravix_help_fuzz_" +
               std::to_string(::getpid()) + ".hlp";
    }();
    return path;
}

struct Seen {
    size_t lines = 0;
    bool overlong = false;
};

void add_line(const char* text, void* context) {
    auto* seen = static_cast<Seen*>(context);
    ++seen->lines;
    if (std::strlen(text) >= HELP_LINE_SIZE) seen->overlong = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (!host::replace_file(scratch(), data, size, &error, false)) std::abort();
    Seen seen;
    if (!ReadHelpFile(scratch().c_str(), add_line, &seen)) std::abort();
    if (seen.overlong || (size > 0 && seen.lines == 0)) std::abort();
    ::unlink(scratch().c_str());
    return 0;
}
