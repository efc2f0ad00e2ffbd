// StretchBlt: the engine's stretch blit with the platform's modes and colours.
#include "gdi_objects.h"
#include "raster/stretch.h"

using namespace win;
using namespace win::gdi;

BOOL FAR PASCAL StretchBlt(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc, int xSrc, int ySrc,
                           int nSrcWidth, int nSrcHeight, DWORD dwRop) {
    tick();
    DC* dst = get_dc(hdcDest);
    if (!dst) return FALSE;
    // The raster operation code sits in bits 16 to 23 of dwRop: SRCCOPY, 0x00CC0020, gives 0xCC.
    const uint8_t rop3 = static_cast<uint8_t>(dwRop >> 16);
    // This test comes before the source DC is looked up, so operations such as PATCOPY work
    // without a valid hdcSrc.
    if (!raster::rop3_uses_source(rop3)) {
        // Nothing to stretch: the pattern operation on the destination rectangle.
        return PatBlt(hdcDest, x, y, nWidth, nHeight, dwRop);
    }
    DC* src = get_dc(hdcSrc);
    if (!src) return FALSE;
    // A zero extent on either side counts as success, even if a DC is not ready.
    if (nWidth == 0 || nHeight == 0 || nSrcWidth == 0 || nSrcHeight == 0) return TRUE;
    if (!dst->ready() || !src->ready()) return FALSE;
    raster::BlitOp op = blit_op(dst, src, rop3);
    // Delete serves every stretch mode other than the two tested below.
    raster::StretchMode mode = raster::StretchMode::Delete;
    if (dst->st.stretch == BLACKONWHITE) mode = raster::StretchMode::And;
    else if (dst->st.stretch == WHITEONBLACK) mode = raster::StretchMode::Or;
    raster::Extent d{x + dst->origin.x, y + dst->origin.y, nWidth, nHeight};
    raster::Extent s{xSrc + src->origin.x, ySrc + src->origin.y, nSrcWidth, nSrcHeight};
    raster::stretch_blt(*dst->surface, d, *src->surface, s, op, mode, dst->clip_ptr);
    return TRUE;
}
