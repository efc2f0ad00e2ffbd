/*
 * Converts between three forms of a key: its written name, its virtual key with modifiers, and the
 * character it types; it also expands keystrokes into press and release events. parse_key splits
 * off the modifiers and leaves the last part to key_from_name, which asks char_key about single
 * punctuation characters, while key_name goes the other way through the same kNames table.
 * key_char and char_key read the same punctuation and shifted-digit tables, so a change to a table
 * reaches both directions. keystroke_events and typing_events differ in where the character comes
 * from, but both build their key presses with stroke. The tables are constant and no state is kept
 * between calls.
 */
#include "keys.h"

#include <cctype>
#include <cstdio>

#include "script.h"

namespace host {

namespace {

struct NamedKey {
    const char* name;
    uint16_t vk;
};

// First name of each key is the one key_name() writes.
constexpr NamedKey kNames[] = {
    {"Enter", vk::Return},     {"Return", vk::Return},   {"Escape", vk::Escape},   {"Esc", vk::Escape},
    {"Tab", vk::Tab},          {"Space", vk::Space},     {"Backspace", vk::Back},  {"Back", vk::Back},
    {"Delete", vk::Delete},    {"Del", vk::Delete},      {"Insert", vk::Insert},   {"Ins", vk::Insert},
    {"Home", vk::Home},        {"End", vk::End},         {"PageUp", vk::Prior},    {"PgUp", vk::Prior},
    {"PageDown", vk::Next},    {"PgDn", vk::Next},       {"Left", vk::Left},       {"Right", vk::Right},
    {"Up", vk::Up},            {"Down", vk::Down},       {"Pause", vk::Pause},     {"Break", vk::Cancel},
    {"CapsLock", vk::Capital}, {"NumLock", vk::NumLock}, {"ScrollLock", vk::Scroll}, {"PrintScreen", vk::Snapshot},
    {"Shift", vk::Shift},      {"Ctrl", vk::Control},    {"Control", vk::Control}, {"Alt", vk::Menu},
    {"Minus", vk::OemMinus},   {"Plus", vk::OemPlus},    {"Equals", vk::OemPlus},  {"Comma", vk::OemComma},
    {"Period", vk::OemPeriod}, {"Slash", vk::Oem2},      {"Semicolon", vk::Oem1},  {"Quote", vk::Oem7},
    {"Backquote", vk::Oem3},   {"LeftBracket", vk::Oem4}, {"Backslash", vk::Oem5}, {"RightBracket", vk::Oem6},
    {"Multiply", vk::Multiply}, {"Add", vk::Add},        {"Subtract", vk::Subtract}, {"Divide", vk::Divide},
    {"Decimal", vk::Decimal},
};

// Punctuation of a US keyboard: the key, its unshifted and shifted characters.
struct Punct {
    uint16_t vk;
    char plain, shifted;
};
// The numpad operators are absent here, so char_key answers '+' with Shift+OemPlus and '*' with
// Shift+8, not with a numpad key.
constexpr Punct kPunct[] = {
    {vk::Oem1, ';', ':'},      {vk::OemPlus, '=', '+'}, {vk::OemComma, ',', '<'}, {vk::OemMinus, '-', '_'},
    {vk::OemPeriod, '.', '>'}, {vk::Oem2, '/', '?'},    {vk::Oem3, '`', '~'},     {vk::Oem4, '[', '{'},
    {vk::Oem5, '\\', '|'},     {vk::Oem6, ']', '}'},    {vk::Oem7, '\'', '"'},
};
// Indexed by the digit on the key: [0] is ')' for Shift+0, [1] is '!' for Shift+1.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// The casts to unsigned char matter: tolower is undefined for negative values, which a plain char
// above 0x7F can be.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// `s` must not be empty, as s[0] is read without a check; parse_key refuses empty parts first.
// vk_out is written only on success.
bool key_from_name(std::string_view s, uint16_t& vk_out) {
    if (s.size() == 1) {
        unsigned char c = static_cast<unsigned char>(s[0]);
        if (std::isalpha(c)) {
            vk_out = static_cast<uint16_t>(std::toupper(c));
            return true;
        }
        if (std::isdigit(c)) {
            vk_out = c;
            return true;
        }
        // Only unshifted characters name a key: ";" gives Oem1, but ":" is refused because its
        // Shift could not be returned through vk_out.
        KeyStroke k = char_key(c);
        if (k.vk != 0 && k.mods == 0) {
            vk_out = k.vk;
            return true;
        }
        return false;
    }
    // "F10" gives n = 10 and 0x70 + 10 - 1 = 0x79. A short word starting with F ends here either
    // way, so a name such as "Fn" added to kNames would not be found.
    if ((s[0] == 'F' || s[0] == 'f') && s.size() <= 3) {
        int n = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
            n = n * 10 + (s[i] - '0');
        }
        // Refuses a leading zero ("F0", "F01") and numbers past F24. s[1] exists because
        // one-character names were handled above.
        if (s[1] == '0' || n < 1 || n > 24) return false;
        vk_out = static_cast<uint16_t>(vk::F1 + n - 1);
        return true;
    }
    if (s.size() == 7 && iequals(s.substr(0, 6), "Numpad") && std::isdigit(static_cast<unsigned char>(s[6]))) {
        vk_out = static_cast<uint16_t>(vk::Numpad0 + (s[6] - '0'));
        return true;
    }
    for (const auto& n : kNames)
        if (iequals(s, n.name)) {
            vk_out = n.vk;
            return true;
        }
    return false;
}

}  // namespace

