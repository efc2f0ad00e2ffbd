// Menu layout and tracking over a made-up bar, without windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raster/font.h"
#include "ui/menu_tracker.h"

namespace {

// The values are this test's own single bits, so flags can be combined; kBits tells the ui code
// which bit plays which part, and the grey bit fills its first two places.
constexpr uint32_t kGrey = 1, kSep = 2, kHelp = 4, kChecked = 8;
const ui::MenuBits kBits{kGrey, kGrey, kChecked, kSep, kHelp};

ui::MenuItem Item(const char* text, uint16_t id, uint32_t flags = 0, void* popup = nullptr) {
    ui::MenuItem it;
    it.text = text;
    it.id = id;
    it.flags = flags;
    it.popup = popup;
    return it;
}

// A window with "~File" (New, a separator, a greyed Save, Exit), "~Edit"
// (Undo) and a "~Quit" command on the bar, and a system menu (Close).
struct Host : ui::MenuHost {
    // The items of bar point at file and edit inside the same object, so a copied Host would still
    // lead to the menus of the original.
    ui::Menu bar, file, edit, sys;
    std::vector<std::string> log;
    bool system = true;
    Host() {
        // The tests use these positions: 0 is New, 1 the separator, 2 the greyed Save and 3 Exit.
        file.items = {Item("~New", 11), Item("", 0, kSep), Item("~Save", 12, kGrey),
                      Item("E~xit", 13)};
        edit.items = {Item("~Undo\tAlt+Bksp", 21)};
        sys.items = {Item("~Close", 99)};
        sys.system = true;
        bar.items = {Item("~File", 0, 0, &file), Item("~Edit", 0, 0, &edit),
                     Item("~Quit", 31, kHelp)};
    }
    ui::Menu* bar_menu() override { return &bar; }
    bool has_system_menu() override { return system; }
    // kSystem stands for the system menu and not for a place in bar.items, so it is tested before
    // indexing. For Quit the result is null, as Item() gives it no popup.
    ui::Menu* popup_of(int i) override {
        if (i == ui::kSystem) return &sys;
        return static_cast<ui::Menu*>(bar.items[i].popup);
    }
    ui::Rect bar_rect() override { return {20, 0, 300, 20}; }
    // Fixed boxes 60 wide, so the tracking tests can name points without knowing the font: File
    // spans 20 to 80, Edit 80 to 140.
    ui::Rect bar_item_rect(int i) override {
        if (i == ui::kSystem) return {0, 0, 20, 20};
        return {20 + 60 * i, 0, 80 + 60 * i, 20};
    }
    ui::Rect screen() override { return {0, 0, 640, 480}; }
    // A menu is logged by its first item's text, so each menu here needs at least one item.
    bool opening(ui::Menu& m, int) override {
        log.push_back("open " + m.items[0].text);
        return true;
    }
    void show_popup(ui::Menu&, const ui::Rect&) override {}
    void hide_popup(const ui::Rect&) override { log.push_back("close"); }
    void draw_popup(ui::Menu&, const ui::Rect&, int) override {}
    void draw_bar(bool) override {}
    // The index is used as it comes, so this relies on being called for a real item and not with
    // -1.
    void highlighted(ui::Menu& m, int i) override { log.push_back("hi " + m.items[i].text); }
};

const ui::Look& TestLook() {
    static const raster::Font font = raster::font_mapper().system_font();
    static ui::PmLook pm(font);
    return pm;  // '~' mnemonics
}

ui::KeyIn K(ui::Key k, char ch = 0) {
    return ui::KeyIn{k, ch};
}

}  // namespace

TEST(MenuTracker, KeysWalkTheBarAndChoose) {
    using ui::Key;
    struct Case {
        const char* what;
        std::vector<ui::KeyIn> keys;
        bool chose;
        // Compared only when chose is true; the 0 in the other rows is a filler.
        int id;
    } cases[] = {
        {"down opens File, enter takes New", {K(Key::Down), K(Key::Enter)}, true, 11},
        {"up wraps past the separator", {K(Key::Down), K(Key::Up), K(Key::Enter)}, true, 13},
        {"greyed items are not chosen", {K(Key::Down), K(Key::Down), K(Key::Enter)}, false, 0},
        {"right moves to Edit, open", {K(Key::Down), K(Key::Right), K(Key::Enter)}, true, 21},
        {"left from File reaches the system menu",
         {K(Key::Down), K(Key::Left), K(Key::Enter)},
         true,
         99},
        {"a mnemonic in the pull-down", {K(Key::Down), K(Key::Char, 'X')}, true, 13},
        {"a mnemonic on the bar: a command", {K(Key::Char, 'q')}, true, 31},
        {"escape closes, escape again leaves",
         {K(Key::Down), K(Key::Escape), K(Key::Escape)},
         false,
         0},
    };
    for (const Case& c : cases) {
        Host h;
        ui::MenuTracker t(h, TestLook(), kBits);
        // Each row starts with File selected on the bar. Down then opens it on New, and Up from
        // there wraps to Exit, id 13. A second Down instead skips the separator and lands on the
        // greyed Save, where Enter chooses nothing.
        t.select_bar(0, false);
        for (const ui::KeyIn& k : c.keys)
            if (!t.done()) t.key(k);
        EXPECT_EQ(t.chose(), c.chose) << c.what;
        if (c.chose) {
            EXPECT_EQ(t.chosen(), c.id) << c.what;
            // 99 is the id of Close, the one item of the system menu, so the id alone tells which
            // menu the choice must have come from.
            EXPECT_EQ(t.chose_system(), c.id == 99) << c.what;
        }
        // The row is picked out by the first word of its description, so rewording that text would
        // silently drop this check.
        if (std::string(c.what).find("escape") == 0) {
            EXPECT_TRUE(t.done()) << c.what;
        }
    }
}

