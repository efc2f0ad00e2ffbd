// The program's dialog templates, menus and accelerator tables, found by number.
#include "win_internal.h"

namespace pm::wm {

namespace {
template <class T>
const T* FindIn(const std::vector<T>& list, USHORT id) {
    for (const T& r : list)
        if (r.id == id) return &r;
    return nullptr;
}
}  // namespace

const PmMenuTemplate* FindMenuTemplate(USHORT id) {
    return FindIn(resources().menus, id);
}
const PmAccelTable* FindAccelTable(USHORT id) {
    return FindIn(resources().accels, id);
}
const PmDialogTemplate* FindDialogTemplate(USHORT id) {
    return FindIn(resources().dialogs, id);
}

}  // namespace pm::wm
