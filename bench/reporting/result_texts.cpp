// Result texts: one 12-byte slot per test command and timing-dialog row,
// plus the Alignment and ROP grids. They start empty and keep the latest
// measurement for the whole run.
#include <string.h>

#include "shell/bench.h"

#define FIRST_COMMAND 16
#define LAST_COMMAND 103

static char ResultTexts[LAST_COMMAND + 1][MAX_TIMING_ROWS + 1][RESULT_TEXT_SIZE];
static char ScratchText[RESULT_TEXT_SIZE];

char AlignResults[ALIGN_SIZES][ALIGN_CASES][RESULT_TEXT_SIZE];
char RopResults[ROP_KINDS][ROP_ENTRIES][RESULT_TEXT_SIZE];

char* ResultText(int command, int row) {
    if (command < FIRST_COMMAND || command > LAST_COMMAND || row < 1 || row > MAX_TIMING_ROWS) {
        memset(ScratchText, 0, sizeof ScratchText);
        return ScratchText;
    }
    return ResultTexts[command][row];
}
