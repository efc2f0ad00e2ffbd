// Dialogs: templates in dialog units, the modal loop of DialogBox, the
// dialog manager's keys (Tab, arrows within a group, Enter to the default
// button, Escape to IDCANCEL, mnemonics), and the dialog-item calls.
//
// Dialog units: x counts quarters of the system font's average character
// width, y eighths of its height. The template's size is that of the client
// area; the frame is added around it. Positions are relative to the owner's
// client area.
#include "user_dialog.h"


#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel_resources.h"
#include "ui/dialog_nav.h"
#include "user_control.h"

namespace win::user {

using raster::Rect;

namespace {

// Innermost loop on top. It holds bare pointers to ModalLoop objects that live in RunDialog's
// stack frame, so a loop must be popped before that frame returns.
ui::ModalStack<ModalLoop> g_modals;

// Null both for no window and for a window that carries no dialog state, so callers use one test
// to tell a dialog from an ordinary window.
DialogState* DS(Wnd* w) {
    return w ? static_cast<DialogState*>(w->dialog.get()) : nullptr;
}

LONG DlgCode(Wnd* c) {
    return c ? Send(c, WM_GETDLGCODE, 0, 0) : 0;
}

std::vector<Wnd*> Controls(Wnd* dlg) {
    // Template order: the order the controls were created, front to back.
    std::vector<Wnd*> v;
    for (desktop::Node* c : dlg->node.children) v.push_back(W(c));
    return v;
}

uint32_t WantsOf(LONG code) {
    uint32_t w = 0;
    if (code & DLGC_WANTARROWS) w |= ui::kWantsArrows;
    if (code & DLGC_WANTTAB) w |= ui::kWantsTab;
    if (code & DLGC_WANTCHARS) w |= ui::kWantsChars;
    if (code & DLGC_WANTALLKEYS) w |= ui::kWantsAllKeys;
    return w;
}

// The dialog manager's view of the controls; only the focused one is asked
// what keys it wants (`focus_code`).
std::vector<ui::NavItem> NavItems(const std::vector<Wnd*>& all, Wnd* focus = nullptr,
                                  LONG focus_code = 0) {
    // One item per control, hidden and disabled ones included, so index i here and all[i] in the
    // caller name the same control. Skipping an entry would shift the indices that the ui
    // functions hand back.
    std::vector<ui::NavItem> v;
    v.reserve(all.size());
    for (Wnd* c : all) {
        ui::NavItem n;
        n.role = RoleOf(c);
        n.id = c->id;
        n.tab_stop = c->style & WS_TABSTOP;
        n.group = c->style & WS_GROUP;
        n.visible = c->node.visible;
        n.enabled = !(c->style & WS_DISABLED);
        // The low four bits of a button's style hold its kind and are compared as a number, not
        // tested as flags.
        n.automatic = IsKind(c, Builtin::Button) && (c->style & 0x0F) == BS_AUTORADIOBUTTON;
        n.mnemonic = MnemonicOf(c->text);
        if (c == focus) n.wants = WantsOf(focus_code);
        v.push_back(n);
    }
    return v;
}

// Gives -1 for a control that is not in the list, which includes a null focus. At() turns that -1
// back into null, so the pair can carry "no control" through the ui functions.
int IndexOf(const std::vector<Wnd*>& all, const Wnd* c) {
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == c) return static_cast<int>(i);
    return -1;
}

Wnd* At(const std::vector<Wnd*>& all, int i) {
    return i >= 0 && i < static_cast<int>(all.size()) ? all[i] : nullptr;
}

// The control that takes the focus first.
Wnd* FirstFocus(Wnd* dlg) {
    std::vector<Wnd*> all = Controls(dlg);
    return At(all, ui::first_focus(NavItems(all)));
}

void ClickButton(Wnd* dlg, Wnd* b) {
    if (!b) return;
    Send(b, BM_SETSTATE, 1, 0);
    if (W(b->hwnd)) Send(b, BM_SETSTATE, 0, 0);
    if (!W(b->hwnd)) return;
    // Through the button's own click so automatic buttons toggle.
    Send(b, WM_USER + 99, 0, 0);
    (void)dlg;
}

}  // namespace

