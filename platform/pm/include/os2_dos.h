// The system-call part of the interface: the information segments and a few
// process services.
//
// The global information segment is kept by the system: its msecs field (a
// 32-bit count of milliseconds since the system started, at offset 4) is
// brought up to date whenever the system reads its clock, and a program reads
// it straight from memory through the far pointer MAKEP(selector, 0), as one
// 32-bit value. DosReadMsCount reads the clock itself: the count at the
// moment of the call, the value msecs then holds.
#pragma once

#include <cstddef>

#include "os2_def.h"

typedef struct _GINFOSEG {
    ULONG time;   // seconds since 1970-01-01 00:00 UTC
    ULONG msecs;  // milliseconds since the system started
    UCHAR hour;
    UCHAR minutes;
    UCHAR seconds;
    UCHAR hundredths;
    USHORT timezone;            // minutes west of UTC
    USHORT cusecTimerInterval;  // timer interval in tenths of milliseconds
    UCHAR day;
    UCHAR month;
    USHORT year;
    UCHAR weekday;
    UCHAR uchMajorVersion;
    UCHAR uchMinorVersion;
    UCHAR chRevisionLetter;
    UCHAR sgCurrent;
    UCHAR sgMax;
    UCHAR cHugeShift;
    UCHAR fProtectModeOnly;
    USHORT pidForeground;
    UCHAR fDynamicSched;
    UCHAR csecMaxWait;
    USHORT cmsecMinSlice;
    USHORT cmsecMaxSlice;
    USHORT bootdrive;
    UCHAR amecRAS[32];
    UCHAR csgWindowableVioMax;
    UCHAR csgPMMax;
} GINFOSEG;
typedef GINFOSEG* PGINFOSEG;
static_assert(offsetof(GINFOSEG, msecs) == 4, "msecs lives at offset 4");

typedef struct _LINFOSEG {
    USHORT pidCurrent;
    USHORT pidParent;
    USHORT prtyCurrent;
    USHORT tidCurrent;
    USHORT sgCurrent;
    UCHAR rfProcStatus;
    UCHAR dummy1;
    BOOL fForeground;
    UCHAR typeProcess;
    UCHAR dummy2;
    SEL selEnvironment;
    USHORT offCmdLine;
    USHORT cbDataSegment;
    USHORT cbStack;
    USHORT cbHeap;
    HMODULE hmod;
    SEL selDS;
} LINFOSEG;
typedef LINFOSEG* PLINFOSEG;

// Error codes returned by the Dos calls.
#define NO_ERROR 0
#define ERROR_INVALID_PARAMETER 87

// Fills in the selectors of the global and local information segments.
USHORT APIENTRY DosGetInfoSeg(PSEL pselGlobal, PSEL pselLocal);
// The millisecond count at this moment (msecs brought up to date and returned).
ULONG APIENTRY DosReadMsCount(VOID);
// Suspends the thread for at least the given number of milliseconds.
USHORT APIENTRY DosSleep(ULONG ulTime);
// Sounds the speaker (here: the machine's alarm) at a frequency for a duration.
USHORT APIENTRY DosBeep(USHORT usFrequency, USHORT usDuration);
