// Message boxes: a dialog made up on the spot from the text, the caption,
// an optional icon and the buttons the type asks for.
#include <algorithm>
#include <cstring>
#include <string>

#include "ui/text_layout.h"
#include "user_dialog.h"
#include "user_draw.h"

namespace win::user {

namespace {

// Builds a dialog in memory for one message, runs it modally and returns what RunDialog gives
// back. MessageBox works out every size in dialog units, queues the icon, text and buttons as
// items, and pushes a BoxInfo from its own stack onto g_boxes for as long as the dialog runs.
// MsgBoxProc reads only the last entry, so a box opened while another is up is answered by its own
// record, and boxes have to end in the reverse order of opening.
struct BoxInfo {
    WORD type = 0;
    bool has_cancel = false;
};
// Borrowed pointers to locals of the MessageBox calls now running; nothing here owns or frees
// them.
std::vector<BoxInfo*> g_boxes;

BOOL FAR PASCAL MsgBoxProc(HWND h, unsigned msg, WORD wp, LONG) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND && !g_boxes.empty()) {
        BoxInfo* b = g_boxes.back();
        int id = wp;
        // Escape arrives as IDCANCEL even when no Cancel button exists; a plain OK box then closes
        // as if OK had been pressed.
        if (id == IDCANCEL && !b->has_cancel) {
            if ((b->type & MB_TYPEMASK) != MB_OK) return TRUE;  // Yes/No boxes take no Escape
            id = IDOK;
        }
        if (id >= IDOK && id <= IDNO) EndDialog(h, id);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

}  // namespace win::user

using namespace win;
using namespace win::user;

int FAR PASCAL MessageBox(HWND owner, LPCSTR text, LPCSTR caption, WORD type) {
    EnsureStarted();
    const Metrics& m = M();
    // Pixels to horizontal dialog units, rounded up so that measured text still fits: with du_x 8,
    // 13 pixels give (52 + 7) / 8 = 7 units, which is 14 pixels.
    auto du_x = [&](int px) { return (px * 4 + m.du_x - 1) / m.du_x; };
    auto du_y = [&](int px) { return (px * 8 + m.char_h - 1) / m.char_h; };

    std::vector<std::pair<const char*, int>> buttons;
    switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            buttons = {{"OK", IDOK}, {"Cancel", IDCANCEL}};
            break;
        case MB_ABORTRETRYIGNORE:
            buttons = {{"&Abort", IDABORT}, {"&Retry", IDRETRY}, {"&Ignore", IDIGNORE}};
            break;
        case MB_YESNOCANCEL:
            buttons = {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
            break;
        case MB_YESNO:
            buttons = {{"&Yes", IDYES}, {"&No", IDNO}};
            break;
        case MB_RETRYCANCEL:
            buttons = {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
            break;
        default:
            buttons = {{"OK", IDOK}};
            break;
    }
    // The default button number is clamped to the last button: MB_DEFBUTTON3 on a Yes/No box gives
    // min(2, 1) = 1, the No button.
    int def = std::min<int>((type & MB_DEFMASK) >> 8, static_cast<int>(buttons.size()) - 1);
    int icon = 0;
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            icon = 32513;
            break;
        case MB_ICONQUESTION:
            icon = 32514;
            break;
        case MB_ICONEXCLAMATION:
            icon = 32515;
            break;
        case MB_ICONASTERISK:
            icon = 32516;
            break;
        default:
            break;
    }

    // Text: wrapped to at most 3/5 of the screen.
    std::string t = text ? text : "";
    int max_w = m.screen_w * 3 / 5;
    // Measured with the tab stops the static text control draws with.
    ui::TextBlock block = ui::measure_text(SysFont(), t, max_w, 8 * Look().char_width());
    int lines = block.lines, text_w = block.width;

    int bw = 40, bh = 14, gap = 8;  // dialog units
    // All buttons share the width the longest label needs, and at least 40 units.
    for (auto& b : buttons) bw = std::max(bw, du_x(TextWidth(b.first)) + 12);
    int tw = du_x(text_w) + 4, th = du_y(lines * m.char_h);
    int ix = 8, iw = icon ? du_x(m.icon) : 0, ih = icon ? du_y(m.icon) : 0;
    // With du_x 8 and a 32 pixel icon, iw is 16 and the text starts at 8 + 16 + 8 = 32.
    int tx = icon ? ix + iw + 8 : 10;
    int body_h = std::max(th, ih);
    int all_bw =
        static_cast<int>(buttons.size()) * bw + (static_cast<int>(buttons.size()) - 1) * gap;
    int cx = std::max(tx + tw + 10, all_bw + 20);
    int cy = 8 + body_h + 10 + bh + 8;

    DialogResource d{ResourceId(0), 0, 0, 0, 0, 0, nullptr, {}};
    d.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    d.cx = cx;
    d.cy = cy;
    // Centred on the screen.
    int px = (m.screen_w - cx * m.du_x / 4) / 2, py = (m.screen_h - cy * m.char_h / 8) / 2;
    d.x = px * 4 / m.du_x;
    d.y = py * 8 / m.char_h;
    // Makes x and y count from the screen; otherwise they would be taken relative to the owner and
    // the centring would be off.
    d.style |= DS_ABSALIGN;
    d.caption = caption ? caption : "Error";
    // The static control turns "#32513" back into a stock icon. A named local keeps the characters
    // alive until RunDialog has returned.
    std::string icon_name = "#" + std::to_string(icon);
    if (icon)
        d.items.push_back({"STATIC", icon_name.c_str(), -1, WS_VISIBLE | SS_ICON, ix,
                           8 + (body_h - ih) / 2, iw, ih});
    d.items.push_back({"STATIC", t.c_str(), -1,
                       static_cast<DWORD>(WS_VISIBLE | (icon ? SS_LEFT : SS_CENTER)), tx,
                       8 + (body_h - th) / 2, icon ? tw : cx - 2 * tx, th});
    int bx = (cx - all_bw) / 2;
    for (size_t i = 0; i < buttons.size(); ++i) {
        DWORD st =
            static_cast<DWORD>(WS_VISIBLE | WS_TABSTOP |
                               (static_cast<int>(i) == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
        if (i == 0) st |= WS_GROUP;
        d.items.push_back(
            {"BUTTON", buttons[i].first, buttons[i].second, st, bx, cy - 8 - bh, bw, bh});
        bx += bw + gap;
    }
    // The default button takes the focus first.
    if (def > 0)
        std::rotate(d.items.end() - static_cast<long>(buttons.size()),
                    d.items.end() - static_cast<long>(buttons.size()) + def, d.items.end());
    BoxInfo info;
    info.type = type;
    info.has_cancel =
        std::any_of(buttons.begin(), buttons.end(), [](auto& b) { return b.second == IDCANCEL; });
    // Must be pushed before RunDialog, because MsgBoxProc looks it up while the dialog runs, and
    // popped before info goes out of scope.
    g_boxes.push_back(&info);
    if (!owner) owner = GetActiveWindow();
    int r = RunDialog(nullptr, d, owner, MsgBoxProc);
    g_boxes.pop_back();
    return r;
}

void FAR PASCAL MessageBeep(WORD) {}
