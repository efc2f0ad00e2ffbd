/*
 * Breaks a text into lines and places them, for measuring and for drawing. The layout yields byte
 * ranges into the caller's text with an x and a width, not copies, so the text must stay unchanged
 * while they are used. Measuring sums those lines up; drawing cuts the same ranges out again and
 * steps through tabs by the same rule the layout measured with.
 */
#include "text_layout.h"

#include <algorithm>

#include "raster/text.h"

namespace ui {

int tabbed_width(const raster::Font& f, std::string_view s, char marker, int tab) {
    if (tab <= 0) return text_width(f, s, marker);
    int x = 0;
    for (size_t at = 0;;) {
        size_t t = s.find('\t', at);
        x += text_width(f, s.substr(at, t == std::string_view::npos ? t : t - at), marker);
        if (t == std::string_view::npos) return x;
        // A tab always moves on, even from a stop: with stops 32 apart, x 20 goes to 32 and x 32
        // goes to 64.
        x = (x / tab + 1) * tab;
        at = t + 1;
    }
}

std::vector<TextLine> layout_text(const raster::Font& f, std::string_view t, int width, Align align,
                                  bool wrap, char marker, int max_lines, int tab) {
    std::vector<TextLine> out;
    size_t pos = 0;
    auto full = [&] { return max_lines >= 0 && static_cast<int>(out.size()) >= max_lines; };
    auto blank = [&](char c) { return c == ' ' || (tab > 0 && c == '\t'); };
    // `<=` lets an empty text, or one ending in a line break, still give its empty last line; the
    // do-while below emits a line even when there is nothing in it.
    while (pos <= t.size() && !full()) {
        size_t nl = t.find('\n', pos);
        size_t end = nl == std::string_view::npos ? t.size() : nl;
        if (end > pos && t[end - 1] == '\r') --end;
        std::string_view line = t.substr(pos, end - pos);
        size_t lp = 0;
        do {
            std::string_view rest = line.substr(lp);
            int n = static_cast<int>(rest.size());
            if (wrap && tab > 0)
                n = raster::fit_line(f, rest.data(), n, width, tab);
            else if (wrap && text_width(f, rest, marker) > width)
                n = std::max(1, raster::fit_chars(f, rest.data(), n, width, true));
            TextLine l;
            l.start = pos + lp;
            l.length = static_cast<size_t>(n);
            l.width = tabbed_width(f, rest.substr(0, n), marker, tab);
            // A line wider than the width gets a negative x here: 120 in 100 starts at -10 centred
            // and at -20 right-aligned.
            l.x = align == Align::Center  ? (width - l.width) / 2
                  : align == Align::Right ? width - l.width
                                          : 0;
            out.push_back(l);
            lp += n;
            // Blanks are skipped only after a piece, so those that open a hard line stay. Blanks
            // at its end are used up here and make no extra line.
            if (wrap || tab <= 0)
                while (lp < line.size() && blank(line[lp])) ++lp;
        } while (lp < line.size() && !full());
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return out;
}

TextBlock measure_text(const raster::Font& f, std::string_view text, int max_width, int tab) {
    TextBlock b;
    // Marker 0 means that a marker character is measured as ordinary text.
    for (const TextLine& l : layout_text(f, text, max_width, Align::Left, true, 0, -1, tab)) {
        ++b.lines;
        b.width = std::max(b.width, l.width);
    }
    return b;
}

void draw_label(Canvas& c, const Rect& r, std::string_view text, Align align, bool wrap,
                bool mnemonics, Rgb fg, bool disabled, int tab) {
    int lh = c.font().metrics().height;
    // Rounded up, so a row that is partly visible is drawn: height 40 with 16-pixel lines gives 3.
    // A font height of 0 gives no rows, and nothing is drawn.
    int rows = lh > 0 ? (r.height() + lh - 1) / lh : 0;
    char marker = mnemonics ? c.marker() : 0;
    std::vector<TextLine> lines =
        layout_text(c.font(), text, r.width(), align, wrap, marker, rows, tab);
    int y = r.top;
    for (const TextLine& l : lines) {
        std::string_view s = text.substr(l.start, l.length);
        if (tab <= 0) {
            c.text(r.left + l.x, y, s, fg, disabled, mnemonics);
        } else {
            // Each run between tabs at its stop.
            int x = 0;
            // Must step as tabbed_width() does, or aligned lines would not fit the width they were
            // placed by.
            for (size_t at = 0;;) {
                size_t t = s.find('\t', at);
                std::string_view run = s.substr(at, t == std::string_view::npos ? t : t - at);
                if (!run.empty()) c.text(r.left + l.x + x, y, run, fg, disabled, mnemonics);
                x += text_width(c.font(), run, marker);
                if (t == std::string_view::npos) break;
                x = (x / tab + 1) * tab;
                at = t + 1;
            }
        }
        y += lh;
    }
}

}  // namespace ui
