// KERNEL's file calls, on the host's file services: only regular files open
// (a FIFO would block the open, a device would never end), and a handle is
// the host descriptor itself. Names are DOS names (host/dos_path.h).
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "host/dos_path.h"
#include "host/files.h"
#include "host/machine.h"
#include "win_kernel.h"

HFILE FAR PASCAL _lopen(LPCSTR lpPathName, int iReadWrite) {
    host::machine().advance_call();
    if (!lpPathName || (iReadWrite & 3) != OF_READ) return HFILE_ERROR;
    // A bare name is found as the platform finds files: here, then beside the program.
    std::optional<std::string> path = host::find_dos_file(lpPathName);
    if (!path) return HFILE_ERROR;
    int fd = host::open_regular_file(*path);
    return fd < 0 ? HFILE_ERROR : fd;
}

WORD FAR PASCAL _lread(HFILE hFile, LPSTR lpBuffer, WORD wBytes) {
    host::machine().advance_call();
    if (hFile < 0 || (!lpBuffer && wBytes)) return static_cast<WORD>(-1);
    for (;;) {
        ssize_t n = ::read(hFile, lpBuffer, wBytes);
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? static_cast<WORD>(-1) : static_cast<WORD>(n);
    }
}

HFILE FAR PASCAL _lclose(HFILE hFile) {
    host::machine().advance_call();
    return hFile >= 0 && ::close(hFile) == 0 ? 0 : HFILE_ERROR;
}
