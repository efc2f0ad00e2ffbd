// What a GDI drawing call costs over the engine primitive it wraps: each call
// through a display DC on the default VGA screen, beside the same drawing
// done straight with the engine on the DC's own surface, clip, colours and
// planes (the "run:" reference of every figure). A ratio above 1 is the
// call's own overhead: handle lookups, state, colour mapping.
#include "anchors.h"
#include "raster/blit.h"
#include "raster/ellipse.h"
#include "raster/line.h"
#include "raster/polygon.h"
#include "raster/span.h"
#include "raster/text.h"
#include "win/gdi_internal.h"
#include "win_gdi.h"

namespace {

// Owns a display DC for one benchmark and gives the engine runs what GDI would draw with: surface,
// clip, colour space and planes. It is built before the timed loop, so creating the DC is not
// measured. The view is read once, in the constructor, and is meant for use while the DC lives.
struct Display {
    HDC dc = win::gdi::CreateDisplayDC(nullptr, false);
    win::gdi::DeviceView view;
    raster::Pixel planes = 0;
    Display() {
        win::gdi::GetDeviceView(dc, view);
        // Needs the colour space that GetDeviceView has just filled in.
        planes = raster::plane_mask(view.color_space);
    }
    ~Display() { win::gdi::ReleaseDisplayDC(dc); }
    // Maps a colour to the display's nearest pixel. Engine runs call it during setup, so their
    // loops do not pay for colour mapping.
    raster::Pixel pixel(COLORREF c) const {
        return raster::nearest_pixel(view.color_space, win::gdi::ToRgb(c));
    }
    raster::Surface& surface() const { return *view.surface; }
    // The paint a DC makes of a solid brush (dithered where the display lacks the colour).
    raster::Pattern brush(COLORREF c) const {
        // The GDI brush is only a means to get the pattern: it is deleted before the pattern is
        // returned by value, and none of this runs inside a timed loop.
        raster::Pattern p;
        HBRUSH b = CreateSolidBrush(c);
        win::gdi::BrushPattern(b, view.color_space, RGB(255, 255, 255), false, p);
        DeleteObject(b);
        return p;
    }
    raster::LinePen pen(COLORREF c) const {
        raster::LinePen p;
        // Only the colour is set; the pen's other fields keep their defaults.
        p.color = pixel(c);
        return p;
    }
};

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);
// The points visit every second tip of a five-pointed star, so the edges cross and wind twice
// around the middle. The winding rule fills that middle; the alternate rule would leave it empty.
const POINT kStar[5] = {{300, 100}, {241, 281}, {395, 169}, {205, 169}, {359, 281}};
const POINT kZigzag[6] = {{20, 20}, {600, 60}, {40, 120}, {580, 200}, {30, 300}, {620, 460}};
// Exactly 80 characters. Both text runs pass 80 as a literal, so an edited text must keep that
// length.
const char kLine80[] =
    "The quick brown fox jumped over the lazy sleeping dog's back then sat on a tack.";

// ---- through GDI

void BM_api_FillRect(benchmark::State& st, int w, int h) {
    Display d;
    HBRUSH b = CreateSolidBrush(kRed);
    RECT r{0, 0, w, h};
    for (auto _ : st) FillRect(d.dc, &r, b);
    DeleteObject(b);
    // The width picks the reference: 640 means the screen capture, anything else the 100x100 one.
    // A further size needs its own case here.
    perf::compare(st,
                  {w == 640 ? "run:BM_engine_FillRect/screen" : "run:BM_engine_FillRect/100x100"});
}

void BM_api_PatBlt(benchmark::State& st) {
    Display d;
    HBRUSH b = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(d.dc, b);
    for (auto _ : st) PatBlt(d.dc, 10, 10, 500, 400, PATINVERT);
    // The old brush goes back first, since a GDI object must not be deleted while it is selected
    // into a DC.
    SelectObject(d.dc, old);
    DeleteObject(b);
    perf::compare(st, {"run:BM_engine_PatBlt"});
}

