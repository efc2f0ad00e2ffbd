// The window-system toolkit both personalities share.
//
// What a Windows button and a Presentation Manager button have in common
// lives here: each control's state and its keyboard and mouse behaviour,
// the layout of what it shows, the dialog manager's keyboard navigation,
// menu bars and pull-downs with their tracking, message-box layout, and
// the script's and the dialog robot's choices. It knows neither API's
// message numbers, styles, coordinates or looks. Everything works in device
// coordinates: y down, half-open rectangles, local to the control (menus:
// local to the window's frame, pull-downs to their own box).
//
// How a personality plugs in:
//
// 1. A look. It builds one Look (WinLook for Windows, PmLook for PM) from
//    its system font once the screen is up, and passes it to every paint.
//    The look's marker ('&' or '~') is the mnemonic marker of every text.
//
// 2. Controls. Each control window of a built-in class keeps a model in its
//    own state (Button, EditModel, ListModel; scroll_zone() for scroll bars;
//    draw_label() for static text, the look's frame() for frames) and carries a
//    ControlHost: notify() sends the personality's notification (WM_COMMAND
//    with BN_CLICKED, EN_CHANGE, ... on Windows; WM_CONTROL on PM), redraw()
//    repaints the control now, capture() and take_focus() map to its own
//    calls, clear_radio_group() unchecks the automatic radio buttons of the
//    group (it asks group_of() which ones). The window procedure turns its
//    messages into KeyIn and MouseIn (converting PM's y-up points at this
//    edge, once), calls the model, and answers its query messages (check
//    state, selection, text) from the model. Paint: make a Canvas on the
//    control's pixels and call the model's paint() with the look.
//
// 3. Dialogs. The personality builds a NavItem per control in template
//    order (role, id, tab stop, group start, visible, enabled, the wants of
//    the focused one, the mnemonic of its text) and asks dialog_key() what
//    a key does; it carries out the answer (move the focus, press a button,
//    send the default button's or the cancel command). first_focus(),
//    next_tab(), next_in_group() and shown_default() answer the API calls
//    of the same names. A message box's text is measured by measure_text().
//
// 4. Menus. A personality keeps its menus as ui::Menu trees (texts with the
//    marker, ids, its own flag word described by a MenuBits, and its handle
//    of each pull-down), lays its bar out with layout_bar() and draws it with
//    draw_bar(), and runs a MenuTracker in its own modal loop: it feeds the
//    tracker keys and mouse points (screen coordinates) and implements
//    MenuHost (open a pull-down over saved screen bits and draw it with
//    draw_popup(), put the bits back, redraw the bar, tell the program an
//    item is highlighted), then sends the chosen() id as its command message.
//    platform/win/user_menutrack.cpp is the Windows side of it.
//
// 5. Scripts. The host parses scripts; a ScriptRunner runs them and the
//    dialog robot whenever the personality's message loop is idle, over a
//    ScriptHost the personality implements (the waiting dialog with its
//    caption, template id and a DialogWait kept in its modal loop; the
//    active dialog's controls and their screen rectangles; choosing a menu
//    path; closing the main window; pressing a button for the robot). PM
//    only supplies its ids and messages there. The choices it makes are
//    these: find_control() by text or by id (`click "OK"`,
//    `click #264`), dialog_matches() for `wait dialog "Caption"` and
//    `wait dialog #41`, find_item() for each step of `menu "A" "B"`
//    (texts compared as shown, markers dropped), robot_choice() for
//    the button the dialog robot presses, capture_name() for the file a
//    dialog's capture goes to. Clicking a control is a mouse press and
//    release at its middle, as a user's.
#pragma once

#include "button.h"
#include "canvas.h"
#include "control.h"
#include "dialog_nav.h"
#include "edit.h"
#include "list.h"
#include "look.h"
#include "menu.h"
#include "menu_tracker.h"
#include "script_choice.h"
#include "script_runner.h"
#include "text_layout.h"
