// Buttons: push and default push buttons, check boxes, radio buttons and
// group boxes, with automatic kinds that check themselves.
#include <algorithm>
#include <strings.h>

#include "user_control.h"
#include "user_dialog.h"

namespace win::user {

using raster::Rect;

namespace {

struct ButtonState : Extra {
    int check = 0;
    bool pushed = false;
    bool focus = false;
    bool tracking = false;
};

ButtonState* BS(Wnd* w) {
    if (!w->extra) w->extra = std::make_unique<ButtonState>();
    return static_cast<ButtonState*>(w->extra.get());
}

DWORD Kind(Wnd* w) { return w->style & 0x0F; }

void Draw(Wnd* w, Canvas& c) {
    ButtonState* s = BS(w);
    const Metrics& m = M();
    Rect r{0, 0, CW(w), CH(w)};
    bool grey = w->style & WS_DISABLED;
    raster::Rgb fg = kBlack;
    DWORD k = Kind(w);
    if (k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_USERBUTTON || k == BS_OWNERDRAW) {
        c.fill(r, kWhite);
        int t = k == BS_DEFPUSHBUTTON ? 2 : 1;
        // Rounded corners: the outline leaves the corner pixels out.
        for (int i = 0; i < t; ++i) {
            c.hline(r.left + 1 + i, r.right - 1 - i, r.top + i, kBlack);
            c.hline(r.left + 1 + i, r.right - 1 - i, r.bottom - 1 - i, kBlack);
            c.vline(r.left + i, r.top + 1 + i, r.bottom - 1 - i, kBlack);
            c.vline(r.right - 1 - i, r.top + 1 + i, r.bottom - 1 - i, kBlack);
        }
        if (t == 2) {
            c.pixel(r.left + 1, r.top + 1, kBlack);
            c.pixel(r.right - 2, r.top + 1, kBlack);
            c.pixel(r.left + 1, r.bottom - 2, kBlack);
            c.pixel(r.right - 2, r.bottom - 2, kBlack);
        }
        c.text_centered(r, w->text, fg, grey);
        if (s->pushed) c.invert(Rect{r.left + t, r.top + t, r.right - t, r.bottom - t});
        if (s->focus) {
            int tw = TextWidth(w->text), th = m.char_h;
            Rect fr{(r.width() - tw) / 2 - 2, (r.height() - th) / 2, (r.width() + tw) / 2 + 2, (r.height() + th) / 2};
            c.focus_rect(fr.intersected(Rect{t + 1, t + 1, r.right - t - 1, r.bottom - t - 1}));
        }
        return;
    }
    if (k == BS_GROUPBOX) {
        // Inside the box the dialog shows through; the controls of the group draw themselves.
        FillParentBackground(w, c);
        int ty = m.char_h / 2;
        c.frame(Rect{0, ty, r.right, r.bottom}, kBlack);
        if (!w->text.empty()) {
            int tw = TextWidth(w->text);
            c.fill(Rect{m.char_w - 2, 0, m.char_w + tw + 2, m.char_h}, kWhite);
            c.text(m.char_w, 0, w->text, fg, grey);
        }
        return;
    }
    c.fill(r, kWhite);
    int box = std::min(m.char_h - 4, r.height());
    int by = (r.height() - box) / 2;
    bool left_text = w->style & BS_LEFTTEXT;
    int bx = left_text ? r.right - box : 0;
    int tx = left_text ? 0 : box + m.char_w / 2 + 2;
    bool radio = k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON;
    if (radio) {
        c.disc(bx, by, box, kBlack);
        c.disc(bx + 1, by + 1, box - 2, kWhite);
        if (s->check) c.disc(bx + 3, by + 3, box - 6, kBlack);
    } else {
        Rect b{bx, by, bx + box, by + box};
        c.fill(b, kWhite);
        c.frame(b, kBlack);
        if (s->check == 1) {
            for (int i = 1; i < box - 1; ++i) {
                c.pixel(bx + i, by + i, kBlack);
                c.pixel(bx + box - 1 - i, by + i, kBlack);
            }
        } else if (s->check == 2) {
            uint8_t grey_bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
            c.fill_pattern(Rect{bx + 1, by + 1, bx + box - 1, by + box - 1}, grey_bits, kBlack, kWhite);
        }
        if (s->pushed) c.frame(Rect{bx + 1, by + 1, bx + box - 1, by + box - 1}, kBlack);
    }
    int ty = (r.height() - m.char_h) / 2;
    c.text(tx, ty, w->text, fg, grey);
    if (s->focus) {
        int tw = TextWidth(w->text);
        c.focus_rect(Rect{tx - 1, std::max(0, ty), std::min(r.right, tx + tw + 1), std::min(r.bottom, ty + m.char_h)});
    }
}

void Redraw(Wnd* w) { RedrawWith(w, Draw); }

void Click(Wnd* w) {
    HWND h = w->hwnd;
    ButtonState* s = BS(w);
    switch (Kind(w)) {
        case BS_AUTOCHECKBOX:
            s->check = !s->check;
            Redraw(w);
            break;
        case BS_AUTO3STATE:
            s->check = (s->check + 1) % 3;
            Redraw(w);
            break;
        case BS_AUTORADIOBUTTON: {
            // Check this one and clear the others of its group.
            Wnd* parent = W(w->node.parent);
            if (parent) {
                HWND p = parent->hwnd;
                HWND it = h;
                for (int guard = 0; guard < 256; ++guard) {
                    it = GetNextDlgGroupItem(p, it, FALSE);
                    if (!it || it == h) break;
                    Wnd* o = W(it);
                    if (o && strcasecmp(o->cls->name.c_str(), "BUTTON") == 0 && Kind(o) == BS_AUTORADIOBUTTON)
                        SendMessage(it, BM_SETCHECK, 0, 0);
                }
            }
            if ((w = W(h))) SendMessage(h, BM_SETCHECK, 1, 0);
            break;
        }
        default: break;
    }
    if ((w = W(h))) Notify(w, BN_CLICKED);
}

}  // namespace

void Notify(Wnd* w, WORD code) {
    Wnd* p = W(w->node.parent);
    if (p && (w->style & WS_CHILD)) Send(p, WM_COMMAND, w->id, MAKELONG(HandleToWord(w->hwnd), code));
}

LONG FAR PASCAL ButtonProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    ButtonState* s = BS(w);
    DWORD k = Kind(w);
    switch (msg) {
        case WM_PAINT: PaintWith(w, Draw); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE:
            if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (k == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            if (k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (k == BS_GROUPBOX) return DLGC_STATIC;
            return DLGC_BUTTON;
        case WM_NCHITTEST:
            if (k == BS_GROUPBOX) return HTTRANSPARENT;
            break;
        case BM_GETCHECK: return s->check;
        case BM_SETCHECK:
            if (k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_GROUPBOX) return 0;
            if (s->check != wp) {
                s->check = wp > 2 ? 1 : wp;
                Redraw(w);
            }
            return 0;
        case BM_GETSTATE: return s->check | (s->pushed ? 4 : 0) | (s->focus ? 8 : 0);
        case BM_SETSTATE:
            if (s->pushed != (wp != 0)) {
                s->pushed = wp != 0;
                Redraw(w);
            }
            return 0;
        case BM_SETSTYLE:
            w->style = (w->style & ~0x0FUL) | (wp & 0x0F);
            if (lp) Redraw(w);
            return 0;
        case kBmClick: Click(w); return 0;
        case WM_SETFOCUS:
            s->focus = true;
            Redraw(w);
            return 0;
        case WM_KILLFOCUS:
            s->focus = false;
            if (s->pushed) s->pushed = false;
            if (s->tracking) {
                s->tracking = false;
                ReleaseCapture();
            }
            Redraw(w);
            return 0;
        case WM_LBUTTONDOWN:
            if (k == BS_GROUPBOX) return 0;
            SetFocus(h);
            if (!(w = W(h))) return 0;
            SetCapture(h);
            s->tracking = true;
            SendMessage(h, BM_SETSTATE, 1, 0);
            return 0;
        case WM_MOUSEMOVE:
            if (s->tracking) {
                raster::Point p{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
                bool in = Rect{0, 0, CW(w), CH(w)}.contains(p);
                SendMessage(h, BM_SETSTATE, in ? 1 : 0, 0);
            }
            return 0;
        case WM_LBUTTONUP:
            if (s->tracking) {
                s->tracking = false;
                ReleaseCapture();
                bool was = s->pushed;
                SendMessage(h, BM_SETSTATE, 0, 0);
                if (was && W(h)) Click(W(h));
            }
            return 0;
        case WM_KEYDOWN:
            if (wp == VK_SPACE) SendMessage(h, BM_SETSTATE, 1, 0);
            return 0;
        case WM_KEYUP:
            if (wp == VK_SPACE && s->pushed) {
                SendMessage(h, BM_SETSTATE, 0, 0);
                if (W(h)) Click(W(h));
            }
            return 0;
        case WM_CHAR: return 0;
        case WM_SETTEXT: {
            LONG r = DefWindowProc(h, msg, wp, lp);
            if ((w = W(h))) Redraw(w);
            return r;
        }
        case WM_ENABLE: Redraw(w); return 0;
        default: break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
