// Menu 1 and accelerator table 1 (code page 850). The ten top-level entries
// carry the family numbers 0 to 9 as their ids and only open a submenu.
#include "tallix_resources.h"

namespace {

// Builds the program's menu and accelerator table as plain data. Item makes a command entry,
// Submenu makes an entry that carries a list of them, and the two public functions each wrap one
// finished template in a vector, which BuildTable puts into the resource registry. The menu and
// the key table are tied together only by command ids, so a menu choice and its key must carry the
// same number.
PmMenuItem Item(PCSZ text, USHORT id) {
    return PmMenuItem{text, id, MIS_TEXT, 0, {}};
}
PmMenuItem Submenu(PCSZ text, USHORT id, std::vector<PmMenuItem> items) {
    return PmMenuItem{text, id, MIS_TEXT | MIS_SUBMENU, 0, std::move(items)};
}

}  // namespace

std::vector<PmMenuTemplate> TallixMenus() {
    PmMenuTemplate menu;
    menu.id = 1;
    menu.codepage = 850;
    // The low four bits of each item's id repeat the id of its submenu, because DoCommand takes
    // the family of a test from command & 15. Wide Lines is 66 = 4 * 16 + 2 and so runs as family
    // 2, Lines; a new test item needs an id with the matching remainder.
    menu.items = {
        Submenu("~BitBlt", 0,
                {Item("A~lignment", 16), Item("~Overlap", 32), Item("~ROP's", 48),
                 Item("S~creen/Memory", 80), Item("~All", 96)}),
        Submenu("~Curves", 1,
                {Item("P~artial Arcs", 17), Item("F~ull Arcs", 33), Item("Poly~Splines", 49),
                 Item("Poly~Fillet", 65), Item("~All", 81)}),
        Submenu("~Lines", 2,
                {Item("~Single Lines", 18), Item("~PolyLines", 34), Item("All ~Directions", 50),
                 Item("~Wide Lines", 66), Item("~All", 82)}),
        Submenu("~Polygons", 3,
                {Item("A~lternate Fill", 19), Item("~Winding Fill", 35), Item("~All", 51)}),
        Submenu("~Rectangles", 4,
                {Item("~Boxes", 20), Item("~Random", 36), Item("~Patterns", 52), Item("~All", 68)}),
        Submenu("~Text", 5,
                {Item("~Image Fonts", 21), Item("~Background Mix", 69), Item("~Extended Text", 85),
                 Item("~Greyed Text", 53), Item("~Mixed Fonts", 37), Item("~All", 101)}),
        Submenu("~Misc", 6,
                {Item("Set/Query ~Current Position", 22), Item("~Markers", 38),
                 Item("S~tretch", 54), Item("~Image Data", 70), Item("~All", 86)}),
        Submenu("~User Interface", 7,
                {Item("~Menus", 23), Item("~Dialogue Boxes", 39), Item("~Rubber Banding", 55),
                 Item("~Scroll Window", 71), Item("C~lear Window", 87), Item("~All", 103)}),
        Submenu("Cl~ipping", 8,
                {Item("~Complex Clipping", 24), Item("~Region Clipping", 40), Item("~All", 56)}),
        Submenu("~Options", 9,
                {Item("~System Information\t^I", 25), Item("~Modify Options\t^M", 41),
                 Item("~Run All Tests\t^R", 57), Item("~Demo Mode\t^D", 73)}),
    };
    return {menu};
}

std::vector<PmAccelTable> TallixAccelTables() {
    // Character keys with Control; the table lists each entry twice.
    const USHORT fs = AF_CHAR | AF_CONTROL;
    PmAccelTable table;
    table.id = 1;
    table.codepage = 850;
    // The ^R after the tab in a menu text only shows the key; the entry here makes it work.
    // Control+R gives 57, the id of Run All Tests, so renumbering an Options item means changing
    // its entries here too.
    table.entries = {
        {fs, 'R', 57}, {fs, 'M', 41}, {fs, 'I', 25}, {fs, 'D', 73},
        {fs, 'R', 57}, {fs, 'M', 41}, {fs, 'I', 25}, {fs, 'D', 73},
    };
    return {table};
}
