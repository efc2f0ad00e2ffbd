// Pointers: loading from the program's resources, the system pointers, the
// pointer's shape and position, and drawing a pointer as an icon.

#include "gpi_ps.h"
#include "host/machine.h"
#include "win_draw.h"
#include "win_internal.h"

namespace pm::wm {

// Keeps pointer pictures as objects behind HPOINTER handles, made from art, from the built-in
// arrow or from a program resource. Setting a pointer gives P() the address of the shape inside
// its object, so that object must outlive its use on screen, and destroying it first puts the
// arrow in its place. Positions are flipped between PM's bottom-up y and the screen's top-down y
// on the way in and out.
struct PointerObj : Object {
    static constexpr Kind kKind = Kind::Pointer;
    PointerObj() : Object(Kind::Pointer) {}
    desktop::PointerShape shape;
};

namespace {

// The handle last set, or 0 for none. It can go stale, so WinQueryPointer looks it up again before
// returning it.
HPOINTER g_current = 0;

// The hourglass and the text bar of the time.
const char* const kWait[] = {
    "###############", "#.............#", "###############", " #...........# ", "  #.........#  ",
    "   #.#.#.#.#   ", "    #.#.#.#    ", "     #.#.#     ", "      #.#      ", "      #.#      ",
    "     #...#     ", "    #..#..#    ", "   #.......#   ", "  #..#.#.#..#  ", " #.#.#.#.#.#.# ",
    "###############", "#.............#", "###############",
};
const char* const kText[] = {
    "##.##", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..",
    "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "##.##",
};

}  // namespace

PointerObj* PointerOf(HPOINTER h) {
    return lookup<PointerObj>(h);
}

// Draws with (x, y) as the top-left corner, unlike WinDrawPointer. The pitch rounds up to whole
// bytes: a shape 15 wide takes 2 bytes a row. A handle that doesn't resolve draws nothing.
void DrawPointerOn(Canvas& c, HPOINTER h, int x, int y) {
    PointerObj* p = PointerOf(h);
    if (!p) return;
    const desktop::PointerShape& s = p->shape;
    c.image(x, y, s.image.data(), s.width, s.height, (s.width + 7) / 8, look::kBlack, look::kWhite,
            s.mask.data());
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

HPOINTER APIENTRY WinQuerySysPointer(HWND, SHORT id, BOOL) {
    static HPOINTER cache[4] = {};
    int slot = id == SPTR_WAIT ? 1 : id == SPTR_TEXT ? 2 : 0;
    // A cached handle may have been destroyed since, so it must still resolve; otherwise the slot
    // is built again.
    if (cache[slot] && PointerOf(cache[slot])) return cache[slot];
    auto p = std::make_unique<PointerObj>();
    switch (slot) {
        case 1:
            // The row count must match the art array; the hot spot (7, 9) is in columns and rows
            // from the top left.
            p->shape = desktop::pointer_from_art(kWait, 18, 7, 9);
            break;
        case 2:
            p->shape = desktop::pointer_from_art(kText, 15, 2, 7);
            break;
        default:
            p->shape = desktop::arrow_pointer();
            break;
    }
    cache[slot] = handles().add(std::move(p), true);
    return cache[slot];
}

HPOINTER APIENTRY WinLoadPointer(HWND, HMODULE hmod, USHORT id) {
    EnsureStarted();
    if (const PmPointerResource* found = find_pointer(hmod, id)) {
        const PmPointerResource& r = *found;
        auto p = std::make_unique<PointerObj>();
        p->shape = desktop::pointer_from_xbm(r.image.width, r.image.height, r.image.bits,
                                             r.mask.bits, r.hot_x, r.hot_y);
        return handles().add(std::move(p));
    }
    return 0;
}

HPOINTER APIENTRY WinQueryPointer(HWND) {
    if (!PointerOf(g_current)) g_current = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    return g_current;
}

BOOL APIENTRY WinSetPointer(HWND, HPOINTER h) {
    EnsureStarted();
    PointerObj* p = PointerOf(h);
    if (!h) {
        g_current = 0;
        P().set_shape(nullptr);
        return TRUE;
    }
    if (!p) return FALSE;
    // Both tests are needed: after a null set, WinQueryPointer can make the arrow current while
    // P() still has no shape, and the handle test alone would leave it so.
    if (g_current == h && P().shape() == &p->shape) return TRUE;
    g_current = h;
    P().set_shape(&p->shape);
    return TRUE;
}

BOOL APIENTRY WinSetPointerPos(HWND, SHORT x, SHORT y) {
    EnsureStarted();
    // On a screen 480 high, y = 0 becomes row 479.
    int sx = x, sy = M().screen_h - 1 - y;
    host::machine().set_mouse_position(sx, sy);
    P().move_to({sx, sy});
    return TRUE;
}

BOOL APIENTRY WinQueryPointerPos(HWND, PPOINTL p) {
    if (!p) return FALSE;
    raster::Point s = P().position();
    *p = POINTL{s.x, M().screen_h - 1 - s.y};
    return TRUE;
}

BOOL APIENTRY WinShowPointer(HWND, BOOL show) {
    P().show(show != 0);
    return TRUE;
}

BOOL APIENTRY WinDestroyPointer(HPOINTER h) {
    PointerObj* p = PointerOf(h);
    if (!p) return FALSE;
    // P() holds an address inside this object, so it must be moved to the arrow before the handle
    // is destroyed.
    if (P().shape() == &p->shape) {
        P().set_shape(&desktop::arrow_pointer());
        g_current = 0;
    }
    return handles().destroy(h) ? TRUE : FALSE;
}

// A pointer drawn on a presentation space as an icon: its bottom-left pel at
// (x, y) of the PS's world.
BOOL APIENTRY WinDrawPointer(HPS hps, SHORT x, SHORT y, HPOINTER h, USHORT) {
    PointerObj* p = PointerOf(h);
    DeviceView v;
    if (!p || !get_device_view(hps, v) || !v.clip) return FALSE;
    const desktop::PointerShape& s = p->shape;
    // With the bottom at 200, y = 10 and a height of 32, the top row is 158.
    raster::Point at{v.rect.left + x, v.rect.bottom - y - s.height};
    ui::Canvas c(*v.surface, v.color_space, {0, 0}, *v.clip, SysFont());
    c.mono(raster::Rect::from_xywh(at.x, at.y, s.width, s.height), s.image.data(), s.width,
           s.height, (s.width + 7) / 8, look::kBlack, look::kWhite, s.mask.data());
    return TRUE;
}
