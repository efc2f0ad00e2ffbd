// The profile's file: its lines, reading it for a lookup, and a change
// made through the host's locked read-modify-write (host/files.h), which
// keeps links, mode, owner and whatever else is in the file. A save that
// fails says once on stderr that the settings were not saved, and why; a
// profile that cannot be read is run on defaults and never written.
#include <cstdio>
#include <set>

#include "host/files.h"
#include "host/machine.h"
#include "kernel_profile.h"
#include "kernel_profile_store.h"

namespace win::profile {

namespace {

constexpr size_t kMaxProfileBytes = 1 << 20;
constexpr const char kBom[] = "\xEF\xBB\xBF";

std::string g_last_error;

void note(const std::string& text) {
    g_last_error = text;
    static std::set<std::string> said;
    if (!said.insert(text).second) return;
    const std::string& program = host::machine().options().program;
    std::fprintf(stderr, "%s: %s\n", program.empty() ? "profile" : program.c_str(), text.c_str());
    std::fflush(stderr);
}

}  // namespace

Lines parse(const std::string& text) {
    Lines p;
    size_t pos = 0;
    if (text.compare(0, 3, kBom) == 0) {
        p.bom = true;
        pos = 3;
    }
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        size_t end = nl == std::string::npos ? text.size() : nl;
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            p.crlf = true;
        }
        p.lines.push_back(std::move(line));
        pos = nl == std::string::npos ? text.size() : nl + 1;
    }
    return p;
}

std::string serialize(const Lines& p) {
    std::string text = p.bom ? kBom : "";
    const char* eol = p.crlf ? "\r\n" : "\n";
    for (const std::string& l : p.lines) {
        text += l;
        text += eol;
    }
    return text;
}

Lines load() {
    const std::string path = ProfilePath();
    host::FileText f = host::read_regular_file(path, kMaxProfileBytes);
    if (f.status == host::ReadStatus::Unreadable)
        note("cannot read the profile " + path + " (" + f.error +
             "); the default settings are used");
    return parse(f.text);
}

bool update(const std::function<bool(Lines&)>& edit) {
    const std::string path = ProfilePath();
    std::string why;
    host::FileSizeSignalGuard guard;  // a held file-size signal strikes after the note
    bool ok = host::update_file(
        path, kMaxProfileBytes,
        [&](std::string& text) {
            Lines lines = parse(text);
            if (!edit(lines)) return false;
            text = serialize(lines);
            return true;
        },
        &why);
    if (!ok) note("settings not saved to " + path + ": " + why);
    return ok;
}

}  // namespace win::profile

namespace win {
std::string LastProfileError() {
    return profile::g_last_error;
}
}  // namespace win
