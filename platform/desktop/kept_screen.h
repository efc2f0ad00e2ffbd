// The screen under a top-level window, kept while the window shows and put
// back when it goes, so that what the windows below drew stays as it was
// and is not repainted. The bits go back only while the window has kept its
// frame, no other window in front of it (pull-downs included) covers any of
// it, and none of the others has moved, changed size, or been shown or
// hidden since they were taken; otherwise what lies below is repainted as
// usual.
#pragma once

#include <vector>

#include "desktop.h"
#include "pointer.h"

namespace desktop {

struct KeptScreen {
    SavedBits bits;
    std::vector<Placed> layout;  // every other window, when the bits were taken
    void clear() { *this = {}; }
};

// Takes the screen under a top-level window about to show into `kept`
// (the pointer taken off the screen first).
void keep_screen_under(const Desktop& d, const Node& n, Pointer& p, KeptScreen& kept);

// Hides a shown window, its kept screen (then cleared) put back where it
// still may be; true when it was (the caller then shows the screen).
bool hide_restoring(Desktop& d, Node& n, Pointer& p, KeptScreen& kept);

}  // namespace desktop
