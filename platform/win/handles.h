// The handle table: every object a Windows program can hold a handle to.
//
// A handle is a slot number from 1 to 65535 carried in a pointer type
// (win_types.h). The table is one flat array of 65536 slots, each holding the
// object's kind and a pointer to it, so a lookup is an array index and a
// compare of the kind byte -- no hashing, no locking (programs are single
// threaded). Slot 0 is never used: a null handle finds nothing.
//
// Slots are handed out round-robin, starting after the last one given, so a
// handle that was just freed is not reused at once: a program that uses a
// deleted handle finds an empty slot (or, after 65535 further allocations,
// possibly a new object of some kind, which the kind check then usually
// refuses) rather than the object it deleted.
//
// The table owns its objects. Each kind is counted while alive, so tests can
// ask how many pens, brushes, DCs or windows exist and see leaks. Permanent
// objects (stock objects, the system font) are not counted: a program that
// deletes everything it created is back at zero.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "win_types.h"

namespace win {

enum class Kind : uint8_t {
    Free = 0,
    Pen,
    Brush,
    Font,
    Bitmap,
    Region,
    Palette,
    DC,
    Window,
    Menu,
    Accel,
    Icon,
    Cursor,
    Count
};

// True for the kinds SelectObject/DeleteObject/GetObject accept.
constexpr bool is_gdi_object(Kind k) { return k >= Kind::Pen && k <= Kind::Palette; }

// Base of every object in the table. Derived classes set their kind once.
struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    const Kind kind;
};

// How many objects of each kind are alive (permanent ones excluded).
struct LiveCounts {
    int pens = 0, brushes = 0, fonts = 0, bitmaps = 0, regions = 0, palettes = 0;
    int dcs = 0, windows = 0, menus = 0, accels = 0, icons = 0, cursors = 0;
    int gdi_total() const { return pens + brushes + fonts + bitmaps + regions + palettes; }
};

class HandleTable {
public:
    static constexpr int kSlots = 65536;

    HandleTable();
    ~HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Takes ownership; returns the handle number (1..65535), or 0 when the table is full.
    uint16_t add(std::unique_ptr<Object> obj, bool permanent = false);
    // Removes and returns the object (nullptr for an empty slot or a permanent object).
    std::unique_ptr<Object> remove(uint16_t h);
    // Destroys the object in slot h if there is one and it is not permanent. Returns whether it did.
    bool destroy(uint16_t h) { return remove(h) != nullptr; }

    // The object in slot h if it is of kind k, else nullptr. The hot path.
    Object* get(uint16_t h, Kind k) const {
        const Slot& s = slots_[h];
        return s.kind == k ? s.obj : nullptr;
    }
    // The object in slot h, whatever its kind (nullptr for a free slot).
    Object* get_any(uint16_t h) const { return slots_[h].obj; }
    Kind kind_of(uint16_t h) const { return slots_[h].kind; }
    bool permanent(uint16_t h) const { return slots_[h].permanent; }

    int live(Kind k) const { return counts_[static_cast<int>(k)]; }
    LiveCounts counts() const;

private:
    struct Slot {
        Object* obj = nullptr;
        Kind kind = Kind::Free;
        bool permanent = false;
    };
    std::unique_ptr<Slot[]> slots_;
    std::array<int, static_cast<int>(Kind::Count)> counts_{};
    uint32_t next_ = 1;
    int used_ = 0;
};

// The one table of the process.
HandleTable& handles();

// Handle <-> slot number.
template <class H>
inline uint16_t slot_of(H h) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(h));
}
template <class H>
inline H handle_of(uint16_t slot) {
    return reinterpret_cast<H>(static_cast<uintptr_t>(slot));
}

// Typed lookup: T declares `static constexpr Kind kKind`. A handle outside
// 1..65535 (a garbage value) finds nothing.
template <class T, class H>
inline T* lookup(H h) {
    uintptr_t v = reinterpret_cast<uintptr_t>(h);
    if (v > 0xFFFF) return nullptr;
    return static_cast<T*>(handles().get(static_cast<uint16_t>(v), T::kKind));
}

// Adds a new object and returns its handle in the program's type (null when full).
template <class H, class T>
inline H add_object(std::unique_ptr<T> obj, bool permanent = false) {
    return handle_of<H>(handles().add(std::move(obj), permanent));
}

// Live objects by kind, for tests and leak reports.
inline LiveCounts LiveObjects() { return handles().counts(); }

}  // namespace win
