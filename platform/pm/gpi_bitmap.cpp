// Bitmaps: loading from the program's resources, creating, selecting into
// memory PSs, block transfers (GpiBitBlt), images (GpiImage) and
// WinDrawBitmap.
//
// Monochrome to colour follows this platform's rule: set bits take the
// target's foreground colour, clear bits its background colour (a logo
// drawn with a white foreground on a red background shows white on red).
// Colour to monochrome is the reverse: source pels of the source's
// background colour become clear bits, all others set bits. The engine
// turns pels of its `background` into set bits, so such a transfer runs
// with the source operand of the ROP inverted.
#include <algorithm>
#include <cstring>

#include "gpi_objects.h"
#include "host/machine.h"
#include "pm_resources.h"
#include "raster/blit.h"
#include "raster/stretch.h"

namespace pm::gpi {
namespace {

raster::Format display_format() {
    return host::machine().color_space().format;
}

// The depth reported for colour bitmaps, rounded up to a standard one: 16 colours give 4, 17 to
// 256 give 8, and more give 24.
USHORT display_bit_count() {
    const host::DisplayInfo& d = host::machine().display();
    return static_cast<USHORT>(d.colors <= 16 ? 4 : (d.colors <= 256 ? 8 : 24));
}

// Colour bitmaps always take the display's format, whatever depth was asked for, so transfers to
// the screen need no conversion of depth. Sizes below 1 are raised to 1 to keep the surface valid.
std::unique_ptr<Bitmap> new_bitmap(int w, int h, bool mono) {
    auto bm = std::make_unique<Bitmap>();
    bm->surface = raster::Surface(std::max(w, 1), std::max(h, 1),
                                  mono ? raster::Format::Mono1 : display_format());
    bm->planes = 1;
    bm->bit_count = mono ? 1 : display_bit_count();
    return bm;
}

// XBM rows (top first, LSB leftmost) into a Mono1 surface.
void fill_from_xbm(raster::Surface& s, const PmImage& img) {
    // Rows are padded to whole bytes. For a width of 10 a row takes 2 bytes, and x = 9 is found in
    // byte 1, bit 1.
    const int row_bytes = (img.width + 7) / 8;
    for (int y = 0; y < img.height && y < s.height(); ++y)
        for (int x = 0; x < img.width && x < s.width(); ++x) {
            bool set = (img.bits[y * row_bytes + x / 8] >> (x % 8)) & 1;
            s.set_pixel(x, y, set ? 1 : 0);
        }
}

// PM's default colour table, for colour resources.
constexpr raster::Rgb kDefaultRgb[16] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF,
                                         0xFFFF00, 0x000000, 0x808080, 0x000080, 0x800000, 0x800080,
                                         0x008000, 0x008080, 0x808000, 0xC0C0C0};

// Swaps the source operand of a ROP3 for its complement.
uint8_t invert_source(uint8_t rop) {
    uint8_t out = 0;
    for (int i = 0; i < 8; ++i)
        if (rop & (1u << (i ^ 2))) out |= static_cast<uint8_t>(1u << i);
    return out;
}

// The engine's operation for a transfer onto `t` from `s` (s may be null).
raster::BlitOp blit_op(PS& t, PS* s, uint8_t rop, raster::Pattern& pat_store) {
    raster::BlitOp op;
    op.rop = rop;
    op.planes = t.planes();
    if (raster::rop3_uses_pattern(rop)) {
        raster::Paint paint;
        // The paint's pattern is copied, since `paint` itself ends with this block. Without an
        // area paint the pattern operand becomes the plain area background colour.
        if (t.area_paint(paint)) {
            pat_store = *paint.pattern;
        } else {
            pat_store = raster::Pattern::solid_pixel(t.pixel_of(t.at.area_back, true));
        }
        // As an operand of a ROP the pattern needs a value at each pel; see-through pels would
        // leave the operation undefined there.
        pat_store.transparent = false;
        op.pattern = &pat_store;
        op.pattern_origin = paint.origin;
    }
    // Must come before image_fg and image_bg are read, as it brings them up to date with the image
    // attributes.
    t.image_pixels();
    op.mono_one = t.image_fg;
    op.mono_zero = t.image_bg;
    const raster::Palette* pal = host::machine().color_space().palette;
    op.src_palette = pal;
    op.dst_palette = pal;
    if (s && s->surface && t.surface && s->surface->format() != raster::Format::Mono1 &&
        t.surface->format() == raster::Format::Mono1) {
        // The background belongs to the source PS, not to the target. In a plain copy such a pel
        // becomes 1 in the engine, and the inverted ROP (0xCC turned into 0x33) then stores 0;
        // other pels come out as 1.
        op.background = s->pixel_of(s->at.image_back, true);
        op.rop = invert_source(rop);
    }
    return op;
}

// The options are compared as whole values, so anything but exactly BBO_AND or BBO_OR drops the
// surplus rows and columns.
raster::StretchMode stretch_mode(ULONG options) {
    if (options == BBO_AND) return raster::StretchMode::And;
    if (options == BBO_OR) return raster::StretchMode::Or;
    return raster::StretchMode::Delete;
}

}  // namespace
}  // namespace pm::gpi

