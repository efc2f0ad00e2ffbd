// The timing dialogs shown after each test: the generic one of one to
// eleven rows (label, result text, "ms"), the Alignment grid and the ROP
// grid. All close on any button; in Demo mode they close themselves after
// five seconds, and a button press there also ends the demo.
#include "shell/bench.h"
#include "reporting/sections.h"

// ShowCommandTimings picks the dialog for a command. The two grid tests open their own templates,
// whose procedures read the result arrays directly; other tests first fill the shared
// TimingCaption and TimingRows, which TIMINGHANDLER copies into the controls on WM_INITDIALOG. The
// globals must therefore be complete before DialogBox is called. After set-up all three procedures
// pass their messages to CommonTimingMessage.
#define DEMO_TIMER 89
#define DEMO_TIMEOUT 5000

const char* TimingCaption = "";
// Indexed by row number from 1, hence the extra element. A null label marks a row the dialog does
// not have.
TIMINGROW TimingRows[MAX_TIMING_ROWS + 1];

// There is no template for 8 or 10 rows; for those, and for 0, the result is nullptr and
// ShowTimingDialog returns without a dialog.
static const char* TemplateForRows(int k) {
    switch (k) {
        case 1: return "OneLine";
        case 2: return "TwoLine";
        case 3: return "ThreeLine";
        case 4: return "FourLine";
        case 5: return "FiveLine";
        case 6: return "SixLine";
        case 7: return "SevenLine";
        case 9: return "NineLine";
        case 11: return "ElevenLine";
        default: return nullptr;
    }
}

static void RunDialog(HWND hWnd, const char* name, BOOL(FAR PASCAL* procedure)(HWND, unsigned, WORD, LONG)) {
    FARPROC lpProc = MakeProcInstance((FARPROC)(void (*)())procedure, hInst);
    DialogBox(hInst, (LPSTR)name, hWnd, lpProc);
    // DialogBox returns only once the dialog has ended, so the procedure instance is no longer
    // needed here; freeing it earlier would pull it from under the open dialog.
    FreeProcInstance(lpProc);
}

void ShowTimingDialog(HWND hWnd, int k) {
    PumpKeyboard(hWnd);
    const char* name = TemplateForRows(k);
    if (!name) return;
    FARPROC lpProc = MakeProcInstance((FARPROC)(void (*)())TIMINGHANDLER, hInst);
    DialogBox(hInst, (LPSTR)name, hWnd, lpProc);
    FreeProcInstance(lpProc);
}

void ShowCommandTimings(HWND hWnd, WORD command) {
    const TIMINGDIALOG* d = FindTimingDialog(command);
    if (!d) return;
    if (command == 16) {
        RunDialog(hWnd, "Alignments", ALIGNTIMINGS);
        return;
    }
    if (command == 48) {
        RunDialog(hWnd, "Rops", ROPTIMINGS);
        return;
    }
    TimingCaption = d->caption;
    // Runs over all rows, not just the used ones, to clear what the last dialog left: after the
    // nine rows of command 52, a two-row test must null rows 3 to 9.
    for (int r = 1; r <= MAX_TIMING_ROWS; r++) {
        bool used = r <= d->rows;
        TimingRows[r].label = used ? d->labels[r - 1] : nullptr;
        TimingRows[r].result = used ? ResultText(command, r) : nullptr;
    }
    ShowTimingDialog(hWnd, d->rows);
}

// What every timing dialog does with its messages, after its own set-up.
static BOOL CommonTimingMessage(HWND hDlg, unsigned message) {
    switch (message) {
        case WM_COMMAND:
            EndDialog(hDlg, 0);
            // CancelFlag is set only on a button press; the timer path below closes the dialog and
            // lets the demo go on.
            if (DemoFlag) {
                CancelFlag = 1;
                KillTimer(hDlg, DEMO_TIMER);
            }
            return TRUE;
        case WM_TIMER:
            KillTimer(hDlg, DEMO_TIMER);
            EndDialog(hDlg, 0);
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL FAR PASCAL TIMINGHANDLER(HWND hDlg, unsigned message, WORD, LONG) {
    if (message != WM_INITDIALOG) return CommonTimingMessage(hDlg, message);
    if (DemoFlag) SetTimer(hDlg, DEMO_TIMER, DEMO_TIMEOUT, NULL);
    SetWindowText(hDlg, (LPSTR)TimingCaption);
    for (int r = 1; r <= MAX_TIMING_ROWS; r++) {
        if (!TimingRows[r].label) continue;
        // Row r has its label in control 300 + r and its result in 320 + r, so row 3 fills 303 and
        // 323.
        SetDlgItemText(hDlg, 300 + r, (LPSTR)TimingRows[r].label);
        SetDlgItemText(hDlg, 320 + r, (LPSTR)TimingRows[r].result);
    }
    return TRUE;
}

BOOL FAR PASCAL ALIGNTIMINGS(HWND hDlg, unsigned message, WORD, LONG) {
    if (message != WM_INITDIALOG) return CommonTimingMessage(hDlg, message);
    if (DemoFlag) SetTimer(hDlg, DEMO_TIMER, DEMO_TIMEOUT, NULL);
    // Control ids run down the cases, then across the sizes: size 2, case 1 is 321 + 8 + 1 = 330.
    for (int column = 0; column < ALIGN_SIZES; column++)
        for (int row = 0; row < ALIGN_CASES; row++)
            SetDlgItemText(hDlg, 321 + 4 * column + row, AlignResults[column][row]);
    return TRUE;
}

BOOL FAR PASCAL ROPTIMINGS(HWND hDlg, unsigned message, WORD, LONG) {
    if (message != WM_INITDIALOG) return CommonTimingMessage(hDlg, message);
    if (DemoFlag) SetTimer(hDlg, DEMO_TIMER, DEMO_TIMEOUT, NULL);
    // Each transfer kind owns 15 consecutive ids: 321 to 335, 336 to 350 and 351 to 365. A larger
    // ROP_SHOWN would make the blocks overlap.
    for (int i = 0; i < ROP_SHOWN; i++) {
        SetDlgItemText(hDlg, 321 + i, RopResults[0][i]);
        SetDlgItemText(hDlg, 336 + i, RopResults[1][i]);
        SetDlgItemText(hDlg, 351 + i, RopResults[2][i]);
    }
    return TRUE;
}
