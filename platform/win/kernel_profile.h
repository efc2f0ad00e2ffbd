// Where the profile lives, for the platform and its tests.
#pragma once

#include <string>

namespace win {

// The profile file: SetProfilePath's if set, else the machine's --profile
// option, else $XDG_CONFIG_HOME/ravix/win.ini, else ~/.config/ravix/win.ini.
std::string ProfilePath();
// Overrides the path (empty: back to the machine's).
void SetProfilePath(const std::string& path);
// GetProfileInt's reading of a value: blanks, an optional sign, then the
// leading decimal digits (saturating); `def` when there are no digits.
int ParseProfileInt(const std::string& value, int def);
// The last note the profile gave on stderr (a failed save, an unreadable file).
std::string LastProfileError();

}  // namespace win
