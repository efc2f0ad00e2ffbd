// The profile: WIN.INI as a real INI file.
//
// The file is read afresh for every call, so edits made while a program runs
// are seen, and written back whole for every change, under a lock and
// through a temporary file renamed over it (kernel_profile_store.cpp), so a
// crash at any moment leaves either the old file or the new one, never a
// torn one, and programs saving at once lose none of each other's keys.
//
// The format, as the platform reads it: "[section]" lines open sections,
// "key=value" lines belong to the section above them; sections and keys
// match without regard to case, and the first occurrence wins. Blanks around
// names and values are ignored and a value in matching quotes loses them.
// Lines starting with ';' (or '#') are comments; lines that are neither are
// ignored. Writing changes only the line of the key concerned (or adds one),
// so comments, other sections and even malformed lines are kept as they were.
// A leading UTF-8 byte-order mark is skipped and kept.
#include "kernel_profile.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/machine.h"
#include "kernel_profile_store.h"
#include "win_kernel.h"

namespace win {

namespace {

std::string g_override_path;

using Parsed = profile::Lines;

std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

bool same(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// "[name]" -> name; false for other lines.
bool section_name(const std::string& line, std::string& name) {
    std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    name = trim(t.substr(1, close - 1));
    return true;
}

// "key=value" -> key, value; false for comments and other lines.
bool key_value(const std::string& line, std::string& key, std::string& value) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    if (key.empty()) return false;
    value = trim(t.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return true;
}

// Line range [begin, end) of a section's body; begin = index of its header. False when absent.
bool find_section(const Parsed& p, const char* app, size_t& header, size_t& end) {
    std::string name;
    for (size_t i = 0; i < p.lines.size(); ++i) {
        if (!section_name(p.lines[i], name) || !same(name, app)) continue;
        header = i;
        end = i + 1;
        while (end < p.lines.size() && !section_name(p.lines[end], name)) ++end;
        return true;
    }
    return false;
}

bool find_key(const Parsed& p, size_t header, size_t end, const char* key, size_t& line,
              std::string* value) {
    std::string k, v;
    for (size_t i = header + 1; i < end; ++i) {
        if (key_value(p.lines[i], k, v) && same(k, key)) {
            line = i;
            if (value) *value = v;
            return true;
        }
    }
    return false;
}

bool lookup(const char* app, const char* key, std::string& value) {
    if (!app || !key) return false;
    Parsed p = profile::load();
    size_t h, e, l;
    return find_section(p, app, h, e) && find_key(p, h, e, key, l, &value);
}

int copy_out(const std::string& s, LPSTR out, int size) {
    if (!out || size <= 0) return 0;
    int n = std::min(static_cast<int>(s.size()), size - 1);
    std::memcpy(out, s.data(), static_cast<size_t>(n));
    out[n] = 0;
    return n;
}

// A list of names, each ending in a zero, with a second zero at the end.
int copy_list(const std::vector<std::string>& names, LPSTR out, int size) {
    if (!out || size <= 0) return 0;
    int pos = 0;
    for (const std::string& n : names) {
        if (pos + static_cast<int>(n.size()) + 1 >= size) break;
        std::memcpy(out + pos, n.data(), n.size());
        pos += static_cast<int>(n.size());
        out[pos++] = 0;
    }
    out[pos] = 0;
    return pos;
}

bool clean_name(const char* s) {
    return s && *s && !std::strpbrk(s, "\r\n=[]");
}

}  // namespace

std::string ProfilePath() {
    if (!g_override_path.empty()) return g_override_path;
    const std::string& opt = host::machine().options().profile;
    if (!opt.empty()) return opt;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/ravix/win.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config/ravix/win.ini";
}

void SetProfilePath(const std::string& path) {
    g_override_path = path;
}

int ParseProfileInt(const std::string& value, int def) {
    size_t i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
    bool neg = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        neg = value[i] == '-';
        ++i;
    }
    if (i >= value.size() || value[i] < '0' || value[i] > '9') return def;
    long long v = 0;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') {
        v = v * 10 + (value[i] - '0');
        if (v > INT_MAX) v = INT_MAX;
        ++i;
    }
    return static_cast<int>(neg ? -v : v);
}

}  // namespace win

using namespace win;

int FAR PASCAL GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault) {
    std::string v;
    if (!lookup(lpAppName, lpKeyName, v)) return nDefault;
    return ParseProfileInt(v, nDefault);
}

int FAR PASCAL GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                LPSTR lpReturnedString, int nSize) {
    if (!lpAppName || !lpKeyName) {
        Parsed p = profile::load();
        std::vector<std::string> names;
        std::string name, k, v;
        if (!lpAppName) {
            for (const std::string& l : p.lines)
                if (section_name(l, name)) names.push_back(name);
        } else {
            size_t h, e;
            if (find_section(p, lpAppName, h, e))
                for (size_t i = h + 1; i < e; ++i)
                    if (key_value(p.lines[i], k, v)) names.push_back(k);
        }
        return copy_list(names, lpReturnedString, nSize);
    }
    std::string v;
    if (!lookup(lpAppName, lpKeyName, v)) v = lpDefault ? lpDefault : "";
    return copy_out(v, lpReturnedString, nSize);
}

BOOL FAR PASCAL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString) {
    if (!lpAppName) return TRUE;  // nothing is cached, so there is nothing to flush
    if (!clean_name(lpAppName) || (lpKeyName && !clean_name(lpKeyName))) return FALSE;
    // A value stays on its line: anything from a line break on is dropped.
    std::string value;
    if (lpString) {
        value = lpString;
        value = value.substr(0, value.find_first_of("\r\n"));
    }
    // The edit runs on the file as it is when the lock is held; false: nothing to change.
    auto edit = [&](Parsed& p) {
        size_t h = 0, e = 0, l = 0;
        bool have = find_section(p, lpAppName, h, e);
        if (!lpKeyName) {
            if (!have) return false;
            p.lines.erase(p.lines.begin() + static_cast<long>(h),
                          p.lines.begin() + static_cast<long>(e));
            return true;
        }
        if (have && find_key(p, h, e, lpKeyName, l, nullptr)) {
            if (!lpString) {
                p.lines.erase(p.lines.begin() + static_cast<long>(l));
                return true;
            }
            // Keep the key as it was spelled.
            std::string k, v;
            key_value(p.lines[l], k, v);
            std::string changed = k + "=" + value;
            if (changed == p.lines[l]) return false;
            p.lines[l] = changed;
            return true;
        }
        if (!lpString) return false;
        std::string line = std::string(lpKeyName) + "=" + value;
        if (have) {
            // After the section's last key, so that comments which lead into the
            // next section stay with it.
            size_t at = h + 1;
            std::string k, v;
            for (size_t i = h + 1; i < e; ++i)
                if (key_value(p.lines[i], k, v)) at = i + 1;
            p.lines.insert(p.lines.begin() + static_cast<long>(at), line);
        } else {
            while (!p.lines.empty() && trim(p.lines.back()).empty()) p.lines.pop_back();
            if (!p.lines.empty()) p.lines.emplace_back();
            p.lines.push_back("[" + std::string(lpAppName) + "]");
            p.lines.push_back(line);
        }
        return true;
    };
    return profile::update(edit) ? TRUE : FALSE;
}
