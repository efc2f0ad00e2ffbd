// GDI: device contexts, drawing objects and drawing calls.
//
// Coordinates are logical units; the only mapping mode is MM_TEXT, so a
// logical unit is a device pixel, the origin is the top-left corner of the
// window's client area (or of the bitmap in a memory DC), y grows downward,
// and rectangles exclude their right and bottom edges. Colours are COLORREFs
// (0x00BBGGRR, see RGB in win_types.h). The rectangle-drawing calls that
// classic headers list under the window manager (FillRect, FrameRect,
// InvertRect, DrawText, GrayString) are declared here with the rest of the
// drawing.
#pragma once

#include <type_traits>

#include "win_types.h"

// ---- Raster operations --------------------------------------------------------
// Three-operand codes: the high word's low byte is the truth table over
// pattern 0xF0, source 0xCC and destination 0xAA; the low word is the
// operation's encoding, kept for programs that store whole codes.
#define SRCCOPY 0x00CC0020UL
#define SRCPAINT 0x00EE0086UL
#define SRCAND 0x008800C6UL
#define SRCINVERT 0x00660046UL
#define SRCERASE 0x00440328UL
#define NOTSRCCOPY 0x00330008UL
#define NOTSRCERASE 0x001100A6UL
#define MERGECOPY 0x00C000CAUL
#define MERGEPAINT 0x00BB0226UL
#define PATCOPY 0x00F00021UL
#define PATPAINT 0x00FB0A09UL
#define PATINVERT 0x005A0049UL
#define DSTINVERT 0x00550009UL
#define BLACKNESS 0x00000042UL
#define WHITENESS 0x00FF0062UL

// Two-operand mixes for lines and fills (pen P, destination D).
#define R2_BLACK 1        // 0
#define R2_NOTMERGEPEN 2  // ~(P | D)
#define R2_MASKNOTPEN 3   // ~P & D
#define R2_NOTCOPYPEN 4   // ~P
#define R2_MASKPENNOT 5   // P & ~D
#define R2_NOT 6          // ~D
#define R2_XORPEN 7       // P ^ D
#define R2_NOTMASKPEN 8   // ~(P & D)
#define R2_MASKPEN 9      // P & D
#define R2_NOTXORPEN 10   // ~(P ^ D)
#define R2_NOP 11         // D
#define R2_MERGENOTPEN 12 // ~P | D
#define R2_COPYPEN 13     // P
#define R2_MERGEPENNOT 14 // P | ~D
#define R2_MERGEPEN 15    // P | D
#define R2_WHITE 16       // 1

// ---- Modes ------------------------------------------------------------------------
#define TRANSPARENT 1
#define OPAQUE 2

#define ALTERNATE 1
#define WINDING 2

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3

#define MM_TEXT 1

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

// ---- Stock objects -------------------------------------------------------------------
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

// ---- Pens and brushes ----------------------------------------------------------------
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

typedef struct tagLOGPEN {
    WORD lopnStyle;
    POINT lopnWidth;  // x is the width; y is unused
    COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *NPLOGPEN, *LPLOGPEN;

typedef struct tagLOGBRUSH {
    WORD lbStyle;
    COLORREF lbColor;
    int lbHatch;  // HS_ style, or for BS_PATTERN the bitmap handle's word
} LOGBRUSH, *PLOGBRUSH, *NPLOGBRUSH, *LPLOGBRUSH;

// ---- Fonts ---------------------------------------------------------------------------
#define LF_FACESIZE 32

#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900

#define ANSI_CHARSET 0
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255

#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2

#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50

typedef struct tagLOGFONT {
    int lfHeight;  // > 0: cell height; < 0: character height (cell minus internal leading); 0: default
    int lfWidth;   // average character width; 0: the face's own for the height
    int lfEscapement;
    int lfOrientation;
    int lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
} LOGFONT, *PLOGFONT, *NPLOGFONT, *LPLOGFONT;

typedef struct tagTEXTMETRIC {
    int tmHeight;
    int tmAscent;
    int tmDescent;
    int tmInternalLeading;
    int tmExternalLeading;
    int tmAveCharWidth;
    int tmMaxCharWidth;
    int tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int tmOverhang;
    int tmDigitizedAspectX;
    int tmDigitizedAspectY;
} TEXTMETRIC, *PTEXTMETRIC, *NPTEXTMETRIC, *LPTEXTMETRIC;

// ---- Bitmaps -------------------------------------------------------------------------
// Bitmap bits as programs pass them: rows of bWidthBytes bytes (a whole
// number of 16-bit words), the most significant bit of a byte leftmost.
typedef struct tagBITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    LPSTR bmBits;
} BITMAP, *PBITMAP, *NPBITMAP, *LPBITMAP;

