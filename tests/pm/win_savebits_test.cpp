// Windows of style WS_SAVEBITS: the screen under a top-level one comes back
// the moment it is hidden or destroyed, unless another window covers part
// of it.
#include <cstring>

#include "win_fixture.h"

namespace {

std::vector<uint8_t> ScreenPixels() {
    const raster::Surface& s = host::machine().screen();
    const size_t row = static_cast<size_t>(raster::default_stride(s.format(), s.width()));
    std::vector<uint8_t> pels(row * s.height());
    for (int y = 0; y < s.height(); ++y) std::memcpy(pels.data() + y * row, s.row(y), row);
    return pels;
}

HWND Filled(ULONG style, SHORT x, SHORT y, SHORT cx, SHORT cy, LONG colour) {
    HWND h = WinCreateWindow(HWND_DESKTOP, "Rec", "", WS_VISIBLE | style, x, y, cx, cy, 0, HWND_TOP,
                             1, nullptr, nullptr);
    HPS hps = WinGetPS(h);
    RECTL r = {0, 0, cx, cy};
    WinFillRect(hps, &r, colour);
    WinReleasePS(hps);
    return h;
}

TEST_F(PmWinTest, SaveBitsPutTheScreenBackAtOnce) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        HWND below = Filled(0, 0, 0, 400, 300, CLR_RED);
        Pump();
        std::vector<uint8_t> before = ScreenPixels();
        HWND dialog = Filled(WS_SAVEBITS, 50, 50, 120, 100, CLR_BLUE);
        ASSERT_NE(ScreenPixels(), before);
        if (destroy)
            WinDestroyWindow(dialog);
        else
            WinShowWindow(dialog, FALSE);
        EXPECT_EQ(ScreenPixels(), before);
        WinDestroyWindow(dialog);
        WinDestroyWindow(below);
    }
}

TEST_F(PmWinTest, SaveBitsNeverPaintOverAWindowAbove) {
    HWND below = Filled(0, 0, 0, 400, 300, CLR_RED);
    Pump();
    HWND dialog = Filled(WS_SAVEBITS, 50, 50, 120, 100, CLR_BLUE);
    HWND above = Filled(0, 100, 100, 100, 100, CLR_GREEN);
    std::vector<uint8_t> with_above = ScreenPixels();
    WinDestroyWindow(dialog);
    // The green window's pels are as they were; the blue ones are not put back.
    const raster::Surface& s = host::machine().screen();
    const raster::ColorSpace& cs = host::machine().color_space();
    int h = s.height();
    EXPECT_EQ(raster::pixel_rgb(cs, s.pixel(150, h - 1 - 150)), 0x00FF00u);
    EXPECT_EQ(ScreenPixels(), with_above);
    WinDestroyWindow(above);
    WinDestroyWindow(below);
}

}  // namespace
