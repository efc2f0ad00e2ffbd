// Static controls: left, centred and right text (word-wrapped), icons,
// filled rectangles and frames.
#include <algorithm>
#include <cstdlib>

#include "raster/text.h"
#include "user_control.h"

namespace win::user {

using raster::Rect;

namespace {

struct StaticState : Extra {
    HICON icon = nullptr;
};

StaticState* SS(Wnd* w) {
    if (!w->extra) w->extra = std::make_unique<StaticState>();
    return static_cast<StaticState*>(w->extra.get());
}

// The icon an SS_ICON control names: a resource name, or "#n" for a stock icon.
HICON IconFor(Wnd* w) {
    const std::string& t = w->text;
    if (t.size() > 1 && t[0] == '#') {
        int n = std::atoi(t.c_str() + 1);
        if (n >= 32512) return LoadIcon(nullptr, MAKEINTRESOURCE(n));
    }
    return LoadIcon(w->instance, t.c_str());
}

// One line of static text with its tabs moved to the tab stops.
int TabbedWidth(std::string_view s, bool mn, int tab) {
    int x = 0;
    for (size_t at = 0;;) {
        size_t t = s.find('\t', at);
        x += TextWidth(s.substr(at, t == std::string_view::npos ? t : t - at), mn);
        if (t == std::string_view::npos) return x;
        x = (x / tab + 1) * tab;
        at = t + 1;
    }
}

void DrawTabbed(Canvas& c, int x0, int y, std::string_view s, bool grey, bool mn, int tab) {
    int x = 0;
    for (size_t at = 0;;) {
        size_t t = s.find('\t', at);
        std::string_view run = s.substr(at, t == std::string_view::npos ? t : t - at);
        if (!run.empty()) c.text(x0 + x, y, run, kBlack, grey, mn);
        x += TextWidth(run, mn);
        if (t == std::string_view::npos) return;
        x = (x / tab + 1) * tab;
        at = t + 1;
    }
}

void Draw(Wnd* w, Canvas& c) {
    Rect r{0, 0, CW(w), CH(w)};
    DWORD k = w->style & 0x0F;
    switch (k) {
        case SS_ICON:
            c.fill(r, kWhite);
            if (SS(w)->icon) c.icon(0, 0, SS(w)->icon, M().icon);
            return;
        case SS_BLACKRECT: c.fill(r, kBlack); return;
        case SS_GRAYRECT: c.fill(r, kGrey); return;
        case SS_WHITERECT: c.fill(r, kWhite); return;
        case SS_BLACKFRAME:
        case SS_GRAYFRAME:
        case SS_WHITEFRAME:
            FillParentBackground(w, c);
            c.frame(r, k == SS_BLACKFRAME ? kBlack : k == SS_GRAYFRAME ? kGrey : kWhite);
            return;
        default: break;
    }
    c.fill(r, kWhite);
    bool grey = w->style & WS_DISABLED;
    bool mn = !(w->style & SS_NOPREFIX);
    const raster::Font& f = SysFont();
    int lh = f.metrics().height;
    bool wrap = k == SS_LEFT || k == SS_CENTER || k == SS_RIGHT;
    // Tabs stop every eight average character widths, as in DrawText.
    const int tab = 8 * std::max(1, f.metrics().ave_char_width);
    const std::string& t = w->text;
    int y = 0;
    size_t pos = 0;
    while (pos <= t.size() && y < r.bottom) {
        size_t nl = t.find('\n', pos);
        std::string line = t.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Break the line into pieces that fit.
        size_t lp = 0;
        do {
            std::string_view rest(line.data() + lp, line.size() - lp);
            int n = static_cast<int>(rest.size());
            if (wrap) n = raster::fit_line(f, rest.data(), n, r.width(), tab);
            std::string_view piece = rest.substr(0, n);
            int pw = TabbedWidth(piece, mn, tab);
            int x = k == SS_CENTER ? (r.width() - pw) / 2 : k == SS_RIGHT ? r.width() - pw : 0;
            DrawTabbed(c, x, y, piece, grey, mn, tab);
            y += lh;
            lp += n;
            if (wrap)
                while (lp < line.size() && (line[lp] == ' ' || line[lp] == '\t')) ++lp;
        } while (lp < line.size() && y < r.bottom);
        if (nl == std::string::npos) break;
        pos = nl + 1;
    }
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
                    SetWindowPos(h, nullptr, 0, 0, M().icon, M().icon, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            }
            return 0;
        case WM_PAINT: PaintWith(w, Draw); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE: return DLGC_STATIC;
        case WM_NCHITTEST: return HTTRANSPARENT;
        case WM_SETTEXT: {
            LONG r = DefWindowProc(h, msg, wp, lp);
            if ((w = W(h))) {
                if ((w->style & 0x0F) == SS_ICON) SS(w)->icon = IconFor(w);
                RedrawWith(w, Draw);
            }
            return r;
        }
        case WM_ENABLE: RedrawWith(w, Draw); return 0;
        default: break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

}  // namespace win::user
