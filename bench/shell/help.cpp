// The help box: the lines of "bench.hlp" in a list box, tabs expanded, or
// a notice from the string table when the file is missing.
//
// Whatever the file holds (lines of any length, runs of tabs, any byte
// values, no final newline) every line piece and its expansion stay inside
// their 100-byte buffers: a long line is read in pieces of 99 characters
// and an expansion that would outgrow the buffer is cut at 99 characters.
// The file is read through KERNEL's file calls, which open only regular
// files, and no further than one 64 KB segment.
#include <stdio.h>
#include <string.h>

#include "shell/bench.h"
#include "shell/help.h"

#define ID_HELP_LIST 2000
#define HELP_TAB_WIDTH 8
#define HELP_FILE_MAX 65535L

void ExpandHelpLine(const char* line, char* output) {
    int n = 0;
    for (const char* p = line; *p && *p != '\n'; p++) {
        if (*p == '\t') {
            for (int k = 0; k < HELP_TAB_WIDTH && n < HELP_LINE_SIZE - 1; k++) output[n++] = ' ';
        } else if (n < HELP_LINE_SIZE - 1) {
            output[n++] = *p;
        }
        if (n >= HELP_LINE_SIZE - 1) break;
    }
    output[n] = 0;
}

// One piece as a line-reading stream gives it: up to and with a newline,
// at most 99 characters.
static void HelpPiece(char* line, int n, void (*addLine)(const char* text, void* context),
                      void* context) {
    char expanded[HELP_LINE_SIZE];
    line[n] = 0;
    // A text-mode stream of the program's platform turns CR LF into LF.
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') {
        line[n - 2] = '\n';
        line[n - 1] = 0;
    }
    ExpandHelpLine(line, expanded);
    addLine(expanded, context);
}

int ReadHelpFile(const char* path, void (*addLine)(const char* text, void* context), void* context) {
    HFILE f = _lopen(path, OF_READ);
    if (f == HFILE_ERROR) return 0;
    char chunk[512];
    char line[HELP_LINE_SIZE];
    int n = 0;
    long total = 0;
    int heldCr = 0;  // a full piece ending in CR waits for the next byte
    WORD got;
    while (total < HELP_FILE_MAX && (got = _lread(f, chunk, sizeof chunk)) != 0 &&
           got != (WORD)-1) {
        if (got > HELP_FILE_MAX - total) got = (WORD)(HELP_FILE_MAX - total);
        total += got;
        for (WORD i = 0; i < got; i++) {
            if (heldCr) {
                // A CR LF split between two pieces still ends the line there.
                heldCr = 0;
                if (chunk[i] == '\n') line[n - 1] = '\n';
                HelpPiece(line, n, addLine, context);
                n = 0;
                if (chunk[i] == '\n') continue;
            }
            line[n++] = chunk[i];
            if (n == HELP_LINE_SIZE - 1 && chunk[i] == '\r') {
                heldCr = 1;
            } else if (chunk[i] == '\n' || n == HELP_LINE_SIZE - 1) {
                HelpPiece(line, n, addLine, context);
                n = 0;
            }
        }
    }
    if (n > 0) HelpPiece(line, n, addLine, context);
    _lclose(f);
    return 1;
}

static void AddToHelpList(const char* text, void* context) {
    SendDlgItemMessage((HWND)context, ID_HELP_LIST, LB_ADDSTRING, 0, PtrToLParam(text));
}

BOOL FAR PASCAL HELPINFO(HWND hDlg, unsigned message, WORD, LONG) {
    if (message == WM_INITDIALOG) {
        if (!ReadHelpFile("bench.hlp", AddToHelpList, hDlg)) {
            char buffer[HELP_LINE_SIZE];
            for (int id = 1000; id <= 1006; id++) {
                buffer[0] = 0;
                LoadString(hInst, id, buffer, HELP_LINE_SIZE);
                AddToHelpList(buffer, hDlg);
            }
        }
        return TRUE;
    }
    if (message == WM_COMMAND) {
        EndDialog(hDlg, 0);
        return TRUE;
    }
    return FALSE;
}
