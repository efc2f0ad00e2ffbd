// The handle table: every object a Presentation Manager program can hold a
// handle to -- presentation spaces, device contexts, bitmaps, regions,
// logical fonts, and the window layer's windows, message queues, pointers,
// menus and accelerator tables.
//
// It is the shared slot table (desktop/slot_table.h) with generations: a
// handle is a 32-bit value, the slot number (1..65535) in its low 16 bits and
// the slot's generation (1..32767) above them, so a handle kept after its
// object was destroyed (a released presentation space, a deleted bitmap)
// finds nothing, and every call given it does nothing. A null handle is 0.
// Handles are never below 0x10000, so they never collide with the window
// layer's reserved window values (HWND_DESKTOP = 1 ... HWND_BOTTOM = 4).
//
// Each kind is counted while alive, so tests can ask how many presentation
// spaces, bitmaps or windows exist and see leaks. Permanent objects (the
// desktop window, the system pointers) are not counted.
#pragma once

#include <cstdint>
#include <memory>

#include "desktop/slot_table.h"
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
struct Object : desktop::TableObject<Kind> {
    using TableObject::TableObject;
};

// Handles with generations: a handle outlives its object harmlessly.
using HandleTable = desktop::SlotTable<Kind, LHANDLE, true>;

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
