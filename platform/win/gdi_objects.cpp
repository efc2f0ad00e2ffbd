// Pens, brushes, fonts, stock objects, and selecting and deleting them.
#include <cstring>

#include "gdi_objects.h"
#include "host/machine.h"

namespace win::gdi {

void tick() { host::machine().advance_call(); }

// Null is accepted because a DCState may hold no bitmap, as the one from default_state does.
void retain(GdiObject* o) {
    if (o) ++o->selected;
}
// Lowers the count and destroys nothing: an object whose count falls to zero stays in the handle
// table until DeleteObject is called. The count is kept from going below zero, since DeleteObject
// takes a value above zero to mean "in use".
void release(GdiObject* o) {
    if (o && o->selected > 0) --o->selected;
}
// The clip region is not counted here because a DCState holds its own copy of it, not a pointer to
// a region object.
void retain_state(const DCState& s) {
    retain(s.pen);
    retain(s.brush);
    retain(s.font);
    retain(s.bitmap);
}
// Pairs with retain_state on the same pointers. A state dropped without this call leaves its
// objects undeletable, as their counts never return to zero.
void release_state(const DCState& s) {
    release(s.pen);
    release(s.brush);
    release(s.font);
    release(s.bitmap);
}

// ---- Brush tiles ---------------------------------------------------------------

const raster::Pattern& Brush::pattern(const BrushKey& asked, const raster::ColorSpace& cs) const {
    // Only what the tile depends on: solid colours ignore the DC's colours,
    // hatches its text colour, colour patterns both.
    BrushKey key = asked;
    // Fields the tile does not use are set to fixed values, so that two requests differing only in
    // those fields compare equal. A new text colour, for example, does not rebuild the tile of a
    // solid brush.
    if (style != BS_PATTERN || !mono_tile) key.text = 0;
    if (style == BS_SOLID || (style == BS_PATTERN && !mono_tile)) key.bk = 0;
    if (style != BS_HATCHED) key.transparent = false;
    // One tile is kept per brush, so drawing in turn on two devices with different keys rebuilds
    // it at each change. Palettes are compared by address, not by their contents.
    if (cached_valid_ && cached_key_ == key) return cached_;
    switch (style) {
    case BS_HATCHED:
        // The lines of the hatch take the brush's own colour and the gaps take the DC's background
        // colour, which is why the background stays in the key for this style.
        cached_ = raster::Pattern::hatch(static_cast<raster::Hatch>(hatch),
                                         device_pixel(cs, rgb),
                                         device_pixel(cs, ToRgb(key.bk)), key.transparent);
        break;
    case BS_PATTERN:
        if (mono_tile) {
            // Set bits take the background colour, clear bits the text colour.
            uint8_t bits[8];
            // Packs each row into a byte with the leftmost pixel in the high bit: a row with only
            // its first and last pixels set gives 0x80 | 0x01 = 0x81.
            for (int y = 0; y < 8; ++y) {
                uint8_t b = 0;
                for (int x = 0; x < 8; ++x)
                    if (tile[y * 8 + x]) b |= static_cast<uint8_t>(0x80 >> x);
                bits[y] = b;
            }
            cached_ = raster::Pattern::mono(bits, device_pixel(cs, ToRgb(key.bk)),
                                            device_pixel(cs, ToRgb(key.text)));
        } else if (tile_format == cs.format) {
            // The pixels were copied from a bitmap of the same format, so their values can be used
            // without conversion.
            cached_ = raster::Pattern::tile(tile.data());
        } else {
            // The formats differ, for example when a colour pattern is drawn on a monochrome
            // bitmap. Each pixel is read as a display pixel, turned into RGB and matched to the
            // nearest pixel of the target.
            raster::ColorSpace from = DisplayColorSpace();
            raster::Pixel px[64];
            for (int i = 0; i < 64; ++i)
                px[i] = device_pixel(cs, raster::pixel_rgb(from, tile[i]));
            cached_ = raster::Pattern::tile(px);
        }
        break;
    // Solid brushes come here. A null brush would too and would get a solid tile, so callers test
    // null() first, as BrushPattern does.
    default:
        cached_ = raster::Pattern::solid_color(cs, rgb);
        break;
    }
    // The reduced key is stored, not the one asked for; otherwise the comparison at the top would
    // miss whenever an unused field was not zero.
    cached_key_ = key;
    cached_valid_ = true;
    // The reference points into the brush. A later call with another key overwrites the tile
    // behind it, so a caller that needs it for longer must copy it.
    return cached_;
}

// ---- Creation -----------------------------------------------------------------------

namespace {

// The cosmetic pen styles as one-pixel dash masks, bit 0 first.
constexpr raster::DashPattern kDash{0x3FFFFu, 24};         // 18 on, 6 off
// The second number is the length after which the mask repeats; here bits 0 to 2 are on and bits 3
// to 5 off.
constexpr raster::DashPattern kDot{0x07u, 6};              // 3 on, 3 off
// 0x381FF is 0x1FF (bits 0 to 8) plus 0x38000 (bits 15 to 17), which leaves six clear bits after
// each run within the 24.
constexpr raster::DashPattern kDashDot{0x381FFu, 24};      // 9 on 6 off 3 on 6 off
// 0x1C71FF is 0x1FF (bits 0 to 8), 0x7000 (bits 12 to 14) and 0x1C0000 (bits 18 to 20); bits 21 to
// 23 form the last gap.
constexpr raster::DashPattern kDashDotDot{0x1C71FFu, 24};  // 9 on 3 off 3 on 3 off 3 on 3 off

// Null means an unbroken line. The masks have static storage, so a pen can keep the pointer for
// its whole life.
const raster::DashPattern* dash_of(int style) {
    switch (style) {
        case PS_DASH:
            return &kDash;
        case PS_DOT:
            return &kDot;
        case PS_DASHDOT:
            return &kDashDot;
        case PS_DASHDOTDOT:
            return &kDashDotDot;
        default:
            return nullptr;
    }
}

// Bad input is corrected, not refused: an unknown style becomes solid and a negative width becomes
// 0. The log is filled after that, so GetObject reports the corrected values and not what the
// program passed.
std::unique_ptr<Pen> make_pen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) style = PS_SOLID;
    if (width < 0) width = 0;
    auto p = std::make_unique<Pen>();
    p->log.lopnStyle = static_cast<WORD>(style);
    p->log.lopnWidth = POINT{width, 0};
    p->log.lopnColor = color;
    p->style = style;
    p->width = width;
    p->rgb = ToRgb(color);
    // Styled lines exist only one pixel wide; wider styled pens draw solid.
    p->dash = width <= 1 ? dash_of(style) : nullptr;
    return p;
}

