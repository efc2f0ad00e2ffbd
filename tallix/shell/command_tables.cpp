// The tables command handling runs from: the family routines, the "All"
// lists and the logical colour table every test draws with.
#include "shell/tallix.h"
#include "tests/families.h"

const FAMILYROUTINE FamilyTable[NUM_FAMILIES] = {
    BlitTests,       // 0 BitBlt
    CurveTests,      // 1 Curves
    LineTests,       // 2 Lines
    PolygonTests,    // 3 Polygons
    RectangleTests,  // 4 Rectangles
    TextTests,       // 5 Text
    MiscTests,       // 6 Misc
    InterfaceTests,  // 7 User Interface
    ClipTests,       // 8 Clipping
};

// Text runs in its own order, not in the order of its menu.
static const SHORT BitBltAll[] = {16, 32, 48, 80, 0};
static const SHORT CurvesAll[] = {17, 33, 49, 65, 0};
static const SHORT LinesAll[] = {18, 34, 50, 66, 0};
static const SHORT PolygonsAll[] = {19, 35, 0};
static const SHORT RectanglesAll[] = {20, 36, 52, 0};
static const SHORT TextAll[] = {21, 37, 53, 69, 85, 0};
static const SHORT MiscAll[] = {22, 38, 54, 70, 0};
static const SHORT InterfaceAll[] = {23, 39, 55, 71, 87, 0};
static const SHORT ClippingAll[] = {24, 40, 0};

const SHORT* AllList(USHORT command) {
    switch (command) {
        case 96:
            return BitBltAll;
        case 81:
            return CurvesAll;
        case 82:
            return LinesAll;
        case 51:
            return PolygonsAll;
        case 68:
            return RectanglesAll;
        case 101:
            return TextAll;
        case 86:
            return MiscAll;
        case 103:
            return InterfaceAll;
        case 56:
            return ClippingAll;
        default:
            return nullptr;
    }
}

// RGB: red in bits 16-23, green 8-15, blue 0-7. Index 0 is the background.
LONG ColourTable[COLOUR_ENTRIES] = {
    0xFFFFFF, 0x0015FF, 0xFF0015, 0xFF15FF, 0x15FF00, 0x15FFFF, 0xFFFF15, 0x000000,
    0x252525, 0x000065, 0x650000, 0x650065, 0x006500, 0x006565, 0x956500, 0x656565,
};
LONG ColourCount = COLOUR_ENTRIES;