namespace pm {
// The surface remains part of the bitmap object, so the pointer is good only as long as the bitmap
// exists. An unknown handle gives null.
const raster::Surface* bitmap_surface(HBITMAP hbm) {
    gpi::Bitmap* b = lookup<gpi::Bitmap>(hbm);
    return b ? &b->surface : nullptr;
}
}  // namespace pm

using pm::gpi::Bitmap;
using pm::gpi::get_ps;
using pm::gpi::PS;
namespace g = pm::gpi;

HBITMAP APIENTRY GpiLoadBitmap(HPS hps, HMODULE hmod, USHORT idBitmap, LONG lWidth, LONG lHeight) {
    g::tick();
    (void)hps;
    const PmBitmapResource* res = pm::find_bitmap(hmod, idBitmap);
    if (!res || res->image.width <= 0 || res->image.height <= 0) return 0;
    const int w = res->image.width, h = res->image.height;
    // A resource without a colour array is monochrome and must then have its bits; one with it
    // holds one colour index per pel, row by row from the top.
    bool mono = res->colors == nullptr;
    auto natural = g::new_bitmap(w, h, mono);
    if (mono) {
        if (!res->image.bits) return 0;
        g::fill_from_xbm(natural->surface, res->image);
    } else {
        // Each index is masked to 0..15 so it stays inside the default table, then matched to the
        // nearest colour the display can show.
        raster::ColorSpace cs = host::machine().color_space();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                natural->surface.set_pixel(
                    x, y, raster::nearest_pixel(cs, g::kDefaultRgb[res->colors[y * w + x] & 15]));
    }
    // A size of zero or less means the natural one, separately for each direction. With a 32 by 32
    // resource, a request of 64 by 0 gives 64 by 32.
    if ((lWidth > 0 && lWidth != w) || (lHeight > 0 && lHeight != h)) {
        // Stretched to the size asked for.
        int nw = lWidth > 0 ? static_cast<int>(std::min<LONG>(lWidth, 8192)) : w;
        int nh = lHeight > 0 ? static_cast<int>(std::min<LONG>(lHeight, 8192)) : h;
        auto sized = g::new_bitmap(nw, nh, mono);
        raster::BlitOp op;
        raster::stretch_blt(sized->surface, {0, 0, nw, nh}, natural->surface, {0, 0, w, h}, op,
                            raster::StretchMode::Delete, nullptr);
        return pm::add_object(std::move(sized));
    }
    return pm::add_object(std::move(natural));
}

