// Dialog 888, the dialog Dialogue Boxes creates, shows and destroys: no
// title, saved bits under it, and eighteen controls of every common kind
// (two list boxes share one place). Positions and sizes are dialog units.
#include "dialog_items.h"
#include "tallix_resources.h"

std::vector<PmDialogTemplate> TallixTestDialogs() {
    PmDialogTemplate d;
    d.id = 888;
    d.style = WS_SAVEBITS | WS_CLIPSIBLINGS | FS_DLGBORDER | FS_NOBYTEALIGN;  // 0x14000090
    d.frame_flags = FCF_DLGBORDER;
    d.x = 96, d.y = 11, d.cx = 209, d.cy = 194;
    d.items = {
        {WC_BUTTON, "F1=HELP", 257, 0x80020100, 10, 39, 55, 14},
        {WC_LISTBOX, "", 258, 0x80000000, 113, 157, 70, 22},
        {WC_BUTTON, "Go", 266, 0x80020400, 142, 7, 47, 20},
        {WC_BUTTON, "Pointers", 262, 0x80020004, 10, 71, 56, 12},
        {WC_STATIC, "#559", 270, 0x80010004, 135, 98, 16, 32},
        {WC_STATIC, "Hello", 268, 0x80010001, 95, 111, 26, 9},
        {WC_STATIC, "Boys", 269, 0x80010001, 95, 94, 26, 8},
        {WC_STATIC, "and", 271, 0x80010001, 95, 76, 26, 8},
        {WC_STATIC, "Girls", 272, 0x80010001, 95, 58, 26, 8},
        {WC_BUTTON, "On Your Mark", 256, 0x80020000, 29, 7, 97, 14},
        {WC_BUTTON, "Icons", 261, 0x80020003, 10, 97, 56, 12},
        {WC_BUTTON, "Windows", 274, 0x80020003, 10, 120, 56, 12},
        {WC_BUTTON, "Rather Be Fishing", 275, 0x80020001, 5, 141, 92, 12},
        {WC_BUTTON, "Beginner", 276, 0x80020001, 5, 157, 92, 12},
        {WC_BUTTON, "Power User", 277, 0x80020001, 5, 171, 92, 12},
        {WC_LISTBOX, "", 278, 0x80000000, 113, 157, 70, 22},
        {WC_STATIC, "D I A L O G U E    C E N T R A L", 279, 0x80010101, 3, 183, 203, 8},
        {WC_STATIC, "Text", 280, 0x80010008, 85, 34, 96, 104},
    };
    return {d};
}
