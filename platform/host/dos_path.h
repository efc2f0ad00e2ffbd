// DOS file names on the host's file system.
//
// The programs name files as they would on their own machines: a drive
// letter, backslashes, any case ("C:\RES\OUT.TXT"). Drive C is a folder of
// the host: the --drive-c option, else $RAVIX_DRIVE_C, else a folder
// drive-c beside the executable's bin/ folder, made when first asked for.
// No other drive exists; a name on one does not map and its open fails, as
// it would on a machine without that drive.
//
// Mapping: backslashes become slashes; each component is looked up without
// regard to case, so C:\RES\OUT.TXT finds res/out.txt when that exists (a
// component that does not exist keeps the spelling given, and a new file
// gets that name). ".." never leaves drive C: at its root it stays there,
// as on DOS. A path without a drive letter is relative to the current
// folder and is looked up the same way; a path that starts with '/' is the
// host's own and is used as it is.
//
// Both personalities use this: the Windows one for OpenFile, _lopen, fopen
// and the profile's file names, the PM one for DosOpen and its font files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// The host folder that stands for drive C: (no trailing slash).
std::string drive_c_dir();

// The host path for a DOS path, with drive C at drive_c_dir(); nullopt for a
// path on any other drive.
std::optional<std::string> map_dos_path(std::string_view dos_path);
// The same with drive C at `drive_c`.
std::optional<std::string> map_dos_path(std::string_view dos_path, const std::string& drive_c);

// A file to read, found as the platform's file search finds it: a bare name
// (no folder, no drive) that is not in the current folder is looked for in
// the program's own folder next (Options::program_dir, else the folder of
// the executable). Otherwise, or when neither has it, map_dos_path().
std::optional<std::string> find_dos_file(std::string_view dos_path);

}  // namespace host
