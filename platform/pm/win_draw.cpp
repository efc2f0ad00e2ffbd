/*
 * Supplies the shared look and the canvases with which the window manager draws its own windows.
 * Look() keeps one toolkit look for the current system font and rebuilds it when that font
 * changes. Both Canvas constructors hide the pointer before any drawing starts.
 */
#include "win_draw.h"

#include <memory>

namespace pm::wm {

using raster::Region;

namespace {
std::unique_ptr<ui::PmLook>& LookSlot() {
    static std::unique_ptr<ui::PmLook> look;
    return look;
}
const raster::Font* g_look_font = nullptr;
}  // namespace

const ui::PmLook& Look() {
    const raster::Font& f = SysFont();
    // Built once per start of the window manager (the font follows the display).
    if (!LookSlot() || g_look_font != &f || LookSlot()->font().glyph_set() != f.glyph_set()) {
        LookSlot() = std::make_unique<ui::PmLook>(f);
        LookSlot()->background = look::kDialog;
        g_look_font = &f;
    }
    return *LookSlot();
}

Canvas::Canvas(Wnd* w, const Region* extra)
    : ui::Canvas(Screen(), ScreenCS(), {w->node.frame.left, w->node.frame.top}, VisibleRegion(w),
                 SysFont(), '~') {
    // Intersecting can only shrink the clip, so extra adds no pixels beyond the window's visible
    // region.
    if (extra) clip_.intersect(*extra);
    P().hide();
}

Canvas::Canvas(raster::Point origin, const Region& clip)
    : ui::Canvas(Screen(), ScreenCS(), origin, clip, SysFont(), '~') {
    P().hide();
}

int TextWidth(std::string_view s, bool mnemonics) {
    return ui::text_width(SysFont(), s, mnemonics ? '~' : 0);
}

}  // namespace pm::wm
