// Stand-in for the personality's one handle table until it lands: the same
// shape (a kind per slot, live counts per kind), only what the window
// manager needs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "os2_def.h"

namespace pm {

// Count stays last, as it sizes the table's array of counters.
enum class Kind : uint8_t { Free = 0, Window, MsgQueue, Pointer, Menu, Accel, Count };

// The virtual destructor lets the table delete objects through this base.
struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    const Kind kind;
};

class HandleTable {
public:
    static constexpr uint32_t kFirst = 16;  // below: HWND_DESKTOP, HWND_TOP, ...
    // Takes ownership and appends, so the first handle is 16. Permanent objects are not counted,
    // and destroy() refuses them.
    LHANDLE add(std::unique_ptr<Object> obj, bool permanent = false) {
        if (slots_.size() < kFirst) slots_.resize(kFirst);
        Kind k = obj->kind;
        slots_.push_back({obj.release(), permanent});
        if (!permanent) ++counts_[static_cast<int>(k)];
        return static_cast<LHANDLE>(slots_.size() - 1);
    }
    bool destroy(LHANDLE h) {
        if (h >= slots_.size() || !slots_[h].obj || slots_[h].permanent) return false;
        --counts_[static_cast<int>(slots_[h].obj->kind)];
        delete slots_[h].obj;
        // The emptied slot is not filled again by add(), so an old handle finds nothing rather
        // than a newer object.
        slots_[h].obj = nullptr;
        return true;
    }
    // A handle of the wrong kind gives null, just like an unknown one.
    Object* get(LHANDLE h, Kind k) const {
        if (h >= slots_.size() || !slots_[h].obj || slots_[h].obj->kind != k) return nullptr;
        return slots_[h].obj;
    }
    int live(Kind k) const { return counts_[static_cast<int>(k)]; }

private:
    struct Slot {
        Object* obj = nullptr;
        bool permanent = false;
    };
    std::vector<Slot> slots_;
    std::array<int, static_cast<int>(Kind::Count)> counts_{};
};

// Not deleted at exit, so it outlives static objects that still use handles.
inline HandleTable& handles() {
    static HandleTable* t = new HandleTable();
    return *t;
}

// The cast relies on T::kKind being the kind that T's objects are created with.
template <class T>
inline T* lookup(LHANDLE h) {
    return static_cast<T*>(handles().get(h, T::kKind));
}

}  // namespace pm
