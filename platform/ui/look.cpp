// What both looks draw alike unless one says otherwise.
#include "look.h"

namespace ui {

void Look::frame(Canvas& c, const Rect& r, FrameKind k) const {
    switch (k) {
        case FrameKind::BlackRect:
            c.fill(r, kBlack);
            return;
        case FrameKind::GreyRect:
            c.fill(r, kGrey);
            return;
        case FrameKind::WhiteRect:
            c.fill(r, kWhite);
            return;
        case FrameKind::BlackFrame:
            c.frame(r, kBlack);
            return;
        case FrameKind::GreyFrame:
            c.frame(r, kGrey);
            return;
        case FrameKind::WhiteFrame:
            c.frame(r, kWhite);
            return;
    }
}

void Look::entry(Canvas& c, const Rect& r, bool, bool) const {
    c.fill(r, background);
}

void Look::list_row(Canvas& c, const Rect& row, std::string_view s, bool selected, bool focus,
                    bool disabled) const {
    c.text(row.left + 2, row.top, s, text, disabled, false);
    if (selected) {
        c.invert(row);
        if (focus) c.focus_rect(row);
    }
}

}  // namespace ui
