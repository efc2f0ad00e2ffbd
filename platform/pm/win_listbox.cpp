// List boxes (WC_LISTBOX) as a translation onto the shared list model: the
// LM_ messages answered from the model, PM's keys and clicks in, LN_
// notices as WM_CONTROL out; a scroll bar at the right when the rows do not
// fit, its zones as the shared scroll-bar model has them.
#include <strings.h>

#include <algorithm>
#include <cstring>

#include "ui/list.h"
#include "win_control.h"

namespace pm::wm {

namespace {

// Declared ahead of its body because ListState's constructor hands it to the host, while the body
// itself needs ListState.
void Draw(Wnd* w, Canvas& c);

constexpr NoticeCodes kCodes{.set_focus = LN_SETFOCUS,
                             .kill_focus = LN_KILLFOCUS,
                             .sel_changed = LN_SELECT,
                             .entered = LN_ENTER};

// Made on WM_CREATE and owned by the window's `extra`, so it goes when the window does. `handles`
// runs parallel to the model's items: code that inserts, erases or clears items must do the same
// here, or a program reads another row's handle.
struct ListState : Extra {
    explicit ListState(Wnd* w) : host(w, Draw, kCodes) { model.notify_sel = true; }
    ui::ListModel model;
    std::vector<ULONG> handles;  // LM_SETITEMHANDLE, one per item
    PmHost host;
};

// The cast gives null before WM_CREATE has run and for a window whose extra state is of another
// kind, so callers test the result.
ListState* StateOf(Wnd* w) {
    return w ? dynamic_cast<ListState*>(w->extra.get()) : nullptr;
}

// Painting, row counts and click positions all take the row height from here; a height worked out
// elsewhere would put clicks on the wrong row.
int ItemHeight() {
    return Look().line_height() + 1;
}
int Inset() {
    return Look().list_inset();
}
// Only the height between the top and bottom insets counts: a frame 104 high with an inset of 2
// leaves 100 pixels for rows. It is worked out afresh on each call, so a resized list needs no
// bookkeeping.
int Rows(Wnd* w) {
    return ui::ListModel::rows(w->node.frame.height() - 2 * Inset(), ItemHeight());
}
bool NeedsBar(Wnd* w, ListState* s) {
    return s->model.count() > Rows(w);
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
    // Rows and bar share one pixel column. In a box 100 wide with a 16-pixel bar the rows end at
    // 85 and the bar starts at 84; the bar is drawn second and so takes column 84.
    raster::Rect rows = bar ? raster::Rect{r.left, r.top, r.right - M().vscroll + 1, r.bottom} : r;
    s->model.paint(c, Look(), rows, ItemHeight(), (w->style & WS_DISABLED) != 0);
    if (bar) Look().scroll_bar(c, BarRect(w), true, 0, s->model.max_top(Rows(w)), s->model.top);
}

MRESULT ListMessage(Wnd* w, ListState* s, USHORT msg, MPARAM mp1, MPARAM mp2) {
    ui::ListModel& m = s->model;
    // The count before the message changes anything; the insert and delete cases below rely on
    // that.
    int n = m.count();
    // Signed, because LIT_ codes such as LIT_NONE are negative and would not compare equal as
    // unsigned values.
    SHORT index = static_cast<SHORT>(SHORT1FROMMP(mp1));
    // The top row is brought back into range before painting, since a deletion can leave fewer
    // rows than the old top needs.
    auto redraw = [&] {
        m.clamp_top(Rows(w));
        s->host.redraw();
    };
    switch (msg) {
        case LM_QUERYITEMCOUNT:
            return MRFROMSHORT(n);
        case LM_INSERTITEM: {
            const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
            std::string text = t ? t : "";
            int at = index == LIT_SORTASCENDING || index == LIT_SORTDESCENDING
                         ? m.add(text, true)
                         : m.insert(index, text);
            if (index == LIT_SORTDESCENDING) {
                // The model sorts ascending: a descending list takes it from the other end.
                m.erase(at);
                // With the new row erased the list has n rows again, so n bounds the scan. Equal
                // rows are passed over too: adding "b" to "c", "b", "a" stops at position 2,
                // behind the existing "b". Case is ignored.
                at = 0;
                while (at < n && strcasecmp(m.items[at].c_str(), text.c_str()) >= 0) ++at;
                m.insert(at, text);
            }
            // Keeps the handles in step with the rows; the new row starts with handle 0.
            s->handles.insert(s->handles.begin() + std::min<size_t>(at, s->handles.size()), 0);
            redraw();
            return MRFROMSHORT(at);
        }
        case LM_DELETEITEM:
            if (!m.erase(index)) return MRFROMSHORT(n);
            if (index < static_cast<int>(s->handles.size()))
                s->handles.erase(s->handles.begin() + index);
            redraw();
            return MRFROMSHORT(n - 1);
        case LM_DELETEALL:
            m.clear();
            s->handles.clear();
            redraw();
            return MRFROMSHORT(TRUE);
        case LM_SELECTITEM:
            // Two ways to clear the selection: LIT_NONE, or a zero select flag for the row that is
            // selected now. `sel` is set directly here instead of going through select().
            // Deselecting some other row changes nothing and still answers TRUE.
            if (index == LIT_NONE ||
                (index >= 0 && index < n && !SHORT1FROMMP(mp2) && m.sel == index)) {
                m.sel = -1;
                redraw();
                return MRFROMSHORT(TRUE);
            }
            if (index < 0 || index >= n) return MRFROMSHORT(FALSE);
            if (SHORT1FROMMP(mp2)) m.select(s->host, index, Rows(w), false);
            return MRFROMSHORT(TRUE);
        case LM_QUERYSELECTION:
            return MRFROMSHORT(m.sel < 0 ? LIT_NONE : m.sel);
        case LM_QUERYITEMTEXTLENGTH:
            return index >= 0 && index < n ? MRFROMSHORT(m.items[index].size())
                                           : MRFROMSHORT(LIT_ERROR);
        case LM_QUERYITEMTEXT: {
            char* buf = static_cast<char*>(PVOIDFROMMP(mp2));
            int max = SHORT2FROMMP(mp1);
            if (!buf || max <= 0 || index < 0 || index >= n) return 0;
            // One byte is kept for the terminator: with room for 5, "Banana" is copied as "Bana"
            // and the answer is 4.
            int len = std::min<int>(max - 1, static_cast<int>(m.items[index].size()));
            std::memcpy(buf, m.items[index].data(), len);
            buf[len] = 0;
            return MRFROMSHORT(len);
        }
        case LM_SETITEMTEXT: {
            const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
            if (index < 0 || index >= n) return MRFROMSHORT(FALSE);
            m.items[index] = t ? t : "";
            redraw();
            return MRFROMSHORT(TRUE);
        }
        case LM_SETITEMHANDLE:
            if (index < 0 || index >= static_cast<int>(s->handles.size()))
                return MRFROMSHORT(FALSE);
            s->handles[index] = LONGFROMMP(mp2);
            return MRFROMSHORT(TRUE);
        case LM_QUERYITEMHANDLE:
            return index >= 0 && index < static_cast<int>(s->handles.size())
                       ? MRFROMLONG(s->handles[index])
                       : 0;
        case LM_SETTOPINDEX:
            // Already clamped here, so the host is redrawn directly without the lambda's second
            // clamp.
            m.top = std::clamp<int>(index, 0, m.max_top(Rows(w)));
            s->host.redraw();
            return MRFROMSHORT(TRUE);
        case LM_QUERYTOPINDEX:
            return MRFROMSHORT(n ? m.top : LIT_NONE);
        case LM_SEARCHSTRING: {
            const char* t = static_cast<const char*>(PVOIDFROMMP(mp2));
            if (!t) return MRFROMSHORT(LIT_NONE);
            // The high word of mp1 is the row to search from, signed like the index above.
            int i = m.find_prefix(static_cast<SHORT>(SHORT2FROMMP(mp1)), t);
            return MRFROMSHORT(i < 0 ? LIT_NONE : i);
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
            if (s) s->model.set_focus(s->host, SHORT1FROMMP(mp2) != 0);
            return 0;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK: {
            // A disabled list swallows the click and reports it as handled, so neither focus nor
            // selection moves.
            if (!s || (w->style & WS_DISABLED)) return MRFROMSHORT(TRUE);
            raster::Point p = LocalPoint(w, mp1);
            if (NeedsBar(w, s) && BarRect(w).contains(p)) {
                // A press on the bar never reaches the model's click(), so the focus is asked for
                // here; if that fails, nothing scrolls.
                if (!s->host.take_focus()) return MRFROMSHORT(TRUE);
                raster::Rect b = BarRect(w);
                ui::Scroll zone = ui::scroll_zone(p.y - b.top, b.height(), b.width(), 0,
                                                  s->model.max_top(Rows(w)), s->model.top);
                s->model.scroll(s->host, zone, s->model.top, Rows(w));
                return MRFROMSHORT(TRUE);
            }
            // The model measures from the corner of the first row, so the inset comes off: with an
            // inset of 2, the point (10, 25) becomes (8, 23).
            s->model.click(s->host, raster::Point{p.x - Inset(), p.y - Inset()}, ItemHeight(),
                           Rows(w));
            // A double click first acts as a click, then reports LN_ENTER. The handle is looked up
            // again because the click can notify the program, which may destroy the window and `s`
            // with it.
            if (msg == WM_BUTTON1DBLCLK && W(h)) s->host.notify(ui::Notice::Entered);
            return MRFROMSHORT(TRUE);
        }
        case WM_CHAR: {
            ui::KeyIn k = KeyOf(mp1, mp2);
            // Key releases and Alt or Ctrl combinations are left to the default procedure, so the
            // list does not take them as typed characters.
            if (!s || k.release || k.alt || k.ctrl) return WinDefWindowProc(h, msg, mp1, mp2);
            switch (k.key) {
                case ui::Key::Up:
                case ui::Key::Down:
                case ui::Key::PageUp:
                case ui::Key::PageDown:
                case ui::Key::Home:
                case ui::Key::End:
                    s->model.key(s->host, k, Rows(w));
                    return MRFROMSHORT(TRUE);
                case ui::Key::Char:
                    s->model.chr(s->host, k.ch, Rows(w));
                    return MRFROMSHORT(TRUE);
                default:
                    return WinDefWindowProc(h, msg, mp1, mp2);
            }
        }
        default:
            if (s && msg >= LM_QUERYITEMCOUNT && msg <= LM_DELETEALL)
                return ListMessage(w, s, msg, mp1, mp2);
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm
