// Device contexts: memory DCs for normal PSs, the screen's DC, and what
// the device can do (DevQueryCaps), following the machine's display mode.
#include <algorithm>
#include <cstring>

#include "gpi_objects.h"
#include "host/machine.h"

namespace pm::gpi {

// Makes the DC on the first call and hands out that same handle from then on. It doesn't set
// dc->memory as DevOpenDC does, and DevCloseDC destroys only DCs with that flag.
HDC screen_dc() {
    static HDC h = [] {
        auto dc = std::make_unique<DC>();
        return add_object(std::move(dc), /*permanent=*/true);
    }();
    return h;
}

namespace {

// Pels per metre: square pels on every mode but the EGA's 640 x 350.
LONG horizontal_resolution() {
    return 3780;
}
// The EGA value keeps the picture as tall as 480 square pels would be: 3780 * 350 / 480 is about
// 2756, so 350 pels at 2756 per metre and 480 at 3780 both come to 0.127 m.
LONG vertical_resolution() {
    const host::DisplayInfo& d = host::machine().display();
    return d.mode == host::DisplayMode::Ega ? 2756 : 3780;
}

// Works out one capability from the current display mode and the metrics of the proportional
// system font. Nothing is cached, and an index without a case gives 0, so DevQueryCaps can pass on
// whatever range the caller asks for.
LONG caps_value(LONG index) {
    const host::DisplayInfo& d = host::machine().display();
    const raster::Font& f = system_proportional();
    const raster::FontMetrics& m = f.metrics();
    switch (index) {
        case CAPS_FAMILY:
            return 0;
        case CAPS_IO_CAPS:
            return 2;  // input and output
        case CAPS_TECHNOLOGY:
            return CAPS_TECH_RASTER_DISPLAY;
        case CAPS_DRIVER_VERSION:
            return 0x0110;
        case CAPS_WIDTH:
            return d.width;
        case CAPS_HEIGHT:
            return d.height;
        case CAPS_WIDTH_IN_CHARS:
            // Whole characters only: 640 pels at an average width of 6 give 106. A font without a
            // width gives 0 instead of a division by zero.
            return m.ave_char_width > 0 ? d.width / m.ave_char_width : 0;
        case CAPS_HEIGHT_IN_CHARS:
            return m.height > 0 ? d.height / m.height : 0;
        case CAPS_HORIZONTAL_RESOLUTION:
            return horizontal_resolution();
        case CAPS_VERTICAL_RESOLUTION:
            return vertical_resolution();
        case CAPS_CHAR_WIDTH:
        case CAPS_SMALL_CHAR_WIDTH:
        case CAPS_GRAPHICS_CHAR_WIDTH:
            return m.ave_char_width;
        case CAPS_CHAR_HEIGHT:
        case CAPS_SMALL_CHAR_HEIGHT:
        case CAPS_GRAPHICS_CHAR_HEIGHT:
            return m.height;
        case CAPS_COLORS:
            return d.colors;
        case CAPS_COLOR_PLANES:
            return d.planes;
        case CAPS_COLOR_BITCOUNT:
            return d.bits_per_pixel;
        case CAPS_COLOR_TABLE_SUPPORT:
            return CAPS_COLTABL_RGB_8 | CAPS_COLTABL_TRUE_MIX;
        case CAPS_MOUSE_BUTTONS:
            return 2;
        case CAPS_FOREGROUND_MIX_SUPPORT:
            return 0x3F;
        case CAPS_BACKGROUND_MIX_SUPPORT:
            return 0x05;
        case CAPS_VIO_LOADABLE_FONTS:
            return 0;
        case CAPS_WINDOW_BYTE_ALIGNMENT:
            return 1;
        case CAPS_BITMAP_FORMATS:
            return 2;
        case CAPS_RASTER_CAPS:
            return CAPS_RASTER_BITBLT | CAPS_RASTER_BITBLT_SCALING | CAPS_RASTER_SET_PEL |
                   CAPS_RASTER_FONTS;
        case CAPS_MARKER_HEIGHT:
        case CAPS_MARKER_WIDTH:
            // Height and width share one value, so the marker box is square.
            return marker_box();
        case CAPS_DEVICE_FONTS:
            return static_cast<LONG>(raster::font_mapper().public_faces().size());
        case CAPS_GRAPHICS_SUBSET:
            return 3;
        case CAPS_GRAPHICS_VERSION:
            return 1;
        case CAPS_GRAPHICS_VECTOR_SUBSET:
            return 3;
        case CAPS_DEVICE_WINDOWING:
            return 1;
        case CAPS_ADDITIONAL_GRAPHICS:
            return 0;
        case CAPS_PHYS_COLORS:
            return d.colors;
        case CAPS_COLOR_INDEX:
            // The highest colour index, not a count: 16 colours give 15, 256 give 255, and deeper
            // modes stay at 255.
            return d.colors <= 256 ? d.colors - 1 : 255;
        case CAPS_HORIZONTAL_FONT_RES:
            return m.dpi_x;
        case CAPS_VERTICAL_FONT_RES:
            return m.dpi_y;
        case CAPS_DEVICE_FONT_SIM:
            return 0;
        default:
            return 0;
    }
}

}  // namespace
}  // namespace pm::gpi

using pm::gpi::DC;
namespace g = pm::gpi;

// Only the type matters; the other arguments are ignored. The new DC belongs to the caller until
// DevCloseDC.
HDC APIENTRY DevOpenDC(HAB, LONG lType, PSZ, LONG, PDEVOPENDATA, HDC) {
    g::tick();
    if (lType != OD_MEMORY) return 0;  // no printers or metafiles on this machine
    auto dc = std::make_unique<DC>();
    dc->memory = true;
    return pm::add_object(std::move(dc));
}

// Fails with DEV_ERROR, destroying nothing, when the handle gives no DC or the DC isn't a memory
// one.
HMF APIENTRY DevCloseDC(HDC hdc) {
    g::tick();
    DC* dc = pm::lookup<DC>(hdc);
    if (!dc || !dc->memory) return DEV_ERROR;
    // A PS still associated is left without a device (it draws nothing).
    pm::handles().destroy(hdc);
    return DEV_OK;
}

// Checks every argument before writing, so a FALSE return leaves alArray untouched. A count of 0
// succeeds even with a null array. The DC only has to exist: the values come from the display, so
// a memory DC reports the same as the screen's.
BOOL APIENTRY DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray) {
    g::tick();
    if (!pm::lookup<DC>(hdc) || lStart < 0 || lCount < 0 || (lCount > 0 && !alArray)) return FALSE;
    for (LONG i = 0; i < lCount; ++i) alArray[i] = g::caps_value(lStart + i);
    return TRUE;
}
