// The GPI gallery: the drawing calls of the Presentation Manager
// personality on one screen, through a window PS covering the headless
// machine's screen, saved as PNG for a reviewer to hold against what the
// calls promise. Tiles, left to right and top to bottom: the colour table,
// boxes square and rounded, the pattern symbols, full arcs under the four
// arc transforms, partial arcs, splines and fillets, areas in alternate and
// winding mode, wide lines as stroked paths, markers, text (default and
// private fonts, mixed logical fonts, back mix, increments, greyed text), a
// monochrome bitmap in PS colours and stretched, images, lines under a
// circular clip path and a four-rectangle clip region.
//
//   gpi_gallery OUT.png [machine options, e.g. --display=svga]
// This program has its own main (it starts the machine itself).
#define PM_KEEP_MAIN

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/machine.h"
#include "os2.h"
#include "pm/gpi_ps.h"
#include "pm/pm_resources.h"

namespace {

// Draws a fixed set of GPI scenes into one presentation space and saves the screen as a PNG. main
// parses the machine options, starts the machine without a window, installs the resource table and
// hands a window PS to draw, which works through twelve tiles; the screenshot comes after the PS
// is closed. The tiles share that PS, so colour, pattern, mix, arc parameters and current position
// carry over from one to the next unless they are set again. Coordinates start at the lower left,
// with y growing upwards.
const unsigned char kLogo[8 * 16] = {
    0xFF, 0xFF, 0x01, 0x80, 0xFD, 0xBF, 0x05, 0xA0, 0xF5, 0xAF, 0x15, 0xA8, 0xD5, 0xAB, 0x55, 0xAA,
    0x55, 0xAA, 0xD5, 0xAB, 0x15, 0xA8, 0xF5, 0xAF, 0x05, 0xA0, 0xFD, 0xBF, 0x01, 0x80, 0xFF, 0xFF};
const PmResourceTable kResources = [] {
    PmResourceTable t;
    // Id 500 must match the one draw passes to GpiLoadBitmap. A 16 x 16 monochrome image takes 16
    // rows of 2 bytes, which are the 32 bytes given; the rest of the array is zero.
    t.bitmaps.push_back({500, {16, 16, kLogo}, nullptr});
    return t;
}();

// The position in the array is the colour number, because draw loads the table from index 0.
// Values are 0xRRGGBB, so colour 2 is 0xFF0015 and the background, colour 0, is white.
const LONG kColourTable[16] = {0xFFFFFF, 0x0015FF, 0xFF0015, 0xFF15FF, 0x15FF00, 0x15FFFF,
                               0xFFFF15, 0x000000, 0x252525, 0x000065, 0x650000, 0x650065,
                               0x006500, 0x006565, 0x956500, 0x656565};

// Tile (col, row) of a 4 x 3 grid, row 0 at the top; returns its lower-left corner.
POINTL tile(int col, int row, int w, int h) {
    // Rows count downwards while y grows upwards, so row r begins r + 1 tile heights below the
    // top. On a 640 x 480 screen tile(1, 0) is {160, 320}. Division drops remainders, which leaves
    // any spare pels at the right and bottom edges.
    return {col * (w / 4), h - (row + 1) * (h / 3)};
}

// Leaves the colour black and the current position after the text, so code that draws after a
// label must set both for itself.
void label(HPS hps, POINTL at, const char* text) {
    GpiSetColor(hps, CLR_BLACK);
    GpiCharStringAt(hps, &at, static_cast<LONG>(std::strlen(text)), (PCH)text);
}

// o is moved to the lower-left corner of each tile in turn and everything is placed from it.
// Offsets written as plain numbers stay the same on any screen, while those built from tw and th
// follow its size; at 640 x 480 both are 160.
void draw(HPS hps, int w, int h) {
    // Loaded before the erase, because GpiErase clears to the background colour and should find it
    // in this table.
    GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, 0, 16, const_cast<PLONG>(kColourTable));
    GpiErase(hps);
    const int tw = w / 4, th = h / 3;

