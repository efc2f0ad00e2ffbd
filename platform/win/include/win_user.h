// USER: windows, messages, menus, accelerators, dialogs and controls,
// the cursor, timers and system metrics.
#pragma once

#include "win_types.h"

#include "win_user_defs.h"

// ---- Structures ------------------------------------------------------------
typedef struct tagWNDCLASS {
    WORD style;
    WNDPROC lpfnWndProc;
    // Both extra sizes count bytes. Room for two handles kept as words takes 4, reached at byte
    // offsets 0 and 2 by the Get/SetClassWord and Get/SetWindowWord calls.
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    // May hold a number instead of text: MAKEINTRESOURCE(5) is a pointer whose value is 5. Code
    // that reads this as a string must first rule out values up to 65535.
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS, *PWNDCLASS, *NPWNDCLASS, *LPWNDCLASS;

// BeginPaint fills this and EndPaint takes it back, so it has to stay alive and unchanged between
// the two. rcPaint bounds the area to redraw; a nonzero fErase means the background is still to be
// erased by the program.
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
} PAINTSTRUCT, *PPAINTSTRUCT, *NPPAINTSTRUCT, *LPPAINTSTRUCT;

// Size and position run in the reverse order of CreateWindow's arguments: cy before cx, y before
// x. A positional initializer written in the usual order would compile and swap them. The
// structure reaches WM_CREATE through lParam, so the receiver needs LParamToPtr, not a cast.
typedef struct tagCREATESTRUCT {
    LPSTR lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
} CREATESTRUCT, *LPCREATESTRUCT;

// The receiver of WM_GETMINMAXINFO edits this in place, so it must change the structure behind
// LParamToPtr(lParam) and not a copy. Members left alone keep the defaults.
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

// SetTimer takes a plain FARPROC, so a procedure of this type has to be cast on the way in. The
// compiler then no longer checks its four parameters.
typedef void(FAR PASCAL* TIMERPROC)(HWND, unsigned, WORD, DWORD);

// ---- Classes and windows ---------------------------------------------------
BOOL FAR PASCAL RegisterClass(const WNDCLASS FAR* lpWndClass);
BOOL FAR PASCAL UnregisterClass(LPCSTR lpClassName, HINSTANCE hInstance);
BOOL FAR PASCAL GetClassInfo(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASS lpWndClass);
int FAR PASCAL GetClassName(HWND hWnd, LPSTR lpClassName, int nMaxCount);
WORD FAR PASCAL GetClassWord(HWND hWnd, int nIndex);
// The value is 16 bits wide. A handle fits because its slot is at most 65535; convert with
// HandleToWord, and turn the previous word that comes back into a handle with WordToHandle.
WORD FAR PASCAL SetClassWord(HWND hWnd, int nIndex, WORD wNewWord);
LONG FAR PASCAL GetClassLong(HWND hWnd, int nIndex);
LONG FAR PASCAL SetClassLong(HWND hWnd, int nIndex, LONG lNewLong);

// For a child window hMenu carries the control's id instead of a menu, for example
// WordToHandle<HMENU>(7) for id 7, which GetDlgItem later looks up.
HWND FAR PASCAL CreateWindow(LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int x, int y,
                             int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                             HINSTANCE hInstance, LPVOID lpParam);