ModalLoop* CurrentModal() { return g_modals.current(); }
void PushModal(ModalLoop* m) { g_modals.push(m); }
void PopModal(ModalLoop* m) { g_modals.pop(m); }

// What counts is the attached DialogState, not the window class: a dialog window is not yet a
// dialog here while its own CreateWindow call is still running.
bool IsDialog(Wnd* w) {
    return DS(w) != nullptr;
}

// -1 means that the window is no dialog. A template found by number fills both fields: number 5
// also gets the name "5".
int DialogTemplateNumber(Wnd* dlg) {
    DialogState* s = DS(dlg);
    return s ? s->template_number : -1;
}

std::string DialogTemplateName(Wnd* dlg) {
    DialogState* s = DS(dlg);
    return s ? s->template_name : std::string();
}

// A focused push button shows the bold frame of the default button; when the
// focus goes to a control that is no push button the dialog's own default
// button takes the frame back.
void DialogFocusChanged(Wnd* control) {
    // The direct parent is taken as the dialog. A control in an ordinary window finds no state
    // there, and nothing is changed.
    Wnd* dlg = control ? W(control->node.parent) : nullptr;
    DialogState* s = DS(dlg);
    if (!s) return;
    std::vector<Wnd*> all = Controls(dlg);
    std::vector<ui::NavItem> nav = NavItems(all);
    // A defid of 0 means that no default was named, and the button with IDOK stands in for it.
    Wnd* want = At(all, ui::shown_default(nav, IndexOf(all, control),
                                          ui::index_of_id(nav, s->defid ? s->defid : IDOK)));
    for (size_t i = 0; i < all.size(); ++i) {
        // Check boxes, radio buttons and other kinds must be passed over, since BM_SETSTYLE would
        // turn them into push buttons.
        if (!ui::is_push(nav[i].role) || !IsKind(all[i], Builtin::Button)) continue;
        DWORD k = all[i]->style & 0x0F;
        if (k != BS_PUSHBUTTON && k != BS_DEFPUSHBUTTON) continue;
        DWORD should = all[i] == want ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // Sent only on a real change, so moving between two edit fields does not redraw the
        // buttons.
        if (k != should) Send(all[i], BM_SETSTYLE, static_cast<WORD>(should), 1);
    }
}

// Searches from the innermost modal loop outward. A loop whose dialog is not set yet is passed
// over, as happens while RunDialog is still creating the window; RunModal sets it. With no modal
// dialog, the active window counts if it is a dialog, which covers modeless ones.
Wnd* ActiveDialog() {
    for (ModalLoop* m = g_modals.current(); m; m = m->outer)
        if (m->dialog && W(m->dialog->hwnd)) return m->dialog;
    Wnd* a = W(D().active);
    return IsDialog(a) ? a : nullptr;
}

// Asks by message rather than reading defid, so the program's dialog procedure can give its own
// answer. The high word must be DC_HASDEFID for the low word to count as an id; otherwise the
// answer is IDOK.
int DialogDefaultId(Wnd* dlg) {
    DialogState* s = DS(dlg);
    if (!s) return IDOK;
    LONG r = Send(dlg, DM_GETDEFID, 0, 0);
    if (HIWORD(r) == DC_HASDEFID) return LOWORD(r);
    return IDOK;
}

// Multiplies before dividing, and the division drops the fraction. With du_x 7 and char_h 16, x =
// 10 gives 70 / 4 = 17 and y = 10 gives 160 / 8 = 20.
Rect DialogUnitsToPixels(int x, int y, int cx, int cy) {
    const Metrics& m = M();
    return Rect::from_xywh(x * m.du_x / 4, y * m.char_h / 8, cx * m.du_x / 4, cy * m.char_h / 8);
}

