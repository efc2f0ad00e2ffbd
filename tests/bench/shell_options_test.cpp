// The Modify Options dialog, run modeless in-process and driven by the
// commands its buttons send: what it shows, what OK, Cancel and Save do.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "shell/bench.h"
#include "shell_platform.h"

namespace {

class OptionsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        platform_.writeProfile("");
        snprintf(OutputFile, sizeof OutputFile, "%s/opts.xls", platform_.dir().c_str());
        strcpy(Header, "My header");
        SaveFlag = 0;
    }
    // Opens the dialog as command 25 does: the working values first.
    HWND Open() {
        WorkMultiplier = Multiplier;
        WorkDialogs = Dialogs;
        WorkSpreadSheet = SpreadSheet;
        HWND hDlg = CreateDialog(hInst, "ModifyOptions", NULL, (FARPROC)(void (*)())MODIFYOPTIONSHANDLER);
        EXPECT_TRUE(hDlg != NULL);
        return hDlg;
    }
    void Click(HWND hDlg, int id) { SendMessage(hDlg, WM_COMMAND, (WORD)id, 0L); }
    void Close(HWND hDlg) {
        if (IsWindow(hDlg)) DestroyWindow(hDlg);
    }
    std::string Text(HWND hDlg, int id) {
        char buffer[300] = "";
        GetDlgItemText(hDlg, id, buffer, sizeof buffer);
        return buffer;
    }
    // The ids among `ids` that are checked, as a string "269 283".
    std::string Checked(HWND hDlg, std::initializer_list<int> ids) {
        std::string s;
        for (int id : ids)
            if (IsDlgButtonChecked(hDlg, id)) s += (s.empty() ? "" : " ") + std::to_string(id);
        return s;
    }
    bool FileControlsEnabled(HWND hDlg, bool enabled) {
        for (int id = 268; id <= 275; id++)
            if ((IsWindowEnabled(GetDlgItem(hDlg, id)) != 0) != enabled) return false;
        return true;
    }

    BenchPlatform& platform_ = Platform();
    OptionsScope scope_;
};

TEST_F(OptionsDialog, ShowsTheOptionsAsTheyAre) {
    Multiplier = 7;   // not offered: shown as "2"
    Dialogs = 0;
    SpreadSheet = 2;
    HWND hDlg = Open();
    EXPECT_EQ(Checked(hDlg, {262, 263}), "262");
    EXPECT_EQ(Checked(hDlg, {266, 267}), "267");
    EXPECT_EQ(Checked(hDlg, {269, 270, 271}), "270");
    EXPECT_EQ(Checked(hDlg, {282, 283, 284, 285, 286}), "283");
    EXPECT_EQ(Text(hDlg, 272), OutputFile);
    EXPECT_EQ(Text(hDlg, 274), "My header");
    EXPECT_TRUE(FileControlsEnabled(hDlg, true));
    EXPECT_FALSE(IsDlgButtonChecked(hDlg, 388));
    // OK without touching anything keeps the multiplier of 7.
    Click(hDlg, IDOK);
    EXPECT_EQ(Multiplier, 7);
    EXPECT_EQ(Dialogs, 0);
    EXPECT_EQ(SpreadSheet, 2);
    Close(hDlg);
}

TEST_F(OptionsDialog, FileOutputOffGreysTheFileControls) {
    SpreadSheet = 0;
    Multiplier = 10;
    HWND hDlg = Open();
    EXPECT_EQ(Checked(hDlg, {266, 267}), "266");
    EXPECT_EQ(Checked(hDlg, {269, 270, 271}), "");
    EXPECT_EQ(Checked(hDlg, {282, 283, 284, 285, 286}), "286");
    EXPECT_EQ(Text(hDlg, 272), "");
    EXPECT_EQ(Text(hDlg, 274), "");
    EXPECT_TRUE(FileControlsEnabled(hDlg, false));
    // OK with file output off: the empty name falls back, the header empties.
    Click(hDlg, IDOK);
    EXPECT_STREQ(OutputFile, "RAVIX.DOC");
    EXPECT_STREQ(Header, "");
    EXPECT_EQ(SpreadSheet, 0);
    Close(hDlg);
}