    // Colour table.
    POINTL o = tile(0, 0, w, h);
    for (int i = 0; i < 16; ++i) {
        // b is computed from a, so a has to come first in the declaration. Colour 5 falls in
        // column 1 of the second row from the bottom: a is {o.x + 42, o.y + 54} and b is {o.x +
        // 70, o.y + 78}.
        POINTL a{o.x + 8 + (i % 4) * 34, o.y + 24 + (i / 4) * 30}, b{a.x + 28, a.y + 24};
        GpiSetColor(hps, i);
        GpiSetCurrentPosition(hps, &a);
        GpiBox(hps, DRO_OUTLINEFILL, &b, 0, 0);
    }
    label(hps, {o.x + 8, o.y + 6}, "colour table");

    // Boxes: shrinking square and rounded, outline and fill.
    o = tile(1, 0, w, h);
    for (int k = 0; k < 6; ++k) {
        // Each box moves in by 6 pels on every side. At k = 5 the left box runs from o.x + 38 to
        // o.x + 40, so one more step would turn its corners inside out.
        POINTL a{o.x + 8 + k * 6, o.y + 30 + k * 6}, b{o.x + 70 - k * 6, o.y + th - 10 - k * 6};
        // Alternating colours keep each nested fill visible against the one around it.
        GpiSetColor(hps, k % 2 ? 9 : 8);
        GpiSetCurrentPosition(hps, &a);
        GpiBox(hps, DRO_OUTLINEFILL, &b, 0, 0);
        POINTL c{o.x + 80 + k * 6, o.y + 30 + k * 6},
            d{o.x + tw - 8 - k * 6, o.y + th - 10 - k * 6};
        GpiSetCurrentPosition(hps, &c);
        // The corner ellipse shrinks along with the box, from 30 x 20 at k = 0 to 10 x 5 at k = 5,
        // so both axes stay positive.
        GpiBox(hps, DRO_OUTLINEFILL, &d, 30 - k * 4, 20 - k * 3);
    }
    GpiSetColor(hps, 6);
    GpiSetMix(hps, FM_XOR);
    POINTL xa{o.x + 20, o.y + 20}, xb{o.x + tw - 20, o.y + 60};
    GpiSetCurrentPosition(hps, &xa);
    GpiBox(hps, DRO_OUTLINE, &xb, 0, 0);  // a rubber band in exclusive-or
    // Without this the label and the later tiles would be combined with the screen by
    // exclusive-or.
    GpiSetMix(hps, FM_OVERPAINT);
    label(hps, {o.x + 8, o.y + 6}, "boxes");

    // Patterns 0..17.
    o = tile(2, 0, w, h);
    // The gaps of a pattern are painted only when the background mix is overpaint; colour 6 then
    // shows between the pattern's set pels.
    GpiSetBackMix(hps, BM_OVERPAINT);
    GpiSetBackColor(hps, 6);
    for (int s = 0; s < 18; ++s) {
        // Symbol 7 goes to column 1, row 1, that is o.x + 31, o.y + 70.
        POINTL a{o.x + 6 + (s % 6) * 25, o.y + 30 + (s / 6) * 40}, b{a.x + 20, a.y + 34};
        GpiSetColor(hps, 8);
        GpiSetPattern(hps, s);
        GpiSetCurrentPosition(hps, &a);
        GpiBox(hps, DRO_FILL, &b, 0, 0);
    }
    GpiSetPattern(hps, PATSYM_DEFAULT);
    // Text and patterned fills drawn later should leave what lies between their pels untouched.
    GpiSetBackMix(hps, BM_LEAVEALONE);
    GpiSetBackColor(hps, CLR_DEFAULT);
    label(hps, {o.x + 8, o.y + 6}, "patterns");