// ---- Regions -------------------------------------------------------------------------
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

// ---- Device capabilities ----------------------------------------------------------
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108

// TECHNOLOGY values
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_CHARSTREAM 4
#define DT_METAFILE 5
#define DT_DISPFILE 6

// CURVECAPS bits
#define CC_NONE 0
#define CC_CIRCLES 1
#define CC_PIE 2
#define CC_CHORD 4
#define CC_ELLIPSES 8
#define CC_WIDE 16
#define CC_STYLED 32
#define CC_WIDESTYLED 64
#define CC_INTERIORS 128

// LINECAPS bits
#define LC_NONE 0
#define LC_POLYLINE 2
#define LC_MARKER 4
#define LC_POLYMARKER 8
#define LC_WIDE 16
#define LC_STYLED 32
#define LC_WIDESTYLED 64
#define LC_INTERIORS 128

// POLYGONALCAPS bits
#define PC_NONE 0
#define PC_POLYGON 1
#define PC_RECTANGLE 2
#define PC_WINDPOLYGON 4
#define PC_SCANLINE 8
#define PC_WIDE 16
#define PC_STYLED 32
#define PC_WIDESTYLED 64
#define PC_INTERIORS 128

// CLIPCAPS values
#define CP_NONE 0
#define CP_RECTANGLE 1
#define CP_REGION 2

// TEXTCAPS bits
#define TC_OP_CHARACTER 0x0001
#define TC_OP_STROKE 0x0002
#define TC_CP_STROKE 0x0004
#define TC_CR_90 0x0008
#define TC_CR_ANY 0x0010
#define TC_SF_X_YINDEP 0x0020
#define TC_SA_DOUBLE 0x0040
#define TC_SA_INTEGER 0x0080
#define TC_SA_CONTIN 0x0100
#define TC_EA_DOUBLE 0x0200
#define TC_IA_ABLE 0x0400
#define TC_UA_ABLE 0x0800
#define TC_SO_ABLE 0x1000
#define TC_RA_ABLE 0x2000
#define TC_VA_ABLE 0x4000
#define TC_RESERVED 0x8000

// RASTERCAPS bits
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP 0x0080
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000

// ---- DrawText ----------------------------------------------------------------------------
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

// ---- Device contexts ------------------------------------------------------------------
// A memory DC starts with a 1 x 1 monochrome bitmap selected; selecting a
// bitmap gives it that bitmap's size and format.
HDC FAR PASCAL CreateCompatibleDC(HDC hdc);
BOOL FAR PASCAL DeleteDC(HDC hdc);
// Saves the DC's attributes and selected objects on its stack; returns the
// new depth (1 for the first), 0 on failure.
int FAR PASCAL SaveDC(HDC hdc);
// Restores the state saved at depth nSavedDC (negative: relative to the top).
BOOL FAR PASCAL RestoreDC(HDC hdc, int nSavedDC);
int FAR PASCAL GetDeviceCaps(HDC hdc, int nIndex);
// Screen position of the DC's logical origin, x low word, y high word.
DWORD FAR PASCAL GetDCOrg(HDC hdc);
int FAR PASCAL SetMapMode(HDC hdc, int nMapMode);  // MM_TEXT only
int FAR PASCAL GetMapMode(HDC hdc);

// ---- Objects ----------------------------------------------------------------------------
HGDIOBJ FAR PASCAL GetStockObject(int nIndex);
// Pens, brushes, fonts and bitmaps replace the DC's current one and the old
// one is returned. A region becomes the clip region (a copy is taken) and
// SIMPLEREGION/COMPLEXREGION/NULLREGION is returned cast to a handle.
// A bitmap selects only into a memory DC, and only into one DC at a time.
HGDIOBJ FAR PASCAL SelectObject(HDC hdc, HGDIOBJ hObject);
// Deleting a null handle, a stock object, a deleted handle or an object
// selected into a DC does nothing and returns FALSE.
BOOL FAR PASCAL DeleteObject(HGDIOBJ hObject);
// Copies the object's LOGPEN, LOGBRUSH, LOGFONT or BITMAP into lpObject;
// returns the number of bytes copied.
int FAR PASCAL GetObject(HGDIOBJ hObject, int nCount, LPVOID lpObject);
// Lets the next selection of a brush re-align its pattern to the brush origin.
BOOL FAR PASCAL UnrealizeObject(HGDIOBJ hObject);

