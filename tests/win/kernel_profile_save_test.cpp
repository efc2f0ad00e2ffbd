// Saving the profile must never lose or clobber what is on disk: links,
// modes, owners, special files, unreadable files, planted links at
// temporary names, other writers' keys, and a disk that fills up.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "host/files.h"
#include "host/png_io.h"
#include "win/kernel_profile.h"
#include "win/kernel_profile_store.h"
#include "win_kernel.h"

namespace {

namespace fs = std::filesystem;

// Serves as user and as group number; chown and setuid take plain numbers, so no such account has
// to exist.
constexpr uid_t kNobody = 65534;

// Reads in binary so that line ends and a byte order mark compare exactly. A file that cannot be
// opened gives "", the same as an empty one, so tests restore the permissions before they look.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void put(const fs::path& p, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // next line runs. An existing file is overwritten in place and keeps its mode and its links.
    std::ofstream(p, std::ios::binary) << text;
}

// Runs `body` in a child process, as an unprivileged user when we are root
// (permissions mean nothing to root). The body returns "" or what went wrong.
// Returns the child's wait status.
int in_child(const std::function<std::string()>& body, bool unprivileged) {
    // Buffered output would otherwise be copied into the child and might be printed twice. The
    // child leaves through _exit, so it runs neither the exit handlers nor the rest of the test
    // program.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
        if (unprivileged && ::geteuid() == 0) {
            // The order matters: after setuid the process may no longer change its groups. Exit
            // code 3 tells a failed switch of user from a failed body, which gives 1.
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(3);
        }
        std::string what = body();
        if (!what.empty()) std::fprintf(stderr, "child: %s\n", what.c_str());
        ::_exit(what.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// [Bench] stands between two other sections, so a new key must go into the middle of the text, and
// a careless rewrite would show in the comment line or in [Other].
const char* kOther =
    "; the user's own\n"
    "[Windows]\n"
    "Beep=yes\n"
    "[Bench]\n"
    "Multiplier=5\n"
    "[Other]\n"
    "x=1\n";

// Gives each test a folder of its own, named after the process and the test, and points the
// profile at win.ini inside it. The file does not exist until a test makes it, so each test
// chooses what stands at that path.
class ProfileSave : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ravix_save_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ::chmod(dir_.c_str(), 0755);
        path_ = dir_ / "win.ini";
        win::SetProfilePath(path_.string());
    }
    void TearDown() override {
        win::SetProfilePath("");
        std::error_code ec;
        // A test may have left the folder read-only, and then its entries could not be removed.
        // The error code overloads keep a failed clean-up from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    // Files in the folder other than the ones named.
    int strays(std::initializer_list<std::string> known = {"win.ini"}) {
        // Looks at the folder itself and not below it. A result of 0 after a save means that no
        // temporary was left behind.
        int n = 0;
        for (auto& e : fs::directory_iterator(dir_)) {
            std::string name = e.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end()) ++n;
        }
        return n;
    }
    fs::path dir_, path_;
};

TEST_F(ProfileSave, FollowsLinksAndKeepsModeOwnerAndOtherSections) {
    fs::create_directories(dir_ / "dotfiles");
    const fs::path real = dir_ / "dotfiles" / "win.ini";
    put(real, kOther);
    ::chmod(real.c_str(), 0600);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(real.c_str(), kNobody, kNobody), 0);
    }
    // The link's target is relative, so it has to be resolved from the folder of the link and not
    // from the working directory.
    fs::create_symlink("dotfiles/win.ini", path_);

    ASSERT_TRUE(WriteProfileString("Bench", "Multiplier", "7"));
    ASSERT_TRUE(WriteProfileString("Bench", "Dialogs", "1"));
    EXPECT_TRUE(fs::is_symlink(path_));
    std::string expected = kOther;
    // One replacement stands for both saves: the first changes the value where it is, the second
    // adds its key after the last one of [Bench] and before [Other].
    expected.replace(expected.find("Multiplier=5"), 12, "Multiplier=7\nDialogs=1");
    EXPECT_EQ(slurp(real), expected);
    struct stat st;
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_EQ(st.st_gid, kNobody);
    }
    EXPECT_EQ(strays({"dotfiles", "win.ini"}), 0);
    EXPECT_EQ(fs::directory_iterator(dir_ / "dotfiles")->path().filename(), "win.ini");
}

