// Program-wide state of bench and its pseudo-random generator.
#include "shell/bench.h"

HINSTANCE hInst;
HWND hWndMain;
short W, H;
HACCEL hAccel;
HCURSOR hBusyCursor;
short Planes;
short BitsPixel;
short LogoFlag;

SPOINT RandomPoints[NUM_POINTS];

short Multiplier = 5;
short Dialogs = 1;
short SpreadSheet = 0;
char OutputFile[OPTION_TEXT_SIZE] = "ravix.txt";
char Header[OPTION_TEXT_SIZE] = "Benchmark Results";

short WorkMultiplier;
short WorkDialogs;
short WorkSpreadSheet;
short SaveFlag;

short CancelFlag;
short RunAllFlag;
short DemoFlag;

// state = state * 214013 + 2531011 (mod 2^32), starting from 1; each value
// is bits 16 to 30 of the new state.
static DWORD RandomState = 1;

short NextRandom() {
    RandomState = RandomState * 214013u + 2531011u;
    return (short)((RandomState >> 16) & 0x7FFF);
}
