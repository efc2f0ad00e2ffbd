// The graphics part of the interface: presentation spaces, device contexts,
// drawing, colours, fonts, bitmaps, regions and paths, and the window
// layer's drawing helpers that draw on a presentation space (WinFillRect,
// WinDrawBitmap, WinDrawBorder, WinDrawText).
//
// Coordinates are world coordinates of a PU_PELS presentation space: the
// origin is the bottom-left pel of the window or bitmap, y grows upward and
// rectangles and boxes name their corner pels inclusively unless a call
// says otherwise (RECTL arguments of the Win calls exclude xRight and yTop).
#pragma once

#include "os2_def.h"

// ---- Base types of the graphics interface --------------------------------

typedef LHANDLE HMF;
typedef LHANDLE HSPL;
typedef HRGN* PHRGN;
typedef CHAR STR8[8];
// STR8 has room for eight characters and no terminating zero. PSTR8 is only a CHAR pointer, so the
// compiler does not check that a buffer holds eight bytes.
typedef CHAR* PSTR8;
// Untyped: the primitive type passed to GpiSetAttrs decides which bundle structure it points at,
// so the compiler cannot catch a mismatch.
typedef PVOID PBUNDLE;

// Sizes the name arrays of FATTRS and FONTMETRICS, so changing it breaks both size assertions
// below.
#define FACESIZE 32

// Both sides are 16.16 fixed point: a cell 10 units wide is MAKEFIXED(10, 0) = 655360, while a
// plain 10 would be 10/65536 of a unit.
typedef struct _SIZEF {
    FIXED cx;
    FIXED cy;
} SIZEF, *PSIZEF;

typedef struct _ARCPARAMS {
    LONG lP;
    LONG lQ;
    LONG lR;
    LONG lS;
} ARCPARAMS, *PARCPARAMS;

// Results.
#define GPI_ERROR 0L
// GPI_ALTERROR is nonzero, so a plain truth test takes it for success; compare results with the
// named values.
#define GPI_OK 1L
#define GPI_ALTERROR (-1L)
#define GPI_HITS 2L

// ---- Presentation spaces and device contexts ------------------------------

// GpiCreatePS options: page units, coordinate format, type, association.
#define PU_ARBITRARY 0x0004L
// The page units are numbers in one field, not flags: PU_ARBITRARY | PU_PELS gives 0x000C, which
// is PU_LOMETRIC. Pick one, then OR in one value from each GPIF_, GPIT_ and GPIA_ group, whose
// bits do not overlap: PU_PELS | GPIT_MICRO | GPIA_ASSOC is 0x5008.
#define PU_PELS 0x0008L
#define PU_LOMETRIC 0x000CL
#define PU_HIMETRIC 0x0010L
#define PU_LOENGLISH 0x0014L
#define PU_HIENGLISH 0x0018L
#define PU_TWIPS 0x001CL
#define GPIF_DEFAULT 0L
#define GPIF_SHORT 0x0100L
#define GPIF_LONG 0x0200L
#define GPIT_NORMAL 0L
#define GPIT_MICRO 0x1000L
#define GPIA_NOASSOC 0L
#define GPIA_ASSOC 0x4000L

// GpiResetPS.
#define GRES_ATTRS 0x0001L
#define GRES_SEGMENTS 0x0002L
#define GRES_ALL 0x0004L

// Device contexts.
#define OD_QUEUED 2L
#define OD_DIRECT 5L
#define OD_INFO 6L
#define OD_METAFILE 7L
#define OD_MEMORY 8L
#define OD_METAFILE_NOQUERY 9L

#define DEV_ERROR 0L
#define DEV_OK 1L

typedef PSZ* PDEVOPENDATA;
// abGeneralData marks the start of data of variable length. It begins at offset 40, but padding
// makes sizeof 44, so compute sizes from the offset: 100 data bytes need 140.
typedef struct _DRIVDATA {
    LONG cb;
    LONG lVersion;
    CHAR szDeviceName[32];
    CHAR abGeneralData[1];
} DRIVDATA, *PDRIVDATA;

// DevOpenDC receives this as an array of string pointers, with lCount saying how many leading
// members are filled in. The member order therefore matters: a count of 4 reaches from
// pszLogAddress through pszDataType.
typedef struct _DEVOPENSTRUC {
    PSZ pszLogAddress;
    PSZ pszDriverName;
    PDRIVDATA pdriv;
    PSZ pszDataType;
    PSZ pszComment;
    PSZ pszQueueProcName;
    PSZ pszQueueProcParams;
    PSZ pszSpoolerParams;
    PSZ pszNetworkParams;
} DEVOPENSTRUC, *PDEVOPENSTRUC;

