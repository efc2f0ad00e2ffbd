// What the timing dialogs and the results file show for each test command:
// the dialog's caption and row labels, and the file section's heading and
// value lines. Rows are the result texts of ResultText(command, row).
#pragma once

#include <windows.h>

struct SECTIONLINE {
    const char* label;
    short row;
};

struct SECTION {
    WORD command;
    const char* heading;   // nullptr: the section is its value line alone
    short tab, newline;    // PutField flags of the heading
    const SECTIONLINE* lines;
    short extraNewline;    // one more newline after the lines, in every flavour
};

struct TIMINGDIALOG {
    WORD command;
    short rows;            // template by row count; 0 for the two grid dialogs
    const char* caption;
    const char* labels[11];
};

const SECTION* FindSection(WORD command);
const TIMINGDIALOG* FindTimingDialog(WORD command);

#define ROP_SHOWN 15
extern const char* const RopNames[ROP_SHOWN];       // "SRCCOPY" ... "ONE"
extern const char* const AlignCaseNames[4];         // the file's names of the four cases
extern const char* const AlignCaseLabels[4];        // the dialog's row labels
extern const char* const AlignSizeNames[4];         // the file's labels of the four block sizes
extern const char* const RopKindNames[3];           // the file's group lines of the three transfer kinds
