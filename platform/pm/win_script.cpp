// The input script and the dialog robot on PM windows: the shared script
// runner, told through a ScriptHost what the window manager has up (the
// waiting dialog with its title and template id, the controls of the
// active dialog in template order, the menus by their texts without '~')
// and how to press a button, cancel a dialog or close the main window.
#include "host/machine.h"
#include "ui/script_runner.h"
#include "win_control.h"
#include "win_dialog.h"
#include "win_internal.h"

namespace pm::wm {

namespace {

Wnd* MainFrame() {
    for (auto it = D().root().children.rbegin(); it != D().root().children.rend(); ++it)
        if (Wnd* w = W(*it); w && IsFrame(w) && !IsDialog(w) && !w->owner) return w;
    return nullptr;
}

// The dialog whose modal loop is the innermost one (it is the one waiting).
Wnd* WaitingDialog() {
    ModalLoop* m = CurrentModal();
    if (!m || m->menu || !m->dialog || !W(m->dialog->hwnd) || m->ended) return nullptr;
    if (!D().shown(m->dialog->node)) return nullptr;
    return m->dialog;
}

std::vector<ui::ControlView> Views(const std::vector<Wnd*>& all) {
    std::vector<ui::ControlView> v;
    for (Wnd* c : all)
        v.push_back({RoleOf(c), c->id, c->text, c->node.visible, !(c->style & WS_DISABLED)});
    return v;
}

class PmScriptHost : public ui::ScriptHost {
  public:
    PmScriptHost() : ScriptHost(Q(), P()) {}
    bool waiting_dialog(Dialog& out) override {
        Wnd* dlg = WaitingDialog();
        if (!dlg) return false;
        out.wait = &CurrentModal()->wait;
        out.caption = dlg->text;
        out.id = dlg->id;
        out.name = std::to_string(dlg->id);
        out.frame = dlg->node.frame;
        return true;
    }
    bool modal() override { return CurrentModal() != nullptr; }
    bool menu_loop() override { return MenuLoopActive(); }
    bool choose_menu(const std::vector<std::string>& path, std::string& error) override {
        Wnd* target = MainFrame();
        if (Wnd* act = ActiveFrame(); act && !IsDialog(act) && Child(act, FID_MENU)) target = act;
        if (!target) {
            error = "no menu to choose from";
            return false;
        }
        return ScriptMenu(target, path, error);
    }
    bool active_controls(std::vector<ui::ControlView>& out, std::vector<raster::Rect>& where,
                         std::string& caption) override {
        Wnd* w = ActiveDialog();
        if (!w) w = ActiveFrame();
        if (!w) return false;
        std::vector<Wnd*> all = DialogItems(w);
        out = Views(all);
        for (Wnd* c : all) where.push_back(c->node.frame);
        caption = w->text.empty() ? "#" + std::to_string(w->id) : w->text;
        return true;
    }
    char marker() const override { return '~'; }
    void quit() override {
        if (Wnd* f = MainFrame())
            WinPostMsg(f->hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE),
                       MPFROM2SHORT(CMDSRC_MENU, FALSE));
    }
    ui::MainWindowHost& main_window() override {
        Wnd* f = MainFrame();
        main_ = PmMainWindow(f ? f->hwnd : 0);
        return main_;
    }
    std::vector<int> robot_ids() override {
        Wnd* dlg = WaitingDialog();
        return {dlg ? DialogDefaultId(dlg) : DID_OK, DID_OK, DID_CANCEL};
    }
    std::vector<ui::ControlView> waiting_controls() override {
        Wnd* dlg = WaitingDialog();
        return dlg ? Views(DialogItems(dlg)) : std::vector<ui::ControlView>{};
    }
    // As the button would: its command posted to the dialog.
    void press(int index) override {
        Wnd* dlg = WaitingDialog();
        if (!dlg) return;
        std::vector<Wnd*> all = DialogItems(dlg);
        if (index < 0 || index >= static_cast<int>(all.size())) return;
        WinPostMsg(dlg->hwnd, WM_COMMAND, MPFROMSHORT(all[index]->id),
                   MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    }
    void cancel() override {
        if (Wnd* dlg = WaitingDialog())
            WinPostMsg(dlg->hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL),
                       MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    }

  private:
    PmMainWindow main_;
};

}  // namespace

bool IdleHook() {
    PmScriptHost host;
    return ui::program_script().idle(host);
}

}  // namespace pm::wm
