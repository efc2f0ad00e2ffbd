#include "text_layout.h"

#include <algorithm>

#include "raster/text.h"

namespace ui {

std::vector<TextLine> layout_text(const raster::Font& f, std::string_view t, int width, Align align,
                                  bool wrap, char marker, int max_lines) {
    std::vector<TextLine> out;
    size_t pos = 0;
    auto full = [&] { return max_lines >= 0 && static_cast<int>(out.size()) >= max_lines; };
    while (pos <= t.size() && !full()) {
        size_t nl = t.find('\n', pos);
        size_t end = nl == std::string_view::npos ? t.size() : nl;
        if (end > pos && t[end - 1] == '\r') --end;
        std::string_view line = t.substr(pos, end - pos);
        size_t lp = 0;
        do {
            std::string_view rest = line.substr(lp);
            int n = static_cast<int>(rest.size());
            if (wrap && text_width(f, rest, marker) > width)
                n = std::max(1, raster::fit_chars(f, rest.data(), n, width, true));
            TextLine l;
            l.start = pos + lp;
            l.length = static_cast<size_t>(n);
            l.width = text_width(f, rest.substr(0, n), marker);
            l.x = align == Align::Center  ? (width - l.width) / 2
                  : align == Align::Right ? width - l.width
                                          : 0;
            out.push_back(l);
            lp += n;
            while (lp < line.size() && line[lp] == ' ') ++lp;
        } while (lp < line.size() && !full());
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return out;
}

void draw_label(Canvas& c, const Rect& r, std::string_view text, Align align, bool wrap,
                bool mnemonics, Rgb fg, bool disabled) {
    int lh = c.font().metrics().height;
    int rows = lh > 0 ? (r.height() + lh - 1) / lh : 0;
    char marker = mnemonics ? c.marker() : 0;
    std::vector<TextLine> lines = layout_text(c.font(), text, r.width(), align, wrap, marker, rows);
    int y = r.top;
    for (const TextLine& l : lines) {
        c.text(r.left + l.x, y, text.substr(l.start, l.length), fg, disabled, mnemonics);
        y += lh;
    }
}

}  // namespace ui