// The meaning of hatch depends on the style: a hatch index for BS_HATCHED, the slot of the source
// bitmap for BS_PATTERN. For a pattern brush the caller must still fill in the tile, mono_tile and
// tile_format.
std::unique_ptr<Brush> make_brush(int style, COLORREF color, int hatch) {
    auto b = std::make_unique<Brush>();
    b->style = style;
    b->rgb = ToRgb(color);
    b->hatch = hatch;
    b->log.lbStyle = static_cast<WORD>(style);
    b->log.lbColor = color;
    b->log.lbHatch = hatch;
    return b;
}

// Every character set other than OEM_CHARSET is treated as code page 1252.
raster::CodePage codepage_of(BYTE charset) {
    return charset == OEM_CHARSET ? raster::CodePage::Cp437 : raster::CodePage::Cp1252;
}

// Keeps the request in log and the font the mapper chose in font, so GetObject returns what the
// program asked for even when the match differs.
std::unique_ptr<Font> make_font(const LOGFONT& lf) {
    auto f = std::make_unique<Font>();
    f->log = lf;
    // The program's structure may fill the name to its last byte. The copy is terminated here, and
    // the request below reads the name from this copy, not from lf.
    f->log.lfFaceName[LF_FACESIZE - 1] = 0;
    raster::FontRequest req;
    req.face = f->log.lfFaceName;
    req.height = lf.lfHeight;
    // The width loses its sign, so -8 asks for the same as 8. The height keeps its sign, because
    // in Windows a negative height means character height and a positive one cell height.
    req.width = lf.lfWidth < 0 ? -lf.lfWidth : lf.lfWidth;
    req.weight = lf.lfWeight;
    req.italic = lf.lfItalic != 0;
    req.underline = lf.lfUnderline != 0;
    req.strikeout = lf.lfStrikeOut != 0;
    // The low two bits hold the pitch and the high four the family. FIXED_PITCH | FF_MODERN is
    // 0x31: masking with 3 gives 1, fixed, and masking with 0xF0 gives 0x30, modern.
    switch (lf.lfPitchAndFamily & 3) {
    case FIXED_PITCH: req.pitch = raster::Pitch::Fixed; break;
    case VARIABLE_PITCH: req.pitch = raster::Pitch::Variable; break;
    default: req.pitch = raster::Pitch::Default; break;
    }
    switch (lf.lfPitchAndFamily & 0xF0) {
    case FF_ROMAN: req.family = raster::Family::Roman; break;
    case FF_SWISS: req.family = raster::Family::Swiss; break;
    case FF_MODERN: req.family = raster::Family::Modern; break;
    case FF_SCRIPT: req.family = raster::Family::Script; break;
    case FF_DECORATIVE: req.family = raster::Family::Decorative; break;
    default: req.family = raster::Family::DontCare; break;
    }
    req.codepage = codepage_of(lf.lfCharSet);
    f->font = raster::font_mapper().match(req);
    return f;
}

