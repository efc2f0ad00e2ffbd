/*
 * Checks the table that owns the program's objects and hands out 16-bit handles for them. A small
 * test object raises a counter when built and lowers it when destroyed, which shows when the table
 * really frees what it was given. Two tests work on the process-wide table and so compare live
 * counts with a starting value, while the one that fills the table up uses its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "win/handles.h"

namespace {

struct Thing : win::Object {
    static constexpr win::Kind kKind = win::Kind::Menu;
    explicit Thing(int* alive) : Object(kKind), alive_(alive) { ++*alive_; }
    ~Thing() override { --*alive_; }
    int* alive_;
};

TEST(HandleTable, AddLookupRemoveAndCounts) {
    win::HandleTable& t = win::handles();
    int alive = 0;
    const int base = t.live(win::Kind::Menu);
    uint16_t a = t.add(std::make_unique<Thing>(&alive));
    uint16_t b = t.add(std::make_unique<Thing>(&alive));
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(t.live(win::Kind::Menu), base + 2);
    EXPECT_EQ(win::LiveObjects().menus, base + 2);

    HMENU h = win::handle_of<HMENU>(a);
    EXPECT_NE(win::lookup<Thing>(h), nullptr);
    EXPECT_EQ(t.get(a, win::Kind::Window), nullptr);  // wrong kind finds nothing
    EXPECT_EQ(win::lookup<Thing>(HMENU{}), nullptr);   // null finds nothing
    // This value does not fit in 16 bits. Cut to its low half it would be 0x5678, which could be
    // someone's handle, so it must find nothing.
    EXPECT_EQ(win::lookup<Thing>(reinterpret_cast<HMENU>(uintptr_t{0x12345678})), nullptr);

    EXPECT_TRUE(t.destroy(a));
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(t.destroy(a));  // twice is harmless
    EXPECT_EQ(win::lookup<Thing>(h), nullptr);
    EXPECT_FALSE(t.destroy(0));
    EXPECT_TRUE(t.destroy(b));
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(t.live(win::Kind::Menu), base);
}

TEST(HandleTable, FreedHandlesAreNotReusedAtOnceAndPermanentOnesStay) {
    win::HandleTable& t = win::handles();
    int alive = 0;
    uint16_t a = t.add(std::make_unique<Thing>(&alive));
    t.destroy(a);
    uint16_t b = t.add(std::make_unique<Thing>(&alive));
    EXPECT_NE(a, b);
    t.destroy(b);

    const int base = t.live(win::Kind::Menu);
    // The second argument makes the object permanent: destroy refuses it and lookups go on finding
    // it.
    uint16_t p = t.add(std::make_unique<Thing>(&alive), true);
    EXPECT_EQ(t.live(win::Kind::Menu), base);  // permanent objects are not counted
    EXPECT_FALSE(t.destroy(p));
    EXPECT_NE(t.get(p, win::Kind::Menu), nullptr);
}

TEST(HandleTable, FillsUpAndRecovers) {
    win::HandleTable t;  // a private table, so the process-wide one is untouched
    int alive = 0;
    std::vector<uint16_t> hs;
    for (;;) {
        uint16_t h = t.add(std::make_unique<Thing>(&alive));
        if (!h) break;
        hs.push_back(h);
    }
    // 0 is the answer for a full table and never a handle, which leaves the 65535 values from 1 to
    // 0xFFFF.
    EXPECT_EQ(hs.size(), 65535u);
    EXPECT_TRUE(t.destroy(hs[1000]));
    // Only one handle is free now, so it has to come back at once, although a table with room
    // avoids that.
    EXPECT_EQ(t.add(std::make_unique<Thing>(&alive)), hs[1000]);
}

}  // namespace
