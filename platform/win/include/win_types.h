// Basic types, handles and calling-convention words of the Windows interface.
//
// Handles are small integers (a slot in the platform's handle table, 1 to
// 65535) carried in distinct pointer types, so a handle fits the 16-bit words
// the programs store them in (SetClassWord, GetWindowWord) and the compiler
// still keeps HDCs and HBRUSHes apart.
#pragma once

#include <cstdint>

#define FAR
#define NEAR
#define PASCAL
#define CALLBACK
#define WINAPI
#define far
#define near
#define pascal

#ifndef NULL
#define NULL 0
#endif
#define FALSE 0
#define TRUE 1
#define VOID void

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef unsigned int UINT;
typedef char CHAR;
typedef char* PSTR;
typedef char* NPSTR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef BYTE* LPBYTE;
typedef int* LPINT;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef void* LPVOID;
typedef DWORD COLORREF;
typedef WORD ATOM;

#define DECLARE_HANDLE(name) \
    struct name##__;         \
    typedef struct name##__* name

DECLARE_HANDLE(HANDLE_);
typedef HANDLE_ HANDLE;
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HCURSOR);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HRGN);
DECLARE_HANDLE(HGDIOBJ);
DECLARE_HANDLE(HACCEL);
DECLARE_HANDLE(HRSRC);
typedef HGDIOBJ HPALETTE;
typedef HINSTANCE HMODULE;

// Handle <-> 16-bit word, for the programs that keep handles in words.
template <class H>
inline WORD HandleToWord(H h) { return static_cast<WORD>(reinterpret_cast<uintptr_t>(h)); }
template <class H>
inline H WordToHandle(WORD w) { return reinterpret_cast<H>(static_cast<uintptr_t>(w)); }

typedef LONG(FAR PASCAL* WNDPROC)(HWND, unsigned, WORD, LONG);
typedef BOOL(FAR PASCAL* DLGPROC)(HWND, unsigned, WORD, LONG);
// A generic procedure address: programs cast their window and dialog
// procedures to it and the platform casts it back before calling.
typedef int(FAR PASCAL* FARPROC)();

#define LOWORD(l) ((WORD)((DWORD)(l) & 0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
#define LOBYTE(w) ((BYTE)((w) & 0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
#define MAKEINTRESOURCE(i) ((LPSTR)((uintptr_t)((WORD)(i))))
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))

typedef struct tagPOINT {
    int x;
    int y;
} POINT, *PPOINT, *NPPOINT, *LPPOINT;

typedef struct tagRECT {
    int left;
    int top;
    int right;
    int bottom;
} RECT, *PRECT, *NPRECT, *LPRECT;

typedef struct tagMSG {
    HWND hwnd;
    unsigned message;
    WORD wParam;
    LONG lParam;
    DWORD time;
    POINT pt;
} MSG, *PMSG, *NPMSG, *LPMSG;

// Far pointers in 32-bit message parameters. On the original machines a far
// pointer was itself 32 bits, so programs pass strings and structures in the
// LONG lParam; here a pointer is wider, so it travels as a 32-bit cookie
// that the receiving side turns back into the pointer. The same pointer
// always gets the same cookie; NULL is 0.
LONG PtrToLParam(const void* p);
void* LParamToPtr(LONG l);
