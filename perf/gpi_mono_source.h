// A blank 64 x 64 monochrome bitmap selected into a memory PS: the source of
// the mono block transfers the perf programs time through GPI.
#pragma once

#include "os2.h"

struct MonoSource {
    HDC hdc = DevOpenDC(0, OD_MEMORY, (PSZ) "*", 0, nullptr, 0);
    HPS hps = 0;
    HBITMAP hbm = 0;
    MonoSource() {
        SIZEL sz{64, 64};
        hps = GpiCreatePS(0, hdc, &sz, PU_PELS | GPIA_ASSOC);
        BITMAPINFOHEADER hdr{sizeof(BITMAPINFOHEADER), 64, 64, 1, 1};
        hbm = GpiCreateBitmap(hps, &hdr, 0, nullptr, nullptr);
        GpiSetBitmap(hps, hbm);
    }
    ~MonoSource() {
        GpiSetBitmap(hps, 0);
        GpiDeleteBitmap(hbm);
        GpiDestroyPS(hps);
        DevCloseDC(hdc);
    }
    MonoSource(const MonoSource&) = delete;
    MonoSource& operator=(const MonoSource&) = delete;
};
