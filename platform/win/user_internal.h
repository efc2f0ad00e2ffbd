// USER's own objects: window classes, windows, and the services every part
// of USER shares (the desktop, the queue, metrics, the system colours).
//
// A window (Wnd) lives in the handle table; its desktop::Node carries the
// geometry, z-order and update region. USER adds what the Windows
// interface gives a window: class, procedure, style, text, id, menus, the
// window words, and, for controls and dialogs, their own state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/double_click.h"
#include "desktop/kept_screen.h"
#include "desktop/pointer.h"
#include "desktop/queue.h"
#include "handles.h"
#include "raster/color.h"
#include "raster/font.h"
#include "ui/control.h"
#include "ui/frame_track.h"
#include "ui/modal_loop.h"
#include "ui/script_runner.h"
#include "windows.h"

namespace win::user {

// The system's own classes, told apart by kind rather than by name.
enum class Builtin : uint8_t { None, Button, Static, Edit, ListBox, ScrollBar, Dialog };

struct WndClass {
    std::string name;
    Builtin kind = Builtin::None;
    WNDCLASS wc{};
    std::string menu_name;  // copy of lpszMenuName when it is a string
    bool builtin = false;
};

// Per-kind state of a control or dialog.
using Extra = desktop::WindowExtra;

struct Wnd : Object {
    static constexpr Kind kKind = Kind::Window;
    Wnd() : Object(Kind::Window) {}

    HWND hwnd = nullptr;
    desktop::Node node;
    WndClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    std::string text;
    WORD id = 0;
    HINSTANCE instance = nullptr;
    HWND owner = nullptr;
    HMENU menu = nullptr;     // menu bar (top-level windows)
    HMENU sysmenu = nullptr;  // own copy of the system menu, once asked for
    std::vector<uint8_t> words;  // window extra bytes
    bool maximized = false, minimized = false;
    raster::Rect normal_rect{};  // frame before maximising
    desktop::KeptScreen kept_under;  // the screen under a shown CS_SAVEBITS window
    bool destroying = false;
    bool created = false;
    bool in_paint = false;
    bool caption_active = false;
    HWND last_focus = nullptr;  // focus to give back on activation
    raster::Region paint_region;  // the update region taken by BeginPaint (screen)
    int paint_depth = 0;
    // Standard scroll bars (WS_VSCROLL / WS_HSCROLL).
    int vmin = 0, vmax = 100, vpos = 0, hmin = 0, hmax = 100, hpos = 0;
    std::unique_ptr<Extra> extra;
    std::unique_ptr<Extra> dialog;  // dialog manager state (dialog windows)
};

Wnd* W(HWND h);
inline Wnd* W(desktop::Node* n) { return n ? static_cast<Wnd*>(n->user) : nullptr; }
inline HWND H(desktop::Node* n) { return n && n->user ? W(n)->hwnd : nullptr; }

desktop::Desktop& D();
desktop::Queue& Q();
desktop::Pointer& P();
// Tell GDI that display DCs must ask for their geometry again.
void GeometryChanged();
// Set up the desktop on the host screen (idempotent).
void EnsureStarted();
// Drops all windows and state (tests).
void ResetForTests();

// System font and the metrics that follow it.
const raster::Font& SysFont();
struct Metrics {
    int char_w = 8, char_h = 16;  // average width and cell height of the system font
    int du_x = 8;                 // horizontal dialog base unit
    int border = 1, frame = 4, dlgframe = 4;
    int caption = 20, menu = 18;
    int vscroll = 16, hscroll = 16;
    int icon = 32, cursor = 32;
    int screen_w = 640, screen_h = 480;
};
const Metrics& M();

raster::Rgb SysColorRgb(int index);
raster::Pixel SysPixel(int index);
raster::ColorSpace ScreenCS();
raster::Surface& Screen();
void Present();

// Window geometry (screen coordinates).
raster::Rect FrameRect(Wnd* w);
raster::Rect ClientRect(Wnd* w);  // in screen coordinates
// The client area inside a frame, with `menu_rows` rows of menu bar.
raster::Rect ComputeClient(DWORD style, int menu_rows, const raster::Rect& frame);
// The client area a window's frame gives it now (its menu bar wraps to rows).
raster::Rect ClientFor(Wnd* w, const raster::Rect& frame);
// How many rows the window's menu bar takes at a frame width (0: no menu bar).
int MenuBarRows(Wnd* w, int frame_width);
bool HasCaption(DWORD style);
bool IsTopLevel(Wnd* w);
Wnd* TopLevelOf(Wnd* w);

// Messages.
LONG Send(Wnd* w, unsigned msg, WORD wp, LONG lp);
LONG CallProc(Wnd* w, unsigned msg, WORD wp, LONG lp);

// Activation and focus.
void Activate(Wnd* w, bool mouse);
Wnd* FocusWnd();
Wnd* ActiveWnd();

// Painting helpers.
// Fills part of a client area (screen coordinates) with a brush or a system colour index + 1.
void FillWithBrush(Wnd* w, const raster::Region& area, HBRUSH brush);
void DrawFrame(Wnd* w);      // the non-client area, now
// A minimised window whose class has an icon: the icon is drawn in place of
// the window's own painting, which is not asked for (false: paint as usual).
bool PaintIconic(Wnd* w);
void RedrawFrame(Wnd* w);    // mark and draw at the next paint
// Pixels of a whole-window or client canvas (screen coordinates).
raster::Region VisibleRegion(Wnd* w, bool whole);

// Modal state: the innermost modal loop, for the script runner and the robot.
using ModalLoop = ui::ModalLoop<Wnd>;
ModalLoop* CurrentModal();
void PushModal(ModalLoop* m);
void PopModal(ModalLoop* m);

// Called whenever a message loop finds nothing to do; runs the script and
// the dialog robot. Returns true when it produced input or changed state
// (so the caller should look at the queue again) and false when the caller
// should wait for real input.
bool IdleHook();
// Pulls host events into the input queue.
void PumpHost();
// Turns the next host event into input messages; false when there was none.
bool PumpOne();

// Retrieval shared by GetMessage, PeekMessage and the modal loops.
bool FetchMessage(MSG* out, HWND filter, unsigned lo, unsigned hi, bool remove, bool wait);

// Menus (user_menu.cpp, user_menutrack.cpp).
int MenuBarHeight(Wnd* w);
void DrawMenuBarNow(Wnd* w);
bool MenuKey(Wnd* w, unsigned msg, WORD wp, LONG lp);  // Alt/F10/Alt+key handling
void TrackMenuFromMouse(Wnd* w, raster::Point screen_pt, bool sysmenu);
bool MenuLoopActive();
bool SysMenuOpen(Wnd* w);  // the window's system menu is pulled down
// Script: open the bar popup with this text / choose the item. Returns false when not found.
bool ScriptMenu(Wnd* w, const std::vector<std::string>& path, std::string& error);
HMENU SystemMenuOf(Wnd* w);
// Whether the system menu offers the command in the window's state now.
bool SysCommandOffered(Wnd* w, WORD cmd);

// Moving and sizing (user_track.cpp): HTCAPTION moves, a sizing-frame hit
// sizes; from the keyboard a size waits for its first arrow.
void TrackFrame(Wnd* w, int hit, raster::Point start, bool keyboard);
// The smallest and largest frame a track or a script gives the window.
ui::TrackLimits TrackLimitsOf(Wnd* w);
// A top-level window as scripts and the start-up option move and size it.
class WinMainWindow : public ui::MainWindowHost {
  public:
    explicit WinMainWindow(HWND h = nullptr) : h_(h) {}
    bool get(raster::Rect& frame, raster::Rect& client, ui::TrackLimits& limits) override;
    bool restored() override;
    void restore() override { ShowWindow(h_, SW_RESTORE); }
    void maximize() override { ShowWindow(h_, SW_SHOWMAXIMIZED); }
    void place(const raster::Rect& frame) override;

