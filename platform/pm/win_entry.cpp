// Entry fields (WC_ENTRYFIELD): one line of text with a caret and a
// selection, a text limit, and the EN_ notices as WM_CONTROL.
//
// The edit state: the text (kept as the window's text, so WinQueryWindowText
// reads it), the caret and the anchor (the selection runs between them),
// the first character shown (the field scrolls to keep the caret in view)
// and the limit (32 characters until EM_SETTEXTLIMIT says otherwise).
#include <algorithm>

#include "win_control.h"

namespace pm::wm {

namespace {

void Draw(Wnd* w, Canvas& c);

USHORT Code(Wnd*, ui::Notice n) {
    switch (n) {
        case ui::Notice::Changed:
            return EN_CHANGE;
        case ui::Notice::MaxText:
            return EN_OVERFLOW;
        case ui::Notice::SetFocus:
            return EN_SETFOCUS;
        case ui::Notice::KillFocus:
            return EN_KILLFOCUS;
        default:
            return 0;
    }
}

struct EntryState : Extra {
    explicit EntryState(Wnd* w) : host(w, Draw, Code) {}
    PmHost host;
    size_t caret = 0, anchor = 0, first = 0;
    size_t limit = 32;
    bool focus = false;
    bool changed = false;
};

EntryState* StateOf(Wnd* w) {
    return w ? dynamic_cast<EntryState*>(w->extra.get()) : nullptr;
}

int Inset() {
    return Look().entry_inset();
}

int XOf(Wnd* w, EntryState* s, size_t pos) {
    int x = Inset();
    for (size_t i = s->first; i < pos && i < w->text.size(); ++i)
        x += SysFont().advance(static_cast<uint8_t>(w->text[i]));
    return x;
}

// Scrolls so that the caret shows.
void KeepCaretInView(Wnd* w, EntryState* s) {
    int room = w->node.frame.width() - 2 * Inset();
    if (s->caret < s->first) s->first = s->caret;
    while (s->first < s->caret && XOf(w, s, s->caret) - Inset() > room - 2) ++s->first;
}

void Draw(Wnd* w, Canvas& c) {
    EntryState* s = StateOf(w);
    if (!s) return;
    raster::Rect r = Box(w);
    bool disabled = w->style & WS_DISABLED;
    Look().entry(c, r, s->focus, disabled);
    int ty = (r.height() - M().char_h) / 2;
    std::string shown = w->text.substr(std::min(s->first, w->text.size()));
    c.text(Inset(), ty, shown, disabled ? look::kGrey : look::kBlack, false, false);
    size_t lo = std::min(s->caret, s->anchor), hi = std::max(s->caret, s->anchor);
    if (s->focus && lo != hi)
        c.invert(
            raster::Rect{XOf(w, s, std::max(lo, s->first)), ty, XOf(w, s, hi), ty + M().char_h});
    if (s->focus && lo == hi) {
        int x = XOf(w, s, s->caret);
        c.fill(raster::Rect{x, ty, x + 1, ty + M().char_h}, look::kBlack);
    }
}

void Changed(Wnd* w, EntryState* s) {
    s->changed = true;
    KeepCaretInView(w, s);
    s->host.redraw();
    s->host.notify(ui::Notice::Changed);
}

void ReplaceSelection(Wnd* w, EntryState* s, const std::string& with) {
    size_t lo = std::min(s->caret, s->anchor), hi = std::max(s->caret, s->anchor);
    w->text.replace(lo, hi - lo, with);
    s->caret = s->anchor = lo + with.size();
}

bool Key(Wnd* w, EntryState* s, const ui::KeyIn& k) {
    HWND h = w->hwnd;
    size_t n = w->text.size();
    bool sel = s->caret != s->anchor;
    auto move = [&](size_t to) {
        s->caret = std::min(to, n);
        if (!k.shift) s->anchor = s->caret;
        KeepCaretInView(w, s);
        s->host.redraw();
    };
    switch (k.key) {
        case ui::Key::Char:
            if (k.ctrl || k.alt) return false;
            if (n - (std::max(s->caret, s->anchor) - std::min(s->caret, s->anchor)) >= s->limit) {
                s->host.beep();
                s->host.notify(ui::Notice::MaxText);
                return true;
            }
            ReplaceSelection(w, s, std::string(1, k.ch));
            Changed(w, s);
            return true;
        case ui::Key::Backspace:
            if (!sel && s->caret == 0) return true;
            if (!sel) s->anchor = s->caret - 1;
            ReplaceSelection(w, s, "");
            Changed(w, s);
            return true;
        case ui::Key::Delete:
            if (!sel && s->caret >= n) return true;
            if (!sel) s->anchor = s->caret + 1;
            ReplaceSelection(w, s, "");
            Changed(w, s);
            return true;
        case ui::Key::Left:
            move(s->caret ? s->caret - 1 : 0);
            return true;
        case ui::Key::Right:
            move(s->caret + 1);
            return true;
        case ui::Key::Home:
            move(0);
            return true;
        case ui::Key::End:
            move(n);
            return true;
        default:
            (void)h;
            return false;
    }
}

size_t PosAt(Wnd* w, EntryState* s, int x) {
    size_t pos = s->first;
    int at = Inset();
    while (pos < w->text.size()) {
        int adv = SysFont().advance(static_cast<uint8_t>(w->text[pos]));
        if (x < at + adv / 2) break;
        at += adv;
        ++pos;
    }
    return pos;
}

}  // namespace

MRESULT EXPENTRY EntryFieldProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* w = W(h);
    if (!w) return 0;
    EntryState* s = StateOf(w);
    switch (msg) {
        case WM_CREATE: {
            auto st = std::make_unique<EntryState>(w);
            st->caret = st->anchor = w->text.size();
            w->extra = std::move(st);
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
            s->focus = SHORT1FROMMP(mp2) != 0;
            // Coming in, the whole text is selected, as the platform's fields do.
            if (s->focus) {
                s->anchor = 0;
                s->caret = w->text.size();
                KeepCaretInView(w, s);
            }
            s->host.redraw();
            s->host.notify(s->focus ? ui::Notice::SetFocus : ui::Notice::KillFocus);
            return 0;
        case WM_BUTTON1DOWN:
            if (!s || (w->style & WS_DISABLED)) return MRFROMSHORT(TRUE);
            if (!s->host.take_focus() || !(w = W(h))) return MRFROMSHORT(TRUE);
            s->caret = s->anchor = PosAt(w, s, LocalPoint(w, mp1).x);
            s->host.redraw();
            return MRFROMSHORT(TRUE);
        case WM_CHAR: {
            ui::KeyIn k = KeyOf(mp1, mp2);
            if (s && !k.release && k.key != ui::Key::None && Key(w, s, k)) return MRFROMSHORT(TRUE);
            return WinDefWindowProc(h, msg, mp1, mp2);
        }
        case EM_SETTEXTLIMIT:
            if (!s) return 0;
            s->limit = SHORT1FROMMP(mp1);
            return MRFROMSHORT(TRUE);
        case EM_QUERYSEL:
            return s ? MRFROM2SHORT(std::min(s->caret, s->anchor), std::max(s->caret, s->anchor))
                     : 0;
        case EM_SETSEL:
            if (!s) return 0;
            s->anchor = std::min<size_t>(SHORT1FROMMP(mp1), w->text.size());
            s->caret = std::min<size_t>(SHORT2FROMMP(mp1), w->text.size());
            KeepCaretInView(w, s);
            s->host.redraw();
            return MRFROMSHORT(TRUE);
        case EM_QUERYCHANGED: {
            if (!s) return 0;
            bool c = s->changed;
            s->changed = false;
            return MRFROMSHORT(c);
        }
        case EM_CLEAR:
            if (s && s->caret != s->anchor) {
                ReplaceSelection(w, s, "");
                Changed(w, s);
            }
            return MRFROMSHORT(TRUE);
        case WM_SETWINDOWPARAMS: {
            MRESULT r = WinDefWindowProc(h, msg, mp1, mp2);
            if (!(w = W(h)) || !(s = StateOf(w))) return r;
            if (w->text.size() > s->limit) w->text.resize(s->limit);
            s->caret = s->anchor = w->text.size();
            s->first = 0;
            if (s->focus) s->anchor = 0;
            Changed(w, s);
            return r;
        }
        default:
            return WinDefWindowProc(h, msg, mp1, mp2);
    }
}

}  // namespace pm::wm
