// A small program of the Presentation Manager personality: a standard frame
// window with a menu bar, an accelerator table and an icon, a dialog holding
// every kind of control, and an untitled dialog named by its id. Run it with
// --script to drive it unattended.
#include <os2.h>

#include <cstdio>
#include <cstring>

#include "pm/pm_resources.h"

// Runs a frame window whose menu, keys and dialogs come from templates built in code.
// PmProgramResources supplies the templates, and the ids below tie them to the two window
// procedures. main creates the frame and pumps messages; menu choices and accelerators reach
// DemoWndProc as WM_COMMAND, which opens the dialogs. ControlsDlgProc copies the chosen name and
// colour into globals on OK, and the repaint that follows shows them.
#define ID_MAIN 1
#define ID_BITMAP 2
#define IDM_FILE 10
#define IDM_DIALOG 11
#define IDM_HELP 12
#define IDM_NEW 101
#define IDM_EXIT 102
#define IDM_CONTROLS 201
#define IDM_CHECKED 202
#define IDM_GREYED 203
#define IDM_ABOUT 301

#define DLG_CONTROLS 200
#define DLG_ABOUT 300
#define IDC_NAME 1001
#define IDC_LIST 1003
// The three colour ids must stay consecutive: loops run from IDC_RED to IDC_BLUE, and painting
// prints g_colour - IDC_RED as 0, 1 or 2.
#define IDC_RED 1004
#define IDC_GREEN 1005
#define IDC_BLUE 1006
#define IDC_BOLD 1007
#define IDC_PLAIN 1009
#define IDC_HELPBTN 1013

static HAB g_hab;
static char g_name[64] = "Ravix";
// Holds the id of the chosen radio button, not an index, so it can be passed directly to
// WinSendDlgItemMsg.
static int g_colour = IDC_GREEN;
// Counts each WM_COMMAND that reaches DemoWndProc, including ones with no action such as IDM_NEW.
static int g_commands = 0;

// A 32 x 32 icon (a framed window with a title bar) and a 24 x 16 bitmap
// (a checkerboard), made at start-up.
static unsigned char g_icon_bits[32 * 4], g_icon_mask[32 * 4], g_bitmap_bits[3 * 16];

// Only sets bits, relying on the static arrays starting out as zero. PmProgramResources runs it
// before it puts the arrays in the table.
static void MakeImages() {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool edge = x == 2 || x == 29 || y == 3 || y == 28;
            bool bar = y >= 4 && y <= 8 && x > 2 && x < 29;
            bool inside = x >= 2 && x <= 29 && y >= 3 && y <= 28;
            // Each row is 4 bytes. For x = 10, y = 5, inside the title bar, i is 21 and bit is 4.
            int i = y * 4 + x / 8, bit = 1 << (x % 8);  // XBM: least significant bit leftmost
            if (edge || bar) g_icon_bits[i] |= bit;
            // The mask covers the whole 28 x 26 window shape, so it includes the interior that the
            // icon bits leave clear.
            if (inside) g_icon_mask[i] |= bit;
        }
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            if (((x / 4) + (y / 4)) % 2) g_bitmap_bits[y * 3 + x / 8] |= 1 << (x % 8);
}

