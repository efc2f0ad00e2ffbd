// Window texts and words, rectangle helpers and the system metrics.
#include <algorithm>
#include <cstring>

#include "user_internal.h"

using namespace win;
using namespace win::user;

// ---- Text and words ----------------------------------------------------------

void FAR PASCAL SetWindowText(HWND h, LPCSTR s) {
    // The title is not stored here but handed to the window as a WM_SETTEXT message, so its
    // procedure decides what to do with it. A null string is sent as an empty one, so handlers get
    // a valid pointer.
    if (Wnd* w = W(h)) Send(w, WM_SETTEXT, 0, PtrToLParam(s ? s : ""));
}

int FAR PASCAL GetWindowText(HWND h, LPSTR buf, int n) {
    Wnd* w = W(h);
    // Rejecting n <= 0 has to come before the cast to WORD below, which would turn -1 into a
    // buffer size of 65535.
    if (!w || !buf || n <= 0) return 0;
    return static_cast<int>(Send(w, WM_GETTEXT, static_cast<WORD>(n), PtrToLParam(buf)));
}

int FAR PASCAL GetWindowTextLength(HWND h) {
    Wnd* w = W(h);
    return w ? static_cast<int>(Send(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

WORD FAR PASCAL GetWindowWord(HWND h, int i) {
    Wnd* w = W(h);
    if (!w) return 0;
    switch (i) {
        case GWW_ID: return w->id;
        case GWW_HINSTANCE: return HandleToWord(w->instance);
        case GWW_HWNDPARENT: return HandleToWord(GetParent(h));
        default:
            // Other indexes are byte offsets into the window's extra bytes, and both bytes must
            // fit: with 4 extra bytes, offsets 0 to 2 work and 3 returns 0. The low byte comes
            // first, matching SetWindowWord.
            if (i >= 0 && i + 2 <= static_cast<int>(w->words.size()))
                return static_cast<WORD>(w->words[i] | (w->words[i + 1] << 8));
            return 0;
    }
}

WORD FAR PASCAL SetWindowWord(HWND h, int i, WORD v) {
    Wnd* w = W(h);
    if (!w) return 0;
    // Read before anything is stored, since the caller gets the previous value back. An offset
    // outside the extra bytes stores nothing and returns 0.
    WORD old = GetWindowWord(h, i);
    if (i == GWW_ID) w->id = v;
    else if (i == GWW_HINSTANCE) w->instance = WordToHandle<HINSTANCE>(v);
    else if (i >= 0 && i + 2 <= static_cast<int>(w->words.size())) {
        w->words[i] = static_cast<uint8_t>(v);
        w->words[i + 1] = static_cast<uint8_t>(v >> 8);
    }
    return old;
}

LONG FAR PASCAL GetWindowLong(HWND h, int i) {
    Wnd* w = W(h);
    if (!w) return 0;
    // Visibility is kept in the node rather than in the style field, so WS_VISIBLE is merged in on
    // each read.
    if (i == GWL_STYLE) return static_cast<LONG>(w->style | (w->node.visible ? WS_VISIBLE : 0));
    if (i == GWL_WNDPROC) return PtrToLParam(reinterpret_cast<const void*>(w->proc));
    // Built from two words, low word at the lower offset: bytes 78 56 34 12 (hex) read back as
    // 0x12345678. All four bytes must lie inside the extra bytes.
    if (i >= 0 && i + 4 <= static_cast<int>(w->words.size()))
        return static_cast<LONG>(GetWindowWord(h, i) | (static_cast<DWORD>(GetWindowWord(h, i + 2)) << 16));
    return 0;
}

LONG FAR PASCAL SetWindowLong(HWND h, int i, LONG v) {
    Wnd* w = W(h);
    if (!w) return 0;
    LONG old = GetWindowLong(h, i);
    if (i == GWL_STYLE) {
        // WS_VISIBLE is stripped because the node holds that state; setting the style here neither
        // shows nor hides the window.
        w->style = static_cast<DWORD>(v) & ~WS_VISIBLE;
        // The node keeps its own copy of the sibling clipping flag, which must follow the style
        // for child windows. Without WS_CHILD the node's flag stays as it was.
        if (w->style & WS_CHILD) w->node.clip_siblings = w->style & WS_CLIPSIBLINGS;
    } else if (i == GWL_WNDPROC) {
        w->proc = reinterpret_cast<WNDPROC>(LParamToPtr(v));
    } else if (i >= 0 && i + 4 <= static_cast<int>(w->words.size())) {
        SetWindowWord(h, i, LOWORD(v));
        SetWindowWord(h, i + 2, HIWORD(v));
    }
    // For GWL_WNDPROC this is the previous procedure in the same packed form that SetWindowLong
    // accepts, so a caller can pass it back to restore it.
    return old;
}

// ---- Rectangles --------------------------------------------------------------

void FAR PASCAL SetRect(LPRECT r, int a, int b, int c, int d) {
    if (r) *r = RECT{a, b, c, d};
}
void FAR PASCAL SetRectEmpty(LPRECT r) {
    if (r) *r = RECT{0, 0, 0, 0};
}
int FAR PASCAL CopyRect(LPRECT d, const RECT FAR* s) {
    if (!d || !s) return 0;
    *d = *s;
    return 1;
}
// Each side moves by the full amount, so the width grows by 2 * x and the height by 2 * y.
// Negative values shrink the rectangle and can leave it empty.
void FAR PASCAL InflateRect(LPRECT r, int x, int y) {
    if (!r) return;
    r->left -= x;
    r->right += x;
    r->top -= y;
    r->bottom += y;
}
// A null pointer counts as empty, and so does a rectangle with zero or negative width or height.
BOOL FAR PASCAL IsRectEmpty(const RECT FAR* r) { return !r || r->right <= r->left || r->bottom <= r->top; }
int FAR PASCAL IntersectRect(LPRECT d, const RECT FAR* a, const RECT FAR* b) {
    if (!d || !a || !b) return 0;
    // Computed in a local so that d may point to the same rectangle as a or b. For example, 0..10
    // and 5..20 overlap in 5..10, while 0..10 and 10..20 give 10..10, which is empty.
    RECT o{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    // Rectangles that don't overlap can produce inverted edges, so an empty result is normalised
    // to all zeros.
    if (IsRectEmpty(&o)) o = RECT{0, 0, 0, 0};
    *d = o;
    return !IsRectEmpty(&o);
}
int FAR PASCAL UnionRect(LPRECT d, const RECT FAR* a, const RECT FAR* b) {
    if (!d || !a || !b) return 0;
    // An empty input is ignored rather than merged; otherwise a zero rectangle would stretch the
    // union to the origin. If both are empty, b is copied and the result is 0.
    if (IsRectEmpty(a)) *d = *b;
    else if (IsRectEmpty(b)) *d = *a;
    else
        *d = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                  std::max(a->bottom, b->bottom)};
    return !IsRectEmpty(d);
}
void FAR PASCAL OffsetRect(LPRECT r, int x, int y) {
    if (!r) return;
    r->left += x;
    r->right += x;
    r->top += y;
    r->bottom += y;
}
BOOL FAR PASCAL EqualRect(const RECT FAR* a, const RECT FAR* b) {
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
BOOL FAR PASCAL PtInRect(const RECT FAR* r, POINT p) {
    // Left and top edges are inside, right and bottom are outside, so a point on the border shared
    // by two adjacent rectangles belongs to just one of them.
    return r && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom;
}

// ---- System metrics ----------------------------------------------------------

int FAR PASCAL GetSystemMetrics(int i) {
    const Metrics& m = M();
    switch (i) {
        case SM_CXSCREEN: return m.screen_w;
        case SM_CYSCREEN: return m.screen_h;
        case SM_CXVSCROLL: return m.vscroll;
        case SM_CYHSCROLL: return m.hscroll;
        case SM_CYCAPTION: return m.caption;
        case SM_CXBORDER:
        case SM_CYBORDER: return m.border;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return m.dlgframe;
        case SM_CYVTHUMB:
        case SM_CXHTHUMB: return m.vscroll;
        case SM_CXICON:
        case SM_CYICON: return m.icon;
        case SM_CXCURSOR:
        case SM_CYCURSOR: return m.cursor;
        case SM_CYMENU: return m.menu;
        case SM_CXFULLSCREEN: return m.screen_w;
        // The height left below a caption bar: a 480 high screen with a 20 high caption gives 460.
        case SM_CYFULLSCREEN: return m.screen_h - m.caption;
        case SM_MOUSEPRESENT: return 1;
        case SM_CYVSCROLL: return m.vscroll;
        case SM_CXHSCROLL: return m.hscroll;
        case SM_CXMIN: return 100;
        case SM_CYMIN: return m.caption + m.menu;
        case SM_CXSIZE:
        case SM_CYSIZE: return m.caption - 1;
        case SM_CXFRAME:
        case SM_CYFRAME: return m.frame;
        case SM_CXMINTRACK: return 100;
        case SM_CYMINTRACK: return m.caption + m.menu;
        // An index without a case reads as 0, which callers can't tell apart from a metric that
        // really is 0.
        default: return 0;
    }
}

// A fixed interval in milliseconds.
DWORD FAR PASCAL GetDoubleClickTime(void) { return 500; }
