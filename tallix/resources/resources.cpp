// tallix's resource registry: the pictures (XBM data drawn by
// images/draw.py), the menu, the accelerator table and the dialog
// templates of the other resource files, all by number.
#include "images/Bitmap500.xbm"
#include "images/Bitmap558.xbm"
#include "images/Bitmap559.xbm"
#include "images/Bitmap560.xbm"
#include "images/Bitmap561.xbm"
#include "images/Bitmap562.xbm"
#include "images/Icon556.xbm"
#include "images/Icon556_mask.xbm"
#include "images/Icon557.xbm"
#include "images/Icon557_mask.xbm"
#include "images/Pointer1.xbm"
#include "images/Pointer1_mask.xbm"
#include "images/Pointer555.xbm"
#include "images/Pointer555_mask.xbm"
#include "tallix_resources.h"

#define XBM(name)                                \
    PmImage {                                    \
        name##_width, name##_height, name##_bits \
    }

namespace {

PmResourceTable BuildTable() {
    PmResourceTable t;
    t.bitmaps = {
        {500, XBM(Bitmap500), nullptr},  // the BitBlt tests' source, 64 x 64
        {558, XBM(Bitmap558), nullptr},  // about box, right
        {559, XBM(Bitmap559), nullptr},  // the test dialog's picture, 50 x 99
        {560, XBM(Bitmap560), nullptr},  // about box, left
        {561, XBM(Bitmap561), nullptr},  // the large logo, 215 x 291
        {562, XBM(Bitmap562), nullptr},  // the small logo, 87 x 116
    };
    t.pointers = {
        {1, XBM(Pointer1), XBM(Pointer1_mask), 0, 0},          // the frame's icon
        {555, XBM(Pointer555), XBM(Pointer555_mask), 16, 16},  // shown while a test runs
        {556, XBM(Icon556), XBM(Icon556_mask), 0, 0},          // result dialogs, right
        {557, XBM(Icon557), XBM(Icon557_mask), 0, 0},          // result dialogs, left
    };
    t.menus = TallixMenus();
    t.accels = TallixAccelTables();
    for (auto* part : {&TallixShellDialogs, &TallixResultDialogs, &TallixTestDialogs})
        for (auto& d : (*part)()) t.dialogs.push_back(std::move(d));
    return t;
}

}  // namespace

const PmResourceTable& PmProgramResources() {
    static const PmResourceTable table = BuildTable();
    return table;
}
