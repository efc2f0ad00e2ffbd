// A small program of the Windows personality: an overlapped window with a
// menu bar and accelerators, a dialog holding every kind of control, and a
// message box. Run it with --script to drive it unattended.
#include <windows.h>

#include <cstdio>
#include <cstring>

// These ids tie the pieces together: menu items and accelerators send them, and DemoWndProc
// switches on them in WM_COMMAND.
#define IDM_NEW 101
#define IDM_EXIT 102
#define IDM_CONTROLS 201
#define IDM_CHECKED 202
#define IDM_GREYED 203
#define IDM_ABOUT 301

#define IDC_NAME 1001
#define IDC_NOTES 1002
#define IDC_LIST 1003
// Red, green and blue must stay consecutive and in this order. CheckRadioButton takes them as a
// range, the OK handler loops over them, and the painted colour number is the distance from
// IDC_RED.
#define IDC_RED 1004
#define IDC_GREEN 1005
#define IDC_BLUE 1006
#define IDC_BOLD 1007
#define IDC_ITALIC 1008
#define IDC_PLAIN 1009
#define IDC_HELPBTN 1010

static HINSTANCE g_instance;
static HWND g_main;
// Carries the name between dialog and window: the dialog loads it at start and stores it on OK,
// and WM_PAINT prints it.
static char g_name[64] = "Ravix";
// Holds the id of the chosen radio button, not a colour value.
static int g_colour = IDC_GREEN;
static int g_clicks = 0;

// A 32 x 32 icon: a framed window with a caption bar, made at start-up.
static unsigned char g_icon_bits[32 * 4];
// One bit per pixel, 4 bytes per row. Set bits mark the area from the frame inwards.
static unsigned char g_icon_mask[32 * 4];

// Only sets bits, relying on the static arrays starting out as zero. For x = 10, y = 5 the pixel
// lies in the caption bar: i = 5 * 4 + 1 = 21 and bit = 1 << 2 = 4.
static void MakeIcon() {
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            bool edge = x == 2 || x == 29 || y == 3 || y == 28;
            bool bar = y >= 4 && y <= 8 && x > 2 && x < 29;
            // Two lines that move two pixels sideways per row and cross in the middle: row 15 sets
            // x = 14 and 17, row 16 sets x = 16 and 15.
            bool diag = (x - 4 == (y - 10) * 2 || 27 - x == (y - 10) * 2) && y > 9 && y < 27;
            bool inside = x >= 2 && x <= 29 && y >= 3 && y <= 28;
            int i = y * 4 + x / 8, bit = 1 << (x % 8);  // XBM: least significant bit leftmost
            if (edge || bar || diag) g_icon_bits[i] |= bit;
            if (inside) g_icon_mask[i] |= bit;
        }
}

