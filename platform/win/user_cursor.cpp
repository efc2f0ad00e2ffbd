// Cursors and icons: loading from the program's resources or the stock set,
// the pointer's shape and position, and drawing icons.
#include <algorithm>

#include "gdi_internal.h"
#include "host/machine.h"
#include "kernel_resources.h"
#include "ui/frame_track.h"
#include "user_draw.h"

namespace win::user {

using raster::Rect;

// Holds one of two things: a stock number with the bitmap fields left empty, or stock 0 with h
// rows of pitch bytes in image and mask. Canvas::icon tests stock first, so bitmap data beside a
// nonzero stock would not be drawn.
struct IconObj : Object {
    static constexpr Kind kKind = Kind::Icon;
    IconObj() : Object(Kind::Icon) {}
    int w = 0, h = 0, pitch = 0;
    std::vector<uint8_t> image, mask;  // MSB leftmost, 1 = black / opaque
    int stock = 0;                     // 32512.. for the stock icons, drawn by hand
};

struct CursorObj : Object {
    static constexpr Kind kKind = Kind::Cursor;
    CursorObj() : Object(Kind::Cursor) {}
    desktop::PointerShape shape;
};

namespace {

// 20 rows of 16 columns. The row count and hot spot are not stored here but passed in StockCursor,
// so a change to the art has to be matched there; the same goes for the two shapes below.
const char* const kWait[] = {
    "################", "#..............#", "################", " #............# ", " #..........#.# ",
    "  #..#.#.#.#.#  ", "   #..#.#.#.#   ", "    #..#.#.#    ", "     #..#.#     ", "      #..#      ",
    "      #..#      ", "     #....#     ", "    #..#...#    ", "   #....#...#   ", "  #..#.#.#...#  ",
    " #.#.#.#.#.#..# ", " #............# ", "################", "#..............#", "################",
};
// 7 columns by 15 rows, which puts the hot spot (3, 7) on the middle of the stem.
const char* const kIBeam[] = {
    "###.###", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "...#...",
    "...#...", "...#...", "...#...", "...#...", "...#...", "...#...", "###.###",
};
const char* const kCross[] = {
    "       #       ", "       #       ", "       #       ", "       #       ", "       #       ",
    "       #       ", "       #       ", "###############", "       #       ", "       #       ",
    "       #       ", "       #       ", "       #       ", "       #       ", "       #       ",
};

// Maps a stock number to a slot and builds the shape on first use, so repeated calls give the same
// handle. A number without a case falls to slot 0, the arrow. For example 32644 takes slot 7 and
// gets the left-edge sizing shape.
HCURSOR StockCursor(int id) {
    // One entry for each slot 0 to 8; a further slot needs a longer array.
    static HCURSOR cache[9] = {};
    int slot;
    switch (id) {
        case 32512: slot = 0; break;
        case 32513: slot = 1; break;
        case 32514: slot = 2; break;
        case 32515: slot = 3; break;
        case 32640:
            slot = 4;
            break;  // size (four ways)
        case 32642:
            slot = 5;
            break;  // NW-SE
        case 32643:
            slot = 6;
            break;  // NE-SW
        case 32644:
            slot = 7;
            break;  // W-E
        case 32645:
            slot = 8;
            break;  // N-S
        default: slot = 0; break;
    }
    // The handle is looked up again before reuse, so an entry whose object is gone is rebuilt
    // instead of being handed out dead.
    if (cache[slot] && lookup<CursorObj>(cache[slot])) return cache[slot];
    auto c = std::make_unique<CursorObj>();
    switch (slot) {
        case 1: c->shape = desktop::pointer_from_art(kIBeam, 15, 3, 7); break;
        case 2: c->shape = desktop::pointer_from_art(kWait, 20, 8, 10); break;
        case 3: c->shape = desktop::pointer_from_art(kCross, 15, 7, 7); break;
        case 4:
            c->shape = ui::sizing_pointer(ui::kMoveEdges);
            break;
        case 5:
            c->shape = ui::sizing_pointer(ui::kEdgeTop | ui::kEdgeLeft);
            break;
        case 6:
            c->shape = ui::sizing_pointer(ui::kEdgeTop | ui::kEdgeRight);
            break;
        // One edge stands for the whole axis: the left edge gives the W-E shape, the top edge the
        // N-S one.
        case 7:
            c->shape = ui::sizing_pointer(ui::kEdgeLeft);
            break;
        case 8:
            c->shape = ui::sizing_pointer(ui::kEdgeTop);
            break;
        default: c->shape = desktop::arrow_pointer(); break;
    }
    cache[slot] = add_object<HCURSOR>(std::move(c), true);
    return cache[slot];
}

// The handle last passed to SetCursor, kept even when it names no cursor, because the next call
// must return it.
HCURSOR g_cursor = nullptr;

}  // namespace

// Opposite edges and opposite corners share a shape, since they size along the same line. Other
// hits, such as the caption or the menu bar, get the arrow.
HCURSOR SizingCursorOfHit(int hit) {
    switch (hit) {
        case HTLEFT:
        case HTRIGHT:
            return StockCursor(32644);
        case HTTOP:
        case HTBOTTOM:
            return StockCursor(32645);
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            return StockCursor(32642);
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return StockCursor(32643);
        default:
            return StockCursor(32512);
    }
}

// Draws the icon with its top left at (x, y) in a square of side size. A handle that is not an
// icon draws nothing.
void Canvas::icon(int x, int y, HICON h, int size) {
    IconObj* ic = lookup<IconObj>(h);
    if (!ic) return;
    if (ic->stock) {
        // Stock icons: a round sign with a mark, or the application's plain box.
        int d = size - 2;
        // The coloured disc lies 2 pixels further in and is 4 smaller, which leaves a black ring 2
        // pixels wide. With size 32, d is 30: black spans x+1 to x+31 and the colour x+3 to x+29.
        switch (ic->stock) {
            case 32513:  // hand / stop
                disc(x + 1, y + 1, d, kBlack);
                disc(x + 3, y + 3, d - 4, 0xFF0000);
                text_centered(Rect{x, y, x + size, y + size}, "STOP", kWhite);
                break;
            case 32514:  // question
                disc(x + 1, y + 1, d, kBlack);
                disc(x + 3, y + 3, d - 4, kWhite);
                text_centered(Rect{x, y, x + size, y + size}, "?", kBlack);
                break;
            case 32515:  // exclamation
                disc(x + 1, y + 1, d, kBlack);
                disc(x + 3, y + 3, d - 4, 0xFFFF00);
                text_centered(Rect{x, y, x + size, y + size}, "!", kBlack);
                break;
            case 32516:  // asterisk / information
                disc(x + 1, y + 1, d, kBlack);
                disc(x + 3, y + 3, d - 4, kWhite);
                text_centered(Rect{x, y, x + size, y + size}, "i", 0x0000FF);
                break;
            default:
                fill(Rect{x + 1, y + 1, x + size - 1, y + size - 1}, kWhite);
                frame(Rect{x + 1, y + 1, x + size - 1, y + size - 1}, kBlack);
                fill(Rect{x + 2, y + 2, x + size - 2, y + 6}, kNavy);
                break;
        }
        return;
    }
    // The target square comes from size, while the bitmap's own width, height and pitch describe
    // the source bits.
    mono(Rect{x, y, x + size, y + size}, ic->image.data(), ic->w, ic->h, ic->pitch, kBlack, kWhite,
         ic->mask.data());
}

// Takes screen coordinates: the canvas starts at a zero origin, so a caller with a device context
// adds that context's origin first, as DrawIcon does.
void DrawIconAt(raster::Surface&, const raster::Region& clip, int x, int y, HICON icon, int size) {
    Canvas c({0, 0}, clip);
    c.icon(x, y, icon, size);
}

}  // namespace win::user