BOOL FAR PASCAL DestroyWindow(HWND hWnd);
BOOL FAR PASCAL ShowWindow(HWND hWnd, int nCmdShow);
void FAR PASCAL UpdateWindow(HWND hWnd);
BOOL FAR PASCAL IsWindow(HWND hWnd);
BOOL FAR PASCAL IsWindowVisible(HWND hWnd);
BOOL FAR PASCAL IsWindowEnabled(HWND hWnd);
BOOL FAR PASCAL IsIconic(HWND hWnd);
BOOL FAR PASCAL IsZoomed(HWND hWnd);
BOOL FAR PASCAL IsChild(HWND hWndParent, HWND hWnd);
BOOL FAR PASCAL EnableWindow(HWND hWnd, BOOL bEnable);
HWND FAR PASCAL GetParent(HWND hWnd);
HWND FAR PASCAL SetParent(HWND hWndChild, HWND hWndNewParent);
HWND FAR PASCAL GetWindow(HWND hWnd, WORD wCmd);
HWND FAR PASCAL GetTopWindow(HWND hWnd);
HWND FAR PASCAL GetDesktopWindow(void);
HWND FAR PASCAL FindWindow(LPCSTR lpClassName, LPCSTR lpWindowName);
HWND FAR PASCAL WindowFromPoint(POINT Point);
HWND FAR PASCAL ChildWindowFromPoint(HWND hWndParent, POINT Point);
HWND FAR PASCAL GetActiveWindow(void);
HWND FAR PASCAL SetActiveWindow(HWND hWnd);
void FAR PASCAL BringWindowToTop(HWND hWnd);

void FAR PASCAL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
// cx and cy are a width and a height, not a right and bottom edge. wFlags can tell the call to
// ignore the position, the size or the stacking order.
BOOL FAR PASCAL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy,
                             WORD wFlags);
void FAR PASCAL GetClientRect(HWND hWnd, LPRECT lpRect);
void FAR PASCAL GetWindowRect(HWND hWnd, LPRECT lpRect);
// Converts one point in place. A RECT takes two calls, one for its left/top corner and one for its
// right/bottom corner.
void FAR PASCAL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
void FAR PASCAL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
// Grows a wanted client rectangle into the window rectangle around it, so left and top usually go
// negative when starting from 0,0. Take the size to create as right - left by bottom - top.
void FAR PASCAL AdjustWindowRect(LPRECT lpRect, LONG dwStyle, BOOL bMenu);

void FAR PASCAL SetWindowText(HWND hWnd, LPCSTR lpString);
// nMaxCount includes the ending zero, so a buffer for the whole text needs GetWindowTextLength + 1
// bytes.
int FAR PASCAL GetWindowText(HWND hWnd, LPSTR lpString, int nMaxCount);
int FAR PASCAL GetWindowTextLength(HWND hWnd);
WORD FAR PASCAL GetWindowWord(HWND hWnd, int nIndex);
WORD FAR PASCAL SetWindowWord(HWND hWnd, int nIndex, WORD wNewWord);
LONG FAR PASCAL GetWindowLong(HWND hWnd, int nIndex);
LONG FAR PASCAL SetWindowLong(HWND hWnd, int nIndex, LONG lNewLong);

// ---- Messages --------------------------------------------------------------
LONG FAR PASCAL DefWindowProc(HWND hWnd, unsigned wMsg, WORD wParam, LONG lParam);
// A subclassing procedure passes on what it does not handle through here. FARPROC has no
// parameters in its type, so the saved procedure cannot be called directly through it.
LONG FAR PASCAL CallWindowProc(FARPROC lpPrevWndFunc, HWND hWnd, unsigned wMsg, WORD wParam,
                               LONG lParam);
// Returns zero for WM_QUIT, which is what ends a loop of GetMessage, TranslateMessage and
// DispatchMessage.
BOOL FAR PASCAL GetMessage(LPMSG lpMsg, HWND hWnd, unsigned wMsgFilterMin, unsigned wMsgFilterMax);
BOOL FAR PASCAL PeekMessage(LPMSG lpMsg, HWND hWnd, unsigned wMsgFilterMin, unsigned wMsgFilterMax,
                            WORD wRemoveMsg);
BOOL FAR PASCAL TranslateMessage(const MSG FAR* lpMsg);
LONG FAR PASCAL DispatchMessage(const MSG FAR* lpMsg);
LONG FAR PASCAL SendMessage(HWND hWnd, unsigned wMsg, WORD wParam, LONG lParam);
// Returns before the message is handled, unlike SendMessage. A pointer to a local variable is
// therefore fine in a sent lParam but may be dangling by the time a posted one is read.
BOOL FAR PASCAL PostMessage(HWND hWnd, unsigned wMsg, WORD wParam, LONG lParam);
BOOL FAR PASCAL PostAppMessage(HINSTANCE hTask, unsigned wMsg, WORD wParam, LONG lParam);
void FAR PASCAL PostQuitMessage(int nExitCode);
void FAR PASCAL WaitMessage(void);
// Packs the screen position into one value, x in the low word and y in the high word: 100,50 is 50
// * 65536 + 100 = 3276900. Unpack it with LOWORD and HIWORD.
DWORD FAR PASCAL GetMessagePos(void);
LONG FAR PASCAL GetMessageTime(void);
BOOL FAR PASCAL InSendMessage(void);
DWORD FAR PASCAL GetQueueStatus(WORD flags);

// ---- Painting --------------------------------------------------------------
HDC FAR PASCAL GetDC(HWND hWnd);
HDC FAR PASCAL GetWindowDC(HWND hWnd);
int FAR PASCAL ReleaseDC(HWND hWnd, HDC hDC);
HDC FAR PASCAL BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
void FAR PASCAL EndPaint(HWND hWnd, const PAINTSTRUCT FAR* lpPaint);
// A null lpRect means the whole client area. The call only marks the area; painting happens when
// WM_PAINT arrives, or at once through UpdateWindow.
void FAR PASCAL InvalidateRect(HWND hWnd, const RECT FAR* lpRect, BOOL bErase);
void FAR PASCAL ValidateRect(HWND hWnd, const RECT FAR* lpRect);
void FAR PASCAL InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
void FAR PASCAL ValidateRgn(HWND hWnd, HRGN hRgn);
// Has to come before BeginPaint, which validates the update area and so leaves nothing to report.
BOOL FAR PASCAL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
void FAR PASCAL ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT FAR* lpRect,
                             const RECT FAR* lpClipRect);
BOOL FAR PASCAL ScrollDC(HDC hDC, int dx, int dy, const RECT FAR* lprcScroll,
                         const RECT FAR* lprcClip, HRGN hrgnUpdate, LPRECT lprcUpdate);
BOOL FAR PASCAL DrawIcon(HDC hDC, int X, int Y, HICON hIcon);
// Drawn by exclusive or, so a second call with the same rectangle removes the first one.
void FAR PASCAL DrawFocusRect(HDC hDC, const RECT FAR* lpRect);
DWORD FAR PASCAL GetSysColor(int nIndex);

// Rectangles
void FAR PASCAL SetRect(LPRECT lpRect, int X1, int Y1, int X2, int Y2);
void FAR PASCAL SetRectEmpty(LPRECT lpRect);
int FAR PASCAL CopyRect(LPRECT lpDestRect, const RECT FAR* lpSourceRect);
void FAR PASCAL InflateRect(LPRECT lpRect, int X, int Y);
// Right and bottom edges lie outside a rectangle. {0,0,10,10} and {10,0,20,10} only touch, so
// their intersection is empty and the result is zero.
int FAR PASCAL IntersectRect(LPRECT lpDestRect, const RECT FAR* lpSrc1Rect,
                             const RECT FAR* lpSrc2Rect);
int FAR PASCAL UnionRect(LPRECT lpDestRect, const RECT FAR* lpSrc1Rect, const RECT FAR* lpSrc2Rect);
void FAR PASCAL OffsetRect(LPRECT lpRect, int X, int Y);
BOOL FAR PASCAL IsRectEmpty(const RECT FAR* lpRect);
BOOL FAR PASCAL EqualRect(const RECT FAR* lpRect1, const RECT FAR* lpRect2);
// Left and top count as inside, right and bottom do not: in {0,0,10,10} the point 9,9 is a hit and
// 10,9 is not.
BOOL FAR PASCAL PtInRect(const RECT FAR* lpRect, POINT Point);

