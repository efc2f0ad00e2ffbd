// Temporary bodies: replaced by the graphics layer's real files.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "os2.h"
#include "gpi_ps.h"
#include "pm_resources.h"

// Gives the Dev, Gpi, Win and Dos calls and the pm drawing interface bodies that do no work and
// answer zero, false or null; only the two font getters return something real. No argument is read
// and no state is kept, so calls may come in any order and none affects another. Pointer arguments
// are not written either, so a caller's output variables keep what they held before the call.
// These are ordinary external definitions: where another source file defines the same function, as
// gpi_text.cpp does for GpiCharString, one program can link only one of the two.
HDC APIENTRY DevOpenDC(HAB hab, LONG lType, PSZ pszToken, LONG lCount, PDEVOPENDATA pdopData, HDC hdcComp) { return 0; }
HMF APIENTRY DevCloseDC(HDC hdc) { return 0; }
BOOL APIENTRY DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray) { return 0; }
// Zero is the null handle, so a caller that tests the result sees that it has no PS to draw on.
HPS APIENTRY GpiCreatePS(HAB hab, HDC hdc, PSIZEL psizlSize, ULONG flOptions) { return 0; }
BOOL APIENTRY GpiDestroyPS(HPS hps) { return 0; }
BOOL APIENTRY GpiAssociate(HPS hps, HDC hdc) { return 0; }
HDC APIENTRY GpiQueryDevice(HPS hps) { return 0; }
BOOL APIENTRY GpiResetPS(HPS hps, ULONG flOptions) { return 0; }
BOOL APIENTRY GpiErase(HPS hps) { return 0; }
BOOL APIENTRY GpiQueryPS(HPS hps, PSIZEL psizlSize) { return 0; }
BOOL APIENTRY GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, PLONG alTable) { return 0; }
LONG APIENTRY GpiQueryColorIndex(HPS hps, ULONG flOptions, LONG lRgbColor) { return 0; }
LONG APIENTRY GpiQueryRGBColor(HPS hps, ULONG flOptions, LONG lColorIndex) { return 0; }
BOOL APIENTRY GpiSetColor(HPS hps, LONG lColor) { return 0; }
// For the attribute queries zero is an ordinary answer and not the error value: here it reads as
// CLR_BACKGROUND, which is a valid colour index.
LONG APIENTRY GpiQueryColor(HPS hps) { return 0; }
BOOL APIENTRY GpiSetBackColor(HPS hps, LONG lColor) { return 0; }
LONG APIENTRY GpiQueryBackColor(HPS hps) { return 0; }
BOOL APIENTRY GpiSetMix(HPS hps, LONG lMixMode) { return 0; }
LONG APIENTRY GpiQueryMix(HPS hps) { return 0; }
BOOL APIENTRY GpiSetBackMix(HPS hps, LONG lMixMode) { return 0; }
LONG APIENTRY GpiQueryBackMix(HPS hps) { return 0; }
BOOL APIENTRY GpiSetLineType(HPS hps, LONG lLineType) { return 0; }
LONG APIENTRY GpiQueryLineType(HPS hps) { return 0; }
BOOL APIENTRY GpiSetLineWidthGeom(HPS hps, LONG lLineWidth) { return 0; }
LONG APIENTRY GpiQueryLineWidthGeom(HPS hps) { return 0; }
BOOL APIENTRY GpiSetLineEnd(HPS hps, LONG lLineEnd) { return 0; }
BOOL APIENTRY GpiSetLineJoin(HPS hps, LONG lLineJoin) { return 0; }
BOOL APIENTRY GpiSetPattern(HPS hps, LONG lPatternSymbol) { return 0; }
LONG APIENTRY GpiQueryPattern(HPS hps) { return 0; }
BOOL APIENTRY GpiSetMarker(HPS hps, LONG lSymbol) { return 0; }
LONG APIENTRY GpiQueryMarker(HPS hps) { return 0; }
BOOL APIENTRY GpiSetAttrMode(HPS hps, LONG lMode) { return 0; }
// Zero is AM_PRESERVE, so a caller that reads the mode concludes that attributes are being saved
// for GpiPop.
LONG APIENTRY GpiQueryAttrMode(HPS hps) { return 0; }
BOOL APIENTRY GpiPop(HPS hps, LONG lCount) { return 0; }
BOOL APIENTRY GpiSetAttrs(HPS hps, LONG lPrimType, ULONG flAttrMask, ULONG flDefMask, PBUNDLE ppbunAttrs) { return 0; }
BOOL APIENTRY GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint) { return 0; }
BOOL APIENTRY GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint) { return 0; }
BOOL APIENTRY GpiMove(HPS hps, PPOINTL pptlPoint) { return 0; }
// In the drawing calls that return LONG, zero is GPI_ERROR. A caller that compares with GPI_OK
// takes the failure path, and the current position does not move.
LONG APIENTRY GpiLine(HPS hps, PPOINTL pptlEndPoint) { return 0; }
LONG APIENTRY GpiPolyLine(HPS hps, LONG lCount, PPOINTL aptlPoints) { return 0; }
LONG APIENTRY GpiBox(HPS hps, LONG lControl, PPOINTL pptlPoint, LONG lHRound, LONG lVRound) { return 0; }
BOOL APIENTRY GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams) { return 0; }
BOOL APIENTRY GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams) { return 0; }
LONG APIENTRY GpiPointArc(HPS hps, PPOINTL pptl2) { return 0; }
LONG APIENTRY GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier) { return 0; }
LONG APIENTRY GpiPartialArc(HPS hps, PPOINTL pptlCenter, FIXED fxMultiplier, FIXED fxStartAngle, FIXED fxSweepAngle) { return 0; }
LONG APIENTRY GpiPolySpline(HPS hps, LONG lCount, PPOINTL aptlPoints) { return 0; }
LONG APIENTRY GpiPolyFillet(HPS hps, LONG lCount, PPOINTL aptlPoints) { return 0; }
BOOL APIENTRY GpiBeginArea(HPS hps, ULONG flOptions) { return 0; }
LONG APIENTRY GpiEndArea(HPS hps) { return 0; }
LONG APIENTRY GpiMarker(HPS hps, PPOINTL pptlPoint) { return 0; }
LONG APIENTRY GpiPolyMarker(HPS hps, LONG lCount, PPOINTL aptlPoints) { return 0; }
LONG APIENTRY GpiSetPel(HPS hps, PPOINTL pptlPoint) { return 0; }
LONG APIENTRY GpiQueryPel(HPS hps, PPOINTL pptlPoint) { return 0; }
BOOL APIENTRY GpiBeginPath(HPS hps, LONG idPath) { return 0; }
BOOL APIENTRY GpiEndPath(HPS hps) { return 0; }
BOOL APIENTRY GpiCloseFigure(HPS hps) { return 0; }
BOOL APIENTRY GpiModifyPath(HPS hps, LONG idPath, LONG lMode) { return 0; }
LONG APIENTRY GpiFillPath(HPS hps, LONG idPath, LONG lOptions) { return 0; }
LONG APIENTRY GpiStrokePath(HPS hps, LONG idPath, ULONG flOptions) { return 0; }
BOOL APIENTRY GpiSetClipPath(HPS hps, LONG idPath, LONG lOptions) { return 0; }
// The four region calls have full bodies in gpi_region.cpp under the same names and signatures, so
// linking both files gives duplicate definitions.
HRGN APIENTRY GpiCreateRegion(HPS hps, LONG lCount, PRECTL arclRectangles) { return 0; }
BOOL APIENTRY GpiDestroyRegion(HPS hps, HRGN hrgn) { return 0; }
// Zero is RGN_ERROR, the value gpi_region.cpp returns for a bad PS or region. The old region is
// not stored through phrgnOld.
LONG APIENTRY GpiSetClipRegion(HPS hps, HRGN hrgn, PHRGN phrgnOld) { return 0; }
LONG APIENTRY GpiQueryRegionBox(HPS hps, HRGN hrgn, PRECTL prclBound) { return 0; }
HBITMAP APIENTRY GpiLoadBitmap(HPS hps, HMODULE hmod, USHORT idBitmap, LONG lWidth, LONG lHeight) { return 0; }
HBITMAP APIENTRY GpiCreateBitmap(HPS hps, PBITMAPINFOHEADER pbmpNew, ULONG flOptions, PBYTE pbInitData, PBITMAPINFO pbmiInfoTable) { return 0; }
BOOL APIENTRY GpiDeleteBitmap(HBITMAP hbm) { return 0; }
// The result is the bitmap that was selected before, so zero reads as "none was selected" and
// gives the caller nothing to put back.
HBITMAP APIENTRY GpiSetBitmap(HPS hps, HBITMAP hbm) { return 0; }
BOOL APIENTRY GpiQueryBitmapParameters(HBITMAP hbm, PBITMAPINFOHEADER pbmpData) { return 0; }
LONG APIENTRY GpiSetBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer, PBITMAPINFO pbmiInfoTable) { return 0; }
// The result counts scan lines, so zero means that none were copied and pbBuffer is as the caller
// left it.
LONG APIENTRY GpiQueryBitmapBits(HPS hps, LONG lScanStart, LONG lScans, PBYTE pbBuffer, PBITMAPINFO pbmiInfoTable) { return 0; }
LONG APIENTRY GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, PPOINTL aptlPoints, LONG lRop, ULONG flOptions) { return 0; }
LONG APIENTRY GpiImage(HPS hps, LONG lFormat, PSIZEL psizlImageSize, LONG lLength, PBYTE pbData) { return 0; }
BOOL APIENTRY GpiLoadFonts(HAB hab, PSZ pszFilename) { return 0; }
BOOL APIENTRY GpiUnloadFonts(HAB hab, PSZ pszFilename) { return 0; }
// The result counts the fonts that did not fit in the caller's array, so zero alone reads as a
// complete answer. The number delivered belongs in plReqFonts, which keeps the caller's own value
// here.
LONG APIENTRY GpiQueryFonts(HPS hps, ULONG flOptions, PSZ pszFacename, PLONG plReqFonts, LONG lMetricsLength, PFONTMETRICS afmMetrics) { return 0; }
LONG APIENTRY GpiCreateLogFont(HPS hps, PSTR8 pName, LONG lLcid, PFATTRS pfatAttrs) { return 0; }
BOOL APIENTRY GpiDeleteSetId(HPS hps, LONG lLcid) { return 0; }
BOOL APIENTRY GpiSetCharSet(HPS hps, LONG llcid) { return 0; }
LONG APIENTRY GpiQueryCharSet(HPS hps) { return 0; }
BOOL APIENTRY GpiSetCharBox(HPS hps, PSIZEF psizfxBox) { return 0; }
BOOL APIENTRY GpiQueryCharBox(HPS hps, PSIZEF psizfxSize) { return 0; }
BOOL APIENTRY GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics) { return 0; }
LONG APIENTRY GpiCharString(HPS hps, LONG lCount, PCH pchString) { return 0; }
LONG APIENTRY GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCH pchString) { return 0; }
LONG APIENTRY GpiCharStringPos(HPS hps, PRECTL prclRect, ULONG flOptions, LONG lCount, PCH pchString, PLONG alAdx) { return 0; }
LONG APIENTRY GpiCharStringPosAt(HPS hps, PPOINTL pptlStart, PRECTL prclRect, ULONG flOptions, LONG lCount, PCH pchString, PLONG alAdx) { return 0; }
BOOL APIENTRY GpiQueryTextBox(HPS hps, LONG lCount1, PCH pchString, LONG lCount2, PPOINTL aptlPoints) { return 0; }
BOOL APIENTRY WinFillRect(HPS hps, PRECTL prcl, LONG lColor) { return 0; }
BOOL APIENTRY WinDrawBitmap(HPS hpsDst, HBITMAP hbm, PRECTL pwrcSrc, PPOINTL pptlDst, LONG clrFore, LONG clrBack, USHORT fs) { return 0; }
BOOL APIENTRY WinDrawBorder(HPS hps, PRECTL prcl, SHORT cx, SHORT cy, LONG clrFore, LONG clrBack, USHORT rgfCmd) { return 0; }
// The result is the number of characters consumed. A caller that steps through a text by adding it
// must stop on zero, or it would loop for ever at the same place.
SHORT APIENTRY WinDrawText(HPS hps, SHORT cchText, PCH pchText, PRECTL prcl, LONG clrFore, LONG clrBack, USHORT rgfCmd) { return 0; }
// The Dos calls have the opposite sense to the rest: zero is the success code. A caller therefore
// goes on as if both selectors were filled in, though they still hold its own values.
USHORT APIENTRY DosGetInfoSeg(PSEL pselGlobal, PSEL pselLocal) { return 0; }
// Returns at once with the success code, so a loop that relies on it for its pace runs at full
// speed.
USHORT APIENTRY DosSleep(ULONG ulTime) { return 0; }
USHORT APIENTRY DosBeep(USHORT usFrequency, USHORT usDuration) { return 0; }

