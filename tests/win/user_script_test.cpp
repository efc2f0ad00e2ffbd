// Scripts against dialogs: untitled dialogs and controls named by id, a
// click on a check box as a mouse click, captures named without spaces.
#include <filesystem>

#include "user_fixture.h"

namespace {

// Scripted input operates modal dialogs built from an in-memory resource table. Start parses the
// script, starts the host with it and installs the table, so it has to run before DialogBox. While
// DialogBox runs its modal loop, the script clicks the controls; on OK, Proc stores the button
// states in globals and ends the dialog. The test then compares those globals and the capture
// files written to a temporary directory.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The order of the controls matters: 263 precedes 264 with the same text, so a click on "Yes"
// reaches the radio button and the check box needs its id. WS_GROUP on 264 ends the radio group of
// 263 and 262.
ResourceTable Table() {
    ResourceTable t;
    // Untitled, numbered, with two buttons that say the same.
    t.dialogs.push_back({41,
                         WS_POPUP | WS_DLGFRAME,
                         10,
                         10,
                         160,
                         80,
                         nullptr,
                         {
                             {"BUTTON", "&Yes", 263,
                              kChild | WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON, 8, 8, 40, 12},
                             {"BUTTON", "&No", 262, kChild | BS_AUTORADIOBUTTON, 8, 20, 40, 12},
                             {"BUTTON", "&Yes", 264,
                              kChild | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX, 60, 8, 40, 12},
                             {"BUTTON", "OK", IDOK,
                              kChild | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 60, 40, 14},
                         }});
    t.dialogs.push_back(
        {"Titled",
         WS_POPUP | WS_CAPTION,
         10,
         10,
         100,
         50,
         "Two Words",
         {{"BUTTON", "OK", IDOK, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 20, 20, 40, 14}}});
    return t;
}

// -1 means that Proc has not read the buttons yet; 1 means checked.
int g_radio = -1, g_check = -1;

BOOL FAR PASCAL Proc(HWND dlg, unsigned msg, WORD wp, LONG) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND && wp == IDOK) {
        // The states are read before EndDialog, while the controls still exist.
        g_radio = IsDlgButtonChecked(dlg, 263);
        g_check = IsDlgButtonChecked(dlg, 264);
        EndDialog(dlg, IDOK);
        return TRUE;
    }
    return FALSE;
}

class ScriptTest : public UserTest {
  protected:
    void Start(const char* script, bool robot) {
        win::user::ResetForTests();
        // The process id keeps parallel runs apart, and removing the directory first drops
        // leftovers that would break the exact comparison of file names.
        dir_ = std::filesystem::temp_directory_path() /
               ("user_script_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        host::Options o;
        o.window = host::WindowChoice::Off;
        o.timers = host::TimerMode::Idle;
        o.program = "user_script_test";
        o.screenshots = dir_.string();
        o.auto_dismiss = robot;
        o.wait_timeout_ms = 5000;
        host::ParsedScript p = host::parse_script(script, "t.txt");
        ASSERT_TRUE(p.ok) << p.error;
        host::start(o, p.actions);
        win::user::EnsureStarted();
        table_ = Table();
        // The table is passed by address, so it lives in the fixture and outlasts the dialog that
        // is run after Start returns.
        win::OverrideResources(&table_);
        g_radio = g_check = -1;
    }
    void TearDown() override {
        UserTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> v;
        for (auto& e : std::filesystem::directory_iterator(dir_))
            v.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted before they are
        // compared.
        std::sort(v.begin(), v.end());
        return v;
    }
    ResourceTable table_;
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(ScriptTest, UntitledDialogAndRepeatedTextsByIdWithMouseClicks) {
    Start("wait dialog #41\nclick #264\nclick \"Yes\"\nclick \"OK\"\n", false);
    EXPECT_EQ(DialogBox(nullptr, MAKEINTRESOURCE(41), nullptr, (FARPROC)(void (*)())Proc), IDOK);
    EXPECT_EQ(g_check, 1) << "#264 is the check box";
    EXPECT_EQ(g_radio, 1) << "the first \"Yes\" is the radio button";
    // Without a title the capture is named after the dialog's number, 41.
    EXPECT_EQ(Files(), std::vector<std::string>{"001-41.png"});
}

TEST_F(ScriptTest, CaptureNamesHaveNoSpaces) {
    // The 1 is IDOK, so this click makes Proc end the dialog.
    Start("wait dialog \"Two Words\"\nclick #1\n", true);
    EXPECT_EQ(DialogBox(nullptr, "Titled", nullptr, (FARPROC)(void (*)())Proc), IDOK);
    EXPECT_EQ(Files(), std::vector<std::string>{"001-Two-Words.png"});
}
