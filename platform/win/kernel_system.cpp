// The clock, the I/O ports, procedure instances, version and string helpers.
#include <strings.h>

#include <cstring>

#include "host/machine.h"
#include "win_kernel.h"

DWORD FAR PASCAL GetTickCount(void) {
    host::Machine& m = host::machine();
    // The machine is stepped before its count is read, so the result already reflects this call.
    m.advance_call();
    return m.tick_count();
}

DWORD FAR PASCAL GetCurrentTime(void) { return GetTickCount(); }

int inp(unsigned port) { return host::machine().inp(static_cast<uint16_t>(port)); }

int outp(unsigned port, int value) {
    // The port is cut to 16 bits and the value to its low byte, but the caller gets its value back
    // whole: 0x1FF writes 0xFF and returns 0x1FF.
    host::machine().outp(static_cast<uint16_t>(port), static_cast<uint8_t>(value));
    return value;
}

// The procedure serves as its own instance, so FreeProcInstance has nothing to release.
FARPROC FAR PASCAL MakeProcInstance(FARPROC lpProc, HINSTANCE) { return lpProc; }
void FAR PASCAL FreeProcInstance(FARPROC) {}

WORD FAR PASCAL GetVersion(void) { return 0x0A02; }  // 2.10: major in the low byte

DWORD FAR PASCAL GetFreeSpace(WORD) { return 16UL * 1024 * 1024; }
DWORD FAR PASCAL GlobalCompact(DWORD) { return 16UL * 1024 * 1024; }
HINSTANCE FAR PASCAL GetModuleHandle(LPCSTR) { return reinterpret_cast<HINSTANCE>(uintptr_t{1}); }
void FAR PASCAL Yield(void) {}

int FAR PASCAL lstrlen(LPCSTR s) { return s ? static_cast<int>(std::strlen(s)) : 0; }
// A null on either side leaves the destination as it was; otherwise it must have room for s and
// its terminator.
LPSTR FAR PASCAL lstrcpy(LPSTR d, LPCSTR s) { return d && s ? std::strcpy(d, s) : d; }
LPSTR FAR PASCAL lstrcat(LPSTR d, LPCSTR s) { return d && s ? std::strcat(d, s) : d; }
// Null pointers are replaced first, since strcmp needs real strings.
int FAR PASCAL lstrcmp(LPCSTR a, LPCSTR b) { return std::strcmp(a ? a : "", b ? b : ""); }
int FAR PASCAL lstrcmpi(LPCSTR a, LPCSTR b) { return strcasecmp(a ? a : "", b ? b : ""); }
