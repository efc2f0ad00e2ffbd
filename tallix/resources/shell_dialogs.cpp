// Dialog templates of the shell: 41 Modify Options, 100 the about box and
// 101 the start-up box (code page 850, no title bars).
#include "dialog_items.h"
#include "tallix_resources.h"

namespace {

PmDialogTemplate ModifyOptions() {
    PmDialogTemplate d;
    d.id = 41;
    d.style = FS_DLGBORDER;
    d.frame_flags = FCF_DLGBORDER;
    d.x = 60, d.y = 40, d.cx = 168, d.cy = 154;
    d.items = {
        LText("Display Results", NO_ID, 8, 136, 68, 8),
        RadioButton("Yes", 262, 80, 135, 34, 10, WS_GROUP),
        RadioButton("No", 263, 120, 135, 34, 10),
        LText("File Output", NO_ID, 8, 122, 68, 8),
        RadioButton("Yes", 264, 80, 121, 34, 10, WS_GROUP),
        RadioButton("No", 265, 120, 121, 34, 10),
        GroupBox("File Options", 268, 4, 60, 160, 58, WS_DISABLED),
        RadioButton("Text ", 269, 10, 96, 44, 10, WS_GROUP | WS_DISABLED),
        RadioButton("Excel", 270, 60, 96, 44, 10, WS_DISABLED),
        RadioButton("Lotus", 271, 110, 96, 44, 10, WS_DISABLED),
        LText("File Name:", 273, 10, 82, 50, 8),
        EntryField(272, 64, 82, 92, 8, WS_DISABLED),
        LText("File Header:", 275, 10, 68, 50, 8),
        EntryField(274, 64, 68, 92, 8, WS_DISABLED),
        LText("Iteration Multiplier", NO_ID, 8, 46, 100, 8),
        RadioButton("1", 283, 8, 33, 26, 10, WS_GROUP),
        RadioButton("2", 284, 38, 33, 26, 10),
        RadioButton("3", 285, 68, 33, 26, 10),
        RadioButton("5", 286, 98, 33, 26, 10),
        RadioButton("10", 287, 128, 33, 30, 10),
        DefPushButton("OK", DID_OK, 16, 8, 52, 14),
        PushButton("ESC=Cancel", DID_CANCEL, 92, 8, 60, 14),
    };
    return d;
}

// The texts the about and start-up boxes share.
const PCSZ Company = "Kelvane Labs";
const PCSZ Product = "Presentation Manager Benchmark";
const PCSZ Address1 = "4 Meridian Court, Suite 210";
const PCSZ Address2 = "Ashby Falls, NH 03090";
const PCSZ Version = "Version 1.0";

// A bitmap static takes its bitmap's size (64 x 64 pels) from its top-left
// corner, which is up to 52 x 43 units where the cell is smallest (EGA):
// the bitmaps flank the address and version lines, which are narrower than
// the product line above them, and the box is wide enough for the widest
// of those lines between two bitmaps at every cell size.
PmDialogTemplate AboutBox() {
    PmDialogTemplate d;
    d.id = 100;
    d.style = FS_DLGBORDER;
    d.frame_flags = FCF_DLGBORDER;
    d.x = 34, d.y = 30, d.cx = 232, d.cy = 140;
    d.items = {
        Bitmap("#560", NO_ID, 6, 75, 52, 43),
        CText(Company, NO_ID, 20, 128, 192, 8),
        CText(Product, NO_ID, 20, 120, 192, 8),
        CText(Address1, NO_ID, 60, 110, 112, 8),
        CText(Address2, NO_ID, 60, 102, 112, 8),
        CText(Version, NO_ID, 60, 90, 112, 8),
        Bitmap("#558", NO_ID, 174, 75, 52, 43),
        CText("Developed for Kelvane Labs", NO_ID, 20, 54, 192, 8),
        CText("by", NO_ID, 20, 44, 192, 8),
        CText("Orlith, Inc. (ORL)", NO_ID, 20, 34, 192, 8),
        DefPushButton("OK", DID_OK, 96, 8, 40, 14),
    };
    return d;
}

// The middle of the start-up box stays free: its dialog procedure centres
// the logo window there. The large logo (291 pels high, shown where the
// cell is 16 pels) leaves 86 pels above and below it in a box of 232 units
// (464 pels): five lines of text above, three and the OK button below,
// each inside the border (4 pels, 2 units). The box is 12 units taller
// than it was first drawn: at 220 units the five upper lines cannot fit
// above the large logo.
PmDialogTemplate StartupBox() {
    PmDialogTemplate d;
    d.id = 101;
    d.style = FS_DLGBORDER | WS_VISIBLE;
    d.frame_flags = FCF_DLGBORDER;
    d.x = 50, d.y = 1, d.cx = 200, d.cy = 232;
    d.items = {
        CText(Company, NO_ID, 20, 222, 160, 8),
        CText(Product, NO_ID, 10, 214, 180, 8),
        CText(Address1, NO_ID, 20, 206, 160, 8),
        CText(Address2, NO_ID, 20, 198, 160, 8),
        CText(Version, NO_ID, 20, 190, 160, 8),
        CText("Developed for Kelvane Labs", NO_ID, 10, 34, 180, 8),
        CText("by", NO_ID, 20, 26, 160, 8),
        CText("Orlith, Inc. (ORL)", NO_ID, 20, 18, 160, 8),
        DefPushButton("OK", DID_OK, 80, 3, 40, 14),
    };
    return d;
}

}  // namespace

std::vector<PmDialogTemplate> TallixShellDialogs() {
    return {ModifyOptions(), AboutBox(), StartupBox()};
}
