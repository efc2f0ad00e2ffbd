// The list box model and scroll-bar zones, without windows.
#include "ui/list.h"

#include <gtest/gtest.h>

#include "recording_host.h"

namespace {

ui::ListModel List(std::initializer_list<const char*> items) {
    ui::ListModel l;
    // Passing false appends, so each item's index is its place in the braces, which the tests
    // below count on.
    for (const char* s : items) l.add(s, false);
    return l;
}

}  // namespace

TEST(List, SortedAddsAndTheSelectionFollowsInsertsAndDeletes) {
    ui::ListModel l;
    // The order ignores case: by byte value "courier" would come last, after "Tms Rmn".
    for (const char* s : {"Tms Rmn", "courier", "Helv", "System"}) l.add(s, true);
    EXPECT_EQ(l.items, (std::vector<std::string>{"courier", "Helv", "System", "Tms Rmn"}));
    l.sel = 2;
    l.insert(0, "Arial");
    EXPECT_EQ(l.sel, 3);
    // An insert at or before the selected row moves it down with its item;
    // one after it leaves it; with nothing selected nothing is.
    struct Insert {
        int sel, at, after;
    } inserts[] = {{2, 0, 3}, {2, 2, 3}, {2, 3, 2}, {-1, 0, -1}, {0, 0, 1}};
    for (const Insert& c : inserts) {
        ui::ListModel m = List({"a", "b", "c", "d"});
        m.sel = c.sel;
        m.insert(c.at, "new");
        EXPECT_EQ(m.sel, c.after) << "selection " << c.sel << ", insert at " << c.at;
    }
    l.insert(-1, "Zapf");  // -1: at the end
    EXPECT_EQ(l.items.back(), "Zapf");
    // Removing a row above the selection moves it up from 3 to 2, so it stays on "System"; erasing
    // that row itself then leaves nothing selected.
    l.erase(0);
    EXPECT_EQ(l.sel, 2);
    l.erase(2);
    EXPECT_EQ(l.sel, -1);
    EXPECT_FALSE(l.erase(99));
    // The items are now courier, Helv, Tms Rmn, Zapf. The search ignores case and starts after the
    // given index, so -1 covers the list from its first row.
    EXPECT_EQ(l.find_prefix(-1, "he"), 1);
    EXPECT_EQ(l.find_prefix(1, "he"), 1);  // wraps round to itself
    EXPECT_EQ(l.find_prefix(-1, "x"), -1);
}

TEST(List, KeysMoveTheSelectionWithinTheItemsAndScrollIt) {
    struct Case {
        ui::Key key;
        // With 3 rows in view, top changes just enough to show the selection: End selects 9, so
        // top is 9 - 3 + 1 = 7. A page key moves by 3 rows.
        int from, to, top;
    } cases[] = {
        {ui::Key::Down, 0, 1, 0}, {ui::Key::Up, 0, 0, 0},       {ui::Key::End, 0, 9, 7},
        {ui::Key::Home, 9, 0, 0}, {ui::Key::PageDown, 0, 3, 1}, {ui::Key::PageUp, 5, 2, 0},
        {ui::Key::Down, 9, 9, 0},
    };
    for (const Case& c : cases) {
        ui::ListModel l = List({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
        l.notify_sel = true;
        l.sel = c.from;
        RecordingHost h;
        l.key(h, ui::KeyIn{c.key}, 3);
        EXPECT_EQ(l.sel, c.to) << int(c.key) << " from " << c.from;
        if (c.to != c.from) {
            EXPECT_EQ(l.top, c.top) << int(c.key) << " from " << c.from;
            // Comparing the whole log also proves that one move sends one notice.
            EXPECT_EQ(h.joined(), "selchanged") << int(c.key);
        } else {
            EXPECT_TRUE(h.log.empty()) << "no move, no notice";
        }
    }
}

TEST(List, TypeAheadClicksAndScrolling) {
    ui::ListModel l = List({"Apple", "banana", "Avocado", "cherry"});
    RecordingHost h;
    l.chr(h, 'a', 2);
    EXPECT_EQ(l.sel, 0);
    // The same letter again goes on from the selected row, past "banana" to "Avocado".
    l.chr(h, 'A', 2);
    EXPECT_EQ(l.sel, 2);
    l.chr(h, 'a', 2);  // wraps
    EXPECT_EQ(l.sel, 0);
    EXPECT_TRUE(h.log.empty()) << "no notices without notify_sel";
    l.top = 1;
    // y 17 in rows 16 high is row 1 of the view; adding top 1 gives item 2.
    l.click(h, {5, 17}, 16, 2);  // the second row shown
    EXPECT_EQ(l.sel, 2);
    EXPECT_EQ(h.log.front(), "focus");
    l.scroll(h, ui::Scroll::Bottom, 0, 2);
    // Four items in 2 rows allow a top of at most 4 - 2 = 2.
    l.clamp_top(2);
    EXPECT_EQ(l.top, 2);
    l.scroll(h, ui::Scroll::Thumb, 1, 2);
    EXPECT_EQ(l.top, 1);
}

TEST(ScrollZones, ArrowsTrackAndThumb) {
    // A bar 100 long, 16 thick, range 0..10 at 5: thumb from 16 + 5 * 52 / 10 = 42 to 58.
    struct Case {
        int along;
        ui::Scroll zone;
    } cases[] = {
        {0, ui::Scroll::LineUp},    {15, ui::Scroll::LineUp},   {16, ui::Scroll::PageUp},
        {41, ui::Scroll::PageUp},   {42, ui::Scroll::Thumb},    {57, ui::Scroll::Thumb},
        {58, ui::Scroll::PageDown}, {83, ui::Scroll::PageDown}, {84, ui::Scroll::LineDown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::scroll_zone(c.along, 100, 16, 0, 10, 5), c.zone) << c.along;
    // Here hi - lo is 0, so the thumb's formula cannot divide by it; the thumb covers 16 to 32,
    // and 20 lies inside.
    EXPECT_EQ(ui::scroll_zone(20, 100, 16, 0, 0, 0),
              ui::Scroll::Thumb);  // an empty range: thumb at the top
}