// A new file would split a hard link, or give someone else's file (which we
// may write) a new owner: such files are written in place.
TEST_F(ProfileSave, HardLinkedAndOthersFilesAreWrittenInPlace) {
    put(path_, kOther);
    fs::create_hard_link(path_, dir_ / "copy.ini");
    ASSERT_TRUE(WriteProfileString("Other", "x", "2"));
    // Had the save renamed a new file into place, copy.ini would still name the old one with x=1.
    EXPECT_EQ(slurp(dir_ / "copy.ini"), slurp(path_));
    EXPECT_NE(slurp(path_).find("x=2"), std::string::npos);
    // With the second name gone the link count is 1 again, so the part below depends on ownership
    // alone.
    fs::remove(dir_ / "copy.ini");

    if (::geteuid() != 0) return;  // takes a second user
    // Root's file, writable by the group of the user who saves it.
    ASSERT_EQ(::chown(path_.c_str(), 0, kNobody), 0);
    ASSERT_EQ(::chmod(path_.c_str(), 0664), 0);
    // The user may create and rename files in this folder, so replacing the file would be
    // possible. It must be written in place because it belongs to someone else.
    ASSERT_EQ(::chown(dir_.c_str(), kNobody, kNobody), 0);
    int status = in_child(
        [&]() -> std::string {
            return WriteProfileString("Other", "x", "3") ? "" : win::LastProfileError();
        },
        true);
    EXPECT_EQ(status, 0);
    struct stat st;
    ASSERT_EQ(::stat(path_.c_str(), &st), 0);
    // A file newly made by the child would belong to kNobody; owner 0 shows that the old one was
    // kept.
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_NE(slurp(path_).find("x=3"), std::string::npos);
    EXPECT_EQ(strays(), 0);
}

