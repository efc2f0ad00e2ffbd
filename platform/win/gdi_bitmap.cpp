// Bitmaps, pixels and block transfers.
//
// Bitmaps are monochrome (Mono1) or in the display's format. Programs pass
// bitmap bits as rows padded to 16 bits, the most significant bit of each
// byte leftmost; monochrome surfaces keep that bit order, so rows copy
// straight across. Resource bitmaps are XBM images (least significant bit
// leftmost) and are bit-reversed on loading.
//
// Transfers translate the platform's colour rules for the engine: a
// monochrome source drawn on colour takes the destination DC's background
// colour for 1 bits and its text colour for 0 bits; a colour source drawn
// on monochrome gives 1 where it has the source DC's background colour.
// BLACKNESS and WHITENESS mean black and white, whatever index a palette
// keeps them at.
#include <cstring>

#include "gdi_objects.h"
#include "host/machine.h"
#include "kernel_resources.h"
#include "raster/blit.h"

using namespace win;
using namespace win::gdi;

namespace win::gdi {

// Largest bitmap accepted (pixels), so a garbage size fails instead of exhausting memory.
constexpr long long kMaxBitmapPixels = 64LL * 1024 * 1024;

std::unique_ptr<Bitmap> make_bitmap(int w, int h, bool mono) {
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxBitmapPixels) return nullptr;
    auto b = std::make_unique<Bitmap>();
    if (mono) {
        b->surface = raster::Surface(w, h, raster::Format::Mono1);
    } else {
        const host::DisplayInfo& d = host::machine().display();
        b->surface = raster::Surface(w, h, d.format);
        b->planes = d.planes;
        b->bits_pixel = d.bits_per_pixel;
    }
    return b;
}

namespace {

int win_stride(int w, int bits) { return ((w * bits + 15) / 16) * 2; }

uint8_t reverse_bits(uint8_t b) {
    b = static_cast<uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    b = static_cast<uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
    return b;
}

// Copies program bits into a bitmap (or out of it, when `out`); returns bytes moved.
long transfer_bits(Bitmap& bm, uint8_t* bits, long count, bool out) {
    raster::Surface& s = bm.surface;
    const int w = s.width(), h = s.height();
    long done = 0;
    if (s.format() == raster::Format::Mono1) {
        const int stride = win_stride(w, 1);
        for (int y = 0; y < h && done + stride <= count; ++y, done += stride) {
            uint8_t* row = s.row(y);
            const int n = (w + 7) / 8;
            if (out) {
                std::memcpy(bits + done, row, static_cast<size_t>(n));
                std::memset(bits + done + n, 0, static_cast<size_t>(stride - n));
            } else {
                std::memcpy(row, bits + done, static_cast<size_t>(n));
            }
        }
        return done;
    }
    if (s.format() == raster::Format::Index8 && bm.planes == 4) {
        // Four planes per row, each a 1-bit row: bit p of the index in plane p.
        const int plane = win_stride(w, 1), stride = plane * 4;
        for (int y = 0; y < h && done + stride <= count; ++y, done += stride) {
            uint8_t* row = s.row(y);
            uint8_t* src = bits + done;
            if (out) std::memset(src, 0, static_cast<size_t>(stride));
            for (int x = 0; x < w; ++x) {
                const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
                if (out) {
                    for (int p = 0; p < 4; ++p)
                        if (row[x] & (1 << p)) src[p * plane + x / 8] |= bit;
                } else {
                    uint8_t v = 0;
                    for (int p = 0; p < 4; ++p)
                        if (src[p * plane + x / 8] & bit) v |= static_cast<uint8_t>(1 << p);
                    row[x] = v;
                }
            }
        }
        return done;
    }
    const int bpp = s.format() == raster::Format::Index8 ? 8 : 32;
    const int stride = win_stride(w, bpp);
    const int n = w * bpp / 8;
    for (int y = 0; y < h && done + stride <= count; ++y, done += stride) {
        if (out) std::memcpy(bits + done, s.row(y), static_cast<size_t>(n));
        else std::memcpy(s.row(y), bits + done, static_cast<size_t>(n));
    }
    return done;
}

raster::Rect blit_rect(const DC* dc, int x, int y, int w, int h) {
    return raster::Rect::from_xywh(x + dc->origin.x, y + dc->origin.y, w, h);
}

// BLACKNESS/WHITENESS as black and white fills.
bool fill_constant(DC* dc, const raster::Rect& r, uint8_t rop3) {
    if (rop3 != raster::rop3::Blackness && rop3 != raster::rop3::Whiteness) return false;
    raster::Rgb c = rop3 == raster::rop3::Whiteness ? 0xFFFFFF : 0;
    raster::Pattern p = raster::Pattern::solid_pixel(device_pixel(dc->cs, c));
    raster::pat_blt(*dc->surface, r, p, {}, raster::rop3::PatCopy, dc->clip_ptr, raster::plane_mask(dc->cs));
    return true;
}

const raster::Pattern* dc_pattern(DC* dc) {
    const Brush* b = dc->st.brush;
    if (!b || b->null()) return nullptr;
    return &b->pattern(dc->brush_key(), dc->cs);
}

raster::Point pattern_origin(const DC* dc) {
    return {dc->origin.x + dc->st.brush_org.x, dc->origin.y + dc->st.brush_org.y};
}

}  // namespace

