// List boxes (WC_LISTBOX): rows of text with one selected, a top row that
// scrolls, a scroll bar when the rows do not fit, the LM_ messages and the
// LN_ notices as WM_CONTROL.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "win_control.h"

namespace pm::wm {

namespace {

void Draw(Wnd* w, Canvas& c);

USHORT Code(Wnd*, ui::Notice n) {
    switch (n) {
        case ui::Notice::SelChanged:
            return LN_SELECT;
        case ui::Notice::Entered:
            return LN_ENTER;
        case ui::Notice::SetFocus:
            return LN_SETFOCUS;
        case ui::Notice::KillFocus:
            return LN_KILLFOCUS;
        default:
            return 0;
    }
}

struct Row {
    std::string text;
    ULONG handle = 0;
};

struct ListState : Extra {
    explicit ListState(Wnd* w) : host(w, Draw, Code) {}
    PmHost host;
    std::vector<Row> rows;
    int selected = -1;
    int top = 0;
    bool focus = false;
};

ListState* StateOf(Wnd* w) {
    return w ? dynamic_cast<ListState*>(w->extra.get()) : nullptr;
}

int RowHeight() {
    return M().char_h + 1;
}
int Visible(Wnd* w) {
    return std::max(1, (w->node.frame.height() - 2) / RowHeight());
}
bool NeedsBar(Wnd* w, ListState* s) {
    return static_cast<int>(s->rows.size()) > Visible(w);
}
int MaxTop(Wnd* w, ListState* s) {
    return std::max(0, static_cast<int>(s->rows.size()) - Visible(w));
}

raster::Rect BarRect(Wnd* w) {
    raster::Rect r = Box(w);
    return raster::Rect{r.right - M().vscroll, r.top, r.right, r.bottom};
}

void Draw(Wnd* w, Canvas& c) {
    ListState* s = StateOf(w);
    if (!s) return;
    raster::Rect r = Box(w);
    bool bar = NeedsBar(w, s);
    raster::Rect rows = bar ? raster::Rect{r.left, r.top, r.right - M().vscroll + 1, r.bottom} : r;
    Look().list_background(c, rows);
    int y = 1;
    for (int i = s->top; i < static_cast<int>(s->rows.size()) && y + RowHeight() <= r.bottom;
         ++i, y += RowHeight())
        Look().list_row(c, raster::Rect{1, y, rows.right - 1, y + RowHeight()}, s->rows[i].text,
                        i == s->selected, s->focus && i == s->selected,
                        (w->style & WS_DISABLED) != 0);
    if (bar) Look().scroll_bar(c, BarRect(w), true, 0, MaxTop(w, s), s->top);
}

void ShowRow(Wnd* w, ListState* s, int i) {
    if (i < 0) return;
    if (i < s->top) s->top = i;
    if (i >= s->top + Visible(w)) s->top = i - Visible(w) + 1;
    s->top = std::clamp(s->top, 0, MaxTop(w, s));
}

void Select(Wnd* w, ListState* s, int i, bool notify) {
    int n = static_cast<int>(s->rows.size());
    if (n == 0) return;
    i = std::clamp(i, 0, n - 1);
    bool moved = i != s->selected;
    s->selected = i;
    ShowRow(w, s, i);
    s->host.redraw();
    if (moved && notify) s->host.notify(ui::Notice::SelChanged);
}

MRESULT ListMessage(Wnd* w, ListState* s, USHORT msg, MPARAM mp1, MPARAM mp2) {
    int n = static_cast<int>(s->rows.size());
    SHORT index = static_cast<SHORT>(SHORT1FROMMP(mp1));
    switch (msg) {
        case LM_QUERYITEMCOUNT:
            return MRFROMSHORT(n);
        case LM_INSERTITEM: {
            const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
            Row row{t ? t : "", 0};
            int at = index;
            if (index == LIT_SORTASCENDING || index == LIT_SORTDESCENDING) {
                at = 0;
                while (at < n &&
                       (index == LIT_SORTASCENDING
                            ? strcasecmp(s->rows[at].text.c_str(), row.text.c_str()) <= 0
                            : strcasecmp(s->rows[at].text.c_str(), row.text.c_str()) >= 0))
                    ++at;
            } else if (index < 0 || index > n) {
                at = n;
            }
            s->rows.insert(s->rows.begin() + at, std::move(row));
            if (s->selected >= at) ++s->selected;
            s->host.redraw();
            return MRFROMSHORT(at);
        }
        case LM_DELETEITEM:
            if (index < 0 || index >= n) return MRFROMSHORT(n);
            s->rows.erase(s->rows.begin() + index);
            if (s->selected == index)
                s->selected = -1;
            else if (s->selected > index)
                --s->selected;
            s->top = std::clamp(s->top, 0, MaxTop(w, s));
            s->host.redraw();
            return MRFROMSHORT(n - 1);
        case LM_DELETEALL:
            s->rows.clear();
            s->selected = -1;
            s->top = 0;
            s->host.redraw();
            return MRFROMSHORT(TRUE);
        case LM_SELECTITEM:
            if (index == LIT_NONE) {
                s->selected = -1;
                s->host.redraw();
                return MRFROMSHORT(TRUE);
            }
            if (index < 0 || index >= n) return MRFROMSHORT(FALSE);
            if (SHORT1FROMMP(mp2))
                Select(w, s, index, true);
            else if (s->selected == index) {
                s->selected = -1;
                s->host.redraw();
            }
            return MRFROMSHORT(TRUE);
        case LM_QUERYSELECTION:
            return MRFROMSHORT(s->selected < 0 ? LIT_NONE : s->selected);
        case LM_QUERYITEMTEXTLENGTH:
            return index >= 0 && index < n ? MRFROMSHORT(s->rows[index].text.size())
                                           : MRFROMSHORT(LIT_ERROR);
        case LM_QUERYITEMTEXT: {
            char* buf = static_cast<char*>(PVOIDFROMMP(mp2));
            int max = SHORT2FROMMP(mp1);
            if (!buf || max <= 0 || index < 0 || index >= n) return 0;
            int len = std::min<int>(max - 1, static_cast<int>(s->rows[index].text.size()));
            std::memcpy(buf, s->rows[index].text.data(), len);
            buf[len] = 0;
            return MRFROMSHORT(len);
        }
        case LM_SETITEMTEXT: {
            const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
            if (index < 0 || index >= n) return MRFROMSHORT(FALSE);
            s->rows[index].text = t ? t : "";
            s->host.redraw();
            return MRFROMSHORT(TRUE);
        }
        case LM_SETITEMHANDLE:
            if (index < 0 || index >= n) return MRFROMSHORT(FALSE);
            s->rows[index].handle = LONGFROMMP(mp2);
            return MRFROMSHORT(TRUE);
        case LM_QUERYITEMHANDLE:
            return index >= 0 && index < n ? MRFROMLONG(s->rows[index].handle) : 0;
        case LM_SETTOPINDEX:
            s->top = std::clamp<int>(index, 0, MaxTop(w, s));
            s->host.redraw();
            return MRFROMSHORT(TRUE);
        case LM_QUERYTOPINDEX:
            return MRFROMSHORT(n ? s->top : LIT_NONE);
        case LM_SEARCHSTRING: {
            const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
            if (!t || n == 0) return MRFROMSHORT(LIT_NONE);
            size_t len = std::strlen(t);
            int start = static_cast<SHORT>(SHORT2FROMMP(mp1));
            for (int k = 1; k <= n; ++k) {
                int i = ((start < 0 ? -1 : start) + k) % n;
                if (strncasecmp(s->rows[i].text.c_str(), t, len) == 0) return MRFROMSHORT(i);
            }
            return MRFROMSHORT(LIT_NONE);
        }
        default:
            return 0;
    }
}

}  // namespace

MRESULT EXPENTRY ListBoxProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* w = W(h);
    if (!w) return 0;
    ListState* s = StateOf(w);
    switch (msg) {
        case WM_CREATE:
            w->extra = std::make_unique<ListState>(w);
            return 0;
        case WM_PAINT:
            PaintControl(w, Draw);
            return 0;
        case WM_ENABLE:
            RedrawControl(w, Draw);
            return 0;
        case WM_SETFOCUS:
            if (!s) return 0;
            s->focus = SHORT1FROMMP(mp2) != 0;
            s->host.redraw();
            s->host.notify(s->focus ? ui::Notice::SetFocus : ui::Notice::KillFocus);
            return 0;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK: {
            if (!s || (w->style & WS_DISABLED)) return MRFROMSHORT(TRUE);
            if (!s->host.take_focus() || !(w = W(h))) return MRFROMSHORT(TRUE);
            raster::Point p = LocalPoint(w, mp1);
            if (NeedsBar(w, s) && BarRect(w).contains(p)) {
                // The arrows step a row, the track a page.
                int step = p.y < M().vscroll                             ? -1
                           : p.y >= w->node.frame.height() - M().vscroll ? 1
                           : p.y < w->node.frame.height() / 2            ? -Visible(w)
                                                                         : Visible(w);
                s->top = std::clamp(s->top + step, 0, MaxTop(w, s));
                s->host.redraw();
                return MRFROMSHORT(TRUE);
            }
            int i = s->top + (p.y - 1) / RowHeight();
            if (i >= 0 && i < static_cast<int>(s->rows.size())) {
                Select(w, s, i, true);
                if (msg == WM_BUTTON1DBLCLK && W(h)) s->host.notify(ui::Notice::Entered);
            }
            return MRFROMSHORT(TRUE);
        }
        case WM_CHAR: {
            ui::KeyIn k = KeyOf(mp1, mp2);
            if (s && !k.release && !s->rows.empty()) {
                int page = Visible(w), n = static_cast<int>(s->rows.size());
                switch (k.key) {
                    case ui::Key::Up:
                        Select(w, s, s->selected - 1, true);
                        return MRFROMSHORT(TRUE);
                    case ui::Key::Down:
                        Select(w, s, s->selected + 1, true);
                        return MRFROMSHORT(TRUE);
                    case ui::Key::PageUp:
                        Select(w, s, s->selected - page, true);
                        return MRFROMSHORT(TRUE);
                    case ui::Key::PageDown:
                        Select(w, s, s->selected + page, true);
                        return MRFROMSHORT(TRUE);
                    case ui::Key::Home:
                        Select(w, s, 0, true);
                        return MRFROMSHORT(TRUE);
                    case ui::Key::End:
                        Select(w, s, n - 1, true);
                        return MRFROMSHORT(TRUE);
                    case ui::Key::Char:
                        if (!k.ctrl && !k.alt) {
                            // Type-ahead: the next row starting with the letter.
                            char t[2] = {k.ch, 0};
                            SHORT i = static_cast<SHORT>(SHORT1FROMMR(ListMessage(
                                w, s, LM_SEARCHSTRING, MPFROM2SHORT(0, s->selected), MPFROMP(t))));
                            if (i != LIT_NONE) Select(w, s, i, true);
                            return MRFROMSHORT(TRUE);
                        }
                        break;
                    default:
                        break;
                }
            }
            return WinDefWindowProc(h, msg, mp1, mp2);
        }
        default:
            if (s && msg >= LM_QUERYITEMCOUNT && msg <= LM_DELETEALL)
                return ListMessage(w, s, msg, mp1, mp2);
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm
