// USER: windows, messages, menus, accelerators, dialogs and controls,
// the cursor, timers and system metrics.
#pragma once

#include "win_types.h"

// ---- Window messages -------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_WININICHANGE 0x001A
#define WM_ACTIVATEAPP 0x001C
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_GETMINMAXINFO 0x0024
#define WM_NEXTDLGCTL 0x0028
#define WM_DRAWITEM 0x002B
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_KEYFIRST 0x0100
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_KEYLAST 0x0108
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_MOUSELAST 0x0209
#define WM_USER 0x0400

// WM_ACTIVATE wParam
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// WM_SIZE wParam
#define SIZENORMAL 0
#define SIZEICONIC 1
#define SIZEFULLSCREEN 2
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// Mouse message wParam key state
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

// WM_NCHITTEST results
#define HTERROR (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTSIZE 4
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTREDUCE 8
#define HTZOOM 9
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18

// WM_SYSCOMMAND wParam
#define SC_SIZE 0xF000
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_ICON SC_MINIMIZE
#define SC_MAXIMIZE 0xF030
#define SC_ZOOM SC_MAXIMIZE
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130

// Scroll bar codes (WM_HSCROLL / WM_VSCROLL wParam)
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8
// Scroll bar kinds
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3

// ---- Window styles ---------------------------------------------------------
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_TILED WS_OVERLAPPED
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_OVERLAPPEDWINDOW \
    (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define WS_CHILDWINDOW WS_CHILD

// Class styles
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_KEYCVTWINDOW 0x0004
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOKEYCVT 0x0100
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS 0x4000

// Dialog styles
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L

// Button styles
#define BS_PUSHBUTTON 0x00L
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_RADIOBUTTON 0x04L
#define BS_3STATE 0x05L
#define BS_AUTO3STATE 0x06L
#define BS_GROUPBOX 0x07L
#define BS_USERBUTTON 0x08L
#define BS_AUTORADIOBUTTON 0x09L
#define BS_OWNERDRAW 0x0BL
#define BS_LEFTTEXT 0x20L

// Static styles
#define SS_LEFT 0x00L
#define SS_CENTER 0x01L
#define SS_RIGHT 0x02L
#define SS_ICON 0x03L
#define SS_BLACKRECT 0x04L
#define SS_GRAYRECT 0x05L
#define SS_WHITERECT 0x06L
#define SS_BLACKFRAME 0x07L
#define SS_GRAYFRAME 0x08L
#define SS_WHITEFRAME 0x09L
#define SS_USERITEM 0x0AL
#define SS_SIMPLE 0x0BL
#define SS_LEFTNOWORDWRAP 0x0CL
#define SS_NOPREFIX 0x80L

// Edit styles
#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L

// List box styles
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

// Scroll bar styles
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L

// ---- Control messages and notifications ------------------------------------
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)
#define BN_CLICKED 0
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5

#define EM_GETSEL (WM_USER + 0)
#define EM_SETSEL (WM_USER + 1)
#define EM_GETRECT (WM_USER + 2)
#define EM_SETRECT (WM_USER + 3)
#define EM_SETRECTNP (WM_USER + 4)
#define EM_SCROLL (WM_USER + 5)
#define EM_LINESCROLL (WM_USER + 6)
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_GETLINECOUNT (WM_USER + 10)
#define EM_LINEINDEX (WM_USER + 11)
#define EM_LINELENGTH (WM_USER + 17)
#define EM_REPLACESEL (WM_USER + 18)
#define EM_GETLINE (WM_USER + 20)
#define EM_LIMITTEXT (WM_USER + 21)
#define EM_CANUNDO (WM_USER + 22)
#define EM_UNDO (WM_USER + 23)
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602

#define LB_ADDSTRING (WM_USER + 1)
#define LB_INSERTSTRING (WM_USER + 2)
#define LB_DELETESTRING (WM_USER + 3)
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETSEL (WM_USER + 6)
#define LB_SETCURSEL (WM_USER + 7)
#define LB_GETSEL (WM_USER + 8)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10)
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13)
#define LB_DIR (WM_USER + 14)
#define LB_GETTOPINDEX (WM_USER + 15)
#define LB_FINDSTRING (WM_USER + 16)
#define LB_GETSELCOUNT (WM_USER + 17)
#define LB_GETSELITEMS (WM_USER + 18)
#define LB_SETTABSTOPS (WM_USER + 19)
#define LB_SETTOPINDEX (WM_USER + 24)
#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2

// WM_GETDLGCODE results
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// Dialog manager
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// Control ids
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// ---- Show, position, window words ------------------------------------------
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

#define CW_USEDEFAULT ((int)0x8000)

#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_DRAWFRAME 0x0020
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)

#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5

#define GWL_WNDPROC (-4)
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)

#define GCW_HBRBACKGROUND (-10)
#define GCW_HCURSOR (-12)
#define GCW_HICON (-14)
#define GCW_STYLE (-26)
#define GCW_CBWNDEXTRA (-18)
#define GCW_CBCLSEXTRA (-20)
#define GCL_WNDPROC (-24)
#define GCL_MENUNAME (-8)
#define GCW_HMODULE (-16)