// DevQueryCaps indices.
#define CAPS_FAMILY 0L
#define CAPS_IO_CAPS 1L
#define CAPS_TECHNOLOGY 2L
#define CAPS_DRIVER_VERSION 3L
// The indices run without gaps because DevQueryCaps reads a range: a start of CAPS_WIDTH and a
// count of 2 put the width in alArray[0] and the height in alArray[1]. The array needs lCount
// elements.
#define CAPS_WIDTH 4L
#define CAPS_HEIGHT 5L
#define CAPS_WIDTH_IN_CHARS 6L
#define CAPS_HEIGHT_IN_CHARS 7L
#define CAPS_HORIZONTAL_RESOLUTION 8L
#define CAPS_VERTICAL_RESOLUTION 9L
#define CAPS_CHAR_WIDTH 10L
#define CAPS_CHAR_HEIGHT 11L
#define CAPS_SMALL_CHAR_WIDTH 12L
#define CAPS_SMALL_CHAR_HEIGHT 13L
#define CAPS_COLORS 14L
#define CAPS_COLOR_PLANES 15L
#define CAPS_COLOR_BITCOUNT 16L
#define CAPS_COLOR_TABLE_SUPPORT 17L
#define CAPS_MOUSE_BUTTONS 18L
#define CAPS_FOREGROUND_MIX_SUPPORT 19L
#define CAPS_BACKGROUND_MIX_SUPPORT 20L
#define CAPS_VIO_LOADABLE_FONTS 21L
#define CAPS_WINDOW_BYTE_ALIGNMENT 22L
#define CAPS_BITMAP_FORMATS 23L
#define CAPS_RASTER_CAPS 24L
#define CAPS_MARKER_HEIGHT 25L
#define CAPS_MARKER_WIDTH 26L
#define CAPS_DEVICE_FONTS 27L
#define CAPS_GRAPHICS_SUBSET 28L
#define CAPS_GRAPHICS_VERSION 29L
#define CAPS_GRAPHICS_VECTOR_SUBSET 30L
#define CAPS_DEVICE_WINDOWING 31L
#define CAPS_ADDITIONAL_GRAPHICS 32L
#define CAPS_PHYS_COLORS 33L
#define CAPS_COLOR_INDEX 34L
#define CAPS_GRAPHICS_CHAR_WIDTH 35L
#define CAPS_GRAPHICS_CHAR_HEIGHT 36L
#define CAPS_HORIZONTAL_FONT_RES 37L
#define CAPS_VERTICAL_FONT_RES 38L
#define CAPS_DEVICE_FONT_SIM 39L

// From here on the CAPS_ names are answers, not indices. CAPS_TECH_ values are alternatives for
// CAPS_TECHNOLOGY; CAPS_RASTER_ and CAPS_COLTABL_ values are bits to test in the CAPS_RASTER_CAPS
// and CAPS_COLOR_TABLE_SUPPORT elements.
#define CAPS_TECH_UNKNOWN 0L
#define CAPS_TECH_VECTOR_PLOTTER 1L
#define CAPS_TECH_RASTER_DISPLAY 2L
#define CAPS_TECH_RASTER_PRINTER 3L
#define CAPS_TECH_RASTER_CAMERA 4L
#define CAPS_RASTER_BITBLT 0x0001L
#define CAPS_RASTER_BANDING 0x0002L
#define CAPS_RASTER_BITBLT_SCALING 0x0004L
#define CAPS_RASTER_SET_PEL 0x0010L
#define CAPS_RASTER_FONTS 0x0020L
#define CAPS_COLTABL_RGB_8 0x0001L
#define CAPS_COLTABL_RGB_8_PLUS 0x0002L
#define CAPS_COLTABL_TRUE_MIX 0x0004L
#define CAPS_COLTABL_REALIZE 0x0008L

HDC APIENTRY DevOpenDC(HAB hab, LONG lType, PSZ pszToken, LONG lCount, PDEVOPENDATA pdopData,
                       HDC hdcComp);
HMF APIENTRY DevCloseDC(HDC hdc);
BOOL APIENTRY DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray);

HPS APIENTRY GpiCreatePS(HAB hab, HDC hdc, PSIZEL psizlSize, ULONG flOptions);
BOOL APIENTRY GpiDestroyPS(HPS hps);
BOOL APIENTRY GpiAssociate(HPS hps, HDC hdc);
HDC APIENTRY GpiQueryDevice(HPS hps);
BOOL APIENTRY GpiResetPS(HPS hps, ULONG flOptions);
BOOL APIENTRY GpiErase(HPS hps);
BOOL APIENTRY GpiQueryPS(HPS hps, PSIZEL psizlSize);

// ---- Colours ---------------------------------------------------------------

#define CLR_NOINDEX (-254L)
// The special colours are negative, so they collide neither with table indices nor with 0x00RRGGBB
// values. A negative colour is thus not always an error: CLR_DEFAULT is -3. Compare with CLR_ERROR
// itself.
#define CLR_ERROR (-255L)
#define CLR_FALSE (-5L)
#define CLR_TRUE (-4L)
#define CLR_DEFAULT (-3L)
#define CLR_WHITE (-2L)
#define CLR_BLACK (-1L)
// Zero is a real colour index, not the default. A bundle cleared to zeros therefore asks for the
// background colour in lColor, although zero in its mix fields does mean the default mix.
#define CLR_BACKGROUND 0L
#define CLR_BLUE 1L
#define CLR_RED 2L
#define CLR_PINK 3L
#define CLR_GREEN 4L
#define CLR_CYAN 5L
#define CLR_YELLOW 6L
#define CLR_NEUTRAL 7L
#define CLR_DARKGRAY 8L
#define CLR_DARKBLUE 9L
#define CLR_DARKRED 10L
#define CLR_DARKPINK 11L
#define CLR_DARKGREEN 12L
#define CLR_DARKCYAN 13L
#define CLR_BROWN 14L
#define CLR_PALEGRAY 15L

