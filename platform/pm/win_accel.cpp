// Accelerator tables: loaded from the program's resources, attached to a
// frame, and consulted as each keystroke is taken from the queue.
//
// An entry matches a WM_CHAR that goes down (not a release) when its key
// matches -- a character (AF_CHAR, letters without regard to case, since
// Shift is in the character) or a virtual key (AF_VIRTUALKEY) -- and the
// Ctrl, Alt and (for virtual keys) Shift states are the entry's. The message
// becomes the entry's WM_COMMAND (WM_SYSCOMMAND, WM_HELP) to the frame.
#include <cctype>

#include "win_internal.h"

namespace pm::wm {

struct AccelObj : Object {
    static constexpr Kind kKind = Kind::Accel;
    AccelObj() : Object(Kind::Accel) {}
    std::vector<ACCEL> entries;
};

bool TranslateAccel(HACCEL h, HWND frame, QMSG* q) {
    AccelObj* a = lookup<AccelObj>(h);
    if (!a || !q || q->msg != WM_CHAR) return false;
    USHORT fs = SHORT1FROMMP(q->mp1);
    if (fs & KC_KEYUP) return false;
    USHORT ch = SHORT1FROMMP(q->mp2), vk = SHORT2FROMMP(q->mp2);
    bool ctrl = fs & KC_CTRL, alt = fs & KC_ALT, shift = fs & KC_SHIFT;
    for (const ACCEL& e : a->entries) {
        if (((e.fs & AF_CONTROL) != 0) != ctrl || ((e.fs & AF_ALT) != 0) != alt) continue;
        bool hit = false;
        if (e.fs & AF_VIRTUALKEY) {
            hit = (fs & KC_VIRTUALKEY) && vk == e.key && ((e.fs & AF_SHIFT) != 0) == shift;
        } else if ((fs & KC_CHAR) || ctrl || alt) {
            hit = ch && std::tolower(ch) == std::tolower(e.key);
        }
        if (!hit) continue;
        q->hwnd = frame;
        q->msg = (e.fs & AF_SYSCOMMAND) ? WM_SYSCOMMAND : (e.fs & AF_HELP) ? WM_HELP : WM_COMMAND;
        q->mp1 = MPFROMSHORT(e.cmd);
        q->mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
        return true;
    }
    return false;
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

HACCEL APIENTRY WinLoadAccelTable(HAB, HMODULE, USHORT id) {
    const PmAccelTable* t = FindAccelTable(id);
    if (!t) return 0;
    auto a = std::make_unique<AccelObj>();
    a->entries = t->entries;
    return handles().add(std::move(a));
}

BOOL APIENTRY WinSetAccelTable(HAB, HACCEL h, HWND frame) {
    Wnd* f = W(frame);
    FrameData* fd = f ? FrameDataOf(f) : nullptr;
    if (!fd) return FALSE;
    fd->accel = h;
    return TRUE;
}

HACCEL APIENTRY WinQueryAccelTable(HAB, HWND frame) {
    Wnd* f = W(frame);
    FrameData* fd = f ? FrameDataOf(f) : nullptr;
    return fd ? fd->accel : 0;
}

BOOL APIENTRY WinTranslateAccel(HAB, HWND h, HACCEL a, PQMSG q) {
    Wnd* f = FrameOf(W(h));
    return TranslateAccel(a, f ? f->hwnd : h, q) ? TRUE : FALSE;
}

BOOL APIENTRY WinDestroyAccelTable(HACCEL h) {
    if (!lookup<AccelObj>(h)) return FALSE;
    return handles().destroy(h) ? TRUE : FALSE;
}
