// The handle table: every object a Windows program can hold a handle to.
//
// It is the shared slot table (desktop/slot_table.h) without generations: a
// handle is a slot number from 1 to 65535 carried in a pointer type
// (win_types.h). Slots are handed out round-robin, so a handle that was just
// freed is not reused at once: a program that uses a deleted handle finds an
// empty slot (or, after 65535 further allocations, possibly a new object of
// some kind, which the kind check then usually refuses) rather than the
// object it deleted.
//
// Each kind is counted while alive, so tests can ask how many pens, brushes,
// DCs or windows exist and see leaks. Permanent objects (stock objects, the
// system font) are not counted: a program that deletes everything it
// created is back at zero.
#pragma once

#include <cstdint>
#include <memory>

#include "desktop/slot_table.h"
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
struct Object : desktop::TableObject<Kind> {
    using TableObject::TableObject;
};

// How many objects of each kind are alive (permanent ones excluded).
struct LiveCounts {
    int pens = 0, brushes = 0, fonts = 0, bitmaps = 0, regions = 0, palettes = 0;
    int dcs = 0, windows = 0, menus = 0, accels = 0, icons = 0, cursors = 0;
    int gdi_total() const { return pens + brushes + fonts + bitmaps + regions + palettes; }
};

// Handles are slot numbers (1..65535), without generations.
using HandleTable = desktop::SlotTable<Kind, uint16_t, false>;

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
LiveCounts LiveObjects();

}  // namespace win