// ---- Peek, message box, menus ----------------------------------------------
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002

#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define MB_NOFOCUS 0x8000
#define MB_TYPEMASK 0x000F
#define MB_ICONMASK 0x00F0
#define MB_DEFMASK 0x0F00

#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_UNHILITE 0x0000
#define MF_HILITE 0x0080
#define MF_SYSMENU 0x2000
#define MF_HELP 0x4000
#define MF_MOUSESELECT 0x8000

// ---- Cursors, icons, colours, metrics --------------------------------------
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYKANJIWINDOW 18
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_DEBUG 22
#define SM_SWAPBUTTON 23
#define SM_RESERVED1 24
#define SM_RESERVED2 25
#define SM_RESERVED3 26
#define SM_RESERVED4 27
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CMETRICS 36

// ---- Virtual keys ----------------------------------------------------------
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91

// ---- Structures ------------------------------------------------------------
typedef struct tagWNDCLASS {
    WORD style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS, *PWNDCLASS, *NPWNDCLASS, *LPWNDCLASS;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
} PAINTSTRUCT, *PPAINTSTRUCT, *NPPAINTSTRUCT, *LPPAINTSTRUCT;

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

typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

typedef void(FAR PASCAL* TIMERPROC)(HWND, unsigned, WORD, DWORD);

// ---- Classes and windows ---------------------------------------------------
BOOL FAR PASCAL RegisterClass(const WNDCLASS FAR* lpWndClass);
BOOL FAR PASCAL UnregisterClass(LPCSTR lpClassName, HINSTANCE hInstance);
BOOL FAR PASCAL GetClassInfo(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASS lpWndClass);
int FAR PASCAL GetClassName(HWND hWnd, LPSTR lpClassName, int nMaxCount);
WORD FAR PASCAL GetClassWord(HWND hWnd, int nIndex);
WORD FAR PASCAL SetClassWord(HWND hWnd, int nIndex, WORD wNewWord);
LONG FAR PASCAL GetClassLong(HWND hWnd, int nIndex);
LONG FAR PASCAL SetClassLong(HWND hWnd, int nIndex, LONG lNewLong);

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
BOOL FAR PASCAL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy,
                             WORD wFlags);
void FAR PASCAL GetClientRect(HWND hWnd, LPRECT lpRect);
void FAR PASCAL GetWindowRect(HWND hWnd, LPRECT lpRect);
void FAR PASCAL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
void FAR PASCAL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
void FAR PASCAL AdjustWindowRect(LPRECT lpRect, LONG dwStyle, BOOL bMenu);

void FAR PASCAL SetWindowText(HWND hWnd, LPCSTR lpString);
int FAR PASCAL GetWindowText(HWND hWnd, LPSTR lpString, int nMaxCount);
int FAR PASCAL GetWindowTextLength(HWND hWnd);
WORD FAR PASCAL GetWindowWord(HWND hWnd, int nIndex);
WORD FAR PASCAL SetWindowWord(HWND hWnd, int nIndex, WORD wNewWord);
LONG FAR PASCAL GetWindowLong(HWND hWnd, int nIndex);
LONG FAR PASCAL SetWindowLong(HWND hWnd, int nIndex, LONG lNewLong);

// ---- Messages --------------------------------------------------------------
LONG FAR PASCAL DefWindowProc(HWND hWnd, unsigned wMsg, WORD wParam, LONG lParam);
LONG FAR PASCAL CallWindowProc(FARPROC lpPrevWndFunc, HWND hWnd, unsigned wMsg, WORD wParam,
                               LONG lParam);
BOOL FAR PASCAL GetMessage(LPMSG lpMsg, HWND hWnd, unsigned wMsgFilterMin, unsigned wMsgFilterMax);
BOOL FAR PASCAL PeekMessage(LPMSG lpMsg, HWND hWnd, unsigned wMsgFilterMin, unsigned wMsgFilterMax,
                            WORD wRemoveMsg);
BOOL FAR PASCAL TranslateMessage(const MSG FAR* lpMsg);
LONG FAR PASCAL DispatchMessage(const MSG FAR* lpMsg);
LONG FAR PASCAL SendMessage(HWND hWnd, unsigned wMsg, WORD wParam, LONG lParam);
BOOL FAR PASCAL PostMessage(HWND hWnd, unsigned wMsg, WORD wParam, LONG lParam);
BOOL FAR PASCAL PostAppMessage(HINSTANCE hTask, unsigned wMsg, WORD wParam, LONG lParam);
void FAR PASCAL PostQuitMessage(int nExitCode);
void FAR PASCAL WaitMessage(void);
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
void FAR PASCAL InvalidateRect(HWND hWnd, const RECT FAR* lpRect, BOOL bErase);
void FAR PASCAL ValidateRect(HWND hWnd, const RECT FAR* lpRect);
void FAR PASCAL InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
void FAR PASCAL ValidateRgn(HWND hWnd, HRGN hRgn);
BOOL FAR PASCAL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
void FAR PASCAL ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT FAR* lpRect,
                             const RECT FAR* lpClipRect);