namespace pm {
// The query passed in is not kept and so is never called. The null result says that there was no
// earlier query to restore.
WindowQuery set_window_query(WindowQuery) { return nullptr; }
void invalidate_geometry() {}
HPS open_window_ps(HWND, const raster::Region*) { return 0; }
bool close_window_ps(HPS) { return false; }
HWND window_of_ps(HPS) { return 0; }
// False tells look code not to draw. `out` is not touched, so a default-constructed DeviceView
// still has its null surface and clip.
bool get_device_view(HPS, DeviceView&) { return false; }
raster::Pixel ps_pixel(HPS, LONG) { return 0; }
raster::Rgb ps_rgb(HPS, LONG) { return 0; }
void set_system_color(LONG, raster::Rgb) {}
raster::Rgb system_color(LONG) { return 0; }
// A font is returned even for an invalid PS, so layout code can measure text without a check.
// gpi_text.cpp keeps the same rule by falling back to the default font.
raster::Font ps_font(HPS) { return raster::font_mapper().pm_default_font(); }
raster::Font default_font() { return raster::font_mapper().pm_default_font(); }
const raster::Surface* bitmap_surface(HBITMAP) { return nullptr; }
// Null for every selector and offset, so the result must be tested before it is dereferenced.
void* far_pointer(SEL, USHORT) { return nullptr; }
SEL selector_of(void*) { return 0; }
USHORT offset_of(void*) { return 0; }
}  // namespace pm

