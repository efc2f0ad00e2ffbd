// The slot table under both personalities' handle tables: every object a
// program can hold a handle to, owned by one flat array of 65536 slots.
//
// A slot holds the object's kind, a pointer to it and the handle it was
// given, so a lookup is an array index and a compare of the kind byte -- no
// hashing, no locking (programs are single threaded). Slot 0 is never used:
// a null handle finds nothing. Slots are handed out round-robin, starting
// after the last one given, so a freed slot rests as long as possible before
// it is used again.
//
// With generations (kGenerations), a handle is the slot number in its low 16
// bits and the slot's generation (1..32767) above them; the generation moves
// on each time the slot is given out, and a lookup also compares the whole
// handle, so a handle kept after its object was destroyed never finds the
// slot's next object. Without, a handle is the slot number itself.
//
// Each kind is counted while alive, so tests can see leaks. Permanent
// objects (stock objects, system pointers, the desktop) are not counted and
// cannot be removed. The personality supplies its own Kind enumeration (with
// Free = 0 and Count last) and derives its objects from TableObject<Kind>.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace desktop {

// Base of every object in a table. Derived classes set their kind once.
template <class Kind>
struct TableObject {
    explicit TableObject(Kind k) : kind(k) {}
    virtual ~TableObject() = default;
    TableObject(const TableObject&) = delete;
    TableObject& operator=(const TableObject&) = delete;
    const Kind kind;
};

template <class Kind, class Handle, bool kGenerations>
class SlotTable {
  public:
    using Object = TableObject<Kind>;
    static constexpr int kSlots = 65536;

    SlotTable() : slots_(new Slot[kSlots]) {}
    // An object's destructor may destroy others by handle: those already
    // gone are found empty, not deleted twice.
    ~SlotTable() {
        for (int i = 1; i < kSlots; ++i) {
            delete slots_[i].obj;
            slots_[i].obj = nullptr;
        }
    }
    SlotTable(const SlotTable&) = delete;
    SlotTable& operator=(const SlotTable&) = delete;

    // Takes ownership; returns the new handle, or 0 when the table is full.
    Handle add(std::unique_ptr<Object> obj, bool permanent = false) {
        if (!obj || used_ >= kSlots - 1) return 0;
        // The table is not full, so this ends.
        uint32_t i = next_;
        while (slots_[i].obj) i = i + 1 >= static_cast<uint32_t>(kSlots) ? 1 : i + 1;
        next_ = i + 1 >= static_cast<uint32_t>(kSlots) ? 1 : i + 1;
        Slot& s = slots_[i];
        if constexpr (kGenerations) {
            s.generation = static_cast<uint16_t>(s.generation % 0x7FFF + 1);
            s.handle = static_cast<Handle>((static_cast<uint32_t>(s.generation) << 16) | i);
        } else {
            s.handle = static_cast<Handle>(i);
        }
        s.kind = obj->kind;
        s.permanent = permanent;
        s.obj = obj.release();
        ++used_;
        if (!permanent) ++counts_[static_cast<int>(s.kind)];
        return s.handle;
    }

    // Removes and returns the object (nullptr for a stale handle or a permanent object).
    std::unique_ptr<Object> remove(Handle h) {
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
    // Destroys the object if there is one and it is not permanent. Returns whether it did.
    bool destroy(Handle h) { return remove(h) != nullptr; }

    // The object behind h if it is of kind k, else nullptr. The hot path.
    Object* get(Handle h, Kind k) const {
        const Slot& s = slots_[h & 0xFFFF];
        if constexpr (kGenerations)
            return (s.handle == h && s.kind == k) ? s.obj : nullptr;
        else
            return s.kind == k ? s.obj : nullptr;
    }
    // The object behind h, whatever its kind (nullptr for a stale or null handle).
    Object* get_any(Handle h) const {
        const Slot& s = slots_[h & 0xFFFF];
        return s.handle == h ? s.obj : nullptr;
    }
    Kind kind_of(Handle h) const {
        const Slot& s = slots_[h & 0xFFFF];
        return s.handle == h ? s.kind : Kind::Free;
    }
    bool permanent(Handle h) const {
        const Slot& s = slots_[h & 0xFFFF];
        return s.handle == h && s.permanent;
    }

    // Live objects of a kind (permanent ones excluded), and of all kinds.
    int live(Kind k) const { return counts_[static_cast<int>(k)]; }
    int live_total() const {
        int n = 0;
        for (int c : counts_) n += c;
        return n;
    }

  private:
    struct Slot {
        Object* obj = nullptr;
        Handle handle = 0;  // 0 while free
        uint16_t generation = 0;
        Kind kind = Kind::Free;
        bool permanent = false;
    };
    std::unique_ptr<Slot[]> slots_;
    std::array<int, static_cast<int>(Kind::Count)> counts_{};
    uint32_t next_ = 1;
    int used_ = 0;
};

}  // namespace desktop