    // Full arcs under the four transforms, outlined and filled.
    o = tile(3, 0, w, h);
    // The fields are p, q, r, s, giving x' = p*x + r*y and y' = s*x + q*y. So {2, 1, 0, 0} doubles
    // the width, and {2, -2, -2, 0} shears the circle by x' = 2x - 2y, y' = -2y.
    const ARCPARAMS arcs[4] = {{1, 1, 0, 0}, {2, 1, 0, 0}, {1, 2, 0, 0}, {2, -2, -2, 0}};
    for (int i = 0; i < 4; ++i) {
        GpiSetArcParams(hps, const_cast<PARCPARAMS>(&arcs[i]));
        POINTL c{o.x + 40 + (i % 2) * 80, o.y + 50 + (i / 2) * 60};
        GpiSetCurrentPosition(hps, &c);
        GpiSetColor(hps, 4);
        // The multiplier is a fixed-point number that scales the arc parameters. Filling at 10 and
        // outlining at 16 leaves a gap between the two; under {2, 1, 0, 0} the outline has half
        // axes of 32 and 16.
        GpiFullArc(hps, DRO_FILL, MAKEFIXED(10, 0));
        GpiSetColor(hps, 2);
        GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(16, 0));
    }
    ARCPARAMS unit{1, 1, 0, 0};
    // The partial arcs below use their multiplier as a radius, which holds only with the unit
    // circle in force.
    GpiSetArcParams(hps, &unit);
    label(hps, {o.x + 8, o.y + 6}, "full arcs");

    // Partial arcs: eight pieces of rings, each joined to the centre.
    o = tile(0, 1, w, h);
    POINTL c{o.x + tw / 2, o.y + th / 2 + 8};
    GpiSetColor(hps, 2);
    // Radii 15, 30, 45 and 60, each with arcs starting at 0, 90, 180 and 270 degrees and sweeping
    // 45.
    for (int m = 15; m <= 60; m += 15)
        for (int j = 0; j < 8; j += 2) {
            // GpiPartialArc first draws a line from the current position to the start of the arc.
            // Going back to the centre each time makes that line a spoke instead of a link from
            // the previous arc.
            GpiSetCurrentPosition(hps, &c);
            GpiPartialArc(hps, &c, MAKEFIXED(m, 0), MAKEFIXED(45 * j, 0), MAKEFIXED(45, 0));
        }
    // Point arcs through three marked points: a circle the long way round,
    // and under a wide arc shape.
    GpiSetColor(hps, 4);
    const POINTL pa[2][3] = {
        {{o.x + 14, o.y + 50}, {o.x + 30, o.y + 34}, {o.x + 34, o.y + 60}},
        {{o.x + tw - 60, o.y + 36}, {o.x + tw - 35, o.y + 50}, {o.x + tw - 10, o.y + 36}}};
    const ARCPARAMS shapes[2] = {{1, 1, 0, 0}, {2, 1, 0, 0}};
    for (int i = 0; i < 2; ++i) {
        GpiSetArcParams(hps, const_cast<PARCPARAMS>(&shapes[i]));
        GpiSetCurrentPosition(hps, const_cast<PPOINTL>(&pa[i][0]));
        // GpiPointArc takes its first point from the current position, so only the second and
        // third are passed.
        POINTL rest[2] = {pa[i][1], pa[i][2]};
        GpiPointArc(hps, rest);
        GpiPolyMarker(hps, 3, const_cast<PPOINTL>(pa[i]));
    }
    // The circular clip path in the last tile also needs the unit circle.
    GpiSetArcParams(hps, &unit);
    label(hps, {o.x + 8, o.y + 6}, "partial arcs");

    // Splines and a fillet.
    o = tile(1, 1, w, h);
    GpiSetColor(hps, 1);
    POINTL s0{o.x + 10, o.y + 110};
    POINTL sp[6] = {{o.x + 40, o.y + 150},  {o.x + 70, o.y + 70},  {o.x + 100, o.y + 110},
                    {o.x + 120, o.y + 140}, {o.x + 140, o.y + 80}, {o.x + 150, o.y + 110}};
    GpiSetCurrentPosition(hps, &s0);
    // Every three points make one curve: two controls and an end. The second curve starts where
    // the first stops, at {o.x + 100, o.y + 110}.
    GpiPolySpline(hps, 6, sp);
    GpiSetColor(hps, 15);
    POINTL f0{o.x + 10, o.y + 30};
    POINTL fp[4] = {
        {o.x + 60, o.y + 80}, {o.x + 90, o.y + 24}, {o.x + 130, o.y + 80}, {o.x + 150, o.y + 30}};
    GpiSetLineType(hps, LINETYPE_DOT);
    GpiSetCurrentPosition(hps, &f0);
    GpiPolyLine(hps, 4, fp);  // the control polygon, dotted
    GpiSetLineType(hps, LINETYPE_SOLID);
    GpiSetColor(hps, 2);
    // GpiPolyLine left the position at the last control point, so the fillet has to be sent back
    // to the same start.
    GpiSetCurrentPosition(hps, &f0);
    // The curve begins at f0, ends at the last point and touches each inner line of the polygon at
    // its midpoint, the first of them at {o.x + 75, o.y + 52}.
    GpiPolyFillet(hps, 4, fp);
    label(hps, {o.x + 8, o.y + 6}, "spline, fillet");

    // Areas: the bow-tie alternate, the overlapping polygon winding.
    o = tile(2, 1, w, h);
    GpiSetColor(hps, 2);
    GpiSetPattern(hps, PATSYM_DENSE6);
    POINTL bow[5] = {{o.x + 70, o.y + 30},
                     {o.x + 10, o.y + th - 10},
                     {o.x + 70, o.y + th - 10},
                     {o.x + 10, o.y + 30},
                     {o.x + 70, o.y + 30}};
    GpiBeginArea(hps, BA_ALTERNATE | BA_BOUNDARY);
    GpiMove(hps, &bow[0]);
    // The four points after the start end with a copy of bow[0], which closes the figure. The
    // outline crosses itself once, leaving two lobes.
    GpiPolyLine(hps, 4, bow + 1);
    GpiEndArea(hps);
    // With a 160 x 160 tile, aw is 74, ah is 120 and t3 is 40.
    const int ax = o.x + 80, aw = tw - 86, ay = o.y + 30, ah = th - 40, t3 = ah / 3;
    POINTL wind[10] = {{ax + aw, ay + t3},
                       {ax, ay + t3},
                       {ax + aw / 2, ay + ah},
                       {ax + aw, ay + t3},
                       {ax + 2 * (aw / 3), ay + t3},
                       {ax + aw, ay},
                       {ax, ay},
                       {ax + aw / 2, ay + ah / 2},
                       {ax + 2 * (aw / 3), ay + t3},
                       {ax + aw, ay + t3}};
    // Winding mode fills wherever the outline's net turn count is not zero, so parts wound twice
    // in one direction are filled too, where alternate mode would leave holes.
    GpiBeginArea(hps, BA_WINDING | BA_BOUNDARY);
    GpiMove(hps, &wind[0]);
    GpiPolyLine(hps, 9, wind + 1);
    GpiEndArea(hps);
    GpiSetPattern(hps, PATSYM_DEFAULT);
    label(hps, {o.x + 8, o.y + 6}, "areas");

    // Wide lines: one-line paths stroked at 3, 5, 10, 20, solid and DENSE3.
    o = tile(3, 1, w, h);
    const LONG widths[4] = {3, 5, 10, 20};
    for (int i = 0; i < 8; ++i) {
        GpiSetColor(hps, 2);
        GpiSetPattern(hps, i % 2 ? PATSYM_DENSE3 : PATSYM_SOLID);
        // i / 2 picks the width and i % 2 the pattern, so i = 5 is 10 pels wide in DENSE3. The
        // geometric width is what MPATH_STROKE uses.
        GpiSetLineWidthGeom(hps, widths[i / 2]);
        POINTL a{o.x + 20 + (i % 2) * 70, o.y + 30 + (i / 2) * 32}, b{a.x + 50, a.y + 18};
        GpiBeginPath(hps, 1);
        GpiMove(hps, &a);
        GpiLine(hps, &b);
        GpiCloseFigure(hps);
        GpiEndPath(hps);
        // Stroking replaces path 1 with the outline of the wide line, so it must follow GpiEndPath
        // and precede the fill. Filling uses the path up, which frees id 1 for the next round;
        // winding mode keeps overlapping parts of the stroke filled.
        GpiModifyPath(hps, 1, MPATH_STROKE);
        GpiFillPath(hps, 1, FPATH_WINDING);
    }
    GpiSetPattern(hps, PATSYM_DEFAULT);
    label(hps, {o.x + 8, o.y + 6}, "wide lines");

    // Markers and text.
    o = tile(0, 2, w, h);
    const LONG syms[5] = {MARKSYM_DEFAULT, MARKSYM_EIGHTPOINTSTAR, MARKSYM_SOLIDDIAMOND,
                          MARKSYM_DOT, MARKSYM_SMALLCIRCLE};
    GpiSetColor(hps, 2);
    for (int i = 0; i < 5; ++i) {
        POINTL pts[6];
        for (int k = 0; k < 6; ++k) pts[k] = {o.x + 16 + k * 24, o.y + th - 16 - i * 22};
        GpiSetMarker(hps, syms[i]);
        GpiPolyMarker(hps, 6, pts);
    }
    label(hps, {o.x + 8, o.y + 6}, "markers");

    o = tile(1, 2, w, h);
    FONTMETRICS fm;
    GpiQueryFontMetrics(hps, sizeof fm, &fm);
    POINTL p{o.x + 4, o.y + th - fm.lMaxBaselineExt};
    label(hps, p, "Default font");
    FATTRS fa{};
    fa.usRecordLength = sizeof fa;
    // Name and sizes come from the default font, so the three logical fonts differ from it only in
    // their selection flags.
    std::strcpy(fa.szFacename, fm.szFacename);
    fa.lMaxBaselineExt = fm.lMaxBaselineExt;
    fa.lAveCharWidth = fm.lAveCharWidth;
    fa.fsSelection = FATTR_SEL_ITALIC;
    // The name is a fixed field of eight characters, hence the padding blanks.
    GpiCreateLogFont(hps, (PSTR8) "font1   ", 81, &fa);
    fa.fsSelection = FATTR_SEL_BOLD;
    GpiCreateLogFont(hps, (PSTR8) "font2   ", 82, &fa);
    fa.fsSelection = FATTR_SEL_UNDERSCORE;
    GpiCreateLogFont(hps, (PSTR8) "font3   ", 83, &fa);
    for (LONG id = 81; id <= 83; ++id) {
        p.y -= fm.lMaxBaselineExt;
        GpiSetCharSet(hps, 0);
        GpiCharStringAt(hps, &p, 4, (PCH) "The ");
        GpiSetCharSet(hps, id);
        // GpiCharString carries on from where the previous string ended, so the three pieces form
        // one line although the font changes twice.
        GpiCharString(hps, 6, (PCH) "quick ");
        GpiSetCharSet(hps, 0);
        GpiCharString(hps, 5, (PCH) "brown");
    }
    GpiSetCharSet(hps, 0);
    // Set 0 is selected first because a font that is in use cannot be deleted.
    GpiDeleteSetId(hps, LCID_ALL);
    p.y -= fm.lMaxBaselineExt;
    GpiSetBackColor(hps, 6);
    GpiSetBackMix(hps, BM_OVERPAINT);
    GpiCharStringAt(hps, &p, 8, (PCH) "OverPain");
    GpiSetBackMix(hps, BM_LEAVEALONE);
    p.y -= fm.lMaxBaselineExt;
    LONG inc[8];
    // CHS_VECTOR advances by these values instead of the font's own widths, so there must be one
    // for each of the eight characters.
    for (LONG& v : inc) v = fm.lAveCharWidth + 6;
    GpiCharStringPosAt(hps, &p, nullptr, CHS_VECTOR, 8, (PCH) "Extended", inc);
    RECTL grey{o.x + 4, o.y + 24, o.x + tw - 4, o.y + 24 + fm.lMaxBaselineExt};
    WinDrawText(hps, 9, (PCH) "Grey Text", &grey, CLR_BLACK, 5, DT_HALFTONE);
    if (GpiLoadFonts(0, (PSZ) "c:\\os2\\dll\\helv.fon")) {
        LONG n = 3;
        FONTMETRICS priv[3];
        // n goes in as the capacity of priv and comes back as the number of entries filled.
        // priv[2] is read only if three arrived; otherwise the tile simply lacks this line.
        GpiQueryFonts(hps, QF_PRIVATE, nullptr, &n, sizeof(FONTMETRICS), priv);
        if (n >= 3) {
            FATTRS pa{};
            pa.usRecordLength = sizeof pa;
            pa.lMatch = priv[2].lMatch;
            std::strcpy(pa.szFacename, priv[2].szFacename);
            GpiCreateLogFont(hps, (PSTR8) "dummy   ", 99, &pa);
            GpiSetCharSet(hps, 99);
            POINTL q{o.x + 4, o.y + 8};
            GpiSetColor(hps, 1);
            GpiCharStringAt(hps, &q, 10, (PCH) "Helv 12 pt");
            GpiSetCharSet(hps, 0);
            GpiDeleteSetId(hps, 99);
        }
    }

    // Bitmaps: the logo white on red, black on white, stretched; an image grid.
    o = tile(2, 2, w, h);
    HBITMAP hbm = GpiLoadBitmap(hps, 0, 500, 0, 0);
    HDC hdc = DevOpenDC(0, OD_MEMORY, (PSZ) "*", 0, nullptr, 0);
    SIZEL sz{16, 16};
    // A bitmap can be a blit source only while selected into a PS on a memory device context,
    // hence the DC, the PS and then GpiSetBitmap.
    HPS mem = GpiCreatePS(0, hdc, &sz, PU_PELS | GPIA_ASSOC);
    GpiSetBitmap(mem, hbm);
    // In preserve mode each attribute call saves the old value. The two colour calls that follow
    // are undone by GpiPop(hps, 2), so the count must match them.
    GpiSetAttrMode(hps, AM_PRESERVE);
    GpiSetBackColor(hps, CLR_RED);
    GpiSetColor(hps, CLR_WHITE);
    // Three points mean a copy at the same size: two target corners and the source origin. The
    // monochrome source takes its two colours from the target PS.
    POINTL b3[3] = {{o.x + 8, o.y + th - 28}, {o.x + 23, o.y + th - 13}, {0, 0}};
    GpiBitBlt(hps, mem, 3, b3, ROP_SRCCOPY, BBO_IGNORE);
    GpiPop(hps, 2);
    GpiSetAttrMode(hps, AM_NOPRESERVE);
    POINTL at{o.x + 30, o.y + th - 28};
    WinDrawBitmap(hps, hbm, nullptr, &at, CLR_BLACK, CLR_WHITE, DBM_NORMAL);
    // The fourth point gives the source its own far corner, which makes this a stretch from a
    // 16-pel square to one about three times as large.
    POINTL b4[4] = {{o.x + 52, o.y + th - 60}, {o.x + 99, o.y + th - 13}, {0, 0}, {15, 15}};
    GpiBitBlt(hps, mem, 4, b4, ROP_SRCCOPY, BBO_IGNORE);
    GpiSetPattern(hps, PATSYM_DIAG2);
    POINTL b5[4] = {{o.x + 104, o.y + th - 60}, {o.x + 151, o.y + th - 13}, {0, 0}, {15, 15}};
    // ROP_MERGECOPY combines source and pattern by AND, so the diagonal pattern must be set first.
    GpiBitBlt(hps, mem, 4, b5, ROP_MERGECOPY, BBO_IGNORE);
    GpiSetPattern(hps, PATSYM_DEFAULT);
    // Taken down in dependency order: the bitmap leaves the PS before it is deleted, and the PS
    // leaves the DC before either is destroyed.
    GpiSetBitmap(mem, 0);
    GpiDeleteBitmap(hbm);
    GpiAssociate(mem, 0);
    GpiDestroyPS(mem);
    DevCloseDC(hdc);
    static unsigned char image[32 * 4];
    // A disc cut into 4-pel checks, most significant bit leftmost. Pel x = 16, y = 20 is inside
    // (16 < 200) and 4 + 5 is odd, so it sets 0x80 in byte 82.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x - 16) * (x - 16) + (y - 16) * (y - 16) < 200 && ((x / 4 + y / 4) & 1))
                image[y * 4 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 4; ++k) {
            IMAGEBUNDLE ib{k + 1, r ? 6 : 0, 0, BM_OVERPAINT};
            // Only the attributes named in the mask are taken from the bundle, so its mix field is
            // ignored.
            GpiSetAttrs(hps, PRIM_IMAGE, IBB_COLOR | IBB_BACK_COLOR | IBB_BACK_MIX_MODE, 0, &ib);
            POINTL ip{o.x + 8 + k * 36, o.y + 90 - r * 36};
            GpiSetCurrentPosition(hps, &ip);
            SIZEL isz{32, 32};
            GpiImage(hps, 0, &isz, 128, image);
        }
    GpiSetColor(hps, CLR_DEFAULT);
    GpiSetBackColor(hps, CLR_DEFAULT);
    GpiSetBackMix(hps, BM_DEFAULT);
    label(hps, {o.x + 8, o.y + 6}, "bitmaps, images");

    // Clipping: a fan through a circular clip path, with its ring, and text.
    o = tile(3, 2, w, h);
    POINTL cc{o.x + tw / 2, o.y + th / 2 + 6};
    GpiSetLineWidthGeom(hps, 8);
    GpiBeginPath(hps, 1);
    GpiSetColor(hps, 2);
    GpiSetCurrentPosition(hps, &cc);
    GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(55, 0));
    GpiEndPath(hps);
    GpiModifyPath(hps, 1, MPATH_STROKE);
    GpiFillPath(hps, 1, FPATH_WINDING);
    // The ring is 8 wide about radius 55, covering 51 to 59, so a clip circle of radius 50 lies
    // just inside it.
    GpiBeginPath(hps, 1);
    GpiSetCurrentPosition(hps, &cc);
    GpiFullArc(hps, DRO_OUTLINE, MAKEFIXED(50, 0));
    GpiEndPath(hps);
    GpiSetClipPath(hps, 1, SCP_AND);
    GpiSetColor(hps, 6);
    for (int x = o.x; x < o.x + tw; x += 3) {
        POINTL e{x, o.y + 10};
        GpiMove(hps, &cc);
        GpiLine(hps, &e);
    }
    GpiSetColor(hps, CLR_BLACK);
    POINTL tp{o.x, cc.y + 20};
    GpiCharStringAt(hps, &tp, 40, (PCH) "This string is clipped. This string is c");
    // The frames and region lines below lie outside the circle and would be cut away if the clip
    // path stayed.
    GpiSetClipPath(hps, 0, SCP_RESET);
    // The four-rectangle region, framed, with lines through it.
    RECTL rects[4] = {{o.x + 8, o.y + 24, o.x + 28, o.y + 40},
                      {o.x + 8, o.y + th - 24, o.x + 28, o.y + th - 8},
                      {o.x + tw - 28, o.y + 24, o.x + tw - 8, o.y + 40},
                      {o.x + tw - 28, o.y + th - 24, o.x + tw - 8, o.y + th - 8}};
    for (const RECTL& r : rects) {
        // Three pels larger than the clip rectangle on each side, so the border of width 3
        // surrounds the opening instead of covering it.
        RECTL f{r.xLeft - 3, r.yBottom - 3, r.xRight + 3, r.yTop + 3};
        WinDrawBorder(hps, &f, 3, 3, 8, -5, DB_PATCOPY);
    }
    HRGN rgn = GpiCreateRegion(hps, 4, rects);
    HRGN old = 0;
    GpiSetClipRegion(hps, rgn, &old);
    GpiSetColor(hps, 1);
    for (int y = o.y; y < o.y + th; y += 3) {
        POINTL a{o.x, y}, b{o.x + tw, y + 20};
        GpiMove(hps, &a);
        GpiLine(hps, &b);
    }
    // Selecting no region hands the previous one, rgn, back in old. It has to be deselected like
    // this before it can be destroyed.
    GpiSetClipRegion(hps, 0, &old);
    GpiDestroyRegion(hps, old);
    label(hps, {o.x + 40, o.y + 6}, "clipping");
}

}  // namespace

// Returns 2 for bad arguments, 1 when the picture cannot be saved and 0 on success.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gpi_gallery OUT.png [machine options]\n");
        return 2;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    host::ParsedOptions p = host::parse_options(args);
    if (!p.ok) {
        std::fprintf(stderr, "gpi_gallery: %s\n", p.error.c_str());
        return 2;
    }
    // Set after parsing, so it overrides any window choice among the options.
    p.options.window = host::WindowChoice::Off;
    host::start(p.options);
    // Must come before draw, which loads bitmap 500 from this table.
    pm::override_resources(&kResources);
    HPS hps = pm::open_window_ps(0, nullptr);
    draw(hps, host::machine().screen().width(), host::machine().screen().height());
    pm::close_window_ps(hps);
    std::string error;
    if (!host::machine().screenshot(argv[1], &error)) {
        std::fprintf(stderr, "gpi_gallery: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