HBITMAP APIENTRY GpiCreateBitmap(HPS hps, PBITMAPINFOHEADER pbmpNew, ULONG flOptions,
                                 PBYTE pbInitData, PBITMAPINFO pbmiInfoTable) {
    g::tick();
    (void)hps;
    if (!pbmpNew || pbmpNew->cx == 0 || pbmpNew->cy == 0) return 0;
    const int w = pbmpNew->cx, h = pbmpNew->cy;
    // Planes times bits per plane decides only between monochrome (1 or less) and the display's
    // own format.
    const int bits = pbmpNew->cPlanes * pbmpNew->cBitCount;
    auto bm = g::new_bitmap(w, h, bits <= 1);
    // Registered before it is filled, because the initial bits are set through a lookup of the
    // handle. From here on the handle table owns the bitmap.
    HBITMAP hbm = pm::add_object(std::move(bm));
    if (hbm && (flOptions & CBM_INIT) && pbInitData) {
        // Without a colour table of the caller's, indices mean the default
        // colours (0 white, 1 blue, ...; mono: clear bits white, set black).
        struct {
            BITMAPINFO bi;
            // BITMAPINFO ends in a single colour entry; these 255 follow it to make the 256 that
            // an 8-bit index can reach.
            RGB more[255];
        } table{};
        BITMAPINFO& info = table.bi;
        info.cbFix = sizeof(BITMAPINFOHEADER);
        info.cx = pbmpNew->cx;
        info.cy = pbmpNew->cy;
        info.cPlanes = pbmpNew->cPlanes;
        info.cBitCount = pbmpNew->cBitCount;
        RGB* rgb = info.argbColor;
        for (int i = 0; i < 256; ++i) {
            // Monochrome maps index 0 to white and the rest to black. Otherwise the first 16
            // indices use the default table and 16 to 255 are black.
            raster::Rgb c =
                bits <= 1 ? (i ? 0x000000 : 0xFFFFFF) : (i < 16 ? g::kDefaultRgb[i] : 0);
            rgb[i] = {static_cast<BYTE>(raster::blue_of(c)), static_cast<BYTE>(raster::green_of(c)),
                      static_cast<BYTE>(raster::red_of(c))};
        }
        // Put the bits through a scratch memory PS so one decoder serves both calls.
        HPS tmp = GpiCreatePS(0, 0, nullptr, 0);
        PS* ps = get_ps(tmp);
        Bitmap* b = pm::lookup<Bitmap>(hbm);
        if (ps && b) {
            // Both links are set by hand, as GpiSetBitmap refuses a PS that has no device context.
            ps->bitmap = b;
            b->selected_in = ps;
            ps->invalidate_clip();
            GpiSetBitmapBits(tmp, 0, h, pbInitData, pbmiInfoTable ? pbmiInfoTable : &info);
            // Both links are cut before the PS is destroyed, so the bitmap does not go on pointing
            // at a PS that is gone.
            ps->bitmap = nullptr;
            b->selected_in = nullptr;
        }
        pm::handles().destroy(tmp);
    }
    return hbm;
}

// The lookup as a Bitmap comes first, and if it fails destroy is not called at all.
BOOL APIENTRY GpiDeleteBitmap(HBITMAP hbm) {
    g::tick();
    // A bitmap still selected into a PS is taken out of it first (the PS
    // then has no bitmap), so no PS is left drawing on freed pixels.
    return pm::lookup<Bitmap>(hbm) && pm::handles().destroy(hbm) ? TRUE : FALSE;
}