using namespace win;
using namespace win::user;

HCURSOR FAR PASCAL LoadCursor(HINSTANCE, LPCSTR name) {
    uintptr_t v = reinterpret_cast<uintptr_t>(name);
    // The pointer's numeric value decides before any resource is searched, so a program's own
    // cursor numbered in this range is not reached. Numbers in the range without a stock shape
    // give the arrow.
    if (v >= 32512 && v <= 32767) return StockCursor(static_cast<int>(v));
    const CursorResource* r = FindCursor(name);
    if (!r) return nullptr;
    // One handle per resource, as the loader shared them.
    static std::vector<std::pair<const CursorResource*, HCURSOR>> loaded;
    // The resource's address is the key, so the same cursor asked for by name or by number yields
    // one handle. A pair whose object is gone is passed over and a new pair is appended.
    for (auto& [res, hc] : loaded)
        if (res == r && lookup<CursorObj>(hc)) return hc;
    auto c = std::make_unique<CursorObj>();
    c->shape = desktop::pointer_from_xbm(r->image.width, r->image.height, r->image.bits,
                                         r->mask.bits, r->hot_x, r->hot_y);
    HCURSOR hc = add_object<HCURSOR>(std::move(c), true);
    loaded.emplace_back(r, hc);
    return hc;
}