// Works the other way from make_font: stock fonts are not made from a LOGFONT, so one is built
// from the metrics for GetObject to report. The structure starts zeroed and the copy stops one
// byte short, which keeps the name terminated.
LOGFONT logfont_of(const raster::Font& font) {
    LOGFONT lf{};
    const raster::FontMetrics& m = font.metrics();
    lf.lfHeight = m.height;
    lf.lfWidth = m.ave_char_width;
    lf.lfWeight = m.weight;
    lf.lfItalic = m.italic;
    lf.lfPitchAndFamily = m.fixed_pitch ? FIXED_PITCH : VARIABLE_PITCH;
    std::strncpy(lf.lfFaceName, m.face_name.c_str(), LF_FACESIZE - 1);
    return lf;
}

// Stock objects, made once and never deleted.
struct Stock {
    // The arrays are indexed by the stock object constants, which run up to SYSTEM_FIXED_FONT
    // (16). An index has an entry in at most one of the three pointer arrays; the default palette
    // has a handle alone, and the unassigned index 9 stays null.
    HGDIOBJ handle[17] = {};
    Pen* pens[17] = {};
    Brush* brushes[17] = {};
    Font* fonts[17] = {};
    // No GetStockObject index leads to this bitmap; default_bitmap hands it out.
    HBITMAP bitmap{};
    Bitmap* bitmap_obj = nullptr;
    int font_cell = 0;  // the system font cell the fonts were made for
};

// The stock fonts for a system font of `cell` pixels: made the first time,
// changed in place (same handles) when a new machine has another display.
void set_stock_fonts(Stock& st, int cell) {
    auto set_font = [&](int i, raster::Font font) {
        if (!st.fonts[i]) {
            auto f = std::make_unique<Font>();
            // The plain pointer is taken before the move, which leaves f empty.
            st.fonts[i] = f.get();
            st.handle[i] = add_object<HGDIOBJ>(std::move(f), true);
        }
        // Replacing the contents and not the object keeps handles held by programs, and pointers
        // held by DCs, valid across a display change. The log is then read from the stored font,
        // as the parameter has been moved from.
        st.fonts[i]->font = std::move(font);
        st.fonts[i]->log = logfont_of(st.fonts[i]->font);
    };
    raster::FontMapper& fm = raster::font_mapper();
    raster::Font sys = fm.system_font(cell);
    raster::FontRequest fixed;
    fixed.face = "Courier";
    fixed.pitch = raster::Pitch::Fixed;
    // The fixed fonts take their height from the system font actually found, so they follow the
    // display; the variable font below keeps a height of 12 on every display.
    fixed.height = sys.metrics().height;
    raster::Font fixed_font = fm.match(fixed);
    raster::FontRequest oem = fixed;
    oem.codepage = raster::CodePage::Cp437;
    set_font(OEM_FIXED_FONT, fm.match(oem));
    set_font(ANSI_FIXED_FONT, fixed_font);
    raster::FontRequest var;
    var.face = "Helv";
    var.height = 12;
    set_font(ANSI_VAR_FONT, fm.match(var));
    set_font(SYSTEM_FONT, sys);
    set_font(DEVICE_DEFAULT_FONT, sys);
    set_font(SYSTEM_FIXED_FONT, fixed_font);
    // stock() compares this with the running machine's cell to decide whether the fonts must be
    // set again.
    st.font_cell = cell;
}