#define RGB_ERROR (-255L)
#define RGB_BLACK 0x00000000L
#define RGB_BLUE 0x000000FFL
#define RGB_GREEN 0x0000FF00L
#define RGB_CYAN 0x0000FFFFL
#define RGB_RED 0x00FF0000L
#define RGB_PINK 0x00FF00FFL
#define RGB_YELLOW 0x00FFFF00L
#define RGB_WHITE 0x00FFFFFFL

// GpiCreateLogColorTable options and formats.
#define LCOL_RESET 0x0001L
#define LCOL_REALIZABLE 0x0002L
#define LCOL_PURECOLOR 0x0004L
#define LCOLF_DEFAULT 0L
// Formats are alternatives, not flags. LCOLF_INDRGB takes pairs of index and colour, so {5,
// 0x00FF0000} makes index 5 red with lCount 2, as lCount counts array elements. LCOLF_CONSECRGB
// takes colours alone, for indices from lStart upward. LCOLF_RGB makes colour values themselves
// RGB.
#define LCOLF_INDRGB 1L
#define LCOLF_CONSECRGB 2L
#define LCOLF_RGB 3L

// Three bytes without padding, blue first, so a table of 16 colours takes 48 bytes. The tables of
// GpiCreateLogColorTable hold 4-byte LONGs instead and cannot share this layout.
typedef struct _RGB {
    BYTE bBlue;
    BYTE bGreen;
    BYTE bRed;
} RGB, *PRGB;

BOOL APIENTRY GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart,
                                     LONG lCount, PLONG alTable);
LONG APIENTRY GpiQueryColorIndex(HPS hps, ULONG flOptions, LONG lRgbColor);
LONG APIENTRY GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex);

// ---- Attributes ------------------------------------------------------------

// Foreground mixes.
#define FM_ERROR (-1L)
#define FM_DEFAULT 0L
#define FM_OR 1L
#define FM_OVERPAINT 2L
// Drawing the same thing twice with exclusive or restores the target: 0x5A ^ 0x0F = 0x55, and 0x55
// ^ 0x0F = 0x5A.
#define FM_XOR 4L
#define FM_LEAVEALONE 5L
#define FM_AND 6L
#define FM_SUBTRACT 7L
#define FM_MASKSRCNOT 8L
#define FM_ZERO 9L
#define FM_NOTMERGESRC 10L
#define FM_NOTXORSRC 11L
#define FM_INVERT 12L
#define FM_MERGESRCNOT 13L
#define FM_NOTCOPYSRC 14L
#define FM_MERGENOTSRC 15L
#define FM_NOTMASKSRC 16L
#define FM_ONE 17L

// Background mixes.
#define BM_ERROR (-1L)
#define BM_DEFAULT 0L
#define BM_OR 1L
#define BM_OVERPAINT 2L
#define BM_XOR 4L
#define BM_LEAVEALONE 5L

// Line types, widths, ends and joins.
#define LINETYPE_ERROR (-1L)
#define LINETYPE_DEFAULT 0L
#define LINETYPE_DOT 1L
#define LINETYPE_SHORTDASH 2L
#define LINETYPE_DASHDOT 3L
#define LINETYPE_DOUBLEDOT 4L
#define LINETYPE_LONGDASH 5L
#define LINETYPE_DASHDOUBLEDOT 6L
#define LINETYPE_SOLID 7L
#define LINETYPE_INVISIBLE 8L
#define LINETYPE_ALTERNATE 9L
#define LINEWIDTH_ERROR (-1L)
#define LINEWIDTH_DEFAULT 0L
// These are 16.16 multipliers, 1.0 and 2.0, for fxWidth. The geometric width of
// GpiSetLineWidthGeom is a plain LONG, where LINEWIDTH_NORMAL would mean 65536 units.
#define LINEWIDTH_NORMAL 0x00010000L
#define LINEWIDTH_THICK 0x00020000L
#define LINEWIDTHGEOM_ERROR (-1L)
#define LINEEND_ERROR (-1L)
#define LINEEND_DEFAULT 0L
#define LINEEND_FLAT 1L
#define LINEEND_SQUARE 2L
#define LINEEND_ROUND 3L
#define LINEJOIN_ERROR (-1L)
#define LINEJOIN_DEFAULT 0L
#define LINEJOIN_BEVEL 1L
#define LINEJOIN_ROUND 2L
#define LINEJOIN_MITRE 3L

// Pattern symbols of the default pattern set.
#define PATSYM_ERROR (-1L)
#define PATSYM_DEFAULT 0L
#define PATSYM_DENSE1 1L
#define PATSYM_DENSE2 2L
#define PATSYM_DENSE3 3L
#define PATSYM_DENSE4 4L
#define PATSYM_DENSE5 5L
#define PATSYM_DENSE6 6L
#define PATSYM_DENSE7 7L
#define PATSYM_DENSE8 8L
#define PATSYM_VERT 9L
#define PATSYM_HORIZ 10L
#define PATSYM_DIAG1 11L
#define PATSYM_DIAG2 12L
#define PATSYM_DIAG3 13L
#define PATSYM_DIAG4 14L
#define PATSYM_NOSHADE 15L
#define PATSYM_SOLID 16L
#define PATSYM_HALFTONE 17L
// Symbol numbers jump from 17 to 64 here, and from 10 to 64 in the marker set, so a table indexed
// by symbol needs a range check.
#define PATSYM_BLANK 64L

