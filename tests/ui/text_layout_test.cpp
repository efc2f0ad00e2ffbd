// Static text in lines: breaks, word wrap, alignment, in a real font.
#include "ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raster/font.h"

namespace {

// Each line is cut from the original text by its start and length, so the result shows exactly
// which blanks and line breaks the layout left out.
std::vector<std::string> Lines(const std::string& text, int width, bool wrap = true,
                               char marker = 0, int max_lines = -1) {
    const raster::Font& f = raster::font_mapper().system_font();
    std::vector<std::string> out;
    for (const ui::TextLine& l :
         ui::layout_text(f, text, width, ui::Align::Left, wrap, marker, max_lines))
        out.push_back(text.substr(l.start, l.length));
    return out;
}

int Width(const std::string& s, char marker = 0) {
    return ui::text_width(raster::font_mapper().system_font(), s, marker);
}

}  // namespace

TEST(TextLayout, BreaksWrapsAndCuts) {
    using V = std::vector<std::string>;
    // Widths are measured in the same font and not written as numbers, so the cases do not depend
    // on its glyph sizes; one pel less than this must force a wrap.
    int two_words = Width("alpha beta");
    struct Case {
        const char* what;
        std::string text;
        int width;
        bool wrap;
        // For the word that is too wide, ten letters at the width of four give runs of 4, 4 and 2.
        V lines;
    } cases[] = {
        {"fits", "alpha beta", two_words, true, V{"alpha beta"}},
        {"wraps at the space, dropping it", "alpha beta", two_words - 1, true, V{"alpha ", "beta"}},
        {"several spaces at a break", "alpha   beta", Width("alpha  "), true, V{"alpha  ", "beta"}},
        {"hard breaks, CR LF too", "one\r\ntwo\nthree", 1000, true, V{"one", "two", "three"}},
        {"an empty line between", "one\n\ntwo", 1000, true, V{"one", "", "two"}},
        {"no wrap keeps the line", "alpha beta", 10, false, V{"alpha beta"}},
        {"a word wider than the line is cut", "mmmmmmmmmm", Width("mmmm"), true,
         V{"mmmm", "mmmm", "mm"}},
        {"empty text is one empty line", "", 100, true, V{""}},
    };
    for (const Case& c : cases) {
        V got = Lines(c.text, c.width, c.wrap);
        EXPECT_EQ(got, c.lines) << c.what;
    }
}

TEST(TextLayout, AlignsAndStopsAtTheLineLimit) {
    const raster::Font& f = raster::font_mapper().system_font();
    std::string t = "ab\ncdef";
    auto centre = ui::layout_text(f, t, 100, ui::Align::Center, true, 0);
    auto right = ui::layout_text(f, t, 100, ui::Align::Right, true, 0);
    ASSERT_EQ(centre.size(), 2u);
    EXPECT_EQ(centre[0].x, (100 - Width("ab")) / 2);
    EXPECT_EQ(right[1].x, 100 - Width("cdef"));
    EXPECT_EQ(right[1].width, Width("cdef"));
    EXPECT_EQ(Lines("a\nb\nc\nd", 100, true, 0, 2).size(), 2u);
}

TEST(TextLayout, MnemonicMarkersTakeNoRoom) {
    EXPECT_EQ(Width("&File", '&'), Width("File"));
    EXPECT_EQ(Width("~File", '~'), Width("File"));
    EXPECT_EQ(Width("A&&B", '&'), Width("A&B"));
    EXPECT_EQ(ui::mnemonic_of("E~xit", '~'), 'x');
    // Only the marker passed in counts, so with '~' the '&' is ordinary text and there is no
    // mnemonic.
    EXPECT_EQ(ui::mnemonic_of("E&xit", '~'), 0);
    EXPECT_EQ(ui::mnemonic_of("A&&B", '&'), 0);
    // The marker goes, and so does everything from the tab on, which is the shortcut.
    EXPECT_EQ(ui::shown_text("&Open...\tCtrl+O", '&'), "Open...");
    EXPECT_EQ(ui::shown_text("~Open", '~'), "Open");
}

TEST(TextLayout, TabsMoveToTheNextStop) {
    const raster::Font& f = raster::font_mapper().system_font();
    int tab = 8 * f.metrics().ave_char_width;
    // "a" is narrower than one stop, so "b" starts exactly at the first stop, whatever the width
    // of "a".
    EXPECT_EQ(ui::tabbed_width(f, "a\tb", 0, tab), tab + Width("b"));
    EXPECT_EQ(ui::tabbed_width(f, "\t\tb", 0, tab), 2 * tab + Width("b"));
    EXPECT_EQ(ui::tabbed_width(f, "a\tb", 0, 0), Width("a\tb"));  // no stops: a tab is a glyph
    // Wrapping with stops breaks before the blanks and drops them.
    std::string t = "Name:\tvalue";
    // There is room for the label, the tab and only "val", so "value" has to move to the next line
    // as a whole.
    auto lines = ui::layout_text(f, t, tab + Width("val"), ui::Align::Left, true, 0, -1, tab);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(t.substr(lines[0].start, lines[0].length), "Name:");
    EXPECT_EQ(t.substr(lines[1].start, lines[1].length), "value");
    ui::TextBlock b = ui::measure_text(f, t, 1000, tab);
    EXPECT_EQ(b.lines, 1);
    EXPECT_EQ(b.width, tab + Width("value"));
}