// The table is built on the first call and kept in a static, so the references handed out stay
// valid and later calls return the same table.
const PmResourceTable& PmProgramResources() {
    static PmResourceTable t = [] {
        MakeImages();
        PmResourceTable r;
        // The icon, menu and accelerator table share ID_MAIN because a standard frame looks up all
        // its resources under the one id given to WinCreateStdWindow.
        r.pointers.push_back({ID_MAIN, {32, 32, g_icon_bits}, {32, 32, g_icon_mask}, 16, 16});
        r.bitmaps.push_back({ID_BITMAP, {24, 16, g_bitmap_bits}, nullptr});
        PmMenuTemplate menu;
        menu.id = ID_MAIN;
        // A tilde marks the mnemonic letter. The text after a tab is only a label; the key itself
        // works through the accelerator entries below.
        menu.items = {
            {"~File",
             IDM_FILE,
             MIS_TEXT | MIS_SUBMENU,
             0,
             {{"~New\tCtrl+N", IDM_NEW, MIS_TEXT, 0, {}},
              {nullptr, 0, MIS_SEPARATOR, 0, {}},
              {"E~xit", IDM_EXIT, MIS_TEXT, 0, {}}}},
            {"~Dialog",
             IDM_DIALOG,
             MIS_TEXT | MIS_SUBMENU,
             0,
             {{"~Controls...\tCtrl+D", IDM_CONTROLS, MIS_TEXT, 0, {}},
              {"C~hecked item", IDM_CHECKED, MIS_TEXT, MIA_CHECKED, {}},
              {"~Greyed item", IDM_GREYED, MIS_TEXT, MIA_DISABLED, {}}}},
            {"~Help",
             IDM_HELP,
             MIS_TEXT | MIS_SUBMENU,
             0,
             {{"~About Demo...", IDM_ABOUT, MIS_TEXT, 0, {}}}},
        };
        r.menus.push_back(menu);
        PmAccelTable acc;
        acc.id = ID_MAIN;
        // Uses the same command id as the menu item, so both routes end in one WM_COMMAND case.
        acc.entries = {{AF_CHAR | AF_CONTROL, 'd', IDM_CONTROLS},
                       {AF_CHAR | AF_CONTROL, 'n', IDM_NEW}};
        r.accels.push_back(acc);

        const ULONG text = SS_TEXT | DT_LEFT | WS_VISIBLE;
        PmDialogTemplate dlg;
        dlg.id = DLG_CONTROLS;
        dlg.style = FS_DLGBORDER | WS_SAVEBITS | WS_VISIBLE;
        dlg.frame_flags = FCF_TITLEBAR | FCF_SYSMENU;
        dlg.x = 30;
        dlg.y = 20;
        dlg.cx = 240;
        dlg.cy = 176;
        dlg.title = "Every Control";
        // List order is also tab order, and a group runs from one WS_GROUP item to the next, so
        // Red, Green and Blue form one. Positions count from the lower left in dialog units. "#1"
        // and "#2" name resources by number and must match ID_MAIN and ID_BITMAP.
        dlg.items = {
            {WC_STATIC, "~Name:", 0, text | DT_MNEMONIC, 8, 150, 34, 8},
            {WC_ENTRYFIELD, "", IDC_NAME, ES_MARGIN | WS_TABSTOP | WS_VISIBLE, 46, 149, 90, 10},
            {WC_STATIC, "Colour", 0, SS_GROUPBOX | WS_VISIBLE, 8, 80, 72, 60},
            {WC_BUTTON, "~Red", IDC_RED, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE,
             14, 116, 60, 12},
            {WC_BUTTON, "Gr~een", IDC_GREEN, BS_AUTORADIOBUTTON | WS_VISIBLE, 14, 102, 60, 12},
            {WC_BUTTON, "~Blue", IDC_BLUE, BS_RADIOBUTTON | WS_VISIBLE, 14, 88, 60, 12},
            {WC_BUTTON, "B~old", IDC_BOLD, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 86,
             124, 60, 12},
            {WC_BUTTON, "~Plain box", IDC_PLAIN, BS_CHECKBOX | WS_TABSTOP | WS_VISIBLE, 86, 110, 60,
             12},
            {WC_LISTBOX, "", IDC_LIST, WS_GROUP | WS_TABSTOP | WS_VISIBLE, 150, 88, 82, 70},
            {WC_STATIC, "#1", 0, SS_ICON | WS_VISIBLE, 88, 84, 20, 20},
            {WC_STATIC, "#2", 0, SS_BITMAP | WS_VISIBLE, 114, 88, 30, 16},
            {WC_STATIC, "Framed", 0, SS_TEXT | DT_CENTER | DT_VCENTER | WS_VISIBLE, 154, 60, 74,
             12},
            {WC_STATIC, "", 0, SS_FGNDFRAME | WS_VISIBLE, 150, 56, 82, 20},
            {WC_STATIC, "Tab moves between fields; arrows within a group.", 0, text, 8, 40, 224, 8},
            {WC_BUTTON, "OK", DID_OK,
             BS_PUSHBUTTON | BS_DEFAULT | WS_GROUP | WS_TABSTOP | WS_VISIBLE, 16, 8, 54, 16},
            {WC_BUTTON, "Cancel", DID_CANCEL, BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 92, 8, 54,
             16},
            {WC_BUTTON, "Help", IDC_HELPBTN, BS_PUSHBUTTON | BS_HELP | WS_TABSTOP | WS_VISIBLE, 168,
             8, 54, 16},
        };
        r.dialogs.push_back(dlg);

        // Neither title nor frame flags are set here, which is why this dialog appears without a
        // title bar.
        PmDialogTemplate about;
        about.id = DLG_ABOUT;
        about.style = FS_DLGBORDER | WS_SAVEBITS | WS_VISIBLE;
        about.x = 60;
        about.y = 50;
        about.cx = 160;
        about.cy = 84;
        const ULONG centred = SS_TEXT | DT_CENTER | WS_VISIBLE;
        about.items = {
            {WC_STATIC, "#1", 0, SS_ICON | WS_VISIBLE, 8, 52, 20, 20},
            {WC_STATIC, "PM Demo", 0, centred, 34, 64, 120, 8},
            {WC_STATIC, "Frames, menus and dialogs", 0, centred, 34, 50, 120, 8},
            {WC_STATIC, "of the window manager", 0, centred, 34, 40, 120, 8},
            {WC_BUTTON, "OK", DID_OK, BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_VISIBLE, 55, 8,
             50, 16},
        };
        r.dialogs.push_back(about);
        return r;
    }();
    return t;
}

