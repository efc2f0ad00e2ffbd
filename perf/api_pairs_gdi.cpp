// The GDI side of the pairs (api_pairs.h), on a display DC, in red: the
// outlines with a red pen and no brush, the fills with a red brush and no
// pen (which takes a pel off the box's right and bottom).
#include "api_pairs.h"
#include "win/gdi_internal.h"
#include "win_gdi.h"

namespace perf::pairs {

namespace {

struct Dc {
    HDC dc = win::gdi::CreateDisplayDC(nullptr, false);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    explicit Dc(bool fill) {
        SelectObject(dc, fill ? GetStockObject(NULL_PEN) : (HGDIOBJ)pen);
        SelectObject(dc, fill ? (HGDIOBJ)brush : GetStockObject(NULL_BRUSH));
    }
    // A hatch brush of the pen's colour instead of the solid one, the
    // ground between its lines left alone as GPI's patterns leave it.
    void hatch(int style) {
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        DeleteObject(brush);
        brush = CreateHatchBrush(style, RGB(255, 0, 0));
        SelectObject(dc, brush);
        SetBkMode(dc, TRANSPARENT);
    }
    ~Dc() {
        SelectClipRgn(dc, nullptr);
        SetBkMode(dc, OPAQUE);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        SetPolyFillMode(dc, ALTERNATE);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(brush);
        win::gdi::ReleaseDisplayDC(dc);
    }
};

// A blank 64 x 64 monochrome bitmap in a memory DC.
struct Mono {
    HDC dc;
    HBITMAP bm = CreateBitmap(64, 64, 1, 1, nullptr);
    HGDIOBJ old;
    explicit Mono(HDC screen) : dc(CreateCompatibleDC(screen)), old(SelectObject(dc, bm)) {}
    ~Mono() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bm);
    }
};

// The Ellipse of the box a full arc of half axes (a, b) round (320, 239) fills.
Draw ellipse(int a, int b, bool fill) {
    auto d = std::make_shared<Dc>(fill);
    const int l = 320 - a, t = 239 - b, r = 320 + a + 1 + fill, bo = 239 + b + 1 + fill;
    return [d, l, t, r, bo] { Ellipse(d->dc, l, t, r, bo); };
}

}  // namespace

Draw gdi_figure(const std::string& name) {
    if (name == "circle100") return ellipse(100, 100, false);
    if (name == "fcircle100") return ellipse(100, 100, true);
    if (name == "ellipse2x1") return ellipse(120, 60, false);
    if (name == "fellipse1x2") return ellipse(55, 110, true);
    if (name == "box400x200") {
        auto d = std::make_shared<Dc>(true);
        return [d] { Rectangle(d->dc, 120, 140, 521, 341); };
    }
    if (name == "blt64") {
        auto d = std::make_shared<Dc>(false);
        return [d] { BitBlt(d->dc, 100, 100, 64, 64, d->dc, 0, 0, SRCCOPY); };
    }
    if (name == "line600") {
        auto d = std::make_shared<Dc>(false);
        return [d] {
            MoveTo(d->dc, 20, 40);
            LineTo(d->dc, 620, 40);  // the end is left out
        };
    }
    if (name == "polyline") {
        auto d = std::make_shared<Dc>(false);
        return [d] {
            static const POINT p[6] = {{100, 100}, {300, 60},  {500, 200},
                                       {330, 350}, {140, 250}, {100, 100}};
            Polyline(d->dc, p, 6);
        };
    }
    if (name == "polyline_ties") {
        auto d = std::make_shared<Dc>(false);
        return [d] {
            static const POINT p[5] = {{100, 100}, {300, 200}, {400, 400}, {200, 300}, {100, 100}};
            Polyline(d->dc, p, 5);
        };
    }
    if (name == "star_winding") {
        auto d = std::make_shared<Dc>(true);
        SetPolyFillMode(d->dc, WINDING);
        return [d] {
            static const POINT p[5] = {{300, 100}, {241, 281}, {395, 169}, {205, 169}, {359, 281}};
            Polygon(d->dc, p, 5);
        };
    }
    if (name == "partial_arc") {
        auto d = std::make_shared<Dc>(false);
        return [d] { Arc(d->dc, 220, 139, 421, 340, 421, 239, 320, 139); };
    }
    if (name == "pattern_box") {
        auto d = std::make_shared<Dc>(true);
        d->hatch(HS_BDIAGONAL);
        return [d] { Rectangle(d->dc, 120, 140, 521, 341); };
    }
    if (name == "patblt" || name == "patblt_hatch") {
        auto d = std::make_shared<Dc>(true);
        if (name == "patblt_hatch") d->hatch(HS_BDIAGONAL);
        return [d] { PatBlt(d->dc, 100, 100, 200, 164, PATCOPY); };
    }
    if (name == "stretch2x") {
        auto d = std::make_shared<Dc>(false);
        return [d] { StretchBlt(d->dc, 200, 100, 128, 128, d->dc, 0, 0, 64, 64, SRCCOPY); };
    }
    if (name == "mono64") {
        auto d = std::make_shared<Dc>(false);
        auto m = std::make_shared<Mono>(d->dc);
        SetTextColor(d->dc, RGB(255, 255, 255));
        SetBkColor(d->dc, RGB(0, 0, 0));
        return [d, m] { BitBlt(d->dc, 100, 100, 64, 64, m->dc, 0, 0, SRCCOPY); };
    }
    if (name == "text80" || name == "text80_opaque") {
        auto d = std::make_shared<Dc>(false);
        TEXTMETRIC tm;
        GetTextMetrics(d->dc, &tm);
        SetBkMode(d->dc, name == "text80" ? TRANSPARENT : OPAQUE);
        SetBkColor(d->dc, RGB(255, 255, 255));
        const int top = 279 - tm.tmAscent + 1;  // the baseline on the ascent's row
        return [d, top] { TextOut(d->dc, 0, top, kSentence, 80); };
    }
    if (name == "clip_fcircle100") {
        auto d = std::make_shared<Dc>(true);
        IntersectClipRect(d->dc, 250, 150, 400, 300);
        return [d] { Ellipse(d->dc, 220, 139, 422, 341); };
    }
    return {};
}

}  // namespace perf::pairs
