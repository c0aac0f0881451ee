// flock() locks the open file, not the name: a program that waited for the lock while
// another replaced the file holds the lock of the old file, which nobody reads any more. So
// after taking it the descriptor is compared with what the path names now, and opened again
// when they differ.
#include "platform/tape_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace platform {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool OpenTape(TapeLock& lock, const StatePath& path, std::string& reason) {
    if (!MakeStateFolder(path, reason)) return false;
    lock.Fd =
        open(path.File.c_str(),
             O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0600);
    if (lock.Fd < 0) {
        reason = Because("cannot open the tape", errno);
        return false;
    }
    struct stat info {};
    if (fstat(lock.Fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason = "the tape is not a regular file";
        CloseTapeFile(lock);
        return false;
    }
    // A file just made has a name that lasts only once its folder is on the disk.
    if (info.st_size == 0 && !SyncStateFolder(path, reason)) {
        CloseTapeFile(lock);
        return false;
    }
    return true;
}

// The length of the file up to its last line end, found from the end backwards.
bool WholeLinesLength(int fd, off_t size, off_t& length, std::string& reason) {
    std::array<char, 4096> chunk{};
    off_t end = size;
    while (end > 0) {
        off_t start =
            end > static_cast<off_t>(chunk.size()) ? end - static_cast<off_t>(chunk.size()) : 0;
        ssize_t got = pread(fd, chunk.data(), static_cast<std::size_t>(end - start), start);
        if (got < 0 && errno == EINTR) continue;
        if (got != end - start) {
            reason = Because("cannot read the tape", got < 0 ? errno : EIO);
            return false;
        }
        for (off_t i = end - start; i > 0; --i) {
            if (chunk[static_cast<std::size_t>(i - 1)] == '\n') {
                length = start + i;
                return true;
            }
        }
        end = start;
    }
    length = 0;
    return true;
}

}  // namespace

bool LockTapeFile(TapeLock& lock, const StatePath& path, std::string& reason) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (lock.Fd < 0 && !OpenTape(lock, path, reason)) return false;
        while (flock(lock.Fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                reason = Because("cannot lock the tape", errno);
                return false;
            }
        }
        struct stat held {
        }, named{};
        if (fstat(lock.Fd, &held) == 0 && stat(path.File.c_str(), &named) == 0 &&
            SameFile(held, named)) {
            lock.Held = true;
            return true;
        }
        CloseTapeFile(lock);  // replaced or set aside meanwhile: the new file is the tape
    }
    reason = "cannot lock the tape: it is replaced all the time";
    return false;
}

void UnlockTapeFile(TapeLock& lock) {
    if (lock.Fd >= 0 && lock.Held) (void)flock(lock.Fd, LOCK_UN);
    lock.Held = false;
}

void CloseTapeFile(TapeLock& lock) {
    if (lock.Fd >= 0) (void)close(lock.Fd);  // closing lets the lock go too
    lock.Fd = -1;
    lock.Held = false;
}

bool AppendTapeRecord(TapeLock& lock, std::string_view header, std::string_view record,
                      std::string& reason) {
    struct stat info {};
    if (fstat(lock.Fd, &info) != 0) {
        reason = Because("cannot read the tape", errno);
        return false;
    }
    off_t whole = 0;
    if (!WholeLinesLength(lock.Fd, info.st_size, whole, reason)) return false;
    if (whole != info.st_size && ftruncate(lock.Fd, whole) != 0) {
        reason = Because("cannot cut a torn record", errno);
        return false;
    }
    std::string text;
    if (whole == 0) text.append(header);
    text.append(record);
    ssize_t written;
    do {
        written = write(lock.Fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written != static_cast<ssize_t>(text.size())) {
        int error = written < 0 ? errno : ENOSPC;
        (void)ftruncate(lock.Fd, whole);
        reason = Because("cannot write the tape", error);
        return false;
    }
    if (fdatasync(lock.Fd) != 0) {
        reason = Because("cannot flush the tape", errno);
        return false;
    }
    return true;
}

}  // namespace platform
