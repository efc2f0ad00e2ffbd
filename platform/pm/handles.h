// The handle table: every object a Presentation Manager program can hold a
// handle to -- presentation spaces, device contexts, bitmaps, regions,
// logical fonts, and the window layer's windows, message queues, pointers,
// menus and accelerator tables.
//
// A handle is a 32-bit value: the slot number (1..65535) in its low 16 bits
// and the slot's generation (1..32767) above them. The table is one flat
// array of slots, each holding the object's kind, its generation and a
// pointer to it, so a lookup is an index, a compare of the whole handle and
// a compare of the kind byte: no hashing, no locking (programs are single
// threaded). A slot's generation moves on each time the slot is freed, so a
// handle kept after its object was destroyed (a released presentation
// space, a deleted bitmap) never finds the slot's next object: it finds
// nothing, and every call given it does nothing. A null handle is 0 and finds
// nothing. Handles are never below 0x10000, so they never collide with the
// window layer's reserved window values (HWND_DESKTOP = 1 ... HWND_BOTTOM = 4).
//
// The table owns its objects. Each kind is counted while alive, so tests can
// ask how many presentation spaces, bitmaps or windows exist and see leaks.
// Permanent objects (the desktop window, the system pointers) are not counted.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "os2_def.h"

namespace pm {

enum class Kind : uint8_t {
    Free = 0,
    PS,
    DC,
    Bitmap,
    Region,
    LogFont,
    Window,
    MsgQueue,
    Pointer,
    Menu,
    Accel,
    Anchor,
    Count
};

// Base of every object in the table. Derived classes set their kind once.
struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    const Kind kind;
};

class HandleTable {
  public:
    static constexpr int kSlots = 65536;

    HandleTable();
    ~HandleTable();
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;

    // Takes ownership; returns the new handle, or 0 when the table is full.
    LHANDLE add(std::unique_ptr<Object> obj, bool permanent = false);
    // Removes and returns the object (nullptr for a stale handle or a permanent object).
    std::unique_ptr<Object> remove(LHANDLE h);
    // Destroys the object if there is one and it is not permanent. Returns whether it did.
    bool destroy(LHANDLE h) { return remove(h) != nullptr; }

    // The object behind h if it is of kind k, else nullptr. The hot path.
    Object* get(LHANDLE h, Kind k) const {
        const Slot& s = slots_[h & 0xFFFF];
        return (s.handle == h && s.kind == k) ? s.obj : nullptr;
    }
    // The object behind h, whatever its kind (nullptr for a stale or null handle).
    Object* get_any(LHANDLE h) const {
        const Slot& s = slots_[h & 0xFFFF];
        return s.handle == h ? s.obj : nullptr;
    }
    Kind kind_of(LHANDLE h) const {
        const Slot& s = slots_[h & 0xFFFF];
        return s.handle == h ? s.kind : Kind::Free;
    }

    // Live objects of a kind (permanent ones excluded).
    int live(Kind k) const { return counts_[static_cast<int>(k)]; }
    int live_total() const;

  private:
    struct Slot {
        Object* obj = nullptr;
        LHANDLE handle = 0;  // 0 while free
        uint16_t generation = 0;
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

// Typed lookup: T declares `static constexpr Kind kKind`.
template <class T>
inline T* lookup(LHANDLE h) {
    return static_cast<T*>(handles().get(h, T::kKind));
}

// Adds a new object and returns its handle (0 when the table is full).
template <class T>
inline LHANDLE add_object(std::unique_ptr<T> obj, bool permanent = false) {
    return handles().add(std::move(obj), permanent);
}

// Live objects of one kind, for tests and leak reports.
inline int live_objects(Kind k) {
    return handles().live(k);
}

}  // namespace pm
