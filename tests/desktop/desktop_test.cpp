// The window-system core: visible regions, exposure and paint order, the
// queue's filters and priorities, timers, save-bits and the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "desktop/desktop.h"
#include "desktop/pointer.h"
#include "desktop/queue.h"

using desktop::Desktop;
using desktop::Node;
using raster::Rect;
using raster::Region;

namespace {

// Fills in both rectangles and the visible flag before attaching, so the node joins the tree
// complete. Coordinates are screen coordinates for children too, and border is taken off all four
// sides to get the client area.
void Place(Desktop& d, Node& n, Node* parent, Rect frame, int border = 0) {
    n.frame = frame;
    n.client = Rect{frame.left + border, frame.top + border, frame.right - border, frame.bottom - border};
    n.visible = true;
    d.attach(n, parent);
}

}  // namespace

TEST(Desktop, VisibleRegionsExcludeWindowsInFrontAndChildren) {
    Desktop d({0, 0, 640, 480});
    Node back, front, child;
    Place(d, back, nullptr, {0, 0, 300, 300}, 5);
    Place(d, front, nullptr, {200, 200, 400, 400});  // attached later: in front
    Place(d, child, &back, {-50, 100, 100, 150});   // sticks out of its parent
    // With false the region covers the client area, here {5, 5, 295, 295}; with true it covers the
    // frame as well, which is why (2, 2) changes its answer below.
    Region v = d.visible_region(back, false);
    EXPECT_FALSE(v.contains(raster::Point{250, 250}));  // under the front window
    EXPECT_FALSE(v.contains(raster::Point{50, 120}));   // the child's
    EXPECT_TRUE(v.contains(raster::Point{50, 50}));
    EXPECT_FALSE(v.contains(raster::Point{2, 2}));      // frame, not client
    EXPECT_TRUE(d.visible_region(back, true).contains(raster::Point{2, 2}));
    // The child's own frame starts at x = -50, but the parent's client area starts at 5, so the
    // left edge is cut there while the other three stay.
    Region c = d.visible_region(child, false);
    EXPECT_EQ(c.bounds(), (Rect{5, 100, 100, 150}));   // clipped to the parent's client area
    d.raise(back);
    EXPECT_TRUE(d.visible_region(back, false).contains(raster::Point{250, 250}));
    d.set_visible(back, false);
    EXPECT_TRUE(d.visible_region(child, false).empty());  // hidden with its parent
}

TEST(Desktop, HidingExposesWhatWasCoveredToTheWindowsBelow) {
    Desktop d({0, 0, 640, 480});
    Region background;
    d.paint_background = [&](const Region& r) { background.unite(r); };
    Node back, front;
    Place(d, back, nullptr, {0, 0, 300, 300});
    Place(d, front, nullptr, {200, 200, 400, 400});
    // Attaching can leave update regions behind. Clearing them means that what is found after the
    // hide comes from the hide alone.
    d.validate_all(back);
    d.validate_all(front);
    d.set_visible(front, false);
    EXPECT_EQ(back.update.bounds(), (Rect{200, 200, 300, 300}));
    // The front window's square less the corner that lies over back: an L shape that no window
    // covers, so it falls to the background callback. The callback has been collecting since
    // before the windows were attached, so stray painting outside the L would fail the comparison
    // too.
    Region expect_bg(Rect{200, 200, 400, 400});
    expect_bg.subtract(Region(Rect{200, 200, 300, 300}));
    EXPECT_TRUE(background == expect_bg);
    EXPECT_EQ(d.next_to_paint(), &back);
    d.validate_all(back);
    EXPECT_EQ(d.next_to_paint(), nullptr);
}

TEST(Desktop, MovingRepaintsOldAndNewPlacesAndCarriesTheUpdateRegion) {
    Desktop d({0, 0, 640, 480});
    Node back, w;
    Place(d, back, nullptr, {0, 0, 640, 480});
    Place(d, w, nullptr, {10, 10, 60, 60});
    d.validate_all(back);
    d.validate_all(w);
    // The frame flags are cleared separately from the update regions, so both windows start the
    // move with nothing pending.
    w.frame_dirty = back.frame_dirty = false;
    // A move of 100 to the right, with equal frame and client rectangles. The old place is
    // uncovered and goes to back; (120, 20) is now under w, so back must not be asked to paint it.
    d.set_rects(w, {110, 10, 160, 60}, {110, 10, 160, 60});
    EXPECT_TRUE(back.update.contains(Rect{10, 10, 60, 60}));
    EXPECT_FALSE(back.update.contains(raster::Point{120, 20}));
    EXPECT_TRUE(w.update.contains(Rect{110, 10, 160, 60}));
    // Parents are asked before children, front windows before those behind.
    Node c;
    Place(d, c, &w, {120, 20, 130, 30});
    d.invalidate_client(c, true);
    // w still has the update region from its move, so it comes before its child c, whose turn
    // comes once w is validated.
    EXPECT_EQ(d.next_to_paint(), &w);
    d.validate_all(w);
    EXPECT_EQ(d.next_to_paint(), &c);
}

