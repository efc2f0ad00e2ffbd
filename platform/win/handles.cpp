/*
 * Owns the process's single handle table, created on the first call to handles(), and reads the
 * per-kind live counts from it.
 */
#include "handles.h"

namespace win {

LiveCounts LiveObjects() {
    const HandleTable& t = handles();
    auto c = [&t](Kind k) { return t.live(k); };
    LiveCounts o;
    // A new Kind needs a field in LiveCounts and a line here, or its leaks go unreported.
    o.pens = c(Kind::Pen);
    o.brushes = c(Kind::Brush);
    o.fonts = c(Kind::Font);
    o.bitmaps = c(Kind::Bitmap);
    o.regions = c(Kind::Region);
    o.palettes = c(Kind::Palette);
    o.dcs = c(Kind::DC);
    o.windows = c(Kind::Window);
    o.menus = c(Kind::Menu);
    o.accels = c(Kind::Accel);
    o.icons = c(Kind::Icon);
    o.cursors = c(Kind::Cursor);
    return o;
}

HandleTable& handles() {
    // Never destroyed: objects may still be released from static destructors.
    static HandleTable* table = new HandleTable();
    return *table;
}

}  // namespace win