Stock& stock() {
    // Runs once, on the first call. The code inside must not call stock() or the stock_ functions,
    // as that would enter this same initialisation again; it therefore works on st directly. The
    // object is never freed, so the pointers handed out stay usable.
    static Stock* s = [] {
        auto* st = new Stock();
        auto add_brush = [&](int i, int style, COLORREF c) {
            auto b = make_brush(style, c, 0);
            st->brushes[i] = b.get();
            st->handle[i] = add_object<HGDIOBJ>(std::move(b), true);
        };
        add_brush(WHITE_BRUSH, BS_SOLID, RGB(255, 255, 255));
        add_brush(LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192));
        add_brush(GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128));
        add_brush(DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64));
        add_brush(BLACK_BRUSH, BS_SOLID, RGB(0, 0, 0));
        add_brush(NULL_BRUSH, BS_NULL, 0);
        auto add_pen = [&](int i, int style, COLORREF c) {
            auto p = make_pen(style, 0, c);
            st->pens[i] = p.get();
            st->handle[i] = add_object<HGDIOBJ>(std::move(p), true);
        };
        add_pen(WHITE_PEN, PS_SOLID, RGB(255, 255, 255));
        add_pen(BLACK_PEN, PS_SOLID, RGB(0, 0, 0));
        add_pen(NULL_PEN, PS_NULL, 0);
        // This also sets font_cell, so on the first call the check after the initialiser normally
        // finds nothing to do.
        set_stock_fonts(*st, host::machine().display().system_font_height);
        auto pal = std::make_unique<Palette>();
        st->handle[DEFAULT_PALETTE] = add_object<HGDIOBJ>(std::move(pal), true);
        auto bm = std::make_unique<Bitmap>();
        // One bitmap serves every memory DC without a bitmap of its own, which is why SelectObject
        // lets a permanent bitmap be held by several DCs at once.
        bm->surface = raster::Surface(1, 1, raster::Format::Mono1);
        st->bitmap_obj = bm.get();
        st->bitmap = add_object<HBITMAP>(std::move(bm), true);
        return st;
    }();
    // The fonts follow the display mode of the machine running now.
    if (int cell = host::machine().display().system_font_height; cell != s->font_cell) set_stock_fonts(*s, cell);
    return *s;
}

}  // namespace

// The index is not checked: it must lie within the arrays, and one that names something other than
// a pen gives null. The brush and font versions below behave alike.
Pen* stock_pen(int index, HPEN* h) {
    Stock& s = stock();
    if (h) *h = reinterpret_cast<HPEN>(s.handle[index]);
    return s.pens[index];
}
Brush* stock_brush(int index, HBRUSH* h) {
    Stock& s = stock();
    if (h) *h = reinterpret_cast<HBRUSH>(s.handle[index]);
    return s.brushes[index];
}
Font* stock_font(int index, HFONT* h) {
    Stock& s = stock();
    if (h) *h = reinterpret_cast<HFONT>(s.handle[index]);
    return s.fonts[index];
}
Bitmap* default_bitmap(HBITMAP* h) {
    Stock& s = stock();
    if (h) *h = s.bitmap;
    return s.bitmap_obj;
}

