// Static controls: left, centred and right text (word-wrapped, laid out by
// ui), icons, filled rectangles and frames.
#include <algorithm>
#include <cstdlib>

#include "ui/text_layout.h"
#include "user_control.h"

namespace win::user {

using raster::Rect;

namespace {

// Implements the static control: StaticProc answers the messages, and Draw paints an icon, a
// filled rectangle, a frame or a text label according to the low four style bits. The per-window
// state holds just the icon, which is loaded from the control's text at creation and again
// whenever the text changes. Text and enable changes redraw through RedrawWith, ordinary painting
// goes through PaintWith, and both use the same Draw.
struct StaticState : Extra {
    HICON icon = nullptr;
};

// Creates the state on first use. The cast relies on nothing else having put a different kind of
// Extra into a static control's window.
StaticState* SS(Wnd* w) {
    if (!w->extra) w->extra = std::make_unique<StaticState>();
    return static_cast<StaticState*>(w->extra.get());
}

// The icon an SS_ICON control names: a resource name, or "#n" for a stock icon.
HICON IconFor(Wnd* w) {
    const std::string& t = w->text;
    if (t.size() > 1 && t[0] == '#') {
        int n = std::atoi(t.c_str() + 1);
        // "#32513" loads stock icon 32513 without an instance, while a lower number such as "#5"
        // is passed on whole as a name in the window's own instance.
        if (n >= 32512) return LoadIcon(nullptr, MAKEINTRESOURCE(n));
    }
    return LoadIcon(w->instance, t.c_str());
}

void Draw(Wnd* w, Canvas& c) {
    Rect r = ClientBox(w);
    DWORD k = w->style & 0x0F;
    switch (k) {
        case SS_ICON:
            c.fill(r, kWhite);
            if (SS(w)->icon) c.icon(0, 0, SS(w)->icon, M().icon);
            return;
        case SS_BLACKRECT:
            Look().frame(c, r, ui::FrameKind::BlackRect);
            return;
        case SS_GRAYRECT:
            Look().frame(c, r, ui::FrameKind::GreyRect);
            return;
        case SS_WHITERECT:
            Look().frame(c, r, ui::FrameKind::WhiteRect);
            return;
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
            // A frame is only an outline, so the parent's background has to be put inside it
            // first.
            FillParentBackground(w, c);
            Look().frame(c, r,
                         k == SS_BLACKFRAME  ? ui::FrameKind::BlackFrame
                         : k == SS_GRAYFRAME ? ui::FrameKind::GreyFrame
                                             : ui::FrameKind::WhiteFrame);
            return;
        default:
            break;
    }
    c.fill(r, kWhite);
    ui::Align align = k == SS_CENTER  ? ui::Align::Center
                      : k == SS_RIGHT ? ui::Align::Right
                                      : ui::Align::Left;
    // Only the three plain alignments wrap; other text styles that get here are drawn left-aligned
    // without wrapping.
    bool wrap = k == SS_LEFT || k == SS_CENTER || k == SS_RIGHT;
    // Tabs stop every eight average character widths, as in DrawText.
    int tab = 8 * Look().char_width();
    ui::draw_label(c, r, w->text, align, wrap, !(w->style & SS_NOPREFIX), kBlack,
                   w->style & WS_DISABLED, tab);
}

}  // namespace

LONG FAR PASCAL StaticProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    switch (msg) {
        case WM_CREATE:
            if ((w->style & 0x0F) == SS_ICON) {
                // An icon control takes the display's icon size, whatever the template says.
                SS(w)->icon = IconFor(w);
                if (SS(w)->icon)
                    SetWindowPos(h, nullptr, 0, 0, M().icon, M().icon,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            }
            return 0;
        case WM_PAINT:
            PaintWith(w, Draw);
            return 0;
        case WM_ERASEBKGND:
            // Reports the background as done, since Draw lays down its own and a separate erase
            // would be wasted.
            return 1;
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_NCHITTEST:
            // Lets mouse input pass through to the window underneath, so a label never takes a
            // click.
            return HTTRANSPARENT;
        case WM_SETTEXT: {
            // The new text has to be stored first because IconFor reads it from the window; the
            // handle is then looked up again in case the window went away.
            LONG r = DefWindowProc(h, msg, wp, lp);
            if ((w = W(h))) {
                if ((w->style & 0x0F) == SS_ICON) SS(w)->icon = IconFor(w);
                RedrawWith(w, Draw);
            }
            return r;
        }
        case WM_ENABLE:
            RedrawWith(w, Draw);
            return 0;
        default:
            break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