// Every handle of a GDI object (HPEN, HBRUSH, HFONT, HBITMAP, HRGN) is
// accepted where an HGDIOBJ is, as with the platform's generic handle type.
template <class H, class = std::enable_if_t<std::is_pointer_v<H> && !std::is_same_v<H, HGDIOBJ>>>
inline HGDIOBJ SelectObject(HDC hdc, H hObject) {
    return SelectObject(hdc, reinterpret_cast<HGDIOBJ>(hObject));
}
template <class H, class = std::enable_if_t<std::is_pointer_v<H> && !std::is_same_v<H, HGDIOBJ>>>
inline BOOL DeleteObject(H hObject) {
    return DeleteObject(reinterpret_cast<HGDIOBJ>(hObject));
}
template <class H, class = std::enable_if_t<std::is_pointer_v<H> && !std::is_same_v<H, HGDIOBJ>>>
inline int GetObject(H hObject, int nCount, LPVOID lpObject) {
    return GetObject(reinterpret_cast<HGDIOBJ>(hObject), nCount, lpObject);
}
template <class H, class = std::enable_if_t<std::is_pointer_v<H> && !std::is_same_v<H, HGDIOBJ>>>
inline BOOL UnrealizeObject(H hObject) {
    return UnrealizeObject(reinterpret_cast<HGDIOBJ>(hObject));
}

HPEN FAR PASCAL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
HPEN FAR PASCAL CreatePenIndirect(const LOGPEN FAR* lpLogPen);
HBRUSH FAR PASCAL CreateSolidBrush(COLORREF crColor);
HBRUSH FAR PASCAL CreateHatchBrush(int nIndex, COLORREF crColor);
// The first 8 x 8 pixels of the bitmap, copied when the brush is made.
HBRUSH FAR PASCAL CreatePatternBrush(HBITMAP hBitmap);
HBRUSH FAR PASCAL CreateBrushIndirect(const LOGBRUSH FAR* lpLogBrush);
// Origin of brush patterns in device (client) coordinates; returns the old
// one, x low word, y high word.
DWORD FAR PASCAL SetBrushOrg(HDC hdc, int x, int y);
DWORD FAR PASCAL GetBrushOrg(HDC hdc);

HFONT FAR PASCAL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                            BYTE cItalic, BYTE cUnderline, BYTE cStrikeOut, BYTE cCharSet,
                            BYTE cOutputPrecision, BYTE cClipPrecision, BYTE cQuality,
                            BYTE cPitchAndFamily, LPCSTR lpFacename);
HFONT FAR PASCAL CreateFontIndirect(const LOGFONT FAR* lpLogFont);

// nPlanes x nBitCount must be 1 (monochrome) or the display's bits per pixel.
// lpBits (may be null: a zeroed bitmap) is rows padded to 16 bits, MSB leftmost.
HBITMAP FAR PASCAL CreateBitmap(int nWidth, int nHeight, BYTE nPlanes, BYTE nBitCount,
                                const void FAR* lpBits);
HBITMAP FAR PASCAL CreateBitmapIndirect(const BITMAP FAR* lpBitmap);
// A bitmap in the format of the DC's device (monochrome for a memory DC
// holding a monochrome bitmap).
HBITMAP FAR PASCAL CreateCompatibleBitmap(HDC hdc, int nWidth, int nHeight);
// A monochrome bitmap from the program's resources, by name or MAKEINTRESOURCE number.
HBITMAP FAR PASCAL LoadBitmap(HINSTANCE hInstance, LPCSTR lpBitmapName);
LONG FAR PASCAL GetBitmapBits(HBITMAP hBitmap, LONG dwCount, LPSTR lpBits);
LONG FAR PASCAL SetBitmapBits(HBITMAP hBitmap, DWORD dwCount, const void FAR* lpBits);

