// Dialogs: frames built from templates in dialog units, their modal loop,
// dismissal, the default dialog procedure and the dialog item calls.
//
// A dialog is a frame window whose procedure is the program's dialog
// procedure; what that leaves goes to WinDefDlgProc and on to the frame's.
// Its controls are children of the frame, created in template order, each
// behind the one before (so z-order is the template's, and so is the tab
// order the dialog keys walk). WinLoadDlg builds it and sends WM_INITDLG;
// WinProcessDlg shows it, disables its owner and runs the loop until
// WinDismissDlg; WinDlgBox is the two with the destruction after.
#include "win_dialog.h"

#include <algorithm>
#include <cstring>

#include "win_control.h"
#include "win_internal.h"

namespace pm::wm {

using raster::Rect;

DialogState* DialogOf(Wnd* w) {
    return w ? static_cast<DialogState*>(w->dialog.get()) : nullptr;
}
bool IsDialog(Wnd* w) {
    return DialogOf(w) != nullptr;
}
Wnd* FocusOnActivation(Wnd* frame) {
    if (DialogState* ds = DialogOf(frame)) {
        if (Wnd* f = W(ds->focus); f && Parent(f) == frame) return f;
        if (Wnd* f = W(FirstFocus(frame))) return f;
    }
    return Child(frame, FID_CLIENT);
}

USHORT DialogId(Wnd* dlg) {
    return dlg ? dlg->id : 0;
}

Wnd* ActiveDialog() {
    for (ModalLoop* m = CurrentModal(); m; m = m->outer)
        if (m->dialog && W(m->dialog->hwnd) && !m->ended) return m->dialog;
    Wnd* a = ActiveFrame();
    return IsDialog(a) ? a : nullptr;
}

std::vector<Wnd*> DialogItems(Wnd* dlg) {
    std::vector<Wnd*> out;
    if (DialogState* ds = DialogOf(dlg)) {
        for (HWND h : ds->order)
            if (Wnd* c = W(h); c && Parent(c) == dlg) out.push_back(c);
        return out;
    }
    for (desktop::Node* n : dlg->node.children)
        if (Wnd* c = W(n); c && c->id < FID_SYSMENU) out.push_back(c);
    return out;
}

USHORT DialogDefaultId(Wnd* dlg) {
    for (Wnd* c : DialogItems(dlg))
        if (IsPushButton(c) && (c->style & BS_DEFAULT) && c->node.visible &&
            !(c->style & WS_DISABLED))
            return c->id;
    return DID_OK;
}

// The focus moved to a control of a dialog: the default button follows it
// (a focused push button shows as the default, else the dialog's own).
void DialogFocusChanged(Wnd* control) {
    Wnd* dlg = Parent(control);
    DialogState* ds = DialogOf(dlg);
    if (!ds) return;
    ds->focus = control->hwnd;
    Wnd* shown = IsPushButton(control) ? control : Child(dlg, DialogDefaultId(dlg));
    for (Wnd* c : DialogItems(dlg))
        if (IsPushButton(c)) SetShownDefault(c, c == shown);
}

HWND CreateDialog(HWND parent, HWND owner, PFNWP proc, const PmDialogTemplate& t, PVOID params) {
    FRAMECDATA cd{};
    cd.cb = sizeof cd;
    cd.flCreateFlags = t.frame_flags;
    cd.idResources = t.id;
    HWND h = WinCreateWindow(parent, WC_FRAME, t.title ? t.title : "",
                             (t.style | FS_DLGBORDER) & ~WS_VISIBLE, static_cast<SHORT>(DuX(t.x)),
                             static_cast<SHORT>(DuY(t.y)), static_cast<SHORT>(DuX(t.cx)),
                             static_cast<SHORT>(DuY(t.cy)), owner, HWND_TOP, t.id, &cd, nullptr);
    Wnd* dlg = W(h);
    if (!dlg) return 0;
    auto ds = std::make_unique<DialogState>();
    ds->proc = proc;
    dlg->dialog = std::move(ds);
    dlg->proc = proc ? proc : WinDefDlgProc;
    for (const PmDialogItem& it : t.items) {
        HWND c = WinCreateWindow(h, it.cls, it.text, it.style, static_cast<SHORT>(DuX(it.x)),
                                 static_cast<SHORT>(DuY(it.y)), static_cast<SHORT>(DuX(it.cx)),
                                 static_cast<SHORT>(DuY(it.cy)), h, HWND_BOTTOM, it.id, nullptr,
                                 nullptr);
        if (!(dlg = W(h))) return 0;
        if (c) DialogOf(dlg)->order.push_back(c);
    }
    // Group boxes and frames lie behind the controls they surround.
    for (Wnd* c : DialogItems(dlg)) {
        ui::Role r = RoleOf(c);
        if (r == ui::Role::GroupBox || (r == ui::Role::Frame && (c->style & 0x7F) >= SS_FGNDFRAME))
            SendToBack(c);
    }
    GeometryChanged();
    HWND first = FirstFocus(dlg);
    if (!Send(dlg, WM_INITDLG, MPFROMHWND(first), MPFROMP(params)) && (dlg = W(h))) {
        // The procedure left the focus to the dialog manager.
        if (W(first)) {
            DialogOf(dlg)->focus = first;
            if (dlg->node.visible) SetFocusTo(W(first));
        }
    }
    if ((dlg = W(h)) && (t.style & WS_VISIBLE)) {
        WinShowWindow(h, TRUE);
        if ((dlg = W(h))) Activate(dlg);
    }
    return W(h) ? h : 0;
}

}  // namespace pm::wm