// ---- Input -----------------------------------------------------------------
HWND FAR PASCAL SetFocus(HWND hWnd);
HWND FAR PASCAL GetFocus(void);
HWND FAR PASCAL SetCapture(HWND hWnd);
void FAR PASCAL ReleaseCapture(void);
HWND FAR PASCAL GetCapture(void);
int FAR PASCAL GetKeyState(int nVirtKey);
int FAR PASCAL GetAsyncKeyState(int vKey);
BOOL FAR PASCAL EnableHardwareInput(BOOL bEnableInput);

// ---- Timers ----------------------------------------------------------------
WORD FAR PASCAL SetTimer(HWND hWnd, int nIDEvent, WORD wElapse, FARPROC lpTimerFunc);
BOOL FAR PASCAL KillTimer(HWND hWnd, int nIDEvent);

// ---- Cursor and icons ------------------------------------------------------
HCURSOR FAR PASCAL LoadCursor(HINSTANCE hInstance, LPCSTR lpCursorName);
HCURSOR FAR PASCAL SetCursor(HCURSOR hCursor);
void FAR PASCAL SetCursorPos(int X, int Y);
void FAR PASCAL GetCursorPos(LPPOINT lpPoint);
// Moves a display counter instead of setting a state, and the cursor shows while it is 0 or more.
// Two hides therefore need two shows.
int FAR PASCAL ShowCursor(BOOL bShow);
void FAR PASCAL ClipCursor(const RECT FAR* lpRect);
BOOL FAR PASCAL DestroyCursor(HCURSOR hCursor);
HICON FAR PASCAL LoadIcon(HINSTANCE hInstance, LPCSTR lpIconName);
BOOL FAR PASCAL DestroyIcon(HICON hIcon);

// ---- Menus -----------------------------------------------------------------
HMENU FAR PASCAL LoadMenu(HINSTANCE hInstance, LPCSTR lpMenuName);
HMENU FAR PASCAL CreateMenu(void);
BOOL FAR PASCAL DestroyMenu(HMENU hMenu);
HMENU FAR PASCAL GetMenu(HWND hWnd);
BOOL FAR PASCAL SetMenu(HWND hWnd, HMENU hMenu);
void FAR PASCAL DrawMenuBar(HWND hWnd);
HMENU FAR PASCAL GetSystemMenu(HWND hWnd, BOOL bRevert);
HMENU FAR PASCAL GetSubMenu(HMENU hMenu, int nPos);
WORD FAR PASCAL GetMenuItemCount(HMENU hMenu);
// The result is unsigned, so a -1 for a popup or a bad position arrives as 65535 and does not
// compare equal to -1.
WORD FAR PASCAL GetMenuItemID(HMENU hMenu, int nPos);
WORD FAR PASCAL GetMenuState(HMENU hMenu, WORD wId, WORD wFlags);
int FAR PASCAL GetMenuString(HMENU hMenu, WORD wIDItem, LPSTR lpString, int nMaxCount, WORD wFlag);
BOOL FAR PASCAL ChangeMenu(HMENU hMenu, WORD wIDChangeItem, LPCSTR lpNewItem, WORD wIDNewItem,
                           WORD wFlags);
// Flags come before the id here but last in ChangeMenu; both are WORDs, so a swap compiles
// silently. With MF_POPUP, wIDNewItem carries the popup's handle as a word.
BOOL FAR PASCAL AppendMenu(HMENU hMenu, WORD wFlags, WORD wIDNewItem, LPCSTR lpNewItem);
BOOL FAR PASCAL InsertMenu(HMENU hMenu, WORD nPosition, WORD wFlags, WORD wIDNewItem,
                           LPCSTR lpNewItem);
