// Text: TextOut, measuring, metrics, DrawText's formatting and GrayString.
//
// Text is drawn in the text colour; in OPAQUE mode the character cells are
// first filled with the background colour. The DC's ROP2 does not apply to
// text. DrawText lays a string out in a rectangle: lines break at newlines
// (unless DT_SINGLELINE) and, with DT_WORDBREAK, after the last blank that
// fits; '&' marks the next character as a mnemonic (underlined) and "&&" is
// a literal '&' unless DT_NOPREFIX; tabs expand to 8 average characters with
// DT_EXPANDTABS.
#include <cstring>
#include <string>
#include <vector>

#include "gdi_objects.h"
#include "raster/line.h"
#include "raster/span.h"
#include "raster/text.h"

using namespace win;
using namespace win::gdi;

namespace {

// Draws and measures strings with the font selected in a DC. The exported calls resolve the handle
// with get_dc and reject bad arguments before they touch the font. The drawing calls then turn
// logical positions into device pixels with to_device and pass them, with a clip region, to the
// raster code. DrawText first has layout cut the string into Line records, each finished by
// prepare_line, and then places them one below the other. GrayString builds a one-bit mask of the
// text, thins it with a brush tile and paints what is left; its buffers are static, so calls on
// two threads must not overlap.
const raster::Font& font_of(const DC* dc) {
    return dc->st.font->font;
}

raster::TextStyle text_style(DC* dc) {
    // Must come before text_px and bk_px are read, since those are the DC's stored pixel values
    // for its text and background colours.
    dc->ensure_text_pixels();
    raster::TextStyle ts;
    ts.fg = dc->text_px;
    ts.bg = dc->bk_px;
    ts.opaque = dc->st.bk_mode == OPAQUE;
    return ts;
}

// Any negative count, not just -1, means zero-terminated. DrawText and GrayString rely on this,
// while TextOut and GetTextExtent refuse negative counts themselves.
int count_of(LPCSTR s, int n) {
    return n < 0 ? static_cast<int>(std::strlen(s)) : n;
}

}  // namespace

BOOL FAR PASCAL TextOut(HDC hdc, int x, int y, LPCSTR lpString, int nCount) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !lpString || nCount < 0) return FALSE;
    const raster::Font& f = font_of(dc);
    WORD align = dc->st.text_align;
    // In this mode the caller's x and y are ignored and the text starts at the DC's current
    // position.
    if (align & TA_UPDATECP) {
        x = dc->st.pos.x;
        y = dc->st.pos.y;
    }
    // The string is measured only when the alignment or the position update needs its width; plain
    // left-aligned text skips that work.
    int width = (align & (TA_CENTER | TA_RIGHT)) || (align & TA_UPDATECP)
                    ? f.extent(lpString, nCount).w
                    : 0;
    int dx = 0;
    // TA_CENTER (6) contains the TA_RIGHT bit (2), so the whole value is compared, and before
    // TA_RIGHT; a plain bit test would treat right-aligned text as centred. A width of 50 gives dx
    // -25 when centred and -50 when right-aligned.
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -width / 2;
    else if (align & TA_RIGHT)
        dx = -width;
    int dy = 0;
    // The same overlap exists here: TA_BASELINE (24) contains TA_BOTTOM (8), so it has to be
    // tested first and in full.
    if ((align & TA_BASELINE) == TA_BASELINE)
        dy = -f.metrics().ascent;
    else if (align & TA_BOTTOM)
        dy = -f.metrics().height;
    // With a width of 40 and a position of x = 100, left alignment moves it to 140, right
    // alignment to 60, and centring leaves it at 100. This runs before the ready() test, so the
    // position advances even when nothing can be drawn.
    if (align & TA_UPDATECP) {
        if ((align & TA_CENTER) != TA_CENTER) dc->st.pos.x += (align & TA_RIGHT) ? -width : width;
    }
    if (nCount == 0 || !dc->ready()) return TRUE;
    raster::Point p = dc->to_device(x + dx, y + dy);
    raster::draw_text(*dc->surface, f, p.x, p.y, lpString, nCount, text_style(dc), dc->clip_ptr);
    return TRUE;
}

