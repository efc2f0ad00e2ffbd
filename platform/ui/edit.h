// The entry field's model: its text, caret and selection, text limit,
// scrolling, and the editing keys; single-line (scrolling sideways) or
// multi-line (scrolling down, its lines broken at spaces to the width
// unless it scrolls sideways).
//
// Positions are byte offsets into the text; the caret is one end of the
// selection and the anchor the other. A line break is the personality's
// (CR LF on one side, LF on the other); a lone LF always ends a line, and
// the caret never stops between the CR and the LF of a pair. The model
// needs the look (its font) and the control's box for everything that
// depends on widths; the host passes them with each call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "look.h"

namespace ui {

struct EditStyle {
    bool multiline = false;
    bool auto_hscroll = false;  // scroll sideways instead of refusing (one line) or breaking (many)
    bool password = false;      // shows nothing of the text
    bool upper = false, lower = false;
    std::string_view newline = "\r\n";
};

class EditModel {
  public:
    struct Line {
        int start, end;  // [start, end) without the line break
    };

    EditStyle style;
    std::string text;
    int caret = 0;
    int anchor = 0;
    int limit = 30000;
    int xoff = 0;  // pixels scrolled off at the left
    int top = 0;   // multi-line: the first line shown
    bool focus = false;
    bool modified = false;

    int sel_start() const { return caret < anchor ? caret : anchor; }
    int sel_end() const { return caret < anchor ? anchor : caret; }
    uint32_t wants() const {
        return kWantsChars | kWantsArrows | (style.multiline ? uint32_t{kWantsAllKeys} : 0u);
    }

    // The lines as shown in a box of this width.
    std::vector<Line> lines(const Look& look, int width) const;
    static int line_of(const std::vector<Line>& ls, int pos);
    // Scrolls so that the caret shows.
    void show_caret(const Look& look, const Rect& box);

    // A new text: caret, selection and scrolling back to the start, not modified.
    void set_text(std::string t);
    // Replaces the selection, within the limit; false when it had to cut.
    bool replace(std::string ins);
    void set_sel(int a, int b);

    // Input. Each redraws through the host and tells the owner last.
    void key(ControlHost& h, const KeyIn& k, const Look& look, const Rect& box);
    void chr(ControlHost& h, char ch, const Look& look, const Rect& box);
    void click(ControlHost& h, Point at, const Look& look, const Rect& box);
    // Replaces the selection as the program asks (tells the owner of the change).
    void replace_sel(ControlHost& h, std::string ins);
    void set_focus(ControlHost& h, bool on);

    void paint(Canvas& c, const Look& look, const Rect& box, bool disabled);

  private:
    void move_caret(ControlHost& h, int pos, bool extend);
    void changed(ControlHost& h);
};

}  // namespace ui