// The table is built on the first call and the same object is returned afterwards. The names given
// here must match the strings passed to LoadIcon, LoadAccelerators and DialogBox and the class's
// menu name.
const ResourceTable& ProgramResources() {
    static ResourceTable t = [] {
        MakeIcon();
        ResourceTable r;
        // The text after a tab is only a displayed hint; the keys themselves work through the
        // accelerator table below, so both must be changed together.
        r.menus.push_back({"DemoMenu",
                           {{"&File", 0, MF_POPUP, {{"&New\tCtrl+N", IDM_NEW, 0, {}}, {nullptr, 0, MF_SEPARATOR, {}}, {"E&xit", IDM_EXIT, 0, {}}}},
                            {"&Dialog",
                             0,
                             MF_POPUP,
                             {{"&Controls...\tCtrl+D", IDM_CONTROLS, 0, {}},
                              {"C&hecked item", IDM_CHECKED, MF_CHECKED, {}},
                              {"&Greyed item", IDM_GREYED, MF_GRAYED, {}}}},
                            {"&Help", 0, MF_POPUP | MF_HELP, {{"&About Demo...\tF1", IDM_ABOUT, 0, {}}}}}});
        // 4 and 14 are the control characters that Ctrl+D and Ctrl+N produce. F1 produces no
        // character, so it is matched as a virtual key through FVIRTKEY.
        r.accelerators.push_back({"DemoAccels",
                                  {{4, IDM_CONTROLS, 0}, {14, IDM_NEW, 0}, {VK_F1, IDM_ABOUT, FVIRTKEY}}});
        // The order of the controls is the tab order, and a label's mnemonic moves to the control
        // after it, so "&Name:" must stand right before its edit field. WS_GROUP on Red opens the
        // radio group and WS_GROUP on Bold closes it, which bounds both the arrow keys and the
        // automatic unchecking. Positions are in dialog units, not pixels. For the SS_ICON control
        // the text is the name of an icon resource.
        r.dialogs.push_back(
            {"Controls",
             WS_POPUP | WS_CAPTION | WS_SYSMENU,
             20, 16, 236, 160,
             "Every Control",
             {
                 {"STATIC", "&Name:", -1, WS_CHILD | WS_VISIBLE | SS_LEFT, 8, 8, 30, 8},
                 {"EDIT", "", IDC_NAME, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 42, 6, 96, 12},
                 {"STATIC", "Notes:", -1, WS_CHILD | WS_VISIBLE | SS_LEFT, 8, 24, 30, 8},
                 {"EDIT", "", IDC_NOTES, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL, 42, 22, 96, 28},
                 {"BUTTON", "Colour", -1, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 8, 54, 64, 52},
                 {"BUTTON", "&Red", IDC_RED, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 14, 64, 50, 12},
                 {"BUTTON", "Gr&een", IDC_GREEN, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 14, 76, 50, 12},
                 {"BUTTON", "&Blue", IDC_BLUE, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 14, 88, 50, 12},
                 {"BUTTON", "B&old", IDC_BOLD, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 80, 60, 56, 12},
                 {"BUTTON", "&Italic", IDC_ITALIC, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 80, 74, 56, 12},
                 {"BUTTON", "&Plain box", IDC_PLAIN, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_CHECKBOX, 80, 88, 56, 12},
                 {"LISTBOX", "", IDC_LIST, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 148, 6, 80, 60},
                 {"STATIC", "DemoIcon", -1, WS_CHILD | WS_VISIBLE | SS_ICON, 150, 72, 16, 16},
                 {"STATIC", "", -1, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 176, 72, 52, 20},
                 {"STATIC", "Centred", -1, WS_CHILD | WS_VISIBLE | SS_CENTER, 178, 78, 48, 8},
                 {"STATIC", "", -1, WS_CHILD | WS_VISIBLE | SS_GRAYRECT, 148, 96, 80, 4},
                 {"BUTTON", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 116, 50, 14},
                 {"BUTTON", "Cancel", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 90, 116, 50, 14},
                 {"BUTTON", "&Help", IDC_HELPBTN, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 160, 116, 50, 14},
                 {"STATIC", "Tab moves between fields; arrows within a group.", -1, WS_CHILD | WS_VISIBLE | SS_LEFT, 8, 138, 220, 18},
             }});
        r.icons.push_back({"DemoIcon", {32, 32, g_icon_bits}, {32, 32, g_icon_mask}});
        return r;
    }();
    return t;
}

// TRUE means the message was handled; FALSE leaves it to the dialog manager. Results reach the
// main window through g_name and g_colour, which change only on OK.
BOOL FAR PASCAL ControlsDlgProc(HWND dlg, unsigned msg, WORD wParam, LONG) {
    switch (msg) {
        case WM_INITDIALOG: {
            static const char* const kItems[] = {"Bitmaps", "Brushes", "Cursors", "Dialogs", "Fonts", "Icons",
                                                 "Menus", "Pens", "Regions", "Timers"};
            for (const char* s : kItems) SendDlgItemMessage(dlg, IDC_LIST, LB_ADDSTRING, 0, PtrToLParam(s));
            // The list box has no LBS_SORT, so items keep the order they were added in and the
            // zero-based index 3 selects "Dialogs".
            SendDlgItemMessage(dlg, IDC_LIST, LB_SETCURSEL, 3, 0);
            // Limits typing to 20 characters, well within the 64 bytes of g_name.
            SendDlgItemMessage(dlg, IDC_NAME, EM_LIMITTEXT, 20, 0);
            SetDlgItemText(dlg, IDC_NAME, g_name);
            SetDlgItemText(dlg, IDC_NOTES, "Two lines\r\nof notes");
            CheckRadioButton(dlg, IDC_RED, IDC_BLUE, g_colour);
            CheckDlgButton(dlg, IDC_BOLD, 1);
            // TRUE lets the dialog manager give the focus to the first tab stop.
            return TRUE;
        }
        case WM_COMMAND:
            switch (wParam) {
                case IDOK:
                    // The fields are read before EndDialog, while the controls still exist. The
                    // size passed includes the terminating zero.
                    GetDlgItemText(dlg, IDC_NAME, g_name, sizeof g_name);
                    // If no button of the range is checked, g_colour keeps its earlier value.
                    for (int id = IDC_RED; id <= IDC_BLUE; ++id)
                        if (IsDlgButtonChecked(dlg, id)) g_colour = id;
                    EndDialog(dlg, IDOK);
                    return TRUE;
                case IDCANCEL: EndDialog(dlg, IDCANCEL); return TRUE;
                // This box is BS_CHECKBOX, which does not change its own mark when clicked as the
                // BS_AUTOCHECKBOX ones do, so the toggle happens here.
                case IDC_PLAIN: CheckDlgButton(dlg, IDC_PLAIN, !IsDlgButtonChecked(dlg, IDC_PLAIN)); return TRUE;
                case IDC_HELPBTN:
                    MessageBox(dlg, "Every control of the dialog manager is in this box.", "Help", MB_OK | MB_ICONASTERISK);
                    return TRUE;
                default: return FALSE;
            }
        default: return FALSE;
    }
}

