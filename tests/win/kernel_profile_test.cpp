/*
 * Checks how settings are read from and written to an ini file through the profile calls. The
 * fixture points the profile at a file in a private folder, and its small helpers put raw text
 * there, fetch it back or look up one key. Tests therefore compare both what the calls return and
 * the exact bytes on disk, because a save may change only its own line of a file that people also
 * edit by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "win/kernel_profile.h"
#include "win_kernel.h"

namespace {

namespace fs = std::filesystem;

class Profile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ravix_profile_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // Neither the folder "sub" nor the file exists at first, so the first save of a test that
        // writes no file itself has to create both.
        path_ = (dir_ / "sub" / "win.ini").string();
        win::SetProfilePath(path_);
    }
    void TearDown() override {
        win::SetProfilePath("");
        fs::remove_all(dir_);
    }
    void write(const std::string& text) {
        fs::create_directories(fs::path(path_).parent_path());
        std::ofstream(path_, std::ios::binary) << text;
    }
    std::string read() {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The default "dflt" differs from the values the tests store, which tells a missing key from a
    // found one.
    std::string get(const char* app, const char* key, const char* def = "dflt") {
        char buf[256];
        GetProfileString(app, key, def, buf, sizeof buf);
        return buf;
    }
    fs::path dir_;
    std::string path_;
};

// Gathers what a person may leave in such a file: odd case and spacing, a junk line, a quoted
// value, a line without a key and a header without its closing bracket. Multiplier stands in two
// sections, so a search that ignored sections would find the wrong one.
const char* kHandEdited =
    "; my settings\n"
    "[Windows]\n"
    "Beep=yes\n"
    "\n"
    "this line is junk\n"
    "[bench]   \n"
    "  MULTIPLIER = 5  \n"
    "Dialogs=1\n"
    "OutputFile=\"c:\\results.txt\"\n"
    "=novalue\n"
    "[Broken\n"
    "Header=after broken\n"
    "# another comment\n"
    "[Other]\n"
    "Multiplier=9\n";

TEST_F(Profile, ReadsHandEditedFileCaseInsensitively) {
    write(kHandEdited);
    EXPECT_EQ(GetProfileInt("Bench", "Multiplier", 1), 5);
    EXPECT_EQ(GetProfileInt("BENCH", "dialogs", 0), 1);
    EXPECT_EQ(get("Bench", "OutputFile"), "c:\\results.txt");  // quotes removed
    EXPECT_EQ(get("windows", "beep"), "yes");
    // A malformed section header does not open a section: its key stays in [bench].
    EXPECT_EQ(get("Bench", "Header"), "after broken");
    EXPECT_EQ(get("Bench", "Missing"), "dflt");
    EXPECT_EQ(get("Nowhere", "Beep"), "dflt");
    EXPECT_EQ(GetProfileInt("Other", "Multiplier", 1), 9);
}

TEST_F(Profile, GetProfileIntReadsLeadingDigits) {
    struct Case {
        const char* value;
        int expected;
    } cases[] = {{"12", 12}, {"  7", 7}, {"42abc", 42}, {"-3", -3}, {"+8", 8}, {"abc", 99},
                 {"", 99},   {"0x10", 0}, {"99999999999", 2147483647}};
    // Builds one section with keys k0 to k8, a line for each case; they are read back as K0 to K8
    // from section t, in the other case.
    std::string text = "[T]\n";
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        text += "k" + std::to_string(i) + "=" + cases[i].value + "\n";
    write(text);
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        std::string key = "K" + std::to_string(i);
        // Reading stops at the first character that is no digit, so "0x10" gives 0 and "42abc"
        // gives 42. Without any digits the default 99 comes back, and a number too large for an
        // int stops at 2147483647.
        EXPECT_EQ(GetProfileInt("t", key.c_str(), 99), cases[i].expected) << "value '" << cases[i].value << "'";
    }
    EXPECT_EQ(GetProfileInt("t", "absent", 99), 99);
}

TEST_F(Profile, WriteChangesOnlyItsLineAndKeepsTheRest) {
    write(kHandEdited);
    ASSERT_TRUE(WriteProfileString("BENCH", "multiplier", "10"));
    ASSERT_TRUE(WriteProfileString("Bench", "SpreadSheet", "2"));
    ASSERT_TRUE(WriteProfileString("New Section", "Key", "value with spaces"));
    std::string out = read();
    // The changed key keeps its spelling; everything else is as it was.
    std::string expected = kHandEdited;
    // The 18 characters replaced include the spaces around the key and the value: the line is
    // written anew without them, but with the key spelled as in the file.
    expected.replace(expected.find("  MULTIPLIER = 5  "), 18, "MULTIPLIER=10");
    // A length of 0 makes this an insertion. The new key goes after the last key of [bench], ahead
    // of the comment that follows it.
    expected.replace(expected.find("# another comment\n"), 0, "SpreadSheet=2\n");
    // A new section goes to the end of the file, set off by a blank line.
    expected += "\n[New Section]\nKey=value with spaces\n";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(GetProfileInt("Bench", "Multiplier", 1), 10);
    EXPECT_EQ(get("new section", "KEY"), "value with spaces");
    // No temporary file is left beside it.
    int files = 0;
    for (auto& e : fs::directory_iterator(fs::path(path_).parent_path())) (void)e, ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(Profile, CreatesTheFileAndDeletesKeysAndSections) {
    EXPECT_EQ(GetProfileInt("Bench", "Multiplier", 3), 3);  // no file yet
    ASSERT_TRUE(WriteProfileString("Bench", "Multiplier", "2"));
    ASSERT_TRUE(WriteProfileString("Bench", "Header", "x"));
    EXPECT_EQ(read(), "[Bench]\nMultiplier=2\nHeader=x\n");
    // A null value deletes the key; a null key, as below, deletes the whole section with its
    // header.
    ASSERT_TRUE(WriteProfileString("Bench", "Multiplier", nullptr));
    EXPECT_EQ(read(), "[Bench]\nHeader=x\n");
    ASSERT_TRUE(WriteProfileString("Bench", nullptr, nullptr));
    EXPECT_EQ(read(), "");
    // A line break in a value cannot split the file into extra keys.
    ASSERT_TRUE(WriteProfileString("A", "k", "one\nInjected=1"));
    EXPECT_EQ(get("A", "k"), "one");
    EXPECT_EQ(get("A", "Injected"), "dflt");
    // The equals sign ends the key in a line, so a key containing one could not be read back under
    // its name and is refused.
    EXPECT_FALSE(WriteProfileString("A", "bad=key", "v"));
}

TEST_F(Profile, CrLfFilesStayCrLfAndBuffersAreBounded) {
    write("[S]\r\nName=abcdefgh\r\n");
    ASSERT_TRUE(WriteProfileString("S", "Other", "1"));
    // The added line takes over the line ends the file already has.
    EXPECT_EQ(read(), "[S]\r\nName=abcdefgh\r\nOther=1\r\n");
    char buf[5];
    // Five bytes hold four characters and the closing zero, which the returned length does not
    // count.
    EXPECT_EQ(GetProfileString("S", "Name", "", buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "abcd");
    // A null key lists the section's keys, each ending in a zero.
    char list[64];
    int n = GetProfileString("S", nullptr, "", list, sizeof list);
    // The length 11 is given because the text contains zeros: "Name" and its zero take 5 bytes,
    // "Other" and its zero 6. Without it the string would end after "Name".
    EXPECT_EQ(std::string(list, static_cast<size_t>(n)), std::string("Name\0Other\0", 11));
}

}  // namespace
