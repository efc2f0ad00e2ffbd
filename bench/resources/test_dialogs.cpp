// Dialog templates shown by the test families: "TestDlg", the dialog the
// Dialogue Boxes test opens and closes.
#include "bench_resources.h"

// Builds one popup dialog with a caption and fifteen buttons, statics and an icon, and returns it
// as a one-element list. The list is made anew on each call, so a caller gets its own copy.
std::vector<DialogResource> BenchTestDialogs() {
    // Values go in positionally: name, style, x, y, width, height and caption, then per item
    // class, text, id, style and rectangle. Swapping two numbers still compiles, so check the
    // order when editing.
    return {
        {"TestDlg", 0x80C00000, 96, 28, 182, 102, "D I A L O G U E    C E N T R A L",
         {
             {"BUTTON", "F1=HELP", 257, 0x50010000, 3, 22, 72, 14},
             {"BUTTON", "Go", 266, 0x50010001, 3, 39, 72, 14},
             {"BUTTON", "Pointers", 262, 0x50010009, 5, 60, 56, 12},
             {"STATIC", "Hello", 268, 0x50020000, 88, 54, 26, 9},
             {"STATIC", "Boys", 269, 0x50020000, 88, 40, 26, 8},
             {"STATIC", "and", 271, 0x50020000, 88, 26, 26, 8},
             {"STATIC", "Girls", 272, 0x50020000, 88, 14, 26, 8},
             {"BUTTON", "On Your Mark", 256, 0x50010000, 3, 3, 72, 14},
             {"BUTTON", "Icons", 261, 0x50010004, 5, 72, 56, 12},
             {"BUTTON", "Windows", 274, 0x50010004, 5, 84, 56, 12},
             {"BUTTON", "Rather Be Fishing", 275, 0x50010002, 88, 69, 78, 12},
             {"BUTTON", "Beginner", 276, 0x50010002, 131, 88, 46, 12},
             {"BUTTON", "Power User", 277, 0x50010002, 69, 88, 57, 12},
             {"STATIC", "Text", 280, 0x50020007, 81, 4, 96, 80},
             {"STATIC", "HiResBenchIcon", -1, 0x50020003, 123, 12, 45, 51},
         }},
    };
}
