// The profile's file, apart from what its lines mean: reading it for a
// lookup, and the read-modify-write of a change (see kernel_profile_store.cpp).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace win::profile {

struct Lines {
    std::vector<std::string> lines;  // without line ends
    bool crlf = false;               // written back with CR LF
    bool bom = false;                // began with a UTF-8 byte-order mark, kept on writing
};

Lines parse(const std::string& text);
std::string serialize(const Lines& p);

// The profile as it is now; empty when there is none or it cannot be read
// (then the program runs on its defaults, and a note says so once).
Lines load();

// Reads the profile, lets `edit` change it (false: nothing changed) and
// writes it back, all under the profile's lock. False when the change was
// not saved; the reason then went to stderr (once per reason).
bool update(const std::function<bool(Lines&)>& edit);

}  // namespace win::profile
