/*
 * Keeps an entry field's text and turns keys, characters and clicks into edits and caret moves.
 * Edits go through replace(), which works on the selection, so deleting a single character first
 * selects it; changed() then marks the text, redraws and notifies. Lines are not stored: lines()
 * breaks the text afresh whenever positions must be matched to rows. Scrolling follows late,
 * because input only moves the caret and paint() calls show_caret() to bring xoff and top into
 * line.
 */
#include "edit.h"

#include <algorithm>
#include <cctype>

#include "raster/text.h"

namespace ui {

namespace {

int width_between(const Look& look, const std::string& t, int a, int b) {
    // A `b` before `a` counts as zero width. Unclamped, the negative count would become a huge
    // unsigned one and measure the whole rest of the text.
    return look.width_of(std::string_view(t).substr(a, std::max(0, b - a)), false);
}

int pos_at_x(const Look& look, const std::string& t, const EditModel::Line& l, int x) {
    int cx = 0;
    for (int i = l.start; i < l.end; ++i) {
        int a = look.font().advance(static_cast<uint8_t>(t[i]));
        // The left half of a character yields the position before it, the right half the one
        // after. With 8-pixel characters, x = 3 gives the line's start and x = 5 the position
        // after its first character.
        if (x < cx + a / 2) return i;
        cx += a;
    }
    return l.end;
}

}  // namespace

std::vector<EditModel::Line> EditModel::lines(const Look& look, int width) const {
    const std::string& t = text;
    std::vector<Line> hard;
    int s = 0;
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (t[i] == '\n') {
            // The CR of a pair is left out of the line: "ab\r\ncd" gives [0, 2) and [4, 6). The i
            // > s test keeps the look-back inside the current line.
            int e = (i > s && t[i - 1] == '\r') ? i - 1 : i;
            hard.push_back({s, e});
            s = i + 1;
        }
    // Pushed even when empty, so there is at least one line for callers to index, and a text
    // ending in a line break gets an empty last line.
    hard.push_back({s, static_cast<int>(t.size())});
    if (!style.multiline || style.auto_hscroll) return hard;
    int room = width - 2 * 2;
    if (room <= 0) return hard;
    std::vector<Line> out;
    for (const Line& l : hard) {
        int st = l.start;
        // The body runs once even for an empty hard line, which must still take up a row.
        do {
            int n = l.end - st;
            // At least one character is taken per row; otherwise a box narrower than one character
            // would loop forever.
            if (look.width_of(std::string_view(t).substr(st, n), false) > room)
                n = std::max(1, raster::fit_chars(look.font(), t.data() + st, n, room, true));
            int e = st + n;
            out.push_back({st, e});
            // If "one  two" breaks after "one", st runs from 3 to 5 and the rows become [0, 5) and
            // [5, 8), so the second starts at the word.
            st = e;
            while (st < l.end && t[st] == ' ' && e < l.end) ++st;
            if (st > e) out.back().end = st;  // trailing spaces stay on the line
        } while (st < l.end);
    }
    return out;
}

// At a wrapped break one position is both the end of a row and the start of the next. The first
// match wins, so it belongs to the earlier row, and End followed by Home stays on that row.
int EditModel::line_of(const std::vector<Line>& ls, int pos) {
    for (int i = 0; i < static_cast<int>(ls.size()); ++i)
        if (pos <= ls[i].end) return i;
    return static_cast<int>(ls.size()) - 1;
}

void EditModel::show_caret(const Look& look, const Rect& box) {
    int lh = look.line_height();
    int inset = look.entry_inset();
    int room = box.width() - 2 * inset;
    if (style.multiline) {
        auto ls = lines(look, box.width());
        int line = line_of(ls, caret);
        int rows = std::max(1, (box.height() - inset) / lh);
        if (line < top) top = line;
        if (line >= top + rows) top = line - rows + 1;
        int cx = width_between(look, text, ls[line].start, caret);
        if (cx - xoff > room) xoff = cx - room + room / 4;
        if (cx < xoff) xoff = std::max(0, cx - room / 4);
    } else {
        int cx = width_between(look, text, 0, caret);
        // Scrolls by a jump rather than just enough, so that typing on does not scroll at each
        // character. With room 100, xoff 0 and the caret at 110, xoff becomes 110 - 100 + 33 = 43
        // and the caret shows at 67.
        if (cx - xoff > room) xoff = cx - room + room / 3;
        if (cx < xoff) xoff = std::max(0, cx - room / 3);
    }
}

void EditModel::set_text(std::string t) {
    text = std::move(t);
    caret = anchor = 0;
    xoff = top = 0;
    modified = false;
}

// Changes text and caret only; callers redraw and notify.
bool EditModel::replace(std::string ins) {
    int a = sel_start(), b = sel_end();
    if (!style.multiline) {
        ins.erase(std::remove(ins.begin(), ins.end(), '\n'), ins.end());
        ins.erase(std::remove(ins.begin(), ins.end(), '\r'), ins.end());
    }
    // The selection's bytes count as free, since they go away: limit 10, 8 bytes of text and 3
    // selected leave 10 - 5 = 5. If the remaining text is already over the limit, room is
    // negative, nothing is inserted, and the result is false even for an empty `ins`.
    int room = limit - (static_cast<int>(text.size()) - (b - a));
    bool fit = true;
    if (static_cast<int>(ins.size()) > room) {
        ins.resize(std::max(0, room));
        fit = false;
    }
    if (style.upper)
        for (char& ch : ins) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (style.lower)
        for (char& ch : ins) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    text.replace(a, b - a, ins);
    caret = anchor = a + static_cast<int>(ins.size());
    return fit;
}

void EditModel::set_sel(int a, int b) {
    int n = static_cast<int>(text.size());
    anchor = std::clamp(a, 0, n);
    caret = std::clamp(b, 0, n);
}

void EditModel::move_caret(ControlHost& h, int pos, bool extend) {
    // The clamp lets key() pass caret - 1 or caret + 1 without checking the ends of the text.
    caret = std::clamp(pos, 0, static_cast<int>(text.size()));
    if (!extend) anchor = caret;
    h.redraw();
}

// The notice comes last because the owner may destroy the control while handling it; `modified` is
// already set by then.
void EditModel::changed(ControlHost& h) {
    modified = true;
    h.redraw();
    h.notify(Notice::Changed);
}

void EditModel::key(ControlHost& h, const KeyIn& k, const Look& look, const Rect& box) {
    if (k.release) return;
    const std::string& t = text;
    auto ls = lines(look, box.width());
    int line = line_of(ls, caret);
    switch (k.key) {
        case Key::Left: {
            int p = caret - 1;
            // Steps over a CR LF pair as one: in "ab\r\ncd", Left from 4 first gives 3, which lies
            // between the two, and so goes on to 2.
            if (p >= 1 && t[p] == '\n' && t[p - 1] == '\r') --p;
            move_caret(h, p, k.shift);
            break;
        }
        case Key::Right: {
            int p = caret + 1;
            if (caret < static_cast<int>(t.size()) && t[caret] == '\r') ++p;
            move_caret(h, p, k.shift);
            break;
        }
        case Key::Home:
            move_caret(h, ls[line].start, k.shift);
            break;
        case Key::End:
            move_caret(h, ls[line].end, k.shift);
            break;
        case Key::Up:
        case Key::Down: {
            if (!style.multiline) break;
            int nl = line + (k.key == Key::Up ? -1 : 1);
            if (nl < 0 || nl >= static_cast<int>(ls.size())) break;
            // Keeps the pixel column, not the character count. The column is measured from the
            // current caret each time, so passing through a short line loses the old one.
            move_caret(h, pos_at_x(look, t, ls[nl], width_between(look, t, ls[line].start, caret)),
                       k.shift);
            break;
        }
        case Key::Delete:
            if (caret == anchor) {
                if (caret >= static_cast<int>(t.size())) break;
                // Selects the next character, or both bytes of a CR LF pair, for replace("") to
                // remove.
                anchor =
                    caret + ((t[caret] == '\r' && caret + 1 < static_cast<int>(t.size())) ? 2 : 1);
            }
            replace("");
            changed(h);
            break;
        default:
            break;
    }
}

void EditModel::chr(ControlHost& h, char ch, const Look& look, const Rect& box) {
    if (ch == 8) {
        if (caret == anchor) {
            if (caret == 0) return;
            anchor = caret -
                     ((caret >= 2 && text[caret - 1] == '\n' && text[caret - 2] == '\r') ? 2 : 1);
        }
        replace("");
        changed(h);
        return;
    }
    std::string ins;
    if (ch == '\r') {
        if (!style.multiline) return;
        ins = std::string(style.newline);
    } else if (ch == '\t') {
        if (!style.multiline) return;
        ins = "\t";
    } else if (static_cast<unsigned char>(ch) < 32) {
        return;
    } else {
        ins = std::string(1, ch);
    }
    // Without automatic scrolling a single-line field takes only what fits.
    if (!style.multiline && !style.auto_hscroll) {
        // The insertion is tried on a copy, so a refusal leaves text and selection as they were.
        std::string t = text;
        t.replace(sel_start(), sel_end() - sel_start(), ins);
        if (look.width_of(t, false) > box.width() - 2 * look.entry_inset()) {
            h.beep();
            return;
        }
    }
    if (!replace(ins)) {
        h.beep();
        h.redraw();
        h.notify(Notice::MaxText);
        return;
    }
    changed(h);
}

void EditModel::click(ControlHost& h, Point at, const Look& look, const Rect& box) {
    if (!h.take_focus()) return;
    // Reverses paint(), which draws the text at inset - xoff: with inset 4 and xoff 43, a click at
    // 14 is 53 pixels into the line.
    int x = at.x - look.entry_inset() + xoff;
    auto ls = lines(look, box.width());
    int line = style.multiline
                   ? std::clamp(top + at.y / look.line_height(), 0, static_cast<int>(ls.size()) - 1)
                   : 0;
    move_caret(h, pos_at_x(look, text, ls[line], x), false);
}

void EditModel::replace_sel(ControlHost& h, std::string ins) {
    replace(std::move(ins));
    changed(h);
}

void EditModel::set_focus(ControlHost& h, bool on) {
    focus = on;
    h.redraw();
    h.notify(on ? Notice::SetFocus : Notice::KillFocus);
}

void EditModel::paint(Canvas& c, const Look& look, const Rect& r, bool disabled) {
    // Must come first, as it may change the xoff and top used below.
    show_caret(look, r);
    look.entry(c, r, focus, disabled);
    const std::string& t = text;
    int lh = look.line_height();
    int inset = look.entry_inset();
    int a = sel_start(), b = sel_end();
    auto ls = lines(look, r.width());
    int first = style.multiline ? top : 0;
    int y = style.multiline ? inset / 2 : (r.height() - lh) / 2;
    for (int i = first; i < static_cast<int>(ls.size()) && y < r.bottom; ++i, y += lh) {
        const Line& l = ls[i];
        int x0 = inset - xoff;
        if (!style.password)
            c.text(x0, y, std::string_view(t).substr(l.start, l.end - l.start), look.text, disabled,
                   false);
        if (focus && b > a) {
            // Cuts the selection down to this line: 3 to 8 on the line [5, 10) becomes 5 to 8. A
            // line outside it gets sa == sb and no bar. Inverting works on pixels already drawn,
            // so it follows the text.
            int sa = std::clamp(a, l.start, l.end), sb = std::clamp(b, l.start, l.end);
            if (sb > sa)
                c.invert(Rect{x0 + width_between(look, t, l.start, sa), y,
                              x0 + width_between(look, t, l.start, sb), y + lh});
        }
        if (focus && caret >= l.start && caret <= l.end && b == a) {
            int cx = x0 + width_between(look, t, l.start, caret);
            c.invert(Rect{cx, y, cx + 2, y + lh});
        }
        if (!style.multiline) break;
    }
}

}  // namespace ui
