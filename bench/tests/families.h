// What the test families share among themselves: the line counter and the
// star pass of the line tests (the clipping test draws the same star), and
// the iteration count every test forms from the multiplier.
#pragma once

#include "shell/bench.h"

// Lines drawn by the star passes of the current measurement (All Directions
// and the line pass of Region Clipping reset it and record over it).
extern DWORD LineCounter;

// One star: a line from the centre of the rectangle to every pixel of its
// outline, clockwise from the top-left corner; counts each line.
void StarPass(HDC hDC, short left, short top, short right, short bottom);

// A test's call count: base x Multiplier as a 16-bit signed product, widened
// to 32 bits. A negative product (a hand-edited Multiplier) runs no calls.
inline long IterationCount(short base) {
    return (short)(base * Multiplier);
}

// Object selection with the handle types the tests keep.
#define SelectPen(hDC, hPen) ((HPEN)SelectObject((hDC), (HGDIOBJ)(hPen)))
#define SelectBrush(hDC, hBrush) ((HBRUSH)SelectObject((hDC), (HGDIOBJ)(hBrush)))
#define SelectFont(hDC, hFont) ((HFONT)SelectObject((hDC), (HGDIOBJ)(hFont)))
#define SelectBitmap(hDC, hBitmap) ((HBITMAP)SelectObject((hDC), (HGDIOBJ)(hBitmap)))
#define DeleteHandle(h) DeleteObject((HGDIOBJ)(h))

// The dialog procedure of "TestDlg" (Dialogue Boxes).
BOOL FAR PASCAL TESTDLGPROC(HWND hDlg, unsigned message, WORD wParam, LONG lParam);