TEST(Desktop, ChildrenWithoutSiblingClippingShareTheirPixels) {
    Desktop d({0, 0, 640, 480});
    Node dlg, frame, button, clipped;
    Place(d, dlg, nullptr, {0, 0, 300, 300});
    // Children in template order: each behind the ones made before it.
    button.frame = button.client = {20, 20, 60, 40};
    button.visible = true;
    d.attach(button, &dlg, Desktop::Place::back);
    frame.frame = frame.client = {10, 10, 100, 100};
    frame.visible = true;
    // With this off, siblings in front are not cut out of the node's visible region, so it may
    // draw over them.
    frame.clip_siblings = false;
    d.attach(frame, &dlg, Desktop::Place::back);
    clipped.frame = clipped.client = {10, 10, 100, 100};
    clipped.visible = true;
    d.attach(clipped, &dlg, Desktop::Place::back);
    EXPECT_EQ(dlg.children.front(), &button);
    EXPECT_TRUE(d.visible_region(frame, false).contains(raster::Point{30, 30}));     // under the button
    EXPECT_FALSE(d.visible_region(clipped, false).contains(raster::Point{30, 30}));  // its style clips
    // (50, 50) lies below the button, whose bottom is 40, but inside frame. A sibling that does
    // not clip itself still cuts those behind it that do.
    EXPECT_FALSE(d.visible_region(clipped, false).contains(raster::Point{50, 50}));  // nor over the frame
    // Exposure reaches every child that shows part of it, the parent only
    // what no child covers.
    for (Node* n : {&dlg, &frame, &button, &clipped}) d.validate_all(*n);
    // Each child gets its overlap with the exposed square: the button's {20, 20, 60, 40} is cut to
    // a right edge of 50.
    d.expose(Region(Rect{0, 0, 50, 50}));
    EXPECT_TRUE(button.update.contains(Rect{20, 20, 50, 40}));
    EXPECT_TRUE(frame.update.contains(Rect{10, 10, 50, 50}));
    EXPECT_FALSE(dlg.update.contains(raster::Point{30, 30}));
    EXPECT_TRUE(dlg.update.contains(raster::Point{5, 5}));
    // Hiding the frame exposes what it could draw over, the button included.
    for (Node* n : {&dlg, &frame, &button, &clipped}) d.validate_all(*n);
    d.set_visible(frame, false);
    EXPECT_TRUE(button.update.contains(Rect{20, 20, 60, 40}));
}

TEST(Queue, PostedBeforeInputAndFiltersLeaveTheRestQueued) {
    Desktop d({0, 0, 100, 100});
    Node a, b;
    Place(d, a, nullptr, {0, 0, 10, 10});
    Place(d, b, nullptr, {0, 0, 10, 10});
    desktop::Queue q(d);
    q.post_input({&a, 0x100, 'A'});
    q.post({&b, 0x111, 1});
    q.post({&a, 0x111, 2});
    desktop::Message m;
    // Unfiltered, the messages posted after the key still come before it.
    ASSERT_TRUE(q.get({}, false, m));
    EXPECT_EQ(m.msg, 0x111u);
    EXPECT_EQ(m.wparam, 1u);
    desktop::Filter keys{&a, 0x100, 0x108};
    ASSERT_TRUE(q.get(keys, true, m));
    EXPECT_EQ(m.msg, 0x100u);
    EXPECT_FALSE(q.get(keys, true, m));
    ASSERT_TRUE(q.get({}, false, m));  // peek leaves it
    EXPECT_EQ(m.wparam, 1u);
    ASSERT_TRUE(q.get({&a}, true, m));
    EXPECT_EQ(m.wparam, 2u);
    q.purge(&b);
    EXPECT_TRUE(q.empty());
}

TEST(Queue, TimersFireWhenDueOnceAndRearm) {
    Desktop d({0, 0, 100, 100});
    Node a;
    Place(d, a, nullptr, {0, 0, 10, 10});
    desktop::Queue q(d);
    // Set at 5000 with an interval of 1000, the timer is due at 6000, so 5999 is one millisecond
    // early.
    q.set_timer(&a, 89, 5000, 1000, nullptr);
    desktop::Timer t;
    EXPECT_FALSE(q.due_timer({}, 0x113, 5999, false, true, t));
    EXPECT_TRUE(q.due_timer({}, 0x113, 5999, true, false, t));  // idle mode: at once
    // The early idle answer has not moved the deadline: from 5000 there are still 1000 ms to go.
    EXPECT_EQ(q.next_timer_in(5000), 1000);
    // Many intervals have passed by 20000, but they give one firing, and a second request at the
    // same time gets nothing.
    ASSERT_TRUE(q.due_timer({}, 0x113, 20000, false, true, t));
    EXPECT_EQ(t.id, 89u);
    EXPECT_FALSE(q.due_timer({}, 0x113, 20000, false, true, t));  // no backlog
    // The timer's message 0x113 lies outside the range 0x100 to 0x108, so the filter holds it back
    // however late it is.
    EXPECT_FALSE(q.due_timer({nullptr, 0x100, 0x108}, 0x113, 30000, false, true, t));
    EXPECT_TRUE(q.kill_timer(&a, 89));
    EXPECT_FALSE(q.has_timers());
}