// The default procedure closes the dialog on WM_COMMAND, so anything needed from the controls has
// to be read before the message is passed on.
MRESULT EXPENTRY ControlsDlgProc(HWND dlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG: {
            static const char* const kItems[] = {"Bitmaps",  "Dialogs", "Fonts",  "Menus",  "Paths",
                                                 "Pointers", "Regions", "Timers", "Windows"};
            for (const char* s : kItems)
                WinSendDlgItemMsg(dlg, IDC_LIST, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(s));
            // Item indexes start at 0 and LIT_END keeps the insertion order, so 3 selects "Menus".
            WinSendDlgItemMsg(dlg, IDC_LIST, LM_SELECTITEM, MPFROMSHORT(3), MPFROMSHORT(TRUE));
            WinSendDlgItemMsg(dlg, IDC_NAME, EM_SETTEXTLIMIT, MPFROMSHORT(20), 0);
            WinSetDlgItemText(dlg, IDC_NAME, g_name);
            WinSendDlgItemMsg(dlg, g_colour, BM_SETCHECK, MPFROMSHORT(1), 0);
            WinSendDlgItemMsg(dlg, IDC_BOLD, BM_SETCHECK, MPFROMSHORT(1), 0);
            // FALSE says the focus was not moved, which leaves the system to place it on the first
            // control that takes it.
            return MRFROMSHORT(FALSE);
        }
        case WM_CONTROL:
            // The buttons that do not check themselves.
            if (SHORT1FROMMP(mp1) == IDC_BLUE) {
                // Blue is a plain BS_RADIOBUTTON, so the code checks it and clears the other two.
                // The comparison yields 1 for Blue and 0 for the rest.
                for (int id = IDC_RED; id <= IDC_BLUE; ++id)
                    WinSendDlgItemMsg(dlg, id, BM_SETCHECK, MPFROMSHORT(id == IDC_BLUE), 0);
            } else if (SHORT1FROMMP(mp1) == IDC_PLAIN) {
                // BS_CHECKBOX does not toggle itself either, so the state is read and its opposite
                // written back.
                USHORT on = SHORT1FROMMR(WinSendDlgItemMsg(dlg, IDC_PLAIN, BM_QUERYCHECK, 0, 0));
                WinSendDlgItemMsg(dlg, IDC_PLAIN, BM_SETCHECK, MPFROMSHORT(!on), 0);
            }
            return 0;
        case WM_HELP:
            // The Help button has BS_HELP and therefore sends WM_HELP instead of WM_COMMAND, so
            // the dialog stays open.
            WinAlarm(HWND_DESKTOP, WA_NOTE);
            return 0;
        case WM_COMMAND:
            // Only OK stores the values; after Cancel the name and colour remain as they were.
            if (SHORT1FROMMP(mp1) == DID_OK) {
                WinQueryDlgItemText(dlg, IDC_NAME, sizeof g_name, g_name);
                for (int id = IDC_RED; id <= IDC_BLUE; ++id)
                    if (SHORT1FROMMR(WinSendDlgItemMsg(dlg, id, BM_QUERYCHECK, 0, 0)))
                        g_colour = id;
            }
            return WinDefDlgProc(dlg, msg, mp1, mp2);
        default:
            return WinDefDlgProc(dlg, msg, mp1, mp2);
    }
}

