// Virtual keys in the Windows numbering, key names as input scripts write
// them ("Ctrl+R", "Enter", "F10"), and the character a keystroke types on a
// US keyboard.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "event.h"

namespace host {

namespace vk {
inline constexpr uint16_t LButton = 0x01, RButton = 0x02, Cancel = 0x03, MButton = 0x04;
inline constexpr uint16_t Back = 0x08, Tab = 0x09, Clear = 0x0C, Return = 0x0D;
inline constexpr uint16_t Shift = 0x10, Control = 0x11, Menu = 0x12, Pause = 0x13, Capital = 0x14;
inline constexpr uint16_t Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22, End = 0x23, Home = 0x24;
inline constexpr uint16_t Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28;
inline constexpr uint16_t Select = 0x29, Print = 0x2A, Execute = 0x2B, Snapshot = 0x2C;
inline constexpr uint16_t Insert = 0x2D, Delete = 0x2E, Help = 0x2F;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A, as their ASCII codes.
inline constexpr uint16_t Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Separator = 0x6C;
inline constexpr uint16_t Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F;
inline constexpr uint16_t F1 = 0x70;  // F1..F24 are 0x70..0x87
inline constexpr uint16_t NumLock = 0x90, Scroll = 0x91;
// Punctuation keys of a US keyboard.
inline constexpr uint16_t Oem1 = 0xBA /* ;: */, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD;
inline constexpr uint16_t OemPeriod = 0xBE, Oem2 = 0xBF /* /? */, Oem3 = 0xC0 /* `~ */;
inline constexpr uint16_t Oem4 = 0xDB /* [{ */, Oem5 = 0xDC /* \| */, Oem6 = 0xDD /* ]} */, Oem7 = 0xDE /* '" */;
}  // namespace vk

// A key with the modifiers held while it is pressed.
struct KeyStroke {
    uint16_t vk = 0;
    uint8_t mods = 0;  // ModShift | ModCtrl | ModAlt
    bool operator==(const KeyStroke&) const = default;
};

// "Ctrl+Shift+F1", "Enter", "a", "Alt+F4", "Escape", "Left" ... Names are case-insensitive;
// modifiers are Ctrl, Alt, Shift (also Control). Returns false with `error` set on a bad name.
bool parse_key(std::string_view text, KeyStroke& out, std::string* error = nullptr);

// The name parse_key reads back ("Ctrl+R").
std::string key_name(KeyStroke k);

// The character a key with these modifiers types on a US keyboard, 0 if none.
// Ctrl+letter gives the control character 1..26; Alt gives none.
uint32_t key_char(uint16_t vk, uint8_t mods);

// The keystroke that types a character (Shift added for capitals and shifted
// punctuation); vk 0 if no key types it (then the event carries only ch).
KeyStroke char_key(uint32_t ch);

// The events of pressing and releasing a key as a user would: modifier keys
// down, the key down (with its character), the key up, the modifiers up.
std::vector<Event> keystroke_events(KeyStroke k);
// The keystrokes that type a text (UTF-8).
std::vector<Event> typing_events(std::string_view utf8);

}  // namespace host
