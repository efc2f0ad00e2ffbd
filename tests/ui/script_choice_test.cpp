// What scripts and the robot pick, over tables of controls.
#include "ui/script_choice.h"

#include <gtest/gtest.h>

#include <vector>

using ui::ControlView;
using ui::Role;
using ui::Target;

namespace {

Target Text(const char* t) {
    return Target{-1, t, {}};
}
Target Id(int id) {
    return Target{id, {}, {}};
}

// The options dialog's kind: two "Yes" buttons, a label, a hidden button.
std::vector<ControlView> Controls() {
    return {
        {Role::Label, 100, "&Yes"},
        {Role::Radio, 263, "&Yes"},
        {Role::Radio, 264, "Y&es "},
        {Role::Push, 2, "ESC=Cancel"},
        {Role::Default, 1, "OK", true, false},
        {Role::Push, 5, "Hidden", false},
    };
}

}  // namespace

TEST(ScriptChoice, ClickByTextTakesButtonsOnlyAndByIdAnyControl) {
    std::vector<ControlView> c = Controls();
    struct Case {
        Target t;
        int index;
    } cases[] = {
        {Text("Yes"), 1},          // the first button; the label does not count
        {Text("yes"), 1},          // case ignored
        {Text("esc=cancel "), 3},  // trailing spaces ignored
        {Id(264), 2},              // the second "Yes"
        {Id(100), 0},              // by id a label too
        {Text("Hidden"), -1},      // not shown
        {Id(999), -1},
        {Text("No"), -1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ui::find_control(c, k.t, '&'), k.index) << ui::describe(k.t);
}

Target Capture(const char* name) {
    Target t;
    t.capture = name;
    return t;
}

TEST(ScriptChoice, DialogsByCaptionIdOrCaptureNameAndTheRobotsButton) {
    struct Case {
        const char* caption;
        int id;
        const char* name;
        Target t;
        bool match;
    } cases[] = {
        {"Modify Options", 41, "41", Text("modify options"), true},
        {"", 41, "41", Id(41), true},
        {"Modify Options", 41, "41", Id(42), false},
        {"Modify", -1, "", Text("Modify Options"), false},
        // By the name in the capture's file: the template name of an
        // untitled dialog, else the caption as the file spells it.
        {"", -1, "StartupBox", Capture("StartupBox"), true},
        {"", -1, "StartupBox", Capture("startupbox"), true},
        {"", -1, "StartupBox", Text("StartupBox"), false},  // a quoted text is a caption
        {"", -1, "AboutBox", Capture("StartupBox"), false},
        {"Image Fonts", 21, "21", Capture("Image-Fonts"), true},
        {"Image Fonts", 21, "21", Capture("21"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::dialog_matches(c.caption, c.id, c.name, c.t), c.match)
            << c.caption << " / " << c.name << " named " << ui::describe(c.t);
    std::vector<ControlView> c = Controls();
    EXPECT_EQ(ui::robot_choice(c, {1, 1, 2, 6}), 3);  // OK is disabled: Cancel
    EXPECT_EQ(ui::robot_choice(c, {7, 6}), -1);
}

TEST(ScriptChoice, CaptureNamesCarryNoSpacesAndFallBackToTheId) {
    EXPECT_EQ(ui::capture_name(5, "SRCCOPY Bitblts", "41"), "005-SRCCOPY-Bitblts.png");
    EXPECT_EQ(ui::capture_name(1, "", "StartupBox"), "001-StartupBox.png");
    EXPECT_EQ(ui::capture_name(12, "", "41"), "012-41.png");
    EXPECT_EQ(ui::capture_name(3, "a/b: c?", ""), "003-a_b_-c_.png");
    EXPECT_EQ(ui::capture_name(5, "Box & Lines(all) [64x64]", ""), "005-Box-_-Lines_all_-_64x64_.png");
    EXPECT_EQ(ui::capture_name(4, "  ", ""), "004-dialog.png");
    EXPECT_EQ(ui::describe(Id(264)), "#264");
    EXPECT_EQ(ui::describe(Text("OK")), "\"OK\"");
}
