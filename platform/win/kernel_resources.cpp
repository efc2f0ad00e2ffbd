/*
 * Turns the name or number a program passes into a pointer to one of its resources. Each typed
 * Find function hands one list of the current table to a shared linear search, which decodes the
 * name once and returns the first entry that matches. The table is chosen afresh on every call, so
 * an override takes effect at once. Results point into the table itself and last only as long as
 * it does.
 */
#include "kernel_resources.h"

#include <strings.h>

#include <cstdint>
#include <cstdlib>

#include "win_kernel.h"

// Programs that carry no resources (tests, small tools) still link: the
// program's own definition replaces this one.
__attribute__((weak)) const ResourceTable& ProgramResources() {
    static const ResourceTable empty;
    return empty;
}

namespace win {

namespace {
const ResourceTable* g_override = nullptr;

template <class T>
const T* find_in(const std::vector<T>& list, LPCSTR name) {
    ResourceKey key = ResourceKey::from(name);
    // A null name decodes to number 0 and ends here, as do "#0" and "#abc", for which atoi gives
    // 0.
    if (!key.name && key.number == 0) return nullptr;
    for (const T& r : list)
        if (key.matches(r.id)) return &r;
    return nullptr;
}
}  // namespace

ResourceKey ResourceKey::from(LPCSTR p) {
    ResourceKey k;
    uintptr_t v = reinterpret_cast<uintptr_t>(p);
    // Values up to 0xFFFF are numbers, not addresses, so this test must come before p[0] is read.
    if (v <= 0xFFFF) {
        k.number = static_cast<int>(v);
        return k;
    }
    if (p[0] == '#') {
        k.number = std::atoi(p + 1);
        return k;
    }
    k.name = p;
    return k;
}

bool ResourceKey::matches(const ResourceId& id) const {
    // Names match only names and numbers only numbers: the string "5" without a # does not find
    // resource number 5.
    if (name) return id.name && strcasecmp(name, id.name) == 0;
    return !id.name && id.number == number;
}

void OverrideResources(const ResourceTable* table) { g_override = table; }
const ResourceTable& Resources() { return g_override ? *g_override : ProgramResources(); }

const MenuResource* FindMenu(LPCSTR name) { return find_in(Resources().menus, name); }
const AccelResource* FindAccelerators(LPCSTR name) { return find_in(Resources().accelerators, name); }
const DialogResource* FindDialog(LPCSTR name) { return find_in(Resources().dialogs, name); }
const BitmapResource* FindBitmap(LPCSTR name) { return find_in(Resources().bitmaps, name); }
const IconResource* FindIcon(LPCSTR name) { return find_in(Resources().icons, name); }
const CursorResource* FindCursor(LPCSTR name) { return find_in(Resources().cursors, name); }

const char* FindString(int id) {
    for (const StringResource& s : Resources().strings)
        if (s.id == id) return s.text;
    return nullptr;
}

}  // namespace win

int FAR PASCAL LoadString(HINSTANCE, unsigned wID, LPSTR lpBuffer, int nBufferMax) {
    if (!lpBuffer || nBufferMax <= 0) return 0;
    const char* s = win::FindString(static_cast<int>(wID));
    if (!s) {
        lpBuffer[0] = 0;
        return 0;
    }
    int n = 0;
    // One place is kept for the terminator: with nBufferMax 4, "Hello" is stored as "Hel" and 3 is
    // returned.
    while (s[n] && n < nBufferMax - 1) {
        lpBuffer[n] = s[n];
        ++n;
    }
    lpBuffer[n] = 0;
    return n;
}