HCURSOR FAR PASCAL SetCursor(HCURSOR h) {
    EnsureStarted();
    HCURSOR old = g_cursor;
    CursorObj* c = lookup<CursorObj>(h);
    g_cursor = h;
    // A null or unknown handle passes a null shape, yet is still remembered as the current cursor.
    P().set_shape(c ? &c->shape : nullptr);
    return old;
}

void FAR PASCAL SetCursorPos(int x, int y) {
    EnsureStarted();
    // Keeps the point on the screen: at a width of 640, x = 700 becomes 639 and x = -5 becomes 0.
    x = std::clamp(x, 0, M().screen_w - 1);
    y = std::clamp(y, 0, M().screen_h - 1);
    P().move_to({x, y});
    // The machine's mouse position is set along with the drawn pointer, so that the two agree.
    host::machine().set_mouse_position(x, y);
}

void FAR PASCAL GetCursorPos(LPPOINT p) {
    EnsureStarted();
    if (!p) return;
    raster::Point q = P().position();
    *p = POINT{q.x, q.y};
}

int FAR PASCAL ShowCursor(BOOL show) {
    EnsureStarted();
    return P().show(show != 0);
}

void FAR PASCAL ClipCursor(const RECT FAR*) {}
// LoadCursor gives the same handle to everyone who asks for a cursor, so nothing is freed here;
// freeing it would take the cursor from its other holders.
BOOL FAR PASCAL DestroyCursor(HCURSOR) { return TRUE; }

HICON FAR PASCAL LoadIcon(HINSTANCE, LPCSTR name) {
    uintptr_t v = reinterpret_cast<uintptr_t>(name);
    static std::vector<std::pair<uintptr_t, HICON>> loaded;
    const IconResource* r = nullptr;
    uintptr_t key = v;
    // Only these five numbers are stock icons, a narrower range than LoadCursor's; anything else
    // goes to the resources.
    if (!(v >= 32512 && v <= 32516)) {
        r = FindIcon(name);
        if (!r) return nullptr;
        // Stock numbers and resource addresses share one list, so the key is either the small
        // number or the address.
        key = reinterpret_cast<uintptr_t>(r);
    }
    for (auto& [k, hi] : loaded)
        if (k == key && lookup<IconObj>(hi)) return hi;
    auto ic = std::make_unique<IconObj>();
    if (r) {
        ic->w = r->image.width;
        ic->h = r->image.height;
        // Rows are padded to whole bytes: 32 pixels take 4 bytes, 33 take 5.
        ic->pitch = (ic->w + 7) / 8;
        ic->image = desktop::msb_rows_from_xbm(r->image.bits, ic->w, ic->h);
        // Without a mask each bit is set, which makes the whole icon opaque, white parts included.
        ic->mask = r->mask.bits ? desktop::msb_rows_from_xbm(r->mask.bits, ic->w, ic->h)
                                : std::vector<uint8_t>(ic->image.size(), 0xFF);
    } else {
        ic->stock = static_cast<int>(v);
    }
    HICON hi = add_object<HICON>(std::move(ic), true);
    loaded.emplace_back(key, hi);
    return hi;
}

// Icon handles are shared in the same way as cursor handles, so they stay alive.
BOOL FAR PASCAL DestroyIcon(HICON) { return TRUE; }

BOOL FAR PASCAL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    gdi::DeviceView v;
    // Fails for an unknown device context or one without a clip region; the next test also refuses
    // contexts that do not draw on the screen, such as memory bitmaps.
    if (!gdi::GetDeviceView(hdc, v) || !v.clip) return FALSE;
    if (v.surface != &Screen()) return FALSE;
    // The pointer is taken off the screen before the pixels under it change.
    P().hide();
    DrawIconAt(*v.surface, *v.clip, x + v.origin.x, y + v.origin.y, icon, M().icon);
    return TRUE;
}