  private:
    HWND h_;
};
// The cursor over a non-client hit: a sizing arrow on the sizing frame.
HCURSOR SizingCursorOfHit(int hit);
void DestroyMenuTree(HMENU m);

// Dialogs.
bool IsDialog(Wnd* w);
// The focus moved to a control (of a dialog, perhaps): the default button follows.
void DialogFocusChanged(Wnd* control);
Wnd* ActiveDialog();
int DialogDefaultId(Wnd* dlg);

// The role a window plays in a dialog: what its class and style make it.
ui::Role RoleOf(Wnd* w);
inline bool IsKind(Wnd* w, Builtin k) { return w && w->cls && w->cls->kind == k; }

// Controls register their classes here.
void RegisterBuiltinClasses();
LONG FAR PASCAL ButtonProc(HWND, unsigned, WORD, LONG);
LONG FAR PASCAL StaticProc(HWND, unsigned, WORD, LONG);
LONG FAR PASCAL EditProc(HWND, unsigned, WORD, LONG);
LONG FAR PASCAL ListBoxProc(HWND, unsigned, WORD, LONG);
LONG FAR PASCAL ScrollBarProc(HWND, unsigned, WORD, LONG);
LONG FAR PASCAL DialogClassProc(HWND, unsigned, WORD, LONG);

// Icons and cursors.
struct IconObj;
void DrawIconAt(raster::Surface& s, const raster::Region& clip, int x, int y, HICON icon, int size);

// Key state (GetKeyState).
void SetKeyDown(int vk, bool down);

}  // namespace win::user