// Builds in a fixed order: frame window, dialog state, controls, WM_INITDIALOG, focus. The dialog
// is left hidden for the caller to show. Program code can run on the way and destroy the window,
// so the handle is looked up again after such steps, and null is returned if it is gone.
HWND CreateDialogFromTemplate(HINSTANCE inst, const DialogResource& t, HWND owner, DLGPROC proc,
                              ModalLoop* loop) {
    EnsureStarted();
    Rect client = DialogUnitsToPixels(t.x, t.y, t.cx, t.cy);
    // The owner may be a child window; its top-level window is the one that positions the dialog.
    // DS_ABSALIGN leaves the template's position in screen coordinates.
    Wnd* ow = W(owner);
    Wnd* otop = TopLevelOf(ow);
    if (otop && !(t.style & DS_ABSALIGN))
        client = client.translated(otop->node.client.left, otop->node.client.top);
    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
    // WM_INITDIALOG has run.
    DWORD style = (t.style & ~WS_VISIBLE & ~WS_CHILD) | WS_POPUP;
    RECT r{client.left, client.top, client.right, client.bottom};
    // Grows the rectangle outward around the client area, so the client keeps the template's size.
    AdjustWindowRect(&r, static_cast<LONG>(style), FALSE);
    // Keep it on the screen.
    const Metrics& m = M();
    int dx = 0, dy = 0;
    if (r.right > m.screen_w) dx = m.screen_w - r.right;
    if (r.bottom > m.screen_h) dy = m.screen_h - r.bottom;
    // The left and top edges are tested last and win. On a screen 640 wide, a dialog from 600 to
    // 700 gets dx = -60 and starts at 540. One from 0 to 700 also gets -60 at first, but its left
    // edge would then be at -60, so dx goes back to 0 and the right side runs off.
    if (r.left + dx < 0) dx = -r.left;
    if (r.top + dy < 0) dy = -r.top;
    OffsetRect(&r, dx, dy);
    HWND h =
        CreateWindow("#32770", t.caption ? t.caption : "", style, r.left, r.top, r.right - r.left,
                     r.bottom - r.top, otop ? otop->hwnd : nullptr, nullptr, inst, nullptr);
    Wnd* dlg = W(h);
    if (!dlg) return nullptr;
    // Attached after CreateWindow, so messages sent during the frame's creation get the default
    // handling and do not reach the program's procedure. It has to be in place before the controls
    // are created, since the loop below stores the default id in it.
    auto st = std::make_unique<DialogState>();
    st->proc = proc;
    st->loop = loop;
    if (t.id.name) {
        st->template_name = t.id.name;
    } else if (t.id.number > 0) {
        st->template_number = t.id.number;
        st->template_name = std::to_string(t.id.number);
    }
    dlg->dialog = std::move(st);
    for (const DialogItemTemplate& it : t.items) {
        Rect rc = DialogUnitsToPixels(it.x, it.y, it.cx, it.cy);
        const char* cls = it.cls ? it.cls : "STATIC";
        // For a child window the menu argument carries the control id, cut to 16 bits. GetDlgItem
        // cuts its id the same way, so the two match.
        HWND c = CreateWindow(cls, it.text ? it.text : "", (it.style | WS_CHILD), rc.left, rc.top,
                              rc.width(), rc.height(), h,
                              WordToHandle<HMENU>(static_cast<WORD>(it.id)), inst, nullptr);
        if (Wnd* cw = W(c)) {
            // The first default push button names the default id.
            if (IsKind(cw, Builtin::Button) && (it.style & 0x0F) == BS_DEFPUSHBUTTON &&
                DS(dlg)->defid == 0)
                DS(dlg)->defid = static_cast<int>(it.id);
        }
        // Creating a control can send messages to the dialog, and its procedure may destroy it in
        // answer.
        if (!W(h)) return nullptr;
    }
    // The first control that takes the focus.
    Wnd* first_wnd = FirstFocus(dlg);
    HWND first = first_wnd ? first_wnd->hwnd : nullptr;
    // The procedure is told which control would get the focus. Nonzero asks for that focus to be
    // set here; zero means that the procedure has placed the focus itself or wants none set.
    LONG r2 = Send(dlg, WM_INITDIALOG, HandleToWord(first), 0);
    if (!(dlg = W(h))) return nullptr;
    // EndDialog may already have been called during WM_INITDIALOG; a dialog that is over must not
    // take the focus.
    if (r2 && first && W(first) && !DS(dlg)->ended) {
        SetFocus(first);
        if (IsKind(W(first), Builtin::Edit)) SendMessage(first, EM_SETSEL, 0, MAKELONG(0, 0x7FFF));
    }
    // Remembered only if the control really has the focus; the WM_ACTIVATE handling goes back to
    // this handle later.
    if (W(first) && D().focus == &W(first)->node) DS(dlg)->focus = first;
    return h;
}

