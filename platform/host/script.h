// Input scripts: plain text files of user actions, one a line.
//
//   menu "BitBlt" "Screen/Memory"   choose an item by the texts shown (without & or ~)
//   key Ctrl+R                      press and release a key
//   type "ravix.txt"                type characters into the focus
//   click "OK"                      press the button of the active dialog with that text
//   click #264                      press (click at the middle of) the control with id 264
//   wait dialog "SRCCOPY Bitblts"   until a dialog with this caption waits for input
//   wait dialog #41                 until the dialog made from template 41 waits for input
//   wait dialog #StartupBox         until the dialog whose capture is NNN-StartupBox.png waits
//   wait idle                       until the program waits for input, no dialog up
//   screenshot "after.png"          the screen as PNG, relative to --screenshots
//   sleep 500                       milliseconds
//   size 136 160                    give the main window a client area of 136 x 160 pels
//   move 40 30                      put the main window's top left corner at (40, 30)
//   quit                            close the main window as a user would
//
// '#' outside a string starts a comment, except '#' and digits after the
// verb, which is an id, and '#' and a name after "wait dialog". Strings are in double quotes;
// inside them a backslash escapes a quote or a backslash. The reader only parses: the window layer
// runs the actions against its windows and menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keys.h"

namespace host {

struct ScriptAction {
    enum class Kind {
        Menu,
        Key,
        Type,
        Click,
        WaitDialog,
        WaitIdle,
        Screenshot,
        Sleep,
        Size,
        Move,
        Quit
    };
    Kind kind = Kind::Quit;
    std::vector<std::string> texts;  // Menu: the path (one or more); Type/Click/WaitDialog/Screenshot: one
    int id = -1;                     // Click/WaitDialog by id (#N); texts[0] then holds "#N"
    std::string name;  // WaitDialog by capture name (#Name); texts[0] then holds "#Name"
    KeyStroke key;                   // Key
    int ms = 0;                      // Sleep
    int x = 0, y = 0;                // Size: client width and height; Move: left and top
    int line = 0;                    // 1-based line in the file, for messages
};

struct ParsedScript {
    bool ok = false;
    std::string error;  // "FILE:LINE: message" for the first bad line
    std::vector<ScriptAction> actions;
};

ParsedScript parse_script(std::string_view text, std::string_view file_name);
ParsedScript load_script(const std::string& path);

const char* action_name(ScriptAction::Kind kind);  // "menu", "key", ..., "wait dialog"

// Text from a script (or a window) made safe to print on a terminal: control
// characters, DEL, C1 controls and bytes that are not UTF-8 become \t, \r,
// \n, \e or \xNN, and a backslash is doubled; UTF-8 text stays as it is.
std::string printable(std::string_view text);

// A word from outside for a message: at most 40 bytes of it (cut where a
// UTF-8 character starts), then "..." and its length, so a huge word in a
// script cannot flood the terminal.
std::string cut_word(std::string_view word);

}  // namespace host
