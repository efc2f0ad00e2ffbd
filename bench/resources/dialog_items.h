// Shorthands for dialog template items, named after the resource-script
// statements they stand for. Sizes and positions are in dialog units.
#pragma once

#include <windows.h>

// Each helper returns one DialogItemTemplate by value, filling in the window class and the fixed
// style bits so that a dialog's item list holds only text, id and rectangle. Every helper starts
// from these two bits, so its control is a visible child of the dialog.
#define DLG_CHILD ((DWORD)(WS_CHILD | WS_VISIBLE))

// WS_GROUP starts a new control group, so a label placed after radio buttons also ends their group
// for the arrow keys.
inline DialogItemTemplate LText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, DLG_CHILD | WS_GROUP | SS_LEFT, x, y, cx, cy};
}
inline DialogItemTemplate RText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, DLG_CHILD | WS_GROUP | SS_RIGHT, x, y, cx, cy};
}
inline DialogItemTemplate CText(const char* text, int id, int x, int y, int cx, int cy) {
    return {"STATIC", text, id, DLG_CHILD | WS_GROUP | SS_CENTER, x, y, cx, cy};
}
// The text field carries the name of an icon resource here, not a caption.
inline DialogItemTemplate Icon(const char* name, int id, int x, int y, int cx, int cy) {
    return {"STATIC", name, id, DLG_CHILD | SS_ICON, x, y, cx, cy};
}
inline DialogItemTemplate DefPushButton(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, DLG_CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, x, y, cx, cy};
}
inline DialogItemTemplate PushButton(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, DLG_CHILD | WS_TABSTOP | BS_PUSHBUTTON, x, y, cx, cy};
}
// Not an automatic button: a click does not move the mark, so the dialog procedure must set and
// clear it. AutoCheckBox below toggles by itself.
inline DialogItemTemplate RadioButton(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, DLG_CHILD | WS_TABSTOP | BS_RADIOBUTTON, x, y, cx, cy};
}
inline DialogItemTemplate AutoCheckBox(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, DLG_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, x, y, cx, cy};
}
inline DialogItemTemplate GroupBox(const char* text, int id, int x, int y, int cx, int cy) {
    return {"BUTTON", text, id, DLG_CHILD | BS_GROUPBOX, x, y, cx, cy};
}
// The caller adds only the ES_ styles; the field starts empty.
inline DialogItemTemplate EditText(int id, DWORD style, int x, int y, int cx, int cy) {
    return {"EDIT", "", id, (DWORD)(DLG_CHILD | WS_BORDER | WS_TABSTOP | style), x, y, cx, cy};
}