DWORD FAR PASCAL GetTextExtent(HDC hdc, LPCSTR lpString, int nCount) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !lpString || nCount < 0) return 0;
    raster::Size s = font_of(dc).extent(lpString, nCount);
    // Packed as width in the low word and height in the high word, so a valid but empty string can
    // still return a nonzero value through its height.
    return static_cast<DWORD>(MAKELONG(s.w, s.h));
}

BOOL FAR PASCAL GetTextMetrics(HDC hdc, LPTEXTMETRIC tm) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !tm) return FALSE;
    const raster::FontMetrics& m = font_of(dc).metrics();
    *tm = TEXTMETRIC{};
    tm->tmHeight = m.height;
    tm->tmAscent = m.ascent;
    tm->tmDescent = m.descent;
    tm->tmInternalLeading = m.internal_leading;
    tm->tmExternalLeading = m.external_leading;
    tm->tmAveCharWidth = m.ave_char_width;
    tm->tmMaxCharWidth = m.max_char_width;
    tm->tmWeight = m.weight;
    tm->tmItalic = m.italic;
    tm->tmUnderlined = m.underline;
    tm->tmStruckOut = m.strikeout;
    tm->tmFirstChar = m.first_char;
    tm->tmLastChar = m.last_char;
    tm->tmDefaultChar = m.default_char;
    tm->tmBreakChar = m.break_char;
    // The low bit set means variable pitch, as on the platform.
    BYTE family = 0;
    switch (m.family) {
        case raster::Family::Roman:
            family = FF_ROMAN;
            break;
        case raster::Family::Swiss:
            family = FF_SWISS;
            break;
        case raster::Family::Modern:
            family = FF_MODERN;
            break;
        case raster::Family::Script:
            family = FF_SCRIPT;
            break;
        case raster::Family::Decorative:
            family = FF_DECORATIVE;
            break;
        default:
            break;
    }
    tm->tmPitchAndFamily = static_cast<BYTE>(family | (m.fixed_pitch ? 0 : 1));
    // The character set comes from the LOGFONT the font was created with, unlike the other fields,
    // which describe the raster font in use.
    tm->tmCharSet = dc->st.font->log.lfCharSet;
    tm->tmOverhang = m.overhang;
    tm->tmDigitizedAspectX = m.dpi_x;
    tm->tmDigitizedAspectY = m.dpi_y;
    return TRUE;
}

int FAR PASCAL GetTextFace(HDC hdc, int nCount, LPSTR lpFaceName) {
    DC* dc = get_dc(hdc);
    if (!dc || !lpFaceName || nCount <= 0) return 0;
    const std::string& name = font_of(dc).metrics().face_name;
    // One byte is held back for the terminator, so a long name is cut short. With nCount 1 only
    // the terminator is written and 0 is returned; the result never counts the terminator.
    int n = std::min(nCount - 1, static_cast<int>(name.size()));
    std::memcpy(lpFaceName, name.data(), static_cast<size_t>(n));
    lpFaceName[n] = 0;
    return n;
}

// ---- DrawText -------------------------------------------------------------------------

