// Edit fields: single-line (scrolling horizontally) and multi-line
// (scrolling vertically), with a text limit, a selection and a caret.
//
// The text lives in the window's own text, so WM_GETTEXT needs nothing
// special. Lines of a multi-line field end with "\r\n" (a lone '\n' also
// ends a line). Positions are byte offsets into the text.
#include <algorithm>
#include <cstring>

#include "raster/text.h"
#include "user_control.h"

namespace win::user {

using raster::Rect;

namespace {

struct EditState : Extra {
    int caret = 0;
    int anchor = 0;   // the other end of the selection
    int limit = 30000;
    int xoff = 0;     // single-line: pixels scrolled off at the left
    int top = 0;      // multi-line: first line shown
    bool focus = false;
    bool modified = false;
    bool tracking = false;
};

EditState* ES(Wnd* w) {
    if (!w->extra) w->extra = std::make_unique<EditState>();
    return static_cast<EditState*>(w->extra.get());
}

bool Multi(Wnd* w) { return w->style & ES_MULTILINE; }
constexpr int kInset = 2;

struct Line {
    int start, end;  // [start, end) without the line break
};

std::vector<Line> Lines(const std::string& t) {
    std::vector<Line> v;
    int s = 0;
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (t[i] == '\n') {
            int e = (i > s && t[i - 1] == '\r') ? i - 1 : i;
            v.push_back({s, e});
            s = i + 1;
        }
    v.push_back({s, static_cast<int>(t.size())});
    return v;
}

// The lines as shown: a multi-line field without horizontal scrolling
// breaks its lines at spaces so that they fit its width.
std::vector<Line> Shown(Wnd* w) {
    const std::string& t = w->text;
    std::vector<Line> hard = Lines(t);
    if (!(w->style & ES_MULTILINE) || (w->style & ES_AUTOHSCROLL)) return hard;
    int room = w->node.client.width() - 2 * 2;
    if (room <= 0) return hard;
    const raster::Font& f = SysFont();
    std::vector<Line> out;
    for (const Line& l : hard) {
        int s = l.start;
        do {
            int n = l.end - s;
            if (TextWidth(std::string_view(t).substr(s, n), false) > room)
                n = std::max(1, raster::fit_chars(f, t.data() + s, n, room, true));
            int e = s + n;
            out.push_back({s, e});
            s = e;
            while (s < l.end && t[s] == ' ' && e < l.end) ++s;
            if (s > e) out.back().end = s;  // trailing spaces stay on the line
        } while (s < l.end);
    }
    return out;
}

int LineOf(const std::vector<Line>& ls, int pos) {
    for (int i = 0; i < static_cast<int>(ls.size()); ++i)
        if (pos <= ls[i].end) return i;
    return static_cast<int>(ls.size()) - 1;
}

int Width(const std::string& t, int a, int b) {
    return TextWidth(std::string_view(t).substr(a, std::max(0, b - a)), false);
}

int PosAtX(const std::string& t, const Line& l, int x) {
    const raster::Font& f = SysFont();
    int cx = 0;
    for (int i = l.start; i < l.end; ++i) {
        int a = f.advance(static_cast<uint8_t>(t[i]));
        if (x < cx + a / 2) return i;
        cx += a;
    }
    return l.end;
}

void Visible(Wnd* w) {
    EditState* s = ES(w);
    const std::string& t = w->text;
    int lh = M().char_h;
    if (Multi(w)) {
        auto ls = Shown(w);
        int line = LineOf(ls, s->caret);
        int rows = std::max(1, (CH(w) - kInset) / lh);
        if (line < s->top) s->top = line;
        if (line >= s->top + rows) s->top = line - rows + 1;
        int cx = Width(t, ls[line].start, s->caret);
        int room = CW(w) - 2 * kInset;
        if (cx - s->xoff > room) s->xoff = cx - room + room / 4;
        if (cx < s->xoff) s->xoff = std::max(0, cx - room / 4);
    } else {
        int cx = Width(t, 0, s->caret);
        int room = CW(w) - 2 * kInset;
        if (cx - s->xoff > room) s->xoff = cx - room + room / 3;
        if (cx < s->xoff) s->xoff = std::max(0, cx - room / 3);
    }
}

void Draw(Wnd* w, Canvas& c) {
    EditState* s = ES(w);
    Rect r{0, 0, CW(w), CH(w)};
    c.fill(r, kWhite);
    const std::string& t = w->text;
    bool grey = w->style & WS_DISABLED;
    int lh = M().char_h;
    int a = std::min(s->caret, s->anchor), b = std::max(s->caret, s->anchor);
    auto ls = Shown(w);
    int first = Multi(w) ? s->top : 0;
    int y = Multi(w) ? kInset / 2 : (r.height() - lh) / 2;
    for (int i = first; i < static_cast<int>(ls.size()) && y < r.bottom; ++i, y += lh) {
        const Line& l = ls[i];
        int x0 = kInset - s->xoff;
        if (!(w->style & ES_PASSWORD)) c.text(x0, y, std::string_view(t).substr(l.start, l.end - l.start), kBlack, grey, false);
        if (s->focus && b > a) {
            int sa = std::clamp(a, l.start, l.end), sb = std::clamp(b, l.start, l.end);
            if (sb > sa) c.invert(Rect{x0 + Width(t, l.start, sa), y, x0 + Width(t, l.start, sb), y + lh});
        }
        if (s->focus && s->caret >= l.start && s->caret <= l.end && (b == a)) {
            int cx = x0 + Width(t, l.start, s->caret);
            c.invert(Rect{cx, y, cx + 2, y + lh});
        }
        if (!Multi(w)) break;
    }
}

void Redraw(Wnd* w) {
    Visible(w);
    RedrawWith(w, Draw);
}

void Changed(Wnd* w) {
    ES(w)->modified = true;
    HWND h = w->hwnd;
    Redraw(w);
    if ((w = W(h))) Notify(w, EN_CHANGE);
}

// Replaces the selection by `ins`, keeping within the limit. False when it had to cut.
bool Replace(Wnd* w, std::string ins) {
    EditState* s = ES(w);
    std::string& t = w->text;
    int a = std::min(s->caret, s->anchor), b = std::max(s->caret, s->anchor);
    if (!Multi(w)) {
        ins.erase(std::remove(ins.begin(), ins.end(), '\n'), ins.end());
        ins.erase(std::remove(ins.begin(), ins.end(), '\r'), ins.end());
    }
    int room = s->limit - (static_cast<int>(t.size()) - (b - a));
    bool fit = true;
    if (static_cast<int>(ins.size()) > room) {
        ins.resize(std::max(0, room));
        fit = false;
    }
    if (w->style & ES_UPPERCASE)
        for (char& ch : ins) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (w->style & ES_LOWERCASE)
        for (char& ch : ins) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    t.replace(a, b - a, ins);
    s->caret = s->anchor = a + static_cast<int>(ins.size());
    return fit;
}

void MoveCaret(Wnd* w, int pos, bool extend) {
    EditState* s = ES(w);
    s->caret = std::clamp(pos, 0, static_cast<int>(w->text.size()));
    if (!extend) s->anchor = s->caret;
    Redraw(w);
}

void Key(Wnd* w, WORD vk) {
    EditState* s = ES(w);
    const std::string& t = w->text;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    auto ls = Shown(w);
    int line = LineOf(ls, s->caret);
    switch (vk) {
        case VK_LEFT: {
            int p = s->caret - 1;
            if (p >= 1 && t[p] == '\n' && t[p - 1] == '\r') --p;
            MoveCaret(w, p, shift);
            break;
        }
        case VK_RIGHT: {
            int p = s->caret + 1;
            if (s->caret < static_cast<int>(t.size()) && t[s->caret] == '\r') ++p;
            MoveCaret(w, p, shift);
            break;
        }
        case VK_HOME: MoveCaret(w, ls[line].start, shift); break;
        case VK_END: MoveCaret(w, ls[line].end, shift); break;
        case VK_UP:
        case VK_DOWN: {
            if (!Multi(w)) break;
            int nl = line + (vk == VK_UP ? -1 : 1);
            if (nl < 0 || nl >= static_cast<int>(ls.size())) break;
            MoveCaret(w, PosAtX(t, ls[nl], Width(t, ls[line].start, s->caret)), shift);
            break;
        }
        case VK_DELETE:
            if (s->caret == s->anchor) {
                if (s->caret >= static_cast<int>(t.size())) break;
                s->anchor = s->caret + ((t[s->caret] == '\r' && s->caret + 1 < static_cast<int>(t.size())) ? 2 : 1);
            }
            Replace(w, "");
            Changed(w);
            break;
        default: break;
    }
}

void Char(Wnd* w, WORD ch) {
    EditState* s = ES(w);
    HWND h = w->hwnd;
    if (ch == 8) {
        if (s->caret == s->anchor) {
            if (s->caret == 0) return;
            s->anchor = s->caret - ((s->caret >= 2 && w->text[s->caret - 1] == '\n' && w->text[s->caret - 2] == '\r') ? 2 : 1);
        }
        Replace(w, "");
        Changed(w);
        return;
    }
    std::string ins;
    if (ch == '\r') {
        if (!Multi(w)) return;
        ins = "\r\n";
    } else if (ch == '\t') {
        if (!Multi(w)) return;
        ins = "\t";
    } else if (ch < 32) {
        return;
    } else {
        ins = std::string(1, static_cast<char>(ch));
    }
    // Without automatic scrolling a single-line field takes only what fits.
    if (!Multi(w) && !(w->style & ES_AUTOHSCROLL)) {
        std::string t = w->text;
        int a = std::min(s->caret, s->anchor), b = std::max(s->caret, s->anchor);
        t.replace(a, b - a, ins);
        if (TextWidth(t, false) > CW(w) - 2 * kInset) {
            MessageBeep(0);
            return;
        }
    }
    if (!Replace(w, ins)) {
        MessageBeep(0);
        Redraw(w);
        if ((w = W(h))) Notify(w, EN_MAXTEXT);
        return;
    }
    Changed(w);
}

}  // namespace

LONG FAR PASCAL EditProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    EditState* s = ES(w);
    switch (msg) {
        case WM_CREATE: s->caret = s->anchor = 0; return 0;
        case WM_PAINT:
            Visible(w);
            PaintWith(w, Draw);
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (Multi(w) ? DLGC_WANTALLKEYS : 0);
        case WM_SETTEXT: {
            DefWindowProc(h, msg, wp, lp);
            if (!(w = W(h))) return 1;
            s = ES(w);
            s->caret = s->anchor = 0;
            s->xoff = 0;
            s->top = 0;
            s->modified = false;
            Redraw(w);
            Notify(w, EN_CHANGE);
            return 1;
        }
        case WM_SETFOCUS:
            s->focus = true;
            Redraw(w);
            Notify(w, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            s->focus = false;
            Redraw(w);
            Notify(w, EN_KILLFOCUS);
            return 0;
        case WM_KEYDOWN: Key(w, wp); return 0;
        case WM_CHAR: Char(w, wp); return 0;
        case WM_LBUTTONDOWN: {
            SetFocus(h);
            if (!(w = W(h))) return 0;
            int x = static_cast<int16_t>(LOWORD(lp)) - kInset + s->xoff;
            int y = static_cast<int16_t>(HIWORD(lp));
            auto ls = Shown(w);
            int line = Multi(w) ? std::clamp(s->top + y / M().char_h, 0, static_cast<int>(ls.size()) - 1) : 0;
            MoveCaret(w, PosAtX(w->text, ls[line], x), false);
            return 0;
        }
        case WM_ENABLE: Redraw(w); return 0;
        case EM_LIMITTEXT: s->limit = wp ? wp : 30000; return 0;
        case EM_GETSEL: return MAKELONG(std::min(s->caret, s->anchor), std::max(s->caret, s->anchor));
        case EM_SETSEL: {
            int n = static_cast<int>(w->text.size());
            int a = std::clamp<int>(LOWORD(lp), 0, n), b = std::clamp<int>(HIWORD(lp), 0, n);
            s->anchor = a;
            s->caret = b;
            Redraw(w);
            return 1;
        }
        case EM_REPLACESEL: {
            const char* t = static_cast<const char*>(LParamToPtr(lp));
            Replace(w, t ? t : "");
            Changed(w);
            return 0;
        }
        case EM_GETMODIFY: return s->modified;
        case EM_SETMODIFY: s->modified = wp != 0; return 0;
        case EM_GETLINECOUNT: return static_cast<LONG>(Shown(w).size());
        case EM_LINEINDEX: {
            auto ls = Shown(w);
            int line = static_cast<int16_t>(wp) < 0 ? LineOf(ls, s->caret) : wp;
            return line < static_cast<int>(ls.size()) ? ls[line].start : -1;
        }
        case EM_LINELENGTH: {
            auto ls = Shown(w);
            int line = LineOf(ls, static_cast<int16_t>(wp) < 0 ? s->caret : wp);
            return ls[line].end - ls[line].start;
        }
        case EM_GETLINE: {
            auto ls = Shown(w);
            char* buf = static_cast<char*>(LParamToPtr(lp));
            if (!buf || wp >= ls.size()) return 0;
            int room = static_cast<uint8_t>(buf[0]) | (static_cast<uint8_t>(buf[1]) << 8);
            int n = std::min(room, ls[wp].end - ls[wp].start);
            std::memcpy(buf, w->text.data() + ls[wp].start, n);
            return n;
        }
        case EM_CANUNDO:
        case EM_UNDO: return 0;
        default: break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
