// Object lifetimes: counts after create/delete cycles, and the harmless
// deletions (selected objects, deleted handles, null handles, stock objects).
#include <gtest/gtest.h>

#include "win/handles.h"
#include "win_gdi.h"

namespace {

// Each round makes at least one of every kind counted below, uses it and deletes it, so a leak of
// a single object per round would show as a difference of 200 at the end.
TEST(GdiObjects, CreateDeleteCyclesLeaveNothingBehind) {
    HDC screen = CreateCompatibleDC(nullptr);  // make the stock objects exist first
    DeleteDC(screen);
    // The counts are compared with this snapshot and not with zero, as the process may already
    // hold objects from elsewhere.
    const win::LiveCounts before = win::LiveObjects();
    for (int i = 0; i < 200; ++i) {
        HDC dc = CreateCompatibleDC(nullptr);
        HPEN pen = CreatePen(PS_SOLID, i % 5, RGB(i, 0, 0));
        // Odd rounds take a solid brush, even rounds a hatched one. As i is even there, i % 6
        // gives only the styles 0, 2 and 4.
        HBRUSH brush = i % 2 ? CreateSolidBrush(RGB(0, i, 0)) : CreateHatchBrush(i % 6, 0);
        HFONT font = CreateFont(12 + i % 10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
        HBITMAP bm = CreateBitmap(16, 16, 1, 1, nullptr);
        // Round 0 asks for an empty region (0, 0, 0, 0); it must still yield a handle that can be
        // deleted.
        HRGN rgn = CreateRectRgn(0, 0, i, i);
        // The bitmap is deleted before this brush is, so the brush must still delete properly once
        // its source is gone.
        HBRUSH pat = CreatePatternBrush(bm);
        HGDIOBJ old_pen = SelectObject(dc, pen);
        HGDIOBJ old_brush = SelectObject(dc, brush);
        HGDIOBJ old_font = SelectObject(dc, font);
        HGDIOBJ old_bm = SelectObject(dc, bm);
        // The region is never selected out again, yet its deletion below must succeed while the DC
        // lives. Selecting a region must therefore not hold it the way a pen or a bitmap is held.
        SelectObject(dc, rgn);
        // The old objects go back first because DeleteObject refuses whatever is still selected
        // into a DC.
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        SelectObject(dc, old_font);
        SelectObject(dc, old_bm);
        EXPECT_TRUE(DeleteObject(pen));
        EXPECT_TRUE(DeleteObject(brush));
        EXPECT_TRUE(DeleteObject(font));
        EXPECT_TRUE(DeleteObject(bm));
        EXPECT_TRUE(DeleteObject(rgn));
        EXPECT_TRUE(DeleteObject(pat));
        EXPECT_TRUE(DeleteDC(dc));
    }
    const win::LiveCounts after = win::LiveObjects();
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_EQ(after.brushes, before.brushes);
    EXPECT_EQ(after.fonts, before.fonts);
    EXPECT_EQ(after.bitmaps, before.bitmaps);
    EXPECT_EQ(after.regions, before.regions);
    EXPECT_EQ(after.dcs, before.dcs);
}

TEST(GdiObjects, HarmlessDeletions) {
    const win::LiveCounts before = win::LiveObjects();
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, nullptr);
    HGDIOBJ stock_pen = SelectObject(dc, pen);
    HGDIOBJ stock_bm = SelectObject(dc, bm);
    EXPECT_EQ(stock_pen, GetStockObject(BLACK_PEN));

    // Selected objects stay alive and usable.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(bm));
    // MoveTo returns the previous position packed into one value, and 0 is the (0, 0) where a new
    // DC starts.
    EXPECT_TRUE(MoveTo(dc, 0, 0) == 0);
    EXPECT_TRUE(LineTo(dc, 8, 0));
    // Null handles, stock objects, handles of other kinds.
    EXPECT_FALSE(DeleteObject(static_cast<HGDIOBJ>(nullptr)));
    EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    // DeleteObject does not take DCs; the DeleteDC below still has to succeed on this same handle.
    EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(dc)));
    EXPECT_EQ(SelectObject(dc, static_cast<HGDIOBJ>(nullptr)), nullptr);
    EXPECT_EQ(SelectObject(static_cast<HDC>(nullptr), pen), nullptr);

    // Deleting the DC lets go of what it held; then the objects can go, once.
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(bm));
    // A second deletion fails, which needs the freed handle not to have been given to another
    // object meanwhile.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteDC(dc));
    // Calls with deleted handles do nothing.
    EXPECT_FALSE(LineTo(dc, 1, 1));
    // The stock bitmap is still a valid object, so the null result comes from the deleted DC
    // alone.
    EXPECT_EQ(SelectObject(dc, stock_bm), nullptr);
    // All bits set is GDI's "no colour" answer; it cannot be mistaken for a pixel, since an RGB
    // value leaves the top byte zero.
    EXPECT_EQ(GetPixel(dc, 0, 0), 0xFFFFFFFFu);

    const win::LiveCounts after = win::LiveObjects();
    EXPECT_EQ(after.gdi_total(), before.gdi_total());
    EXPECT_EQ(after.dcs, before.dcs);
}

