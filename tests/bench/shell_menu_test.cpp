// The menu a user chooses from: every item of "BenchMenu" with its text and
// command, every test command on exactly one item, and each item, chosen
// through the script's menu verb, running the test it names.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../shared/measurements_csv.h"
#include "shell/bench.h"
#include "shell_program.h"

namespace {

struct MenuEntry {
    const char* dropDown;  // as the resource spells it, with its '&'
    const char* text;
    WORD command;
    std::vector<int> runs;  // the test commands the item runs, in order; empty: not a test
};

const std::vector<MenuEntry> kBenchMenu = {
    {"&BitBlt", "A&lignment", 16, {16}},
    {"&BitBlt", "&Overlap", 32, {32}},
    {"&BitBlt", "&ROP's", 48, {48}},
    {"&BitBlt", "S&creen/Memory", 80, {80}},
    {"&BitBlt", "&All", 96, {16, 32, 48, 80}},
    {"&Curves", "P&artial Arcs", 17, {17}},
    {"&Curves", "F&ull Arcs", 33, {33}},
    {"&Curves", "&All", 81, {17, 33}},
    {"&Lines", "&Single Lines", 18, {18}},
    {"&Lines", "&PolyLines", 34, {34}},
    {"&Lines", "All &Directions", 50, {50}},
    {"&Lines", "&Wide Lines", 66, {66}},
    {"&Lines", "&All", 82, {18, 34, 50, 66}},
    {"&Polygons", "A&lternate Fill", 19, {19}},
    {"&Polygons", "&Winding Fill", 35, {35}},
    {"&Polygons", "&All", 51, {19, 35}},
    {"&Rectangles", "&Boxes", 20, {20}},
    {"&Rectangles", "&Random", 36, {36}},
    {"&Rectangles", "&Patterns", 52, {52}},
    {"&Rectangles", "&All", 68, {20, 36, 52}},
    {"&Text", "&Image Fonts", 21, {21}},
    {"&Text", "&Background Mix", 69, {69}},
    {"&Text", "&Greyed Text", 53, {53}},
    {"&Text", "&Mixed Fonts", 37, {37}},
    {"&Text", "&All", 101, {21, 69, 53, 37}},
    {"&Misc", "Set/Query &Current Position", 22, {22}},
    {"&Misc", "S&tretch", 54, {54}},
    {"&Misc", "&Image Data", 70, {70}},
    {"&Misc", "&All", 86, {22, 54, 70}},
    {"&User Interface", "&Dialogue Boxes", 39, {39}},
    {"&User Interface", "&Rubber Banding", 55, {55}},
    {"&User Interface", "&Scroll Window", 71, {71}},
    {"&User Interface", "C&lear Window", 87, {87}},
    {"&User Interface", "&All", 103, {39, 55, 71, 87}},
    {"Cl&ipping", "&Region Clipping", 40, {40}},
    {"&Options", "&System Information\t^I", 41, {}},
    {"&Options", "&Modify Options\t^M", 25, {}},
    {"&Options", "&Run All Tests\t^R", 57, {}},
    {"&Options", "&Demo mode\t^D", 73, {}},
};

// The text the script's menu verb names: no '&', nothing from the tab on.
std::string Shown(const char* text) {
    std::string s;
    for (const char* p = text; *p && *p != '\t'; p++)
        if (*p != '&') s += *p;
    return s;
}

TEST(BenchMenu, EveryItemHasItsTextAndCommandAndEveryTestOneItem) {
    const MenuResource* menu = nullptr;
    for (const MenuResource& m : ProgramResources().menus)
        if (m.id.name && std::string(m.id.name) == "BenchMenu") menu = &m;
    ASSERT_NE(menu, nullptr);

    std::vector<MenuEntry> found;
    const MenuTemplateItem* last = nullptr;
    for (const MenuTemplateItem& top : menu->items) {
        last = &top;
        for (const MenuTemplateItem& item : top.popup)
            found.push_back({top.text, item.text ? item.text : "", item.id, {}});
    }
    ASSERT_EQ(found.size(), kBenchMenu.size());
    for (size_t i = 0; i < found.size(); i++) {
        EXPECT_STREQ(found[i].dropDown, kBenchMenu[i].dropDown) << i;
        EXPECT_STREQ(found[i].text, kBenchMenu[i].text) << kBenchMenu[i].dropDown;
        EXPECT_EQ(found[i].command, kBenchMenu[i].command) << Shown(kBenchMenu[i].text);
    }
    // Help is the bar's own last item, with no drop-down.
    ASSERT_NE(last, nullptr);
    EXPECT_STREQ(last->text, "&Help=F1");
    EXPECT_EQ(last->id, 112);
    EXPECT_TRUE(last->popup.empty());

    // The 27 test commands, each on one item only.
    std::map<int, int> items;
    for (const MenuEntry& e : found) items[e.command]++;
    for (const MenuEntry& e : kBenchMenu)
        if (e.runs.size() == 1) {
            EXPECT_EQ(items[e.runs[0]], 1) << e.runs[0];
        }
}

TEST(BenchMenu, ChoosingEachItemRunsTheTestsItNames) {
    std::string script = "wait idle\n";
    std::vector<int> expected;
    for (const MenuEntry& e : kBenchMenu) {
        if (e.runs.empty()) continue;
        script += "menu \"" + Shown(e.dropDown) + "\" \"" + Shown(e.text) + "\"\nwait idle\n";
        expected.insert(expected.end(), e.runs.begin(), e.runs.end());
    }
    // Modify Options opens its dialog; Cancel leaves the options alone.
    script +=
        "menu \"Options\" \"Modify Options\"\nwait dialog \"Modify Options\"\n"
        "click \"ESC=Cancel\"\nwait idle\nquit\n";

    BenchRunSpec spec;
    spec.profile = "[Bench]\nSpreadSheet=0\nDialogs=0\nMultiplier=1\n";
    spec.script = script;
    spec.args = {"--auto-dismiss", "--measure=."};
    spec.keepDir = true;
    BenchRun run = RunBench(spec);
    if (!run.started) GTEST_SKIP() << "no bench executable";
    std::ifstream f(run.dir + "/measurements.csv");
    std::stringstream csv;
    csv << f.rdbuf();
    EXPECT_EQ(system(("rm -rf '" + run.dir + "'").c_str()), 0);

    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(CommandsInOrder(ParseMeasurements(csv.str())), expected);
    bool options = false;
    for (const std::string& s : run.screenshots)
        options |= s.find("Modify-Options") != std::string::npos;
    EXPECT_TRUE(options) << "Modify Options did not open its dialog";
}

}  // namespace
