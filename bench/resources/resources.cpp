// bench's resource table: the menu, the accelerators, the string table and
// the pictures (XBM data drawn by images/draw.py), plus the dialog templates
// of the other resource files.
#include <windows.h>

#include "bench_resources.h"

#include "images/BenchCursor.xbm"
#include "images/BenchCursor_mask.xbm"
#include "images/BigKelvaneLogo.xbm"
#include "images/HiresBenchIcon.xbm"
#include "images/HiresBenchIcon_mask.xbm"
#include "images/KelvaneLogo.xbm"
#include "images/LoResBenchIcon.xbm"
#include "images/LoResBenchIcon_mask.xbm"
#include "images/ORLLogo.xbm"
#include "images/SmallKelvaneLogo.xbm"
#include "images/StopWatch.xbm"

// One constant table is built on the first call of ProgramResources and handed out by reference
// from then on. BuildTable collects the menu, accelerators and strings from the functions here,
// moves in the dialog templates of three other functions and wraps the picture data. Menu ids are
// the command numbers that key the section and timing tables, so they must change together. The
// macro pastes the picture's name: XBM(StopWatch) uses StopWatch_width, StopWatch_height and
// StopWatch_bits.
#define XBM(name) XbmImage{name##_width, name##_height, name##_bits}

namespace {

MenuTemplateItem Item(const char* text, WORD id) { return MenuTemplateItem{text, id, 0, {}}; }
// A popup carries id 0 and MF_POPUP, and only its children have commands. The list is taken by
// value so that it can be moved into the item.
MenuTemplateItem Popup(const char* text, std::vector<MenuTemplateItem> items) {
    return MenuTemplateItem{text, 0, MF_POPUP, std::move(items)};
}

// Within a popup the ids share their remainder by 16, which is the popup's position from 0: Lines,
// the third, has 18, 34, 50, 66 and 82, all with remainder 2. The recorder also takes test names
// from these texts, without the & marks, so "S&creen/Memory" is recorded as "Screen/Memory".
MenuResource BenchMenu() {
    return MenuResource{
        "BenchMenu",
        {
            Popup("&BitBlt", {Item("A&lignment", 16), Item("&Overlap", 32), Item("&ROP's", 48),
                              Item("S&creen/Memory", 80), Item("&All", 96)}),
            Popup("&Curves", {Item("P&artial Arcs", 17), Item("F&ull Arcs", 33), Item("&All", 81)}),
            Popup("&Lines", {Item("&Single Lines", 18), Item("&PolyLines", 34), Item("All &Directions", 50),
                             Item("&Wide Lines", 66), Item("&All", 82)}),
            Popup("&Polygons", {Item("A&lternate Fill", 19), Item("&Winding Fill", 35), Item("&All", 51)}),
            Popup("&Rectangles", {Item("&Boxes", 20), Item("&Random", 36), Item("&Patterns", 52),
                                  Item("&All", 68)}),
            Popup("&Text", {Item("&Image Fonts", 21), Item("&Background Mix", 69), Item("&Greyed Text", 53),
                            Item("&Mixed Fonts", 37), Item("&All", 101)}),
            Popup("&Misc", {Item("Set/Query &Current Position", 22), Item("S&tretch", 54),
                            Item("&Image Data", 70), Item("&All", 86)}),
            Popup("&User Interface", {Item("&Dialogue Boxes", 39), Item("&Rubber Banding", 55),
                                      Item("&Scroll Window", 71), Item("C&lear Window", 87), Item("&All", 103)}),
            Popup("Cl&ipping", {Item("&Region Clipping", 40)}),
            Popup("&Options", {Item("&System Information\t^I", 41), Item("&Modify Options\t^M", 25),
                               Item("&Run All Tests\t^R", 57), Item("&Demo mode\t^D", 73)}),
            Item("&Help=F1", 112),
        },
    };
}

// Each entry is key, command, flags, and the command must equal the id of the menu item it stands
// for. F1 has no character code, so it needs FVIRTKEY.
AccelResource BenchAccels() {
    // The Ctrl entries match the control characters; each is listed twice.
    return AccelResource{
        "Bench_Accels",
        {
            {4, 73, 0}, {4, 73, 0},     // ^D Demo mode
            {9, 41, 0}, {9, 41, 0},     // ^I System Information
            {18, 57, 0}, {18, 57, 0},   // ^R Run All Tests
            {13, 25, 0}, {13, 25, 0},   // ^M Modify Options
            {VK_F1, 112, FVIRTKEY},     // F1 Help
        },
    };
}

// Strings 1004 to 1006 are one message split into lines, so a new wording has to be spread over
// the three ids.
std::vector<StringResource> BenchStrings() {
    return {
        {1000, "                          KelvaneLabs Benchmark Help"},
        {1001, ""},
        {1002, ""},
        {1003, ""},
        {1004, "The help file, BENCH.HLP could not be found.  Copy the file BENCH.HLP"},
        {1005, "from you KelvaneLabs Benchmarks release disk into the directory which "},
        {1006, "contains BENCH.EXE."},
    };
}

ResourceTable BuildTable() {
    ResourceTable t;
    t.menus.push_back(BenchMenu());
    t.accelerators.push_back(BenchAccels());
    // The part functions run in this order, which is also the order of the dialogs in the table.
    // Each returned vector lives until its inner loop ends, so its elements can be moved out
    // instead of copied.
    for (auto* part : {&BenchShellDialogs, &BenchTimingDialogs, &BenchTestDialogs})
        for (auto& d : (*part)()) t.dialogs.push_back(std::move(d));
    t.strings = BenchStrings();
    t.bitmaps = {
        {"StopWatch", XBM(StopWatch)},
        {"KelvaneLogo", XBM(KelvaneLogo)},
        {"ORLLogo", XBM(ORLLogo)},
        {"SmallKelvaneLogo", XBM(SmallKelvaneLogo)},
        {"BigKelvaneLogo", XBM(BigKelvaneLogo)},
    };
    t.icons = {
        {"HiresBenchIcon", XBM(HiresBenchIcon), XBM(HiresBenchIcon_mask)},
        {"LoResBenchIcon", XBM(LoResBenchIcon), XBM(LoResBenchIcon_mask)},
    };
    t.cursors = {
        {"BenchCursor", XBM(BenchCursor), XBM(BenchCursor_mask), 16, 16},
    };
    return t;
}

}  // namespace

// The local static is built once, on the first call, and lives until the program exits, so callers
// may keep the reference and pointers into the table.
const ResourceTable& ProgramResources() {
    static const ResourceTable table = BuildTable();
    return table;
}