HBITMAP APIENTRY GpiSetBitmap(HPS hps, HBITMAP hbm) {
    PS* ps = g::call_ps(hps);
    // Only a PS with a device context and no window can take a bitmap.
    if (!ps || ps->window || !ps->dc) return HBM_ERROR;
    Bitmap* b = nullptr;
    if (hbm) {
        b = pm::lookup<Bitmap>(hbm);
        // A bitmap may be in one PS at a time; selecting it again into the same PS is allowed. All
        // refusals happen before anything is changed.
        if (!b || (b->selected_in && b->selected_in != ps)) return HBM_ERROR;
    }
    HBITMAP old = ps->hbm;
    // Must precede the assignment to `b->selected_in`: if the same bitmap is selected again, the
    // other order would leave it marked as free.
    if (ps->bitmap) ps->bitmap->selected_in = nullptr;
    ps->bitmap = b;
    ps->hbm = b ? hbm : 0;
    if (b) b->selected_in = ps;
    // The drawing area now has another size, or none, so the old clip no longer applies.
    ps->invalidate_clip();
    return old;
}

BOOL APIENTRY GpiQueryBitmapParameters(HBITMAP hbm, PBITMAPINFOHEADER pbmpData) {
    Bitmap* b = pm::lookup<Bitmap>(hbm);
    if (!b || !pbmpData) return FALSE;
    pbmpData->cbFix = sizeof(BITMAPINFOHEADER);
    pbmpData->cx = static_cast<USHORT>(b->surface.width());
    pbmpData->cy = static_cast<USHORT>(b->surface.height());
    pbmpData->cPlanes = b->planes;
    // This is the depth the bitmap was given, not the one requested: asking for 4 bits on a
    // 256-colour display reports 8.
    pbmpData->cBitCount = b->bit_count;
    return TRUE;
}

// Bitmap data as the platform lays it out: rows bottom to top, each padded
// to 32 bits; 1 bit per pel MSB first, 4 or 8 bits of colour-table index, or
// 24 bits blue, green, red.
LONG APIENTRY GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                               PBITMAPINFO pbmiInfoTable) {
    PS* ps = g::call_ps(hps);
    if (!ps || !ps->bitmap || !pbBuffer || !pbmiInfoTable || lScanStart < 0 || lScans < 0)
        return GPI_ALTERROR;
    raster::Surface& s = ps->bitmap->surface;
    const int bpp = pbmiInfoTable->cPlanes * pbmiInfoTable->cBitCount;
    // The data may be wider than the bitmap; the excess pels are skipped, while the stride below
    // still counts them. A `cx` of 0 means the bitmap's own width.
    const int w = std::min<int>(pbmiInfoTable->cx ? pbmiInfoTable->cx : s.width(), s.width());
    // Rounds the bits of a row up to whole 32-bit units: 10 pels at 4 bits are 40 bits, which take
    // two units, or 8 bytes.
    const long stride =
        ((static_cast<long>(pbmiInfoTable->cx ? pbmiInfoTable->cx : s.width()) * bpp + 31) / 32) *
        4;
    const RGB* table = pbmiInfoTable->argbColor;
    // A monochrome target needs its own colour space, so that nearest_pixel picks a 0 or 1 and not
    // a display pixel.
    raster::ColorSpace cs = s.format() == raster::Format::Mono1
                                ? raster::ColorSpace{raster::Format::Mono1, nullptr}
                                : host::machine().color_space();
    LONG done = 0;
    for (LONG r = 0; r < lScans; ++r) {
        // Scan 0 is the bottom row while surface rows count from the top: in a bitmap 10 high,
        // scan 0 goes to y = 9 and scan 9 to y = 0.
        int y = s.height() - 1 - static_cast<int>(lScanStart + r);
        // Scans above the top edge are dropped, and the result counts only the rows stored.
        if (y < 0) break;
        const uint8_t* row = pbBuffer + r * stride;
        for (int x = 0; x < w; ++x) {
            raster::Rgb rgb = 0;
            if (bpp == 1) {
                bool set = (row[x / 8] >> (7 - x % 8)) & 1;
                // Between monochrome data and a monochrome bitmap the bits are copied as they are,
                // and the colour table plays no part.
                if (s.format() == raster::Format::Mono1) {
                    s.set_pixel(x, y, set ? 1 : 0);
                    continue;
                }
                const RGB& c = table[set ? 1 : 0];
                rgb = raster::rgb(c.bRed, c.bGreen, c.bBlue);
            } else if (bpp == 4 || bpp == 8) {
                // With 4 bits the even pel is in the high half of the byte: x = 3 reads the low
                // half of byte 1. The table must reach as far as the largest index in the data.
                int idx = bpp == 4 ? ((row[x / 2] >> (x % 2 ? 0 : 4)) & 15) : row[x];
                const RGB& c = table[idx];
                rgb = raster::rgb(c.bRed, c.bGreen, c.bBlue);
            } else if (bpp == 24) {
                rgb = raster::rgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            } else {
                return GPI_ALTERROR;
            }
            s.set_pixel(x, y, raster::nearest_pixel(cs, rgb));
        }
        ++done;
    }
    return done;
}