// Each '+' closes a modifier, and what follows the last one is the key: "Ctrl+Shift+F1" sets two
// bits in two passes and looks up "F1" in the third. The result is collected in `k`, so `out`
// stays untouched when the text is refused.
bool parse_key(std::string_view text, KeyStroke& out, std::string* error) {
    auto fail = [&](std::string msg) {
        if (error) *error = std::move(msg);
        return false;
    };
    if (text.empty()) return fail("missing key name");
    KeyStroke k;
    size_t pos = 0;
    for (;;) {
        size_t plus = text.find('+', pos);
        // A '+' that is the last character is the key itself ("Ctrl++" is not used; "Shift+Plus" is).
        std::string_view part = plus == std::string_view::npos ? text.substr(pos) : text.substr(pos, plus - pos);
        if (plus == std::string_view::npos) {
            uint16_t v = 0;
            if (part.empty()) return fail("missing key after '+' in '" + cut_word(text) + "'");
            if (!key_from_name(part, v)) return fail("unknown key '" + cut_word(part) + "'");
            k.vk = v;
            out = k;
            return true;
        }
        if (iequals(part, "Ctrl") || iequals(part, "Control")) k.mods |= ModCtrl;
        else if (iequals(part, "Alt")) k.mods |= ModAlt;
        else if (iequals(part, "Shift")) k.mods |= ModShift;
        else if (part.empty())
            return fail("empty modifier in '" + cut_word(text) + "'");
        else
            return fail("unknown modifier '" + cut_word(part) + "' (Ctrl, Alt or Shift)");
        // For "Ctrl+" this makes pos equal to the size, which substr allows; the empty part it
        // gives is then reported as a missing key.
        pos = plus + 1;
    }
}

// Modifiers are written in a fixed order, so equal keystrokes give equal text whatever order they
// were typed in: "shift+ctrl+a" comes back as "Ctrl+Shift+A".
std::string key_name(KeyStroke k) {
    std::string s;
    if (k.mods & ModCtrl) s += "Ctrl+";
    if (k.mods & ModAlt) s += "Alt+";
    if (k.mods & ModShift) s += "Shift+";
    if ((k.vk >= 'A' && k.vk <= 'Z') || (k.vk >= '0' && k.vk <= '9')) {
        s += static_cast<char>(k.vk);
    } else if (k.vk >= vk::F1 && k.vk < vk::F1 + 24) {
        s += "F" + std::to_string(k.vk - vk::F1 + 1);
    } else if (k.vk >= vk::Numpad0 && k.vk <= vk::Numpad0 + 9) {
        s += "Numpad" + std::to_string(k.vk - vk::Numpad0);
    } else {
        for (const auto& n : kNames)
            if (n.vk == k.vk) {
                s += n.name;
                return s;
            }
        // A key in none of the ranges and without a name is written as its number, such as 0x29
        // for Select.
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%02X", k.vk);
        s += buf;
    }
    return s;
}

uint32_t key_char(uint16_t v, uint8_t mods) {
    // Tested before Ctrl, so Ctrl+Alt combinations type nothing either.
    if (mods & ModAlt) return 0;
    bool shift = mods & ModShift;
    if (mods & ModCtrl) {
        // Ctrl+C gives 0x43 - 0x41 + 1 = 3. Shift makes no difference while Ctrl is held.
        if (v >= 'A' && v <= 'Z') return v - 'A' + 1;
        if (v == vk::Return) return '\n';  // Ctrl+Enter types a line feed
        if (v == vk::Back) return 0x7F;
        // The three bracket and backslash keys carry on where Ctrl+Z (0x1A) stops.
        if (v == vk::Oem4) return 0x1B;
        if (v == vk::Oem5) return 0x1C;
        if (v == vk::Oem6) return 0x1D;
        return 0;
    }
    // The virtual key of a letter is its capital's ASCII code, so only the unshifted case needs
    // the 32 added: 0x41 becomes 0x61, 'a'.
    if (v >= 'A' && v <= 'Z') return shift ? v : v + ('a' - 'A');
    if (v >= '0' && v <= '9') return shift ? static_cast<uint32_t>(kShiftedDigits[v - '0']) : v;
    if (v >= vk::Numpad0 && v <= vk::Numpad0 + 9) return '0' + (v - vk::Numpad0);
    switch (v) {
        case vk::Space: return ' ';
        case vk::Return: return '\r';
        case vk::Tab: return '\t';
        case vk::Back: return '\b';
        case vk::Escape: return 0x1B;
        case vk::Multiply: return '*';
        case vk::Add: return '+';
        case vk::Subtract: return '-';
        case vk::Divide: return '/';
        case vk::Decimal: return '.';
        default: break;
    }
    for (const auto& p : kPunct)
        if (p.vk == v) return static_cast<unsigned char>(shift ? p.shifted : p.plain);
    return 0;
}

