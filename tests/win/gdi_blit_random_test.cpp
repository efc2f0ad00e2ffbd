// BitBlt through DCs against a per-pixel reference built from the ROP3 truth
// table, on seeded random bitmaps: every code the benchmark uses, colour and
// monochrome sources, a hatch brush as the pattern, odd offsets.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "host/machine.h"
#include "raster/blit.h"
#include "raster/color.h"
#include "raster/pattern.h"
#include "raster/rop.h"
#include "win/gdi_internal.h"
#include "win_gdi.h"

namespace {

// Bits 16 to 23 of each code are its truth table index, which the test takes out below: SRCCOPY,
// 0x00CC0020, gives 0xCC.
const DWORD kRops[] = {SRCCOPY,  SRCPAINT,  SRCAND,   SRCINVERT, SRCERASE,  NOTSRCCOPY,
                       NOTSRCERASE, MERGECOPY, MERGEPAINT, PATCOPY, PATPAINT, PATINVERT,
                       DSTINVERT, BLACKNESS, WHITENESS};

struct Bitmap {
    HDC dc{};
    HBITMAP bm{};
    HGDIOBJ old{};
    raster::Surface* s = nullptr;
    Bitmap(int w, int h, bool mono) {
        HDC screen = win::gdi::CreateDisplayDC(nullptr, false);
        dc = CreateCompatibleDC(screen);
        // The colour bitmap is made from the screen DC, since a new memory DC holds a monochrome
        // bitmap and would give another monochrome one.
        bm = mono ? CreateBitmap(w, h, 1, 1, nullptr) : CreateCompatibleBitmap(screen, w, h);
        win::gdi::ReleaseDisplayDC(screen);
        old = SelectObject(dc, bm);
        s = win::gdi::BitmapSurface(bm);
    }
    ~Bitmap() {
        // The old bitmap goes back first, because GDI does not delete a bitmap that is still
        // selected into a DC. The surface pointer s belongs to bm and ends with it.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bm);
    }
};

TEST(GdiBlitRandom, MatchesTheTruthTables) {
    const raster::ColorSpace cs = host::machine().color_space();
    // Codes that invert also set bits above the planes a pixel has; this mask removes them from
    // the expected value.
    const raster::Pixel planes = raster::plane_mask(cs);
    const COLORREF palette[] = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0),
                                RGB(255, 255, 255), RGB(0, 255, 255), RGB(128, 128, 128)};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
        const bool mono_src = seed % 2 == 0;
        const int w = 23, h = 17;
        // Both bitmaps are 8 larger than the blit each way, and offsets run from 0 to 7, so the
        // farthest blit ends at 30 of 31 columns.
        Bitmap src(w + 8, h + 8, mono_src), dst(w + 8, h + 8, false);
        for (int y = 0; y < h + 8; ++y)
            for (int x = 0; x < w + 8; ++x) {
                src.s->set_pixel(x, y, mono_src ? rng() & 1 : raster::nearest_pixel(cs, win::gdi::ToRgb(palette[pick(7)])));
                dst.s->set_pixel(x, y, raster::nearest_pixel(cs, win::gdi::ToRgb(palette[pick(7)])));
            }
        const COLORREF text = palette[pick(6)], bk = palette[pick(6)], hatch = palette[pick(6)];
        SetTextColor(dst.dc, text);
        SetBkColor(dst.dc, bk);
        // The reference takes no account of the source DC's background colour, so a blit that used
        // it here would fail.
        SetBkColor(src.dc, palette[pick(6)]);
        const int hs = pick(6);
        HBRUSH brush = CreateHatchBrush(hs, hatch);
        SelectObject(dst.dc, brush);
        const raster::Pattern pat = raster::Pattern::hatch(
            static_cast<raster::Hatch>(hs), raster::nearest_pixel(cs, win::gdi::ToRgb(hatch)),
            raster::nearest_pixel(cs, win::gdi::ToRgb(bk)), false);
        const raster::Pixel zero = raster::nearest_pixel(cs, win::gdi::ToRgb(text));
        const raster::Pixel one = raster::nearest_pixel(cs, win::gdi::ToRgb(bk));
        for (DWORD rop : kRops) {
            // The expected value needs the destination as it was, and each blit works on what the
            // previous code left behind.
            raster::Surface before = dst.s->clone();
            const int dx = pick(8), dy = pick(8), sx = pick(8), sy = pick(8);
            BitBlt(dst.dc, dx, dy, w, h, src.dc, sx, sy, rop);
            const uint8_t code = static_cast<uint8_t>(rop >> 16);
            for (int y = 0; y < h + 8; ++y)
                for (int x = 0; x < w + 8; ++x) {
                    // Outside the blit rectangle want stays d, so stray writes are caught too.
                    raster::Pixel d = before.pixel(x, y), want = d;
                    if (x >= dx && x < dx + w && y >= dy && y < dy + h) {
                        raster::Pixel s = src.s->pixel(x - dx + sx, y - dy + sy);
                        if (mono_src) s = s ? one : zero;
                        // The pattern is looked up by destination position and not from the blit's
                        // corner, so it stays in place when dx and dy change.
                        raster::Pixel p = pat.at(x, y);
                        // Black and white are looked up as colours, since all bits clear or set
                        // need not be those colours in every colour space.
                        if (code == 0x00) want = raster::nearest_pixel(cs, 0);
                        else if (code == 0xFF) want = raster::nearest_pixel(cs, 0xFFFFFF);
                        else want = raster::apply_rop3(code, p, s, d) & planes;
                    }
                    ASSERT_EQ(dst.s->pixel(x, y), want)
                        << "seed " << seed << " rop " << std::hex << rop << std::dec << " at " << x << "," << y;
                }
        }
        // The brush must be out of the DC before it is deleted.
        SelectObject(dst.dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
    }
}

}  // namespace
