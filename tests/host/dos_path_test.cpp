// DOS file names on the host: drive C at a folder, backslashes, any case,
// ".." kept inside the drive, other drives refused; where drive C is.
#include "host/dos_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/machine.h"

namespace fs = std::filesystem;

namespace {

class DosPath : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = (fs::temp_directory_path() / ("dos-path-" + std::to_string(getpid()))).string();
        fs::remove_all(dir_);
        fs::create_directories(dir_ + "/res");
        std::ofstream(dir_ + "/res/out.txt") << "x";
    }
    void TearDown() override {
        fs::remove_all(dir_);
        host::shutdown();
    }
    std::string dir_;
};

TEST_F(DosPath, DriveCMapsToItsFolder) {
    struct Case {
        const char* dos;
        std::string host;
    } cases[] = {
        {"C:\\RES\\OUT.TXT", dir_ + "/res/out.txt"},  // an existing file found in any case
        {"c:/Res/Out.Txt", dir_ + "/res/out.txt"},
        {"C:\\RES\\NEW.TXT", dir_ + "/res/NEW.TXT"},  // a new file keeps the name given
        {"C:\\NEW\\X.TXT", dir_ + "/NEW/X.TXT"},
        {"C:OUT.TXT", dir_ + "/OUT.TXT"},  // drive C's current folder is its root
        {"C:\\RES\\..\\..\\..\\ETC\\PASSWD", dir_ + "/ETC/PASSWD"},  // never above the root
        {"C:\\", dir_},
        {"\\RES\\OUT.TXT", dir_ + "/res/out.txt"},  // the root of the current drive
        {"/tmp/a\\b", "/tmp/a\\b"},                 // the host's own, as it is
        {"ravix.txt", "ravix.txt"},                 // relative: the current folder
        {"../x/y", "../x/y"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::optional<std::string> got = host::map_dos_path(c.dos, dir_);
        ASSERT_TRUE(got.has_value()) << c.dos;
        EXPECT_EQ(*got, c.host) << c.dos;
    }
    for (const char* other : {"D:\\X.TXT", "a:x", "Z:\\"})
        EXPECT_FALSE(host::map_dos_path(other, dir_)) << other;
}

TEST_F(DosPath, DriveCIsTheOptionThenTheEnvironmentThenAFolderBesideBin) {
    host::Options o;
    o.window = host::WindowChoice::Off;
    o.drive_c = dir_ + "/";
    host::start(o);
    EXPECT_EQ(host::drive_c_dir(), dir_);
    EXPECT_EQ(*host::map_dos_path("C:\\res\\OUT.txt"), dir_ + "/res/out.txt");

    o.drive_c.clear();
    host::start(o);
    const char* was = getenv("RAVIX_DRIVE_C");
    std::string saved = was ? was : "";
    setenv("RAVIX_DRIVE_C", (dir_ + "/res").c_str(), 1);
    EXPECT_EQ(host::drive_c_dir(), dir_ + "/res");
    unsetenv("RAVIX_DRIVE_C");
    // The test binary lives in <build>/bin: drive C is <build>/drive-c.
    std::string c = host::drive_c_dir();
    EXPECT_EQ(fs::path(c).filename(), "drive-c");
    EXPECT_EQ(fs::canonical(fs::path(c).parent_path() / "bin"),
              fs::canonical("/proc/self/exe").parent_path());
    EXPECT_TRUE(fs::is_directory(c));
    if (was) setenv("RAVIX_DRIVE_C", saved.c_str(), 1);
}

}  // namespace