// Menu choices, accelerators and the added system menu item all end up in WM_COMMAND, which acts
// on them and then has the window repainted from the globals.
LONG FAR PASCAL DemoWndProc(HWND hwnd, unsigned msg, WORD wParam, LONG lParam) {
    switch (msg) {
        case WM_CREATE: {
            // FALSE asks for this window's own copy of the system menu, which may be changed; TRUE
            // would reset it to the default one.
            HMENU sys = GetSystemMenu(hwnd, FALSE);
            ChangeMenu(sys, 0, NULL, 0, MF_APPEND | MF_SEPARATOR);
            ChangeMenu(sys, 0, "A&bout Demo...", IDM_ABOUT, MF_APPEND);
            return 0;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            RECT r;
            GetClientRect(hwnd, &r);
            char line[128];
            // The colour shows as 0 to 2, and is 1 at first since g_colour starts as green.
            // snprintf cuts the line to the buffer and terminates it, so strlen below stays in
            // bounds.
            std::snprintf(line, sizeof line, "Hello, %s. Colour %d, %d commands so far.", g_name, g_colour - IDC_RED, g_clicks);
            TextOut(dc, 10, 10, line, static_cast<int>(std::strlen(line)));
            HBRUSH b = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 255));
            HGDIOBJ old = SelectObject(dc, b);
            Rectangle(dc, 10, 40, r.right / 2, r.bottom / 2);
            // The old brush goes back first because a brush must not be deleted while selected
            // into a device context. It also means the ellipse is drawn without the hatching.
            SelectObject(dc, old);
            DeleteObject(b);
            Ellipse(dc, r.right / 2 + 10, 40, r.right - 10, r.bottom / 2);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_COMMAND:
            // Counted before the switch, so an id without a case of its own, such as IDM_NEW,
            // still raises the number shown.
            ++g_clicks;
            switch (wParam) {
                // DialogBox is modal and returns only after EndDialog, so g_name and g_colour are
                // already up to date when the repaint is requested below.
                case IDM_CONTROLS: DialogBox(g_instance, "Controls", hwnd, (FARPROC)(void (*)())ControlsDlgProc); break;
                case IDM_ABOUT: MessageBox(hwnd, "A demonstration of windows, menus and dialogs.", "About Demo", MB_OK | MB_ICONASTERISK); break;
                case IDM_CHECKED: {
                    HMENU m = GetMenu(hwnd);
                    // The check mark in the menu is itself the stored state: it is read back and
                    // inverted.
                    CheckMenuItem(m, IDM_CHECKED, (GetMenuState(m, IDM_CHECKED, MF_BYCOMMAND) & MF_CHECKED) ? MF_UNCHECKED : MF_CHECKED);
                    break;
                }
                case IDM_EXIT: DestroyWindow(hwnd); break;
                default: break;
            }
            // TRUE erases the background first, so a shorter line leaves no remains of a longer
            // one.
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case WM_SYSCOMMAND:
            // Items of the system menu arrive as WM_SYSCOMMAND. About is passed on as an ordinary
            // command; the rest must reach DefWindowProc, which carries out moving, sizing and
            // closing.
            if (wParam == IDM_ABOUT) {
                SendMessage(hwnd, WM_COMMAND, IDM_ABOUT, 0);
                return 0;
            }
            return DefWindowProc(hwnd, msg, wParam, lParam);
        // Posts the quit message that ends the loop in WinMain.
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrev, LPSTR, int nCmdShow) {
    g_instance = hInstance;
    // A window class is shared between instances here, so only the first one, with no previous
    // instance, registers it.
    if (!hPrev) {
        WNDCLASS wc{};
        wc.lpfnWndProc = DemoWndProc;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(hInstance, "DemoIcon");
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = "DemoMenu";
        wc.lpszClassName = "Demo";
        if (!RegisterClass(&wc)) return 0;
    }
    // WM_CREATE runs inside this call, before g_main is assigned, so the window procedure works
    // with its own hwnd.
    g_main = CreateWindow("Demo", "Window Demo", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, NULL, NULL, hInstance, NULL);
    if (!g_main) return 0;
    ShowWindow(g_main, nCmdShow);
    // Sends the first WM_PAINT at once instead of waiting for the message loop.
    UpdateWindow(g_main);
    HACCEL acc = LoadAccelerators(hInstance, "DemoAccels");
    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        // Accelerators come first: a key that was turned into a command must not be dispatched
        // again as a keystroke. TranslateMessage then makes character messages for the remaining
        // keys, which the edit fields need.
        if (!TranslateAccelerator(msg.hwnd, acc, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // GetMessage returned zero for WM_QUIT, whose wParam is the value given to PostQuitMessage,
    // here 0.
    return msg.wParam;
}
