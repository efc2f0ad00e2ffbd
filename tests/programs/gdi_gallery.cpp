// The GDI gallery: the drawing calls of the Windows personality on one
// screen each, through a display DC on the headless machine, saved as PNG for
// a reviewer to hold against what the calls promise. Screen 1: brushes (the
// dithered greys and the hatches), shapes with pen and brush, arcs, wide and
// styled pens, polygons under both fill modes, fonts and background modes,
// grey text, DrawText, a monochrome image in the DC's colours, a stretch and
// a clip region. Screen 2: wide pens on every shape, inside-frame pens and a
// wide polyline.
//
//   gdi_gallery OUT.png [machine options, e.g. --display=svga] [--wide]
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/machine.h"
#include "win/gdi_internal.h"
#include "win_gdi.h"
#include "win_kernel.h"

namespace {

void main_screen(HDC dc) {
    // grey ramp and hatches
    for (int i = 0; i < 8; ++i) {
        HBRUSH b = CreateSolidBrush(RGB(31 * i, 31 * i, 31 * i));
        RECT r{10 + i * 40, 10, 45 + i * 40, 60};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    for (int i = 0; i < 6; ++i) {
        HBRUSH b = CreateHatchBrush(i, 0);
        RECT r{10 + i * 40, 70, 45 + i * 40, 120};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    // shapes
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), green = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dc, green);
    Rectangle(dc, 350, 10, 450, 60);
    RoundRect(dc, 460, 10, 600, 60, 25, 12);
    Ellipse(dc, 350, 70, 450, 130);
    SelectObject(dc, red);
    Pie(dc, 460, 70, 540, 130, 540, 70, 460, 70);
    Chord(dc, 550, 70, 630, 130, 630, 100, 550, 100);
    HPEN blue = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
    SelectObject(dc, blue);
    Arc(dc, 10, 130, 200, 200, 10, 165, 200, 165);
    HPEN wide = CreatePen(PS_SOLID, 10, RGB(255, 0, 0));
    SelectObject(dc, wide);
    MoveTo(dc, 220, 140); LineTo(dc, 330, 200);
    HPEN frame = CreatePen(PS_SOLID, 4, 0);
    SelectObject(dc, frame);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, 350, 140, 450, 200);
    HPEN dash = CreatePen(PS_DASH, 1, 0);
    SelectObject(dc, dash);
    MoveTo(dc, 460, 150); LineTo(dc, 630, 150);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // polygons
    POINT star[5] = {{100, 210}, {40, 300}, {160, 240}, {40, 240}, {160, 300}};
    SelectObject(dc, green);
    SetPolyFillMode(dc, ALTERNATE);
    Polygon(dc, star, 5);
    POINT star2[5] = {{260, 210}, {200, 300}, {320, 240}, {200, 240}, {320, 300}};
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, star2, 5);
    // text
    LOGFONT lf{}; lf.lfHeight = 27; lf.lfWeight = 400; std::snprintf(lf.lfFaceName, 32, "Tms Rmn");
    HFONT tms = CreateFontIndirect(&lf);
    TextOut(dc, 350, 210, "System font text", 16);
    HGDIOBJ of = SelectObject(dc, tms);
    SetBkColor(dc, RGB(255, 255, 0));
    TextOut(dc, 350, 230, "Tms Rmn 27 opaque", 17);
    SelectObject(dc, of);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 255));
    TextOut(dc, 350, 265, "Transparent blue", 16);
    SetTextColor(dc, 0);
    GrayString(dc, (HBRUSH)GetStockObject(GRAY_BRUSH), nullptr, "Grey Text", 9, 350, 290, 0, 0);
    RECT tr{0, 310, 640, 340};
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255,255,255));
    DrawText(dc, "Screen to Screen", 16, &tr, DT_CENTER);
    // mono image + stretch
    unsigned char bits[32 * 4];
    for (int y = 0; y < 32; ++y) for (int b = 0; b < 4; ++b) bits[y * 4 + b] = (unsigned char)((y & 4) ? 0xF0 : 0x0F) ^ (unsigned char)(y * 8 + b);
    HBITMAP img = CreateBitmap(32, 32, 1, 1, bits);
    HDC mem = CreateCompatibleDC(dc);
    SelectObject(mem, img);
    SetBkColor(dc, RGB(255, 0, 0)); SetTextColor(dc, RGB(0, 0, 255));
    BitBlt(dc, 10, 350, 32, 32, mem, 0, 0, SRCCOPY);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, 60, 350, 96, 96, mem, 0, 0, 32, 32, SRCCOPY);
    // clip region
    HRGN a = CreateRectRgn(400, 350, 450, 400), b = CreateRectRgn(480, 400, 530, 450);
    CombineRgn(a, a, b, RGN_OR);
    SelectObject(dc, a);
    SelectObject(dc, blue);
    for (int i = 0; i < 40; ++i) { MoveTo(dc, 465, 400); LineTo(dc, 380 + i * 5, 340); }
    SetBkColor(dc, RGB(0, 255, 255));
    TextOut(dc, 380, 420, "string is clipped. This string is clipped.", 42);
    SelectClipRgn(dc, nullptr);
}

void wide_screen(HDC dc) {
    HPEN w = CreatePen(PS_SOLID, 7, RGB(0, 0, 255));
    HPEN f = CreatePen(PS_INSIDEFRAME, 7, RGB(0, 0, 255));
    HBRUSH g = CreateSolidBrush(RGB(0, 255, 0));
    SelectObject(dc, w); SelectObject(dc, g);
    Ellipse(dc, 20, 20, 200, 120);
    RoundRect(dc, 220, 20, 400, 120, 40, 30);
    Rectangle(dc, 420, 20, 600, 120);
    Arc(dc, 20, 150, 200, 250, 200, 200, 20, 200);
    Chord(dc, 220, 150, 400, 250, 400, 200, 220, 200);
    Pie(dc, 420, 150, 600, 250, 600, 150, 420, 150);
    SelectObject(dc, f);
    Rectangle(dc, 20, 280, 200, 380);
    Ellipse(dc, 220, 280, 400, 380);
    SelectObject(dc, GetStockObject(BLACK_PEN)); SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, 20, 280, 200, 380);
    Rectangle(dc, 220, 280, 400, 380);
    POINT pts[4] = {{450, 300}, {600, 300}, {450, 450}, {600, 450}};
    SelectObject(dc, w);
    Polyline(dc, pts, 4);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gdi_gallery OUT.png [machine options] [--wide]\n");
        return 2;
    }
    bool wide = false;
    std::vector<std::string> args;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wide") == 0) wide = true;
        else args.push_back(argv[i]);
    }
    host::ParsedOptions p = host::parse_options(args);
    if (!p.ok) {
        std::fprintf(stderr, "gdi_gallery: %s\n", p.error.c_str());
        return 2;
    }
    p.options.window = host::WindowChoice::Off;
    host::start(p.options);
    HDC dc = win::gdi::CreateDisplayDC(nullptr, false);
    PatBlt(dc, 0, 0, 4096, 4096, WHITENESS);
    if (wide) wide_screen(dc);
    else main_screen(dc);
    win::gdi::ReleaseDisplayDC(dc);
    std::string error;
    if (!host::machine().screenshot(argv[1], &error)) {
        std::fprintf(stderr, "gdi_gallery: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
