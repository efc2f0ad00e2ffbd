// The input script and the dialog robot on Windows windows: the host that
// ui::ScriptRunner runs against. It names the waiting dialog by its caption
// and template, lists a dialog's controls for `click`, chooses menu items
// through the menu loop, closes the main window with SC_CLOSE, and presses
// a button for the robot as WM_COMMAND with BN_CLICKED.
#include "ui/script_runner.h"
#include "user_dialog.h"
#include "user_draw.h"

namespace win::user {

namespace {

Wnd* MainWnd() {
    for (auto it = D().root().children.rbegin(); it != D().root().children.rend(); ++it)
        if (W(*it) && !W(*it)->owner && !IsDialog(W(*it))) return W(*it);
    for (auto it = D().root().children.rbegin(); it != D().root().children.rend(); ++it)
        if (W(*it)) return W(*it);
    return nullptr;
}

// The dialog whose modal loop is the innermost one now (it is the one waiting).
Wnd* WaitingDialog() {
    ModalLoop* m = CurrentModal();
    if (!m || m->menu || !m->dialog || !W(m->dialog->hwnd)) return nullptr;
    if (!D().shown(m->dialog->node)) return nullptr;
    return m->dialog;
}

// The controls of a window (a dialog's, in template order) as scripts see them.
std::vector<Wnd*> Children(Wnd* parent) {
    std::vector<Wnd*> v;
    for (desktop::Node* n : parent->node.children)
        if (Wnd* c = W(n)) v.push_back(c);
    return v;
}

std::vector<ui::ControlView> Views(const std::vector<Wnd*>& all) {
    std::vector<ui::ControlView> v;
    for (Wnd* c : all)
        v.push_back({RoleOf(c), c->id, c->text, c->node.visible, !(c->style & WS_DISABLED)});
    return v;
}

class WinScriptHost : public ui::ScriptHost {
  public:
    WinScriptHost() : ScriptHost(Q(), P()) {}
    bool waiting_dialog(Dialog& out) override {
        Wnd* dlg = WaitingDialog();
        if (!dlg) return false;
        out.wait = &CurrentModal()->wait;
        out.caption = dlg->text;
        out.id = DialogTemplateNumber(dlg);
        out.name = DialogTemplateName(dlg);
        out.frame = dlg->node.frame;
        return true;
    }
    bool modal() override { return CurrentModal() != nullptr; }
    bool menu_loop() override { return MenuLoopActive(); }
    bool choose_menu(const std::vector<std::string>& path, std::string& error) override {
        Wnd* target = MainWnd();
        if (Wnd* act = ActiveWnd(); act && !IsDialog(act)) target = act;
        return target && ScriptMenu(target, path, error);
    }
    bool active_controls(std::vector<ui::ControlView>& out, std::vector<raster::Rect>& where,
                         std::string& caption) override {
        Wnd* w = ActiveDialog();
        if (!w) w = ActiveWnd();
        if (!w) return false;
        std::vector<Wnd*> all = Children(w);
        out = Views(all);
        for (Wnd* c : all) where.push_back(c->node.client);
        caption = w->text;
        return true;
    }
    char marker() const override { return '&'; }
    void quit() override {
        if (Wnd* mw = MainWnd()) PostMessage(mw->hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    ui::MainWindowHost& main_window() override {
        Wnd* mw = MainWnd();
        main_ = WinMainWindow(mw ? mw->hwnd : nullptr);
        return main_;
    }
    std::vector<int> robot_ids() override {
        Wnd* dlg = WaitingDialog();
        return {dlg ? DialogDefaultId(dlg) : IDOK, IDOK, IDCANCEL, IDYES};
    }
    std::vector<ui::ControlView> waiting_controls() override {
        Wnd* dlg = WaitingDialog();
        return dlg ? Views(Children(dlg)) : std::vector<ui::ControlView>{};
    }
    void press(int index) override {
        Wnd* dlg = WaitingDialog();
        if (!dlg) return;
        std::vector<Wnd*> all = Children(dlg);
        if (index < 0 || index >= static_cast<int>(all.size())) return;
        PostMessage(dlg->hwnd, WM_COMMAND, all[index]->id,
                    MAKELONG(HandleToWord(all[index]->hwnd), BN_CLICKED));
    }
    void cancel() override {
        if (Wnd* dlg = WaitingDialog()) PostMessage(dlg->hwnd, WM_COMMAND, IDCANCEL, 0);
    }

  private:
    WinMainWindow main_;
};

}  // namespace

bool IdleHook() {
    WinScriptHost host;
    return ui::program_script().idle(host);
}

}  // namespace win::user