TEST(MenuTracker, DragDownTheMenuAndReleaseOnAnItem) {
    Host h;
    ui::MenuTracker t(h, TestLook(), kBits);
    t.mouse(ui::MouseIn::Down, {30, 10});  // on File
    ASSERT_EQ(t.popup(), &h.file);
    ui::Rect r = t.popup_rect();
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 21);  // under the item
    // Item rects count from the pull-down's corner, so its left and top are added to get screen
    // points. They are read after the press, because Item() sets no rect and the opening has to
    // lay the menu out first.
    ui::Point on_exit{r.left + h.file.items[3].rect.left + 2, r.top + h.file.items[3].rect.top + 2};
    ui::Point on_sep{r.left + 4, r.top + h.file.items[1].rect.top + 1};
    t.mouse(ui::MouseIn::Move, on_sep);  // a separator highlights nothing
    EXPECT_EQ(t.selected(), -1);
    t.mouse(ui::MouseIn::Move, on_exit);
    EXPECT_EQ(t.selected(), 3);
    t.mouse(ui::MouseIn::Up, on_exit);
    EXPECT_TRUE(t.chose());
    EXPECT_EQ(t.chosen(), 13);
    // The whole log is compared, which also shows that the separator reported no highlight and
    // that hide_popup was not called.
    EXPECT_EQ(h.log, (std::vector<std::string>{"open ~New", "hi E~xit"}));
}

TEST(MenuTracker, AClickOutsideLeaves) {
    Host h;
    ui::MenuTracker t(h, TestLook(), kBits);
    t.select_bar(1, true);
    // The point is on the 640 x 480 screen but well outside the bar, which ends at 300 across and
    // 20 down.
    t.mouse(ui::MouseIn::Down, {600, 400});
    EXPECT_TRUE(t.done());
    EXPECT_FALSE(t.chose());
}

TEST(MenuLayout, BarRowsHelpAtTheRightAndPullDownSizes) {
    Host h;
    const ui::Look& look = TestLook();
    int rows = ui::layout_bar(h.bar, look, kBits, 4, 1000, 20, 18, true);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(h.bar.items[0].rect.left, 4);
    EXPECT_EQ(h.bar.items[0].rect.width(), look.width_of("File") + 2 * look.menu_bar_pad());
    EXPECT_EQ(h.bar.items[2].rect.right, 1000);  // the help item at the right end
    EXPECT_EQ(h.bar.items[1].rect.left, h.bar.items[0].rect.right);
    // Narrow: one item a row.
    int narrow = h.bar.items[0].rect.width() + 8;
    // The width comes from File's rect as the first call left it. The 8 spare pels are too few for
    // a second item, so three items take three rows.
    EXPECT_EQ(ui::layout_bar(h.bar, look, kBits, 4, 4 + narrow, 20, 18, false), 3);
    ui::Rect size = ui::popup_size(h.file, look, kBits);
    // Three text rows (New, Save, Exit), one separator, and a pel of border at the top and at the
    // bottom; the last item therefore ends one pel above the full height.
    EXPECT_EQ(size.height(), 3 * look.menu_item_height() + look.menu_separator_height() + 2);
    ui::layout_popup(h.file, look, kBits, size.width());
    EXPECT_EQ(h.file.items[1].rect.height(), look.menu_separator_height());
    EXPECT_EQ(h.file.items[3].rect.bottom, size.height() - 1);
    // A shortcut text widens the pull-down by a gap and its width.
    ui::Rect with_key = ui::popup_size(h.edit, look, kBits);
    EXPECT_EQ(with_key.width(), look.width_of("Undo", false) + look.width_of("Alt+Bksp", false) +
                                    6 * look.char_width() + 2);
    EXPECT_EQ(ui::find_item(h.file, "exit", '~', kBits), 3);
    // The separator's own text is empty, so a plain comparison of texts would have returned 1.
    EXPECT_EQ(ui::find_item(h.file, "", '~', kBits), -1);  // separators are never found
    EXPECT_EQ(ui::mnemonic_item(h.bar, 'E', '~'), 1);
}

// The PM look sets bar items half a character apart a side, so a bar of ten
// items on PM's default font fits a 640-pel screen; the Windows look keeps a
// character a side.
TEST(MenuLayout, APmBarOfTenItemsFitsOneRowAt640) {
    static const raster::Font font = raster::font_mapper().pm_default_font();
    ui::PmLook pm(font);
    ui::WinLook win(font, ui::kWhite, ui::kWhite);
    // Half a character is rounded up: a width of 7 gives 4.
    EXPECT_EQ(pm.menu_bar_pad(), (pm.char_width() + 1) / 2);
    EXPECT_EQ(win.menu_bar_pad(), win.char_width());
    ui::Menu bar;
    for (const char* s : {"~BitBlt", "~Curves", "~Lines", "~Polygons", "~Rectangles", "~Text",
                          "~Misc", "~User Interface", "~Clipping", "~Options"})
        bar.items.push_back({s, 0, 0, nullptr, {}});
    // With half a character a side, ten items spend about ten character widths on padding; a whole
    // character a side would spend twenty.
    EXPECT_EQ(ui::layout_bar(bar, pm, kBits, pm.char_width() / 2, 636, 0, 20, true), 1);
}
