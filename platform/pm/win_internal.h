// The window manager's own objects and the services its parts share.
//
// A window (Wnd) lives in the personality's handle table; its desktop::Node
// carries the geometry, z-order and update region in screen coordinates
// (y down, half-open). A PM window has no non-client area of its own: a
// frame is a window whose children are the frame controls (system menu,
// title bar, min/max buttons, menu bar) and the client, so every node's
// client rectangle equals its frame rectangle.
//
// Coordinates. Programs see PM's: a window's origin is its bottom-left
// corner, y grows upwards, a RECTL's right and top lie just outside. The
// conversion happens here, once per call: a window-local PM point (x, y)
// is the screen pixel (left + x, bottom - 1 - y), a RECTL (xl, yb, xr, yt)
// the screen rectangle [left + xl, left + xr) x [bottom - yt, bottom - yb).
// A window's position is relative to its parent's bottom-left corner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/kept_screen.h"
#include "desktop/pointer.h"
#include "desktop/queue.h"
#include "handles.h"
#include "os2.h"
#include "pm_resources.h"
#include "raster/font.h"
#include "raster/region.h"
#include "ui/frame_track.h"
#include "ui/menu.h"
#include "ui/modal_loop.h"
#include "ui/script_runner.h"

namespace pm::wm {

struct WndClass {
    std::string name;
    PFNWP proc = nullptr;
    ULONG style = 0;
    USHORT words = 0;
    bool builtin = false;
};

// Per-kind state of a frame, menu, dialog or control.
using Extra = desktop::WindowExtra;

struct Wnd : Object {
    static constexpr Kind kKind = Kind::Window;
    Wnd() : Object(Kind::Window) {}

