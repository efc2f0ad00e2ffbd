// A fresh headless machine per graphics test, a colour memory PS to draw
// on, and pels read back in the PS's own (bottom-up) world coordinates.
#pragma once

#include <gtest/gtest.h>

#include "host/machine.h"
#include "os2.h"
#include "pm/gpi_ps.h"
#include "pm/handles.h"
#include "raster/color.h"

inline void StartMachine(host::DisplayMode mode = host::DisplayMode::TrueColor,
                         host::ClockKind clock = host::ClockKind::Real) {
    host::Options o;
    o.window = host::WindowChoice::Off;
    o.display = mode;
    o.clock = clock;
    o.program = "gpi_test";
    host::start(o);
}

// A memory DC, its PS and a bitmap of the display's format (or monochrome).
struct MemoryPS {
    HDC hdc = 0;
    HPS hps = 0;
    HBITMAP hbm = 0;
    int w = 0, h = 0;
    MemoryPS(int width, int height, bool mono = false) : w(width), h(height) {
        hdc = DevOpenDC(0, OD_MEMORY, (PSZ) "*", 0, nullptr, 0);
        SIZEL size{width, height};
        hps = GpiCreatePS(0, hdc, &size, PU_PELS | GPIA_ASSOC);
        BITMAPINFOHEADER hdr{sizeof(BITMAPINFOHEADER), static_cast<USHORT>(width),
                             static_cast<USHORT>(height), 1, static_cast<USHORT>(mono ? 1 : 24)};
        hbm = GpiCreateBitmap(hps, &hdr, 0, nullptr, nullptr);
        GpiSetBitmap(hps, hbm);
        GpiErase(hps);
    }
    ~MemoryPS() {
        GpiSetBitmap(hps, 0);
        GpiDeleteBitmap(hbm);
        GpiAssociate(hps, 0);
        GpiDestroyPS(hps);
        DevCloseDC(hdc);
    }
    // The device pixel of world pel (x, y).
    raster::Pixel pel(int x, int y) const {
        const raster::Surface* s = pm::bitmap_surface(hbm);
        return s->pixel(x, h - 1 - y);
    }
    raster::Rgb rgb(int x, int y) const {
        return raster::pixel_rgb(host::machine().color_space(), pel(x, y));
    }
    bool lit(int x, int y) const { return rgb(x, y) != 0xFFFFFF; }
    int count_lit() const {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) n += lit(x, y);
        return n;
    }
};

class GpiTest : public ::testing::Test {
  protected:
    void SetUp() override { StartMachine(); }
    void TearDown() override { pm::set_window_query(nullptr); }
};
