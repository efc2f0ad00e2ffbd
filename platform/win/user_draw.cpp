/*
 * Puts canvases on the shared screen surface, clipped to a window's visible pixels or to a given
 * region; both constructors hide the pointer before anything is drawn. The helpers measure text
 * and fill a control's background around its siblings.
 */
#include "user_draw.h"

#include <memory>

namespace win::user {

using raster::Region;

Canvas::Canvas(Wnd* w, bool whole, const Region* extra)
    : ui::Canvas(Screen(), ScreenCS(), {}, VisibleRegion(w, whole), SysFont(), '&') {
    raster::Rect r = whole ? w->node.frame : w->node.client;
    origin_ = {r.left, r.top};
    if (extra) clip_.intersect(*extra);
    P().hide();
}

Canvas::Canvas(raster::Point origin, const Region& clip)
    : ui::Canvas(Screen(), ScreenCS(), origin, clip, SysFont(), '&') {
    P().hide();
}

void FillParentBackground(Wnd* w, Canvas& c) {
    const desktop::Node& n = w->node;
    Region in(n.client);
    if (n.parent)
        for (const desktop::Node* sib : n.parent->children)
            if (sib != &n && sib->visible) in.subtract(Region(sib->frame));
    // Node rectangles are in screen coordinates, so the siblings are cut out before the shift to
    // canvas coordinates.
    in.translate(-n.client.left, -n.client.top);
    for (const raster::Rect& r : in.rects()) c.fill(r, kWhite);
}

int TextWidth(std::string_view s, bool mnemonics) {
    return ui::text_width(SysFont(), s, mnemonics ? '&' : 0);
}

}  // namespace win::user