TEST(Pointer, DrawingAndHidingRestoresTheScreen) {
    raster::Surface s(64, 64, raster::Format::Xrgb32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) s.set_pixel(x, y, static_cast<raster::Pixel>(x * 64 + y));
    // Every pixel has its own value, x * 64 + y, so one restored to the wrong place is noticed.
    // The copy keeps the original while s is drawn on.
    raster::Surface before = s.clone();
    desktop::Pointer p;
    p.set_screen(&s, {raster::Format::Xrgb32, nullptr});
    p.set_shape(&desktop::arrow_pointer());
    p.move_to({60, 60});  // partly off the screen
    p.draw();
    EXPECT_EQ(s.pixel(60, 60), 0u);  // the arrow's black tip at the hot spot
    p.move_to({10, 10});             // moves while shown
    // Moving a shown pointer must put back what lay under the old position before it appears at
    // the new one.
    EXPECT_EQ(s.pixel(60, 60), before.pixel(60, 60));
    p.hide();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(s.pixel(x, y), before.pixel(x, y)) << x << "," << y;
    desktop::SavedBits bits = desktop::save_bits(s, {50, 50, 80, 80});
    // The saved rectangle is cut to the 64 x 64 surface, so bits taken near the edge hold only
    // pixels that exist.
    EXPECT_EQ(bits.rect, (Rect{50, 50, 64, 64}));
    s.set_pixel(55, 55, 1);
    desktop::restore_bits(s, bits);
    EXPECT_EQ(s.pixel(55, 55), before.pixel(55, 55));
}

// The background of an update region is erased when anyone asked for it,
// and only then: a later invalidate without erase keeps the pending one,
// and validating everything drops it.
TEST(Desktop, EraseFollowsTheUpdateRegion) {
    enum Op { Erase, NoErase, ValidatePart, ValidateAll, ValidateRegion };
    struct Case {
        const char* what;
        std::vector<Op> ops;
        bool erase, empty;
    } cases[] = {
        {"invalidate with erase", {Erase}, true, false},
        {"invalidate without erase", {NoErase}, false, false},
        {"without erase after with", {Erase, NoErase}, true, false},
        {"with erase after without", {NoErase, Erase}, true, false},
        {"part validated", {Erase, ValidatePart}, true, false},
        {"the whole region validated", {Erase, ValidateRegion}, false, true},
        {"everything validated", {Erase, ValidateAll}, false, true},
        {"invalidated again after validation, without erase",
         {Erase, ValidateAll, NoErase},
         false,
         false},
    };
    for (const Case& c : cases) {
        Desktop d({0, 0, 100, 100});
        Node n;
        Place(d, n, nullptr, {10, 10, 60, 60});
        d.validate_all(n);
        for (Op op : c.ops) {
            switch (op) {
                case Erase:
                    d.invalidate(n, Region(Rect{10, 10, 30, 30}), true);
                    break;
                case NoErase:
                    d.invalidate(n, Region(Rect{20, 20, 40, 40}), false);
                    break;
                case ValidatePart:
                    d.validate(n, Region(Rect{10, 10, 15, 15}));
                    break;
                case ValidateAll:
                    d.validate_all(n);
                    break;
                case ValidateRegion:
                    d.validate(n, Region(Rect{0, 0, 100, 100}));
                    break;
            }
        }
        EXPECT_EQ(n.erase, c.erase) << c.what;
        EXPECT_EQ(n.update.empty(), c.empty) << c.what;
    }
}

// Raising a window brings the popups it owns along, in front of it and in
// their own order; windows it does not own stay behind.
TEST(Desktop, OwnedPopupsStayInFrontOfTheirRaisedOwner) {
    Desktop d({0, 0, 100, 100});
    Node owner, first, second, other;
    Place(d, owner, nullptr, {0, 0, 50, 50});
    Place(d, first, nullptr, {10, 10, 20, 20});
    Place(d, second, nullptr, {15, 15, 25, 25});
    Place(d, other, nullptr, {5, 5, 60, 60});
    first.owner = second.owner = &owner;
    // Front to back before: other, second, first, owner.
    d.raise(owner);
    const std::vector<Node*>& z = d.root().children;
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], &second);
    EXPECT_EQ(z[1], &first);
    EXPECT_EQ(z[2], &owner);
    EXPECT_EQ(z[3], &other);
}
