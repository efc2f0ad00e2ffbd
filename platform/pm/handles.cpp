#include "handles.h"

#include <utility>

namespace pm {

HandleTable::HandleTable() : slots_(new Slot[kSlots]) {}

HandleTable::~HandleTable() {
    for (int i = 1; i < kSlots; ++i) {
        delete slots_[i].obj;
        slots_[i].obj = nullptr;
    }
}

LHANDLE HandleTable::add(std::unique_ptr<Object> obj, bool permanent) {
    if (!obj || used_ >= kSlots - 1) return 0;
    // Round-robin from the last slot handed out: a freed slot rests as long as possible.
    for (int tries = 0; tries < kSlots; ++tries) {
        uint32_t i = next_;
        next_ = next_ + 1 >= static_cast<uint32_t>(kSlots) ? 1 : next_ + 1;
        Slot& s = slots_[i];
        if (s.obj) continue;
        s.generation = static_cast<uint16_t>(s.generation % 0x7FFF + 1);
        s.handle = (static_cast<LHANDLE>(s.generation) << 16) | i;
        s.kind = obj->kind;
        s.permanent = permanent;
        s.obj = obj.release();
        ++used_;
        if (!permanent) ++counts_[static_cast<int>(s.kind)];
        return s.handle;
    }
    return 0;
}

std::unique_ptr<Object> HandleTable::remove(LHANDLE h) {
    if (h == 0) return nullptr;
    Slot& s = slots_[h & 0xFFFF];
    if (s.handle != h || !s.obj || s.permanent) return nullptr;
    std::unique_ptr<Object> obj(s.obj);
    --counts_[static_cast<int>(s.kind)];
    --used_;
    s.obj = nullptr;
    s.handle = 0;
    s.kind = Kind::Free;
    return obj;
}

int HandleTable::live_total() const {
    int n = 0;
    for (int c : counts_) n += c;
    return n;
}

HandleTable& handles() {
    static HandleTable table;
    return table;
}

}  // namespace pm