TEST_F(OptionsDialog, FlavourAndFileOutputButtons) {
    SpreadSheet = 2;
    HWND hDlg = Open();
    SetDlgItemText(hDlg, 272, "typed.name");
    Click(hDlg, 271);   // Lotus replaces whatever the field holds
    EXPECT_EQ(Text(hDlg, 272), "ravix.wks");
    EXPECT_EQ(Checked(hDlg, {269, 270, 271}), "271");
    Click(hDlg, 269);
    EXPECT_EQ(Text(hDlg, 272), "ravix.txt");
    Click(hDlg, 270);
    EXPECT_EQ(Text(hDlg, 272), "ravix.xls");
    // No, then Yes: the options' own name and header come back, Text is checked.
    Click(hDlg, 266);
    EXPECT_TRUE(FileControlsEnabled(hDlg, false));
    EXPECT_EQ(Checked(hDlg, {269, 270, 271}), "");
    EXPECT_EQ(Text(hDlg, 272), "");
    Click(hDlg, 267);
    EXPECT_TRUE(FileControlsEnabled(hDlg, true));
    EXPECT_EQ(Text(hDlg, 272), OutputFile);
    EXPECT_EQ(Text(hDlg, 274), "My header");
    EXPECT_EQ(Checked(hDlg, {269, 270, 271}), "269");
    EXPECT_EQ(WorkSpreadSheet, 1);
    // Multiplier and display buttons check themselves one at a time.
    Click(hDlg, 284);
    Click(hDlg, 262);
    EXPECT_EQ(Checked(hDlg, {282, 283, 284, 285, 286}), "284");
    EXPECT_EQ(Checked(hDlg, {262, 263}), "262");
    // Cancel applies none of it.
    Click(hDlg, IDCANCEL);
    EXPECT_EQ(SpreadSheet, 2);
    EXPECT_EQ(Multiplier, scope_.multiplier);
    Close(hDlg);
}

TEST_F(OptionsDialog, OkAppliesAndWritesAHeaderBlockWhenFileOutputIsOn) {
    SpreadSheet = 1;
    snprintf(OutputFile, sizeof OutputFile, "%s/run.txt", platform_.dir().c_str());
    HWND hDlg = Open();
    Click(hDlg, 282);
    Click(hDlg, 263);
    Click(hDlg, IDOK);
    EXPECT_EQ(Multiplier, 1);
    EXPECT_EQ(Dialogs, 1);
    std::string file = platform_.readFile("run.txt");
    EXPECT_EQ(file.rfind("\r\n\r\n\r\nKelvaneLabs Windows Benchmark version 1.1\r\n", 0), 0u) << file;
    EXPECT_NE(file.find("\tIteration count = 1\r\n"), std::string::npos);
    Close(hDlg);
}

TEST_F(OptionsDialog, SaveWritesTheProfileAndSurvivesCancel) {
    SpreadSheet = 3;
    Multiplier = 3;
    Dialogs = 0;
    HWND hDlg = Open();
    Click(hDlg, 388);   // Save on, then Cancel: the flag stays for the next opening
    Click(hDlg, IDCANCEL);
    Close(hDlg);
    EXPECT_EQ(SaveFlag, 1);
    EXPECT_EQ(platform_.readFile("win.ini").find("SpreadSheet"), std::string::npos);

    hDlg = Open();
    EXPECT_TRUE(IsDlgButtonChecked(hDlg, 388));
    Click(hDlg, IDOK);
    Close(hDlg);
    char text[256];
    GetProfileString("Bench", "SpreadSheet", "", text, sizeof text);
    EXPECT_STREQ(text, "3");
    GetProfileString("Bench", "Multiplier", "", text, sizeof text);
    EXPECT_STREQ(text, "3");
    GetProfileString("Bench", "Dialogs", "", text, sizeof text);
    EXPECT_STREQ(text, "0");
    GetProfileString("Bench", "OutputFile", "", text, sizeof text);
    EXPECT_STREQ(text, OutputFile);
    GetProfileString("Bench", "Header", "", text, sizeof text);
    EXPECT_STREQ(text, "My header");

    // A new start reads them back.
    Multiplier = 5, Dialogs = 1, SpreadSheet = 0;
    ReadSettings();
    EXPECT_EQ(Multiplier, 3);
    EXPECT_EQ(Dialogs, 0);
    EXPECT_EQ(SpreadSheet, 3);
}

TEST_F(OptionsDialog, ProfileTextsAreCutAt254Characters) {
    // In the test's own folder: OK appends the header to the file so named.
    std::string longName = platform_.dir() + "/" + std::string(300, 'n');
    std::string longHeader(400, 'h');
    platform_.writeProfile("[Bench]\nMultiplier=4000\nOutputFile=" + longName + "\nHeader=" + longHeader + "\n");
    ReadSettings();
    EXPECT_EQ(Multiplier, 4000);
    EXPECT_EQ(std::string(OutputFile), longName.substr(0, 254));
    EXPECT_EQ(std::string(Header), longHeader.substr(0, 254));
    // The dialog reads its fields with the same limit.
    SpreadSheet = 1;
    HWND hDlg = Open();
    SetDlgItemText(hDlg, 274, longHeader.c_str());
    Click(hDlg, IDOK);
    EXPECT_EQ(std::string(Header), longHeader.substr(0, 254));
    Close(hDlg);
}

TEST_F(OptionsDialog, ProfileMultipliersOutsideTheOfferedOnes) {
    struct Case {
        const char* text;
        short value;
    } cases[] = {{"4", 4}, {"0", 0}, {"-3", -3}, {"ten", 5}, {"", 5}};
    for (const Case& c : cases) {
        platform_.writeProfile(std::string("[Bench]\nMultiplier=") + c.text + "\n");
        ReadSettings();
        EXPECT_EQ(Multiplier, c.value) << c.text;
    }
}

}  // namespace
