// The script reader on any bytes: it parses or says one short line.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    host::ParsedScript s = host::parse_script(text, "fuzz.txt");
    if (s.ok != s.error.empty()) std::abort();
    // A message names the file and line and cuts long words: one line, readable.
    if (!s.ok && (s.error.find('\n') != std::string::npos || s.error.size() > 400)) std::abort();
    for (const host::ScriptAction& a : s.actions)
        if (a.line < 1 || (a.kind == host::ScriptAction::Kind::Sleep && a.ms < 0)) std::abort();
    return 0;
}
