// The results files: a header block when Modify Options is confirmed with
// file output on, and one section after every test, in the tab flavour
// (Text, Excel) or the quoted flavour (Lotus).
//
// The file is opened for appending around every block and closed after it,
// so it is never held open between tests. It is written as a text file of
// the platform the program was made for: every line feed goes out as CR LF,
// everything else byte for byte. A file that cannot be opened (a directory,
// a missing folder, no permission) or written (a full disk) takes nothing
// more: the block is dropped, the program goes on, and stderr says once for
// the name, with the system's reason, that its results are not written.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "reporting/sections.h"

static FILE* ResultsFile;                  // the open stream, or none
static CHAR OpenName[OPTION_TEXT_SIZE];    // the name ResultsFile was opened by
static CHAR FailedName[OPTION_TEXT_SIZE];  // the last name whose failure was said

static void NotWritten(const CHAR* name, int error) {
    if (strcmp(FailedName, name) == 0) return;
    fprintf(stderr, "tallix: results not written to \"%s\": %s\n", name, strerror(error));
    fflush(stderr);
    SetOptionText(FailedName, name);
}

// Writes text as a text-mode stream would: '\n' as CR LF. Nothing goes
// anywhere while no file is open; a failed write closes the file.
static void PutText(const char* text) {
    if (!ResultsFile) return;
    for (const char* p = text; *p; p++) {
        if ((*p == '\n' && putc('\r', ResultsFile) == EOF) || putc(*p, ResultsFile) == EOF) {
            NotWritten(OpenName, errno);
            fclose(ResultsFile);
            ResultsFile = NULL;
            return;
        }
    }
}

static void PutFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void PutFormat(const char* format, ...) {
    CHAR line[600];  // the longest line is a 255-character header and its line ends
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    PutText(line);
}

void OpenResultsFile(const CHAR* name) {
    if (ResultsFile) return;
    SetOptionText(OpenName, name);
    ResultsFile = fopen(name, "ab");
    if (!ResultsFile) NotWritten(name, errno);
}

// The stream is gone after fclose whatever it returns, so it is never
// closed twice; a failed close (data not written) is said as a failed open.
int CloseResultsFile() {
    if (!ResultsFile) return 0;
    int result = fclose(ResultsFile);
    ResultsFile = NULL;
    if (result != 0) NotWritten(OpenName, errno);
    return result;
}

BOOL ResultsFileOpen() {
    return ResultsFile != NULL;
}

void WriteFileHeader(const CHAR* header, const CHAR* name) {
    OpenResultsFile(name);
    PutFormat("\n%s\n\n\n", header);
    CloseResultsFile();
}

// The sections with repeated lines. `quoted` picks the flavour.

static void AlignmentSection(BOOL quoted) {
    static const char* const tabSizes[4] = {"32 x 32 \t%s\n", "64 x 64 \t%s\n", "128x128 \t%s\n",
                                            "256x256 \t%s\n"};
    static const char* const quotedSizes[4] = {"\"32 x 32 \"%s\n", "\"64 x 64 \"%s\n",
                                               "\"128x128 \"%s\n", "\"256x256 \"%s\n"};
    PutText(quoted ? "\"BITBLT ALIGNMENT\"\n" : "BITBLT ALIGNMENT\n");
    for (int g = 0; g < 4; g++) {
        PutFormat(quoted ? "\"%s\"\n" : "%s\n", AlignmentGroupNames[g]);
        for (int s = 0; s < 4; s++)
            PutFormat(quoted ? quotedSizes[s] : tabSizes[s],
                      ResultSlot(16, (SHORT)(4 * g + s + 1)));
    }
    PutText("\n");
}

// One "name value" line per name, slots from `firstRow` on.
static void NamedRows(BOOL quoted, SHORT command, const char* const* names, int count,
                      SHORT firstRow) {
    for (int i = 0; i < count; i++)
        PutFormat(quoted ? "\"%s\" %s\n" : "%s \t%s\n", names[i],
                  ResultSlot(command, (SHORT)(firstRow + i)));
}

static void RopSection(BOOL quoted) {
    PutText(quoted ? "\"BITBLT ROP'S (average time per call)\"\n"
                   : "BITBLT ROP'S (average time per call)\n");
    PutText(quoted ? "\"Screen to Screen:\"\n" : "Screen to Screen:\n");
    NamedRows(quoted, 48, RopFileNames, ROP_NAMES, 1);
    PutText(quoted ? "\n\"Memory to Screen:\"\n" : "\nMemory to Screen:\n");
    NamedRows(quoted, 48, RopFileNames, ROP_NAMES, 16);
    PutText(quoted ? "\n\"Memory to Memory:\"\n" : "\nMemory to Memory:\n");
    NamedRows(quoted, 48, RopFileNames, ROP_NAMES, 31);
    PutText("\n");
}

static void PatternSection(BOOL quoted) {
    PutText(quoted ? "\"PATTERNS\"\n" : "PATTERNS\n");
    NamedRows(quoted, 52, PatternFileNames, PATTERN_NAMES, 1);
    PutText("\n");
}

static void MarkerSection(BOOL quoted) {
    PutText(quoted ? "\"MARKERS SYMBOLS (100 markers)\"\n" : "MARKERS SYMBOLS (100 markers)\n");
    NamedRows(quoted, 38, MarkerFileNames, MARKER_NAMES, 1);
    PutText("\n");
}

static void ImageFontSection(BOOL quoted) {
    PutText(quoted ? "\"IMAGE FONTS\"\n" : "IMAGE FONTS\n");
    SHORT count = FontCount < 0 ? 0 : FontCount > MAX_FONT_LINES ? MAX_FONT_LINES : FontCount;
    for (SHORT k = 1; k <= count; k++)
        PutFormat(quoted ? "\"%.41s\" %s\n" : "%.41s \t%s\n", FontLines[k - 1], ResultSlot(21, k));
    PutText("\n");
}

static void WriteSection(SHORT command, BOOL quoted) {
    OpenResultsFile(ResultFileName);
    switch (command) {
        case 16:
            AlignmentSection(quoted);
            break;
        case 48:
            RopSection(quoted);
            break;
        case 52:
            PatternSection(quoted);
            break;
        case 38:
            MarkerSection(quoted);
            break;
        case 21:
            ImageFontSection(quoted);
            break;
        default:
            for (const SECTIONLINE* l = FixedSectionLines(command); l && l->tab; l++) {
                const char* format = quoted ? l->quoted : l->tab;
                if (l->row)
                    PutFormat(format, ResultSlot(command, l->row));
                else
                    PutText(format);
            }
            break;
    }
    CloseResultsFile();
}

void WriteTabSection(SHORT command) {
    WriteSection(command, FALSE);
}
void WriteQuotedSection(SHORT command) {
    WriteSection(command, TRUE);
}