// Marker symbols of the default marker set.
#define MARKSYM_ERROR (-1L)
#define MARKSYM_DEFAULT 0L
#define MARKSYM_CROSS 1L
#define MARKSYM_PLUS 2L
#define MARKSYM_DIAMOND 3L
#define MARKSYM_SQUARE 4L
#define MARKSYM_SIXPOINTSTAR 5L
#define MARKSYM_EIGHTPOINTSTAR 6L
#define MARKSYM_SOLIDDIAMOND 7L
#define MARKSYM_SOLIDSQUARE 8L
#define MARKSYM_DOT 9L
#define MARKSYM_SMALLCIRCLE 10L
#define MARKSYM_BLANK 64L

// Attribute modes (GpiSetAttrMode): whether setting an attribute first
// saves its old value for GpiPop.
#define AM_ERROR (-1L)
#define AM_PRESERVE 0L
#define AM_NOPRESERVE 1L

// Primitive types and bundle masks of GpiSetAttrs / GpiQueryAttrs.
#define PRIM_LINE 1L
// The primitive type selects both the bundle structure and the mask family: PRIM_LINE goes with
// LINEBUNDLE and LBB_, PRIM_CHAR with CHARBUNDLE and CBB_, and so on.
#define PRIM_CHAR 2L
#define PRIM_MARKER 3L
#define PRIM_AREA 4L
#define PRIM_IMAGE 5L

// The lowest four bits mean the same in the five mask families; from 0x0010 up they differ. 0x0010
// is the width for lines but the symbol or character set for text, markers and areas.
#define LBB_COLOR 0x0001L
#define LBB_BACK_COLOR 0x0002L
#define LBB_MIX_MODE 0x0004L
#define LBB_BACK_MIX_MODE 0x0008L
#define LBB_WIDTH 0x0010L
#define LBB_GEOM_WIDTH 0x0020L
#define LBB_TYPE 0x0040L
#define LBB_END 0x0080L
#define LBB_JOIN 0x0100L

#define CBB_COLOR 0x0001L
#define CBB_BACK_COLOR 0x0002L
#define CBB_MIX_MODE 0x0004L
#define CBB_BACK_MIX_MODE 0x0008L
#define CBB_SET 0x0010L
#define CBB_MODE 0x0020L
#define CBB_BOX 0x0040L
#define CBB_ANGLE 0x0080L
#define CBB_SHEAR 0x0100L
#define CBB_DIRECTION 0x0200L

#define MBB_COLOR 0x0001L
#define MBB_BACK_COLOR 0x0002L
#define MBB_MIX_MODE 0x0004L
#define MBB_BACK_MIX_MODE 0x0008L
#define MBB_SET 0x0010L
#define MBB_SYMBOL 0x0020L
#define MBB_BOX 0x0040L

#define ABB_COLOR 0x0001L
#define ABB_BACK_COLOR 0x0002L
#define ABB_MIX_MODE 0x0004L
#define ABB_BACK_MIX_MODE 0x0008L
#define ABB_SET 0x0010L
#define ABB_SYMBOL 0x0020L
#define ABB_REF_POINT 0x0040L

#define IBB_COLOR 0x0001L
#define IBB_BACK_COLOR 0x0002L
#define IBB_MIX_MODE 0x0004L
#define IBB_BACK_MIX_MODE 0x0008L

typedef struct _LINEBUNDLE {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
    FIXED fxWidth;
    LONG lGeomWidth;
    USHORT usType;
    USHORT usEnd;
    USHORT usJoin;
    USHORT usReserved;
} LINEBUNDLE, *PLINEBUNDLE;

// usPrecision is the character mode, the field that CBB_MODE selects.
typedef struct _CHARBUNDLE {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
    USHORT usSet;
    USHORT usPrecision;
    SIZEF sizfxCell;
    POINTL ptlAngle;
    POINTL ptlShear;
    USHORT usDirection;
} CHARBUNDLE, *PCHARBUNDLE;

typedef struct _MARKERBUNDLE {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
    USHORT usSet;
    USHORT usSymbol;
    SIZEF sizfxCell;
} MARKERBUNDLE, *PMARKERBUNDLE;

typedef struct _AREABUNDLE {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
    USHORT usSet;
    USHORT usSymbol;
    POINTL ptlRefPoint;
} AREABUNDLE, *PAREABUNDLE;

// These 12 bytes are also the head of the other four bundles, with the same fields at the same
// offsets. Keep them in step.
typedef struct _IMAGEBUNDLE {
    LONG lColor;
    LONG lBackColor;
    USHORT usMixMode;
    USHORT usBackMixMode;
} IMAGEBUNDLE, *PIMAGEBUNDLE;

