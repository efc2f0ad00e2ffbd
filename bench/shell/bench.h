// bench: program-wide state and the routines every part of the program shares.
//
// The shell (start-up, main window, dispatcher, options, help, about boxes),
// the reporting routines (stopwatch, timing dialogs, results file) and the
// nine test families all include this one header. All state lives for the
// whole run and exists once; the program has one thread.
//
// A test family entry follows one contract for the single test command it
// is given:
//
//     if (!CancelFlag) RunTheTest(hWnd);
//     if (Dialogs)     ShowCommandTimings(hWnd, command);   // some families: only if the test ran
//     if (SpreadSheet) WriteResultsSection(command);       // also when the test did not run
//
// A test measures with
//
//     StartStamp = ReadStopwatch(hDC);
//     ... the timed loop ...
//     EndStamp = ReadStopwatch(hDC);
//     RecordAverage(EndStamp, StartStamp, ResultText(command, row), calls);
//
// into the result text of its command and timing-dialog row (AlignResults
// and RopResults for the two grid tests of the BitBlt family).
#pragma once

#include <windows.h>

// ---------------------------------------------------------------------------
// Program-wide state (start-up and main window)

extern HINSTANCE hInst;       // the program instance
extern HWND hWndMain;         // the one main window
extern short W, H;            // client width and height, from the last WM_SIZE
extern HACCEL hAccel;         // "Bench_Accels"
extern HCURSOR hBusyCursor;   // "BenchCursor", shown while a command runs
extern short Planes;          // GetDeviceCaps(PLANES) of the main window, read at start-up
extern short BitsPixel;       // GetDeviceCaps(BITSPIXEL), read at start-up
extern short LogoFlag;        // while set, WM_PAINT shows the big logo instead of blanking

// The random point table: 5000 points, regenerated on every size change so
// that a 64 x 64 object placed at any of them lies inside the client area.
#define NUM_POINTS 5000
struct SPOINT {
    short x;
    short y;
};
extern SPOINT RandomPoints[NUM_POINTS];

// The number of calls of a loop that takes point i of the table for call i,
// bounded by the table once before the loop's first time stamp: a
// hand-edited Multiplier above 10 asks for more points than there are, and
// such a loop makes one call per point of the table.
inline long BoundToPoints(long calls) { return calls > NUM_POINTS ? NUM_POINTS : calls; }

// The program's pseudo-random generator: a 32-bit linear congruential
// sequence (state 1 at start, never reseeded); each value is 0 to 32767.
// The random point table and the random-rectangle test draw from it.
short NextRandom();

// ---------------------------------------------------------------------------
// The five options (profile section "Bench")

#define OPTION_TEXT_SIZE 256   // buffers of the two texts; reads pass 255
extern short Multiplier;       // iteration multiplier, default 5
extern short Dialogs;          // non-zero: a timing dialog after each test, default 1
extern short SpreadSheet;      // results file: 0 off, 1 Text, 2 Excel, 3 Lotus; default 0
extern char OutputFile[OPTION_TEXT_SIZE];  // results file name, default "ravix.txt"
extern char Header[OPTION_TEXT_SIZE];      // last line of each header block

void ReadSettings();
void SaveSettings();

// Working values of the options dialog (Demo mode parks Dialogs and
// SpreadSheet in the last two while it runs) and its Save flag.
extern short WorkMultiplier;
extern short WorkDialogs;
extern short WorkSpreadSheet;
extern short SaveFlag;

// ---------------------------------------------------------------------------
// Command sequencing

extern short CancelFlag;   // set: the remaining tests of the run are skipped
extern short RunAllFlag;   // set while Run All Tests runs (Escape asks then)
extern short DemoFlag;     // set while Demo mode runs

// Menu commands of the Options menu and Help.
#define CMD_MODIFY_OPTIONS 25
#define CMD_SYSTEM_INFO 41
#define CMD_RUN_ALL 57
#define CMD_DEMO 73
#define CMD_HELP 112
#define CMD_ABOUT 100   // the system-menu entry

void DispatchCommand(HWND hWnd, WORD command);
void PumpKeyboard(HWND hWnd);

// Test-family entries: (main window, test command). Family = command & 15.
void BitBltFamily(HWND hWnd, WORD command);      // 0: 16, 32, 48, 80
void CurveFamily(HWND hWnd, WORD command);       // 1: 17, 33
void LineFamily(HWND hWnd, WORD command);        // 2: 18, 34, 50, 66
void PolygonFamily(HWND hWnd, WORD command);     // 3: 19, 35
void RectangleFamily(HWND hWnd, WORD command);   // 4: 20, 36, 52
void TextFamily(HWND hWnd, WORD command);        // 5: 21, 37, 53, 69
void MiscFamily(HWND hWnd, WORD command);        // 6: 22, 54, 70
void InterfaceFamily(HWND hWnd, WORD command);   // 7: 39, 55, 71, 87
void ClippingFamily(HWND hWnd, WORD command);    // 8: 40