BOOL FAR PASCAL ScrollDC(HDC hDC, int dx, int dy, const RECT FAR* lprcScroll,
                         const RECT FAR* lprcClip, HRGN hrgnUpdate, LPRECT lprcUpdate);
BOOL FAR PASCAL DrawIcon(HDC hDC, int X, int Y, HICON hIcon);
void FAR PASCAL DrawFocusRect(HDC hDC, const RECT FAR* lpRect);
DWORD FAR PASCAL GetSysColor(int nIndex);

// Rectangles
void FAR PASCAL SetRect(LPRECT lpRect, int X1, int Y1, int X2, int Y2);
void FAR PASCAL SetRectEmpty(LPRECT lpRect);
int FAR PASCAL CopyRect(LPRECT lpDestRect, const RECT FAR* lpSourceRect);
void FAR PASCAL InflateRect(LPRECT lpRect, int X, int Y);
int FAR PASCAL IntersectRect(LPRECT lpDestRect, const RECT FAR* lpSrc1Rect,
                             const RECT FAR* lpSrc2Rect);
int FAR PASCAL UnionRect(LPRECT lpDestRect, const RECT FAR* lpSrc1Rect, const RECT FAR* lpSrc2Rect);
void FAR PASCAL OffsetRect(LPRECT lpRect, int X, int Y);
BOOL FAR PASCAL IsRectEmpty(const RECT FAR* lpRect);
BOOL FAR PASCAL EqualRect(const RECT FAR* lpRect1, const RECT FAR* lpRect2);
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
WORD FAR PASCAL GetMenuItemID(HMENU hMenu, int nPos);
WORD FAR PASCAL GetMenuState(HMENU hMenu, WORD wId, WORD wFlags);
int FAR PASCAL GetMenuString(HMENU hMenu, WORD wIDItem, LPSTR lpString, int nMaxCount, WORD wFlag);
BOOL FAR PASCAL ChangeMenu(HMENU hMenu, WORD wIDChangeItem, LPCSTR lpNewItem, WORD wIDNewItem,
                           WORD wFlags);
BOOL FAR PASCAL AppendMenu(HMENU hMenu, WORD wFlags, WORD wIDNewItem, LPCSTR lpNewItem);
BOOL FAR PASCAL InsertMenu(HMENU hMenu, WORD nPosition, WORD wFlags, WORD wIDNewItem,
                           LPCSTR lpNewItem);
BOOL FAR PASCAL DeleteMenu(HMENU hMenu, WORD nPosition, WORD wFlags);
BOOL FAR PASCAL RemoveMenu(HMENU hMenu, WORD nPosition, WORD wFlags);
BOOL FAR PASCAL CheckMenuItem(HMENU hMenu, WORD wIDCheckItem, WORD wCheck);
BOOL FAR PASCAL EnableMenuItem(HMENU hMenu, WORD wIDEnableItem, WORD wEnable);
BOOL FAR PASCAL HiliteMenuItem(HWND hWnd, HMENU hMenu, WORD wIDHiliteItem, WORD wHilite);

HACCEL FAR PASCAL LoadAccelerators(HINSTANCE hInstance, LPCSTR lpTableName);
int FAR PASCAL TranslateAccelerator(HWND hWnd, HACCEL hAccTable, LPMSG lpMsg);

// ---- Dialogs ---------------------------------------------------------------
int FAR PASCAL DialogBox(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                         FARPROC lpDialogFunc);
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
WORD FAR PASCAL GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL FAR* lpTranslated, BOOL bSigned);
void FAR PASCAL CheckDlgButton(HWND hDlg, int nIDButton, WORD wCheck);
void FAR PASCAL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton,
                                 int nIDCheckButton);
WORD FAR PASCAL IsDlgButtonChecked(HWND hDlg, int nIDButton);
LONG FAR PASCAL SendDlgItemMessage(HWND hDlg, int nIDDlgItem, unsigned wMsg, WORD wParam,
                                   LONG lParam);
HWND FAR PASCAL GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
HWND FAR PASCAL GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
void FAR PASCAL MapDialogRect(HWND hDlg, LPRECT lpRect);
LONG FAR PASCAL GetDialogBaseUnits(void);

int FAR PASCAL MessageBox(HWND hWndParent, LPCSTR lpText, LPCSTR lpCaption, WORD wType);
void FAR PASCAL MessageBeep(WORD wType);

// ---- Scroll bars -----------------------------------------------------------
int FAR PASCAL SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw);
int FAR PASCAL GetScrollPos(HWND hWnd, int nBar);
void FAR PASCAL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw);
void FAR PASCAL GetScrollRange(HWND hWnd, int nBar, LPINT lpMinPos, LPINT lpMaxPos);
void FAR PASCAL ShowScrollBar(HWND hWnd, WORD wBar, BOOL bShow);

// ---- System ----------------------------------------------------------------
int FAR PASCAL GetSystemMetrics(int nIndex);
DWORD FAR PASCAL GetDoubleClickTime(void);
