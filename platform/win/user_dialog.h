// Dialog manager state shared with the controls and the script runner.
#pragma once

#include "user_internal.h"

namespace win::user {

struct DialogState : Extra {
    DLGPROC proc = nullptr;
    bool ended = false;
    int result = 0;
    HWND focus = nullptr;  // the control that had the focus
    int defid = 0;         // the default push button's id (0: IDOK)
    ModalLoop* loop = nullptr;
    HWND reenable = nullptr;    // the owner DialogBox disabled, enabled again when the dialog ends
    int template_number = -1;   // the template's resource number (-1: named, or made up)
    std::string template_name;  // its name, or its number as text
};

// What scripts and captures call a dialog: its template's number and name.
int DialogTemplateNumber(Wnd* dlg);
std::string DialogTemplateName(Wnd* dlg);

raster::Rect DialogUnitsToPixels(int x, int y, int cx, int cy);
HWND CreateDialogFromTemplate(HINSTANCE inst, const DialogResource& t, HWND owner, DLGPROC proc,
                              ModalLoop* loop);

// Runs a dialog from a template modally (DialogBox without the lookup).
int RunDialog(HINSTANCE inst, const DialogResource& t, HWND owner, DLGPROC proc);

// Private button message: act as if clicked (used by the dialog manager).
constexpr unsigned kBmClick = WM_USER + 99;

}  // namespace win::user
