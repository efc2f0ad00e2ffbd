// What the window layer needs from the graphics layer: micro presentation
// spaces for windows (WinGetPS, WinBeginPaint), raster views of presentation
// spaces and bitmaps for drawing window chrome straight through the engine,
// and the system colours.
//
// A window presentation space draws on the screen surface. Where it may
// draw is asked of the window layer through one registered query: the
// window's rectangle on the screen (its client area, or the whole window
// for a frame) and the screen pixels it may touch (its visible region). The
// answer is cached in the PS and asked again only after the window layer
// calls invalidate_geometry() (any window moved, sized, shown, hidden or
// restacked), so drawing costs one compare of an epoch counter. A paint PS
// is also clipped to the update region captured when painting began.
//
// PM coordinates: (0, 0) is the bottom-left pel of the window's rectangle,
// y grows upward; world (x, y) is device (rect.left + x, rect.bottom - 1 - y).
#pragma once

#include "os2_def.h"
#include "raster/color.h"
#include "raster/font.h"
#include "raster/geometry.h"
#include "raster/region.h"
#include "raster/surface.h"

namespace pm {

struct WindowGeometry {
    raster::Rect rect;       // screen rectangle the PS's world covers
    raster::Region visible;  // screen pixels the PS may touch
};

// Fills `out` for the window (HWND_DESKTOP or 0: the whole screen). Returns
// false for a window that no longer exists (its PS then draws nothing).
using WindowQuery = bool (*)(HWND hwnd, WindowGeometry& out);
// Returns the query it replaces.
WindowQuery set_window_query(WindowQuery query);
// Every window PS re-asks the query before it next draws.
void invalidate_geometry();

// WinGetPS: a cached micro PS with default attributes for the window.
// WinBeginPaint: the same, also clipped to `update` (screen coordinates).
HPS open_window_ps(HWND hwnd, const raster::Region* update = nullptr);
// WinReleasePS / WinEndPaint. Returns false for anything but a window PS.
bool close_window_ps(HPS hps);
// The window of a window PS (0 for other PSs and stale handles).
HWND window_of_ps(HPS hps);

// Where and how a PS draws, in device terms: `rect` is the screen (or
// bitmap) rectangle of its world, `clip` the pixels it may touch (visible
// region, update region and clip region met), never null while it can draw.
struct DeviceView {
    raster::Surface* surface = nullptr;
    raster::Rect rect{};
    const raster::Region* clip = nullptr;
    raster::ColorSpace color_space{};
};
// False for an invalid PS, a PS without a device or a window that is gone.
bool get_device_view(HPS hps, DeviceView& out);

// The device pixel a colour (CLR_ index, negative CLR_ value or SYSCLR_
// value) takes in a PS, through its logical colour table.
raster::Pixel ps_pixel(HPS hps, LONG color);
// The RGB of a colour in a PS (for look code that draws with RGB).
raster::Rgb ps_rgb(HPS hps, LONG color);

// System colours: the window layer's SYSCLR_ values (negative, below
// CLR_NOINDEX's range of CLR_ values: -6 ... -60) and their RGB.
void set_system_color(LONG sysclr, raster::Rgb rgb);
raster::Rgb system_color(LONG sysclr);

// The font a PS draws with at the moment (the default font unless a logical
// font is selected).
raster::Font ps_font(HPS hps);
// PM's default font (the system proportional font).
raster::Font default_font();

// The pixels of a bitmap handle (nullptr for anything else); for bitmap and
// icon controls. Mono1 bitmaps: set bits take the foreground colour.
const raster::Surface* bitmap_surface(HBITMAP hbm);

}  // namespace pm
