// List boxes (single selection, optionally sorted, with the standard
// vertical scroll bar) and scroll bar controls.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "user_control.h"

namespace win::user {

using raster::Rect;

namespace {

struct ListState : Extra {
    std::vector<std::string> items;
    int sel = -1;
    int top = 0;
    bool focus = false;
    bool redraw = true;
};

ListState* LS(Wnd* w) {
    if (!w->extra) w->extra = std::make_unique<ListState>();
    return static_cast<ListState*>(w->extra.get());
}

int ItemH() { return M().char_h; }
int Rows(Wnd* w) { return std::max(1, CH(w) / ItemH()); }

void UpdateScroll(Wnd* w) {
    ListState* s = LS(w);
    int maxtop = std::max(0, static_cast<int>(s->items.size()) - Rows(w));
    s->top = std::clamp(s->top, 0, maxtop);
    if (w->style & WS_VSCROLL) {
        w->vmin = 0;
        w->vmax = std::max(maxtop, 0);
        w->vpos = s->top;
        if (s->redraw) DrawFrame(w);
    }
}

void Draw(Wnd* w, Canvas& c) {
    ListState* s = LS(w);
    Rect r{0, 0, CW(w), CH(w)};
    c.fill(r, kWhite);
    int h = ItemH();
    bool grey = w->style & WS_DISABLED;
    for (int i = s->top, y = 0; i < static_cast<int>(s->items.size()) && y < r.bottom; ++i, y += h) {
        c.text(2, y, s->items[i], kBlack, grey, false);
        if (i == s->sel) {
            Rect ir{0, y, r.right, y + h};
            c.invert(ir);
            if (s->focus) c.focus_rect(ir);
        }
    }
}

void Redraw(Wnd* w) {
    if (!LS(w)->redraw) return;
    RedrawWith(w, Draw);
}

void Changed(Wnd* w) {
    UpdateScroll(w);
    Redraw(w);
}

void Show(Wnd* w, int i) {
    ListState* s = LS(w);
    if (i < 0) return;
    if (i < s->top) s->top = i;
    if (i >= s->top + Rows(w)) s->top = i - Rows(w) + 1;
}

void Select(Wnd* w, int i, bool notify) {
    ListState* s = LS(w);
    int n = static_cast<int>(s->items.size());
    if (n == 0) return;
    i = std::clamp(i, 0, n - 1);
    if (i == s->sel) return;
    s->sel = i;
    Show(w, i);
    Changed(w);
    if (notify && (w->style & LBS_NOTIFY)) Notify(w, LBN_SELCHANGE);
}

const char* Str(LONG lp) { return static_cast<const char*>(LParamToPtr(lp)); }

}  // namespace

LONG FAR PASCAL ListBoxProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    ListState* s = LS(w);
    int n = static_cast<int>(s->items.size());
    switch (msg) {
        case WM_CREATE: {
            // Whole items only: the box loses the part of a row that would be cut.
            int extra = CH(w) % ItemH();
            if (!(w->style & LBS_NOINTEGRALHEIGHT) && extra && CH(w) > ItemH()) {
                raster::Rect f = w->node.frame;
                raster::Rect pc = w->node.parent ? w->node.parent->client : raster::Rect{};
                SetWindowPos(h, nullptr, f.left - pc.left, f.top - pc.top, f.width(), f.height() - extra,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                if (!(w = W(h))) return 0;
            }
            UpdateScroll(w);
            return 0;
        }
        case WM_SIZE: UpdateScroll(w); return 0;
        case WM_PAINT: PaintWith(w, Draw); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETREDRAW:
            s->redraw = wp != 0;
            if (s->redraw) Changed(w);
            return 0;
        case WM_SETFOCUS:
            s->focus = true;
            Redraw(w);
            return 0;
        case WM_KILLFOCUS:
            s->focus = false;
            Redraw(w);
            return 0;
        case WM_ENABLE: Redraw(w); return 0;
        case LB_ADDSTRING:
        case LB_INSERTSTRING: {
            const char* t = Str(lp);
            std::string item = t ? t : "";
            int at = n;
            if (msg == LB_ADDSTRING && (w->style & LBS_SORT)) {
                at = 0;
                while (at < n && strcasecmp(s->items[at].c_str(), item.c_str()) <= 0) ++at;
            } else if (msg == LB_INSERTSTRING && static_cast<int16_t>(wp) >= 0) {
                at = std::min<int>(wp, n);
            }
            s->items.insert(s->items.begin() + at, std::move(item));
            if (s->sel >= at) ++s->sel;
            Changed(w);
            return at;
        }
        case LB_DELETESTRING:
            if (wp >= n) return LB_ERR;
            s->items.erase(s->items.begin() + wp);
            if (s->sel == wp) s->sel = -1;
            else if (s->sel > wp) --s->sel;
            Changed(w);
            return static_cast<LONG>(s->items.size());
        case LB_RESETCONTENT:
            s->items.clear();
            s->sel = -1;
            s->top = 0;
            Changed(w);
            return 0;
        case LB_SETCURSEL:
            if (static_cast<int16_t>(wp) < 0 || wp >= n) {
                s->sel = -1;
                Changed(w);
                return LB_ERR;
            }
            s->sel = wp;
            Show(w, wp);
            Changed(w);
            return wp;
        case LB_GETCURSEL: return s->sel;
        case LB_SETSEL:
            if (wp) return ListBoxProc(h, LB_SETCURSEL, LOWORD(lp), 0);
            if (s->sel == static_cast<int16_t>(LOWORD(lp))) {
                s->sel = -1;
                Changed(w);
            }
            return 0;
        case LB_GETSEL: return wp < n && s->sel == wp ? 1 : 0;
        case LB_GETTEXT: {
            if (wp >= n) return LB_ERR;
            char* buf = static_cast<char*>(LParamToPtr(lp));
            if (!buf) return LB_ERR;
            std::memcpy(buf, s->items[wp].c_str(), s->items[wp].size() + 1);
            return static_cast<LONG>(s->items[wp].size());
        }
        case LB_GETTEXTLEN: return wp < n ? static_cast<LONG>(s->items[wp].size()) : LB_ERR;
        case LB_GETCOUNT: return n;
        case LB_FINDSTRING:
        case LB_SELECTSTRING: {
            const char* t = Str(lp);
            if (!t || n == 0) return LB_ERR;
            size_t len = std::strlen(t);
            int start = static_cast<int16_t>(wp) < 0 ? 0 : (wp + 1) % n;
            for (int k = 0; k < n; ++k) {
                int i = (start + k) % n;
                if (strncasecmp(s->items[i].c_str(), t, len) == 0) {
                    if (msg == LB_SELECTSTRING) ListBoxProc(h, LB_SETCURSEL, static_cast<WORD>(i), 0);
                    return i;
                }
            }
            return LB_ERR;
        }
        case LB_GETTOPINDEX: return s->top;
        case LB_SETTOPINDEX:
            s->top = wp;
            Changed(w);
            return 0;
        case LB_DIR: return LB_ERR;
        case WM_VSCROLL: {
            int t = s->top;
            switch (wp) {
                case SB_LINEUP: --t; break;
                case SB_LINEDOWN: ++t; break;
                case SB_PAGEUP: t -= Rows(w); break;
                case SB_PAGEDOWN: t += Rows(w); break;
                case SB_TOP: t = 0; break;
                case SB_BOTTOM: t = n; break;
                case SB_THUMBPOSITION:
                case SB_THUMBTRACK: t = static_cast<int16_t>(LOWORD(lp)); break;
                default: return 0;
            }
            s->top = t;
            Changed(w);
            return 0;
        }
        case WM_LBUTTONDOWN: {
            SetFocus(h);
            if (!(w = W(h))) return 0;
            int i = LS(w)->top + static_cast<int16_t>(HIWORD(lp)) / ItemH();
            if (i < static_cast<int>(LS(w)->items.size())) Select(w, i, true);
            return 0;
        }
        case WM_KEYDOWN: {
            int i = s->sel;
            switch (wp) {
                case VK_UP: --i; break;
                case VK_DOWN: ++i; break;
                case VK_PRIOR: i -= Rows(w); break;
                case VK_NEXT: i += Rows(w); break;
                case VK_HOME: i = 0; break;
                case VK_END: i = n - 1; break;
                default: return 0;
            }
            Select(w, std::max(i, 0), true);
            return 0;
        }
        case WM_CHAR: {
            // A letter selects the next item starting with it.
            char t[2] = {static_cast<char>(wp), 0};
            if (wp > ' ') {
                for (int k = 1; k <= n; ++k) {
                    int i = (s->sel + k + n) % n;
                    if (strncasecmp(s->items[i].c_str(), t, 1) == 0) {
                        Select(w, i, true);
                        break;
                    }
                }
            }
            return 0;
        }
        default: break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

// ---- Scroll bar controls -----------------------------------------------------

LONG FAR PASCAL ScrollBarProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    bool vert = w->style & SBS_VERT;
    auto draw = [vert](Wnd* x, Canvas& c) {
        DrawScrollBar(c, Rect{0, 0, CW(x), CH(x)}, vert, x->vmin, x->vmax, x->vpos);
    };
    switch (msg) {
        case WM_CREATE:
            w->vmin = 0;
            w->vmax = 100;
            w->vpos = 0;
            return 0;
        case WM_PAINT: PaintWith(w, draw); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN: {
            int along = vert ? static_cast<int16_t>(HIWORD(lp)) : static_cast<int16_t>(LOWORD(lp));
            int len = vert ? CH(w) : CW(w);
            int s = vert ? CW(w) : CH(w);
            int track = len - 3 * s;
            int thumb = s + (w->vmax > w->vmin && track > 0 ? (w->vpos - w->vmin) * track / (w->vmax - w->vmin) : 0);
            WORD code = along < s ? SB_LINEUP
                        : along >= len - s ? SB_LINEDOWN
                        : along < thumb ? SB_PAGEUP
                        : along >= thumb + s ? SB_PAGEDOWN
                                             : SB_THUMBPOSITION;
            Wnd* p = W(w->node.parent);
            if (p) Send(p, vert ? WM_VSCROLL : WM_HSCROLL, code, MAKELONG(w->vpos, HandleToWord(h)));
            return 0;
        }
        default: break;
    }
    (void)wp;
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
