// Basic types, handles and message-parameter words of the Presentation
// Manager interface.
//
// Handles are 32-bit values (LHANDLE) as on the platform; the personality
// hands out small slot numbers from its handle table, so a null handle is 0
// and a destroyed one finds an empty slot. Window handles, presentation
// spaces, device contexts, bitmaps, regions and pointers are kept apart by
// distinct typedef names only, as in the platform's own headers: programs
// pass them through ULONG and MPARAM freely.
#pragma once

#include <cstdint>

#define APIENTRY
#define EXPENTRY
#define FAR
#define NEAR
#define PASCAL

#ifndef NULL
#define NULL 0
#endif
#define FALSE 0
#define TRUE 1
#define VOID void

typedef unsigned short BOOL;
typedef BOOL* PBOOL;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef unsigned char BYTE;
typedef short SHORT;
typedef unsigned short USHORT;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef CHAR* PCH;
typedef CHAR* PSZ;
typedef const CHAR* PCSZ;
typedef BYTE* PBYTE;
typedef SHORT* PSHORT;
typedef USHORT* PUSHORT;
typedef LONG* PLONG;
typedef ULONG* PULONG;
typedef void* PVOID;
typedef USHORT SEL;
typedef SEL* PSEL;

typedef ULONG LHANDLE;
typedef LHANDLE HAB;
typedef LHANDLE HMQ;
typedef LHANDLE HWND;
typedef LHANDLE HPS;
typedef LHANDLE HDC;
typedef LHANDLE HBITMAP;
typedef LHANDLE HRGN;
typedef LHANDLE HPOINTER;
typedef LHANDLE HMODULE;
typedef LHANDLE HACCEL;
typedef HAB* PHAB;
typedef HWND* PHWND;

#define NULLHANDLE ((LHANDLE)0)

// Colours and RGB values are 32-bit.
typedef LONG COLOR;

typedef struct _POINTL {
    LONG x;
    LONG y;
} POINTL, *PPOINTL;

typedef struct _RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
} RECTL, *PRECTL;

typedef struct _SIZEL {
    LONG cx;
    LONG cy;
} SIZEL, *PSIZEL;

typedef LONG FIXED;  // 16.16 fixed point
typedef FIXED* PFIXED;
#define MAKEFIXED(intpart, fractpart) (((LONG)(intpart) << 16) + (USHORT)(fractpart))

// Message parameters and results: 32-bit words that carry shorts, chars,
// handles or pointers. A pointer does not fit 32 bits on this host, so
// MPFROMP and PVOIDFROMMP go through a 64-bit-wide MPARAM.
typedef uintptr_t MPARAM;
typedef uintptr_t MRESULT;
typedef MPARAM* PMPARAM;

#define MPVOID ((MPARAM)0)
#define MPFROMP(p) ((MPARAM)(uintptr_t)(p))
#define MPFROMHWND(h) ((MPARAM)(ULONG)(h))
#define MPFROMCHAR(c) ((MPARAM)(USHORT)(c))
#define MPFROMSHORT(s) ((MPARAM)(USHORT)(s))
#define MPFROM2SHORT(s1, s2) ((MPARAM)(((ULONG)(USHORT)(s1)) | ((ULONG)(USHORT)(s2) << 16)))
#define MPFROMSH2CH(s, uch1, uch2) \
    ((MPARAM)(((ULONG)(USHORT)(s)) | ((ULONG)(UCHAR)(uch1) << 16) | ((ULONG)(UCHAR)(uch2) << 24)))
#define MPFROMLONG(l) ((MPARAM)(ULONG)(l))

#define PVOIDFROMMP(mp) ((PVOID)(mp))
#define HWNDFROMMP(mp) ((HWND)(ULONG)(mp))
#define CHAR1FROMMP(mp) ((UCHAR)(ULONG)(mp))
#define CHAR2FROMMP(mp) ((UCHAR)((ULONG)(mp) >> 8))
#define CHAR3FROMMP(mp) ((UCHAR)((ULONG)(mp) >> 16))
#define CHAR4FROMMP(mp) ((UCHAR)((ULONG)(mp) >> 24))
#define SHORT1FROMMP(mp) ((USHORT)(ULONG)(mp))
#define SHORT2FROMMP(mp) ((USHORT)((ULONG)(mp) >> 16))
#define LONGFROMMP(mp) ((ULONG)(mp))

#define MRFROMP(p) ((MRESULT)(uintptr_t)(p))
#define MRFROMSHORT(s) ((MRESULT)(USHORT)(s))
#define MRFROM2SHORT(s1, s2) ((MRESULT)(((ULONG)(USHORT)(s1)) | ((ULONG)(USHORT)(s2) << 16)))
#define MRFROMLONG(l) ((MRESULT)(ULONG)(l))
#define PVOIDFROMMR(mr) ((PVOID)(mr))
#define SHORT1FROMMR(mr) ((USHORT)(ULONG)(mr))
#define SHORT2FROMMR(mr) ((USHORT)((ULONG)(mr) >> 16))
#define LONGFROMMR(mr) ((ULONG)(mr))

#define MAKEULONG(l, h) ((ULONG)(((USHORT)(l)) | ((ULONG)((USHORT)(h))) << 16))
#define MAKELONG(l, h) ((LONG)MAKEULONG(l, h))
#define MAKEUSHORT(l, h) (((USHORT)(l)) | ((USHORT)(h)) << 8)
#define LOUCHAR(w) ((UCHAR)(w))
#define HIUCHAR(w) ((UCHAR)((USHORT)(w) >> 8))
#define LOUSHORT(l) ((USHORT)(ULONG)(l))
#define HIUSHORT(l) ((USHORT)((ULONG)(l) >> 16))

// Far pointers made of a selector and an offset (the information segment).
#define MAKEP(sel, off) ((PVOID)::pm::far_pointer((SEL)(sel), (USHORT)(off)))
#define SELECTOROF(p) (::pm::selector_of((PVOID)(p)))
#define OFFSETOF(p) (::pm::offset_of((PVOID)(p)))
namespace pm {
void* far_pointer(SEL sel, USHORT off);
SEL selector_of(void* p);
USHORT offset_of(void* p);
}  // namespace pm

typedef MRESULT(EXPENTRY* PFNWP)(HWND, USHORT, MPARAM, MPARAM);
