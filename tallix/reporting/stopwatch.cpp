// The stopwatch: the system's millisecond counter in the global information
// segment, and the per-call averages that become result texts.
#include <stdio.h>
#include <string.h>

#include "host/measure.h"
#include "reporting/sections.h"
#include "shell/tallix.h"

ULONG StartTime;
ULONG EndTime;

// The counter is the field msecs at offset 4 of the segment. The system
// brings it up to date as the stopwatch asks for the count, so the field read
// is the clock's millisecond at this moment, however busy the machine is. The
// machine reads its nanosecond clock beside it, for the precise
// measurements; the value itself is unchanged.
ULONG ReadMsCounter() {
    DosReadMsCount();
    return host::measure_stamp(*(volatile ULONG*)((BYTE*)InfoSegment + 4));
}

// Hands an average to the machine's recorder under the program's own names.
// A text outside the result table is shown nowhere: it only closes its loop.
static void RecordMeasurement(ULONG end, ULONG start, const CHAR* slot, ULONG count) {
    host::Average a;
    SHORT command, row;
    if (!host::measuring()) return;
    if (!SlotPlace(slot, &command, &row)) {
        host::measure_average(a);
        return;
    }
    CHAR section[120], label[120];  // both of the size the call is given
    MeasuredRowNames(command, row, section, label, sizeof section);
    a.start_ms = start;
    a.end_ms = end;
    a.calls = count;
    a.result_text = slot;
    a.command = command;
    a.test = MeasuredTestName(command);
    a.section = section;
    a.row = row;
    a.label = label;
    a.multiplier = IterationMultiplier;
    host::measure_average(a);
}

void TimePerCall(PULONG end, PULONG start, CHAR* slot, ULONG count) {
    ULONG elapsed = *end - *start;  // modulo 2^32: a wrapped counter still gives the difference
    // A loop that made no calls has no average: it is shown as 0.00.
    double average = count ? (double)elapsed / (double)count : 0.0;
    CHAR scratch[20];
    snprintf(scratch, sizeof scratch, "%8.2f\tms", average);
    // An average of 100000.00 ms or more does not fit the slot. Its text
    // then says so in the same shape, the number's eight places filled
    // with stars, rather than leaving an older value to be read as this one.
    if (strlen(scratch) >= RESULT_SLOT_SIZE) strcpy(scratch, "********\tms");
    strcpy(slot, scratch);
    RecordMeasurement(*end, *start, slot, count);
}