using namespace pm;
using namespace pm::wm;

HWND APIENTRY WinLoadDlg(HWND parent, HWND owner, PFNWP proc, HMODULE, USHORT id, PVOID params) {
    EnsureStarted();
    const PmDialogTemplate* t = FindDialogTemplate(id);
    if (!t) return 0;
    return CreateDialog(parent ? parent : HWND_DESKTOP, owner, proc, *t, params);
}

USHORT APIENTRY WinProcessDlg(HWND h) {
    Wnd* dlg = W(h);
    DialogState* ds = DialogOf(dlg);
    if (!ds) return DID_ERROR;
    ModalLoop loop;
    loop.dialog = dlg;
    ds->loop = &loop;
    // The owner's frame takes no input while the dialog is up.
    Wnd* owner = W(dlg->owner) ? FrameOf(W(dlg->owner)) : nullptr;
    HWND howner = owner && !(owner->style & WS_DISABLED) ? owner->hwnd : 0;
    if (howner) WinEnableWindow(howner, FALSE);
    if (!ds->ended) {
        if (!dlg->node.visible) WinShowWindow(h, TRUE);
        if ((dlg = W(h))) {
            Activate(dlg);
            if (Wnd* f = W(DialogOf(dlg)->focus); f && D().focus != &f->node) SetFocusTo(f);
        }
    }
    PushModal(&loop);
    while ((dlg = W(h)) && !DialogOf(dlg)->ended) {
        QMSG q;
        FetchMessage(&q, 0, 0, 0, true, true);
        if (q.msg == WM_QUIT) {
            WinPostMsg(0, WM_QUIT, 0, 0);
            break;
        }
        WinDispatchMsg(0, &q);
    }
    PopModal(&loop);
    USHORT result = DID_ERROR;
    if ((dlg = W(h))) {
        result = DialogOf(dlg)->result;
        DialogOf(dlg)->loop = nullptr;
    } else {
        result = loop.result;
    }
    if (howner && W(howner)) {
        WinEnableWindow(howner, TRUE);
        if (!ActiveFrame() || ActiveFrame() == W(h)) Activate(W(howner));
    }
    return result;
}

USHORT APIENTRY WinDlgBox(HWND parent, HWND owner, PFNWP proc, HMODULE hmod, USHORT id,
                          PVOID params) {
    HWND h = WinLoadDlg(parent, owner, proc, hmod, id, params);
    if (!h) return DID_ERROR;
    USHORT r = WinProcessDlg(h);
    WinDestroyWindow(h);
    return r;
}

BOOL APIENTRY WinDismissDlg(HWND h, USHORT result) {
    Wnd* dlg = W(h);
    DialogState* ds = DialogOf(dlg);
    if (!ds) return FALSE;
    ds->ended = true;
    ds->result = result;
    if (ds->loop) {
        ds->loop->ended = true;
        ds->loop->result = result;
    }
    WinShowWindow(h, FALSE);
    return TRUE;
}

MRESULT APIENTRY WinDefDlgProc(HWND h, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Wnd* dlg = W(h);
    if (!dlg) return 0;
    switch (msg) {
        case WM_INITDLG:
            return MRFROMSHORT(FALSE);
        case WM_COMMAND:
            WinDismissDlg(h, SHORT1FROMMP(mp1));
            return 0;
        case WM_CLOSE:
            WinPostMsg(h, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return 0;
        case WM_CHAR:
            return MRFROMSHORT(DialogKey(dlg, mp1, mp2) ? TRUE : FALSE);
        case WM_CONTROL:
            return 0;
        default:
            return FrameProc(h, msg, mp1, mp2);
    }
}

MRESULT APIENTRY WinSendDlgItemMsg(HWND dlg, USHORT id, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return WinSendMsg(WinWindowFromID(dlg, id), msg, mp1, mp2);
}

BOOL APIENTRY WinSetDlgItemText(HWND dlg, USHORT id, PCSZ text) {
    return WinSetWindowText(WinWindowFromID(dlg, id), text);
}

USHORT APIENTRY WinQueryDlgItemText(HWND dlg, USHORT id, SHORT max, PSZ buf) {
    HWND item = WinWindowFromID(dlg, id);
    if (!item) {
        if (buf && max > 0) buf[0] = 0;
        return 0;
    }
    return static_cast<USHORT>(WinQueryWindowText(item, max, buf));
}

BOOL APIENTRY WinSetDlgItemShort(HWND dlg, USHORT id, USHORT value, BOOL is_signed) {
    char buf[16];
    if (is_signed)
        std::snprintf(buf, sizeof buf, "%d", static_cast<SHORT>(value));
    else
        std::snprintf(buf, sizeof buf, "%u", value);
    return WinSetDlgItemText(dlg, id, buf);
}
