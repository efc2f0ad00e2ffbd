// The Modify Options dialog: edits the five options for the running program
// and, with "Save" ticked, writes them to the profile. Nothing changes until
// OK; the radio buttons are checked by hand.
#include <stdio.h>
#include <string.h>

#include "shell/bench.h"

// Carries an option from a click to the running program in two stages. MODIFYOPTIONSHANDLER fills
// the controls from the live options through InitOptions, then records clicks in the Work
// variables, while the file name and header stay in their edit fields. OK runs ApplyOptions, which
// copies both into the live options. The Work variables are not loaded here, so they must already
// hold the current values when the dialog opens; an option left untouched is copied back as well.
#define ID_DISPLAY_NO 262
#define ID_DISPLAY_YES 263
#define ID_FILE_NO 266
#define ID_FILE_YES 267
#define ID_TEXT 269
#define ID_EXCEL 270
#define ID_LOTUS 271
#define ID_FILE_NAME 272
#define ID_FILE_HEADER 274
#define ID_MULT_1 282
#define ID_MULT_10 286
#define ID_SAVE 388

static void EnableFileControls(HWND hDlg, BOOL enable) {
    static const int ids[] = {268, 269, 271, 270, 272, 273, 274, 275};
    for (int id : ids) EnableWindow(GetDlgItem(hDlg, id), enable);
}

static void ShowFileOptions(HWND hDlg) {
    SetDlgItemText(hDlg, ID_FILE_NAME, OutputFile);
    SetDlgItemText(hDlg, ID_FILE_HEADER, Header);
}

static void ClearFileOptions(HWND hDlg) {
    SetDlgItemText(hDlg, ID_FILE_NAME, (LPSTR) "");
    SetDlgItemText(hDlg, ID_FILE_HEADER, (LPSTR) "");
}

// Inverse of the multipliers table in MODIFYOPTIONSHANDLER, so the two must change together: 5
// gives button 285, and 285 - 282 = 3 picks multipliers[3], which is 5 again.
static int MultiplierButton(short multiplier) {
    switch (multiplier) {
        case 1: return 282;
        case 3: return 284;
        case 5: return 285;
        case 10: return 286;
        default: return 283;   // "2", also for values the dialog does not offer
    }
}

static void InitOptions(HWND hDlg) {
    if (SaveFlag) CheckDlgButton(hDlg, ID_SAVE, 1);
    CheckRadioButton(hDlg, ID_DISPLAY_NO, ID_DISPLAY_YES, Dialogs ? ID_DISPLAY_YES : ID_DISPLAY_NO);
    if (SpreadSheet) {
        CheckRadioButton(hDlg, ID_FILE_NO, ID_FILE_YES, ID_FILE_YES);
        EnableFileControls(hDlg, TRUE);
        ShowFileOptions(hDlg);
        // SpreadSheet holds 1 to 3 here, so 268 + 2 checks button 270, ID_EXCEL.
        CheckRadioButton(hDlg, ID_TEXT, ID_LOTUS, 268 + SpreadSheet);
    } else {
        CheckRadioButton(hDlg, ID_FILE_NO, ID_FILE_YES, ID_FILE_NO);
        EnableFileControls(hDlg, FALSE);
        ClearFileOptions(hDlg);
        // No button has the id -1, so the whole format group ends up unchecked.
        CheckRadioButton(hDlg, ID_TEXT, ID_LOTUS, -1);
    }
    CheckRadioButton(hDlg, ID_MULT_1, ID_MULT_10, MultiplierButton(Multiplier));
}

static void ApplyOptions(HWND hDlg) {
    Multiplier = WorkMultiplier;
    Dialogs = WorkDialogs;
    SpreadSheet = WorkSpreadSheet;
    // The limit of 255 includes the terminating zero, so at most 254 characters are taken.
    GetDlgItemText(hDlg, ID_FILE_NAME, OutputFile, 255);
    GetDlgItemText(hDlg, ID_FILE_HEADER, Header, 255);
    // A blank name, which is also what ClearFileOptions leaves, is replaced before the name is
    // saved or the results header is written.
    if (OutputFile[0] == 0) strcpy(OutputFile, "RAVIX.DOC");
    // SaveSettings reads the live options, so it has to follow the copying above.
    if (SaveFlag) SaveSettings();
    if (SpreadSheet) WriteResultsHeader();
}

