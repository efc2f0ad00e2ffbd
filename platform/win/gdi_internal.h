// What the window manager (USER) needs from GDI: display DCs for windows,
// and raster views of DCs and GDI objects so it can draw window chrome
// straight through the engine.
//
// A display DC draws on the screen surface. Where it may draw is asked of
// USER through one registered query: the device position of the DC's
// logical origin (a window's client area, or the whole window) and the
// visible region in screen coordinates. The answer is cached in the DC and
// asked again only after USER calls InvalidateGeometry() (any window moved,
// sized, shown, hidden or restacked), so drawing costs one compare of an
// epoch counter. A paint DC is also clipped to the update region captured
// when painting began.
#pragma once

#include "raster/color.h"
#include "raster/geometry.h"
#include "raster/pattern.h"
#include "raster/region.h"
#include "raster/surface.h"
#include "win_gdi.h"

namespace raster {
class Font;
}

namespace win::gdi {

struct DisplayGeometry {
    raster::Point origin;    // screen position of logical (0, 0)
    raster::Region visible;  // screen pixels the DC may touch
};

// Fills `out` for the window (hwnd null: the whole screen); whole_window
// selects the window's frame rectangle instead of its client area. Returns
// false for a window that no longer exists (the DC then draws nothing).
using GeometryQuery = bool (*)(HWND hwnd, bool whole_window, DisplayGeometry& out);
// Returns the query it replaces.
GeometryQuery SetGeometryQuery(GeometryQuery query);
// Every display DC re-asks the query before it next draws.
void InvalidateGeometry();

// GetDC / GetWindowDC.
HDC CreateDisplayDC(HWND hwnd, bool whole_window);
// BeginPaint: a client-area DC also clipped to `update` (screen coordinates).
HDC CreatePaintDC(HWND hwnd, const raster::Region& update);
// ReleaseDC / EndPaint. Returns false when hdc is not a display DC.
bool ReleaseDisplayDC(HDC hdc);
// The window a display DC belongs to (null for memory DCs).
HWND DCWindow(HDC hdc);

// Where and how a DC draws, in device terms: logical (x, y) is device
// (x + origin.x, y + origin.y) on `surface`; `clip` (device coordinates) is
// the visible region intersected with the DC's clip region, never null.
struct DeviceView {
    raster::Surface* surface = nullptr;
    raster::Point origin{};
    const raster::Region* clip = nullptr;
    raster::ColorSpace color_space{};
};
// False for an invalid DC or a window that is gone.
bool GetDeviceView(HDC hdc, DeviceView& out);

// COLORREF (0x00BBGGRR) <-> engine RGB (0x00RRGGBB).
constexpr raster::Rgb ToRgb(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF FromRgb(raster::Rgb c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The pattern a brush paints with on a device of the given colour space
// (solid colours dithered where the device cannot show them; hatches in
// `text`/`bk` roles as a DC would: hatch lines in the brush colour, the gaps
// in bk_color, or left alone when transparent). False for a null brush or
// an invalid handle.
bool BrushPattern(HBRUSH brush, const raster::ColorSpace& cs, COLORREF bk_color, bool transparent,
                  raster::Pattern& out);
// The engine font behind a font handle (the system font for null or invalid).
const raster::Font* FontOf(HFONT font);
// The stock system font.
HFONT SystemFont();
// A bitmap's pixels (null for an invalid handle).
raster::Surface* BitmapSurface(HBITMAP bitmap);
// The colour space of the display.
raster::ColorSpace DisplayColorSpace();

}  // namespace win::gdi
