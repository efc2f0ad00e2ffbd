// The button's press machine and automatic checks, without windows.
#include "ui/button.h"

#include <gtest/gtest.h>

#include "recording_host.h"

using ui::Button;
using ui::MouseIn;
using ui::Role;

namespace {

// Drives ui::Button through a RecordingHost and checks two things: the button's own state (pushed,
// tracking, check) and the words the host logged, joined in the order they came. Presses go in
// through the Mouse helper or key(), while the check tests call click() and set_check() directly.
// Each test builds its own objects, so no log carries over; within a test the log keeps growing,
// and a later expectation covers all steps since the start.
const ui::Rect kBox{0, 0, 60, 20};

// The box is fixed to kBox, so a test picks inside or outside by the point alone: (20, 5) is
// inside, (100, 10) and (-1, 10) are not.
void Mouse(Button& b, RecordingHost& h, MouseIn::Kind k, int x, int y) {
    b.mouse(h, {k, {x, y}}, kBox);
}

}  // namespace

TEST(Button, PressInsideReleaseInsideClicksOnce) {
    Button b(Role::Push, false, false);
    RecordingHost h;
    Mouse(b, h, MouseIn::Down, 10, 10);
    EXPECT_TRUE(b.pushed());
    Mouse(b, h, MouseIn::Move, 100, 10);  // dragged out: up again
    EXPECT_FALSE(b.pushed());
    Mouse(b, h, MouseIn::Move, 20, 5);  // back in: down again
    EXPECT_TRUE(b.pushed());
    Mouse(b, h, MouseIn::Up, 20, 5);
    EXPECT_FALSE(b.pushed());
    // The moves out and back log nothing, and the capture is given up before the click is
    // reported.
    EXPECT_EQ(h.joined(), "focus capture release clicked");
}

TEST(Button, ReleasedOutsideDoesNotClick) {
    Button b(Role::Push, false, false);
    RecordingHost h;
    Mouse(b, h, MouseIn::Down, 10, 10);
    Mouse(b, h, MouseIn::Move, -1, 10);
    // The capture must be released even though no click follows.
    Mouse(b, h, MouseIn::Up, -1, 10);
    EXPECT_EQ(h.joined(), "focus capture release");
}

TEST(Button, GoneWhenTakingTheFocusStopsThePress) {
    Button b(Role::Push, false, false);
    RecordingHost h;
    // The press has to end right after the focus request: no capture is taken and tracking stays
    // off.
    h.focus_ok = false;
    Mouse(b, h, MouseIn::Down, 10, 10);
    EXPECT_EQ(h.joined(), "focus");
    EXPECT_FALSE(b.tracking());
}

TEST(Button, LosingTheFocusWhilePressedLetsGo) {
    Button b(Role::Check, true, false);
    RecordingHost h;
    Mouse(b, h, MouseIn::Down, 10, 10);
    // Letting go here gives up the capture without a click, so the automatic box keeps check 0.
    b.set_focus(h, false);
    EXPECT_FALSE(b.pushed());
    Mouse(b, h, MouseIn::Up, 10, 10);  // no longer tracking: nothing
    EXPECT_EQ(h.joined(), "focus capture release");
    EXPECT_EQ(b.check(), 0);
}

TEST(Button, SpaceBarPressesOnReleaseOnly) {
    Button b(Role::Push, false, false);
    RecordingHost h;
    b.key(h, {ui::Key::Space});
    EXPECT_TRUE(b.pushed());
    EXPECT_TRUE(h.log.empty());
    ui::KeyIn up{ui::Key::Space};
    up.release = true;
    b.key(h, up);
    EXPECT_EQ(h.joined(), "clicked");
    b.key(h, up);  // a release without a press does nothing
    EXPECT_EQ(h.joined(), "clicked");
}

TEST(Button, ClicksStepTheCheckOfEachKind) {
    struct Case {
        Role role;
        bool automatic, three;
        // Starting from 0, a two-state automatic box toggles and a three-state one runs 1, 2, 0.
        // An automatic radio button stays at 1 and asks for its group to be cleared before each
        // click notice, even when already checked. Without automatic the check is left to the
        // owner, and just the notice goes out.
        std::vector<int> checks;  // after each of three clicks
        const char* log;
    } cases[] = {
        {Role::Check, true, false, {1, 0, 1}, "clicked clicked clicked"},
        {Role::Check, true, true, {1, 2, 0}, "clicked clicked clicked"},
        {Role::Check, false, false, {0, 0, 0}, "clicked clicked clicked"},
        {Role::Radio,
         true,
         false,
         {1, 1, 1},
         "clear-group clicked clear-group clicked clear-group clicked"},
        {Role::Radio, false, false, {0, 0, 0}, "clicked clicked clicked"},
        {Role::Push, false, false, {0, 0, 0}, "clicked clicked clicked"},
    };
    for (const Case& c : cases) {
        Button b(c.role, c.automatic, c.three);
        RecordingHost h;
        for (int i = 0; i < 3; ++i) {
            b.click(h);
            EXPECT_EQ(b.check(), c.checks[i])
                << "role " << int(c.role) << " auto " << c.automatic << " click " << i;
        }
        EXPECT_EQ(h.joined(), c.log) << "role " << int(c.role);
    }
}

TEST(Button, OnlyCheckBoxesAndRadioButtonsTakeACheck) {
    Button push(Role::Push, false, false), group(Role::GroupBox, false, false),
        check(Role::Check, false, false);
    EXPECT_FALSE(push.set_check(1));
    EXPECT_FALSE(group.set_check(1));
    EXPECT_TRUE(check.set_check(1));
    EXPECT_FALSE(check.set_check(1));  // no change
    EXPECT_FALSE(check.set_check(7));  // out of range means checked: no change
    // The result tells whether the check changed. The value 2 is taken even though this box was
    // built without the third state.
    EXPECT_TRUE(check.set_check(2));
    EXPECT_EQ(check.check(), 2);
}

TEST(Button, GroupBoxesIgnoreTheMouse) {
    Button b(Role::GroupBox, false, false);
    RecordingHost h;
    Mouse(b, h, MouseIn::Down, 10, 10);
    Mouse(b, h, MouseIn::Up, 10, 10);
    EXPECT_TRUE(h.log.empty());
}
