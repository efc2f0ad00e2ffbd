// Dialog templates of the shell: the start-up box, the About box, the help
// box and the Modify Options dialog.
#include "bench_resources.h"
#include "dialog_items.h"

// The four templates are built into one vector, which BuildTable moves into the program's resource
// table. An entry holds the name, window style, position and size, caption and items. Code that
// opens a dialog or reaches a control does so by name and id, so those must change on both sides
// together. NO_ID is shared by many items, so an item that has to be found by id needs a number of
// its own.
#define NO_ID (-1)

// The order of the items in a template is also the Tab order of its controls, so moving a line
// changes how the keyboard walks through the dialog.
std::vector<DialogResource> BenchShellDialogs() {
    std::vector<DialogResource> d;

    // The style has no WS_CAPTION, so there is no title bar and the caption is nullptr. OK is the
    // default button, so Enter presses it.
    d.push_back({"StartupBox", WS_POPUP | WS_DLGFRAME, 46, 3, 223, 205, nullptr,
                 {
                     CText("Kelvane Labs", NO_ID, 1, 1, 220, 8),
                     CText("Windows Benchmark", NO_ID, 1, 10, 220, 8),
                     CText("2200 Research Pkwy", 107, 1, 18, 220, 8),
                     CText("Ravenfield 04471", 108, 1, 26, 220, 8),
                     CText("Version 1.1", NO_ID, 1, 158, 220, 8),
                     CText("Developed for Kelvane Labs by", NO_ID, 1, 166, 220, 8),
                     CText("Orlith, Inc. (ORL)", NO_ID, 1, 175, 220, 8),
                     DefPushButton("OK", IDOK, 95, 186, 32, 14),
                 }});

    // Ids need to be unique only within one dialog: 107 is used here and in StartupBox.
    d.push_back({"AboutBox", WS_POPUP | WS_DLGFRAME, 47, 28, 221, 131, nullptr,
                 {
                     CText("Kelvane Labs", NO_ID, 1, 5, 219, 8),
                     CText("Windows Benchmark", NO_ID, 1, 15, 219, 8),
                     CText("2200 Research Pkwy", 107, 0, 25, 220, 8),
                     CText("Ravenfield 04471", 400, 0, 35, 220, 8),
                     CText("Version 1.1", 401, 75, 60, 66, 8),
                     CText("Developed for Kelvane Labs", NO_ID, 1, 80, 219, 8),
                     CText("by", NO_ID, 1, 90, 219, 8),
                     CText("Orlith, Inc. (ORL)", NO_ID, 1, 100, 219, 8),
                     DefPushButton("OK", IDOK, 95, 113, 32, 14),
                 }});

    // The list box has no helper, so its item is written out in full. Its style lacks LBS_NOTIFY,
    // so it sends the dialog no message when the selection changes.
    d.push_back({"HelpBox", WS_POPUP | WS_CAPTION, 27, 32, 302, 139, "HELP",
                 {
                     {"LISTBOX", "", 2000, DLG_CHILD | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 4, 3, 293,
                      105},
                     DefPushButton("OK", IDOK, 113, 117, 90, 14),
                 }});

    // The radio buttons do not check themselves, so the dialog procedure must keep one marked in
    // each set. The format buttons 269 to 271 follow the order of the SpreadSheet flavours 1 to 3.
    // The multiplier ids are consecutive but their values are not: 282 to 286 stand for 1, 2, 3, 5
    // and 10, so the value cannot be had by subtracting a constant. Esc arrives as IDCANCEL, the
    // same as the Cancel button.
    d.push_back({"ModifyOptions", WS_POPUP | WS_CAPTION, 73, 21, 168, 154, "Modify Options",
                 {
                     LText("Display Results", NO_ID, 9, 10, 68, 8),
                     RadioButton("Yes", 263, 99, 10, 28, 12),
                     RadioButton("No", 262, 129, 10, 28, 12),
                     LText("File Output", NO_ID, 9, 25, 68, 8),
                     RadioButton("Yes", 267, 99, 25, 28, 12),
                     RadioButton("No", 266, 129, 25, 28, 12),
                     GroupBox("File Options", 268, 9, 38, 148, 65),
                     RadioButton("Text ", 269, 22, 51, 35, 12),
                     RadioButton("Excel", 270, 61, 51, 40, 12),
                     RadioButton("Lotus", 271, 106, 51, 40, 12),
                     LText("File Name:", 273, 13, 66, 42, 8),
                     EditText(272, ES_LEFT | ES_AUTOHSCROLL, 73, 66, 75, 12),
                     LText("File Header:", 275, 13, 78, 55, 10),
                     EditText(274, ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL, 73, 80, 75, 20),
                     LText("Iteration Multiplier", NO_ID, 12, 107, 90, 8),
                     RadioButton("1", 282, 12, 116, 28, 12),
                     RadioButton("2", 283, 42, 116, 28, 12),
                     RadioButton("3", 284, 72, 116, 28, 12),
                     RadioButton("5", 285, 102, 116, 28, 12),
                     RadioButton("10", 286, 133, 115, 28, 12),
                     DefPushButton("OK", IDOK, 55, 135, 45, 14),
                     PushButton("ESC=Cancel", IDCANCEL, 110, 135, 45, 14),
                     AutoCheckBox("Save", 388, 11, 137, 28, 12),
                 }});
    return d;
}