// The answer uses no modifier but Shift. Control characters without a key of their own, such as 1
// for Ctrl+A, therefore give vk 0.
KeyStroke char_key(uint32_t ch) {
    if (ch >= 'a' && ch <= 'z') return {static_cast<uint16_t>(ch - 'a' + 'A'), 0};
    if (ch >= 'A' && ch <= 'Z') return {static_cast<uint16_t>(ch), ModShift};
    if (ch >= '0' && ch <= '9') return {static_cast<uint16_t>(ch), 0};
    // Stops at ten so that the string's closing zero byte is not compared; otherwise character 0
    // would match as an eleventh digit.
    for (int d = 0; d < 10; ++d)
        if (static_cast<uint32_t>(kShiftedDigits[d]) == ch) return {static_cast<uint16_t>('0' + d), ModShift};
    switch (ch) {
        case ' ': return {vk::Space, 0};
        case '\r':
        case '\n': return {vk::Return, 0};
        case '\t': return {vk::Tab, 0};
        case '\b': return {vk::Back, 0};
        case 0x1B: return {vk::Escape, 0};
        default: break;
    }
    for (const auto& p : kPunct) {
        if (static_cast<unsigned char>(p.plain) == ch) return {p.vk, 0};
        if (static_cast<unsigned char>(p.shifted) == ch) return {p.vk, ModShift};
    }
    return {0, 0};
}

namespace {

Event key_event(EventType t, uint16_t v, uint32_t ch, uint8_t mods) {
    Event e;
    e.type = t;
    e.vk = v;
    e.ch = ch;
    e.mods = mods;
    return e;
}

// `mods` in each event tells what is held apart from the key the event is about. Ctrl+Shift+F1
// gives Ctrl down (none), Shift down (Ctrl), F1 down and up (Ctrl and Shift), Shift up (Ctrl),
// Ctrl up (none). Only the main key's press carries the character.
void stroke(std::vector<Event>& out, KeyStroke k, uint32_t ch) {
    uint8_t held = 0;
    constexpr std::pair<uint8_t, uint16_t> kMods[] = {{ModCtrl, vk::Control}, {ModAlt, vk::Menu}, {ModShift, vk::Shift}};
    for (auto [bit, v] : kMods)
        if (k.mods & bit) {
            out.push_back(key_event(EventType::KeyDown, v, 0, held));
            held |= bit;
        }
    out.push_back(key_event(EventType::KeyDown, k.vk, ch, held));
    out.push_back(key_event(EventType::KeyUp, k.vk, 0, held));
    // Releases in the reverse of the pressing order, clearing the bit before the event is made so
    // that a modifier's release no longer reports itself as held.
    for (int i = 2; i >= 0; --i)
        if (k.mods & kMods[i].first) {
            held &= static_cast<uint8_t>(~kMods[i].first);
            out.push_back(key_event(EventType::KeyUp, kMods[i].second, 0, held));
        }
}

}  // namespace

std::vector<Event> keystroke_events(KeyStroke k) {
    std::vector<Event> out;
    stroke(out, k, key_char(k.vk, k.mods));
    return out;
}

std::vector<Event> typing_events(std::string_view s) {
    std::vector<Event> out;
    size_t i = 0;
    while (i < s.size()) {
        // Decode one UTF-8 sequence; a malformed byte stands for itself (Latin-1).
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = c;
        size_t len = 1;
        // A lead byte gives the length, and the shifted mask keeps its payload bits: 0x1F for two
        // bytes, 0x0F for three, 0x07 for four. C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        if (c >= 0xC0 && c < 0xF8) {
            len = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            cp = c & (0x7F >> len);
            // A sequence cut off by the end of the text falls back to its first byte; len = 1 also
            // keeps the loop below from reading past the end.
            if (i + len > s.size()) len = 1, cp = c;
            for (size_t j = 1; j < len; ++j) {
                unsigned char cc = static_cast<unsigned char>(s[i + j]);
                // Only the lead byte is used up here, so the byte that broke the sequence is
                // decoded afresh in the next round.
                if ((cc & 0xC0) != 0x80) {
                    len = 1;
                    cp = c;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
        }
        i += len;
        KeyStroke k = char_key(cp);
        // A line feed is typed with Return, so it carries the carriage return that key_char gives
        // for that key without modifiers.
        if (cp == '\n') cp = '\r';
        if (k.vk == 0) {
            // No key types it: a key event carrying only the character.
            out.push_back(key_event(EventType::KeyDown, 0, cp, 0));
            out.push_back(key_event(EventType::KeyUp, 0, 0, 0));
        } else {
            stroke(out, k, cp);
        }
    }
    return out;
}

}  // namespace host
