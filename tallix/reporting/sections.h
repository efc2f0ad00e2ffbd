// The sections of the results files: for every test command the lines of
// its section in the two flavours, the tab flavour (Text and Excel) and the
// quoted flavour (Lotus), with the result slot each value line takes.
#pragma once

#include <stddef.h>

#include "shell/tallix.h"

// One line of a section: a printf format in each flavour and the row of the
// slot it inserts for its one "%s", or 0 for a line that inserts nothing.
struct SECTIONLINE {
    const char* tab;
    const char* quoted;
    SHORT row;
};

// A section written from a list of lines, ended by a line with no formats.
// Sections with repeated lines (16, 48, 52, 38, 21) are written by code.
const SECTIONLINE* FixedSectionLines(SHORT command);

#define ROP_NAMES 15
extern const char* const RopFileNames[ROP_NAMES];  // "SRCCOPY" ... "ONE"
#define PATTERN_NAMES 16
extern const char* const PatternFileNames[PATTERN_NAMES];  // "DEFAULT" ... "NOSHADE"
#define MARKER_NAMES 5
extern const char* const MarkerFileNames[MARKER_NAMES];
extern const char* const AlignmentGroupNames[4];

// Names of a measurement for the machine's recorder: the test's menu text,
// and the section title (with its group) and value-line label of a row.
const char* MeasuredTestName(SHORT command);
void MeasuredRowNames(SHORT command, SHORT row, CHAR* section, CHAR* label, size_t size);