    HWND hwnd = 0;
    desktop::Node node;
    WndClass* cls = nullptr;
    PFNWP proc = nullptr;
    ULONG style = 0;
    std::string text;
    USHORT id = 0;
    HWND owner = 0;
    std::vector<uint8_t> words;  // the program's window words (QWS_USER ...)
    bool destroying = false;
    bool created = false;
    raster::Region paint_region;  // what WinBeginPaint took (screen)
    int paint_depth = 0;
    std::unique_ptr<Extra> extra;    // frame, menu or control state
    std::unique_ptr<Extra> dialog;   // dialog manager state (dialog frames)
    desktop::KeptScreen kept_under;  // WS_SAVEBITS: the screen under it while it shows
};

Wnd* W(HWND h);
inline Wnd* W(desktop::Node* n) {
    return n ? static_cast<Wnd*>(n->user) : nullptr;
}
inline HWND H(const desktop::Node* n) {
    return n && n->user ? static_cast<Wnd*>(n->user)->hwnd : 0;
}
// The node of a window, the desktop's root for HWND_DESKTOP; null for a bad handle.
desktop::Node* NodeOf(HWND h);
bool IsDesktop(HWND h);

desktop::Desktop& D();
desktop::Queue& Q();
desktop::Pointer& P();
void EnsureStarted();
void ResetForTests();
int LiveWindows();

// System font and the metrics that follow the display mode.
const raster::Font& SysFont();
struct Metrics {
    int screen_w = 640, screen_h = 480;
    int char_w = 8, char_h = 16;  // average width and cell height of the system font
    int du_x = 2, du_y = 2;       // dialog unit in pels, times 4 / times 8: see DialogUnits
    int border = 1;               // thin border
    int dlgframe = 4, sizeframe = 4;
    int titlebar = 20;  // title bar height (the min/max buttons are as tall)
    int menu = 20;      // SV_CYMENU: menu bar height
    int icon = 32, pointer = 32;
    int vscroll = 16, hscroll = 16;
};
const Metrics& M();
// Dialog units to pels.
int DuX(int du);
int DuY(int du);

raster::ColorSpace ScreenCS();
raster::Surface& Screen();
void Present();

// ---- Coordinates --------------------------------------------------------------

// A window-local PM rectangle / point on the screen, and back.
raster::Rect RectToScreen(const desktop::Node& n, const RECTL& r);
RECTL RectToPm(const desktop::Node& n, const raster::Rect& r);
raster::Point PointToScreen(const desktop::Node& n, LONG x, LONG y);
POINTL PointToPm(const desktop::Node& n, raster::Point p);
// The screen rectangle of a window placed at (x, y, cx, cy) in its parent.
raster::Rect PlaceInParent(const desktop::Node& parent, int x, int y, int cx, int cy);

// ---- Windows --------------------------------------------------------------------

MRESULT Send(Wnd* w, USHORT msg, MPARAM mp1, MPARAM mp2);
Wnd* Parent(Wnd* w);   // null for top-level windows
Wnd* FrameOf(Wnd* w);  // the top-level window holding w
Wnd* Child(Wnd* w, USHORT id);
WndClass* FindClass(PCSZ name);
// Changes a window's screen rectangle, sending WM_SIZE / WM_MOVE as PM does.
void SetRect(Wnd* w, const raster::Rect& r);
// Puts a freshly attached node at the back of its siblings (template order).
void SendToBack(Wnd* w);
void Activate(Wnd* w);
Wnd* ActiveFrame();
Wnd* FocusWnd();
void SetFocusTo(Wnd* w);
void RegisterBuiltinClasses();

// The built-in classes' procedures.
MRESULT EXPENTRY FrameProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY TitleBarProc(HWND, USHORT, MPARAM, MPARAM);
MRESULT EXPENTRY MenuProc(HWND, USHORT, MPARAM, MPARAM);

// ---- Frames -------------------------------------------------------------------

struct FrameData : Extra {
    ULONG fcf = 0;
    HACCEL accel = 0;
    HPOINTER icon = 0;
    bool maximized = false, minimized = false;
    bool active = false;
    raster::Rect normal{};
    HWND last_focus = 0;  // the focus when the frame was last deactivated
};
FrameData* FrameDataOf(Wnd* w);
bool IsFrame(Wnd* w);
// Creates the frame controls the flags ask for (menus from resource `res`).
void CreateFrameControls(Wnd* frame, ULONG fcf, USHORT res);
// Places the frame controls and the client inside the frame's rectangle.
void FormatFrame(Wnd* frame);
int FrameBorder(Wnd* frame);
void MaximizeFrame(Wnd* frame);
void MinimizeFrame(Wnd* frame);
void RestoreFrame(Wnd* frame);
// Moving and sizing (win_track.cpp): the edges to track (all four move; 0
// from the keyboard: a size that waits for its first arrow).
void TrackFrame(Wnd* frame, unsigned edges, raster::Point start, bool keyboard);
bool FrameSizes(Wnd* frame);  // it has a sizing border
// The smallest and largest frame a track or a script gives the frame.
ui::TrackLimits TrackLimitsOf(Wnd* frame);
// Whether the system menu offers the command in the frame's state now.
bool SysCommandOffered(Wnd* frame, USHORT cmd);
// A system-menu pull-down's items enabled as the frame's state allows.
void OfferSysCommands(Wnd* pulldown);
// A frame as scripts and the start-up option move and size it.
class PmMainWindow : public ui::MainWindowHost {
  public:
    explicit PmMainWindow(HWND h = 0) : h_(h) {}
    bool get(raster::Rect& frame, raster::Rect& client, ui::TrackLimits& limits) override;
    bool restored() override;
    void restore() override { WinSetWindowPos(h_, 0, 0, 0, 0, 0, SWP_RESTORE); }
    void maximize() override { WinSetWindowPos(h_, 0, 0, 0, 0, 0, SWP_MAXIMIZE); }
    void place(const raster::Rect& frame) override;

