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

PmDialogTemplate AboutBox() {
    PmDialogTemplate d;
    d.id = 100;
    d.style = FS_DLGBORDER;
    d.frame_flags = FCF_DLGBORDER;
    d.x = 50, d.y = 30, d.cx = 200, d.cy = 140;
    d.items = {
        Bitmap("#560", NO_ID, 4, 76, 32, 32),
        CText(Company, NO_ID, 40, 122, 120, 8),
        CText(Product, NO_ID, 30, 112, 140, 8),
        CText(Address1, NO_ID, 40, 102, 120, 8),
        CText(Address2, NO_ID, 40, 92, 120, 8),
        CText(Version, NO_ID, 40, 80, 120, 8),
        Bitmap("#558", NO_ID, 164, 76, 32, 32),
        CText("Developed for Kelvane Labs", NO_ID, 30, 54, 140, 8),
        CText("by", NO_ID, 40, 44, 120, 8),
        CText("Orlith, Inc. (ORL)", NO_ID, 40, 34, 120, 8),
        DefPushButton("OK", DID_OK, 80, 8, 40, 14),
    };
    return d;
}

// The middle of the start-up box stays free: its dialog procedure puts the
// logo window there.
PmDialogTemplate StartupBox() {
    PmDialogTemplate d;
    d.id = 101;
    d.style = FS_DLGBORDER | WS_VISIBLE;
    d.frame_flags = FCF_DLGBORDER;
    d.x = 50, d.y = 10, d.cx = 200, d.cy = 220;
    // The texts keep to the top and bottom edges (the top one's cell meets
    // the box's edge): the large logo (291 pels high) leaves little more
    // than a fifth of the box above and below it.
    d.items = {
        CText(Company, NO_ID, 30, 212, 140, 8),
        CText(Product, NO_ID, 20, 204, 160, 8),
        CText(Address1, NO_ID, 30, 196, 140, 8),
        CText(Address2, NO_ID, 30, 188, 140, 8),
        CText(Version, NO_ID, 30, 180, 140, 8),
        CText("Developed for Kelvane Labs", NO_ID, 20, 30, 160, 8),
        CText("by", NO_ID, 30, 22, 140, 8),
        CText("Orlith, Inc. (ORL)", NO_ID, 30, 14, 140, 8),
        DefPushButton("OK", DID_OK, 80, 1, 40, 12),
    };
    return d;
}

}  // namespace

std::vector<PmDialogTemplate> TallixShellDialogs() {
    return {ModifyOptions(), AboutBox(), StartupBox()};
}