BOOL APIENTRY GpiSetColor(HPS hps, LONG lColor);
LONG APIENTRY GpiQueryColor(HPS hps);
BOOL APIENTRY GpiSetBackColor(HPS hps, LONG lColor);
LONG APIENTRY GpiQueryBackColor(HPS hps);
BOOL APIENTRY GpiSetMix(HPS hps, LONG lMixMode);
LONG APIENTRY GpiQueryMix(HPS hps);
BOOL APIENTRY GpiSetBackMix(HPS hps, LONG lMixMode);
LONG APIENTRY GpiQueryBackMix(HPS hps);
BOOL APIENTRY GpiSetLineType(HPS hps, LONG lLineType);
LONG APIENTRY GpiQueryLineType(HPS hps);
BOOL APIENTRY GpiSetLineWidthGeom(HPS hps, LONG lLineWidth);
LONG APIENTRY GpiQueryLineWidthGeom(HPS hps);
BOOL APIENTRY GpiSetLineEnd(HPS hps, LONG lLineEnd);
BOOL APIENTRY GpiSetLineJoin(HPS hps, LONG lLineJoin);
BOOL APIENTRY GpiSetPattern(HPS hps, LONG lPatternSymbol);
LONG APIENTRY GpiQueryPattern(HPS hps);
BOOL APIENTRY GpiSetMarker(HPS hps, LONG lSymbol);
LONG APIENTRY GpiQueryMarker(HPS hps);
BOOL APIENTRY GpiSetAttrMode(HPS hps, LONG lMode);
LONG APIENTRY GpiQueryAttrMode(HPS hps);
// lCount is a number of saved settings, not of calls to undo by name: after three attributes set
// under AM_PRESERVE, a count of 3 restores them, latest first.
BOOL APIENTRY GpiPop(HPS hps, LONG lCount);
// flAttrMask picks the attributes to change and flDefMask those of them that go back to their
// defaults; the rest come from the bundle. With masks 0x41 and 0x40 a line takes its colour from
// the bundle and its type from the default, so only lColor need be filled in.
BOOL APIENTRY GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask,
                          PBUNDLE ppbunAttrs);

// ---- Lines, curves, areas and markers --------------------------------------

// Drawing controls of GpiBox and GpiFullArc.
#define DRO_FILL 1L
#define DRO_OUTLINE 2L
#define DRO_OUTLINEFILL 3L

// GpiBeginArea options.
#define BA_NOBOUNDARY 0L
#define BA_BOUNDARY 0x0001L
#define BA_ALTERNATE 0L
// Matters where outlines overlap. For two nested squares drawn in the same direction, a point in
// the inner one is enclosed twice: alternate mode sees an even count and leaves a hole, winding
// mode sees a nonzero count and fills it.
#define BA_WINDING 0x0002L

BOOL APIENTRY GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint);
BOOL APIENTRY GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint);
BOOL APIENTRY GpiMove(HPS hps, PPOINTL pptlPoint);
LONG APIENTRY GpiLine(HPS hps, PPOINTL pptlEndPoint);
LONG APIENTRY GpiPolyLine(HPS hps, LONG lCount, PPOINTL aptlPoints);
// The current position is one corner and pptlPoint the opposite one. From (0,0) to (9,4) the box
// covers 10 by 5 pels, as both corners belong to it.
LONG APIENTRY GpiBox(HPS hps, LONG lControl, PPOINTL pptlPoint, LONG lHRound, LONG lVRound);
BOOL APIENTRY GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams);
BOOL APIENTRY GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams);
// Takes two points, not one: the arc starts at the current position, passes through pptl2[0] and
// ends at pptl2[1].
LONG APIENTRY GpiPointArc(HPS hps, PPOINTL pptl2);
// The multiplier scales the current arc parameters around the current position. With lP = lQ = 1
// and lR = lS = 0, MAKEFIXED(20, 0) draws a circle of radius 20.
LONG APIENTRY GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier);
// Angles are degrees in 16.16 fixed point, so a quarter turn is MAKEFIXED(90, 0). A line joins the
// current position to the start of the arc.
LONG APIENTRY GpiPartialArc(HPS hps, PPOINTL pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle,
                            FIXED fxSweepAngle);
// Each curve uses three points, two controls and an end, and starts where the last one ended; six
// points make two curves.
LONG APIENTRY GpiPolySpline(HPS hps, LONG lCount, PPOINTL aptlPoints);
LONG APIENTRY GpiPolyFillet(HPS hps, LONG lCount, PPOINTL aptlPoints);
BOOL APIENTRY GpiBeginArea(HPS hps, ULONG flOptions);
LONG APIENTRY GpiEndArea(HPS hps);
LONG APIENTRY GpiMarker(HPS hps, PPOINTL pptlPoint);
LONG APIENTRY GpiPolyMarker(HPS hps, LONG lCount, PPOINTL aptlPoints);
LONG APIENTRY GpiSetPel(HPS hps, PPOINTL pptlPoint);
LONG APIENTRY GpiQueryPel(HPS hps, PPOINTL pptlPoint);

// ---- Paths and clipping ----------------------------------------------------