// ---- Attributes ---------------------------------------------------------------------------
// The Set calls return the previous value (0x80000000 for an invalid DC's colours).
COLORREF FAR PASCAL SetTextColor(HDC hdc, COLORREF crColor);
COLORREF FAR PASCAL GetTextColor(HDC hdc);
COLORREF FAR PASCAL SetBkColor(HDC hdc, COLORREF crColor);
COLORREF FAR PASCAL GetBkColor(HDC hdc);
int FAR PASCAL SetBkMode(HDC hdc, int nBkMode);
int FAR PASCAL GetBkMode(HDC hdc);
int FAR PASCAL SetROP2(HDC hdc, int nDrawMode);
int FAR PASCAL GetROP2(HDC hdc);
int FAR PASCAL SetPolyFillMode(HDC hdc, int nPolyFillMode);
int FAR PASCAL GetPolyFillMode(HDC hdc);
int FAR PASCAL SetStretchBltMode(HDC hdc, int nStretchMode);
int FAR PASCAL GetStretchBltMode(HDC hdc);
WORD FAR PASCAL SetTextAlign(HDC hdc, WORD wFlags);
WORD FAR PASCAL GetTextAlign(HDC hdc);
// The colour the device shows for crColor (nearest solid colour).
COLORREF FAR PASCAL GetNearestColor(HDC hdc, COLORREF crColor);

// ---- Lines and the current position ------------------------------------------------------
// MoveTo returns the previous position, x in the low word and y in the high word.
DWORD FAR PASCAL MoveTo(HDC hdc, int x, int y);
DWORD FAR PASCAL GetCurrentPosition(HDC hdc);
// Draws from the current position up to, not including, (x, y) and moves there.
BOOL FAR PASCAL LineTo(HDC hdc, int x, int y);
BOOL FAR PASCAL Polyline(HDC hdc, const POINT FAR* lpPoints, int nCount);

