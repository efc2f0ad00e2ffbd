// The stopwatch: the platform's millisecond tick count refined by the
// position of the interval timer inside the current tick, and the per-call
// averages that become result texts.
#include <stdio.h>
#include <string.h>

#include "host/measure.h"
#include "shell/bench.h"

DWORD StartStamp;
DWORD EndStamp;

// Counter 0 of the interval timer counts down from 0xFFFF once per tick,
// 1191 counts a millisecond. Read low byte then high byte, no latch.
DWORD ReadTimerFraction() {
    WORD low = (WORD)inp(0x40);
    WORD high = (WORD)inp(0x40);
    WORD count = (WORD)(low | (high << 8));
    return (DWORD)(WORD)((WORD)(0xFFFF - count) / 1191);
}

DWORD ReadStopwatch(HDC hDC) {
    GetPixel(hDC, 0, 0);  // makes the driver finish queued drawing first
    DWORD ticks = GetTickCount();
    DWORD fraction = ReadTimerFraction();
    // The machine reads its nanosecond clock beside the stamp, for the
    // precise measurements; the stamp itself is unchanged.
    return host::measure_stamp(ticks + fraction);
}

void RecordAverage(DWORD& end, DWORD& start, char* resultText, DWORD calls) {
    DWORD elapsed = end - start;
    // A loop that made no calls has no average; it is shown as 0.00.
    double average = calls ? (double)elapsed / (double)calls : 0.0;
    char scratch[20];
    snprintf(scratch, sizeof scratch, "%8.2f", average);
    // An average whose number alone does not fit the text (100000000 ms or
    // more) says so in the same shape, its eight places filled with stars,
    // rather than leaving an older value to be read as this one.
    if (strlen(scratch) >= RESULT_TEXT_SIZE) strcpy(scratch, "********");
    strcpy(resultText, scratch);

    const char* suffix = "";
    switch (SpreadSheet) {
        case 1:
            suffix = " ms";
            break;
        case 2:
        case 3:
            suffix = "\tms";
            break;
        default:
            break;
    }
    // The unit goes on only when number and unit fit the slot together.
    if (strlen(resultText) + strlen(suffix) < RESULT_TEXT_SIZE) strcat(resultText, suffix);
    RecordMeasurement(end, start, resultText, calls);
}
