// The Modify Options dialog (41). It edits working copies of ShowResults,
// FileMode and IterationMultiplier; only OK copies them back, reads the two
// text fields into ResultFileName and ResultFileHeader and, with file
// output on, appends a header block to the results file at once.
#include <string.h>

#include "shell/tallix.h"

#define ID_RESULTS_YES 262
#define ID_RESULTS_NO 263
#define ID_FILE_YES 264
#define ID_FILE_NO 265
// Also the base for the file modes: the button of mode m is 268 + m, so Text (1) is 269 and Lotus
// (3) is 271.
#define ID_FILE_GROUP 268
#define ID_TEXT 269
#define ID_EXCEL 270
#define ID_LOTUS 271
#define ID_FILE_NAME 272
#define ID_FILE_HEADER 274
#define ID_LAST_FILE_CONTROL 275
#define ID_MULTIPLIER_1 283
#define ID_MULTIPLIER_10 287

// The working copies are static because they must last from one dialog message to the next;
// InitDialog reloads them each time the dialog opens.
static USHORT WorkShowResults;
static USHORT WorkFileMode;
static USHORT WorkMultiplier;

static const USHORT Multipliers[] = {1, 2, 3, 5, 10};  // buttons 283 to 287

// Sends a check or uncheck to every id from first to last. A checked value outside the range, such
// as 0, leaves the whole group unchecked.
void CheckRadioRange(HWND hwnd, USHORT first, USHORT last, USHORT checked) {
    for (USHORT id = first; id <= last; id++)
        WinSendDlgItemMsg(hwnd, id, BM_SETCHECK, MPFROMSHORT(id == checked ? 1 : 0), (MPARAM)0);
}

void EnableRange(HWND hwnd, USHORT first, USHORT last, BOOL enable) {
    for (USHORT id = first; id <= last; id++) WinEnableWindow(WinWindowFromID(hwnd, id), enable);
}

static void FileOutputOn(HWND hwnd, USHORT flavourButton) {
    CheckRadioRange(hwnd, ID_FILE_YES, ID_FILE_NO, ID_FILE_YES);
    EnableRange(hwnd, ID_FILE_GROUP, ID_LAST_FILE_CONTROL, TRUE);
    CheckRadioRange(hwnd, ID_TEXT, ID_LOTUS, flavourButton);
    // 255 characters and the terminating zero just fill the 256 bytes of an option text.
    WinSendDlgItemMsg(hwnd, ID_FILE_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(255), (MPARAM)0);
    WinSendDlgItemMsg(hwnd, ID_FILE_HEADER, EM_SETTEXTLIMIT, MPFROMSHORT(255), (MPARAM)0);
    // The texts come from the saved options, so pressing Yes again replaces whatever was typed in
    // the fields.
    WinSetDlgItemText(hwnd, ID_FILE_NAME, ResultFileName);
    WinSetDlgItemText(hwnd, ID_FILE_HEADER, ResultFileHeader);
}

// Clears only the controls; the saved name and header stay as they are unless OK is pressed.
static void FileOutputOff(HWND hwnd) {
    CheckRadioRange(hwnd, ID_FILE_YES, ID_FILE_NO, ID_FILE_NO);
    CheckRadioRange(hwnd, ID_TEXT, ID_LOTUS, 0);
    WinSetDlgItemText(hwnd, ID_FILE_NAME, (PCSZ) "");
    WinSetDlgItemText(hwnd, ID_FILE_HEADER, (PCSZ) "");
    EnableRange(hwnd, ID_FILE_GROUP, ID_LAST_FILE_CONTROL, FALSE);
}

// Turns a multiplier into its button by its place in the table: 5 is at index 3, giving 286.
static USHORT MultiplierButton(USHORT multiplier) {
    for (USHORT i = 0; i < 5; i++)
        if (Multipliers[i] == multiplier) return (USHORT)(ID_MULTIPLIER_1 + i);
    return 0;  // not offered: no button checked
}

