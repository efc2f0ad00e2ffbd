// DOS-style file names of the system calls: drive C maps onto a host
// directory (--drive-c, or the folder the build provides).
#pragma once

#include <string>

namespace pm::dos {

// The host path of a DOS path such as "c:\os2\dll\helv.fon" (host/dos_path.h);
// empty for a path on another drive.
std::string host_path(const char* dos_path);
// The directory standing for drive C.
std::string drive_c_dir();

// Brings the information segment's counter up to date now (the window
// layer calls it where a program may read it after waiting).
void sync_info_segment();

}  // namespace pm::dos