// The counts are not raised here; whoever stores the state in a DC must call retain_state on it.
// The bitmap stays null, and the colours and modes keep the initial values from DCState.
DCState default_state() {
    DCState st;
    st.pen = stock_pen(BLACK_PEN, &st.hpen);
    st.brush = stock_brush(WHITE_BRUSH, &st.hbrush);
    st.font = stock_font(SYSTEM_FONT, &st.hfont);
    return st;
}

HFONT SystemFont() {
    HFONT h{};
    stock_font(SYSTEM_FONT, &h);
    return h;
}

// Never returns null: a handle that is not a font gives the system font. The pointer leads into
// the font object and is good only while that object exists.
const raster::Font* FontOf(HFONT font) {
    if (Font* f = lookup<Font>(font)) return &f->font;
    return &stock_font(SYSTEM_FONT)->font;
}

// Gives a brush's tile to callers that have no DC. On false, for a bad handle or a null brush, out
// is left as it was; on true it holds a copy that later changes to the brush's cache do not touch.
bool BrushPattern(HBRUSH brush, const raster::ColorSpace& cs, COLORREF bk_color, bool transparent,
                  raster::Pattern& out) {
    Brush* b = lookup<Brush>(brush);
    if (!b || b->null()) return false;
    // There is no DC to take a text colour from, so the clear bits of a monochrome pattern come
    // out black.
    BrushKey key{cs.format, cs.palette, bk_color, RGB(0, 0, 0), transparent};
    out = b->pattern(key, cs);
    return true;
}

}  // namespace win::gdi

using namespace win;
using namespace win::gdi;

HGDIOBJ FAR PASCAL GetStockObject(int nIndex) {
    if (nIndex < 0 || nIndex > SYSTEM_FIXED_FONT) return nullptr;
    return stock().handle[nIndex];
}

// The new pen has a count of zero, so it can be deleted at once if it is never selected.
HPEN FAR PASCAL CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    tick();
    return add_object<HPEN>(make_pen(nPenStyle, nWidth, crColor));
}

// CreatePen advances the clock, so this function does not; the other Indirect forms that forward
// to a creator do the same.
HPEN FAR PASCAL CreatePenIndirect(const LOGPEN FAR* lp) {
    if (!lp) return nullptr;
    return CreatePen(lp->lopnStyle, lp->lopnWidth.x, lp->lopnColor);
}

HBRUSH FAR PASCAL CreateSolidBrush(COLORREF crColor) {
    tick();
    return add_object<HBRUSH>(make_brush(BS_SOLID, crColor, 0));
}

// Unlike a bad pen style, a bad hatch index is refused.
HBRUSH FAR PASCAL CreateHatchBrush(int nIndex, COLORREF crColor) {
    tick();
    if (nIndex < HS_HORIZONTAL || nIndex > HS_DIAGCROSS) return nullptr;
    return add_object<HBRUSH>(make_brush(BS_HATCHED, crColor, nIndex));
}

// The pixels are copied, so the bitmap may be changed or deleted afterwards. A bitmap larger than
// 8 x 8 gives its top left corner; in one 5 pixels wide, column 6 of the tile repeats column 1.
HBRUSH FAR PASCAL CreatePatternBrush(HBITMAP hBitmap) {
    tick();
    Bitmap* bm = lookup<Bitmap>(hBitmap);
    if (!bm || !bm->surface.valid()) return nullptr;
    // The bitmap's slot goes into lbHatch of the log, where CreateBrushIndirect expects a bitmap
    // handle, so a LOGBRUSH read with GetObject can make the brush again while the bitmap exists.
    auto b = make_brush(BS_PATTERN, 0, static_cast<int>(slot_of(hBitmap)));
    const raster::Surface& s = bm->surface;
    b->mono_tile = s.format() == raster::Format::Mono1;
    b->tile_format = s.format();
    // Bitmaps smaller than 8 x 8 repeat.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) b->tile[y * 8 + x] = s.pixel(x % s.width(), y % s.height());
    return add_object<HBRUSH>(std::move(b));
}