#define MPATH_STROKE 6L
#define FPATH_ALTERNATE 0L
#define FPATH_WINDING 2L
#define SCP_ALTERNATE 0L
#define SCP_WINDING 2L
#define SCP_AND 4L
// Same value as SCP_ALTERNATE, so the options alone cannot ask for a reset; a path id of 0 does.
#define SCP_RESET 0L

#define RGN_ERROR 0L
// An empty region is a valid result; only RGN_ERROR is zero.
#define RGN_NULL 1L
#define RGN_RECT 2L
#define RGN_COMPLEX 3L
#define HRGN_ERROR ((HRGN)-1)

// Drawing calls up to GpiEndPath build the path instead of marking pels. Filling it, stroking it
// or making it the clip path uses it up, so it must be built again for a second use.
BOOL APIENTRY GpiBeginPath(HPS hps, LONG idPath);
BOOL APIENTRY GpiEndPath(HPS hps);
BOOL APIENTRY GpiCloseFigure(HPS hps);
BOOL APIENTRY GpiModifyPath(HPS hps, LONG idPath, LONG lMode);
LONG APIENTRY GpiFillPath(HPS hps, LONG idPath, LONG lOptions);
LONG APIENTRY GpiStrokePath(HPS hps, LONG idPath, ULONG flOptions);
BOOL APIENTRY GpiSetClipPath(HPS hps, LONG idPath, LONG lOptions);

HRGN APIENTRY GpiCreateRegion(HPS hps, LONG lCount, PRECTL arclRectangles);
BOOL APIENTRY GpiDestroyRegion(HPS hps, HRGN hrgn);
// A region selected for clipping is in use: select another, or 0 for none, before
// GpiDestroyRegion. The previous handle comes back through phrgnOld.
LONG APIENTRY GpiSetClipRegion(HPS hps, HRGN hrgn, PHRGN phrgnOld);
LONG APIENTRY GpiQueryRegionBox(HPS hps, HRGN hrgn, PRECTL prclBound);

// ---- Bitmaps ---------------------------------------------------------------

// Raster operations of GpiBitBlt (P = pattern, S = source, D = target).
#define ROP_SRCCOPY 0x00CCL
// Each code is a truth table, found by applying the operation to P = 0xF0, S = 0xCC and D = 0xAA.
// Here S | D = 0xEE; ROP_MERGEPAINT is ~S | D = 0x33 | 0xAA = 0xBB.
#define ROP_SRCPAINT 0x00EEL
#define ROP_SRCAND 0x0088L
#define ROP_SRCINVERT 0x0066L
#define ROP_SRCERASE 0x0044L
#define ROP_NOTSRCCOPY 0x0033L
#define ROP_NOTSRCERASE 0x0011L
#define ROP_MERGECOPY 0x00C0L
#define ROP_MERGEPAINT 0x00BBL
#define ROP_PATCOPY 0x00F0L
#define ROP_PATPAINT 0x00FBL
#define ROP_PATINVERT 0x005AL
#define ROP_DSTINVERT 0x0055L
#define ROP_ZERO 0x0000L
#define ROP_ONE 0x00FFL

// GpiBitBlt options: how rows or columns are dropped when compressing.
#define BBO_OR 0L
// Merging the rows 1010 and 0110 gives 1110 with BBO_OR and 0010 with BBO_AND; BBO_IGNORE simply
// drops one of them.
#define BBO_AND 1L
#define BBO_IGNORE 2L

// All bits set, not null, so a test against 0 misses it.
#define HBM_ERROR ((HBITMAP)-1)

// GpiCreateBitmap option: initialise from the data.
#define CBM_INIT 0x0004L

// GpiImage format.
#define IMAGE_FORMAT_DEFAULT 0L

typedef struct _BITMAPINFOHEADER {
    ULONG cbFix;
    USHORT cx;
    USHORT cy;
    USHORT cPlanes;
    USHORT cBitCount;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER;

// Starts with the same 12 bytes as BITMAPINFOHEADER. argbColor is only the first entry of the
// colour table: 16 colours need 12 + 16 * 3 = 60 bytes, so allocate for the table and not by
// sizeof.
typedef struct _BITMAPINFO {
    ULONG cbFix;
    USHORT cx;
    USHORT cy;
    USHORT cPlanes;
    USHORT cBitCount;
    RGB argbColor[1];
} BITMAPINFO, *PBITMAPINFO;

HBITMAP APIENTRY GpiLoadBitmap(HPS hps, HMODULE hmod, USHORT idBitmap, LONG lWidth, LONG lHeight);
HBITMAP APIENTRY GpiCreateBitmap(HPS hps, PBITMAPINFOHEADER pbmpNew, ULONG flOptions,
                                 PBYTE pbInitData, PBITMAPINFO pbmiInfoTable);
BOOL APIENTRY GpiDeleteBitmap(HBITMAP hbm);
// Returns the bitmap selected before. Select 0 to release a bitmap before GpiDeleteBitmap, since
// one still selected cannot be deleted.
HBITMAP APIENTRY GpiSetBitmap(HPS hps, HBITMAP hbm);
BOOL APIENTRY GpiQueryBitmapParameters(HBITMAP hbm, PBITMAPINFOHEADER pbmpData);
// Scan 0 is the bottom row. Rows are padded to 4 bytes: 10 pels of 4 bits are 40 bits, stored in 8
// bytes.
LONG APIENTRY GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                               PBITMAPINFO pbmiInfoTable);
// The caller sets the wanted planes and bit count in pbmiInfoTable, and the colour table is
// written after them, so it needs room for 16 entries at 4 bits per pel.
LONG APIENTRY GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer,
                                 PBITMAPINFO pbmiInfoTable);
