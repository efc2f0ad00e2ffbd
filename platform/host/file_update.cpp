// Changing a text file (a profile) without losing anything that was there.
//
// Where. The path may be a symbolic link (a profile kept in a dotfiles
// folder, say): links are followed to the file they name, and that file is
// the one replaced; the link stays a link.
//
// What may be written. Only a regular file, or nothing (a first save makes
// one). A device, a FIFO or a folder at the path is refused and left as it
// is, as is a file that exists but cannot be read: writing back what could
// be read of it (nothing) would wipe the rest of it. A file without write
// permission is read-only to us as well, even for the superuser.
//
// How. Under an exclusive advisory lock (flock) on the folder that holds the
// file, so that programs saving the same file take turns: read, edit, write
// the result to an exclusive temporary in that folder (files.h), give it
// the old file's mode and owner, flush it and rename it over the file. The
// lock needs no file of its own and works before the file exists. Editors
// and other programs do not take the lock, so just before the rename the
// file is read again; if it changed since it was read, the temporary is
// dropped and the edit is made again on the new text.
//
// When the old file's owner cannot be given to a new file (we may write the
// file but it is someone else's), the file has other hard links, or the
// folder cannot take a new file (we may write the file but not the folder),
// a rename would change who owns it, split the links or cannot be made: it
// is then written in place. Its space is reserved first (fallocate), so a
// full disk fails the save before a byte changes, and the whole text goes
// in one write, then the length is set and the file flushed. Only a kill
// or a crash in the middle of that one write could leave it torn.
//
// Every failure leaves the old file untouched, removes the new file and
// says why; telling the user is the caller's part. The new file has no name
// until it is complete (files.h), so a kill while it is written leaves
// nothing; where the file system cannot make anonymous files, a kill leaves
// the named temporary, and the next save removes such leftovers while it
// holds the lock.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "files.h"

namespace host {

namespace {

constexpr int kLockWaitMs = 10000;
constexpr int kEditAttempts = 5;

// Follows symbolic links from `path` to the name of the file they lead to
// (which need not exist yet). False on a loop.
bool resolve_links(const std::string& path, std::string& target) {
    std::filesystem::path p(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = p.string();
            return true;
        }
        std::error_code ec;
        std::filesystem::path next = std::filesystem::read_symlink(p, ec);
        if (ec) return false;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    errno = ELOOP;
    return false;
}

// An exclusive flock on a folder, waited for a bounded time.
class FolderLock {
  public:
    explicit FolderLock(const std::string& dir) {
        fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) return;  // no lock to be had (an unreadable folder): the re-read still guards
        for (int waited = 0;; waited += 5) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;  // e.g. no flock on this file system
            if (waited >= kLockWaitMs) {
                busy_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);  // closing drops the lock
    }
    bool busy() const { return busy_; }

  private:
    int fd_ = -1;
    bool busy_ = false;
};

bool read_only(const std::string& target, const struct stat& st) {
    return (st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0;
}

// Rewrites the file in place (see the top of the file); `expect` is the inode read.
bool write_in_place(const std::string& target, const struct stat& expect, const std::string& text,
                    std::string& why) {
    int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && st.st_dev == expect.st_dev && st.st_ino == expect.st_ino;
    if (!ok) why = "the file was replaced meanwhile";
    const off_t len = static_cast<off_t>(text.size());
    if (ok && len > st.st_size && ::fallocate(fd, 0, 0, len) != 0 && errno != EOPNOTSUPP) {
        why = std::strerror(errno);
        ok = false;
    }
    if (ok && (::pwrite(fd, text.data(), text.size(), 0) != len || ::ftruncate(fd, len) != 0 ||
               ::fsync(fd) != 0)) {
        why = std::strerror(errno);
        ok = false;
    }
    ::close(fd);
    return ok;
}

enum class Step { Done, Again, Failed };

// One read-edit-write round under the lock.
Step save_once(const std::string& target, const std::string& dir, size_t max_bytes,
               const std::function<bool(std::string&)>& edit, std::string& why) {
    FileText old = read_regular_file(target, max_bytes);
    struct stat st {};
    const bool exists = old.status == ReadStatus::Ok;
    if (old.status == ReadStatus::Unreadable) {
        why = "the file cannot be read (" + old.error + "), so it is left as it is";
        return Step::Failed;
    }
    if (exists && (::stat(target.c_str(), &st) != 0 || st.st_ino != old.inode)) return Step::Again;
    if (exists && read_only(target, st)) {
        why = "the file is read-only";
        return Step::Failed;
    }
    std::string text = old.text;
    if (!edit(text)) return Step::Done;

    bool in_place = exists && st.st_nlink > 1;
    if (!in_place) {
        NewFile f;
        if (!f.create(dir, std::filesystem::path(target).filename().string())) {
            // A folder we may not write to, holding a file we may: the file is changed in place.
            if (exists && (errno == EACCES || errno == EPERM))
                return write_in_place(target, st, text, why) ? Step::Done : Step::Failed;
            why = "cannot create a file in " + dir + " (" + std::strerror(errno) + ")";
            return Step::Failed;
        }
        struct stat mine;
        if (exists && ::fstat(f.fd(), &mine) == 0 &&
            (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) &&
            ::fchown(f.fd(), st.st_uid, st.st_gid) != 0)
            in_place = true;  // the file is someone else's: a new one would change its owner
        if (!in_place) {
            if (::fchmod(f.fd(), exists ? (st.st_mode & 07777) : new_file_mode()) != 0 ||
                !write_all(f.fd(), text.data(), text.size()) || !f.flush()) {
                why = std::strerror(errno);
                return Step::Failed;
            }
            // Changed by someone else since it was read: do the edit again on what is there now.
            FileText now = read_regular_file(target, max_bytes);
            if (now.status != old.status || now.text != old.text || now.inode != old.inode)
                return Step::Again;
            // Named only now, just before the rename: a kill leaves a name for the least time.
            if (!f.finish(true)) {
                why = std::strerror(errno);
                return Step::Failed;
            }
            if (!f.commit(target, exists)) {
                if (!exists && errno == EEXIST) return Step::Again;  // made meanwhile
                why = std::strerror(errno);
                return Step::Failed;
            }
            return Step::Done;
        }
    }
    return write_in_place(target, st, text, why) ? Step::Done : Step::Failed;
}

}  // namespace

bool update_file(const std::string& path, size_t max_bytes,
                 const std::function<bool(std::string&)>& edit, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    std::string target;
    if (!resolve_links(path, target)) return fail(std::strerror(errno));
    std::filesystem::path tp(target);
    const std::string dir = tp.has_parent_path() ? tp.parent_path().string() : ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    FileSizeSignalGuard guard;  // a file-size limit fails the write instead of killing mid-way
    FolderLock lock(dir);
    if (lock.busy()) return fail("another program keeps the file locked");
    remove_stale_temps(dir, tp.filename().string());
    for (int attempt = 0; attempt < kEditAttempts; ++attempt) {
        switch (save_once(target, dir, max_bytes, edit, why)) {
            case Step::Done:
                return true;
            case Step::Failed:
                return fail(why);
            case Step::Again:
                break;
        }
    }
    return fail("the file keeps changing while it is written");
}

}  // namespace host
