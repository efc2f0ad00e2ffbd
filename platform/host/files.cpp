/*
 * Reads input files whole and within a limit, and replaces output files by building a new one
 * beside them. NewFile carries the write side, and its order is fixed: create, write through fd(),
 * optionally flush, then finish, which closes and names the file, then commit, which renames it.
 * Its descriptor and temporary name tell how far it has got, and drop() clears up from whatever
 * stage that is. NewFile reports reasons in errno, so clean-up must not disturb it; replace_file
 * runs the whole sequence and turns errno into text.
 */
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace host {

namespace {

// A bare "x.ini" gives ".", so the temporary still lands in the file's own folder, where a rename
// can reach it.
std::string folder_of(const std::string& path) {
    std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

// A path ending in a slash gives an empty name, which replace_file refuses.
std::string base_of(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Whether `path` names a regular file (`exists`) or nothing; otherwise what is there.
bool may_replace(const std::string& path, bool& exists, std::string& wrong) {
    struct stat st;
    exists = false;
    // lstat, not stat: a link is judged as itself and refused, not taken for the file it leads to.
    if (::lstat(path.c_str(), &st) != 0) {
        // Only ENOENT counts as free; any other failure leaves unknown what is there, so it
        // refuses.
        if (errno == ENOENT) return true;
        wrong = std::strerror(errno);
        return false;
    }
    exists = true;
    if (S_ISREG(st.st_mode)) return true;
    wrong = S_ISDIR(st.st_mode)    ? "is a folder"
            : S_ISLNK(st.st_mode)  ? "not a regular file (a symbolic link)"
            : S_ISFIFO(st.st_mode) ? "not a regular file (a FIFO)"
            : S_ISSOCK(st.st_mode) ? "not a regular file (a socket)"
                                   : "not a regular file (a device)";
    return false;
}

// Six letters or digits for a temporary's name.
std::string random_word() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[6];
    // GRND_NONBLOCK keeps a save from waiting for entropy early in boot; the fallback below need
    // only be unlikely to clash, since finish() retries a taken name.
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        static std::atomic<uint64_t> counter{0};
        uint64_t v =
            static_cast<uint64_t>(::getpid()) * 0x9E3779B97F4A7C15ull ^
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
            (counter++ << 40);
        // Takes bits 8 to 55 of v. The counter, shifted by 40, lands in the fifth and sixth bytes,
        // so two calls within one clock tick still get different bytes.
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(v >>= 8);
    }
    std::string word;
    // For example byte 200 gives 200 % 62 = 14, the letter 'o'.
    for (unsigned char b : bytes) word += kChars[b % 62];
    return word;
}

// Best effort: the rename is already done when this runs, so a failure here is not reported.
void fsync_folder(const std::string& dir) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

}  // namespace

// On success the caller owns the descriptor and must close it.
int open_regular_file(const std::string& path, std::string* error) {
    // O_NONBLOCK: opening a FIFO without a writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return -1;
    }
    struct stat st;
    const char* wrong = ::fstat(fd, &st) != 0  ? std::strerror(errno)
                        : S_ISDIR(st.st_mode)  ? "is a folder"
                        : !S_ISREG(st.st_mode) ? "not a regular file"
                                               : nullptr;
    if (wrong) {
        if (error) *error = wrong;
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    // The flag was needed only for the open; the caller gets an ordinary blocking descriptor.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// The status starts as Unreadable once the file is open and becomes Ok only at end of file, so
// every early exit reports a failure. Callers rely on Missing being kept apart: save_once makes a
// new file for Missing but refuses to touch an Unreadable one.
FileText read_regular_file(const std::string& path, size_t max_bytes) {
    FileText r;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.status =
            errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        r.error = std::strerror(errno);
        return r;
    }
    r.status = ReadStatus::Unreadable;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        r.error = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        r.error = S_ISDIR(st.st_mode) ? "is a folder" : "not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > max_bytes) {
        r.error = "larger than " + std::to_string(max_bytes) + " bytes";
    } else {
        // The size was checked against max_bytes just above, so this reservation is bounded too.
        r.text.reserve(static_cast<size_t>(st.st_size));
        char chunk[16384];
        for (;;) {
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.error = std::strerror(errno);
                break;
            }
            if (n == 0) {
                r.status = ReadStatus::Ok;
                r.device = st.st_dev;
                r.inode = st.st_ino;
                break;
            }
            // The file may have grown since fstat.
            if (r.text.size() + static_cast<size_t>(n) > max_bytes) {
                r.error = "larger than " + std::to_string(max_bytes) + " bytes";
                break;
            }
            r.text.append(chunk, static_cast<size_t>(n));
        }
        // A partial text must not pass for the whole file.
        if (r.status != ReadStatus::Ok) r.text.clear();
    }
    ::close(fd);
    return r;
}