BOOL FAR PASCAL DeleteMenu(HMENU hMenu, WORD nPosition, WORD wFlags);
// Detaches a popup without destroying it, so its handle can be used again; DeleteMenu destroys the
// popup too.
BOOL FAR PASCAL RemoveMenu(HMENU hMenu, WORD nPosition, WORD wFlags);
BOOL FAR PASCAL CheckMenuItem(HMENU hMenu, WORD wIDCheckItem, WORD wCheck);
BOOL FAR PASCAL EnableMenuItem(HMENU hMenu, WORD wIDEnableItem, WORD wEnable);
BOOL FAR PASCAL HiliteMenuItem(HWND hWnd, HMENU hMenu, WORD wIDHiliteItem, WORD wHilite);

HACCEL FAR PASCAL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpTableName);
// Nonzero means the key was turned into a command. The loop must then skip TranslateMessage and
// DispatchMessage, or the key acts twice.
int FAR PASCAL TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);

// ---- Dialogs ---------------------------------------------------------------
int FAR PASCAL DialogBox(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                         FARPROC lpDialogFunc);
// Returns at once, unlike DialogBox. The program's own loop has to offer messages to
// IsDialogMessage for Tab and arrow keys to work, and DestroyWindow closes the dialog, not
// EndDialog.
HWND FAR PASCAL CreateDialog(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                             FARPROC lpDialogFunc);
void FAR PASCAL EndDialog(HWND hDlg, int nResult);
BOOL FAR PASCAL IsDialogMessage(HWND hDlg, LPMSG lpMsg);
LONG FAR PASCAL DefDlgProc(HWND hDlg, unsigned wMsg, WORD wParam, LONG lParam);
HWND FAR PASCAL GetDlgItem(HWND hDlg, int nIDDlgItem);
int FAR PASCAL GetDlgCtrlID(HWND hWnd);
void FAR PASCAL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCSTR lpString);
int FAR PASCAL GetDlgItemText(HWND hDlg, int nIDDlgItem, LPSTR lpString, int nMaxCount);
void FAR PASCAL SetDlgItemInt(HWND hDlg, int nIDDlgItem, WORD wValue, BOOL bSigned);
// Zero is both a valid number and the failure result; only lpTranslated tells them apart. A signed
// -1 comes back as 65535 and needs a cast to a 16-bit signed type.
WORD FAR PASCAL GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL FAR* lpTranslated, BOOL bSigned);
void FAR PASCAL CheckDlgButton(HWND hDlg, int nIDButton, WORD wCheck);
void FAR PASCAL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton,
                                 int nIDCheckButton);
WORD FAR PASCAL IsDlgButtonChecked(HWND hDlg, int nIDButton);
LONG FAR PASCAL SendDlgItemMessage(HWND hDlg, int nIDDlgItem, unsigned wMsg, WORD wParam,
                                   LONG lParam);
HWND FAR PASCAL GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
HWND FAR PASCAL GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// Converts dialog units to pixels in place. With base units of 8 by 16, x = 40 becomes 40 * 8 / 4
// = 80 and y = 10 becomes 10 * 16 / 8 = 20.
void FAR PASCAL MapDialogRect(HWND hDlg, LPRECT lpRect);
LONG FAR PASCAL GetDialogBaseUnits(void);

int FAR PASCAL MessageBox(HWND hWndParent, LPCSTR lpText, LPCSTR lpCaption, WORD wType);
void FAR PASCAL MessageBeep(WORD wType);

// ---- Scroll bars -----------------------------------------------------------
int FAR PASCAL SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
int FAR PASCAL GetScrollPos(HWND hWnd, int nBar);
// Setting equal minimum and maximum positions hides a window's standard scroll bar, which also
// changes its client area.
void FAR PASCAL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
void FAR PASCAL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);
void FAR PASCAL ShowScrollBar(HWND hWnd, WORD wBar, BOOL bShow);

// ---- System ----------------------------------------------------------------
int FAR PASCAL GetSystemMetrics(int nIndex);
DWORD FAR PASCAL GetDoubleClickTime(void);
