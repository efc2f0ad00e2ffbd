#include "pm_resources.h"

// Programs that carry no resources (tests, small tools) still link: the
// program's own definition replaces this one.
__attribute__((weak)) const PmResourceTable& PmProgramResources() {
    static const PmResourceTable empty;
    return empty;
}

namespace pm {

namespace {
const PmResourceTable* g_override = nullptr;

template <class T>
const T* find_in(const std::vector<T>& list, HMODULE hmod, USHORT id) {
    if (hmod != 0) return nullptr;  // only the program's own resources exist
    for (const T& r : list)
        if (r.id == id) return &r;
    return nullptr;
}
}  // namespace

void override_resources(const PmResourceTable* table) {
    g_override = table;
}

const PmResourceTable& resources() {
    return g_override ? *g_override : PmProgramResources();
}

const PmBitmapResource* find_bitmap(HMODULE hmod, USHORT id) {
    return find_in(resources().bitmaps, hmod, id);
}

const PmPointerResource* find_pointer(HMODULE hmod, USHORT id) {
    return find_in(resources().pointers, hmod, id);
}

}  // namespace pm
