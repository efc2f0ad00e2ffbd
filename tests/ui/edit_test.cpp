// The entry field's editing model, without windows.
#include "ui/edit.h"

#include <gtest/gtest.h>

#include "raster/font.h"
#include "recording_host.h"

namespace {

// Exercises ui::EditModel by feeding it characters and keys and then reading its text, caret and
// selection, plus the notices a RecordingHost logged. The model holds the state, while the look
// and the box are handed in with each call, because they decide what fits and where lines wrap.
// Tests set public members such as caret, anchor and style directly between calls to reach the
// state they need. One look is built on first use and shared by the tests.
const ui::Look& TestLook() {
    static const raster::Font font = raster::font_mapper().system_font();
    static ui::WinLook look(font, 0xFFFFFF, 0xC0C0C0);
    return look;
}

const ui::Rect kWide{0, 0, 2000, 20};

ui::EditModel Field(const char* text, bool multi, int limit = 30000) {
    ui::EditModel e;
    e.style.multiline = multi;
    e.style.auto_hscroll = true;
    e.text = text;
    e.limit = limit;
    return e;
}

// Sends one character at a time, so the limit, the fit and the notices apply to each of them.
void Type(ui::EditModel& e, RecordingHost& h, const std::string& s, const ui::Rect& box = kWide) {
    for (char c : s) e.chr(h, c, TestLook(), box);
}

ui::KeyIn K(ui::Key k, bool shift = false) {
    ui::KeyIn in{k};
    in.shift = shift;
    return in;
}

}  // namespace

TEST(Edit, TypingStopsAtTheLimitAndSaysSo) {
    ui::EditModel e = Field("", false, 3);
    RecordingHost h;
    Type(e, h, "abcd");
    EXPECT_EQ(e.text, "abc");
    // The fourth character is refused: it gives a beep and maxtext but no changed.
    EXPECT_EQ(h.joined(), "changed changed changed beep maxtext");
    EXPECT_TRUE(e.modified);
}

TEST(Edit, AFieldThatDoesNotScrollTakesOnlyWhatFits) {
    ui::EditModel e = Field("", false);
    e.style.auto_hscroll = false;
    RecordingHost h;
    // Room for exactly two letters between the insets, so the third is turned away.
    ui::Rect narrow{0, 0, 2 * TestLook().entry_inset() + TestLook().width_of("mm", false), 20};
    Type(e, h, "mmm", narrow);
    EXPECT_EQ(e.text, "mm");
    EXPECT_EQ(h.log.back(), "beep");
}

TEST(Edit, LineBreaksAreOneStepForTheCaret) {
    ui::EditModel e = Field("ab", true);
    RecordingHost h;
    // Caret and anchor at the same offset mean an empty selection.
    e.caret = e.anchor = 2;
    e.chr(h, '\r', TestLook(), kWide);
    Type(e, h, "cd");
    EXPECT_EQ(e.text, "ab\r\ncd");
    struct Step {
        ui::KeyIn key;
        // Offsets in the text are a 0, b 1, CR 2, LF 3, c 4, d 5 and the end 6. Offset 3 lies
        // inside the pair, so the caret must never stop there.
        int caret;
    } steps[] =
        {
            {K(ui::Key::Left), 5},  {K(ui::Key::Left), 4},
            {K(ui::Key::Left), 2},  // over the CR LF at once
            {K(ui::Key::Right), 4}, {K(ui::Key::Up), 0},
            {K(ui::Key::Home), 0},  {K(ui::Key::Down), 4},
            {K(ui::Key::End), 6},
        };
    for (const Step& s : steps) {
        e.key(h, s.key, TestLook(), kWide);
        EXPECT_EQ(e.caret, s.caret) << "key " << int(s.key.key);
    }
    e.caret = e.anchor = 4;
    e.chr(h, 8, TestLook(), kWide);  // backspace takes the pair
    EXPECT_EQ(e.text, "abcd");
    e.caret = e.anchor = 2;
    e.text = "ab\r\ncd";
    e.key(h, K(ui::Key::Delete), TestLook(), kWide);
    EXPECT_EQ(e.text, "abcd");
}

TEST(Edit, SelectionReplacedAndCaseStyles) {
    ui::EditModel e = Field("hello world", false);
    RecordingHost h;
    // The caret is the end at 5, so shift and Right take in the space too. Replacing "hello " then
    // leaves "world" in lower case, as the style alters just the new text.
    e.set_sel(0, 5);
    e.key(h, K(ui::Key::Right, true), TestLook(), kWide);  // shift extends
    EXPECT_EQ(e.sel_start(), 0);
    EXPECT_EQ(e.sel_end(), 6);
    e.style.upper = true;
    e.replace_sel(h, "big ");
    EXPECT_EQ(e.text, "BIG world");
    EXPECT_EQ(e.caret, 4);
    ui::EditModel one = Field("", false);
    one.replace("a\r\nb");  // a single-line field drops line breaks
    EXPECT_EQ(one.text, "ab");
}

TEST(Edit, WrappedLinesKeepTheirTrailingSpaces) {
    ui::EditModel e = Field("alpha beta gamma", true);
    e.style.auto_hscroll = false;
    int width = TestLook().width_of("alpha beta", false) + 4;  // the field's two-pixel margins
    auto ls = e.lines(TestLook(), width);
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_EQ(e.text.substr(ls[0].start, ls[0].end - ls[0].start), "alpha beta ");
    EXPECT_EQ(e.text.substr(ls[1].start, ls[1].end - ls[1].start), "gamma");
    // Offset 11 is both the end of the first line and the start of the second; it counts as the
    // first.
    EXPECT_EQ(ui::EditModel::line_of(ls, 11), 0);
    EXPECT_EQ(ui::EditModel::line_of(ls, 12), 1);
}
