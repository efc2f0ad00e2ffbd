// The dialog manager's keys over tables of controls, without windows.
#include "ui/dialog_nav.h"

#include <gtest/gtest.h>

#include <vector>

using ui::DialogAction;
using ui::Key;
using ui::NavItem;
using ui::Role;

namespace {

// Checks the dialog keyboard rules as plain functions over a vector of NavItem, with no host and
// no windows. Dialog() builds one table that the tests share in shape but copy for themselves, so
// a test can disable an entry or alter its wants freely. Positions passed in and expected back are
// indexes into that table, with -1 for none; ids matter just for index_of_id. The walking
// functions are tested first, then dialog_key, which answers with an action for the caller to
// carry out.
NavItem Item(Role r, int id, bool tab, bool group, char mn = 0) {
    NavItem n;
    n.role = r;
    n.id = id;
    n.tab_stop = tab;
    n.group = group;
    n.mnemonic = mn;
    return n;
}

// A label, an edit, a group of three automatic radio buttons (the middle
// one disabled), a check box, OK (default) and Cancel.
std::vector<NavItem> Dialog() {
    // A true group flag opens a group that runs up to the next such flag, which gives 0-1, 2-4, 5
    // and 6-7. Inserting an entry shifts the indexes that the tests expect.
    std::vector<NavItem> v = {
        Item(Role::Label, -1, false, true, 'n'),   // 0 "&Name:"
        Item(Role::Edit, 10, true, false),         // 1
        Item(Role::Radio, 20, true, true, 'a'),    // 2
        Item(Role::Radio, 21, false, false, 'b'),  // 3 (disabled)
        Item(Role::Radio, 22, false, false, 'c'),  // 4
        Item(Role::Check, 30, true, true, 's'),    // 5
        Item(Role::Default, 1, true, true),        // 6 OK
        Item(Role::Push, 2, true, false, 'x'),     // 7 Cancel
    };
    // Being automatic is what makes an arrow key press the radio button it lands on, not just
    // focus it.
    for (int i : {2, 3, 4}) v[i].automatic = true;
    v[3].enabled = false;
    // With these wants the edit keeps plain letters and arrows, so a mnemonic reaches the dialog
    // from there just with Alt.
    v[1].wants = ui::kWantsChars | ui::kWantsArrows;
    return v;
}

ui::KeyIn K(Key k, bool shift = false) {
    ui::KeyIn in{k};
    in.shift = shift;
    return in;
}
ui::KeyIn Ch(char c, bool alt = false) {
    ui::KeyIn in{Key::Char, c};
    in.alt = alt;
    return in;
}

}  // namespace

TEST(DialogNav, TabAndGroupsWalkInTemplateOrder) {
    std::vector<NavItem> d = Dialog();
    // Entry 0 is a label and no tab stop, so the first focus falls on the edit.
    EXPECT_EQ(ui::first_focus(d), 1);
    struct Case {
        int from;
        bool back;
        // Tab ignores groups and goes by tab_stop: from 2 it passes 3 and 4 and lands on 5. From 7
        // it wraps to 1, as the label at 0 is no stop. From -1 it enters at the first stop, or at
        // the last when going back.
        int tab;    // next_tab
        // Moving in a group needs no tab stop but skips disabled entries: back from 2 wraps to 4,
        // forward from 7 wraps to 6.
        int group;  // next_in_group
    } cases[] = {
        {1, false, 2, 0},                      // the label before the edit shares its group
        {2, false, 5, 4},                      // skips the disabled radio button
        {4, false, 5, 2},                      // wraps within the group
        {2, true, 1, 4},    {7, false, 1, 6},  // wraps round the dialog
        {-1, false, 1, -1}, {-1, true, 7, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::next_tab(d, c.from, c.back), c.tab)
            << "from " << c.from << " back " << c.back;
        // With no starting entry there is no group, so the -1 in that column is a filler and is
        // not checked.
        if (c.from >= 0) {
            EXPECT_EQ(ui::next_in_group(d, c.from, c.back), c.group) << "from " << c.from;
        }
    }
    // The pair is first and last index, both included; a disabled entry still belongs to its
    // group.
    EXPECT_EQ(ui::group_of(d, 3), std::make_pair(2, 4));
    EXPECT_EQ(ui::group_of(d, 7), std::make_pair(6, 7));
}

