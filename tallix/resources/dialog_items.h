// Shorthands for dialog template items, named after the resource-script
// statements they stand for. Positions and sizes are dialog units, y from
// the bottom of the dialog.
#pragma once

#include <os2.h>

// Builds dialog template items by value, each function fixing the window class and base style of
// one kind of control while the caller gives text, id and rectangle. Where a function takes more,
// those bits are added to the base style and cannot remove any of it.
#define DLG_VISIBLE ((ULONG)WS_VISIBLE)
#define NO_ID ((USHORT)0xFFFF)

inline PmDialogItem LText(PCSZ text, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {WC_STATIC, text, id, (ULONG)(DLG_VISIBLE | WS_GROUP | SS_TEXT | DT_LEFT | DT_TOP),
            x,         y,    cx, cy};
}
inline PmDialogItem CText(PCSZ text, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {WC_STATIC, text, id, (ULONG)(DLG_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_TOP),
            x,         y,    cx, cy};
}
inline PmDialogItem RText(PCSZ text, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {WC_STATIC, text, id, (ULONG)(DLG_VISIBLE | WS_GROUP | SS_TEXT | DT_RIGHT | DT_TOP),
            x,         y,    cx, cy};
}
inline PmDialogItem GroupBox(PCSZ text, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy,
                             ULONG more = 0) {
    // WS_GROUP is not set here, unlike in the text items; a caller that wants the box to start a
    // group passes it in more.
    return {WC_STATIC, text, id, (ULONG)(DLG_VISIBLE | SS_GROUPBOX | more), x, y, cx, cy};
}
// An icon or bitmap static names its resource as "#n".
inline PmDialogItem Icon(PCSZ resource, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {WC_STATIC, resource, id, (ULONG)(DLG_VISIBLE | SS_ICON), x, y, cx, cy};
}
inline PmDialogItem Bitmap(PCSZ resource, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {WC_STATIC, resource, id, (ULONG)(DLG_VISIBLE | SS_BITMAP), x, y, cx, cy};
}
inline PmDialogItem DefPushButton(PCSZ text, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {WC_BUTTON, text,
            id,        (ULONG)(DLG_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT),
            x,         y,
            cx,        cy};
}
inline PmDialogItem PushButton(PCSZ text, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy) {
    // Without WS_GROUP the button stays in the group already begun, for instance by a
    // DefPushButton before it.
    return {WC_BUTTON, text, id, (ULONG)(DLG_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON), x, y, cx, cy};
}
// Radio buttons that the dialog procedure checks itself.
inline PmDialogItem RadioButton(PCSZ text, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy,
                                ULONG more = 0) {
    // The first button of a set needs WS_GROUP through more, so that the arrow keys have a group
    // to move within.
    return {WC_BUTTON, text, id, (ULONG)(DLG_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON | more),
            x,         y,    cx, cy};
}
inline PmDialogItem EntryField(USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy, ULONG more = 0) {
    // The field starts empty; ES_AUTOSCROLL lets the text run wider than cx.
    return {WC_ENTRYFIELD,
            "",
            id,
            (ULONG)(DLG_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | more),
            x,
            y,
            cx,
            cy};
}