bool write_all(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves on from where it stopped: 4 of 10 bytes taken leaves 6 to write from
        // p + 4. A full disk then shows up as an error on the next round.
        done += static_cast<size_t>(n);
    }
    return true;
}

mode_t new_file_mode() {
    // umask can only be read by setting it; do that once, before any thread of ours writes files.
    static const mode_t mask = [] {
        mode_t m = ::umask(022);
        ::umask(m);
        return m;
    }();
    // A umask of 022 gives 0644, one of 077 gives 0600. The mask is kept from the first call, so
    // later umask changes are not seen.
    return 0666 & ~mask;
}

// For base "a.ini" the head is ".a.ini." (7 characters), so only names of 7 + 6 + 4 = 17
// characters match, such as ".a.ini.Xy12Zz.tmp". The exact test matters because remove_stale_temps
// deletes what matches.
bool is_temp_name(const std::string& name, const std::string& base) {
    const std::string head = "." + base + ".";
    if (name.size() != head.size() + 6 + 4 || name.compare(0, head.size(), head) != 0) return false;
    if (name.compare(name.size() - 4, 4, ".tmp") != 0) return false;
    for (size_t i = head.size(); i < head.size() + 6; ++i) {
        char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

void remove_stale_temps(const std::string& dir, const std::string& base) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return;
    int dfd = ::dirfd(d);
    while (dirent* e = ::readdir(d)) {
        if (!is_temp_name(e->d_name, base)) continue;
        struct stat st;
        // Looked up relative to the open folder, without following links, so a link bearing a
        // matching name is not a regular file and stays.
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

bool NewFile::create(const std::string& dir, const std::string& base) {
    // The object can be reused: an unfinished earlier file is removed first.
    drop();
    flushed_ = false;
    dir_ = dir.empty() ? "." : dir;
    base_ = base;
    // The anonymous file is named through /proc when it is complete.
    static const bool proc = ::access("/proc/self/fd", X_OK) == 0;
    if (proc) {
        // O_EXCL must not be added here: with O_TMPFILE it forbids the later linkat that gives the
        // file its name.
        fd_ = ::open(dir_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            anonymous_ = true;
            return true;
        }
        // Not on this file system (EOPNOTSUPP, or EISDIR on old kernels): a named temporary.
    }
    std::string tmpl = dir_ + "/." + base_ + ".XXXXXX.tmp";
    // mkostemps opens with O_CREAT | O_EXCL under a random name and retries on a clash.
    fd_ = ::mkostemps(tmpl.data(), 4, O_CLOEXEC | O_NOFOLLOW);
    // errno is left for the caller; save_once turns to writing in place on EACCES or EPERM.
    if (fd_ < 0) return false;
    anonymous_ = false;
    // Set only once the file is made, so drop() cannot unlink a name that is not ours.
    tmp_ = tmpl;
    return true;
}

// Nothing may be written between this and finish(), which skips its own fsync when this one
// succeeded.
bool NewFile::flush() {
    flushed_ = fd_ >= 0 && ::fsync(fd_) == 0;
    return flushed_;
}

bool NewFile::finish(bool durable) {
    durable_ = durable;
    bool ok = fd_ >= 0 && (!durable || flushed_ || ::fsync(fd_) == 0);
    if (ok && anonymous_) {
        // linkat never follows or replaces what is at the new name: a clash is EEXIST.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        // A named temporary has tmp_ set already and skips this. Only a name clash is tried again,
        // up to a bound; any other error ends the loop.
        for (int tries = 0; tmp_.empty(); ++tries) {
            std::string name = dir_ + "/." + base_ + "." + random_word() + ".tmp";
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                tmp_ = name;
            else if (errno != EEXIST || tries == 100)
                ok = false;
            if (!ok) break;
        }
    }
    // The close and the unlink in drop() may change errno, so the first failure's value is kept
    // for the caller.
    int saved = errno;
    // A failed close counts as a failed write, since some file systems report write errors only
    // then.
    if (fd_ >= 0 && ::close(fd_) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    fd_ = -1;
    if (!ok) {
        drop();
        errno = saved;
    }
    return ok;
}

bool NewFile::commit(const std::string& path, bool exists) {
    // Refuses a file that was not finished, or was dropped or committed already.
    if (tmp_.empty() || fd_ >= 0) {
        errno = EINVAL;
        return false;
    }
    // With `exists` false, a file that appeared meanwhile makes this fail with EEXIST instead of
    // being overwritten; save_once then repeats its edit.
    int r = exists ? ::rename(tmp_.c_str(), path.c_str())
                   : ::renameat2(AT_FDCWD, tmp_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    if (r != 0 && !exists && (errno == EINVAL || errno == ENOSYS)) {
        // No RENAME_NOREPLACE here: a hard link is made only where nothing is.
        r = ::link(tmp_.c_str(), path.c_str());
        if (r == 0) ::unlink(tmp_.c_str());
    }
    if (r != 0) {
        int saved = errno;
        drop();
        errno = saved;
        return false;
    }
    // The temporary name is gone now; forgetting it keeps drop() from unlinking it later.
    tmp_.clear();
    if (durable_) fsync_folder(dir_);  // makes the rename itself durable
    return true;
}

// Works at any stage: closing an anonymous file frees it, a named one is also unlinked, and a
// committed one has nothing left to remove.
void NewFile::drop() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tmp_.empty()) ::unlink(tmp_.c_str());
    tmp_.clear();
}

NewFile::~NewFile() {
    drop();
}

bool replace_file(const std::string& path, const void* data, size_t size, std::string* error,
                  bool durable) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (path.empty()) return fail("no file name");
    const std::string dir = folder_of(path), base = base_of(path);
    if (base.empty() || base == "." || base == "..") return fail("not a file name");
    bool exists = false;
    std::string wrong;
    if (!may_replace(path, exists, wrong)) return fail(wrong);
    FileSizeSignalGuard guard;
    NewFile f;
    if (!f.create(dir, base))
        return fail(std::string("cannot create a file in ") + dir + ": " + std::strerror(errno));
    if (::fchmod(f.fd(), new_file_mode()) != 0 || !write_all(f.fd(), data, size) ||
        !f.finish(durable))
        return fail(std::strerror(errno));
    // Looked at again just before the rename: what came meanwhile is not replaced either.
    if (!may_replace(path, exists, wrong)) return fail(wrong);
    // `exists` comes from the second look, so the kind of rename fits what is there now.
    if (!f.commit(path, exists)) return fail(std::strerror(errno));
    return true;
}

FileSizeSignalGuard::FileSizeSignalGuard() {
    sigset_t set, old;
    sigemptyset(&set);
    sigaddset(&set, SIGXFSZ);
    // Remembers whether this guard did the blocking. If the signal was blocked before, the
    // destructor leaves it so, which lets guards nest. The mask belongs to the calling thread, so
    // the guard must end on the thread that made it.
    if (::pthread_sigmask(SIG_BLOCK, &set, &old) == 0) blocked_ = !sigismember(&old, SIGXFSZ);
}

FileSizeSignalGuard::~FileSizeSignalGuard() {
    if (!blocked_) return;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGXFSZ);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace host