// ---- Filled shapes (outlined with the pen, filled with the brush) ------------------------
// Bounding boxes exclude their right and bottom edges; swapped corners are ordered.
BOOL FAR PASCAL Rectangle(HDC hdc, int x1, int y1, int x2, int y2);
BOOL FAR PASCAL RoundRect(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3);
BOOL FAR PASCAL Ellipse(HDC hdc, int x1, int y1, int x2, int y2);
// Arcs run counter-clockwise from the ray to (x3, y3) to the ray to (x4, y4).
BOOL FAR PASCAL Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
BOOL FAR PASCAL Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
BOOL FAR PASCAL Pie(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
BOOL FAR PASCAL Polygon(HDC hdc, const POINT FAR* lpPoints, int nCount);
BOOL FAR PASCAL PolyPolygon(HDC hdc, const POINT FAR* lpPoints, const int FAR* lpPolyCounts,
                            int nCount);

// ---- Rectangles with a brush ------------------------------------------------------------
// FillRect paints the rectangle with the brush (no pen, copy mix);
// FrameRect draws a one-pixel border with it; InvertRect inverts the pixels.
int FAR PASCAL FillRect(HDC hdc, const RECT FAR* lpRect, HBRUSH hBrush);
int FAR PASCAL FrameRect(HDC hdc, const RECT FAR* lpRect, HBRUSH hBrush);
void FAR PASCAL InvertRect(HDC hdc, const RECT FAR* lpRect);

// ---- Pixels and blocks -----------------------------------------------------------------------
COLORREF FAR PASCAL SetPixel(HDC hdc, int x, int y, COLORREF crColor);
// 0xFFFFFFFF when the point is outside the clip region or the surface.
COLORREF FAR PASCAL GetPixel(HDC hdc, int x, int y);
// Pattern-only operations (PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS ...).
BOOL FAR PASCAL PatBlt(HDC hdc, int x, int y, int nWidth, int nHeight, DWORD dwRop);
// Source and destination may be the same DC and may overlap. Monochrome to
// colour: 1 bits take the destination DC's background colour, 0 bits its text
// colour. Colour to monochrome: pixels of the source DC's background colour
// become 1, all others 0.
BOOL FAR PASCAL BitBlt(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc, int xSrc,
                       int ySrc, DWORD dwRop);
// Negative sizes mirror. Shrinking combines dropped rows by the stretch mode
// (BLACKONWHITE: AND, WHITEONBLACK: OR, COLORONCOLOR: drop them).
BOOL FAR PASCAL StretchBlt(HDC hdcDest, int x, int y, int nWidth, int nHeight, HDC hdcSrc,
                           int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwRop);

// ---- Text ---------------------------------------------------------------------------------------
BOOL FAR PASCAL TextOut(HDC hdc, int x, int y, LPCSTR lpString, int nCount);
// Width in the low word, height in the high word.
DWORD FAR PASCAL GetTextExtent(HDC hdc, LPCSTR lpString, int nCount);
BOOL FAR PASCAL GetTextMetrics(HDC hdc, LPTEXTMETRIC lpMetrics);
int FAR PASCAL GetTextFace(HDC hdc, int nCount, LPSTR lpFaceName);
// Returns the height of the text drawn (with DT_CALCRECT: measures only and
// sets lpRect's right and bottom). A count of -1 means zero-terminated.
int FAR PASCAL DrawText(HDC hdc, LPCSTR lpString, int nCount, LPRECT lpRect, WORD wFormat);
// Output function of GrayString: draws the string into a memory DC at (0, 0).
typedef BOOL(FAR PASCAL* GRAYSTRINGPROC)(HDC hdc, LPCSTR lpData, int nCount);
// Draws the text greyed: with no output function (null) the string lpData of
// nCount characters is drawn in black on white into a monochrome bitmap of
// nWidth x nHeight (0: measured), greyed with the brush (null: the 50% grey)
// and copied to (x, y) in the DC's text colour with a transparent background.
BOOL FAR PASCAL GrayString(HDC hdc, HBRUSH hBrush, GRAYSTRINGPROC lpOutputFunc, LPCSTR lpData,
                           int nCount, int x, int y, int nWidth, int nHeight);

// ---- Regions and clipping --------------------------------------------------------------------
HRGN FAR PASCAL CreateRectRgn(int x1, int y1, int x2, int y2);
HRGN FAR PASCAL CreateRectRgnIndirect(const RECT FAR* lpRect);
HRGN FAR PASCAL CreateEllipticRgn(int x1, int y1, int x2, int y2);
HRGN FAR PASCAL CreateEllipticRgnIndirect(const RECT FAR* lpRect);
HRGN FAR PASCAL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
HRGN FAR PASCAL CreatePolygonRgn(const POINT FAR* lpPoints, int nCount, int nPolyFillMode);
void FAR PASCAL SetRectRgn(HRGN hRgn, int x1, int y1, int x2, int y2);
// Stores the combination into hDestRgn (which may be one of the sources) and
// returns NULLREGION, SIMPLEREGION, COMPLEXREGION or ERROR.
int FAR PASCAL CombineRgn(HRGN hDestRgn, HRGN hSrcRgn1, HRGN hSrcRgn2, int nCombineMode);
BOOL FAR PASCAL EqualRgn(HRGN hSrcRgn1, HRGN hSrcRgn2);
int FAR PASCAL OffsetRgn(HRGN hRgn, int x, int y);
int FAR PASCAL GetRgnBox(HRGN hRgn, LPRECT lpRect);
BOOL FAR PASCAL PtInRegion(HRGN hRgn, int x, int y);
BOOL FAR PASCAL RectInRegion(HRGN hRgn, const RECT FAR* lpRect);
BOOL FAR PASCAL FillRgn(HDC hdc, HRGN hRgn, HBRUSH hBrush);
BOOL FAR PASCAL FrameRgn(HDC hdc, HRGN hRgn, HBRUSH hBrush, int nWidth, int nHeight);
BOOL FAR PASCAL InvertRgn(HDC hdc, HRGN hRgn);
BOOL FAR PASCAL PaintRgn(HDC hdc, HRGN hRgn);

// The clip region is a copy of hRgn (null: no clip region, the whole DC).
int FAR PASCAL SelectClipRgn(HDC hdc, HRGN hRgn);
int FAR PASCAL IntersectClipRect(HDC hdc, int x1, int y1, int x2, int y2);
int FAR PASCAL ExcludeClipRect(HDC hdc, int x1, int y1, int x2, int y2);
int FAR PASCAL OffsetClipRgn(HDC hdc, int x, int y);
// The smallest rectangle around what the DC can draw on (visible and clip regions).
int FAR PASCAL GetClipBox(HDC hdc, LPRECT lpRect);
BOOL FAR PASCAL PtVisible(HDC hdc, int x, int y);
BOOL FAR PASCAL RectVisible(HDC hdc, const RECT FAR* lpRect);