namespace {

// One output line in its final form: marks removed and tabs expanded, so mnemonic and width refer
// to this text and not to the caller's string.
struct Line {
    std::string text;
    int mnemonic = -1;  // index in text of the underlined character
    int width = 0;
};

// Removes prefix marks and expands tabs in one line.
Line prepare_line(const raster::Font& f, const char* s, int n, WORD fmt) {
    Line out;
    const int tab = 8 * std::max(1, f.metrics().ave_char_width);
    for (int i = 0; i < n; ++i) {
        char c = s[i];
        if (c == '&' && !(fmt & DT_NOPREFIX)) {
            // "A&&B" becomes "A&B", and "&File" becomes "File" with mnemonic 0. A lone '&' at the
            // end is dropped without marking anything, so mnemonic always has a character after it
            // to refer to. With several marks in a line the last one wins.
            if (i + 1 < n && s[i + 1] == '&') {
                out.text.push_back('&');
                ++i;
            } else if (i + 1 < n) {
                out.mnemonic = static_cast<int>(out.text.size());
            }
            continue;
        }
        if (c == '\t' && (fmt & DT_EXPANDTABS)) {
            int w = f.extent(out.text.data(), static_cast<int>(out.text.size())).w;
            // Picks the next stop strictly beyond the current width. With an average width of 7
            // the stops are 56 apart: text 60 wide goes to 112, and so does text exactly 56 wide.
            // Padding is done with whole blanks, so the line can end slightly past the stop.
            int target = (w / tab + 1) * tab;
            while (f.extent(out.text.data(), static_cast<int>(out.text.size())).w < target)
                out.text.push_back(' ');
            continue;
        }
        out.text.push_back(c);
    }
    out.width = f.extent(out.text.data(), static_cast<int>(out.text.size())).w;
    return out;
}

// Splits the string into lines the way the format asks.
std::vector<Line> layout(const raster::Font& f, const char* s, int n, WORD fmt, int width) {
    std::vector<Line> lines;
    // With expanded tabs a line is measured as it will be drawn, tabs at their stops.
    const int tab = (fmt & DT_EXPANDTABS) ? 8 * std::max(1, f.metrics().ave_char_width) : 0;
    int i = 0;
    while (i <= n) {
        int end = i;
        if (fmt & DT_SINGLELINE) {
            // The whole string is one paragraph here, and line-end characters stay in the text.
            end = n;
        } else {
            while (end < n && s[end] != '\n' && s[end] != '\r') ++end;
        }
        // [i, end) is one paragraph; word-break it if asked.
        int p = i;
        // The body runs at least once, so an empty paragraph still yields a blank line and an
        // empty string yields one line, giving DrawText a height of one line.
        do {
            int take = end - p;
            if ((fmt & DT_WORDBREAK) && take > 0 && !(fmt & DT_SINGLELINE)) {
                // The width is raised to at least 1 because an empty or inverted rectangle gives
                // zero or less.
                take = tab > 0 ? raster::fit_line(f, s + p, end - p, std::max(1, width), tab)
                               : raster::fit_chars(f, s + p, end - p, std::max(1, width), true);
                // Taking at least one character guarantees progress; with a take of 0, p would
                // never reach end and the loop would not finish.
                if (take <= 0) take = 1;
            }
            lines.push_back(prepare_line(f, s + p, take, fmt));
            p += take;
            // Blanks at a break are dropped, so the next line starts with a word, and blanks that
            // end a paragraph do not produce a line of their own.
            if (fmt & DT_WORDBREAK)
                while (p < end && (s[p] == ' ' || (tab > 0 && s[p] == '\t'))) ++p;
        } while (p < end);
        // Has to precede the read of s[end], because a counted string need not have a terminator
        // at index n.
        if (end >= n) break;
        i = end + 1;
        // "\r\n" counts as one line end, so "a\r\nb" gives two lines and not three.
        if (s[end] == '\r' && i < n && s[i] == '\n') ++i;
        // A line end that closes the string adds no blank line: "a\n" gives one line, while
        // "a\n\nb" gives three.
        if (i == n) break;
    }
    return lines;
}

}  // namespace

