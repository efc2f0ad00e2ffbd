"""The one way the tools write a file, and the one way they make a folder.

write_file() puts the whole new content into an exclusive temporary beside
the target (O_CREAT|O_EXCL|O_NOFOLLOW, so a planted name or link there is
never followed), flushes it to the disk and renames it over the target only
then: a full disk or a kill leaves the old file as it was. It replaces only
a regular file (or creates a new one); a link, FIFO, device or folder at the
target is left alone and refused.
"""
import errno
import os
import secrets
import stat


class WriteError(Exception):
    """A file could not be written; the text names it and says why."""


def _refuse_unless_regular(path):
    """The old file's status (None when there is none); WriteError for
    anything but a regular file."""
    try:
        st = os.lstat(path)
    except FileNotFoundError:
        return None
    except OSError as e:
        raise WriteError(f"{path}: cannot be written ({e.strerror})") from None
    if not stat.S_ISREG(st.st_mode):
        kind = ("a symbolic link" if stat.S_ISLNK(st.st_mode) else
                "a folder" if stat.S_ISDIR(st.st_mode) else
                "a FIFO" if stat.S_ISFIFO(st.st_mode) else "not a regular file")
        raise WriteError(f"{path}: is {kind}; left alone") from None
    return st


def write_file(path, content):
    """Writes content (str, as UTF-8, or bytes) to path as described above."""
    data = content.encode("utf-8") if isinstance(content, str) else content
    folder = os.path.dirname(os.path.abspath(path))
    old = _refuse_unless_regular(path)
    flags = os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW | os.O_CLOEXEC
    for _ in range(100):
        tmp = os.path.join(folder, f".{os.path.basename(path)}.{secrets.token_hex(6)}.tmp")
        try:
            fd = os.open(tmp, flags, 0o644)
            break
        except FileExistsError:
            continue
        except OSError as e:
            raise WriteError(f"{path}: cannot be written ({e.strerror})") from None
    else:
        raise WriteError(f"{path}: no free temporary name beside it")
    try:
        try:
            if old is not None:
                os.fchmod(fd, stat.S_IMODE(old.st_mode))  # the new file keeps the old one's mode
            view = memoryview(data)
            while view:
                view = view[os.write(fd, view):]
            os.fsync(fd)
        finally:
            os.close(fd)
        _refuse_unless_regular(path)
        os.rename(tmp, path)
    except WriteError:
        _remove(tmp)
        raise
    except OSError as e:
        _remove(tmp)
        raise WriteError(f"{path}: cannot be written ({e.strerror})") from None
    _sync_folder(folder)
    return path


def _remove(path):
    try:
        os.unlink(path)
    except OSError:
        pass


def _sync_folder(folder):
    try:
        fd = os.open(folder, os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC)
    except OSError:
        return
    try:
        os.fsync(fd)
    except OSError:
        pass
    finally:
        os.close(fd)


def new_folder(parent, name):
    """Creates a new folder parent/name (or name-2, name-3, ... when taken)
    with one mkdir each, so that two callers never get the same one."""
    try:
        os.makedirs(parent, exist_ok=True)
    except OSError as e:
        raise WriteError(f"{parent}: cannot be made ({e.strerror})") from None
    for n in range(1, 1000):
        path = os.path.join(parent, name if n == 1 else f"{name}-{n}")
        try:
            os.mkdir(path)
            return path
        except FileExistsError:
            continue
        except OSError as e:
            if e.errno == errno.EEXIST:
                continue
            raise WriteError(f"{path}: cannot be made ({e.strerror})") from None
    raise WriteError(f"{parent}: no free name for {name}")
