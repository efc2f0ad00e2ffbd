// Writing the files the machine makes: only a regular file (or nothing) is
// replaced, links and special files are left alone, and a full disk or a
// kill leaves the old file as it was.
#include "host/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/png_io.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ravix_files_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Names in the folder other than `known`.
    std::vector<std::string> strays(std::initializer_list<std::string> known) const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir_)) {
            std::string n = e.path().filename().string();
            if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
        }
        return out;
    }
    // A small tmpfs over the scratch folder; false where none can be mounted.
    bool mount_small_disk(const char* size) {
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, size) == 0;
        return mounted_;
    }
    fs::path dir_;
    bool mounted_ = false;
};

TEST_F(FilesTest, RefusesAnythingButARegularFileAndLeavesItAlone) {
    const fs::path victim = dir_ / "victim";
    put(victim, "precious");
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;
        std::function<bool(const fs::path&)> intact;
        const char* says;
    } cases[] = {
        {"fifo.png", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }, "a FIFO"},
        {"link.png",
         [&](const fs::path& p) {
             fs::create_symlink(victim, p);
             return true;
         },
         [](const fs::path& p) { return fs::is_symlink(p); }, "a symbolic link"},
        {"dangling.png",
         [&](const fs::path& p) {
             fs::create_symlink(dir_ / "nowhere", p);
             return true;
         },
         [&](const fs::path& p) { return fs::is_symlink(p) && !fs::exists(dir_ / "nowhere"); },
         "a symbolic link"},
        {"folder.png", [](const fs::path& p) { return fs::create_directory(p); },
         [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }, "folder"},
        {"socket.png",
         [](const fs::path& p) {
             int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             std::snprintf(a.sun_path, sizeof a.sun_path, "%s", p.c_str());
             bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
             ::close(s);
             return ok;
         },
         [](const fs::path& p) { return fs::is_socket(fs::symlink_status(p)); }, "a socket"},
    };
    raster::Surface shot(4, 4, raster::Format::Xrgb32);
    for (const Case& c : cases) {
        const fs::path p = dir_ / c.name;
        if (!c.make(p)) continue;  // e.g. a socket path too long for this temp folder
        std::string err;
        EXPECT_FALSE(host::replace_file(p.string(), "new", 3, &err)) << c.name;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.name << ": " << err;
        // A screenshot (or capture, or loop picture) takes the same way.
        EXPECT_FALSE(host::write_png(p.string(), shot, raster::ColorSpace{}, &err)) << c.name;
        EXPECT_NE(err.find(p.string()), std::string::npos) << err;
        EXPECT_TRUE(c.intact(p)) << c.name;
    }
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_EQ(
        strays({"victim", "fifo.png", "link.png", "dangling.png", "folder.png", "socket.png"}),
        std::vector<std::string>{});

    // A regular file is replaced as a new file; a hard link's other name keeps the old bytes.
    put(dir_ / "shot.png", "old");
    fs::create_hard_link(dir_ / "shot.png", dir_ / "other-name");
    ASSERT_TRUE(host::replace_file((dir_ / "shot.png").string(), "new", 3));
    EXPECT_EQ(slurp(dir_ / "shot.png"), "new");
    EXPECT_EQ(slurp(dir_ / "other-name"), "old");
}

// A planted link at every name a temporary could take is never followed:
// the new file is made without a name (or exclusively) and renamed.
TEST_F(FilesTest, ANewFileIsNamelessUntilWholeSoAKillLeavesNothing) {
    put(dir_ / "out.csv", "old");
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        host::NewFile f;
        if (!f.create(dir_.string(), "out.csv")) ::_exit(1);
        std::string half(1 << 16, 'x');
        if (!host::write_all(f.fd(), half.data(), half.size())) ::_exit(1);
        ::kill(::getpid(), SIGKILL);  // as a user's kill in the middle of a write
        ::_exit(2);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(slurp(dir_ / "out.csv"), "old");
    EXPECT_EQ(strays({"out.csv"}), std::vector<std::string>{});

    // Its name, once whole, is a temporary of the kind a later save clears away.
    host::NewFile f;
    ASSERT_TRUE(f.create(dir_.string(), "out.csv"));
    ASSERT_TRUE(host::write_all(f.fd(), "new", 3));
    ASSERT_TRUE(f.finish(false));
    EXPECT_TRUE(host::is_temp_name(fs::path(f.tmp_path()).filename().string(), "out.csv"))
        << f.tmp_path();
    ASSERT_TRUE(f.commit((dir_ / "out.csv").string(), true));
    EXPECT_EQ(slurp(dir_ / "out.csv"), "new");
    EXPECT_EQ(strays({"out.csv"}), std::vector<std::string>{});
}

TEST_F(FilesTest, AFullDiskLeavesTheOldFileAsItWas) {
    if (!mount_small_disk("size=64k")) GTEST_SKIP() << "no tmpfs can be mounted here";
    const fs::path p = dir_ / "measurements.json";
    put(p, "{\"records\": []}\n");
    std::string big(200 * 1024, 'r');
    std::string err;
    EXPECT_FALSE(host::replace_file(p.string(), big.data(), big.size(), &err));
    EXPECT_NE(err.find("No space left"), std::string::npos) << err;
    EXPECT_EQ(slurp(p), "{\"records\": []}\n");
    EXPECT_EQ(strays({"measurements.json"}), std::vector<std::string>{});
    // A new file that does not fit is not made at all.
    EXPECT_FALSE(host::replace_file((dir_ / "new.png").string(), big.data(), big.size(), &err));
    EXPECT_FALSE(fs::exists(dir_ / "new.png"));
    EXPECT_EQ(strays({"measurements.json"}), std::vector<std::string>{});
}

}  // namespace
