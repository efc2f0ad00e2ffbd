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

// The bits that go back need no repainting: the window below is not sent
// WM_PAINT for them. Once a window below has moved while the bits were
// kept, they are out of date, and what lies below is repainted instead.
TEST_F(PmWinTest, SaveBitsLeaveWhatLayBelowValid) {
    HWND below = Filled(0, 0, 0, 400, 300, CLR_RED);
    HWND other = Filled(0, 300, 200, 60, 60, CLR_YELLOW);
    Pump();
    auto paints_of = [](HWND h) {
        int n = 0;
        for (const Seen& s : Log()) n += s.msg == WM_PAINT && s.hwnd == h;
        return n;
    };
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        HWND dialog = Filled(WS_SAVEBITS, 50, 50, 120, 100, CLR_BLUE);
        Pump();
        Log().clear();
        if (destroy)
            WinDestroyWindow(dialog);
        else
            WinShowWindow(dialog, FALSE);
        Pump();
        EXPECT_EQ(paints_of(below), 0);
        WinDestroyWindow(dialog);
    }
    HWND dialog = Filled(WS_SAVEBITS, 50, 50, 120, 100, CLR_BLUE);
    Pump();
    WinSetWindowPos(other, 0, 310, 200, 0, 0, SWP_MOVE);
    Pump();
    Log().clear();
    WinDestroyWindow(dialog);
    Pump();
    EXPECT_GT(paints_of(below), 0);
    WinDestroyWindow(other);
    WinDestroyWindow(below);
}

}  // namespace