// The section and key names must match those in ReadSettings, which loads these values at the next
// start.
void SaveSettings() {
    char text[16];
    snprintf(text, sizeof text, "%d", Multiplier);
    WriteProfileString((LPSTR) "Bench", (LPSTR) "Multiplier", text);
    WriteProfileString((LPSTR) "Bench", (LPSTR) "Dialogs", (LPSTR)(Dialogs ? "1" : "0"));
    snprintf(text, sizeof text, "%d", SpreadSheet);
    WriteProfileString((LPSTR) "Bench", (LPSTR) "SpreadSheet", text);
    WriteProfileString((LPSTR) "Bench", (LPSTR) "OutputFile", OutputFile);
    WriteProfileString((LPSTR) "Bench", (LPSTR) "Header", Header);
}

BOOL FAR PASCAL MODIFYOPTIONSHANDLER(HWND hDlg, unsigned message, WORD wParam, LONG) {
    static const short multipliers[] = {1, 2, 3, 5, 10};
    if (message == WM_INITDIALOG) {
        InitOptions(hDlg);
        return TRUE;
    }
    if (message != WM_COMMAND) return FALSE;

    switch (wParam) {
        case ID_DISPLAY_YES:
        case ID_DISPLAY_NO:
            CheckRadioButton(hDlg, ID_DISPLAY_NO, ID_DISPLAY_YES, wParam);
            WorkDialogs = wParam == ID_DISPLAY_YES;
            break;
        case ID_FILE_YES:
            CheckRadioButton(hDlg, ID_FILE_NO, ID_FILE_YES, ID_FILE_YES);
            EnableFileControls(hDlg, TRUE);
            ShowFileOptions(hDlg);
            // Turning file output on starts with the text format, whatever format was chosen
            // before; the button and WorkSpreadSheet are set together.
            CheckRadioButton(hDlg, ID_TEXT, ID_LOTUS, ID_TEXT);
            WorkSpreadSheet = 1;
            break;
        case ID_FILE_NO:
            CheckRadioButton(hDlg, ID_FILE_NO, ID_FILE_YES, ID_FILE_NO);
            EnableFileControls(hDlg, FALSE);
            CheckRadioButton(hDlg, ID_TEXT, ID_LOTUS, -1);
            ClearFileOptions(hDlg);
            WorkSpreadSheet = 0;
            break;
        case ID_TEXT:
        case ID_EXCEL:
        case ID_LOTUS: {
            static const char* const names[] = {"ravix.txt", "ravix.xls", "ravix.wks"};
            CheckRadioButton(hDlg, ID_TEXT, ID_LOTUS, wParam);
            // Picking a format replaces whatever name is in the field. ID_EXCEL gives index 270 -
            // 269 = 1, so "ravix.xls" and WorkSpreadSheet 2.
            SetDlgItemText(hDlg, ID_FILE_NAME, (LPSTR)names[wParam - ID_TEXT]);
            WorkSpreadSheet = (short)(wParam - ID_TEXT + 1);
            break;
        }
        case 282: case 283: case 284: case 285: case 286:
            CheckRadioButton(hDlg, ID_MULT_1, ID_MULT_10, wParam);
            WorkMultiplier = multipliers[wParam - ID_MULT_1];
            break;
        case ID_SAVE:
            // SaveFlag has no Work copy, so the click takes effect at once.
            SaveFlag = !SaveFlag;
            break;
        case IDOK:
            ApplyOptions(hDlg);
            EndDialog(hDlg, 0);
            break;
        case IDCANCEL:
            EndDialog(hDlg, 0);
            break;
        default:
            break;
    }
    return TRUE;
}
