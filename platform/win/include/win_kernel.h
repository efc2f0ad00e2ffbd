// KERNEL: the profile, resources by name, procedure instances, the clock,
// the I/O ports the programs read, and a few string helpers.
#pragma once

#include "win_types.h"
#include "win_resources.h"

// ---- Profile (WIN.INI) -----------------------------------------------------
// Sections and keys are matched without regard to case. GetProfileInt reads
// the leading decimal digits (an optional minus sign first) of the value and
// returns the default when the key is missing or has no digits.
int FAR PASCAL GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, int nDefault);
// Copies at most nSize - 1 characters and a terminating zero; returns the
// number of characters copied. A null key copies every key name of the
// section, each ending in a zero, and a second zero at the end.
int FAR PASCAL GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                LPSTR lpReturnedString, int nSize);
// Writes (or, with a null string, removes) one key; a null key removes the
// whole section. The file is replaced atomically.
BOOL FAR PASCAL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString);

// ---- Files --------------------------------------------------------------------
// Files opened for reading by name. Only regular files open: a folder, a
// device or a pipe fails as a missing file does, with HFILE_ERROR.
typedef int HFILE;
#define HFILE_ERROR (-1)
#define OF_READ 0x0000
// Opens for reading (OF_READ; other modes are not supported and fail).
HFILE FAR PASCAL _lopen(LPCSTR lpPathName, int iReadWrite);
// Reads up to wBytes; returns the number read (0 at the end), (WORD)-1 on error.
WORD FAR PASCAL _lread(HFILE hFile, LPSTR lpBuffer, WORD wBytes);
// Returns 0, or HFILE_ERROR for a handle that is not open.
HFILE FAR PASCAL _lclose(HFILE hFile);

// ---- Resources ------------------------------------------------------------
// Copies the string with the given id into the buffer (at most nBufferMax - 1
// characters and a zero); returns the number of characters, 0 when missing.
int FAR PASCAL LoadString(HINSTANCE hInstance, unsigned wID, LPSTR lpBuffer, int nBufferMax);

// ---- Procedure instances ----------------------------------------------------
// There are no data segments to bind, so an instance is the procedure itself.
FARPROC FAR PASCAL MakeProcInstance(FARPROC lpProc, HINSTANCE hInstance);
void FAR PASCAL FreeProcInstance(FARPROC lpProc);

// ---- Time -------------------------------------------------------------------
// Milliseconds since the system started, 32 bits, wrapping. Advances in
// steps of the system timer tick; the interval timer's counter 0 (port 0x40)
// counts down through each tick, so tick count + elapsed part of the tick
// is the time to the millisecond.
DWORD FAR PASCAL GetTickCount(void);
// Same as GetTickCount on this platform.
DWORD FAR PASCAL GetCurrentTime(void);

// ---- I/O ports ----------------------------------------------------------------
// Port 0x40: the interval timer's counter 0, read as low byte then high byte.
// Other ports read 0xFF; writes are ignored except the timer's control port
// 0x43, whose latch command (0x00) freezes counter 0 for the next two reads.
int inp(unsigned port);
int outp(unsigned port, int value);

// ---- System --------------------------------------------------------------------
// Low byte: major version (2), high byte: minor version (10).
WORD FAR PASCAL GetVersion(void);
DWORD FAR PASCAL GetFreeSpace(WORD wFlags);
DWORD FAR PASCAL GlobalCompact(DWORD dwMinFree);
HINSTANCE FAR PASCAL GetModuleHandle(LPCSTR lpModuleName);
void FAR PASCAL Yield(void);

// ---- Strings --------------------------------------------------------------------
int FAR PASCAL lstrlen(LPCSTR lpString);
LPSTR FAR PASCAL lstrcpy(LPSTR lpString1, LPCSTR lpString2);
LPSTR FAR PASCAL lstrcat(LPSTR lpString1, LPCSTR lpString2);
int FAR PASCAL lstrcmp(LPCSTR lpString1, LPCSTR lpString2);
int FAR PASCAL lstrcmpi(LPCSTR lpString1, LPCSTR lpString2);