// Zero stands for "not handled" and also covers a dialog without a procedure, so the class
// procedure goes on to its defaults.
LONG CallDlgProc(Wnd* dlg, unsigned msg, WORD wp, LONG lp) {
    DialogState* s = DS(dlg);
    if (!s || !s->proc) return 0;
    return s->proc(dlg->hwnd, msg, wp, lp);
}

// The dialog window class: the program's dialog procedure first, then the defaults.
LONG FAR PASCAL DialogClassProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    Wnd* w = W(h);
    if (!w) return 0;
    if (DS(w)) {
        LONG r = CallDlgProc(w, msg, wp, lp);
        // The dialog procedure may have destroyed the window; w is looked up again before anything
        // else touches it.
        if (!(w = W(h))) return r;
        if (r) {
            if (msg == WM_CTLCOLOR || msg == WM_GETDLGCODE) return r;
            return r;
        }
    }
    DialogState* s = DS(w);
    switch (msg) {
        case WM_INITDIALOG:
            return 0;
        case WM_CLOSE:
            // Closing acts like the Cancel button: the command is posted and the window stays
            // until the program reacts to it. The zero high word is BN_CLICKED.
            PostMessage(h, WM_COMMAND, IDCANCEL,
                        MAKELONG(HandleToWord(GetDlgItem(h, IDCANCEL)), 0));
            return 0;
        case WM_ERASEBKGND: {
            // An empty paint region means that the whole client area is erased.
            raster::Region area =
                w->paint_region.empty() ? raster::Region(w->node.client) : w->paint_region;
            FillWithBrush(w, area,
                          static_cast<HBRUSH>(static_cast<void*>(GetStockObject(WHITE_BRUSH))));
            return 1;
        }
        case WM_ACTIVATE:
            // Activation restores the control saved at the last deactivation. If that one is gone
            // or no longer belongs to the dialog, the first control that can take the focus is
            // used.
            if (wp != WA_INACTIVE && s) {
                HWND f = s->focus;
                if (!W(f) || !IsChild(h, f)) {
                    Wnd* first = FirstFocus(w);
                    f = first ? first->hwnd : nullptr;
                }
                if (f) SetFocus(f);
                return 0;
            }
            // Saves the focus before it leaves, for the next activation. A focus outside the
            // dialog does not replace the saved one.
            if (wp == WA_INACTIVE && s) {
                Wnd* f = FocusWnd();
                if (f && IsChild(h, f->hwnd)) s->focus = f->hwnd;
                return 0;
            }
            break;
        // The dialog window does not keep the focus for itself but hands it to a control.
        case WM_SETFOCUS:
            if (s)
                if (Wnd* first = FirstFocus(w)) SetFocus(first->hwnd);
            return 0;
        // Packs the id in the low word and DC_HASDEFID in the high word, the form that
        // DialogDefaultId unpacks. Plain 0 says that no default is known.
        case DM_GETDEFID:
            if (s && s->defid) return MAKELONG(s->defid, DC_HASDEFID);
            return 0;
        case DM_SETDEFID:
            if (s) s->defid = wp;
            return 1;
        case WM_PAINT:
            break;
        default:
            break;
    }
    return DefWindowProc(h, msg, wp, lp);
}

