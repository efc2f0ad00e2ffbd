// The machine's files: how the platform reads the files it is given (a
// profile, a script, a help file) and how it writes the ones it makes
// (the profile, screenshots).
//
// Reading. Only regular files are read. A FIFO, a device or a directory
// named as an input is reported the way a file that cannot be opened is: it
// is opened without blocking (a FIFO with no writer would otherwise wait
// for ever), looked at with fstat and closed. What is read is bounded, so
// a huge or endless file cannot take all memory.
//
// Writing. A file is never written through the name it is to have, and
// only a regular file (or nothing) is ever replaced: the bytes go to a new
// file in the same folder (NewFile: anonymous until complete, or an
// exclusive temporary under an unpredictable name), are flushed to disk,
// and the new file is renamed over the name. A crash leaves the old file or
// the new one, never a torn one; every failure removes the new file.
// Temporaries are named ".<name>.XXXXXX.tmp" so that a later write can find
// and remove what a killed one left behind.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace host {

enum class ReadStatus {
    Ok,
    Missing,     // nothing at the path (or a folder on the way is missing)
    Unreadable,  // something is there but cannot be read as a file (error says why)
};

struct FileText {
    ReadStatus status = ReadStatus::Missing;
    std::string text;
    std::string
        error;  // "Permission denied", "not a regular file", "larger than 1048576 bytes", ...
    dev_t device = 0;  // of the file read (Ok only)
    ino_t inode = 0;
};

// Reads the whole regular file at `path` (links followed), at most `max_bytes`.
FileText read_regular_file(const std::string& path, size_t max_bytes);

// Opens a regular file for reading; -1 with `error` set for anything else.
int open_regular_file(const std::string& path, std::string* error = nullptr);

// A new file being made in the folder `dir` to take the place of `base`.
// Where the file system allows, it is anonymous (O_TMPFILE) until it is
// complete, so a kill while it is written leaves nothing behind; it gets
// its temporary name ".<base>.XXXXXX.tmp" only in finish(), just before the
// caller renames it. Elsewhere it is that temporary from the start, made
// exclusively (O_EXCL | O_NOFOLLOW: a link planted at the name is never
// followed). Mode 0600 until the caller sets one. Whatever is not renamed
// away is removed when the object goes.
class NewFile {
  public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // False with errno.
    bool create(const std::string& dir, const std::string& base);
    int fd() const { return fd_; }
    // Flushes the bytes to disk, before finish when there is more to do
    // between the two. False with errno.
    bool flush();
    // Flushes the bytes to disk (when `durable` and not flushed yet), names
    // the file and closes it. False with errno; the file is then dropped.
    bool finish(bool durable);
    const std::string& tmp_path() const { return tmp_; }
    // Renames the finished file to `path`: over a regular file, or to a new
    // name (never over anything that appeared there meanwhile). False with errno.
    bool commit(const std::string& path, bool exists);

  private:
    void drop();
    std::string dir_, base_, tmp_;
    int fd_ = -1;
    bool anonymous_ = false, durable_ = true, flushed_ = false;
};

// True for a temporary name NewFile makes for `base`.
bool is_temp_name(const std::string& name, const std::string& base);
// Removes the temporaries of `base` in `dir` that are regular files of this
// user (what an earlier write left after a crash). Callers hold whatever
// lock keeps other writers of `base` out of the folder meanwhile.
void remove_stale_temps(const std::string& dir, const std::string& base);

// Changes the text file at `path` (see file_update.cpp): reads it (at most
// `max_bytes`), lets `edit` change the text (false: nothing to change) and
// writes it back under a lock, keeping links, mode and owner. False with
// `error` (why nothing was written); the file is then as it was.
bool update_file(const std::string& path, size_t max_bytes,
                 const std::function<bool(std::string&)>& edit, std::string* error = nullptr);

// Writes all of `size` bytes (retrying short writes); false with errno.
bool write_all(int fd, const void* data, size_t size);

// The mode a newly made file gets: 0666 without the process's umask bits.
mode_t new_file_mode();

// Replaces (or creates) the regular file at `path` with `data` through a
// NewFile beside it (mode new_file_mode()), renamed over the name only when
// it is whole, so a full disk or a kill leaves the old file as it was.
// Anything but a regular file at `path` (a link, a FIFO, a device, a
// folder) is refused and left alone. A file with other hard links gets a
// new inode under this name; its other names keep the old bytes. Without
// `durable` the bytes are not flushed to disk (a killed program's writes
// still reach it; only a crash of the machine could lose them): for files
// rewritten many times a run, whose last write is durable. False with
// `error` ("reason").
bool replace_file(const std::string& path, const void* data, size_t size,
                  std::string* error = nullptr, bool durable = true);

// The file-size signal is held back while a file is written, so a write
// past RLIMIT_FSIZE fails with EFBIG and the writer can clean up; once the
// guard ends a held signal takes its usual course.
class FileSizeSignalGuard {
  public:
    FileSizeSignalGuard();
    ~FileSizeSignalGuard();
    FileSizeSignalGuard(const FileSizeSignalGuard&) = delete;
    FileSizeSignalGuard& operator=(const FileSizeSignalGuard&) = delete;

  private:
    bool blocked_ = false;
};

}  // namespace host