MRESULT EXPENTRY DemoWndProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE: {
            // The system menu gets an about entry, as programs of the time added theirs.
            HWND sys = WinWindowFromID(WinQueryWindow(hwnd, QW_PARENT, FALSE), FID_SYSMENU);
            // The system menu bar holds an item whose submenu is the visible pull-down, so that
            // item is queried first to get hwndSubMenu.
            USHORT first = SHORT1FROMMR(WinSendMsg(sys, MM_ITEMIDFROMPOSITION, 0, 0));
            MENUITEM item;
            WinSendMsg(sys, MM_QUERYITEM, MPFROM2SHORT(first, FALSE), MPFROMP(&item));
            MENUITEM add = {MIT_END, MIS_SEPARATOR, 0, 0, 0, 0};
            WinSendMsg(item.hwndSubMenu, MM_INSERTITEM, MPFROMP(&add), 0);
            // The separator's record is reused with a new style and id. MIT_END still applies, so
            // the entry lands below the separator. As the style lacks MIS_SYSCOMMAND, choosing it
            // sends WM_COMMAND, just like the Help menu's entry.
            add.afStyle = MIS_TEXT;
            add.id = IDM_ABOUT;
            WinSendMsg(item.hwndSubMenu, MM_INSERTITEM, MPFROMP(&add), MPFROMP("A~bout Demo..."));
            return 0;
        }
        case WM_PAINT: {
            RECTL r;
            HPS hps = WinBeginPaint(hwnd, 0, nullptr);
            WinQueryWindowRect(hwnd, &r);
            // The whole client area is filled first, so text from an earlier paint does not show
            // through.
            WinFillRect(hps, &r, CLR_WHITE);
            char line[128];
            std::snprintf(line, sizeof line, "Hello, %s. Colour %d, %d commands so far.", g_name,
                          g_colour - IDC_RED, g_commands);
            // The fields are left, bottom, right, top, so the line sits in a strip 10 to 30 pels
            // below the upper edge.
            RECTL t = {10, r.yTop - 30, r.xRight - 10, r.yTop - 10};
            WinDrawText(hps, -1, line, &t, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_TOP);
            POINTL p = {20, 20};
            GpiSetColor(hps, CLR_BLUE);
            GpiMove(hps, &p);
            // p served as the starting corner and now becomes the opposite one. In a 500 x 300
            // client the box runs from {20, 20} to {240, 150}.
            p = {r.xRight / 2 - 10, r.yTop / 2};
            GpiBox(hps, DRO_OUTLINEFILL, &p, 20, 20);
            WinEndPaint(hps);
            return 0;
        }
        case WM_COMMAND:
            ++g_commands;
            switch (SHORT1FROMMP(mp1)) {
                case IDM_CONTROLS:
                    // WinDlgBox returns only when the dialog has ended, so the invalidation below
                    // already sees the new name and colour.
                    WinDlgBox(HWND_DESKTOP, hwnd, ControlsDlgProc, 0, DLG_CONTROLS, nullptr);
                    break;
                case IDM_ABOUT:
                    WinDlgBox(HWND_DESKTOP, hwnd, WinDefDlgProc, 0, DLG_ABOUT, nullptr);
                    break;
                case IDM_EXIT:
                    // Posted, not acted on here; the default handling of WM_CLOSE posts WM_QUIT,
                    // which ends the loop in main.
                    WinPostMsg(hwnd, WM_CLOSE, 0, 0);
                    break;
                default:
                    break;
            }
            WinInvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

int main(void) {
    g_hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(g_hab, 0);
    // CS_SIZEREDRAW repaints the whole client on a size change, which is needed because the text
    // and box positions depend on the window size.
    WinRegisterClass(g_hab, "PmDemo", DemoWndProc, CS_SIZEREDRAW, 0);
    // FCF_MENU, FCF_ICON and FCF_ACCELTABLE each make the frame load a resource, so the table must
    // hold one of each under ID_MAIN.
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                  FCF_SIZEBORDER | FCF_ICON | FCF_ACCELTABLE;
    HWND client = 0;
    HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "PmDemo", "PM Demo", 0, 0, ID_MAIN, &client);
    // The frame was created without WS_VISIBLE, so it appears here for the first time, already at
    // its final size.
    WinSetWindowPos(frame, HWND_TOP, 40, 40, 520, 360,
                    SWP_SIZE | SWP_MOVE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
    QMSG qmsg;
    while (WinGetMsg(g_hab, &qmsg, 0, 0, 0)) WinDispatchMsg(g_hab, &qmsg);
    // Taken down in the reverse order of creation: window, queue, then the anchor block.
    WinDestroyWindow(frame);
    WinDestroyMsgQueue(hmq);
    WinTerminate(g_hab);
    return 0;
}
