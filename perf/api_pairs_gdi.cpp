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
    ~Dc() {
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(pen);
        DeleteObject(brush);
        win::gdi::ReleaseDisplayDC(dc);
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
    return {};
}

}  // namespace perf::pairs
