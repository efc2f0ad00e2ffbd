// DOS-style file names of the system calls: drive C maps onto a host
// directory (--drive-c, or the folder the build provides).
#pragma once

#include <string>

namespace pm::dos {

// The host path of a DOS path such as "c:\os2\dll\helv.fon" (any case,
// backslashes or slashes; a path without a drive is taken on drive C).
// Each component is matched without regard to case. Empty for a path on
// another drive or one that climbs out of the drive ("..").
std::string host_path(const char* dos_path);
// The directory standing for drive C.
std::string drive_c_dir();

// Brings the information segment's counter up to date now (the window
// layer calls it where a program may read it after waiting).
void sync_info_segment();

}  // namespace pm::dos
