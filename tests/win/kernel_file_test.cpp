// The program's file names are DOS names on both of its ways to open a file,
// the C runtime's fopen and KERNEL's _lopen: a drive letter and backslashes
// lead into the folder that stands for drive C, in any case; another drive
// does not exist.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <windows.h>

#include <string>

namespace {

TEST(DosFileNames, FopenAndLopenMapOntoDriveC) {
    char tmpl[] = "/tmp/ravix_drive_c_XXXXXX";
    std::string dir = mkdtemp(tmpl);
    mkdir((dir + "/res").c_str(), 0755);
    setenv("RAVIX_DRIVE_C", dir.c_str(), 1);
    FILE* f = fopen("C:\\RES\\OUT.TXT", "wb");
    ASSERT_TRUE(f);
    fputs("abc", f);
    fclose(f);
    struct stat st;
    EXPECT_EQ(stat((dir + "/res/OUT.TXT").c_str(), &st), 0);
    HFILE h = _lopen("c:\\res\\out.txt", OF_READ);  // found again in another case
    ASSERT_NE(h, HFILE_ERROR);
    char buf[8] = {};
    EXPECT_EQ(_lread(h, buf, sizeof buf), 3);
    EXPECT_STREQ(buf, "abc");
    _lclose(h);
    EXPECT_EQ(_lopen("D:\\RES\\OUT.TXT", OF_READ), HFILE_ERROR);
    EXPECT_EQ(fopen("D:\\RES\\OUT.TXT", "rb"), nullptr);
    unsetenv("RAVIX_DRIVE_C");
    unlink((dir + "/res/OUT.TXT").c_str());
    rmdir((dir + "/res").c_str());
    rmdir(dir.c_str());
}

}  // namespace