static void MoveFocus(Wnd* dlg, Wnd* to) {
    if (!to) return;
    SetFocus(to->hwnd);
    if (DialogState* s = DS(dlg)) s->focus = to->hwnd;
    // Entering an edit field selects its text.
    if (IsKind(to, Builtin::Edit)) Send(to, EM_SETSEL, 0, MAKELONG(0, 0x7FFF));
}

}  // namespace win::user

using namespace win;
using namespace win::user;

// With hctl null or not in the dialog, the search starts from index -1.
HWND FAR PASCAL GetNextDlgTabItem(HWND hdlg, HWND hctl, BOOL prev) {
    Wnd* dlg = W(hdlg);
    if (!dlg) return nullptr;
    std::vector<Wnd*> all = Controls(dlg);
    if (all.empty()) return nullptr;
    int at = IndexOf(all, W(hctl));
    int next = ui::next_tab(NavItems(all), at, prev);
    // The same index back means that there is nowhere to go. This test also keeps an unchanged -1
    // from being used as an index.
    return next == at ? hctl : all[next]->hwnd;
}

HWND FAR PASCAL GetNextDlgGroupItem(HWND hdlg, HWND hctl, BOOL prev) {
    Wnd* dlg = W(hdlg);
    if (!dlg) return nullptr;
    std::vector<Wnd*> all = Controls(dlg);
    int at = IndexOf(all, W(hctl));
    // A group is found from a member, so a control outside the dialog has none and is returned as
    // it came.
    if (at < 0) return hctl;
    return all[ui::next_in_group(NavItems(all), at, prev)]->hwnd;
}

// TRUE means that the message is used up, either as a dialog key or because it was dispatched
// here, so the caller must not dispatch it again. FALSE is for messages to windows outside the
// dialog. The decision about a key is made by ui::dialog_key; this function prepares its input and
// carries out the answer.
BOOL FAR PASCAL IsDialogMessage(HWND hdlg, LPMSG msg) {
    Wnd* dlg = W(hdlg);
    if (!dlg || !msg) return FALSE;
    Wnd* target = W(msg->hwnd);
    if (!target || (target != dlg && !IsChild(hdlg, msg->hwnd))) return FALSE;
    Wnd* focus = FocusWnd();
    // A focus in another window counts as no focus, so its key wishes do not affect this dialog.
    if (focus && !IsChild(hdlg, focus->hwnd)) focus = nullptr;
    LONG code = focus ? DlgCode(focus) : 0;
    if (msg->message == WM_KEYDOWN || msg->message == WM_CHAR || msg->message == WM_SYSCHAR) {
        ui::KeyIn k;
        if (msg->message == WM_KEYDOWN) {
            k = KeyFromVk(msg->wParam, false);
            if (k.key == ui::Key::Char || k.key == ui::Key::Space)
                k.key = ui::Key::None;  // letters come as characters
        } else if (std::isalnum(static_cast<unsigned char>(msg->wParam))) {
            // Only letters and digits are offered as mnemonics. The alt flag separates Alt+O,
            // which comes as WM_SYSCHAR, from a plain O typed into a control.
            k.key = ui::Key::Char;
            k.ch = static_cast<char>(msg->wParam);
            k.alt = msg->message == WM_SYSCHAR;
        }
        std::vector<Wnd*> all = Controls(dlg);
        int at = IndexOf(all, focus);
        std::vector<ui::NavItem> nav = NavItems(all, focus, code);
        int def_id = DialogDefaultId(dlg);
        ui::DialogAction a = ui::dialog_key(nav, at, k, ui::index_of_id(nav, def_id));
        switch (a.kind) {
            // Not a dialog key: it goes on to the character filter below and then to the focused
            // control.
            case ui::DialogAction::Pass:
                break;
            case ui::DialogAction::Swallow:
                return TRUE;
            case ui::DialogAction::Focus: {
                if (Wnd* to = At(all, a.index)) {
                    MoveFocus(dlg, to);
                    if (a.press) ClickButton(dlg, to);
                }
                return TRUE;
            }
            case ui::DialogAction::Beep:
                MessageBeep(0);
                return TRUE;
            case ui::DialogAction::Default: {
                Wnd* b = At(all, a.index);
                // The command is sent even if no control has the default id. With no OK button,
                // Enter still sends id 1 (IDOK) with a control handle of 0.
                int id = b ? b->id : def_id;
                Send(dlg, WM_COMMAND, static_cast<WORD>(id),
                     MAKELONG(b ? HandleToWord(b->hwnd) : 0, BN_CLICKED));
                return TRUE;
            }
            case ui::DialogAction::Cancel: {
                // Escape also works in a dialog without a Cancel button; the handle in the message
                // is then 0.
                Wnd* b = W(GetDlgItem(hdlg, IDCANCEL));
                Send(dlg, WM_COMMAND, IDCANCEL,
                     MAKELONG(b ? HandleToWord(b->hwnd) : 0, BN_CLICKED));
                return TRUE;
            }
        }
    }
    // Controls can ask for these characters: DLGC_WANTALLKEYS lets the three through, DLGC_WANTTAB
    // only the tab.
    if (msg->message == WM_CHAR || msg->message == WM_SYSCHAR) {
        // Enter and Escape were handled as keys; their characters go nowhere.
        if ((msg->wParam == '\r' || msg->wParam == 27 || msg->wParam == '\t') &&
            !(code & DLGC_WANTALLKEYS) && !((code & DLGC_WANTTAB) && msg->wParam == '\t'))
            return TRUE;
    }
    // An Alt character that matched no mnemonic ends here and is not dispatched.
    if (msg->message == WM_SYSCHAR) return TRUE;
    TranslateMessage(msg);
    DispatchMessage(msg);
    return TRUE;
}

