#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace host {

namespace {

std::string folder_of(const std::string& path) {
    std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

std::string base_of(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

void fsync_folder(const std::string& dir) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}

}  // namespace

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
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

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
    return 0666 & ~mask;
}

int create_temp(const std::string& dir, const std::string& base, std::string& tmp_path) {
    std::string tmpl = (dir.empty() ? std::string(".") : dir) + "/." + base + ".XXXXXX.tmp";
    // mkostemps opens with O_CREAT | O_EXCL under a random name and retries on a clash.
    int fd = ::mkostemps(tmpl.data(), 4, O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return -1;
    tmp_path = tmpl;
    return fd;
}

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
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

bool replace_file(const std::string& path, const void* data, size_t size, std::string* error,
                  Flush flush) {
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    if (path.empty()) return fail("no file name");
    const std::string dir = folder_of(path), base = base_of(path);
    if (base.empty() || base == "." || base == "..") return fail("not a file name");
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail("is a folder");
    std::string tmp;
    FileSizeSignalGuard guard;
    int fd = create_temp(dir, base, tmp);
    if (fd < 0)
        return fail(std::string("cannot create a file in ") + dir + ": " + std::strerror(errno));
    const bool durable = flush == Flush::Durable;
    bool ok = ::fchmod(fd, new_file_mode()) == 0 && write_all(fd, data, size) &&
              (!durable || ::fsync(fd) == 0);
    int saved = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail(std::strerror(saved));
    }
    if (durable) fsync_folder(dir);
    return true;
}

FileSizeSignalGuard::FileSizeSignalGuard() {
    sigset_t set, old;
    sigemptyset(&set);
    sigaddset(&set, SIGXFSZ);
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
