// Menu tracking: which bar item is selected, which pull-down is open and
// which of its rows is highlighted, as keys and the mouse move them, until
// an item is chosen or the menu is left.
//
// The tracker is the state machine only. Its personality runs the modal
// loop, hands it keys and mouse points (screen coordinates), and through
// MenuHost opens pull-downs over saved screen bits, puts the bits back,
// redraws the bar and tells the program what is highlighted and what was
// chosen in its own messages. "Bar index" kSystem stands for the system
// menu's box, which sits left of the bar in the caption; -1 for none.
#pragma once

#include "control.h"
#include "menu.h"

namespace ui {

constexpr int kSystem = -2;

class MenuHost {
  public:
    virtual ~MenuHost() = default;
    virtual Menu* bar_menu() = 0;
    virtual bool has_system_menu() = 0;
    // The menu an item pulls down (bar index kSystem: the system menu).
    virtual Menu* popup_of(int bar_index) = 0;
    virtual Rect bar_rect() = 0;                // screen
    virtual Rect bar_item_rect(int index) = 0;  // screen; kSystem: the system box
    virtual Rect screen() = 0;
    // A pull-down is about to open (the program may change it first).
    // False: the window went away.
    virtual bool opening(Menu& m, int bar_index) = 0;
    virtual void show_popup(Menu& m, const Rect& r) = 0;  // save what is under r, draw it
    virtual void hide_popup(const Rect& r) = 0;           // put it back
    virtual void draw_popup(Menu& m, const Rect& r, int selected) = 0;
    // The bar's highlight moved; `system_box`: it moved to or from the system box.
    virtual void draw_bar(bool system_box) = 0;
    virtual void highlighted(Menu& m, int index) = 0;
};

class MenuTracker {
  public:
    MenuTracker(MenuHost& host, const Look& look, const MenuBits& bits)
        : h_(host), look_(look), bits_(bits) {}

    int bar() const { return bar_; }
    Menu* popup() const { return popup_; }
    const Rect& popup_rect() const { return popup_rect_; }
    int selected() const { return sel_; }
    bool done() const { return done_; }
    void finish() { done_ = true; }
    bool chose() const { return chose_; }
    uint16_t chosen() const { return chosen_; }
    bool chose_system() const { return chose_sys_; }
    void set_button_down(bool down) { button_down_ = down; }

    // Selects a bar item (kSystem, -1: none) and opens its pull-down or not.
    void select_bar(int index, bool open);
    void close_popup();
    // Forgets the bar's selection without drawing (the caller redraws the bar).
    void forget_bar() { bar_ = -1; }
    void select_item(int index);
    // Chooses an item of `m` (the bar or the open pull-down) unless it is
    // inactive or pulls a menu down.
    void choose(Menu* m, int index);
    void step_bar(int dir);
    void step_item(int dir);
    // A key pressed while tracking.
    void key(const KeyIn& k);
    // The mouse at a screen point.
    void mouse(MouseIn::Kind kind, Point screen);
    // Opens the item with this mnemonic from the bar (its pull-down with
    // its first row selected) or chooses it; false when there is none.
    bool bar_mnemonic(char ch);
    int bar_item_at(Point screen);
    int popup_item_at(Point screen);

  private:
    MenuHost& h_;
    const Look& look_;
    MenuBits bits_;
    int bar_ = -1;
    Menu* popup_ = nullptr;
    Rect popup_rect_{};
    int sel_ = -1;
    bool done_ = false;
    bool chose_ = false;
    bool chose_sys_ = false;
    uint16_t chosen_ = 0;
    bool button_down_ = false;
};

}  // namespace ui