// Shows the dialog, pumps messages until it has ended, then enables the owner, destroys the dialog
// and gives activation and focus back, in that order. The handle must be a live dialog with its
// loop set. The result is -1 if the window was destroyed before it could be read.
static int RunModal(HWND h, HWND owner) {
    Wnd* dlg = W(h);
    DialogState* s = DS(dlg);
    ModalLoop& loop = *s->loop;
    loop.dialog = dlg;
    // A dialog ended during WM_INITDIALOG is never shown; the loop below is skipped too, and its
    // result is returned.
    if (!s->ended) {
        ShowWindow(h, SW_SHOW);
        // Showing the window runs program code, so the dialog is looked up again instead of using
        // dlg or s.
        if (W(h) && DS(W(h))) {
            Wnd* f = FocusWnd();
            if (!f || !IsChild(h, f->hwnd)) {
                DialogState* st = DS(W(h));
                if (W(st->focus)) SetFocus(st->focus);
            }
        }
    }
    // Looked up by handle on each round, because a dispatched message may end the dialog or
    // destroy it.
    while (W(h) && !DS(W(h))->ended) {
        MSG msg;
        FetchMessage(&msg, nullptr, 0, 0, true, true);
        if (msg.message == WM_QUIT) {
            // Posted again so that the program's outer loop also sees the quit; this loop only
            // leaves.
            PostQuitMessage(msg.wParam);
            break;
        }
        if (!W(h)) break;
        if (!IsDialogMessage(h, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // Read before DestroyWindow, as the state belongs to the window.
    int result = W(h) && DS(W(h)) ? DS(W(h))->result : -1;
    // EndDialog clears this field when it enables the owner. It is still set after WM_QUIT, or
    // when EndDialog ran during WM_INITDIALOG, before RunDialog had stored the owner.
    if (W(h) && DS(W(h))->reenable) {
        DS(W(h))->reenable = nullptr;
        EnableWindow(owner, TRUE);
    }
    // Has to be noted before the window is destroyed. The owner is activated only if the dialog
    // was active or nothing is, so another window that the user has switched to stays in front.
    bool was_active = W(h) && D().active == &W(h)->node;
    if (W(h)) DestroyWindow(h);
    if (Wnd* ow = W(owner); ow && (was_active || !D().active)) Activate(ow, false);
    // The focus goes back into the owner.
    if (Wnd* ow = W(owner)) {
        Wnd* f = FocusWnd();
        if (D().active == &ow->node && (!f || (f != ow && !IsChild(owner, f->hwnd)))) {
            // Prefers the control that last had the focus in the owner, provided it still belongs
            // there; otherwise the owner itself gets it.
            HWND back =
                ow->last_focus && (ow->last_focus == owner || IsChild(owner, ow->last_focus))
                    ? ow->last_focus
                    : owner;
            SetFocus(back);
        }
    }
    return result;
}

namespace win::user {
// Disables the owner's top-level window for the time of the dialog, so passing a child window
// blocks its whole window. Returns -1 if the dialog could not be created.
int RunDialog(HINSTANCE inst, const DialogResource& t, HWND owner, DLGPROC proc) {
    Wnd* ow = TopLevelOf(W(owner));
    HWND hown = ow ? ow->hwnd : nullptr;
    // An owner that was disabled beforehand is left that way afterwards; only a state changed here
    // is undone.
    bool owner_was_enabled = ow && !(ow->style & WS_DISABLED);
    if (owner_was_enabled) EnableWindow(hown, FALSE);
    ModalLoop loop;
    // Pushed before creation, so a dialog opened from within WM_INITDIALOG stacks on top of this
    // one.
    PushModal(&loop);
    HWND h = CreateDialogFromTemplate(inst, t, hown, proc, &loop);
    if (W(h) && owner_was_enabled) DS(W(h))->reenable = hown;
    int r = -1;
    if (h)
        r = RunModal(h, owner_was_enabled ? hown : nullptr);
    else if (owner_was_enabled)
        EnableWindow(hown, TRUE);
    PopModal(&loop);
    return r;
}
}  // namespace win::user

int FAR PASCAL DialogBox(HINSTANCE inst, LPCSTR name, HWND owner, FARPROC proc) {
    const DialogResource* t = FindDialog(name);
    if (!t) return -1;
    return RunDialog(inst, *t, owner, reinterpret_cast<DLGPROC>(reinterpret_cast<void*>(proc)));
}

HWND FAR PASCAL CreateDialog(HINSTANCE inst, LPCSTR name, HWND owner, FARPROC proc) {
    const DialogResource* t = FindDialog(name);
    if (!t) return nullptr;
    // Static because the DialogState keeps the pointer after this call returns. It is not pushed
    // on the modal stack.
    static ModalLoop modeless;  // modeless dialogs run in the program's own loop
    HWND h = CreateDialogFromTemplate(
        inst, *t, owner, reinterpret_cast<DLGPROC>(reinterpret_cast<void*>(proc)), &modeless);
    // The creation step strips WS_VISIBLE, so the template's own style is asked here.
    if (h && (t->style & WS_VISIBLE)) ShowWindow(h, SW_SHOW);
    return h;
}

// Does not destroy the dialog: it records the result, marks the end and hides the window. RunModal
// then notices the mark and cleans up.
void FAR PASCAL EndDialog(HWND h, int result) {
    Wnd* w = W(h);
    DialogState* s = DS(w);
    if (!s) return;
    s->ended = true;
    s->result = result;
    if (s->loop) s->loop->ended = true;
    // The owner is enabled before the dialog goes, so the activation returns to it.
    if (HWND o = s->reenable) {
        // Cleared first, so RunModal does not enable the owner a second time.
        s->reenable = nullptr;
        EnableWindow(o, TRUE);
        if (!(w = W(h))) return;
    }
    // The dialog disappears at once; the loop destroys it.
    if (w->node.visible) ShowWindow(h, SW_HIDE);
    PostMessage(h, WM_NULL, 0, 0);  // wakes the modal loop
}

LONG FAR PASCAL DefDlgProc(HWND h, unsigned msg, WORD wp, LONG lp) {
    return DefWindowProc(h, msg, wp, lp);
}

// Looks at direct children only and returns the first match when ids repeat. The id is cut to 16
// bits, so -1 is looked up as 65535.
HWND FAR PASCAL GetDlgItem(HWND hdlg, int id) {
    Wnd* dlg = W(hdlg);
    if (!dlg) return nullptr;
    for (desktop::Node* c : dlg->node.children)
        if (W(c)->id == static_cast<WORD>(id)) return H(c);
    return nullptr;
}

int FAR PASCAL GetDlgCtrlID(HWND h) {
    Wnd* w = W(h);
    return w ? w->id : 0;
}

void FAR PASCAL SetDlgItemText(HWND hdlg, int id, LPCSTR s) {
    if (HWND c = GetDlgItem(hdlg, id)) SetWindowText(c, s);
}

int FAR PASCAL GetDlgItemText(HWND hdlg, int id, LPSTR buf, int n) {
    HWND c = GetDlgItem(hdlg, id);
    if (!c) {
        // A missing control gives an empty string, so the caller does not read an unset buffer.
        if (buf && n > 0) buf[0] = 0;
        return 0;
    }
    return GetWindowText(c, buf, n);
}

void FAR PASCAL SetDlgItemInt(HWND hdlg, int id, WORD v, BOOL is_signed) {
    // Large enough for the longest result, "-32768" with its terminator. The value 65535 is
    // written as "-1" if signed and as "65535" if not.
    char buf[16];
    if (is_signed)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int16_t>(v));
    else
        std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(v));
    SetDlgItemText(hdlg, id, buf);
}

// Accepts a decimal number with spaces around it: " 42 " gives 42, while "42x", an empty text and
// 70000 fail. Failure returns 0, so only ok tells it from a real zero. A signed "-1" comes back as
// the word 65535; unsigned, it is rejected.
WORD FAR PASCAL GetDlgItemInt(HWND hdlg, int id, BOOL FAR* ok, BOOL is_signed) {
    char buf[64];
    GetDlgItemText(hdlg, id, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ') ++p;
    char* end = nullptr;
    // On text without digits, strtol leaves end at p, which the test below takes as failure.
    // Numbers too big for a long come back as its limit.
    long v = std::strtol(p, &end, 10);
    while (end && *end == ' ') ++end;
    bool good = end != p && end && *end == 0 &&
                (is_signed ? (v >= -32768 && v <= 32767) : (v >= 0 && v <= 65535));
    if (ok) *ok = good;
    return good ? static_cast<WORD>(v) : 0;
}

void FAR PASCAL CheckDlgButton(HWND hdlg, int id, WORD check) {
    if (HWND c = GetDlgItem(hdlg, id)) SendMessage(c, BM_SETCHECK, check, 0);
}

// Sets one button and clears the rest of the id range. Ids without a control are skipped, and a
// check outside the range clears them all.
void FAR PASCAL CheckRadioButton(HWND hdlg, int first, int last, int check) {
    for (int id = first; id <= last; ++id)
        if (HWND c = GetDlgItem(hdlg, id)) SendMessage(c, BM_SETCHECK, id == check ? 1 : 0, 0);
}

WORD FAR PASCAL IsDlgButtonChecked(HWND hdlg, int id) {
    HWND c = GetDlgItem(hdlg, id);
    return c ? static_cast<WORD>(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

// Returns 0 for a missing control, which looks the same as a message that answered 0.
LONG FAR PASCAL SendDlgItemMessage(HWND hdlg, int id, unsigned msg, WORD wp, LONG lp) {
    HWND c = GetDlgItem(hdlg, id);
    return c ? SendMessage(c, msg, wp, lp) : 0;
}

void FAR PASCAL MapDialogRect(HWND, LPRECT r) {
    if (!r) return;
    // The two corners are converted separately, so rectangles that share an edge in dialog units
    // still share it in pixels. With du_x 7, left 1 and right 3 become 1 and 5; adding a converted
    // width of 2 units would give 1 + 3 = 4.
    Rect p = DialogUnitsToPixels(r->left, r->top, r->right - r->left, r->bottom - r->top);
    Rect q = DialogUnitsToPixels(r->right, r->bottom, 0, 0);
    *r = RECT{p.left, p.top, q.left, q.top};
}

// Width in the low word, height in the high word: 8 and 16 give 0x00100008.
LONG FAR PASCAL GetDialogBaseUnits(void) {
    return MAKELONG(M().du_x, M().char_h);
}
