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
// Writing. A file is never written through the name it is to have: the bytes
// go to a temporary file created exclusively (O_EXCL, so a planted link at
// that name is never followed) under an unpredictable name in the same
// folder, are flushed to disk, and the temporary is renamed over the name.
// A crash leaves the old file or the new one, never a torn one; every
// failure removes the temporary. Temporaries are named ".<name>.XXXXXX.tmp"
// so that a later write can find and remove what a killed one left behind.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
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

// Creates ".<base>.XXXXXX.tmp" in the folder `dir` exclusively, mode 0600.
// Returns the descriptor (close-on-exec) and sets `tmp_path`; -1 with errno.
int create_temp(const std::string& dir, const std::string& base, std::string& tmp_path);
// True for a name create_temp makes for `base`.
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

// Replaces (or creates) the file at `path` with `data` through a temporary
// beside it, mode new_file_mode(). A link at `path` is replaced, not followed;
// a folder there is an error. False with `error` ("reason"). Durable: the
// data and the rename are flushed to the disk before it returns. Atomic
// only: no flush, so a reader still never sees half a file, but a crash may
// lose it; for what the next run makes again (pictures), where two flushes
// cost more than making the file.
enum class Flush : uint8_t { Durable, AtomicOnly };
bool replace_file(const std::string& path, const void* data, size_t size,
                  std::string* error = nullptr, Flush flush = Flush::Durable);
// a folder there is an error. False with `error` ("reason").
bool replace_file(const std::string& path, const void* data, size_t size,
                  std::string* error = nullptr);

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