static MRESULT InitDialog(HWND hwnd) {
    WorkShowResults = ShowResults;
    WorkFileMode = FileMode;
    WorkMultiplier = IterationMultiplier;
    CenterWindow(hwnd);
    // A saved mode selects its own flavour button, for example 2 gives 270, Excel.
    if (WorkFileMode != 0)
        FileOutputOn(hwnd, (USHORT)(ID_FILE_GROUP + WorkFileMode));
    else
        FileOutputOff(hwnd);
    CheckRadioRange(hwnd, ID_MULTIPLIER_1, ID_MULTIPLIER_10, MultiplierButton(WorkMultiplier));
    USHORT focus = WorkShowResults ? ID_RESULTS_YES : ID_RESULTS_NO;
    CheckRadioRange(hwnd, ID_RESULTS_YES, ID_RESULTS_NO, focus);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, focus));
    return (MRESULT)TRUE;  // the focus is set
}

// Acts on the control id alone, whatever the notification code. Messages from the two text fields
// match no case and change nothing; their text is read only in Confirm.
static void Control(HWND hwnd, USHORT id) {
    switch (id) {
        case ID_RESULTS_YES:
        case ID_RESULTS_NO:
            CheckRadioRange(hwnd, ID_RESULTS_YES, ID_RESULTS_NO, id);
            WorkShowResults = id == ID_RESULTS_YES;
            break;
        case ID_FILE_YES:
            // Yes starts with Text whatever flavour was chosen before, so the button and mode 1
            // must be set together.
            FileOutputOn(hwnd, ID_TEXT);
            WorkFileMode = 1;
            break;
        case ID_FILE_NO:
            FileOutputOff(hwnd);
            WorkFileMode = 0;
            break;
        case ID_TEXT:
        case ID_EXCEL:
        case ID_LOTUS: {
            static const PCSZ names[3] = {"tallix.txt", "tallix.xls", "tallix.wks"};
            CheckRadioRange(hwnd, ID_TEXT, ID_LOTUS, id);
            // Choosing a flavour overwrites the name field with its default. Excel, 270, takes
            // names[1], "tallix.xls", and the next line sets mode 2.
            WinSetDlgItemText(hwnd, ID_FILE_NAME, names[id - ID_TEXT]);
            WorkFileMode = (USHORT)(id - ID_FILE_GROUP);
            break;
        }
        default:
            if (id >= ID_MULTIPLIER_1 && id <= ID_MULTIPLIER_10) {
                // The range test above keeps the index within 0 to 4; the button ids must stay
                // consecutive and in table order.
                WorkMultiplier = Multipliers[id - ID_MULTIPLIER_1];
                CheckRadioRange(hwnd, ID_MULTIPLIER_1, ID_MULTIPLIER_10, id);
            }
            break;
    }
}

// The fields are read back with file output off too (they are empty then).
static void Confirm(HWND hwnd) {
    WinQueryDlgItemText(hwnd, ID_FILE_NAME, 255, ResultFileName);
    WinQueryDlgItemText(hwnd, ID_FILE_HEADER, 255, ResultFileHeader);
    ShowResults = WorkShowResults;
    FileMode = WorkFileMode;
    IterationMultiplier = WorkMultiplier;
    WinDismissDlg(hwnd, TRUE);
    // Supplies a name before the header is written. It also applies after file output was switched
    // off, since that empties the field; the header text has no such default and stays empty.
    if (ResultFileName[0] == 0) strcpy(ResultFileName, "tallix.txt");
    if (FileMode != 0) WriteFileHeader(ResultFileHeader, ResultFileName);
}

MRESULT EXPENTRY MODIFYOPTIONSDLGPROC(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            return InitDialog(hwnd);
        case WM_CONTROL:
            Control(hwnd, SHORT1FROMMP(mp1));
            return (MRESULT)0;
        case WM_COMMAND:
            // OK ends the dialog with TRUE from within Confirm. Cancel ends it with FALSE and
            // drops the working copies, leaving the options untouched.
            if (SHORT1FROMMP(mp1) == DID_OK)
                Confirm(hwnd);
            else if (SHORT1FROMMP(mp1) == DID_CANCEL)
                WinDismissDlg(hwnd, FALSE);
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
        default:
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}