LONG APIENTRY GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                                 PBITMAPINFO pbmiInfoTable) {
    PS* ps = get_ps(hps);
    if (!ps || !ps->bitmap || !pbBuffer || !pbmiInfoTable || lScanStart < 0 || lScans < 0)
        return GPI_ALTERROR;
    raster::Surface& s = ps->bitmap->surface;
    const int bpp = pbmiInfoTable->cPlanes * pbmiInfoTable->cBitCount;
    if (bpp != 1 && bpp != 24) return GPI_ALTERROR;
    // The row length comes from the bitmap's width, not from the caller's `cx`, and the buffer
    // must have room for it. A width of 10 at 24 bits gives 240 bits, or 32 bytes a row.
    const long stride = ((static_cast<long>(s.width()) * bpp + 31) / 32) * 4;
    raster::ColorSpace cs = host::machine().color_space();
    LONG done = 0;
    for (LONG r = 0; r < lScans; ++r) {
        int y = s.height() - 1 - static_cast<int>(lScanStart + r);
        if (y < 0) break;
        uint8_t* row = pbBuffer + r * stride;
        // Clears the padding, and the 1-bit branch relies on it because it only ever turns bits
        // on.
        std::memset(row, 0, static_cast<size_t>(stride));
        for (int x = 0; x < s.width(); ++x) {
            raster::Pixel p = s.pixel(x, y);
            if (bpp == 1) {
                // In a colour bitmap a pel counts as set when it differs from the PS's background
                // colour.
                bool set = s.format() == raster::Format::Mono1
                               ? p != 0
                               : p != ps->pixel_of(CLR_BACKGROUND, true);
                if (set) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            } else {
                raster::Rgb c = s.format() == raster::Format::Mono1 ? (p ? 0x000000 : 0xFFFFFF)
                                                                    : raster::pixel_rgb(cs, p);
                row[x * 3] = static_cast<uint8_t>(raster::blue_of(c));
                row[x * 3 + 1] = static_cast<uint8_t>(raster::green_of(c));
                row[x * 3 + 2] = static_cast<uint8_t>(raster::red_of(c));
            }
        }
        ++done;
    }
    if (bpp == 1) {
        pbmiInfoTable->argbColor[0] = {0xFF, 0xFF, 0xFF};
    }
    return done;
}