  private:
    HWND h_;
};
// The main frame's first show: the restored size and state --main-window asks for.
void PlaceMainAsAsked(Wnd* frame);
bool& MainPlaced();  // it has been done since the desktop started

// ---- Messages -----------------------------------------------------------------

// Retrieval shared by WinGetMsg, WinPeekMsg and the modal loops.
bool FetchMessage(QMSG* out, HWND filter, USHORT lo, USHORT hi, bool remove, bool wait);
void PostQuit();
bool PumpOne();
void ResetMessageState();
// Accelerators: turns a WM_CHAR into the command of a frame's table.
bool TranslateAccel(HACCEL haccel, HWND frame, QMSG* msg);

// Modal loops, innermost first, for the script runner and the robot.
using ModalLoop = ui::ModalLoop<Wnd>;
ModalLoop* CurrentModal();
void PushModal(ModalLoop* m);
void PopModal(ModalLoop* m);

// Runs the script and the robot when a loop finds nothing to do; true when
// it produced input or changed state.
bool IdleHook();

// ---- Painting -----------------------------------------------------------------

raster::Region VisibleRegion(Wnd* w);
// What the window manager's own windows do for WM_PAINT: take (and validate)
// the update region, to draw it straight through the engine.
raster::Region TakeUpdate(Wnd* w);
// Tells window presentation spaces that windows moved, sized, showed or restacked.
void GeometryChanged();
// Asks a window to paint what is invalid, now.
void PaintNow(Wnd* w);

// ---- Menus ----------------------------------------------------------------------

struct MenuItemData {
    std::string text;  // with '~' and an optional '\t' part
    USHORT id = 0;
    USHORT style = MIS_TEXT;
    USHORT attr = 0;
    HWND submenu = 0;
    ULONG handle = 0;
    raster::Rect rect{};  // laid out, local to the menu window (y down)
};
struct MenuData : Extra {
    std::vector<MenuItemData> items;
    bool bar = false;          // an action bar (horizontal) rather than a pull-down
    int selected = -1;         // the item whose submenu is pulled down / which is highlighted
    HWND shown_submenu = 0;    // the pull-down showing now
    HWND parent_menu = 0;      // for a pull-down: the menu holding it
    desktop::SavedBits saved;  // screen under a pull-down while it shows
    bool up = false;           // a pull-down on the screen
    ~MenuData() override;
};
// Private message of menu windows: start tracking at item mp1 (the script's `menu`).
constexpr USHORT kMenuTrack = 0x0FF0;
int MenuItemAt(Wnd* menu, raster::Point screen_pt);
// Highlights one row of a pull-down (-1: none).
void HiliteRow(Wnd* pulldown, int row);
MenuData* MenuDataOf(Wnd* w);
HWND CreateMenuFromTemplate(const PmMenuTemplate& t, HWND owner, HWND parent, USHORT id);
HWND CreateSystemMenu(Wnd* frame);
HWND CreateMinMax(Wnd* frame);
// Pulls the pull-down of item `index` down / closes whatever is down.
void OpenSubmenu(Wnd* menu, int index);
void CloseSubmenus(Wnd* menu);
void ShowPulldown(Wnd* menu, bool show);
int MenuBarHeight();
// How many rows an action bar takes at a width (its items wrap).
int MenuBarRows(Wnd* bar, int width);
// Sends an item's command to the menu's owner as a choice.
void ChooseItem(Wnd* menu, const MenuItemData& item, bool mouse);
// The items as the shared menu layout and tracker see them: attributes in
// the low half of the flag word, styles above.
const ui::MenuBits& PmMenuBits();
ui::Menu PmSharedMenu(const MenuData* md);
void LayoutMenu(Wnd* menu);
// The menu loop: tracks the bar from the keyboard or a click until a choice or Escape.
void TrackMenu(Wnd* bar, int start_index, bool from_mouse);
bool MenuLoopActive();
// Texts as shown: no '~', no '\t' part.
std::string StripMnemonic(const std::string& s);
char MnemonicOf(const std::string& s);
bool ScriptMenu(Wnd* frame, const std::vector<std::string>& path, std::string& error);

// ---- Dialogs -------------------------------------------------------------------

bool IsDialog(Wnd* w);
Wnd* ActiveDialog();
USHORT DialogDefaultId(Wnd* dlg);
USHORT DialogId(Wnd* dlg);
// Where the focus goes when a frame is activated and nothing inside it had it:
// a dialog's control (the one it had, else the first tab stop), the client.
Wnd* FocusOnActivation(Wnd* frame);

// ---- Resources ------------------------------------------------------------------

const PmMenuTemplate* FindMenuTemplate(USHORT id);
const PmAccelTable* FindAccelTable(USHORT id);
const PmDialogTemplate* FindDialogTemplate(USHORT id);

}  // namespace pm::wm