// Points 0 and 1 are the target's corners, point 2 the source's lower left and point 3 its upper
// right. Three points copy without scaling, four stretch or compress, and two suffice when the
// operation uses no source.
LONG APIENTRY GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, PPOINTL aptlPoints, LONG lRop,
                        ULONG flOptions);
LONG APIENTRY GpiImage(HPS hps, LONG lFormat, PSIZEL psizlImageSize, LONG lLength, PBYTE pbData);

// ---- Fonts and text --------------------------------------------------------

#define LCID_ERROR (-1L)
#define LCID_DEFAULT 0L
// Same value as LCID_ERROR: a failed query's result handed to GpiDeleteSetId would name the whole
// set of local ids.
#define LCID_ALL (-1L)

#define FONT_DEFAULT 1L
// FONT_DEFAULT also counts as success but means that no font matched the request; check for
// FONT_MATCH when the exact font matters.
#define FONT_MATCH 2L

#define QF_PUBLIC 0x0001L
#define QF_PRIVATE 0x0002L

#define FATTR_SEL_ITALIC 0x0001
#define FATTR_SEL_UNDERSCORE 0x0002
#define FATTR_SEL_OUTLINE 0x0008
#define FATTR_SEL_STRIKEOUT 0x0010
#define FATTR_SEL_BOLD 0x0020
#define FATTR_TYPE_KERNING 0x0004
#define FATTR_TYPE_MBCS 0x0008
#define FATTR_TYPE_DBCS 0x0010
#define FATTR_TYPE_ANTIALIASED 0x0020
#define FATTR_FONTUSE_NOMIX 0x0002
#define FATTR_FONTUSE_OUTLINE 0x0004
#define FATTR_FONTUSE_TRANSFORMABLE 0x0008

#define FM_TYPE_FIXED 0x0001
#define FM_TYPE_LICENSED 0x0002
#define FM_TYPE_KERNING 0x0004
#define FM_TYPE_DBCS 0x0010
// Contains the FM_TYPE_DBCS bit, so a bare AND is also nonzero for a pure DBCS font. Mask with
// 0x0018 and compare for equality.
#define FM_TYPE_MBCS 0x0018
#define FM_DEFN_OUTLINE 0x0001
#define FM_DEFN_GENERIC 0x8000
#define FM_SEL_ITALIC 0x0001
#define FM_SEL_UNDERSCORE 0x0002
#define FM_SEL_NEGATIVE 0x0004
#define FM_SEL_OUTLINE 0x0008
#define FM_SEL_STRIKEOUT 0x0010
#define FM_SEL_BOLD 0x0020
#define FM_CAP_NOMIX 0x0001

// GpiCharStringPos(At) options.
#define CHS_OPAQUE 0x0001L
#define CHS_VECTOR 0x0002L
#define CHS_LEAVEPOS 0x0008L
#define CHS_CLIP 0x0010L

// GpiQueryTextBox corners.
#define TXTBOX_TOPLEFT 0L
#define TXTBOX_BOTTOMLEFT 1L
#define TXTBOX_TOPRIGHT 2L
#define TXTBOX_BOTTOMRIGHT 3L
#define TXTBOX_CONCAT 4L
#define TXTBOX_COUNT 5L

typedef struct _FATTRS {
    USHORT usRecordLength;
    USHORT fsSelection;
    // Zero leaves the choice of font to matching by name and size; copying lMatch from a
    // FONTMETRICS record asks for precisely that font.
    LONG lMatch;
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
} FATTRS, *PFATTRS;
static_assert(sizeof(FATTRS) == 56, "FATTRS is 56 bytes");

typedef struct _FONTMETRICS {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
    SHORT sCharSlope;
    SHORT sInlineDir;
    SHORT sCharRot;
    USHORT usWeightClass;
    USHORT usWidthClass;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sFirstChar;
    SHORT sLastChar;
    SHORT sDefaultChar;
    SHORT sBreakChar;
    SHORT sNominalPointSize;
    SHORT sMinimumPointSize;
    SHORT sMaximumPointSize;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    USHORT fsCapabilities;
    LONG lSubscriptXSize;
    LONG lSubscriptYSize;
    LONG lSubscriptXOffset;
    LONG lSubscriptYOffset;
    LONG lSuperscriptXSize;
    LONG lSuperscriptYSize;
    LONG lSuperscriptXOffset;
    LONG lSuperscriptYOffset;
    LONG lUnderscoreSize;
    LONG lUnderscorePosition;
    LONG lStrikeoutSize;
    LONG lStrikeoutPosition;
    SHORT sKerningPairs;
    SHORT sFamilyClass;
    LONG lMatch;
} FONTMETRICS, *PFONTMETRICS;
// The 16-bit fields come in even runs, so no padding creeps in. GpiQueryFonts steps through its
// array by the record length the caller passes, which makes the size part of the interface.
static_assert(sizeof(FONTMETRICS) == 208, "FONTMETRICS is 208 bytes");

