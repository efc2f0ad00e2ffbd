// Program-wide state of tallix, the random point table and the program's
// pseudo-random sequence.
#include <string.h>

#include "shell/tallix.h"

HAB AnchorBlock;
HMQ MessageQueue;
HWND MainFrame;
HWND MainClient;
HPS PaintPS;
SHORT ClientWidth;
SHORT ClientHeight;
RECTL ClientRect;
SHORT CharWidth;
SHORT CharHeight;
SHORT CharDescender;
HPOINTER TestPointer;
HPOINTER SavedPointer;
PVOID InfoSegment;

POINTL RandomPoints[NUM_POINTS];

SHORT CurrentCommand = -1;
SHORT CurrentFamily = -1;
USHORT BusyFlag;
USHORT DemoFlag;
USHORT CancelFlag;

USHORT IterationMultiplier = 1;
USHORT ShowResults = 1;
USHORT FileMode = 0;
CHAR ResultFileName[OPTION_TEXT_SIZE] = "tallix.txt";
CHAR ResultFileHeader[OPTION_TEXT_SIZE] = "Benchmark Results";

void SetOptionText(CHAR* option, const CHAR* text) {
    strncpy(option, text, OPTION_TEXT_SIZE - 1);
    option[OPTION_TEXT_SIZE - 1] = 0;
}

// state = state * 214013 + 2531011 (mod 2^32), starting from 1; each value
// is bits 16 to 30 of the new state.
static ULONG RandomState = 1;

SHORT NextRandom() {
    RandomState = RandomState * 214013u + 2531011u;
    return (SHORT)((RandomState >> 16) & 0x7FFF);
}

// x before y for every point: the table takes 10000 consecutive values.
// A client with no width (or no height) has no room to spread the points
// over; that coordinate is 0, and the values are drawn all the same so the
// sequence moves on as it always does.
void MakeRandomPoints() {
    for (int i = 0; i < NUM_POINTS; i++) {
        SHORT rx = NextRandom();
        RandomPoints[i].x = ClientWidth ? (LONG)(SHORT)(rx % ClientWidth) : 0;
        SHORT ry = NextRandom();
        RandomPoints[i].y = ClientHeight ? (LONG)(SHORT)(ry % ClientHeight) : 0;
    }
}
