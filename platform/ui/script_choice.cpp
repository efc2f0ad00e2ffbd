/*
 * Matches what a script names against views of controls and dialogs passed in by the caller, and
 * keeps no state between calls. A target's id decides first, then a dialog's capture name, then
 * its text. Building a capture's name and matching a dialog by it share capture_part(), so both
 * reduce a caption the same way.
 */
#include "script_choice.h"

#include <strings.h>

#include <cstdio>

#include "canvas.h"
#include "host/script.h"

namespace ui {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

// A name part for a file: spaces become '-', and everything but letters,
// digits, '.', '-' and '_' becomes '_' (names a shell, a URL or a link takes
// without quoting: no '&', brackets, quotes or separators).
std::string file_part(std::string_view s) {
    // " File: Open..." becomes "-File_-Open..." and, once its ends are stripped, "File_-Open". A
    // text of only dots or spaces ends up empty.
    std::string out;
    for (char c : s) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '-' || c == '_';
        out += c == ' ' ? '-' : safe ? c : '_';
    }
    while (!out.empty() && (out.back() == '-' || out.back() == '.')) out.pop_back();
    while (!out.empty() && out.front() == '-') out.erase(out.begin());
    return out;
}

}  // namespace

bool same_shown_text(std::string_view item, std::string_view want, char marker) {
    // Kept in a local because the trimmed view points into it.
    std::string shown = shown_text(item, marker);
    std::string_view a = trim(shown), b = trim(want);
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

int find_control(std::span<const ControlView> controls, const Target& t, char marker) {
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlView& c = controls[i];
        // Hidden controls are passed over even by id; disabled ones are still found.
        if (!c.visible) continue;
        if (t.by_id() ? c.id == t.id
                      : (is_button(c.role) && same_shown_text(c.text, t.text, marker)))
            return static_cast<int>(i);
    }
    return -1;
}

// The name part of a dialog's capture.
std::string capture_part(std::string_view caption, std::string_view id) {
    std::string name = file_part(caption);
    if (name.empty()) name = file_part(id);
    if (name.empty()) name = "dialog";
    return name;
}

bool dialog_matches(std::string_view caption, int id, std::string_view name, const Target& t) {
    if (t.by_id()) return id == t.id;
    if (!t.capture.empty()) {
        std::string part = capture_part(caption, name);
        // The target is compared as written: "Save-As" finds the caption "Save As", but "Save As"
        // does not.
        return part.size() == t.capture.size() &&
               strncasecmp(part.data(), t.capture.data(), part.size()) == 0;
    }
    return caption.size() == t.text.size() &&
           strncasecmp(caption.data(), t.text.data(), caption.size()) == 0;
}

int robot_choice(std::span<const ControlView> controls, std::initializer_list<int> ids) {
    // The order of `ids` outranks that of the controls: with ids {1, 2} and enabled controls 2, 1,
    // the result is index 1.
    for (int id : ids)
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].id == id && controls[i].enabled) return static_cast<int>(i);
    return -1;
}

std::string capture_name(int order, std::string_view caption, std::string_view id) {
    char num[16];
    // Three digits is a minimum: 7 gives "007-", 1000 gives "1000-".
    std::snprintf(num, sizeof num, "%03d-", order);
    return num + capture_part(caption, id) + ".png";
}

std::string describe(const Target& t) {
    if (t.by_id()) return "#" + std::to_string(t.id);
    if (!t.capture.empty()) return "#" + host::cut_word(t.capture);
    return "\"" + host::cut_word(t.text) + "\"";
}

}  // namespace ui