void BM_api_BitBlt(benchmark::State& st) {
    Display d;
    int i = 0;
    for (auto _ : st) {
        // The target wanders over the screen: x stays below 560 and y below 400, so a 64x64 block
        // ends before 624 and 464. Some passes overlap the source at (300, 200); i = 9 lands on
        // (333, 207). The engine run must use the same formula to meet the same cases.
        BitBlt(d.dc, (i * 37) % 560, (i * 23) % 400, 64, 64, d.dc, 300, 200, SRCCOPY);
        ++i;
    }
    perf::compare(st, {"run:BM_engine_BitBlt"});
}

void BM_api_BitBlt_mono(benchmark::State& st) {
    Display d;
    HDC mem = CreateCompatibleDC(d.dc);
    HBITMAP bm = CreateBitmap(64, 64, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(mem, bm);
    int i = 0;
    for (auto _ : st) {
        // From a mono bitmap GDI draws 0 bits in the text colour and 1 bits in the background
        // colour, by default black and white. The engine run sets these two explicitly.
        BitBlt(d.dc, (i * 37) % 560, (i * 23) % 400, 64, 64, mem, 0, 0, SRCCOPY);
        ++i;
    }
    // Deselect the bitmap, then delete the DC, then the bitmap, so that it is free when deleted.
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    perf::compare(st, {"run:BM_engine_BitBlt_mono"});
}

void BM_api_LineTo(benchmark::State& st) {
    Display d;
    int i = 0;
    for (auto _ : st) {
        // LineTo moves the current position to its end point, so it must be reset on each pass;
        // the figure covers both calls. As i & 255 goes from 0 to 255, the line changes from 20 ->
        // 460 in y to 275 -> 205, which varies the slope.
        MoveTo(d.dc, 20, 20 + (i & 255));
        LineTo(d.dc, 620, 460 - (i & 255));
        ++i;
    }
    perf::compare(st, {"run:BM_engine_LineTo"});
}

void BM_api_Polyline(benchmark::State& st) {
    Display d;
    for (auto _ : st) Polyline(d.dc, kZigzag, 6);
    perf::compare(st, {"run:BM_engine_Polyline"});
}

void BM_api_Rectangle(benchmark::State& st) {
    Display d;
    HBRUSH b = CreateSolidBrush(kGreen);
    HGDIOBJ old = SelectObject(d.dc, b);
    for (auto _ : st) Rectangle(d.dc, 100, 100, 200, 200);
    SelectObject(d.dc, old);
    DeleteObject(b);
    perf::compare(st, {"run:BM_engine_Rectangle"});
}

void BM_api_Ellipse(benchmark::State& st) {
    Display d;
    HBRUSH b = CreateSolidBrush(kGreen);
    HGDIOBJ old = SelectObject(d.dc, b);
    for (auto _ : st) Ellipse(d.dc, 100, 100, 300, 220);
    SelectObject(d.dc, old);
    DeleteObject(b);
    perf::compare(st, {"run:BM_engine_Ellipse"});
}

void BM_api_Polygon(benchmark::State& st) {
    Display d;
    HBRUSH b = CreateSolidBrush(kRed);
    HGDIOBJ old = SelectObject(d.dc, b);
    // A DC starts in ALTERNATE mode, while the engine run fills with Winding.
    SetPolyFillMode(d.dc, WINDING);
    for (auto _ : st) Polygon(d.dc, kStar, 5);
    SelectObject(d.dc, old);
    DeleteObject(b);
    perf::compare(st, {"run:BM_engine_Polygon"});
}

void BM_api_TextOut(benchmark::State& st) {
    Display d;
    // The default OPAQUE mode would also paint the background behind the text, which the engine
    // run does not ask for.
    SetBkMode(d.dc, TRANSPARENT);
    int y = 0;
    for (auto _ : st) {
        TextOut(d.dc, 0, y, kLine80, 80);
        // Steps down 16 rows a time: 0, 16 up to 448, then 464 wraps to 4, so later rounds start
        // at other heights.
        y = (y + 16) % 460;
    }
    perf::compare(st, {"run:BM_engine_TextOut"});
}

// ---- the same with the engine

void BM_engine_FillRect(benchmark::State& st, int w, int h) {
    Display d;
    raster::Pattern p = d.brush(kRed);
    // The paint keeps a pointer to p, so p has to stay alive through the loop.
    raster::Paint paint{&p, {}, raster::rop2::CopyPen, d.planes};
    const raster::Rect r{0, 0, w, h};
    for (auto _ : st) {
        raster::fill_rect(d.surface(), r, paint, d.view.clip);
        // The engine loops call touch on each pass and the GDI loops do not, so its cost counts on
        // the engine's side.
        perf::touch(d.surface());
    }
}

void BM_engine_PatBlt(benchmark::State& st) {
    Display d;
    raster::Pattern p = d.brush(kRed);
    for (auto _ : st) {
        // 0x5A is pattern XOR target, the ROP3 code inside PATINVERT.
        raster::pat_blt(d.surface(), raster::Rect::from_xywh(10, 10, 500, 400), p, {}, 0x5A,
                        d.view.clip, d.planes);
        perf::touch(d.surface());
    }
}

void BM_engine_BitBlt(benchmark::State& st) {
    Display d;
    raster::BlitOp op;
    op.planes = d.planes;
    int i = 0;
    for (auto _ : st) {
        raster::bit_blt(d.surface(),
                        raster::Rect::from_xywh((i * 37) % 560, (i * 23) % 400, 64, 64),
                        &d.surface(), {300, 200}, op, d.view.clip);
        ++i;
        perf::touch(d.surface());
    }
}

void BM_engine_BitBlt_mono(benchmark::State& st) {
    Display d;
    raster::Surface mono(64, 64, raster::Format::Mono1);
    raster::BlitOp op;
    op.planes = d.planes;
    // The default text and background colours of a DC, mapped once before the loop.
    op.mono_zero = d.pixel(RGB(0, 0, 0));
    op.mono_one = d.pixel(RGB(255, 255, 255));
    int i = 0;
    for (auto _ : st) {
        raster::bit_blt(d.surface(),
                        raster::Rect::from_xywh((i * 37) % 560, (i * 23) % 400, 64, 64), &mono,
                        {0, 0}, op, d.view.clip);
        ++i;
        perf::touch(d.surface());
    }
}

void BM_engine_LineTo(benchmark::State& st) {
    Display d;
    raster::LinePen pen = d.pen(RGB(0, 0, 0));
    int i = 0;
    for (auto _ : st) {
        raster::draw_line(d.surface(), {20, 20 + (i & 255)}, {620, 460 - (i & 255)}, pen,
                          d.view.clip);
        ++i;
        perf::touch(d.surface());
    }
}

void BM_engine_Polyline(benchmark::State& st) {
    Display d;
    raster::LinePen pen = d.pen(RGB(0, 0, 0));
    raster::Point pts[6];
    for (int i = 0; i < 6; ++i) pts[i] = {kZigzag[i].x, kZigzag[i].y};
    for (auto _ : st) {
        raster::draw_polyline(d.surface(), pts, 6, pen, d.view.clip);
        perf::touch(d.surface());
    }
}

// What Rectangle and Ellipse draw with on a fresh DC: a green brush and the black pen.
struct SolidShape {
    // Declared before paint, which stores its address; style in turn points at paint and pen. A
    // copied SolidShape would still point into the original, so use it where it was built.
    raster::Pattern pattern;
    raster::Paint paint;
    raster::LinePen pen;
    raster::ShapeStyle style;
    explicit SolidShape(const Display& d)
        : pattern(d.brush(kGreen)), paint{&pattern, {}, raster::rop2::CopyPen, d.planes},
          pen(d.pen(RGB(0, 0, 0))) {
        style.brush = &paint;
        style.pen = &pen;
    }
};

void BM_engine_Rectangle(benchmark::State& st) {
    Display d;
    SolidShape shape(d);
    for (auto _ : st) {
        // Rect holds edges, not a size, so these are the same four numbers that the GDI run
        // passes.
        raster::draw_rectangle(d.surface(), raster::Rect{100, 100, 200, 200}, shape.style, d.view.clip);
        perf::touch(d.surface());
    }
}

void BM_engine_Ellipse(benchmark::State& st) {
    Display d;
    SolidShape shape(d);
    for (auto _ : st) {
        raster::draw_ellipse(d.surface(), raster::Rect{100, 100, 300, 220}, shape.style, d.view.clip);
        perf::touch(d.surface());
    }
}

void BM_engine_Polygon(benchmark::State& st) {
    Display d;
    raster::Pattern p = d.brush(kRed);
    raster::Paint paint{&p, {}, raster::rop2::CopyPen, d.planes};
    raster::LinePen pen = d.pen(RGB(0, 0, 0));
    raster::Point pts[6];
    for (int i = 0; i < 5; ++i) pts[i] = {kStar[i].x, kStar[i].y};
    // Repeats the first point to close the outline: the fill takes 5 points, the polyline 6.
    pts[5] = pts[0];
    for (auto _ : st) {
        // Fill first, then outline, so that the pen lies on top of the brush.
        raster::fill_polygon(d.surface(), pts, 5, raster::FillRule::Winding, paint, d.view.clip);
        raster::draw_polyline(d.surface(), pts, 6, pen, d.view.clip);
        perf::touch(d.surface());
    }
}

void BM_engine_TextOut(benchmark::State& st) {
    Display d;
    // The font is looked up once, outside the loop, so the lookup is left out of the engine's
    // figure.
    const raster::Font* font = win::gdi::FontOf(win::gdi::SystemFont());
    raster::TextStyle style;
    style.fg = d.pixel(RGB(0, 0, 0));
    int y = 0;
    for (auto _ : st) {
        raster::draw_text(d.surface(), *font, 0, y, kLine80, 80, style, d.view.clip);
        y = (y + 16) % 460;
        perf::touch(d.surface());
    }
}

}  // namespace