BOOL APIENTRY GpiLoadFonts(HAB hab, PSZ pszFilename);
BOOL APIENTRY GpiUnloadFonts(HAB hab, PSZ pszFilename);
// plReqFonts holds the array's capacity on entry and the number of records filled on return; the
// result is how many fonts did not fit. A first call with 0 thus tells how much to allocate.
LONG APIENTRY GpiQueryFonts(HPS hps, ULONG flOptions, PSZ pszFacename, PLONG plReqFonts,
                            LONG lMetricsLength, PFONTMETRICS afmMetrics);
// Only ties lLcid to a font; GpiSetCharSet makes it current. Go back to LCID_DEFAULT before
// GpiDeleteSetId, as an id in use cannot be deleted.
LONG APIENTRY GpiCreateLogFont(HPS hps, PSTR8 pName, LONG lLcid, PFATTRS pfatAttrs);
BOOL APIENTRY GpiDeleteSetId(HPS hps, LONG lLcid);
BOOL APIENTRY GpiSetCharSet(HPS hps, LONG llcid);
LONG APIENTRY GpiQueryCharSet(HPS hps);
BOOL APIENTRY GpiSetCharBox(HPS hps, PSIZEF psizfxBox);
BOOL APIENTRY GpiQueryCharBox(HPS hps, PSIZEF psizfxSize);
BOOL APIENTRY GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics);
LONG APIENTRY GpiCharString(HPS hps, LONG lCount, PCH pchString);
LONG APIENTRY GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCH pchString);
LONG APIENTRY GpiCharStringPos(HPS hps, PRECTL prclRect, ULONG flOptions, LONG lCount,
                               PCH pchString, PLONG alAdx);
LONG APIENTRY GpiCharStringPosAt(HPS hps, PPOINTL pptlStart, PRECTL prclRect, ULONG flOptions,
                                 LONG lCount, PCH pchString, PLONG alAdx);
// The TXTBOX_ values index aptlPoints, and lCount2 limits how many are written; TXTBOX_COUNT gets
// the four corners and the point where a following string would start.
BOOL APIENTRY GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2,
                              PPOINTL aptlPoints);

// ---- Window-layer drawing helpers (they draw on a presentation space) ------

// WinDrawBitmap flags.
#define DBM_NORMAL 0x0000
#define DBM_INVERT 0x0001
#define DBM_HALFTONE 0x0002
#define DBM_STRETCH 0x0004
#define DBM_IMAGEATTRS 0x0008

// WinDrawBorder flags.
#define DB_PATCOPY 0x0000
#define DB_PATINVERT 0x0001
#define DB_DESTINVERT 0x0002
#define DB_AREAMIXMODE 0x0003
// A mask, not an operation: the four values above are numbers in its low bits, and DB_AREAMIXMODE
// equals DB_PATINVERT | DB_DESTINVERT.
#define DB_ROP 0x0007
#define DB_INTERIOR 0x0008
#define DB_AREAATTRS 0x0010
#define DB_STANDARD 0x0100
#define DB_DLGBORDER 0x0200

// WinDrawText flags.
#define DT_LEFT 0x0000
#define DT_QUERYEXTENT 0x0002
#define DT_UNDERSCORE 0x0010
#define DT_STRIKEOUT 0x0020
#define DT_TEXTATTRS 0x0040
#define DT_EXTERNALLEADING 0x0080
#define DT_CENTER 0x0100
#define DT_RIGHT 0x0200
// Zero, like DT_LEFT, so it cannot be tested with AND; it holds when neither DT_VCENTER nor
// DT_BOTTOM is set.
#define DT_TOP 0x0000
#define DT_VCENTER 0x0400
#define DT_BOTTOM 0x0800
#define DT_HALFTONE 0x1000
#define DT_MNEMONIC 0x2000
#define DT_WORDBREAK 0x4000
#define DT_ERASERECT 0x8000

// The rectangles of these calls exclude their right and top edges.
BOOL APIENTRY WinFillRect(HPS hps, PRECTL prcl, LONG lColor);
// With DBM_STRETCH, pptlDst must point at a whole RECTL cast to PPOINTL, because the target size
// is read from it too.
BOOL APIENTRY WinDrawBitmap(HPS hpsDst, HBITMAP hbm, PRECTL pwrcSrc, PPOINTL pptlDst, LONG clrFore,
                            LONG clrBack, USHORT fs);
BOOL APIENTRY WinDrawBorder(HPS hps, PRECTL prcl, SHORT cx, SHORT cy, LONG clrFore, LONG clrBack,
                            USHORT rgfCmd);
// A cchText of -1 means zero-terminated text. The result is the number of characters that fitted,
// so with DT_WORDBREAK a caller draws line by line: if 12 of 30 fit, go on at pchText + 12 with 18
// left. DT_QUERYEXTENT draws nothing and changes prcl to the text's bounds.
SHORT APIENTRY WinDrawText(HPS hps, SHORT cchText, PCH pchText, PRECTL prcl, LONG clrFore,
                           LONG clrBack, USHORT rgfCmd);