int FAR PASCAL DrawText(HDC hdc, LPCSTR lpString, int nCount, LPRECT lpRect, WORD wFormat) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !lpString || !lpRect) return 0;
    nCount = count_of(lpString, nCount);
    const raster::Font& f = font_of(dc);
    const raster::FontMetrics& m = f.metrics();
    int line_h = m.height + ((wFormat & DT_EXTERNALLEADING) ? m.external_leading : 0);
    RECT r = *lpRect;
    std::vector<Line> lines = layout(f, lpString, nCount, wFormat, r.right - r.left);
    int total = line_h * static_cast<int>(lines.size());
    // Measuring needs no drawing surface, so it returns before the ready() test. Only right and
    // bottom change, and the width is that of the widest line.
    if (wFormat & DT_CALCRECT) {
        int w = 0;
        for (const Line& l : lines) w = std::max(w, l.width);
        lpRect->right = lpRect->left + w;
        lpRect->bottom = lpRect->top + total;
        return total;
    }
    if (!dc->ready()) return total;
    int y = r.top;
    // Vertical placement applies to single-line text only. A rectangle from 0 to 30 with a line
    // height of 16 puts a centred line at y = 7.
    if (wFormat & DT_SINGLELINE) {
        if (wFormat & DT_VCENTER)
            y = r.top + (r.bottom - r.top - line_h) / 2;
        else if (wFormat & DT_BOTTOM)
            y = r.bottom - line_h;
    }
    // Declared outside the block below because clip may point to it until the last line is drawn.
    raster::Region clip_rgn;
    const raster::Region* clip = dc->clip_ptr;
    if (!(wFormat & DT_NOCLIP)) {
        raster::Rect dr =
            raster::Rect{r.left, r.top, r.right, r.bottom}.translated(dc->origin.x, dc->origin.y);
        // Works on a copy, so the DC's own clip region is unchanged. Without one, the surface
        // bounds are the starting area. The rectangle is shifted by the DC origin first because
        // clipping is done in device pixels.
        clip_rgn = dc->clip_ptr ? *dc->clip_ptr : raster::Region(dc->surface->bounds());
        clip_rgn.intersect(dr);
        clip = &clip_rgn;
    }
    raster::TextStyle ts = text_style(dc);
    for (const Line& l : lines) {
        int x = r.left;
        if (wFormat & DT_CENTER)
            x = r.left + (r.right - r.left - l.width) / 2;
        else if (wFormat & DT_RIGHT)
            x = r.right - l.width;
        raster::Point p = dc->to_device(x, y);
        raster::draw_text(*dc->surface, f, p.x, p.y, l.text.data(), static_cast<int>(l.text.size()),
                          ts, clip);
        if (l.mnemonic >= 0) {
            // The underline starts after the text that precedes the marked character and is as
            // wide as that character's advance. It sits at least one pixel below the baseline,
            // which is p.y plus the ascent.
            int ux = p.x + f.extent(l.text.data(), l.mnemonic).w;
            // The cast to uint8_t keeps character codes above 127 from becoming negative where
            // char is signed.
            int uw = f.advance(static_cast<uint8_t>(l.text[static_cast<size_t>(l.mnemonic)]));
            int uy = p.y + m.ascent + std::max(1, m.underline_pos);
            raster::Span sp{uy, ux, ux + uw};
            raster::pen_spans(*dc->surface, &sp, 1, ts.fg, raster::rop2::CopyPen, clip);
        }
        y += line_h;
    }
    return total;
}

// ---- GrayString -----------------------------------------------------------------------