#define US ->Unit(benchmark::kMicrosecond)
// The GDI runs are registered ahead of the engine runs, and Google Benchmark by default runs them
// in that order, so a GDI run names a reference that has not been measured yet.
BENCHMARK_CAPTURE(BM_api_FillRect, screen, 640, 480) US;
BENCHMARK_CAPTURE(BM_api_FillRect, 100x100, 100, 100) US;
BENCHMARK(BM_api_PatBlt) US;
BENCHMARK(BM_api_BitBlt) US;
BENCHMARK(BM_api_BitBlt_mono) US;
BENCHMARK(BM_api_LineTo) US;
BENCHMARK(BM_api_Polyline) US;
BENCHMARK(BM_api_Rectangle) US;
BENCHMARK(BM_api_Ellipse) US;
BENCHMARK(BM_api_Polygon) US;
BENCHMARK(BM_api_TextOut) US;
// These capture names must match the strings chosen in BM_api_FillRect.
BENCHMARK_CAPTURE(BM_engine_FillRect, screen, 640, 480) US;
BENCHMARK_CAPTURE(BM_engine_FillRect, 100x100, 100, 100) US;
BENCHMARK(BM_engine_PatBlt) US;
BENCHMARK(BM_engine_BitBlt) US;
BENCHMARK(BM_engine_BitBlt_mono) US;
BENCHMARK(BM_engine_LineTo) US;
BENCHMARK(BM_engine_Polyline) US;
BENCHMARK(BM_engine_Rectangle) US;
BENCHMARK(BM_engine_Ellipse) US;
BENCHMARK(BM_engine_Polygon) US;
BENCHMARK(BM_engine_TextOut) US;
