// Finding the program's resources by name or number.
//
// The loaders take the LPCSTR the program passes: either a name (matched
// without regard to case) or MAKEINTRESOURCE(n), a small integer carried in
// the pointer, optionally written "#n" as a string. Each returns the
// resource of ProgramResources() or nullptr when there is none.
#pragma once

#include "win_resources.h"

namespace win {

// A program-side resource name, decoded.
struct ResourceKey {
    const char* name = nullptr;  // null when numbered
    int number = 0;
    static ResourceKey from(LPCSTR p);
    bool matches(const ResourceId& id) const;
};

const MenuResource* FindMenu(LPCSTR name);
const AccelResource* FindAccelerators(LPCSTR name);
const DialogResource* FindDialog(LPCSTR name);
const BitmapResource* FindBitmap(LPCSTR name);
const IconResource* FindIcon(LPCSTR name);
const CursorResource* FindCursor(LPCSTR name);
const char* FindString(int id);

// Resources replaced for tests; null restores ProgramResources().
void OverrideResources(const ResourceTable* table);
const ResourceTable& Resources();

}  // namespace win