BOOL FAR PASCAL GrayString(HDC hdc, HBRUSH hBrush, GRAYSTRINGPROC lpOutputFunc, LPCSTR lpData,
                           int nCount, int x, int y, int nWidth, int nHeight) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return FALSE;
    const raster::Font& f = font_of(dc);
    if (lpOutputFunc == nullptr) {
        // Without an output function lpData must be a string. With one it is handed through as it
        // is, and may be null.
        if (!lpData) return FALSE;
        nCount = count_of(lpData, nCount);
    }
    if (nWidth == 0 || nHeight == 0) {
        // A zero size is measured from lpData even when an output function is given, so lpData, if
        // not null, must then hold nCount readable characters.
        if (lpOutputFunc != nullptr && nCount <= 0) return FALSE;
        raster::Size s = f.extent(lpData ? lpData : "", lpData ? nCount : 0);
        if (nWidth == 0) nWidth = s.w;
        if (nHeight == 0) nHeight = s.h;
    }
    if (nWidth <= 0 || nHeight <= 0) return TRUE;
    // 1. The text, black on white: set bits where the glyphs are. The mask's
    // bits are kept from call to call (no allocation once grown) and taken
    // only after an output function has returned, which may call this again.
    static std::vector<uint8_t> mask_bits;
    const int mask_stride = raster::default_stride(raster::Format::Mono1, nWidth);
    auto clear_mask = [&] {
        mask_bits.assign(static_cast<size_t>(mask_stride) * static_cast<size_t>(nHeight), 0);
        return raster::Surface::wrap(mask_bits.data(), nWidth, nHeight, mask_stride,
                                     raster::Format::Mono1);
    };
    raster::Surface mask;
    if (lpOutputFunc) {
        HDC mdc = CreateCompatibleDC(hdc);
        HBITMAP bm = CreateBitmap(nWidth, nHeight, 1, 1, nullptr);
        HGDIOBJ old_bm = SelectObject(mdc, bm);
        // The output function draws into a separate DC, so it is given the caller's font to match
        // the size measured above.
        SelectObject(mdc, dc->st.hfont);
        RECT all{0, 0, nWidth, nHeight};
        FillRect(mdc, &all, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(mdc, TRANSPARENT);
        BOOL ok = lpOutputFunc(mdc, lpData, nCount);
        // Black text pixels are the ones to show.
        mask = clear_mask();
        raster::Surface* src = BitmapSurface(bm);
        for (int yy = 0; yy < nHeight; ++yy)
            for (int xx = 0; xx < nWidth; ++xx) mask.set_pixel(xx, yy, src->pixel(xx, yy) ? 0 : 1);
        // The bitmap is deselected first because DeleteObject refuses one that is still selected
        // into a DC. The clean-up precedes the test of ok, so a failing output function leaves no
        // objects behind.
        SelectObject(mdc, old_bm);
        DeleteDC(mdc);
        DeleteObject(bm);
        if (!ok) return FALSE;
    } else {
        raster::TextStyle ts;
        // Drawing with pixel value 1 on the zeroed mask sets the glyph bits directly, so this path
        // needs no inversion.
        ts.fg = 1;
        mask = clear_mask();
        raster::draw_text(mask, f, 0, 0, lpData, nCount, ts, nullptr);
    }
    if (!dc->ready()) return TRUE;
    raster::Point p = dc->to_device(x, y);
    // 2. Grey it with the brush's monochrome tile, aligned as the brush is on the DC.
    Brush* b = lookup<Brush>(hBrush);
    // A handle that finds no brush falls back to the stock grey one.
    if (!b) b = stock_brush(GRAY_BRUSH);
    raster::ColorSpace mono{raster::Format::Mono1, nullptr};
    const raster::Pattern& pat = b->pattern(
        BrushKey{raster::Format::Mono1, nullptr, RGB(255, 255, 255), RGB(0, 0, 0), false}, mono);
    raster::Point porg{dc->origin.x + dc->st.brush_org.x, dc->origin.y + dc->st.brush_org.y};
    // The mask with 7 yields a tile column from 0 to 7 even when the difference is negative: 3
    // gives 3, and -3 gives 5.
    int shift = (p.x - porg.x) & 7;
    // Grey keeps the pixels where the brush is dark (0 on monochrome).
    for (int yy = 0; yy < nHeight; ++yy) {
        // The tile is 8 pixels wide, exactly one mask byte, so one computed byte serves the whole
        // row. A tile row of 1,0,1,0,... at shift 0 gives 0x55, which keeps every second text
        // pixel.
        int pr = (p.y + yy - porg.y) & 7;
        uint8_t row = 0;
        for (int i = 0; i < 8; ++i)
            if (!pat.at((shift + i) & 7, pr)) row |= static_cast<uint8_t>(0x80 >> i);
        uint8_t* line = mask.row(yy);
        for (int k = 0; k < mask.stride(); ++k) line[k] &= row;
    }
    // 3. Set pixels take the text colour; the rest of the destination is left alone.
    dc->ensure_text_pixels();
    static std::vector<raster::Span> spans;  // kept: no allocation once grown
    spans.clear();
    for (int yy = 0; yy < nHeight; ++yy) {
        int xx = 0;
        while (xx < nWidth) {
            while (xx < nWidth && !mask.pixel(xx, yy)) ++xx;
            // Each run of set pixels becomes one half-open span: 0,1,1,0,1 gives [1,3) and [4,5),
            // moved to the device position.
            int s0 = xx;
            while (xx < nWidth && mask.pixel(xx, yy)) ++xx;
            if (xx > s0) spans.push_back({p.y + yy, p.x + s0, p.x + xx});
        }
    }
    raster::pen_spans(*dc->surface, spans.data(), spans.size(), dc->text_px, raster::rop2::CopyPen,
                      dc->clip_ptr);
    return TRUE;
}
