// Cookies for pointers carried in 32-bit message parameters (see win_types.h).
// A table of every pointer ever passed, indexed by cookie, with a map back
// from pointer to cookie so that repeated sends of one buffer reuse its slot.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "win_types.h"

namespace {

struct FarPointers {
    std::vector<const void*> by_cookie{nullptr};
    std::unordered_map<const void*, LONG> by_pointer;
};

FarPointers& table() {
    static FarPointers t;
    return t;
}

}  // namespace

LONG PtrToLParam(const void* p) {
    if (!p) return 0;
    FarPointers& t = table();
    auto it = t.by_pointer.find(p);
    if (it != t.by_pointer.end()) return it->second;
    LONG cookie = static_cast<LONG>(t.by_cookie.size());
    t.by_cookie.push_back(p);
    t.by_pointer.emplace(p, cookie);
    return cookie;
}

void* LParamToPtr(LONG l) {
    FarPointers& t = table();
    if (l <= 0 || static_cast<std::size_t>(l) >= t.by_cookie.size()) return nullptr;
    return const_cast<void*>(t.by_cookie[static_cast<std::size_t>(l)]);
}