// Fills the engine's description of a transfer from src to dst.
raster::BlitOp blit_op(DC* dst, DC* src, uint8_t rop3) {
    raster::BlitOp op;
    op.rop = rop3;
    op.pattern = raster::rop3_uses_pattern(rop3) ? dc_pattern(dst) : nullptr;
    op.pattern_origin = pattern_origin(dst);
    dst->ensure_text_pixels();
    op.mono_zero = dst->text_px;
    op.mono_one = dst->bk_px;
    if (src) {
        op.background = device_pixel(src->cs, ToRgb(src->st.bk));
        op.src_palette = src->cs.palette;
    }
    op.dst_palette = dst->cs.palette;
    op.planes = raster::plane_mask(dst->cs);
    return op;
}

}  // namespace win::gdi

HBITMAP FAR PASCAL CreateBitmap(int nWidth, int nHeight, BYTE nPlanes, BYTE nBitCount, const void FAR* lpBits) {
    tick();
    const int depth = nPlanes * nBitCount;
    bool mono = depth == 1;
    if (!mono) {
        const host::DisplayInfo& d = host::machine().display();
        if (nPlanes != d.planes || nBitCount != d.bits_per_pixel) {
            // Accept the plain depth of the display's pixels too (8 for 256 colours, 32 for true colour).
            bool plain = (d.format == raster::Format::Index8 && depth == 8 && d.planes == 1) ||
                         (d.format == raster::Format::Xrgb32 && depth == 32);
            if (!plain) return nullptr;
        }
    }
    auto b = make_bitmap(nWidth, nHeight, mono);
    if (!b) return nullptr;
    if (lpBits)
        transfer_bits(*b, static_cast<uint8_t*>(const_cast<void*>(lpBits)), 0x7FFFFFFF, false);
    return add_object<HBITMAP>(std::move(b));
}

HBITMAP FAR PASCAL CreateBitmapIndirect(const BITMAP FAR* bm) {
    if (!bm) return nullptr;
    return CreateBitmap(bm->bmWidth, bm->bmHeight, bm->bmPlanes, bm->bmBitsPixel, bm->bmBits);
}

HBITMAP FAR PASCAL CreateCompatibleBitmap(HDC hdc, int nWidth, int nHeight) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return nullptr;
    if (nWidth == 0 || nHeight == 0) return add_object<HBITMAP>(make_bitmap(1, 1, true));
    bool mono = dc->memory && dc->surface && dc->surface->format() == raster::Format::Mono1;
    return add_object<HBITMAP>(make_bitmap(nWidth, nHeight, mono));
}

HBITMAP FAR PASCAL LoadBitmap(HINSTANCE, LPCSTR lpBitmapName) {
    tick();
    const BitmapResource* r = FindBitmap(lpBitmapName);
    if (!r || !r->image.bits) return nullptr;
    const XbmImage& img = r->image;
    auto b = make_bitmap(img.width, img.height, true);
    if (!b) return nullptr;
    const int xbm_stride = (img.width + 7) / 8;
    for (int y = 0; y < img.height; ++y) {
        uint8_t* row = b->surface.row(y);
        const unsigned char* src = img.bits + static_cast<size_t>(y) * xbm_stride;
        for (int i = 0; i < xbm_stride; ++i) row[i] = reverse_bits(src[i]);
        // Clear the padding bits past the width.
        if (img.width & 7) row[xbm_stride - 1] &= static_cast<uint8_t>(0xFF << (8 - (img.width & 7)));
    }
    return add_object<HBITMAP>(std::move(b));
}

