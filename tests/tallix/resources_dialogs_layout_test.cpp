// Every dialog of tallix laid out whole in every display mode: each control
// inside the dialog's border (and below its title bar), no two controls on
// the same pels, every text within its control, every bitmap and icon
// within its static. Dialog units follow the default font, so a layout that
// holds at one cell size can break at another; the check runs in each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "host/machine.h"
#include "pm/pm_resources.h"
#include "pm/win_control.h"
#include "pm/win_dialog.h"
#include "pm/win_draw.h"
#include "resources/tallix_resources.h"

namespace {

using pm::wm::Wnd;
using raster::Rect;

MRESULT EXPENTRY LayoutDlgProc(HWND dlg, USHORT msg, MPARAM mp1, MPARAM mp2) {
    return WinDefDlgProc(dlg, msg, mp1, mp2);
}

std::string Show(const Rect& r) {
    std::ostringstream s;
    s << "[" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << "]";
    return s.str();
}

std::string Name(const Wnd* c) {
    std::ostringstream s;
    s << "control " << c->id << " \"" << c->text << "\"";
    return s.str();
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The widest texts a result field is given: a full slot and one that says
// its value did not fit, the tab shown as a blank.
const char* const kWidestResults[] = {"99999.99 ms", "******** ms"};

// The pels a control's text or image needs, across and down; 0 x 0 for
// a control that shows neither.
struct Need {
    int w = 0, h = 0;
};

Need NeedOf(Wnd* c, USHORT dialog_id) {
    const ui::Look& look = pm::wm::Look();
    int ch = look.line_height(), cw = look.char_width();
    std::string text = c->text;
    switch (pm::wm::RoleOf(c)) {
        case ui::Role::Label:
            // A result field (no text of its own, an id) shows a slot; the
            // font names of Image Fonts (360 on) come from the fonts found.
            if (text.empty() && c->id != 0xFFFF && !(dialog_id == 21 && c->id > 359)) {
                int w = 0;
                for (const char* t : kWidestResults) w = std::max(w, look.width_of(t, false));
                return {w, ch};
            }
            if (text.empty()) return {};
            return {look.width_of(text, (c->style & DT_MNEMONIC) != 0), ch};
        case ui::Role::Push:
        case ui::Role::Default:
            // Outline, bevel and a blank either side of the text.
            return {look.width_of(text) + 2 * (2 + 2 + 2), ch + 2 * (2 + 2)};
        case ui::Role::Check:
        case ui::Role::Radio:
            return {(ch - 2) + cw / 2 + 2 + look.width_of(text), ch};
        case ui::Role::GroupBox:
            return {look.width_of(text) + 2 * cw, ch};
        case ui::Role::Image: {
            if ((c->style & 0x7F) == SS_BITMAP) {
                const char* s = c->text.c_str();
                const PmBitmapResource* b = pm::find_bitmap(0, (USHORT)atoi(*s == '#' ? s + 1 : s));
                return b ? Need{b->image.width, b->image.height} : Need{};
            }
            int icon = (int)WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
            return {icon, icon};
        }
        default:
            return {};
    }
}

// Controls that may share pels: a group box or frame and what lies inside
// it, and two controls that take turns in one place.
bool MayShare(Wnd* a, Wnd* b) {
    const Rect& ra = a->node.frame;
    const Rect& rb = b->node.frame;
    if (ra == rb) return true;
    auto encloses = [](Wnd* outer, Wnd* inner) {
        ui::Role r = pm::wm::RoleOf(outer);
        return (r == ui::Role::GroupBox || r == ui::Role::Frame) &&
               Contains(outer->node.frame, inner->node.frame);
    };
    return encloses(a, b) || encloses(b, a);
}

std::vector<std::string> Faults(HWND hdlg, USHORT id) {
    std::vector<std::string> out;
    Wnd* dlg = pm::wm::W(hdlg);
    Rect inside = dlg->node.frame;
    int border = (int)WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
    inside = Rect{inside.left + border, inside.top + border, inside.right - border,
                  inside.bottom - border};
    if (Wnd* title = pm::wm::W(WinWindowFromID(hdlg, FID_TITLEBAR)))
        inside.top = title->node.frame.bottom;
    std::vector<Wnd*> items = pm::wm::DialogItems(dlg);
    for (size_t i = 0; i < items.size(); ++i) {
        Wnd* c = items[i];
        const Rect& r = c->node.frame;
        if (!Contains(inside, r))
            out.push_back(Name(c) + " at " + Show(r) + " leaves the inside " + Show(inside));
        Need n = NeedOf(c, id);
        if (n.w > r.width() || n.h > r.height())
            out.push_back(Name(c) + " needs " + std::to_string(n.w) + " x " + std::to_string(n.h) +
                          " and has " + std::to_string(r.width()) + " x " +
                          std::to_string(r.height()));
        for (size_t j = i + 1; j < items.size(); ++j) {
            Wnd* o = items[j];
            if (!r.intersected(o->node.frame).empty() && !MayShare(c, o))
                out.push_back(Name(c) + " at " + Show(r) + " overlaps " + Name(o) + " at " +
                              Show(o->node.frame));
        }
    }
    return out;
}

TEST(TallixDialogs, EveryControlWholeInsideItsDialogInEachDisplayMode) {
    (void)PmProgramResources();
    std::vector<PmDialogTemplate> all = TallixShellDialogs();
    for (auto list : {TallixResultDialogs(), TallixTestDialogs()})
        all.insert(all.end(), list.begin(), list.end());
    for (host::DisplayMode mode :
         {host::DisplayMode::Ega, host::DisplayMode::Vga, host::DisplayMode::Svga,
          host::DisplayMode::Xga, host::DisplayMode::TrueColor}) {
        const host::DisplayInfo& info = host::display_info(mode);
        SCOPED_TRACE(info.name);
        pm::wm::ResetForTests();
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.display = mode;
        o.program = "tallix_tests";
        host::start(o);
        HAB hab = WinInitialize(0);
        HMQ hmq = WinCreateMsgQueue(hab, 0);
        for (const PmDialogTemplate& t : all) {
            HWND dlg =
                WinLoadDlg(HWND_DESKTOP, NULLHANDLE, LayoutDlgProc, NULLHANDLE, t.id, nullptr);
            ASSERT_TRUE(dlg) << t.id;
            for (const std::string& f : Faults(dlg, t.id))
                ADD_FAILURE() << "dialog " << t.id << ": " << f;
            WinDestroyWindow(dlg);
        }
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }
    pm::wm::ResetForTests();
}

}  // namespace