TEST(DialogNav, KeysAnswerWithWhatTheDialogDoes) {
    std::vector<NavItem> d = Dialog();
    struct Case {
        const char* what;
        int focus;
        ui::KeyIn key;
        DialogAction::Kind kind;
        int index;
        // Set when the control that gets the focus is to be pressed as well.
        bool press;
    } cases[] = {
        {"tab", 1, K(Key::Tab), DialogAction::Focus, 2, false},
        {"shift tab", 2, K(Key::Tab, true), DialogAction::Focus, 1, false},
        {"down onto an auto radio checks it", 2, K(Key::Down), DialogAction::Focus, 4, true},
        {"arrows alone in a group", 5, K(Key::Down), DialogAction::Swallow, -1, false},
        {"the edit keeps its arrows", 1, K(Key::Left), DialogAction::Pass, -1, false},
        {"enter: the dialog's default", 2, K(Key::Enter), DialogAction::Default, 6, false},
        {"enter on a push button presses it", 7, K(Key::Enter), DialogAction::Default, 7, false},
        {"escape", 1, K(Key::Escape), DialogAction::Cancel, -1, false},
        {"mnemonic of a check box presses it", 2, Ch('S'), DialogAction::Focus, 5, true},
        {"a label's mnemonic focuses what follows", 5, Ch('n'), DialogAction::Focus, 1, false},
        {"the edit takes letters", 1, Ch('s'), DialogAction::Pass, -1, false},
        {"unless with Alt", 1, Ch('s', true), DialogAction::Focus, 5, true},
        {"a disabled control's mnemonic", 1, Ch('b', true), DialogAction::Pass, -1, false},
        {"no such mnemonic", 5, Ch('q'), DialogAction::Pass, -1, false},
    };
    for (const Case& c : cases) {
        // The last argument is the index of the dialog's default button. Enter answers with it
        // unless the focus is on a push button, as at 7, which then takes its place.
        DialogAction a = ui::dialog_key(d, c.focus, c.key, 6);
        EXPECT_EQ(a.kind, c.kind) << c.what;
        if (c.kind == DialogAction::Focus || c.kind == DialogAction::Default) {
            EXPECT_EQ(a.index, c.index) << c.what;
        }
        EXPECT_EQ(a.press, c.press) << c.what;
    }
}

TEST(DialogNav, DisabledDefaultButtonBeepsAndTheFocusedPushButtonShowsAsDefault) {
    std::vector<NavItem> d = Dialog();
    d[6].enabled = false;
    EXPECT_EQ(ui::dialog_key(d, 1, K(Key::Enter), 6).kind, DialogAction::Beep);
    EXPECT_EQ(ui::shown_default(d, 7, 6), 7);
    // The edit is no push button, so the mark stays on 6, even while that button is disabled.
    EXPECT_EQ(ui::shown_default(d, 1, 6), 6);
    EXPECT_EQ(ui::index_of_id(d, 30), 5);
    EXPECT_EQ(ui::index_of_id(d, 99), -1);
}

TEST(DialogNav, AControlThatWantsEverythingKeepsEnterAndTab) {
    std::vector<NavItem> d = Dialog();
    // This replaces the wants set by Dialog(). Escape still cancels, whatever the control asks
    // for.
    d[1].wants = ui::kWantsAllKeys | ui::kWantsTab;
    EXPECT_EQ(ui::dialog_key(d, 1, K(Key::Enter), 6).kind, DialogAction::Pass);
    EXPECT_EQ(ui::dialog_key(d, 1, K(Key::Tab), 6).kind, DialogAction::Pass);
    EXPECT_EQ(ui::dialog_key(d, 1, K(Key::Escape), 6).kind, DialogAction::Cancel);
}
