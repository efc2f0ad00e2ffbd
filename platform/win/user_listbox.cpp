// List boxes (single selection, optionally sorted, with the standard
// vertical scroll bar) and scroll bar controls: the LISTBOX and SCROLLBAR
// classes as translations onto ui::ListModel and ui::scroll_zone.
#include <algorithm>
#include <cstring>

#include "ui/list.h"
#include "user_control.h"

namespace win::user {

using raster::Rect;

namespace {

struct ListState : Extra {
    ui::ListModel model;
};

// Made at the first message that needs it. LBS_NOTIFY is read only then, so changing that style
// bit later has no effect on the model.
ui::ListModel& Model(Wnd* w) {
    if (!w->extra) {
        auto s = std::make_unique<ListState>();
        s->model.notify_sel = w->style & LBS_NOTIFY;
        w->extra = std::move(s);
    }
    return static_cast<ListState*>(w->extra.get())->model;
}

int ItemH() {
    return M().char_h;
}
int Rows(Wnd* w) {
    return ui::ListModel::rows(CH(w), ItemH());
}

// The top row within range, and the window's scroll bar following it.
void UpdateScroll(Wnd* w) {
    ui::ListModel& s = Model(w);
    // The clamp comes first because the scroll bar copies s.top below.
    s.clamp_top(Rows(w));
    if (w->style & WS_VSCROLL) {
        // The range runs from 0 to the highest allowed top row, so the bar's position is the index
        // of the top row itself.
        w->vmin = 0;
        w->vmax = s.max_top(Rows(w));
        w->vpos = s.top;
        // With WM_SETREDRAW off the numbers are still kept up to date but nothing is drawn;
        // switching it on again calls Changed, which draws both the bar and the rows.
        if (s.painting) DrawFrame(w);
    }
}

void Draw(Wnd* w, Canvas& c) {
    Model(w).paint(c, Look(), ClientBox(w), ItemH(), w->style & WS_DISABLED);
}

void Redraw(Wnd* w) {
    if (Model(w).painting) RedrawWith(w, Draw);
}

// Every change: the scroll bar, then the rows.
void Changed(Wnd* w) {
    UpdateScroll(w);
    Redraw(w);
}

// Redraws asked for by the model go through Changed, so a scroll by key or click moves the scroll
// bar as well as the rows.
class ListHost : public WinHost {
  public:
    explicit ListHost(Wnd* w) : WinHost(w, Draw), w_(w) {}
    void redraw() override {
        if (alive()) Changed(w_);
    }

