// The help box: the lines of "bench.hlp" in a list box, tabs expanded, or
// a notice from the string table when the file is missing.
//
// Whatever the file holds (lines of any length, runs of tabs, any byte
// values, no final newline) every line piece and its expansion stay inside
// their 100-byte buffers: a long line is read in pieces of 99 characters
// and an expansion that would outgrow the buffer is cut at 99 characters.
#include <stdio.h>
#include <string.h>

#include "shell/bench.h"
#include "shell/help.h"

#define ID_HELP_LIST 2000
#define HELP_TAB_WIDTH 8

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

int ReadHelpFile(const char* path, void (*addLine)(const char* text, void* context), void* context) {
    FILE* f = fopen(path, "r");
    if (!f) return 0;
    char line[HELP_LINE_SIZE];
    char expanded[HELP_LINE_SIZE];
    while (fgets(line, sizeof line, f)) {
        // A text-mode stream of the program's platform turns CR LF into LF,
        // also when the CR is the last character a piece could hold.
        size_t n = strlen(line);
        if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') {
            line[n - 2] = '\n';
            line[n - 1] = 0;
        } else if (n >= 1 && line[n - 1] == '\r') {
            int next = getc(f);
            if (next == '\n') line[n - 1] = '\n';
            else if (next != EOF) ungetc(next, f);
        }
        ExpandHelpLine(line, expanded);
        addLine(expanded, context);
    }
    fclose(f);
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