LONG FAR PASCAL GetBitmapBits(HBITMAP hBitmap, LONG dwCount, LPSTR lpBits) {
    Bitmap* b = lookup<Bitmap>(hBitmap);
    if (!b || !lpBits || dwCount <= 0) return 0;
    return transfer_bits(*b, reinterpret_cast<uint8_t*>(lpBits), dwCount, true);
}

LONG FAR PASCAL SetBitmapBits(HBITMAP hBitmap, DWORD dwCount, const void FAR* lpBits) {
    Bitmap* b = lookup<Bitmap>(hBitmap);
    if (!b || !lpBits) return 0;
    long n = dwCount > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<long>(dwCount);
    return transfer_bits(*b, static_cast<uint8_t*>(const_cast<void*>(lpBits)), n, false);
}

COLORREF FAR PASCAL GetPixel(HDC hdc, int x, int y) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !dc->ready()) return 0xFFFFFFFFUL;
    raster::Point p = dc->to_device(x, y);
    if (dc->clip_ptr && !dc->clip_ptr->contains(p)) return 0xFFFFFFFFUL;
    raster::Pixel v;
    if (!raster::get_pixel(*dc->surface, p.x, p.y, &v)) return 0xFFFFFFFFUL;
    return FromRgb(raster::pixel_rgb(dc->cs, v));
}

COLORREF FAR PASCAL SetPixel(HDC hdc, int x, int y, COLORREF crColor) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc || !dc->ready()) return 0xFFFFFFFFUL;
    raster::Point p = dc->to_device(x, y);
    raster::Pixel v = device_pixel(dc->cs, ToRgb(crColor));
    if (!raster::set_pixel(*dc->surface, p.x, p.y, v, dc->clip_ptr)) return 0xFFFFFFFFUL;
    return FromRgb(raster::pixel_rgb(dc->cs, v));
}

BOOL FAR PASCAL PatBlt(HDC hdc, int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    tick();
    DC* dc = get_dc(hdc);
    if (!dc) return FALSE;
    const uint8_t rop3 = static_cast<uint8_t>(dwRop >> 16);
    if (raster::rop3_uses_source(rop3)) return FALSE;
    if (nWidth < 0) {
        x += nWidth;
        nWidth = -nWidth;
    }
    if (nHeight < 0) {
        y += nHeight;
        nHeight = -nHeight;
    }
    if (!dc->ready()) return FALSE;
    raster::Rect r = blit_rect(dc, x, y, nWidth, nHeight);
    if (r.empty() || fill_constant(dc, r, rop3)) return TRUE;
    static const raster::Pattern zero = raster::Pattern::solid_pixel(0);
    const raster::Pattern* pat = dc_pattern(dc);
    raster::pat_blt(*dc->surface, r, pat ? *pat : zero, pattern_origin(dc), rop3, dc->clip_ptr,
                    raster::plane_mask(dc->cs));
    return TRUE;
}

BOOL FAR PASCAL BitBlt(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc, int xSrc, int ySrc,
                       DWORD dwRop) {
    tick();
    DC* dst = get_dc(hdcDest);
    if (!dst) return FALSE;
    const uint8_t rop3 = static_cast<uint8_t>(dwRop >> 16);
    const bool uses_src = raster::rop3_uses_source(rop3);
    DC* src = uses_src ? get_dc(hdcSrc) : nullptr;
    if (uses_src && !src) return FALSE;
    if (nWidth <= 0 || nHeight <= 0) return TRUE;
    if (!dst->ready()) return FALSE;
    if (src && !src->ready()) return FALSE;
    raster::Rect r = blit_rect(dst, x, y, nWidth, nHeight);
    if (fill_constant(dst, r, rop3)) return TRUE;
    raster::BlitOp op = blit_op(dst, src, rop3);
    if (src) {
        raster::Point sp = src->to_device(xSrc, ySrc);
        raster::bit_blt(*dst->surface, r, src->surface, sp, op, dst->clip_ptr);
    } else {
        raster::bit_blt(*dst->surface, r, nullptr, {}, op, dst->clip_ptr);
    }
    return TRUE;
}