  private:
    Wnd* w_;
};

const char* Str(LONG lp) {
    return static_cast<const char*>(LParamToPtr(lp));
}

}  // namespace

LONG FAR PASCAL ListBoxProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    ui::ListModel& s = Model(w);
    ListHost host(w);
    // The count before the message is handled; cases that add or remove rows must ask the model
    // again.
    int n = s.count();
    switch (msg) {
        case WM_CREATE: {
            // Whole items only: the box loses the part of a row that would be cut.
            int extra = CH(w) % ItemH();
            // With 16-pixel rows, a client area 100 high has 4 pixels left over, so the frame
            // shrinks by 4 and 6 whole rows remain. A box no taller than one row keeps its size,
            // as shrinking would leave it without any.
            if (!(w->style & LBS_NOINTEGRALHEIGHT) && extra && CH(w) > ItemH()) {
                raster::Rect f = w->node.frame;
                // Frames are in screen coordinates while SetWindowPos takes a child's position
                // relative to its parent's client area, hence the subtraction.
                raster::Rect pc = w->node.parent ? w->node.parent->client : raster::Rect{};
                SetWindowPos(h, nullptr, f.left - pc.left, f.top - pc.top, f.width(),
                             f.height() - extra, SWP_NOZORDER | SWP_NOACTIVATE);
                // Resizing sends messages to the window, so it is looked up again before further
                // use.
                if (!(w = W(h))) return 0;
            }
            UpdateScroll(w);
            return 0;
        }
        case WM_SIZE:
            UpdateScroll(w);
            return 0;
        case WM_PAINT:
            PaintWith(w, Draw);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETREDRAW:
            // Rows added while painting is off cost no drawing; one redraw follows when it is
            // switched on.
            s.painting = wp != 0;
            if (s.painting) Changed(w);
            return 0;
        case WM_SETFOCUS:
            s.focus = true;
            Redraw(w);
            return 0;
        case WM_KILLFOCUS:
            s.focus = false;
            Redraw(w);
            return 0;
        case WM_ENABLE:
            Redraw(w);
            return 0;
        case LB_ADDSTRING:
        case LB_INSERTSTRING: {
            const char* t = Str(lp);
            // LBS_SORT counts only for LB_ADDSTRING; LB_INSERTSTRING goes by the given index even
            // in a sorted box. That index is taken as signed, so 0xFFFF reaches the model as -1.
            int at = msg == LB_ADDSTRING ? s.add(t ? t : "", w->style & LBS_SORT)
                                         : s.insert(static_cast<int16_t>(wp), t ? t : "");
            Changed(w);
            return at;
        }
        case LB_DELETESTRING:
            if (!s.erase(wp)) return LB_ERR;
            Changed(w);
            return s.count();
        case LB_RESETCONTENT:
            s.clear();
            Changed(w);
            return 0;
        case LB_SETCURSEL:
            // An index outside the list, -1 included, clears the selection. LB_ERR is the answer
            // even when clearing was what the caller wanted.
            if (static_cast<int16_t>(wp) < 0 || wp >= n) {
                s.sel = -1;
                Changed(w);
                return LB_ERR;
            }
            s.sel = wp;
            // The row is scrolled into view before Changed, which then sets the scroll bar from
            // the new top. Neither call gets the host, so a selection made by message sends the
            // parent no notice.
            s.show(wp, Rows(w));
            Changed(w);
            return wp;
        case LB_GETCURSEL:
            return s.sel;
        case LB_SETSEL:
            // Selecting is the same as LB_SETCURSEL. Deselecting works only on the item that is
            // selected now; naming another one changes nothing.
            if (wp) return ListBoxProc(h, LB_SETCURSEL, LOWORD(lp), 0);
            if (s.sel == static_cast<int16_t>(LOWORD(lp))) {
                s.sel = -1;
                Changed(w);
            }
            return 0;
        case LB_GETSEL:
            return wp < n && s.sel == wp ? 1 : 0;
        case LB_GETTEXT: {
            if (wp >= n) return LB_ERR;
            char* buf = static_cast<char*>(LParamToPtr(lp));
            if (!buf) return LB_ERR;
            // The terminating zero is copied too but not counted: "abc" writes 4 bytes and returns
            // 3. No size is passed in, so the caller must provide LB_GETTEXTLEN plus one bytes.
            std::memcpy(buf, s.items[wp].c_str(), s.items[wp].size() + 1);
            return static_cast<LONG>(s.items[wp].size());
        }
        case LB_GETTEXTLEN:
            return wp < n ? static_cast<LONG>(s.items[wp].size()) : LB_ERR;
        case LB_GETCOUNT:
            return n;
        case LB_FINDSTRING:
        case LB_SELECTSTRING: {
            const char* t = Str(lp);
            if (!t) return LB_ERR;
            int i = s.find_prefix(static_cast<int16_t>(wp), t);
            if (i < 0) return LB_ERR;
            // Selecting through LB_SETCURSEL also scrolls the found row into view and redraws.
            if (msg == LB_SELECTSTRING) ListBoxProc(h, LB_SETCURSEL, static_cast<WORD>(i), 0);
            return i;
        }
        case LB_GETTOPINDEX:
            return s.top;
        case LB_SETTOPINDEX:
            // Any value may be stored here, because Changed clamps the top row before it is used
            // for drawing.
            s.top = wp;
            Changed(w);
            return 0;
        case LB_DIR:
            return LB_ERR;
        case WM_VSCROLL: {
            // Codes not listed below, such as SB_ENDSCROLL, stay None.
            ui::Scroll code = ui::Scroll::None;
            switch (wp) {
                case SB_LINEUP:
                    code = ui::Scroll::LineUp;
                    break;
                case SB_LINEDOWN:
                    code = ui::Scroll::LineDown;
                    break;
                case SB_PAGEUP:
                    code = ui::Scroll::PageUp;
                    break;
                case SB_PAGEDOWN:
                    code = ui::Scroll::PageDown;
                    break;
                case SB_TOP:
                    code = ui::Scroll::Top;
                    break;
                case SB_BOTTOM:
                    code = ui::Scroll::Bottom;
                    break;
                case SB_THUMBPOSITION:
                case SB_THUMBTRACK:
                    code = ui::Scroll::Thumb;
                    break;
                default:
                    break;
            }
            // The low word of lParam carries the thumb position for the two thumb codes.
            s.scroll(host, code, static_cast<int16_t>(LOWORD(lp)), Rows(w));
            return 0;
        }
        case WM_LBUTTONDOWN:
            s.click(host, PointOf(lp), ItemH(), Rows(w));
            return 0;
        case WM_KEYDOWN:
            s.key(host, KeyFromVk(wp, false), Rows(w));
            return 0;
        case WM_CHAR:
            s.chr(host, static_cast<char>(wp), Rows(w));
            return 0;
        default:
            break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

// ---- Scroll bar controls -----------------------------------------------------

LONG FAR PASCAL ScrollBarProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    // A scroll bar control keeps its range and position in vmin, vmax and vpos whatever its
    // direction. A click only tells the parent; the position stays as it was until someone sets
    // it.
    Wnd* w = W(h);
    if (!w) return 0;
    bool vert = w->style & SBS_VERT;
    auto draw = [vert](Wnd* x, Canvas& c) {
        DrawScrollBar(c, ClientBox(x), vert, x->vmin, x->vmax, x->vpos);
    };
    switch (msg) {
        case WM_CREATE:
            w->vmin = 0;
            w->vmax = 100;
            w->vpos = 0;
            return 0;
        case WM_PAINT:
            PaintWith(w, draw);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_LBUTTONDOWN: {
            raster::Point p = PointOf(lp);
            // The zone is found along the bar's length, so the axes swap with the direction: a
            // vertical bar 16 wide and 200 high passes y, 200, 16, and a horizontal one 200 wide
            // and 16 high passes x, 200, 16.
            ui::Scroll z = ui::scroll_zone(vert ? p.y : p.x, vert ? CH(w) : CW(w),
                                           vert ? CW(w) : CH(w), w->vmin, w->vmax, w->vpos);
            // Whatever is neither an arrow nor a page area is reported as the thumb, with the
            // current position, so pressing the thumb asks for no movement.
            WORD code = z == ui::Scroll::LineUp     ? SB_LINEUP
                        : z == ui::Scroll::LineDown ? SB_LINEDOWN
                        : z == ui::Scroll::PageUp   ? SB_PAGEUP
                        : z == ui::Scroll::PageDown ? SB_PAGEDOWN
                                                    : SB_THUMBPOSITION;
            // The parent gets the position in the low word and this control's handle in the high
            // word, by which it can tell several scroll bars apart.
            Wnd* p2 = W(w->node.parent);
            if (p2)
                Send(p2, vert ? WM_VSCROLL : WM_HSCROLL, code, MAKELONG(w->vpos, HandleToWord(h)));
            return 0;
        }
        default:
            break;
    }
    (void)wp;
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
