/*
 * Turns DOS file names into host paths. A name is first given a root (drive C's folder, or none if
 * relative), then split into components, and each is matched against the real directory entries
 * without regard to case. find_dos_file() adds a second place to look for bare names. A returned
 * path need not exist, so callers still have to handle a failed open.
 */
#include "host/dos_path.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "host/machine.h"

namespace host {

namespace {

bool exists(const std::string& path) {
    struct stat st;
    // lstat does not follow links, so a dangling symbolic link still counts as an existing entry.
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` but for case; `name` itself
// when it exists as given or nothing matches.
std::string find_entry(const std::string& dir, const std::string& name) {
    // An empty dir stands for the current folder, as for the first component of a relative path.
    std::string base = dir.empty() ? "." : dir;
    if (exists(base + "/" + name)) return name;
    std::string found = name;
    if (DIR* d = ::opendir(base.c_str())) {
        // If several entries differ only in case, the first one readdir returns wins.
        while (dirent* e = ::readdir(d))
            if (strcasecmp(e->d_name, name.c_str()) == 0) {
                found = e->d_name;
                break;
            }
        ::closedir(d);
    }
    return found;
}

// Splits at slashes and backslashes, dropping empty and "." components.
// On a drive ".." goes up but never above its root; in a relative path it
// stays for the host to resolve.
std::vector<std::string> components(std::string_view path, bool on_drive) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find_first_of("\\/", at);
        if (end == std::string_view::npos) end = path.size();
        std::string part(path.substr(at, end - at));
        if (part == ".." && on_drive) {
            // At the root there is nothing to pop, so "\..\..\A" gives just "A".
            if (!out.empty()) out.pop_back();
        } else if (!part.empty() && part != ".") {
            out.push_back(std::move(part));
        }
        at = end + 1;
    }
    return out;
}

std::string executable_dir() {
    char self[4096];
    // readlink adds no terminator; one byte is kept back for it.
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return ".";
    self[n] = 0;
    std::string dir(self);
    size_t slash = dir.rfind('/');
    return slash == std::string::npos ? "." : dir.substr(0, slash);
}

}  // namespace

// The option wins over the environment variable; failing both, drive-c is created next to the
// executable's folder, so /opt/app/bin/demo gives /opt/app/drive-c.
std::string drive_c_dir() {
    std::string dir = machine().options().drive_c;
    if (dir.empty())
        if (const char* env = std::getenv("RAVIX_DRIVE_C")) dir = env;
    if (dir.empty()) {
        std::string exe = executable_dir();
        size_t slash = exe.rfind('/');
        dir = (slash == std::string::npos ? std::string(".") : exe.substr(0, slash)) + "/drive-c";
        ::mkdir(dir.c_str(), 0755);
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

namespace {
bool has_drive(std::string_view p) {
    return p.size() >= 2 && p[1] == ':';
}
}  // namespace

std::optional<std::string> map_dos_path(std::string_view dos_path) {
    // The drive folder is looked up only for names that need it, since the lookup may create a
    // directory.
    bool on_c = (has_drive(dos_path) && (dos_path[0] == 'c' || dos_path[0] == 'C')) ||
                (!dos_path.empty() && dos_path[0] == '\\');
    return map_dos_path(dos_path, on_c ? drive_c_dir() : std::string());
}

std::optional<std::string> map_dos_path(std::string_view dos_path, const std::string& drive_c) {
    if (!dos_path.empty() && dos_path[0] == '/') return std::string(dos_path);  // the host's own
    std::string out;
    bool relative = true;
    if (has_drive(dos_path)) {
        char drive = dos_path[0];
        if (drive != 'c' && drive != 'C') return std::nullopt;
        dos_path.remove_prefix(2);
        // "C:NAME" is relative to drive C's current folder, its root here.
        out = drive_c;
        relative = false;
    } else if (!dos_path.empty() && dos_path[0] == '\\') {
        // The root of the current drive, drive C.
        out = drive_c;
        relative = false;
    }
    std::vector<std::string> parts = components(dos_path, !relative);
    if (relative && parts.empty()) return std::string(dos_path);
    // Each component is searched for in the path resolved so far. With drive C at /d holding
    // OUT.TXT, "C:\RES\..\out.txt" becomes "/d/OUT.TXT". A component without a match keeps its
    // given spelling, so names of new files pass through.
    for (const std::string& p : parts) {
        std::string name = find_entry(out, p);
        // No slash before the first relative component, or the path would become absolute.
        if (out.empty() && relative)
            out = name;
        else
            out += "/" + name;
    }
    if (out.empty()) out = "/";
    return out;
}

std::optional<std::string> find_dos_file(std::string_view dos_path) {
    std::optional<std::string> here = map_dos_path(dos_path);
    // Only a bare name is also tried beside the program; a separator or colon fixes the location.
    if (!here || dos_path.empty() || dos_path.find_first_of("/\\:") != std::string_view::npos)
        return here;
    struct stat st;
    if (::stat(here->c_str(), &st) == 0) return here;
    std::string dir = machine().options().program_dir;
    if (dir.empty()) dir = executable_dir();
    std::optional<std::string> beside = map_dos_path(dir + "/" + std::string(dos_path));
    if (beside && ::stat(beside->c_str(), &st) == 0) return beside;
    // Found in neither place: the current-folder path is returned.
    return here;
}

}  // namespace host
