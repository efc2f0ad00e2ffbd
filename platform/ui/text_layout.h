// Static text laid out in lines: hard line breaks ("\n", "\r\n"), word
// wrap at spaces to a width, and alignment.
//
// A hard line wider than the width breaks after the last space that fits
// (a single word wider than the line is cut at the width); the spaces at a
// break are dropped. The widths count a mnemonic marker as nothing. With
// tab stops (`tab` > 0 pixels apart) a tab moves on to the next stop, and
// breaks fall before the last run of blanks or tabs after a word, as the
// engine's fit_line() has it.
#pragma once

#include <string_view>
#include <vector>

#include "canvas.h"

namespace ui {

enum class Align : uint8_t { Left, Center, Right };

struct TextLine {
    size_t start = 0;  // byte offset into the text
    size_t length = 0;
    int x = 0;  // left edge after alignment
    int width = 0;
};

// `max_lines` < 0: no limit.
std::vector<TextLine> layout_text(const raster::Font& f, std::string_view text, int width,
                                  Align align, bool wrap, char marker, int max_lines = -1,
                                  int tab = 0);
// The width of one laid-out line with its tabs expanded (`tab` <= 0: none).
int tabbed_width(const raster::Font& f, std::string_view s, char marker, int tab);

// The size of a text wrapped to at most `max_width` (a message box's text):
// how many lines and how wide the widest one.
struct TextBlock {
    int lines = 0;
    int width = 0;
};
TextBlock measure_text(const raster::Font& f, std::string_view text, int max_width, int tab = 0);

// Draws a static text control's text (the background is the caller's).
void draw_label(Canvas& c, const Rect& r, std::string_view text, Align align, bool wrap,
                bool mnemonics, Rgb fg, bool disabled, int tab = 0);

}  // namespace ui