// ---------------------------------------------------------------------------
// Main window, drawing helpers, boxes

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
BOOL RegisterClasses(HINSTANCE hInstance);
void ClearWindow(HDC hDC);     // PatBlt WHITENESS over W x H, then GetPixel(0, 0)
void PaintBigLogo(HDC hDC);    // "BigKelvaneLogo", centred, 20 pixels down
void ShowSystemInformation(HWND hWnd);

#define HELP_LINE_SIZE 100
// Copies one help line up to its newline into output (HELP_LINE_SIZE bytes),
// each tab as eight spaces; the output is cut to fit and always ends in a zero.
void ExpandHelpLine(const char* line, char* output);

LONG FAR PASCAL BENCHWNDPROC(HWND hWnd, unsigned message, WORD wParam, LONG lParam);
LONG FAR PASCAL BMPWNDPROC(HWND hWnd, unsigned message, WORD wParam, LONG lParam);
BOOL FAR PASCAL MODIFYOPTIONSHANDLER(HWND hDlg, unsigned message, WORD wParam, LONG lParam);
BOOL FAR PASCAL HELPINFO(HWND hDlg, unsigned message, WORD wParam, LONG lParam);
BOOL FAR PASCAL ABOUT(HWND hDlg, unsigned message, WORD wParam, LONG lParam);
BOOL FAR PASCAL STARTUP(HWND hDlg, unsigned message, WORD wParam, LONG lParam);

// ---------------------------------------------------------------------------
// Stopwatch and result texts

extern DWORD StartStamp;   // taken before a measurement's loop
extern DWORD EndStamp;     // taken after it

DWORD ReadTimerFraction();        // 0 to 55: milliseconds since the last timer tick
DWORD ReadStopwatch(HDC hDC);     // GetPixel, then tick count + fraction

// A result text: one average, "%8.2Lf" plus a unit suffix chosen by
// SpreadSheet when it is recorded (" ms" Text, "\tms" Excel and Lotus).
#define RESULT_TEXT_SIZE 12
#define MAX_TIMING_ROWS 11
void RecordAverage(DWORD& end, DWORD& start, char* resultText, DWORD calls);
// Hands one average to the machine's precise measurements, with the names
// the program gives it (its menu item, heading and label).
void RecordMeasurement(DWORD end, DWORD start, const char* resultText, DWORD calls);

// The result text of row r (1 to 11) of test command c (16 to 103). Outside
// those ranges it returns a scratch slot, never a neighbour's text.
char* ResultText(int command, int row);

// The two grid tests of the BitBlt family.
#define ALIGN_SIZES 4   // 32, 64, 128, 256
#define ALIGN_CASES 4   // Src and Dst aligned, Only src aligned, Only dst aligned, Neither aligned
extern char AlignResults[ALIGN_SIZES][ALIGN_CASES][RESULT_TEXT_SIZE];
#define ROP_KINDS 3     // 0 screen to screen, 1 memory to screen, 2 memory to memory
#define ROP_ENTRIES 16  // indexed like the ROP code table; entry 15 is shown nowhere
extern char RopResults[ROP_KINDS][ROP_ENTRIES][RESULT_TEXT_SIZE];

// ---------------------------------------------------------------------------
// Timing dialogs

struct TIMINGROW {
    const char* label;    // nullptr: the row is skipped
    const char* result;   // a result text
};
extern const char* TimingCaption;                  // caption of the next generic dialog
extern TIMINGROW TimingRows[MAX_TIMING_ROWS + 1];  // rows 1 to 11 (0 unused)

// Shows the generic timing dialog with k rows ("OneLine" ... "ElevenLine";
// no dialog for 0, 8, 10 or more than 11), after pumping the keyboard.
void ShowTimingDialog(HWND hWnd, int k);

// Shows the timing dialog of test command c as the command table gives it:
// caption and rows set from its result texts and ShowTimingDialog, or the
// "Alignments" (16) or "Rops" (48) dialog. Other commands show nothing.
void ShowCommandTimings(HWND hWnd, WORD command);

BOOL FAR PASCAL TIMINGHANDLER(HWND hDlg, unsigned message, WORD wParam, LONG lParam);
BOOL FAR PASCAL ALIGNTIMINGS(HWND hDlg, unsigned message, WORD wParam, LONG lParam);
BOOL FAR PASCAL ROPTIMINGS(HWND hDlg, unsigned message, WORD wParam, LONG lParam);

// ---------------------------------------------------------------------------
// Results file

void OpenResultsFile();    // append ("a+"), then one newline; nothing if already open
void CloseResultsFile();
void PutField(const char* text, short tab, short newline);
void WriteResultsHeader();
void WriteResultsSection(WORD command);
