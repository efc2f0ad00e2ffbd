// The results file: a header block whenever file output is switched on and
// one section after every test, appended in one of three flavours (1 Text,
// 2 Excel, 3 Lotus) that differ only in where tabs and quotes go.
//
// The file is opened for each block and closed after it, so it is never
// held open between tests. It is written as a text file of the platform the
// program was made for: every newline becomes CR LF, everything else goes
// out byte for byte. A file that cannot be opened (a directory, a missing
// folder, no permission) takes nothing: the block is dropped and the
// program goes on, saying nothing in its windows. A line on stderr, once a
// run, tells whoever started it that the results were not written, and
// why (a full disk shows when a write or the close fails).
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "reporting/sections.h"
#include "shell/bench.h"

static FILE* hResults;     // the open results file, or none
static short ResultsOpen;  // set only between OpenResultsFile and CloseResultsFile
static short ResultsFailed;  // the results file failed once: said on stderr already

static void ResultsNotWritten(int error) {
    if (ResultsFailed) return;
    ResultsFailed = 1;
    fprintf(stderr, "bench: results not written to \"%s\": %s\n", OutputFile, strerror(error));
    fflush(stderr);
}

// Writes text as a text-mode stream would: '\n' as CR LF.
static void Emit(const char* text) {
    if (!hResults) return;
    for (const char* p = text; *p; p++) {
        if ((*p == '\n' && putc('\r', hResults) == EOF) || putc(*p, hResults) == EOF) {
            ResultsNotWritten(errno);
            fclose(hResults);
            hResults = NULL;
            return;
        }
    }
}

static void EmitFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void EmitFormat(const char* format, ...) {
    char buffer[600];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Emit(buffer);
}

void OpenResultsFile() {
    if (ResultsOpen) return;
    hResults = OutputFile[0] ? fopen(OutputFile, "ab") : NULL;
    if (!hResults) ResultsNotWritten(OutputFile[0] ? errno : ENOENT);
    ResultsOpen = 1;
    Emit("\n");
}

void CloseResultsFile() {
    if (hResults && fclose(hResults) != 0) ResultsNotWritten(errno);
    hResults = NULL;
    ResultsOpen = 0;
}

void PutField(const char* text, short tab, short newline) {
    switch (SpreadSheet) {
        case 1:
        case 2:
            Emit(text);
            if (tab) Emit("\t");
            if (newline) Emit("\n");
            break;
        case 3:
            if (tab) {
                EmitFormat("\"%s\"", text);
                Emit("\t");
            } else {
                Emit(text);
            }
            if (newline) Emit("\n");
            break;
        default:
            break;
    }
}

void WriteResultsHeader() {
    time_t now = time(NULL);
    char stamp[32] = "";
    struct tm local;
    if (localtime_r(&now, &local)) strftime(stamp, sizeof stamp, "%a %b %d %H:%M:%S %Y\n", &local);

    OpenResultsFile();
    Emit("\n\nKelvaneLabs Windows Benchmark version 1.1\n\n");
    EmitFormat("\t%s\n", stamp);
    EmitFormat("\tIteration count = %d\n", Multiplier);
    EmitFormat("\tWindow size     = %d x %d\n", W, H);
    EmitFormat("\t# Planes        = %d\n", Planes);
    EmitFormat("\t# Bits/Pixel    = %d\n\n\n", BitsPixel);
    EmitFormat("%s\n", Header);
    CloseResultsFile();
}

static void ValueLine(const char* label, const char* result) {
    PutField(label, 1, 0);
    PutField(result, 0, 1);
}

static void AlignmentSection() {
    for (int c = 0; c < ALIGN_CASES; c++) {
        PutField(AlignCaseNames[c], 0, 1);
        for (int s = 0; s < ALIGN_SIZES; s++) ValueLine(AlignSizeNames[s], AlignResults[s][c]);
    }
}

static void RopSection() {
    for (int k = 0; k < ROP_KINDS; k++) {
        PutField(RopKindNames[k], 1, 1);
        for (int i = 0; i < ROP_SHOWN; i++) ValueLine(RopNames[i], RopResults[k][i]);
    }
}

void WriteResultsSection(WORD command) {
    OpenResultsFile();
    const SECTION* s = FindSection(command);
    if (s) {
        if (s->heading) PutField(s->heading, s->tab, s->newline);
        if (command == 16) AlignmentSection();
        if (command == 48) RopSection();
        for (const SECTIONLINE* l = s->lines; l && l->label; l++) ValueLine(l->label, ResultText(command, l->row));
        if (s->extraNewline) Emit("\n");
    }
    CloseResultsFile();
}