LONG APIENTRY GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, PPOINTL aptlPoints, LONG lRop,
                        ULONG flOptions) {
    g::tick();
    PS* t = get_ps(hpsTarget);
    if (!t || !aptlPoints || lCount < 2 || lCount > 4) return GPI_ERROR;
    // Only the low byte selects the operation.
    const uint8_t rop = static_cast<uint8_t>(lRop & 0xFF);
    const bool uses_src = raster::rop3_uses_source(rop);
    PS* s = nullptr;
    if (uses_src) {
        // An operation that reads the source needs at least its lower-left point, the third one.
        // One that does not may pass two points and any source PS, which is then never looked up.
        if (lCount < 3) return GPI_ERROR;
        s = get_ps(hpsSource);
        if (!s) return GPI_ERROR;
        s->ready();
        // Nothing to read from or draw on is not an error; the call succeeds without drawing.
        if (!s->surface || s->gone) return GPI_OK;
    }
    if (!t->ready()) return GPI_OK;
    const POINTL* p = aptlPoints;
    raster::Rect dst = t->dev_box(p[0].x, p[0].y, p[1].x, p[1].y);
    raster::Pattern pat;
    raster::BlitOp op = g::blit_op(*t, s, rop, pat);
    if (!uses_src) {
        raster::bit_blt(*t->surface, dst, nullptr, {}, op, t->clip);
        return GPI_OK;
    }
    if (lCount == 4) {
        raster::Rect src = s->dev_box(p[2].x, p[2].y, p[3].x, p[3].y);
        // Equal sizes fall through to the plain copy, so four points cost a stretch only when
        // there is something to stretch.
        if (src.width() != dst.width() || src.height() != dst.height()) {
            raster::stretch_blt(*t->surface, {dst.left, dst.top, dst.width(), dst.height()},
                                *s->surface, {src.left, src.top, src.width(), src.height()}, op,
                                g::stretch_mode(flOptions), t->clip);
            return GPI_OK;
        }
    }
    // A copy: the source's lower-left pel goes to the target's lower-left pel.
    raster::Point sll = s->dev(p[2]);
    // Surface rows run downwards, so the top lies height - 1 above the lower-left pel: a height of
    // 10 with that pel at y = 50 starts at y = 41.
    raster::Point src_top_left{sll.x, sll.y - (dst.height() - 1)};
    raster::bit_blt(*t->surface, dst, s->surface, src_top_left, op, t->clip);
    return GPI_OK;
}

LONG APIENTRY GpiImage(HPS hps, LONG lFormat, PSIZEL psizlImageSize, LONG lLength, PBYTE pbData) {
    PS* ps = g::call_ps(hps);
    if (!ps || lFormat != IMAGE_FORMAT_DEFAULT || !psizlImageSize || !pbData) return GPI_ERROR;
    const LONG w = psizlImageSize->cx, h = psizlImageSize->cy;
    const LONG row_bytes = (w + 7) / 8;
    // The size limits are tested before the product, which keeps it small: at most 1024 bytes
    // times 8192 rows.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192 || lLength < row_bytes * h) return GPI_ERROR;
    if (ps->in_path || ps->in_area || !ps->ready()) return GPI_OK;
    // The image as a monochrome surface (kept for the next call of the same size).
    raster::Surface& img = ps->image;
    if (!img.valid() || img.width() != w || img.height() != h)
        img = raster::Surface(static_cast<int>(w), static_cast<int>(h), raster::Format::Mono1);
    for (LONG y = 0; y < h; ++y) {
        uint8_t* row = img.row(static_cast<int>(y));
        std::memcpy(row, pbData + y * row_bytes, static_cast<size_t>(row_bytes));
        // Clears the unused bits after the last pel. For a width of 10, 0xFF00 >> 2 has the low
        // byte 0xC0, which keeps the two leading bits.
        if (w % 8) row[row_bytes - 1] &= static_cast<uint8_t>(0xFF00 >> (w % 8));
    }
    ps->image_pixels();
    raster::Point tl = ps->dev(ps->at.pos);  // the image's top-left pel is the current position
    raster::Rect dst =
        raster::Rect::from_xywh(tl.x, tl.y, static_cast<int>(w), static_cast<int>(h));
    raster::BlitOp op;
    op.planes = ps->planes();
    // Declared outside the branch because `op` points to it until the transfer below has finished.
    raster::Pattern fg;
    if (ps->at.image_back_mix == BM_OVERPAINT) {
        op.rop = raster::rop3::SrcCopy;
        op.mono_one = ps->image_fg;
        op.mono_zero = ps->image_bg;
    } else {
        // Set bits in the foreground, clear bits leave the target alone.
        fg = raster::Pattern::solid_pixel(ps->image_fg);
        // Reads as S ? P : D. For it to choose whole pels, a set bit must expand to ones in all
        // planes and a clear bit to zeros, hence the two values below.
        op.rop = 0xE2;
        op.pattern = &fg;
        op.mono_one = ps->planes();
        op.mono_zero = 0;
    }
    raster::bit_blt(*ps->surface, dst, &img, {0, 0}, op, ps->clip);
    return GPI_OK;
}

