// Entry fields (WC_ENTRYFIELD) as a translation onto the shared edit model:
// PM's WM_CHAR and mouse messages in, EN_ notices as WM_CONTROL out, EM_
// messages and the window text answered from the model. A field scrolls
// sideways as it is typed into and takes 32 characters until
// EM_SETTEXTLIMIT says otherwise.
#include <algorithm>
#include <cstring>

#include "ui/edit.h"
#include "win_control.h"

namespace pm::wm {

namespace {

// Declared early because EntryState hands Draw to its host, while Draw itself needs EntryState
// through StateOf.
void Draw(Wnd* w, Canvas& c);

constexpr NoticeCodes kCodes{.changed = EN_CHANGE,
                             .max_text = EN_OVERFLOW,
                             .set_focus = EN_SETFOCUS,
                             .kill_focus = EN_KILLFOCUS};

struct EntryState : Extra {
    explicit EntryState(Wnd* w) : host(w, Draw, kCodes) {}
    ui::EditModel model;
    PmHost host;
};

// Null for a null window, before WM_CREATE has attached the state, and for a window whose extra
// data is of another type, so callers test the result.
EntryState* StateOf(Wnd* w) {
    return w ? dynamic_cast<EntryState*>(w->extra.get()) : nullptr;
}

void Draw(Wnd* w, Canvas& c) {
    if (EntryState* s = StateOf(w))
        s->model.paint(c, Look(), Box(w), (w->style & WS_DISABLED) != 0);
}

// The window text follows the model, so WinQueryWindowTextLength reads it too.
void Sync(Wnd* w, EntryState* s) {
    w->text = s->model.text;
}

}  // namespace

MRESULT EXPENTRY EntryFieldProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* w = W(h);
    if (!w) return 0;
    EntryState* s = StateOf(w);
    switch (msg) {
        case WM_CREATE: {
            auto st = std::make_unique<EntryState>(w);
            st->model.style.auto_hscroll = true;
            st->model.limit = 32;
            st->model.set_text(w->text.substr(0, 32));
            // ES_MARGIN: the box is drawn a margin outside the rectangle
            // given, which the text keeps to, so the text never meets it.
            if (w->style & ES_MARGIN) {
                raster::Rect r = w->node.frame;
                int m = EntryMargin();
                SetBoxSize(w, r.width() + 2 * m, r.height() + 2 * m, -m, -m);
            }
            w->extra = std::move(st);
            Sync(w, StateOf(w));
            return 0;
        }
        case WM_PAINT:
            PaintControl(w, Draw);
            return 0;
        case WM_ENABLE:
            RedrawControl(w, Draw);
            return 0;
        case WM_SETFOCUS:
            if (!s) return 0;
            // Coming in, the whole text is selected, as the platform's fields do.
            if (SHORT1FROMMP(mp2)) s->model.set_sel(0, static_cast<int>(s->model.text.size()));
            s->model.set_focus(s->host, SHORT1FROMMP(mp2) != 0);
            return 0;
        case WM_BUTTON1DBLCLK:  // the second press of a double click places the caret too
        case WM_BUTTON1DOWN:
            if (s && !(w->style & WS_DISABLED))
                s->model.click(s->host, LocalPoint(w, mp1), Look(), Box(w));
            return MRFROMSHORT(TRUE);
        case WM_CHAR: {
            ui::KeyIn k = KeyOf(mp1, mp2);
            if (!s || k.release || k.alt || k.ctrl) return WinDefWindowProc(h, msg, mp1, mp2);
            switch (k.key) {
                case ui::Key::Char:
                case ui::Key::Space:
                    if (!k.ch) return WinDefWindowProc(h, msg, mp1, mp2);
                    s->model.chr(s->host, k.ch, Look(), Box(w));
                    break;
                case ui::Key::Backspace:
                    s->model.chr(s->host, 8, Look(), Box(w));
                    break;
                case ui::Key::Delete:
                case ui::Key::Left:
                case ui::Key::Right:
                case ui::Key::Home:
                case ui::Key::End:
                    s->model.key(s->host, k, Look(), Box(w));
                    break;
                default:
                    return WinDefWindowProc(h, msg, mp1, mp2);
            }
            if ((w = W(h))) Sync(w, s);
            return MRFROMSHORT(TRUE);
        }
        case EM_SETTEXTLIMIT:
            if (!s) return 0;
            s->model.limit = SHORT1FROMMP(mp1);
            return MRFROMSHORT(TRUE);
        case EM_QUERYSEL:
            return s ? MRFROM2SHORT(s->model.sel_start(), s->model.sel_end()) : 0;
        case EM_SETSEL:
            if (!s) return 0;
            s->model.set_sel(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
            s->host.redraw();
            return MRFROMSHORT(TRUE);
        case EM_QUERYCHANGED: {
            if (!s) return 0;
            bool changed = s->model.modified;
            s->model.modified = false;
            return MRFROMSHORT(changed);
        }
        case EM_CLEAR:
            if (s) {
                s->model.replace_sel(s->host, "");
                if ((w = W(h))) Sync(w, s);
            }
            return MRFROMSHORT(TRUE);
        case WM_SETWINDOWPARAMS: {
            const WNDPARAMS* wp = static_cast<const WNDPARAMS*>(PVOIDFROMMP(mp1));
            if (!s || !wp || !(wp->fsStatus & WPM_TEXT)) return WinDefWindowProc(h, msg, mp1, mp2);
            std::string t = wp->pszText ? std::string(wp->pszText, wp->cchText) : std::string();
            if (static_cast<int>(t.size()) > s->model.limit) t.resize(s->model.limit);
            s->model.set_text(t);
            if (s->model.focus) s->model.set_sel(0, static_cast<int>(t.size()));
            Sync(w, s);
            s->host.redraw();
            s->host.notify(ui::Notice::Changed);
            return MRFROMSHORT(TRUE);
        }
        default:
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm
