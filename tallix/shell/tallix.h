// tallix: program-wide state and the routines every part of the program shares.
//
// The shell (entry, main window, paint pass and sequencing, options and
// about boxes), the reporting routines (millisecond counter, result table
// and dialogs, results files) and the nine test families all include this
// one header. All state lives for the whole run and exists once; the
// program has one thread.
//
// A test runs inside a paint pass of the main window. A test command only
// records CurrentCommand and CurrentFamily and invalidates the client; the
// pass that follows in the same call of TALLIXWNDPROC does
//
//     PaintPS = WinBeginPaint(...); load ColourTable; GpiErase(PaintPS);
//     BusyFlag = 1; FamilyTable[CurrentFamily](); BusyFlag = 0;
//     if (ShowResults) WinDlgBox(... GENERICOKDLGPROC ..., CurrentCommand ...);
//     FileMode 1, 2: WriteTabSection(command); 3: WriteQuotedSection(command)
//
// and a family routine measures with
//
//     StartTime = ReadMsCounter();
//     ... the timed loop ...
//     EndTime = ReadMsCounter();
//     TimePerCall(&EndTime, &StartTime, ResultSlot(command, row), count);
//
// into the result slot of its command and dialog row.
#pragma once

#include <os2.h>

// ---------------------------------------------------------------------------
// Program-wide state (start-up and main window)

extern HAB AnchorBlock;    // from WinInitialize
extern HMQ MessageQueue;   // from WinCreateMsgQueue
extern HWND MainFrame;     // frame of the main window
extern HWND MainClient;    // its client, class "Tallix"
extern HPS PaintPS;        // presentation space of the current pass; released between passes
extern SHORT ClientWidth;  // client size in pels, from the last WM_SIZE
extern SHORT ClientHeight;
extern RECTL ClientRect;       // client rectangle queried at the last WM_SIZE
extern SHORT CharWidth;        // default font: lAveCharWidth
extern SHORT CharHeight;       // lMaxBaselineExt
extern SHORT CharDescender;    // lMaxDescender
extern HPOINTER TestPointer;   // pointer 555, shown while a test runs
extern HPOINTER SavedPointer;  // the pointer current at creation, restored after each test
extern PVOID InfoSegment;      // the global information segment, offset 0

// The random point table: 5000 points, rebuilt on every size change so that
// every point lies inside the client (0 <= x < width, 0 <= y < height).
#define NUM_POINTS 5000
extern POINTL RandomPoints[NUM_POINTS];
void MakeRandomPoints();

// The program's pseudo-random sequence: state = state * 214013 + 2531011
// (mod 2^32), starting from 1, never reseeded; each value is 0 to 32767.
SHORT NextRandom();

void ResetAndErase();          // GpiResetPS(PaintPS, GRES_ATTRS), then GpiErase
void CenterWindow(HWND hwnd);  // centred on the desktop

MRESULT EXPENTRY TALLIXWNDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY OPENWNDPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Sizes of the logo the start-up box shows: the large one when the menu
// is taller than 18 pels.
#define LOGO_MENU_THRESHOLD 18
#define BIG_LOGO_ID 561
#define BIG_LOGO_CX 215
#define BIG_LOGO_CY 291
#define SMALL_LOGO_ID 562
#define SMALL_LOGO_CX 87
#define SMALL_LOGO_CY 116

// ---------------------------------------------------------------------------
// Command handling, the paint pass and sequencing

extern SHORT CurrentCommand;  // test command of the pass, -1 outside one
extern SHORT CurrentFamily;   // family to run in the next pass (0..8), -1 for none
extern USHORT BusyFlag;       // 1 while a family routine runs
extern USHORT DemoFlag;       // 1 while Demo Mode runs
extern USHORT CancelFlag;     // 1 once the user has stopped the demo

// The options: defaults at every start, changed by Modify Options (and by
// Demo Mode for its duration).
#define OPTION_TEXT_SIZE 256        // a zero-terminated text of at most 255 characters
extern USHORT IterationMultiplier;  // 1, 2, 3, 5 or 10
extern USHORT ShowResults;          // show the result dialog after each test
extern USHORT FileMode;             // 0 none, 1 Text, 2 Excel, 3 Lotus
extern CHAR ResultFileName[OPTION_TEXT_SIZE];
extern CHAR ResultFileHeader[OPTION_TEXT_SIZE];

// Copies text into one of the two option texts, cut to 255 characters.
void SetOptionText(CHAR* option, const CHAR* text);

#define CMD_SYSTEM_INFO 25
#define CMD_MODIFY_OPTIONS 41
#define CMD_RUN_ALL 57
#define CMD_DEMO 73
#define CMD_ABOUT 100

#define NUM_FAMILIES 9
typedef void (*FAMILYROUTINE)(void);
extern const FAMILYROUTINE FamilyTable[NUM_FAMILIES];

#define COLOUR_ENTRIES 16
extern LONG ColourTable[COLOUR_ENTRIES];
extern LONG ColourCount;  // 16

// Command handling (WM_COMMAND) and the paint pass (WM_PAINT and the tail
// of every WM_COMMAND) of TALLIXWNDPROC.
void DoCommand(HWND hwnd, USHORT command);
void PaintPass(HWND hwnd);

// The test commands an "All" command runs, in order; 0 ends the list.
// nullptr for a command that is not an "All" command.
const SHORT* AllList(USHORT command);

// ---------------------------------------------------------------------------
// Options, system information, about and start-up boxes

MRESULT EXPENTRY MODIFYOPTIONSDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY ABOUTDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
void DrawSystemInformation(HPS hps, SHORT width, SHORT height);
void CheckRadioRange(HWND hwnd, USHORT first, USHORT last, USHORT checked);
void EnableRange(HWND hwnd, USHORT first, USHORT last, BOOL enable);

// Dialog ids of the shell's dialogs (the result dialogs carry the test command).
#define DLG_MODIFY_OPTIONS 41
#define DLG_ABOUT 100
#define DLG_STARTUP 101

// ---------------------------------------------------------------------------
// Millisecond counter and per-call averages

extern ULONG StartTime;  // taken before a timed loop
extern ULONG EndTime;    // taken after it

ULONG ReadMsCounter();  // the system's millisecond counter, one 32-bit read

// Stores (*end - *start) / count as "%8.2f\tms" into slot when the text
// fits its 12 bytes; otherwise the slot keeps its text. A count of 0
// records 0.00.
void TimePerCall(PULONG end, PULONG start, CHAR* slot, ULONG count);

// ---------------------------------------------------------------------------
// The result table and the result dialogs

#define RESULT_SLOT_SIZE 12
// Slot R (from 1) of test command C. Outside the table it returns a
// scratch slot, never a neighbour's text.
CHAR* ResultSlot(SHORT command, SHORT row);
SHORT ResultRows(SHORT command);  // rows of that command, 0 if it has none
// The command and row a slot of the table belongs to; FALSE for any other text.
BOOL SlotPlace(const CHAR* slot, SHORT* command, SHORT* row);
void ClearResultSlots();          // every slot empty, FontCount 0 (as at start)

// Image Fonts: the description of each font measured, line k with slot 21/k.
#define MAX_FONT_LINES 16
#define FONT_LINE_SIZE 42
extern CHAR FontLines[MAX_FONT_LINES][FONT_LINE_SIZE];
extern SHORT FontCount;

MRESULT EXPENTRY GENERICOKDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
void FillResultRows(HWND hwnd, SHORT command);
// A copy of text (at most 41 characters) with its first tab made a space;
// the copy lives until the next call.
PSZ TabToSpace(const CHAR* text);
// The value field of row R of command C's dialog, 0 if there is none.
USHORT ResultFieldId(SHORT command, SHORT row);

#define DEMO_TIMER 1
#define DEMO_DIALOG_MS 5000

// ---------------------------------------------------------------------------
// Results files

void OpenResultsFile(const CHAR* name);  // appends; a file that cannot be opened takes nothing
int CloseResultsFile();
BOOL ResultsFileOpen();
void WriteFileHeader(const CHAR* header, const CHAR* name);
void WriteTabSection(SHORT command);     // Text and Excel
void WriteQuotedSection(SHORT command);  // Lotus