// What stands at the profile path and is not a file we may replace stays as it was.
TEST_F(ProfileSave, RefusesReadOnlyFilesAndSpecialFiles) {
    // make puts an obstacle at path_, intact checks it after the refused save, and says is a piece
    // of the message expected. The lambdas capture the fixture, so they see the path_ set for
    // their own case.
    struct Case {
        const char* what;
        std::function<bool()> make;  // false: cannot be made here
        std::function<bool()> intact;
        const char* says;
    } cases[] = {
        {"read-only file",
         [&] {
             put(path_, kOther);
             // The folder stays writable, so a rename would get past this mode, and root could
             // even open the file for writing. The refusal has to come from looking at the mode.
             return ::chmod(path_.c_str(), 0444) == 0;
         },
         [&] {
             return slurp(path_) == kOther &&
                    (fs::status(path_).permissions() & fs::perms::all) == fs::perms(0444);
         },
         "read-only"},
        {"FIFO", [&] { return ::mkfifo(path_.c_str(), 0644) == 0; },
         [&] { return fs::is_fifo(path_); }, "not a regular file"},
        {"folder", [&] { return fs::create_directory(path_); },
         [&] { return fs::is_directory(path_); }, "folder"},
        {"device", [&] { return ::mknod(path_.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         [&] { return fs::is_character_file(path_); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        path_ = dir_ / (std::string(c.what) + ".ini");  // each its own, as each is said once
        win::SetProfilePath(path_.string());
        if (!c.make()) continue;  // no mknod without the privilege
        testing::internal::CaptureStderr();
        EXPECT_FALSE(WriteProfileString("Bench", "Multiplier", "3")) << c.what;
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(c.intact()) << c.what;
        EXPECT_NE(said.find("settings not saved"), std::string::npos) << c.what << ": " << said;
        EXPECT_NE(win::LastProfileError().find(c.says), std::string::npos)
            << c.what << ": " << win::LastProfileError();
        // Only "read-only" begins with an r. That file can still be read and holds Multiplier=5,
        // so the default is not expected there. For the others 42 must come back, and for the FIFO
        // the read must return without waiting for a writer.
        if (c.says[0] != 'r') {
            EXPECT_EQ(GetProfileInt("Bench", "Multiplier", 42), 42) << c.what;
        }
        for (auto& e : fs::directory_iterator(dir_))
            EXPECT_FALSE(
                host::is_temp_name(e.path().filename().string(), path_.filename().string()));
    }
}

TEST_F(ProfileSave, UnreadableFileRunsOnDefaultsAndIsNotRewritten) {
    put(path_, kOther);
    ::chmod(path_.c_str(), 0);
    // The user owns the folder, so a rename would succeed; the save has to be refused because the
    // old contents are unknown.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir_.c_str(), kNobody, kNobody), 0);
    }
    int status = in_child(
        [&]() -> std::string {
            // The file says 5, so getting 1 shows that it was not read.
            if (GetProfileInt("Bench", "Multiplier", 1) != 1) return "a default expected";
            // Saving here would replace the whole file with the little that is known, and the
            // user's other sections would be lost.
            if (WriteProfileString("Bench", "Multiplier", "9"))
                return "the save should have been refused";
            if (win::LastProfileError().find("cannot be read") == std::string::npos)
                return win::LastProfileError();
            return "";
        },
        true);
    EXPECT_EQ(status, 0);
    ::chmod(path_.c_str(), 0644);
    EXPECT_EQ(slurp(path_), kOther);
    EXPECT_EQ(strays(), 0);
}

TEST_F(ProfileSave, PlantedLinksAreNotFollowedAndLeftoversAreCleared) {
    put(path_, kOther);
    const fs::path victim = dir_ / "victim";
    put(victim, "precious");
    // Where the temporary used to go, and a name of the kind it goes to now.
    fs::create_symlink(victim, dir_ / ("win.ini.tmp." + std::to_string(::getpid())));
    put(dir_ / ".win.ini.AbC123.tmp", "left by a crash");
    ASSERT_TRUE(WriteProfileString("Bench", "Multiplier", "6"));
    EXPECT_EQ(slurp(victim), "precious");
    EXPECT_FALSE(fs::exists(dir_ / ".win.ini.AbC123.tmp"));
    EXPECT_EQ(strays({"win.ini", "victim", "win.ini.tmp." + std::to_string(::getpid())}), 0);
}

// Eight processes save five keys each, 40 updates of one file. Every save rewrites the text around
// its key, so two that start from the same contents could drop each other's key; all 40 have to be
// there at the end.
TEST_F(ProfileSave, ConcurrentWritersLoseNoKey) {
    put(path_, kOther);
    constexpr int kWriters = 8, kKeys = 5;
    pid_t pids[kWriters];
    for (int w = 0; w < kWriters; ++w) {
        std::fflush(nullptr);
        pids[w] = ::fork();
        if (pids[w] == 0) {
            bool ok = true;
            for (int k = 0; k < kKeys; ++k) {
                std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
                // The call stands before "&& ok" so that one failed save does not skip the
                // remaining ones.
                ok = WriteProfileString("Bench", key.c_str(), "1") && ok;
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    for (pid_t p : pids) {
        int status = 0;
        ::waitpid(p, &status, 0);
        EXPECT_EQ(status, 0);
    }
    for (int w = 0; w < kWriters; ++w)
        for (int k = 0; k < kKeys; ++k) {
            std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
            // The default is 0, so a lost key shows up as a mismatch.
            EXPECT_EQ(GetProfileInt("Bench", key.c_str(), 0), 1) << key;
        }
    EXPECT_EQ(GetProfileInt("Windows", "Beep", 0), 0);  // "yes" has no digits
    EXPECT_NE(slurp(path_).find("[Other]\nx=1\n"), std::string::npos);
    EXPECT_EQ(strays(), 0);
}

TEST_F(ProfileSave, AnEditMadeBetweenReadAndRenameIsKept) {
    put(path_, kOther);
    int calls = 0;
    // The callback edits the lines it is given and returns true to have them saved. It may run
    // again when the file has changed meanwhile, so it must bear being repeated.
    ASSERT_TRUE(win::profile::update([&](win::profile::Lines& p) {
        // On the first call the file changes behind the update's back. The update has to notice,
        // read again and call once more, which makes two calls; the [Editor] section survives only
        // because the second call starts from the new text.
        if (calls++ == 0) put(path_, std::string(kOther) + "[Editor]\nsaved=while we wrote\n");
        p.lines.push_back("[Ours]");
        p.lines.push_back("k=v");
        return true;
    }));
    EXPECT_EQ(calls, 2);
    char buf[64];
    GetProfileString("Editor", "saved", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "while we wrote");
    EXPECT_EQ(GetProfileInt("Ours", "k", 5), 5);  // "v": no digits, but the key is there
    // The integer above equals its default, which alone would not show that the key was saved; the
    // string does.
    GetProfileString("Ours", "k", "", buf, sizeof buf);
    EXPECT_STREQ(buf, "v");
}

// Failures a user can meet, each said once on stderr, the old file intact, no temporary left.
TEST_F(ProfileSave, FailuresAreSaidOnceAndLeaveTheFileIntact) {
    // A folder the user cannot write to, and no profile in it yet: nowhere to make one.
    ::chmod(dir_.c_str(), 0555);
    int status = in_child(
        [&]() -> std::string {
            testing::internal::CaptureStderr();
            bool a = WriteProfileString("Bench", "Multiplier", "2");
            bool b = WriteProfileString("Bench", "Multiplier", "3");
            std::string said = testing::internal::GetCapturedStderr();
            if (a || b) return "saved into a read-only folder";
            size_t at = said.find("settings not saved");
            if (at == std::string::npos || said.find("Permission denied") == std::string::npos)
                return said;
            if (said.find("settings not saved", at + 1) != std::string::npos)
                return "said twice: " + said;
            return "";
        },
        true);
    EXPECT_EQ(status, 0);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_FALSE(fs::exists(path_));
    put(path_, kOther);

    // A full disk: the file-size limit stands in for it, with and without the signal ignored.
    for (bool ignore : {true, false}) {
        status = in_child(
            [&]() -> std::string {
                if (ignore) ::signal(SIGXFSZ, SIG_IGN);
                struct rlimit lim = {64, 64};
                ::setrlimit(RLIMIT_FSIZE, &lim);
                std::string big(200, 'v');
                if (WriteProfileString("Bench", "Header", big.c_str()))
                    return "saved past the limit";
                return win::LastProfileError().find("too large") == std::string::npos
                           ? win::LastProfileError()
                           : "";
            },
            false);
        if (ignore)
            EXPECT_EQ(status, 0);
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        EXPECT_EQ(slurp(path_), kOther);
        EXPECT_EQ(strays(), 0);
    }
}

// A profile the user may write in a folder the user may not: no new file can
// be made beside it, so it is changed in place (its space reserved first).
TEST_F(ProfileSave, WritableFileInAReadOnlyFolderIsSavedInPlace) {
    put(path_, kOther);
    struct stat before;
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    ::chmod(dir_.c_str(), 0555);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path_.c_str(), kNobody, kNobody), 0);
    }
    int status = in_child(
        [&]() -> std::string {
            return WriteProfileString("Bench", "Multiplier", "2") ? "" : win::LastProfileError();
        },
        true);
    EXPECT_EQ(status, 0);
    std::string expected = kOther;
    expected.replace(expected.find("Multiplier=5"), 12, "Multiplier=2");
    EXPECT_EQ(slurp(path_), expected);
    struct stat after;
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(strays(), 0);
}

// Kills in the middle of saves: the file is always one whole version, and
// what a kill leaves beside it (only the instant between naming the new file
// and renaming it) the next save clears.
TEST_F(ProfileSave, KilledSavesLeaveTheFileWhole) {
    put(path_, kOther);
    int leftovers = 0;
    for (int kill = 0; kill < 30; ++kill) {
        std::fflush(nullptr);
        pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0;; ++i) {
                std::string value(4000 + (i % 7) * 1000, static_cast<char>('a' + i % 26));
                WriteProfileString("Bench", "Header", value.c_str());
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + kill * 397 % 5000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string text = slurp(path_);
        ASSERT_EQ(text.rfind("; the user's own\n[Windows]\nBeep=yes\n[Bench]\n", 0), 0u) << kill;
        EXPECT_NE(text.find("\n[Other]\nx=1\n"), std::string::npos) << kill;
        size_t header = text.find("Header=");
        if (header != std::string::npos) {
            size_t end = text.find('\n', header);
            ASSERT_NE(end, std::string::npos);
            const std::string value = text.substr(header + 7, end - header - 7);
            EXPECT_EQ(value.find_first_not_of(value[0]), std::string::npos) << kill;
            EXPECT_EQ(value.size() % 1000, 0u) << kill;
        }
        leftovers += strays();
    }
    ASSERT_TRUE(WriteProfileString("Bench", "Header", "done"));
    EXPECT_EQ(strays(), 0);
    RecordProperty("leftovers_after_30_kills", leftovers);
}

TEST_F(ProfileSave, ByteOrderMarkIsSkippedAndKept) {
    // The three bytes stand directly before the first section. If they were taken as part of that
    // line, [Bench] would not be recognised and the read below would give its default, 1.
    put(path_, "\xEF\xBB\xBF[Bench]\nMultiplier=4\n");
    EXPECT_EQ(GetProfileInt("Bench", "Multiplier", 1), 4);
    ASSERT_TRUE(WriteProfileString("Bench", "Dialogs", "0"));
    EXPECT_EQ(slurp(path_), "\xEF\xBB\xBF[Bench]\nMultiplier=4\nDialogs=0\n");
}

}  // namespace
