// The program's dialog templates, menus and accelerator tables, found by number.
#include "win_internal.h"
#include "win_resources_stub.h"

__attribute__((weak)) const PmResourceTable& PmProgramResources() {
    static const PmResourceTable empty;
    return empty;
}

namespace pm::wm {

const PmMenuTemplate* FindMenuTemplate(USHORT id) {
    for (const PmMenuTemplate& t : PmProgramResources().menus)
        if (t.id == id) return &t;
    return nullptr;
}

const PmAccelTable* FindAccelTable(USHORT id) {
    for (const PmAccelTable& t : PmProgramResources().accels)
        if (t.id == id) return &t;
    return nullptr;
}

const PmDialogTemplate* FindDialogTemplate(USHORT id) {
    for (const PmDialogTemplate& t : PmProgramResources().dialogs)
        if (t.id == id) return &t;
    return nullptr;
}

}  // namespace pm::wm
