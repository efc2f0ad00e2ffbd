// The default window procedure and the non-client area: frames, caption
// bar with system menu box and minimise/maximise boxes, menu bar, standard
// scroll bars; hit testing and the system commands.
//
// Layout of a window, outside in: the border (a sizing frame, a dialog
// frame or a thin line), the caption bar with a line under it, the menu
// bar with a line under it, the scroll bars along the right and bottom, and
// the client area. ComputeClient() and the drawing below agree on it.
#include <algorithm>
#include <cstring>

#include "gdi_internal.h"
#include "user_draw.h"

namespace win::user {

using raster::Rect;
using raster::Region;

namespace {

// Where each part of a window's frame lies, measured from the frame's top left corner. An empty
// rectangle means the window lacks that part. Drawing and hit testing both take their positions
// from here, so a click lands on what was drawn; users with screen points translate by the frame's
// position.
struct Layout {
    int b = 0;       // border width
    Rect caption{};  // local to the frame; empty without caption
    Rect sysbox{}, minbox{}, maxbox{};
    Rect menu{};  // the menu bar (without its bottom line)
    Rect vscroll{}, hscroll{};
};

// The order of the tests matters. WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the second
// test matches only a dialog frame without the border bit; a captioned window has both bits and
// gets the thin border, unless it has a sizing frame.
int Border(DWORD style) {
    const Metrics& m = M();
    if (style & WS_THICKFRAME) return m.frame;
    if ((style & WS_CAPTION) == WS_DLGFRAME) return m.dlgframe;
    if (style & (WS_BORDER | WS_DLGFRAME)) return m.border;
    return 0;
}

// Worked out anew on each call from the style and the current rectangles, so there is nothing to
// invalidate. Caption and menu bar are stacked inward from the border, while the scroll bars are
// placed from the client rectangle.
Layout LayoutOf(Wnd* w) {
    const Metrics& m = M();
    Layout l;
    Rect f{0, 0, w->node.frame.width(), w->node.frame.height()};
    l.b = Border(w->style);
    int top = l.b;
    (void)top;
    if (HasCaption(w->style)) {
        // One row is left for the line under the caption. With border 1 and caption metric 20 the
        // bar covers rows 1 to 18, the line is row 19, and the next part starts at row 20.
        l.caption = Rect{l.b, l.b, f.right - l.b, l.b + m.caption - m.border - 1};
        int s = l.caption.height();
        if (w->style & WS_SYSMENU)
            l.sysbox = Rect{l.caption.left, l.caption.top, l.caption.left + s, l.caption.bottom};
        // The boxes are placed from the right, each a square of the caption's height, with one
        // column between them for the divider. With the caption ending at 200 and s = 18, the
        // maximise box spans 182 to 200 and the minimise box 163 to 181, leaving column 181 for
        // the line. Without a maximise box the minimise box takes the corner.
        int x = l.caption.right;
        if (w->style & WS_MAXIMIZEBOX) {
            l.maxbox = Rect{x - s, l.caption.top, x, l.caption.bottom};
            x -= s + 1;
        }
        if (w->style & WS_MINIMIZEBOX) l.minbox = Rect{x - s, l.caption.top, x, l.caption.bottom};
        top = l.caption.bottom + 1;
    }
    // Zero rows means no menu bar. The bar can wrap to several rows, and only the last gives up a
    // pixel row to the bottom line.
    if (int rows = MenuBarRows(w, f.width())) {
        l.menu = Rect{l.b, top, f.right - l.b, top + rows * m.menu - 1};
        top = l.menu.bottom + 1;
    }
    Rect c = w->node.client.translated(-w->node.frame.left, -w->node.frame.top);
    // Scroll bars share their outer lines with the border.
    int o = l.b ? 1 : 0;
    // The bars lie just outside the client area and, in a bordered window, reach one pixel beyond
    // it at both ends: a client 100 high gets a vertical bar of 102.
    if (w->style & WS_VSCROLL)
        l.vscroll = Rect{c.right, c.top - o, c.right + m.vscroll, c.bottom + o};
    if (w->style & WS_HSCROLL)
        l.hscroll = Rect{c.left - o, c.bottom, c.right + o, c.bottom + m.hscroll};
    return l;
}

}  // namespace

// Takes over the painting of a minimised window whose class has an icon, and returns true when it
// did. The window is validated first, so that no paint stays pending for the program. Without a
// class icon it returns false and leaves the inside to others.
bool PaintIconic(Wnd* w) {
    if (!w || !w->minimized || !w->cls->wc.hIcon) return false;
    D().validate_all(w->node);
    DrawFrame(w);
    return true;
}

// Draws the whole non-client area at once, clipped to what is visible. A hidden window returns
// before frame_dirty is cleared, so its mark remains.
void DrawFrame(Wnd* w) {
    if (!w || !D().shown(w->node)) return;
    w->node.frame_dirty = false;
    // The client area is cut out of the clip region, because the fills below cover the entire
    // frame rectangle and would otherwise wipe what the program has drawn.
    Region nc = VisibleRegion(w, true);
    // An icon window with a class icon is all the system's to draw.
    if (!(w->minimized && w->cls->wc.hIcon)) nc.subtract(Region(w->node.client));
    if (nc.empty()) return;
    Canvas c(w, true, &nc);
    Layout l = LayoutOf(w);
    Rect f{0, 0, w->node.frame.width(), w->node.frame.height()};
    bool active = w->caption_active;
    // An icon window has no caption, menu or bars, so it is finished here. Without a class icon
    // the clip region still lacks the client area, and the white fill stays outside it.
    if (w->minimized) {
        c.fill(f, kWhite);
        c.frame(f, kBlack);
        HICON icon = w->cls->wc.hIcon;
        if (icon) c.icon(2, 2, icon, M().icon);
        Present();
        return;
    }
    if (w->style & WS_THICKFRAME) {
        c.fill(f, SysColorRgb(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
        c.frame(f, kBlack);
        // The inner line is the border's last pixel: with a border of 4 the black lines are at 0
        // and 3, and the colour shows on the two pixels between.
        Rect in{l.b - 1, l.b - 1, f.right - l.b + 1, f.bottom - l.b + 1};
        c.frame(in, kBlack);
        // Corner marks: where a drag sizes in two directions.
        int k = M().caption;
        // The marks stand just beyond the corner zones that NcHitTest uses, so both must keep the
        // same k. At width 200 and k = 20 the marks are at 20 and 179, and the zones are 0 to 19
        // and 180 to 199.
        c.vline(k, 0, l.b, kBlack);
        c.vline(f.right - 1 - k, 0, l.b, kBlack);
        c.vline(k, f.bottom - l.b, f.bottom, kBlack);
        c.vline(f.right - 1 - k, f.bottom - l.b, f.bottom, kBlack);
        c.hline(0, l.b, k, kBlack);
        c.hline(f.right - l.b, f.right, k, kBlack);
        c.hline(0, l.b, f.bottom - 1 - k, kBlack);
        c.hline(f.right - l.b, f.right, f.bottom - 1 - k, kBlack);
    } else if ((w->style & WS_CAPTION) == WS_DLGFRAME) {
        c.fill(f, active ? kNavy : kWhite);
        c.frame(f, kBlack);
        c.frame(Rect{l.b - 1, l.b - 1, f.right - l.b + 1, f.bottom - l.b + 1}, kBlack);
    } else if (l.b) {
        c.frame(f, kBlack);
    }
    if (!l.caption.empty()) {
        raster::Rgb bg =
            active ? SysColorRgb(COLOR_ACTIVECAPTION) : SysColorRgb(COLOR_INACTIVECAPTION);
        raster::Rgb fg = active ? SysColorRgb(COLOR_CAPTIONTEXT) : kBlack;
        c.fill(l.caption, bg);
        c.hline(l.caption.left, l.caption.right, l.caption.bottom, kBlack);
        // Starts as the full caption and loses the space of each box drawn, ending as the room for
        // the title.
        Rect tr = l.caption;
        if (!l.sysbox.empty()) {
            tr.left = l.sysbox.right + 1;
            c.fill(l.sysbox, kWhite);
            c.vline(l.sysbox.right, l.sysbox.top, l.sysbox.bottom, kBlack);
            // The system menu box: a bar with a shadow.
            int s = l.sysbox.height();
            // For a box 18 high the bar is inset 3 at each side and covers rows 7 to 9, one white
            // row between two black ones. The shadow has to be drawn first, as the bar overlaps
            // it.
            Rect bar{l.sysbox.left + s / 5, l.sysbox.top + s / 2 - 2, l.sysbox.right - s / 5,
                     l.sysbox.top + s / 2 + 1};
            c.fill(bar.translated(1, 1), kBlack);
            c.fill(bar, kWhite);
            c.frame(bar, kBlack);
            // Keeps the box highlighted when the frame is redrawn while its menu is open.
            if (SysMenuOpen(w)) c.invert(l.sysbox);
        }
        // Pass 0 is the minimise box and pass 1 the maximise box.
        for (int i = 0; i < 2; ++i) {
            const Rect& bx = i ? l.maxbox : l.minbox;
            if (bx.empty()) continue;
            tr.right = std::min(tr.right, bx.left - 1);
            c.fill(bx, kWhite);
            c.vline(bx.left - 1, bx.top, bx.bottom, kBlack);
            if (i && w->maximized) {
                // Restore: an up and a down arrow, each as tall as half the box allows.
                Rect up{bx.left, bx.top, bx.right, bx.top + bx.height() / 2};
                Rect dn{bx.left, bx.top + bx.height() / 2, bx.right, bx.bottom};
                // The arrow's rows are limited by a quarter of the width and by the half box less
                // 3, but are at least 2. A box of 18 by 18 gives min(4, 6) = 4.
                int rows = std::max(2, std::min(bx.width() / 4, up.height() - 3));
                DrawArrow(c, up, 0, kBlack, rows);
                DrawArrow(c, dn, 1, kBlack, rows);
            } else {
                DrawArrow(c, bx, i ? 0 : 1, kBlack);
            }
        }
        // The title gets a canvas of its own, so a long text is cut off at the boxes. The clip
        // region is in screen coordinates and needs the translation, whereas the drawing call
        // keeps frame coordinates.
        Region clip_text(tr.translated(w->node.frame.left, w->node.frame.top));
        clip_text.intersect(nc);
        Canvas tc(w, true, &clip_text);
        tc.text_centered(tr, w->text, fg, false);
    }
    if (!l.menu.empty()) {
        DrawMenuBarNow(w);
    }
    if (!l.vscroll.empty()) DrawScrollBar(c, l.vscroll, true, w->vmin, w->vmax, w->vpos);
    if (!l.hscroll.empty()) DrawScrollBar(c, l.hscroll, false, w->hmin, w->hmax, w->hpos);
    Present();
}

void RedrawFrame(Wnd* w) {
    if (!w) return;
    DrawFrame(w);
}

// The menu bar in screen coordinates. A missing bar returns an untranslated empty rectangle, so
// callers can test it with empty().
raster::Rect MenuBarRect(Wnd* w) {
    Layout l = LayoutOf(w);
    return l.menu.empty() ? Rect{} : l.menu.translated(w->node.frame.left, w->node.frame.top);
}

static int NcHitTest(Wnd* w, raster::Point sp) {
    if (!w->node.frame.contains(sp)) return HTNOWHERE;
    // An icon is all caption: it moves by a drag and restores on a double click.
    if (w->minimized) return HTCAPTION;
    // The client area is tested before the layout is computed, which settles the commonest case
    // early.
    if (w->node.client.contains(sp)) return HTCLIENT;
    Layout l = LayoutOf(w);
    raster::Point p{sp.x - w->node.frame.left, sp.y - w->node.frame.top};
    // The boxes lie inside the caption rectangle, so they must be tested before it or they would
    // count as caption.
    if (l.sysbox.contains(p)) return HTSYSMENU;
    if (l.minbox.contains(p)) return HTREDUCE;
    if (l.maxbox.contains(p)) return HTZOOM;
    if (l.caption.contains(p)) return HTCAPTION;
    if (l.menu.contains(p)) return HTMENU;
    if (l.vscroll.contains(p)) return HTVSCROLL;
    if (l.hscroll.contains(p)) return HTHSCROLL;
    // A maximised window offers no sizing edges; its frame answers HTBORDER.
    if ((w->style & WS_THICKFRAME) && !w->maximized) {
        // Edges of the sizing frame, corners as far as a caption's height.
        int fw = w->node.frame.width(), fh = w->node.frame.height(), k = M().caption;
        bool left = p.x < k, right = p.x >= fw - k, top = p.y < k, bottom = p.y >= fh - k;
        bool in_x = p.x < l.b || p.x >= fw - l.b, in_y = p.y < l.b || p.y >= fh - l.b;
        // Only points on the border itself count. With border 4 and k = 20, (2, 10) is the top
        // left corner and (2, 100) the left edge, while (10, 10) is not on the frame at all.
        if (in_x || in_y) {
            if (top && left) return HTTOPLEFT;
            if (top && right) return HTTOPRIGHT;
            if (bottom && left) return HTBOTTOMLEFT;
            if (bottom && right) return HTBOTTOMRIGHT;
            if (p.x < l.b) return HTLEFT;
            if (p.x >= fw - l.b) return HTRIGHT;
            if (p.y < l.b) return HTTOP;
            return HTBOTTOM;
        }
    }
    // What remains is a thin or dialog border, the lines between the parts, and the corner where
    // two scroll bars meet.
    return HTBORDER;
}

// A click on a standard scroll bar: line or page steps by where it lands.
static void ScrollClick(Wnd* w, bool vertical, raster::Point sp) {
    Layout l = LayoutOf(w);
    Rect r = (vertical ? l.vscroll : l.hscroll).translated(w->node.frame.left, w->node.frame.top);
    // The bar's thickness is also the length of each arrow button and of the thumb.
    int s = vertical ? r.width() : r.height();
    int along = vertical ? sp.y - r.top : sp.x - r.left;
    int len = vertical ? r.height() : r.width();
    int lo = vertical ? w->vmin : w->hmin, hi = vertical ? w->vmax : w->hmax;
    int pos = vertical ? w->vpos : w->hpos;
    // The thumb's travel is the length less two arrows and the thumb itself. A bar 160 long and 16
    // thick has a track of 112; at position 50 of 0 to 100 the thumb starts at 16 + 56 = 72. A
    // click at 50 then pages up, one at 90 pages down, and one from 72 to 87 does nothing.
    int track = len - 3 * s;
    // An empty range or a bar too short for a track puts the thumb right after the first arrow,
    // which also avoids dividing by zero.
    int thumb = s + (hi > lo && track > 0 ? (pos - lo) * track / (hi - lo) : 0);
    WORD code;
    if (along < s)
        code = SB_LINEUP;
    else if (along >= len - s)
        code = SB_LINEDOWN;
    else if (along < thumb)
        code = SB_PAGEUP;
    else if (along >= thumb + s)
        code = SB_PAGEDOWN;
    else
        return;
    // This only reports the step. The stored position does not change here; the program answers by
    // calling SetScrollPos.
    Send(w, vertical ? WM_VSCROLL : WM_HSCROLL, code, 0);
    if (W(w->hwnd)) Send(w, vertical ? WM_VSCROLL : WM_HSCROLL, SB_ENDSCROLL, 0);
}

}  // namespace win::user

using namespace win;
using namespace win::user;

// Carries the state from Alt's press to its release across separate messages, shared by all
// windows. It tells a lone tap of Alt, which opens the menu, from Alt used with another key.
static bool g_alt_alone = false;

// Handles what a window's own procedure passes on. Clicks and keys are mostly not acted on
// directly but sent back as WM_SYSCOMMAND, so the program sees the command first and can refuse
// it; if it passes that on too, the WM_SYSCOMMAND case carries it out. An unknown handle gives 0.
LONG FAR PASCAL DefWindowProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    switch (msg) {
        case WM_NCCREATE: {
            auto* cs = static_cast<CREATESTRUCT*>(LParamToPtr(lp));
            if (cs && cs->lpszName) w->text = cs->lpszName;
            // Nonzero lets the creation go on.
            return 1;
        }
        case WM_NCPAINT:
            DrawFrame(w);
            return 0;
        case WM_NCACTIVATE:
            // Must be stored before the drawing, since DrawFrame takes its colours from it.
            w->caption_active = wp != 0;
            DrawFrame(w);
            return 1;
        case WM_ACTIVATE:
            // Focus returns to the child that had it last, provided it is still a child of this
            // window; otherwise the window itself takes it. A minimised window leaves the focus
            // alone.
            if (wp != WA_INACTIVE && !w->minimized) {
                HWND f = w->last_focus;
                if (f && IsChild(h, f))
                    SetFocus(f);
                else
                    SetFocus(h);
            }
            return 0;
        case WM_ERASEBKGND: {
            // With no paint region set, the whole client area is erased.
            Region area = w->paint_region.empty() ? Region(w->node.client) : w->paint_region;
            FillWithBrush(w, area, w->cls->wc.hbrBackground);
            // Zero tells the sender that there was no class brush and the background is not
            // erased.
            return w->cls->wc.hbrBackground ? 1 : 0;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The empty pair validates the update region; without it the same WM_PAINT would keep
            // coming.
            BeginPaint(h, &ps);
            EndPaint(h, &ps);
            return 0;
        }
        case WM_SETTEXT: {
            const char* s = static_cast<const char*>(LParamToPtr(lp));
            w->text = s ? s : "";
            // While the window is still being created the text is only stored.
            if (HasCaption(w->style) && w->created) DrawFrame(w);
            return 1;
        }
        case WM_GETTEXT: {
            char* buf = static_cast<char*>(LParamToPtr(lp));
            if (!buf || wp == 0) return 0;
            // wp is the buffer's size with the terminator included: for "Hello" and wp = 5, four
            // characters and a zero are written and 4 is returned. The test above keeps wp - 1
            // from going negative.
            int n = std::min<int>(wp - 1, static_cast<int>(w->text.size()));
            std::memcpy(buf, w->text.data(), n);
            buf[n] = 0;
            return n;
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LONG>(w->text.size());
        case WM_CLOSE:
            DestroyWindow(h);
            return 0;
        case WM_QUERYENDSESSION:
        case WM_QUERYOPEN:
            return 1;
        // 1 is MA_ACTIVATE: activate the window and still deliver the click.
        case WM_MOUSEACTIVATE:
            return 1;
        case WM_NCHITTEST:
            // The signed casts keep coordinates left of or above the screen negative: 0xFFFE
            // becomes -2.
            return NcHitTest(w,
                             {static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))});
        case WM_SETCURSOR: {
            // Children ask their parent first.
            if ((w->style & WS_CHILD) && w->node.parent) {
                if (Send(W(w->node.parent), WM_SETCURSOR, wp, lp)) return 1;
                // The parent's handler may have destroyed this window, so the pointer is fetched
                // again before use.
                if (!(w = W(h))) return 0;
            }
            int hit = static_cast<int16_t>(LOWORD(lp));
            // A client area whose class has no cursor leaves the pointer as it is, so the program
            // can set its own shape.
            if (hit == HTCLIENT && w->cls->wc.hCursor)
                SetCursor(w->cls->wc.hCursor);
            else if (hit != HTCLIENT)
                SetCursor(SizingCursorOfHit(hit));
            // Zero even after a cursor was set: when this window was asked as a parent, the child
            // then goes on to choose its own.
            return 0;
        }
        case WM_NCLBUTTONDOWN: {
            raster::Point sp{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
            // wp carries the hit code that NcHitTest returned.
            switch (wp) {
                case HTSYSMENU:
                    TrackMenuFromMouse(w, sp, true);
                    return 0;
                case HTMENU:
                    TrackMenuFromMouse(w, sp, false);
                    return 0;
                case HTREDUCE:
                    Send(w, WM_SYSCOMMAND, SC_MINIMIZE, lp);
                    return 0;
                case HTZOOM:
                    Send(w, WM_SYSCOMMAND, w->maximized ? SC_RESTORE : SC_MAXIMIZE, lp);
                    return 0;
                case HTVSCROLL:
                    ScrollClick(w, true, sp);
                    return 0;
                case HTHSCROLL:
                    ScrollClick(w, false, sp);
                    return 0;
                case HTCAPTION:
                    // An icon restores on a double click; a maximised window stays put.
                    if (!w->maximized) TrackFrame(w, HTCAPTION, sp, false);
                    return 0;
                case HTLEFT:
                case HTRIGHT:
                case HTTOP:
                case HTBOTTOM:
                case HTTOPLEFT:
                case HTTOPRIGHT:
                case HTBOTTOMLEFT:
                case HTBOTTOMRIGHT:
                    // The hit code says which edge or corner follows the mouse. The final false
                    // marks a drag begun with the button down; SC_MOVE and SC_SIZE below pass true
                    // and no starting point.
                    TrackFrame(w, wp, sp, false);
                    return 0;
                default:
                    return 0;
            }
        }
        case WM_NCLBUTTONDBLCLK:
            // The icon case comes first, so an icon restores even if its window has no maximise
            // box.
            if (wp == HTCAPTION && w->minimized)
                Send(w, WM_SYSCOMMAND, SC_RESTORE, lp);
            else if (wp == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
                Send(w, WM_SYSCOMMAND, w->maximized ? SC_RESTORE : SC_MAXIMIZE, lp);
            else if (wp == HTSYSMENU)
                Send(w, WM_SYSCOMMAND, SC_CLOSE, lp);
            return 0;
        case WM_SYSKEYDOWN:
            // Bit 29 of lp is set while Alt is held. The key may reach a focused child, so the
            // command goes to its top-level window.
            if (wp == VK_F4 && (lp & (1L << 29))) {
                Send(TopLevelOf(w), WM_SYSCOMMAND, SC_CLOSE, 0);
                return 0;
            }
            g_alt_alone = wp == VK_MENU;  // Alt went down alone so far
            if (lp & (1L << 29)) {
                // The system menu's accelerators, for what the menu offers now.
                static const struct {
                    WORD vk, cmd;
                } kAccel[] = {
                    {VK_F5, SC_RESTORE},  {VK_F7, SC_MOVE},      {VK_F8, SC_SIZE},
                    {VK_F9, SC_MINIMIZE}, {VK_F10, SC_MAXIMIZE},
                };
                // A key in the table is used up even when its command is not on offer, so Alt+F10
                // does not go on to the plain F10 test below.
                for (const auto& a : kAccel)
                    if (wp == a.vk) {
                        Wnd* top = TopLevelOf(w);
                        if (SysCommandOffered(top, a.cmd)) Send(top, WM_SYSCOMMAND, a.cmd, 0);
                        return 0;
                    }
            }
            if (wp == VK_F10) {
                Send(TopLevelOf(w), WM_SYSCOMMAND, SC_KEYMENU, 0);
                return 0;
            }
            return 0;
        case WM_SYSKEYUP:
            if (wp == VK_MENU && g_alt_alone) {
                // Cleared before sending, so one press of Alt opens the menu once.
                g_alt_alone = false;
                Send(TopLevelOf(w), WM_SYSCOMMAND, SC_KEYMENU, 0);
            }
            return 0;
        case WM_SYSCHAR:
            // Alt with a character: the character travels in lp of SC_KEYMENU and reaches MenuKey
            // from there.
            if (lp & (1L << 29)) {
                Wnd* top = TopLevelOf(w);
                if (wp == ' ')
                    Send(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
                else
                    Send(top, WM_SYSCOMMAND, SC_KEYMENU, wp);
            }
            return 0;
        case WM_KEYDOWN:
            // F10 opens the menu when it arrives as an ordinary key as well.
            if (wp == VK_F10) Send(TopLevelOf(w), WM_SYSCOMMAND, SC_KEYMENU, 0);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are reserved for the system's own use, so they
            // are masked off: 0xF032 is still SC_MAXIMIZE, 0xF030.
            switch (wp & 0xFFF0) {
                case SC_CLOSE:
                    // Goes through WM_CLOSE instead of destroying the window, which gives the
                    // program the chance to ask or refuse.
                    Send(w, WM_CLOSE, 0, 0);
                    return 0;
                case SC_MAXIMIZE:
                    ShowWindow(h, SW_SHOWMAXIMIZED);
                    return 0;
                case SC_MINIMIZE:
                    ShowWindow(h, SW_MINIMIZE);
                    return 0;
                case SC_RESTORE:
                    ShowWindow(h, SW_RESTORE);
                    return 0;
                case SC_MOVE:
                    // Checked here as well, because a program can send the command without going
                    // through the menu or its accelerators.
                    if (SysCommandOffered(w, SC_MOVE)) TrackFrame(w, HTCAPTION, {}, true);
                    return 0;
                case SC_SIZE:
                    // HTBORDER names no particular edge, as a size command from the keyboard has
                    // not chosen one yet.
                    if (SysCommandOffered(w, SC_SIZE)) TrackFrame(w, HTBORDER, {}, true);
                    return 0;
                case SC_KEYMENU:
                    MenuKey(w, WM_SYSCOMMAND, wp, lp);
                    return 0;
                case SC_MOUSEMENU:
                    return 0;
                default:
                    return 0;
            }
        case WM_CTLCOLOR:
            return 0;
        default:
            return 0;
    }
}

LONG FAR PASCAL CallWindowProc(FARPROC proc, HWND h, unsigned msg, WORD wp, LONG lp) {
    auto p = reinterpret_cast<WNDPROC>(reinterpret_cast<void*>(proc));
    // A null procedure gives 0 instead of a call through a null pointer.
    return p ? p(h, msg, wp, lp) : 0;
}

// ---- Standard scroll bars ----------------------------------------------------

int FAR PASCAL SetScrollPos(HWND h, int bar, int pos, BOOL redraw) {
    Wnd* w = W(h);
    if (!w) return 0;
    // Anything but SB_HORZ uses the vertical fields, so a scroll bar control (SB_CTL) keeps its
    // position there, whichever way it runs.
    int& p = bar == SB_HORZ ? w->hpos : w->vpos;
    int lo = bar == SB_HORZ ? w->hmin : w->vmin, hi = bar == SB_HORZ ? w->hmax : w->vmax;
    int old = p;
    // The ends are sorted because a range may be given backwards and std::clamp needs the lower
    // bound first. In a range of 0 to 100, 120 is stored as 100.
    p = std::clamp(pos, std::min(lo, hi), std::max(lo, hi));
    if (redraw && p != old) {
        // A scroll bar control is drawn in its own client area and is repainted through WM_PAINT;
        // a standard bar belongs to the frame and is drawn at once.
        if (bar == SB_CTL)
            InvalidateRect(h, nullptr, FALSE);
        else
            DrawFrame(w);
    }
    return old;
}

int FAR PASCAL GetScrollPos(HWND h, int bar) {
    Wnd* w = W(h);
    // An unknown window also gives 0, which cannot be told from a position of 0.
    return w ? (bar == SB_HORZ ? w->hpos : w->vpos) : 0;
}

void FAR PASCAL SetScrollRange(HWND h, int bar, int lo, int hi, BOOL redraw) {
    Wnd* w = W(h);
    if (!w) return;
    if (bar == SB_HORZ) {
        w->hmin = lo;
        w->hmax = hi;
        // Keeps the position inside the new range: at 80, a change to 0 to 50 moves it to 50. The
        // thumb calculations rely on this.
        w->hpos = std::clamp(w->hpos, std::min(lo, hi), std::max(lo, hi));
    } else {
        w->vmin = lo;
        w->vmax = hi;
        w->vpos = std::clamp(w->vpos, std::min(lo, hi), std::max(lo, hi));
    }
    // Redraws even if nothing changed, unlike SetScrollPos.
    if (redraw) {
        if (bar == SB_CTL)
            InvalidateRect(h, nullptr, FALSE);
        else
            DrawFrame(w);
    }
}

void FAR PASCAL GetScrollRange(HWND h, int bar, LPINT lo, LPINT hi) {
    Wnd* w = W(h);
    if (!w) return;
    // Either pointer may be null when only one end is wanted. For an unknown window neither is
    // written.
    if (lo) *lo = bar == SB_HORZ ? w->hmin : w->vmin;
    if (hi) *hi = bar == SB_HORZ ? w->hmax : w->vmax;
}

void FAR PASCAL ShowScrollBar(HWND h, WORD bar, BOOL show) {
    Wnd* w = W(h);
    if (!w) return;
    // Any value other than SB_HORZ and SB_VERT stands for both bars.
    DWORD bits = bar == SB_HORZ   ? WS_HSCROLL
                 : bar == SB_VERT ? WS_VSCROLL
                                  : (WS_HSCROLL | WS_VSCROLL);
    DWORD old = w->style;
    if (show)
        w->style |= bits;
    else
        w->style &= ~bits;
    // A call that changes no style bit causes no new layout and no WM_SIZE.
    if (old != w->style) {
        // The frame keeps its size, so the bars take their room from the client area or give it
        // back.
        D().set_rects(w->node, w->node.frame, ClientFor(w, w->node.frame));
        GeometryChanged();
        Rect c = w->node.client;
        // The program is told its new client size only after the rectangles are in place, so what
        // it queries while handling the message matches.
        Send(w, WM_SIZE, SIZENORMAL, MAKELONG(c.width(), c.height()));
    }
}
