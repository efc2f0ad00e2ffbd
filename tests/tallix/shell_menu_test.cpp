// The menu a user chooses from: every item of menu 1 with its text and
// command, every test command on exactly one item, and each item, chosen
// through the script's menu verb, running the tests it names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../shared/measurements_csv.h"
#include "pm/pm_resources.h"
#include "shell_program.h"

namespace {

struct MenuEntry {
    const char* submenu;  // as the resource spells it, with its '~'
    const char* text;
    int command;
    std::vector<int> runs;  // the test commands the item runs, in order; empty: not a test
};

const std::vector<MenuEntry> kTallixMenu = {
    {"~BitBlt", "A~lignment", 16, {16}},
    {"~BitBlt", "~Overlap", 32, {32}},
    {"~BitBlt", "~ROP's", 48, {48}},
    {"~BitBlt", "S~creen/Memory", 80, {80}},
    {"~BitBlt", "~All", 96, {16, 32, 48, 80}},
    {"~Curves", "P~artial Arcs", 17, {17}},
    {"~Curves", "F~ull Arcs", 33, {33}},
    {"~Curves", "Poly~Splines", 49, {49}},
    {"~Curves", "Poly~Fillet", 65, {65}},
    {"~Curves", "~All", 81, {17, 33, 49, 65}},
    {"~Lines", "~Single Lines", 18, {18}},
    {"~Lines", "~PolyLines", 34, {34}},
    {"~Lines", "All ~Directions", 50, {50}},
    {"~Lines", "~Wide Lines", 66, {66}},
    {"~Lines", "~All", 82, {18, 34, 50, 66}},
    {"~Polygons", "A~lternate Fill", 19, {19}},
    {"~Polygons", "~Winding Fill", 35, {35}},
    {"~Polygons", "~All", 51, {19, 35}},
    {"~Rectangles", "~Boxes", 20, {20}},
    {"~Rectangles", "~Random", 36, {36}},
    {"~Rectangles", "~Patterns", 52, {52}},
    {"~Rectangles", "~All", 68, {20, 36, 52}},
    {"~Text", "~Image Fonts", 21, {21}},
    {"~Text", "~Background Mix", 69, {69}},
    {"~Text", "~Extended Text", 85, {85}},
    {"~Text", "~Greyed Text", 53, {53}},
    {"~Text", "~Mixed Fonts", 37, {37}},
    {"~Text", "~All", 101, {21, 37, 53, 69, 85}},
    {"~Misc", "Set/Query ~Current Position", 22, {22}},
    {"~Misc", "~Markers", 38, {38}},
    {"~Misc", "S~tretch", 54, {54}},
    {"~Misc", "~Image Data", 70, {70}},
    {"~Misc", "~All", 86, {22, 38, 54, 70}},
    {"~User Interface", "~Menus", 23, {23}},
    {"~User Interface", "~Dialogue Boxes", 39, {39}},
    {"~User Interface", "~Rubber Banding", 55, {55}},
    {"~User Interface", "~Scroll Window", 71, {71}},
    {"~User Interface", "C~lear Window", 87, {87}},
    {"~User Interface", "~All", 103, {23, 39, 55, 71, 87}},
    {"Cl~ipping", "~Complex Clipping", 24, {24}},
    {"Cl~ipping", "~Region Clipping", 40, {40}},
    {"Cl~ipping", "~All", 56, {24, 40}},
    {"~Options", "~System Information\t^I", 25, {}},
    {"~Options", "~Modify Options\t^M", 41, {}},
    {"~Options", "~Run All Tests\t^R", 57, {}},
    {"~Options", "~Demo Mode\t^D", 73, {}},
};

// The text the script's menu verb names: no '~', nothing from the tab on.
std::string Shown(const char* text) {
    std::string s;
    for (const char* p = text; *p && *p != '\t'; p++)
        if (*p != '~') s += *p;
    return s;
}

TEST(TallixMenu, EveryItemHasItsTextAndCommandAndEveryTestOneItem) {
    const PmMenuTemplate* menu = nullptr;
    for (const PmMenuTemplate& m : PmProgramResources().menus)
        if (m.id == 1) menu = &m;
    ASSERT_NE(menu, nullptr);

    std::vector<MenuEntry> found;
    int family = 0;
    for (const PmMenuItem& top : menu->items) {
        // The submenus carry the family numbers and send nothing.
        EXPECT_EQ(top.id, family++) << top.text;
        EXPECT_NE(top.style & MIS_SUBMENU, 0) << top.text;
        for (const PmMenuItem& item : top.submenu)
            found.push_back({top.text, item.text ? item.text : "", item.id, {}});
    }
    EXPECT_EQ(family, 10);
    ASSERT_EQ(found.size(), kTallixMenu.size());
    for (size_t i = 0; i < found.size(); i++) {
        EXPECT_STREQ(found[i].submenu, kTallixMenu[i].submenu) << i;
        EXPECT_STREQ(found[i].text, kTallixMenu[i].text) << kTallixMenu[i].submenu;
        EXPECT_EQ(found[i].command, kTallixMenu[i].command) << Shown(kTallixMenu[i].text);
    }
    // The 33 test commands, each on one item only.
    std::map<int, int> items;
    for (const MenuEntry& e : found) items[e.command]++;
    for (const MenuEntry& e : kTallixMenu)
        if (e.runs.size() == 1) {
            EXPECT_EQ(items[e.runs[0]], 1) << e.runs[0];
        }
}

TEST(TallixMenu, ChoosingEachItemRunsTheTestsItNames) {
    std::string script = "wait idle\n";
    std::vector<int> expected;
    for (const MenuEntry& e : kTallixMenu) {
        if (e.runs.empty()) continue;
        script += "menu \"" + Shown(e.submenu) + "\" \"" + Shown(e.text) + "\"\nwait idle\n";
        expected.insert(expected.end(), e.runs.begin(), e.runs.end());
    }
    script +=
        "menu \"Options\" \"Modify Options\"\nwait dialog \"#41\"\nclick \"ESC=Cancel\"\n"
        "wait idle\nquit\n";
    TallixRun run = RunTallix(script, {"--measure=."});
    if (!run.started) GTEST_SKIP() << "no tallix executable";
    ASSERT_EQ(run.status, 0) << run.log;
    ASSERT_TRUE(run.Has("measurements.csv")) << run.log;
    EXPECT_EQ(CommandsInOrder(ParseMeasurements(run.File("measurements.csv"))), expected);
    // The options dialog has no title: its capture is named by its template, 41.
    int options = 0;
    for (const std::string& s : run.screenshots)
        options += s.size() > 7 && s.substr(s.size() - 7) == "-41.png";
    EXPECT_EQ(options, 1) << "Modify Options did not open its dialog";
}

}  // namespace