TEST(GdiObjects, BitmapSelectsIntoOneDCAtATime) {
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(a, bm);
    EXPECT_NE(old, nullptr);
    EXPECT_EQ(SelectObject(b, bm), nullptr);
    // Putting the old bitmap back frees bm for the other DC; the same call that failed above must
    // now succeed.
    SelectObject(a, old);
    EXPECT_NE(SelectObject(b, bm), nullptr);
    DeleteDC(a);
    // This DC still holds bm. Deleting it releases the bitmap, which is what lets the deletion
    // below succeed.
    DeleteDC(b);
    EXPECT_TRUE(DeleteObject(bm));
}

TEST(GdiObjects, SaveAndRestoreDC) {
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
    SetTextColor(dc, RGB(10, 20, 30));
    MoveTo(dc, 5, 6);
    // SaveDC returns the depth of the saved state, counted from 1, and RestoreDC takes that number
    // back.
    EXPECT_EQ(SaveDC(dc), 1);
    SelectObject(dc, pen);
    SetTextColor(dc, RGB(0, 0, 0));
    SetROP2(dc, R2_XORPEN);
    MoveTo(dc, 7, 8);
    EXPECT_EQ(SaveDC(dc), 2);
    EXPECT_FALSE(DeleteObject(pen));  // held by the DC and by the saved state
    // Going back to level 1 also drops level 2, the state that held the pen. What follows must
    // show the values from before the first SaveDC.
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30));
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // The position is packed with x in the low 16 bits and y in the high ones: 5 + 6 * 65536 =
    // 393221.
    EXPECT_EQ(GetCurrentPosition(dc), static_cast<DWORD>(MAKELONG(5, 6)));
    EXPECT_FALSE(RestoreDC(dc, 1));  // that level is used up
    EXPECT_TRUE(DeleteObject(pen));  // no longer held anywhere
    DeleteDC(dc);
}

TEST(GdiObjects, GetObjectAndAttributes) {
    HPEN pen = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
    LOGPEN lp{};
    // The return value is the number of bytes filled in.
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, PS_DASH);
    EXPECT_EQ(lp.lopnWidth.x, 3);
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
    HBITMAP bm = CreateBitmap(33, 5, 1, 1, nullptr);
    BITMAP b{};
    GetObject(bm, sizeof b, &b);
    EXPECT_EQ(b.bmWidth, 33);
    // 33 pixels at one bit each need three 16-bit words, hence 6 bytes.
    EXPECT_EQ(b.bmWidthBytes, 6);  // rows padded to 16 bits
    EXPECT_EQ(b.bmBitsPixel, 1);
    DeleteObject(pen);
    DeleteObject(bm);

    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(MoveTo(dc, -3, 40000), 0u);
    // Each coordinate is cut to 16 bits: -3 becomes 0xFFFD and 40000 is 0x9C40, so the result is
    // 0x9C40FFFD. Read back as signed, that y would be -25536.
    EXPECT_EQ(MoveTo(dc, 1, 2), static_cast<DWORD>(MAKELONG(-3, 40000)));
    // The setters return the value they replace, so these first calls also check the defaults of a
    // new DC.
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, 7), 0);  // invalid modes are refused
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(SetBkColor(dc, RGB(1, 1, 1)), RGB(255, 255, 255));
    DeleteDC(dc);
}

}  // namespace
