#include "handles.h"

namespace win {

HandleTable::HandleTable() : slots_(new Slot[kSlots]) {}

HandleTable::~HandleTable() {
    for (int i = 1; i < kSlots; ++i) delete slots_[i].obj;
}

uint16_t HandleTable::add(std::unique_ptr<Object> obj, bool permanent) {
    if (!obj || used_ >= kSlots - 1) return 0;
    // Round-robin from the last slot given; the table is not full, so this ends.
    uint32_t h = next_;
    while (slots_[h].kind != Kind::Free) {
        h = h + 1;
        if (h >= static_cast<uint32_t>(kSlots)) h = 1;
    }
    next_ = h + 1 >= static_cast<uint32_t>(kSlots) ? 1 : h + 1;
    Slot& s = slots_[h];
    s.kind = obj->kind;
    s.permanent = permanent;
    s.obj = obj.release();
    ++used_;
    if (!permanent) ++counts_[static_cast<int>(s.kind)];
    return static_cast<uint16_t>(h);
}

std::unique_ptr<Object> HandleTable::remove(uint16_t h) {
    Slot& s = slots_[h];
    if (h == 0 || s.kind == Kind::Free || s.permanent) return nullptr;
    --counts_[static_cast<int>(s.kind)];
    --used_;
    std::unique_ptr<Object> out(s.obj);
    s = Slot{};
    return out;
}

LiveCounts HandleTable::counts() const {
    auto c = [this](Kind k) { return counts_[static_cast<int>(k)]; };
    LiveCounts o;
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