HBRUSH FAR PASCAL CreateBrushIndirect(const LOGBRUSH FAR* lb) {
    if (!lb) return nullptr;
    switch (lb->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(lb->lbColor);
    // No new object is made: the program gets the shared stock brush, which DeleteObject refuses
    // to delete.
    case BS_NULL: return reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED: return CreateHatchBrush(lb->lbHatch, lb->lbColor);
    case BS_PATTERN:
        return CreatePatternBrush(WordToHandle<HBITMAP>(static_cast<WORD>(lb->lbHatch)));
    default: return nullptr;
    }
}

HFONT FAR PASCAL CreateFontIndirect(const LOGFONT FAR* lpLogFont) {
    tick();
    if (!lpLogFont) return nullptr;
    return add_object<HFONT>(make_font(*lpLogFont));
}

HFONT FAR PASCAL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                            BYTE cItalic, BYTE cUnderline, BYTE cStrikeOut, BYTE cCharSet,
                            BYTE cOutputPrecision, BYTE cClipPrecision, BYTE cQuality,
                            BYTE cPitchAndFamily, LPCSTR lpFacename) {
    LOGFONT lf{};
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = cItalic;
    lf.lfUnderline = cUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = cCharSet;
    lf.lfOutPrecision = cOutputPrecision;
    lf.lfClipPrecision = cClipPrecision;
    lf.lfQuality = cQuality;
    lf.lfPitchAndFamily = cPitchAndFamily;
    // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a long
    // name is cut but still terminated. A null name leaves the face empty.
    if (lpFacename) std::strncpy(lf.lfFaceName, lpFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

namespace {

// Moves the DC's hold from the old object to the new and returns the old handle, so that the
// program can select it back. With A selected, choosing B takes A's count from 1 to 0 and B's from
// 0 to 1. Selecting the same object again leaves its count alone.
template <class T, class H>
H swap_selected(T*& slot, H& hslot, T* obj, H h) {
    H old = hslot;
    if (slot != obj) {
        retain(obj);
        release(slot);
        slot = obj;
    }
    hslot = h;
    return old;
}

int region_type(const raster::Region& r) {
    if (r.empty()) return NULLREGION;
    return r.rect_count() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

HGDIOBJ FAR PASCAL SelectObject(HDC hdc, HGDIOBJ hObject) {
    tick();
    DC* dc = get_dc(hdc);
    uintptr_t v = reinterpret_cast<uintptr_t>(hObject);
    // Handles are 16-bit slot numbers; a larger value is refused before the cast below could cut
    // it down to some other object's slot.
    if (!dc || v == 0 || v > 0xFFFF) return nullptr;
    uint16_t slot = static_cast<uint16_t>(v);
    HandleTable& t = handles();
    switch (t.kind_of(slot)) {
    case Kind::Pen:
        // The cached line pen belongs to the old pen. Brushes and fonts need no such flag here: a
        // brush keeps its own tile, checked against a key at each use.
        dc->pen_valid = false;
        return reinterpret_cast<HGDIOBJ>(swap_selected(dc->st.pen, dc->st.hpen,
                                                       static_cast<Pen*>(t.get_any(slot)),
                                                       reinterpret_cast<HPEN>(hObject)));
    case Kind::Brush:
        return reinterpret_cast<HGDIOBJ>(swap_selected(dc->st.brush, dc->st.hbrush,
                                                       static_cast<Brush*>(t.get_any(slot)),
                                                       reinterpret_cast<HBRUSH>(hObject)));
    case Kind::Font:
        return reinterpret_cast<HGDIOBJ>(swap_selected(dc->st.font, dc->st.hfont,
                                                       static_cast<Font*>(t.get_any(slot)),
                                                       reinterpret_cast<HFONT>(hObject)));
    case Kind::Bitmap: {
        if (!dc->memory) return nullptr;
        Bitmap* bm = static_cast<Bitmap*>(t.get_any(slot));
        // Must come before the test below, where this DC's own hold on the bitmap would count as
        // use by another and the call would fail.
        if (bm == dc->st.bitmap) return hObject;
        // A bitmap is in one DC at a time (the shared default bitmap excepted).
        if (bm->selected > 0 && !t.permanent(slot)) return nullptr;
        // A monochrome bitmap fits any memory DC; a colour one must have the format of the current
        // display.
        raster::ColorSpace display = DisplayColorSpace();
        if (bm->surface.format() != raster::Format::Mono1 && bm->surface.format() != display.format)
            return nullptr;
        HBITMAP old = swap_selected(dc->st.bitmap, dc->st.hbitmap, bm, reinterpret_cast<HBITMAP>(hObject));
        dc->surface = &bm->surface;
        dc->cs = bm->surface.format() == raster::Format::Mono1
                     ? raster::ColorSpace{raster::Format::Mono1, nullptr}
                     : display;
        // The cached clip was worked out for the old surface, and the pen and text pixels for its
        // colour space; both must be redone before the next drawing.
        dc->invalidate_clip();
        dc->invalidate_colors();
        return reinterpret_cast<HGDIOBJ>(old);
    }
    // The region is copied and not retained, so it can be deleted straight away. The result is the
    // region's type, not a previous handle.
    case Kind::Region: {
        RegionObj* r = static_cast<RegionObj*>(t.get_any(slot));
        dc->st.clip = r->rgn;
        dc->invalidate_clip();
        return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(region_type(r->rgn)));
    }
    default:
        return nullptr;
    }
}

BOOL FAR PASCAL DeleteObject(HGDIOBJ hObject) {
    tick();
    uintptr_t v = reinterpret_cast<uintptr_t>(hObject);
    if (v == 0 || v > 0xFFFF) return FALSE;
    uint16_t slot = static_cast<uint16_t>(v);
    HandleTable& t = handles();
    // The kind is tested before the cast below, because the table also holds DCs, which have no
    // selection count. Stock objects are permanent and give FALSE.
    if (!is_gdi_object(t.kind_of(slot)) || t.permanent(slot)) return FALSE;
    auto* o = static_cast<GdiObject*>(t.get_any(slot));
    if (o->selected > 0) return FALSE;
    return t.destroy(slot) ? TRUE : FALSE;
}

int FAR PASCAL GetObject(HGDIOBJ hObject, int nCount, LPVOID lpObject) {
    uintptr_t v = reinterpret_cast<uintptr_t>(hObject);
    if (v == 0 || v > 0xFFFF || nCount <= 0 || !lpObject) return 0;
    uint16_t slot = static_cast<uint16_t>(v);
    HandleTable& t = handles();
    // Copies no more than the buffer holds and returns the number of bytes written, so a short
    // buffer receives the first part of the structure.
    auto copy = [&](const void* src, int size) {
        int n = nCount < size ? nCount : size;
        std::memcpy(lpObject, src, static_cast<size_t>(n));
        return n;
    };
    switch (t.kind_of(slot)) {
    case Kind::Pen: return copy(&static_cast<Pen*>(t.get_any(slot))->log, sizeof(LOGPEN));
    case Kind::Brush: return copy(&static_cast<Brush*>(t.get_any(slot))->log, sizeof(LOGBRUSH));
    case Kind::Font: return copy(&static_cast<Font*>(t.get_any(slot))->log, sizeof(LOGFONT));
    case Kind::Bitmap: {
        Bitmap* bm = static_cast<Bitmap*>(t.get_any(slot));
        BITMAP b{};
        b.bmWidth = bm->surface.width();
        b.bmHeight = bm->surface.height();
        b.bmPlanes = static_cast<BYTE>(bm->planes);
        b.bmBitsPixel = static_cast<BYTE>(bm->bits_pixel);
        // Rows are padded to whole 16-bit words: 10 pixels of 4 bits give (40 + 15) / 16 = 3
        // words, or 6 bytes; 17 pixels of 1 bit give 4 bytes.
        b.bmWidthBytes = ((b.bmWidth * bm->bits_pixel * bm->planes + 15) / 16) * 2;
        return copy(&b, sizeof(BITMAP));
    }
    default: return 0;
    }
}

BOOL FAR PASCAL UnrealizeObject(HGDIOBJ hObject) {
    // Brush tiles are anchored at the DC's brush origin whenever they are
    // drawn, so there is nothing to reset; report whether it is a brush.
    return lookup<Brush>(hObject) ? TRUE : FALSE;
}
