// The nine test families of tallix, entries 0 to 8 of FamilyTable. Each
// takes no arguments, reads CurrentCommand to pick its test, draws on
// PaintPS and stores its averages with TimePerCall into the result slots
// of that command (ResultSlot). The paint pass calls a family with the
// client erased and ColourTable loaded as the logical colour table.
#pragma once

#include "shell/tallix.h"

void BlitTests(void);       // 0 BitBlt: 16, 32, 48, 80
void CurveTests(void);      // 1 Curves: 17, 33, 49, 65
void LineTests(void);       // 2 Lines: 18, 34, 50, 66
void PolygonTests(void);    // 3 Polygons: 19, 35
void RectangleTests(void);  // 4 Rectangles: 20, 36, 52
void TextTests(void);       // 5 Text: 21, 37, 53, 69, 85
void MiscTests(void);       // 6 Misc: 22, 38, 54, 70
void InterfaceTests(void);  // 7 User Interface: 23, 39, 55, 71, 87
void ClipTests(void);       // 8 Clipping: 24, 40

// One fan of lines from the centre of the rectangle (x1, y1)-(x2, y2) to
// every pel of its outline, x1 < x2 and y1 < y2, in the current colour;
// FanLineCount grows by one a line. All Directions draws it, and so does
// Complex Clipping, under its clip path.
void FanPass(SHORT x1, SHORT y1, SHORT x2, SHORT y2);
extern ULONG FanLineCount;

// The picture of the Image Data test: 32 x 32 pels, one bit a pel, 4 bytes
// a row, the leftmost pel in the high bit, the top row first.
#define TEST_IMAGE_BYTES 128
extern const BYTE TestImage[TEST_IMAGE_BYTES];

// The text family's fonts: whether the font file has been tried (once a
// run), and the metrics of the first public font (entry 0) and of up to 19
// private fonts (entries 1 to 19).
#define FONT_TABLE_ENTRIES 20
extern USHORT FontsLoaded;
extern FONTMETRICS FontTable[FONT_TABLE_ENTRIES];

// The dialog procedure of dialog 888, which Dialogue Boxes creates.
MRESULT EXPENTRY TESTDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
