// The stopwatch: the system's millisecond counter in the global information
// segment, and the per-call averages that become result texts.
#include <stdio.h>
#include <string.h>

#include "shell/tallix.h"

ULONG StartTime;
ULONG EndTime;

// The counter is the field msecs at offset 4 of the segment; the system
// keeps it current, and a 32-bit read takes one consistent value.
ULONG ReadMsCounter() {
    return *(volatile ULONG*)((BYTE*)InfoSegment + 4);
}

void TimePerCall(PULONG end, PULONG start, CHAR* slot, ULONG count) {
    ULONG elapsed = *end - *start;  // modulo 2^32: a wrapped counter still gives the difference
    // A loop that made no calls has no average: it is shown as 0.00.
    double average = count ? (double)elapsed / (double)count : 0.0;
    CHAR scratch[20];
    snprintf(scratch, sizeof scratch, "%8.2f\tms", average);
    // An average of 100000.00 ms or more does not fit: the slot keeps its text.
    if (strlen(scratch) < RESULT_SLOT_SIZE) strcpy(slot, scratch);
}
