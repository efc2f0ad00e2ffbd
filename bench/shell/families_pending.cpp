// Temporary family entries: each keeps the family contract (cancel flag,
// timing dialog, results section) for its test commands, with the drawing
// of the test itself still to come. The real families replace this file.
#include "shell/bench.h"

static void PendingFamily(HWND hWnd, WORD command) {
    if (Dialogs) ShowCommandTimings(hWnd, command);
    if (SpreadSheet) WriteResultsSection(command);
}

void BitBltFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void CurveFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void LineFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void PolygonFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void RectangleFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void TextFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void MiscFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void InterfaceFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
void ClippingFamily(HWND hWnd, WORD command) { PendingFamily(hWnd, command); }
