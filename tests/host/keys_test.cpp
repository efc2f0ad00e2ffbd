/*
 * Checks the mapping between key names, virtual keys and characters in both directions. Names are
 * parsed to a stroke and written back, a stroke is expanded into the down and up events of a
 * keyboard, and UTF-8 text is turned into such events. The tests call free functions and share no
 * state, so they start no machine and can run in any order.
 */
#include "host/keys.h"

#include <gtest/gtest.h>

namespace {

TEST(Keys, NamesParseToVirtualKeys) {
    struct Case {
        const char* name;
        uint16_t vk;
        uint8_t mods;
    } cases[] = {
        {"Ctrl+R", 'R', host::ModCtrl},
        {"ctrl+shift+f1", host::vk::F1, host::ModCtrl | host::ModShift},
        {"Alt+F4", host::vk::F1 + 3, host::ModAlt},
        {"F12", 0x7B, 0},
        {"Enter", 0x0D, 0},
        {"Return", 0x0D, 0},
        {"Escape", 0x1B, 0},
        {"Esc", 0x1B, 0},
        {"Tab", 0x09, 0},
        {"Space", 0x20, 0},
        {"Left", 0x25, 0},
        {"Up", 0x26, 0},
        {"Right", 0x27, 0},
        {"Down", 0x28, 0},
        {"a", 'A', 0},
        {"7", '7', 0},
        {"Control+Alt+Delete", 0x2E, host::ModCtrl | host::ModAlt},
        {"Shift+Plus", 0xBB, host::ModShift},
        {"Numpad5", 0x65, 0},
    };
    for (const auto& c : cases) {
        host::KeyStroke k;
        std::string err;
        ASSERT_TRUE(host::parse_key(c.name, k, &err)) << c.name << ": " << err;
        EXPECT_EQ(k.vk, c.vk) << c.name;
        EXPECT_EQ(k.mods, c.mods) << c.name;
        // The written name reads back to the same stroke.
        host::KeyStroke back;
        // Only the stroke has to survive, not the spelling: "Esc" and "Escape" both give 0x1B, so
        // one written name serves both.
        ASSERT_TRUE(host::parse_key(host::key_name(k), back)) << host::key_name(k);
        EXPECT_EQ(back, k) << host::key_name(k);
    }
    // F0 and F25 lie outside the function keys and F01 has a leading zero; a modifier needs a key
    // after its plus, and a plus needs a name before it.
    host::KeyStroke k;
    for (const char* bad : {"", "F0", "F25", "F01", "Ctrl+", "+R", "Meta+R", "Banana"})
        EXPECT_FALSE(host::parse_key(bad, k)) << bad;
}

TEST(Keys, KeystrokeEventsWrapTheKeyInItsModifiers) {
    auto ev = host::keystroke_events({'R', host::ModCtrl | host::ModShift});
    // Two modifiers and one key, each pressed and released, give 3 * 2 = 6 events; stop here if
    // not, since the lines below index up to ev[5].
    ASSERT_EQ(ev.size(), 6u);
    using T = host::EventType;
    EXPECT_EQ(ev[0].type, T::KeyDown);
    EXPECT_EQ(ev[0].vk, host::vk::Control);
    EXPECT_EQ(ev[1].vk, host::vk::Shift);
    // A modifier's own press does not yet count in its mods: Shift goes down with only Control
    // held. The releases run in reverse order, and the last one carries 0.
    EXPECT_EQ(ev[1].mods, host::ModCtrl);
    EXPECT_EQ(ev[2].type, T::KeyDown);
    EXPECT_EQ(ev[2].vk, 'R');
    EXPECT_EQ(ev[2].mods, host::ModCtrl | host::ModShift);
    EXPECT_EQ(ev[2].ch, 18u);  // Ctrl+R types DC2
    EXPECT_EQ(ev[3].type, T::KeyUp);
    EXPECT_EQ(ev[3].vk, 'R');
    EXPECT_EQ(ev[4].type, T::KeyUp);
    EXPECT_EQ(ev[4].vk, host::vk::Shift);
    EXPECT_EQ(ev[5].vk, host::vk::Control);
    EXPECT_EQ(ev[5].mods, 0);
}

TEST(Keys, TypingProducesTheCharacters) {
    auto ev = host::typing_events("aB:\xC3\xA9");
    std::u32string typed;
    // Shift presses and key releases are passed over, so each typed character is counted once.
    for (const auto& e : ev)
        if (e.type == host::EventType::KeyDown && e.ch) typed += static_cast<char32_t>(e.ch);
    EXPECT_EQ(typed, U"aB:\u00E9");
    // 'B' and ':' are shifted keys; the accented letter has no key on a US keyboard.
    bool shift_before_b = false;
    // Starts at 1 because the body looks back at ev[i - 1].
    for (size_t i = 1; i < ev.size(); ++i)
        if (ev[i].vk == 'B' && ev[i].type == host::EventType::KeyDown)
            shift_before_b = ev[i - 1].vk == host::vk::Shift && (ev[i].mods & host::ModShift);
    EXPECT_TRUE(shift_before_b);
    // A vk of 0 means no key; the character still arrives through ch, as the typed text above
    // shows.
    EXPECT_EQ(host::char_key(0xE9).vk, 0);
    EXPECT_EQ(host::key_char(host::vk::Oem1, host::ModShift), static_cast<uint32_t>(':'));
    EXPECT_EQ(host::key_char('A', host::ModAlt), 0u);
}

}  // namespace