BOOL APIENTRY WinDrawBitmap(HPS hpsDst, HBITMAP hbm, PRECTL pwrcSrc, PPOINTL pptlDst, LONG clrFore,
                            LONG clrBack, USHORT fs) {
    g::tick();
    PS* t = get_ps(hpsDst);
    Bitmap* b = pm::lookup<Bitmap>(hbm);
    if (!t || !b || !pptlDst) return FALSE;
    if (!t->ready()) return TRUE;
    const raster::Surface& src = b->surface;
    // The source rectangle in the bitmap's world (right and top excluded).
    RECTL sr = pwrcSrc ? *pwrcSrc : RECTL{0, 0, src.width(), src.height()};
    // World y grows upwards, so top and bottom are subtracted from the height: in a bitmap 100
    // high, yBottom 10 and yTop 30 become rows 70 up to, but not including, 90.
    raster::Rect s =
        raster::Rect{static_cast<int>(sr.xLeft), src.height() - static_cast<int>(sr.yTop),
                     static_cast<int>(sr.xRight), src.height() - static_cast<int>(sr.yBottom)}
            .intersected(src.bounds());
    if (s.empty()) return TRUE;
    raster::BlitOp op;
    op.planes = t->planes();
    if (fs & DBM_IMAGEATTRS) {
        t->image_pixels();
        op.mono_one = t->image_fg;
        op.mono_zero = t->image_bg;
    } else {
        // The caller's colours are used only without DBM_IMAGEATTRS. The second argument tells
        // pixel_of whether the colour serves as a background.
        op.mono_one = t->pixel_of(clrFore, false);
        op.mono_zero = t->pixel_of(clrBack, true);
    }
    const raster::Palette* pal = host::machine().color_space().palette;
    op.src_palette = pal;
    op.dst_palette = pal;
    op.rop = (fs & DBM_INVERT) ? raster::rop3::NotSrcCopy : raster::rop3::SrcCopy;
    raster::Pattern half;
    if (fs & DBM_HALFTONE) {
        // Only every other pel of the bitmap: the rest of the target stays.
        static const uint8_t checker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        // The pattern's ones fill all planes and its zeros none, so it selects whole pels in the
        // ROP below.
        half = raster::Pattern::mono(checker, t->planes(), 0);
        op.pattern = &half;
        op.rop = (fs & DBM_INVERT) ? 0x3A : 0xCA;  // P ? S : D (S inverted for DBM_INVERT)
    }
    if (fs & DBM_STRETCH) {
        // With DBM_STRETCH the caller passes a RECTL through the point parameter, so four values
        // must be readable there, not two.
        const RECTL& r = *reinterpret_cast<const RECTL*>(pptlDst);
        raster::Rect d = t->dev_rect(r);
        if (d.empty()) return TRUE;
        raster::stretch_blt(*t->surface, {d.left, d.top, d.width(), d.height()}, src,
                            {s.left, s.top, s.width(), s.height()}, op, raster::StretchMode::Delete,
                            t->clip);
        return TRUE;
    }
    raster::Point ll = t->dev(*pptlDst);
    // The given point is the lower-left pel of the result: with y = 50 and a height of 10 the
    // rectangle starts at y = 41.
    raster::Rect d = raster::Rect::from_xywh(ll.x, ll.y - s.height() + 1, s.width(), s.height());
    raster::bit_blt(*t->surface, d, &src, {s.left, s.top}, op, t->clip);
    return TRUE;
}
