// The memory file with POSIX calls. A save never writes the file in place: the new text
// goes to a fresh file beside it, which is flushed before the rename makes it current, and
// the folder is flushed after, so that at every instant the path names one whole file, the
// old or the new.
#include "platform/state_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/write_all.h"

namespace platform {

namespace {

constexpr std::string_view kAppFolder = "/tavelox";
constexpr std::string_view kFileName = "/state";
constexpr std::string_view kNewPrefix = ".state.";
constexpr std::string_view kNewSuffix = ".tmp";

bool IsAbsolute(const char* value) {
    return value != nullptr && value[0] == '/';
}

// Creates each missing folder of `folder`, mode 0700.
bool MakeFolders(const std::string& folder, std::string& reason) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string prefix = folder.substr(0, slash);
        if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            reason = Because("cannot create a folder", errno);
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

// A new, empty file of its own in `folder`: the process id keeps two running programs
// apart, the counter one program's attempts.
int CreateTemporary(const std::string& folder, std::string& name, std::string& reason) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/" + std::string(kNewPrefix) + std::to_string(getpid()) + "." +
               std::to_string(counter++) + std::string(kNewSuffix);
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            reason = Because("cannot create a new file", errno);
            return -1;
        }
    }
    reason = "cannot create a new file: every name is taken";
    return -1;
}

bool SyncFolder(const std::string& folder, std::string& reason) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = Because("cannot open the folder", errno);
        return false;
    }
    bool synced = SaveSystemCalls.Fsync(fd) == 0;
    int error = errno;
    close(fd);
    if (!synced) reason = Because("cannot flush the folder", error);
    return synced;
}

// The process id in a new file's name ".state.PID.N.tmp", or 0 when it is not one.
pid_t NewFileOwner(std::string_view name) {
    if (name.substr(0, kNewPrefix.size()) != kNewPrefix || name.size() <= kNewSuffix.size() ||
        name.substr(name.size() - kNewSuffix.size()) != kNewSuffix) {
        return 0;
    }
    long pid = 0;
    for (std::size_t i = kNewPrefix.size(); i < name.size() && name[i] != '.'; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return static_cast<pid_t>(pid);
}

}  // namespace

std::string Because(std::string_view what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

StatePath SiblingPath(const StatePath& path, std::string_view name) {
    return StatePath{path.Folder, path.Folder + "/" + std::string(name)};
}

bool MakeStateFolder(const StatePath& path, std::string& reason) {
    return MakeFolders(path.Folder, reason);
}

bool SyncStateFolder(const StatePath& path, std::string& reason) {
    return SyncFolder(path.Folder, reason);
}
SaveCalls RealSaveCalls() {
    return SaveCalls{&::write, &::fsync, &::close, &::rename};
}

SaveCalls SaveSystemCalls = RealSaveCalls();

void RemoveStaleNewFiles(const StatePath& path) {
    DIR* folder = opendir(path.Folder.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = readdir(folder)) {
        pid_t owner = NewFileOwner(entry->d_name);
        if (owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH) {
            unlinkat(dirfd(folder), entry->d_name, 0);
        }
    }
    closedir(folder);
}

bool ResolveStatePath(StatePath& path, std::string& reason) {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (IsAbsolute(xdg)) {
        base = xdg;
    } else if (IsAbsolute(home)) {
        base = std::string(home) + "/.local/state";
    } else {
        reason = "no absolute HOME or XDG_STATE_HOME";
        return false;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (base == "/") base.clear();
    path.Folder = base + std::string(kAppFolder);
    path.File = path.Folder + std::string(kFileName);
    return true;
}

StateFileRead ReadStateFile(const std::string& file, std::size_t cap, std::string& text,
                            std::string& reason) {
    text.clear();
    // Non-blocking, so that a pipe put in the file's place cannot hang the start-up.
    int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A file where a folder of the path should be means no memory file either; the
        // first save then says why it cannot make the folder.
        if (errno == ENOENT || errno == ENOTDIR) return StateFileRead::kMissing;
        reason = Because("cannot open the file", errno);
        return StateFileRead::kFailed;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        int error = errno;
        close(fd);
        reason = Because("cannot read the file", error);
        return StateFileRead::kFailed;
    }
    if (!S_ISREG(info.st_mode)) {
        close(fd);
        reason = S_ISDIR(info.st_mode) ? Because("cannot read the file", EISDIR)
                                       : std::string("the file is not a regular file");
        return StateFileRead::kFailed;
    }
    // Room for the size the file has now, and one byte more to see it grow past the cap;
    // a file that grows while it is read gets more room up to that byte.
    std::size_t room =
        std::min(cap, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))) + 1;
    std::string buffer(room, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == buffer.size()) {
            if (buffer.size() > cap) break;
            buffer.resize(std::min(cap + 1, buffer.size() * 2));
        }
        ssize_t got = read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            int error = errno;
            close(fd);
            reason = Because("cannot read the file", error);
            return StateFileRead::kFailed;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    close(fd);
    if (filled > cap) return StateFileRead::kTooLarge;
    buffer.resize(filled);
    text = std::move(buffer);
    return StateFileRead::kRead;
}

bool SaveStateFile(const StatePath& path, std::string_view text, std::string& reason) {
    if (!MakeFolders(path.Folder, reason)) return false;
    std::string temporary;
    int fd = CreateTemporary(path.Folder, temporary, reason);
    if (fd < 0) return false;
    bool ok = true;
    const SaveCalls& calls = SaveSystemCalls;
    if (int error = WriteAll(fd, text, calls.Write); error != 0) {
        reason = Because("cannot write the new file", error);
        ok = false;
    } else if (calls.Fsync(fd) != 0) {
        reason = Because("cannot flush the new file", errno);
        ok = false;
    }
    if (calls.Close(fd) != 0 && ok) {
        reason = Because("cannot close the new file", errno);
        ok = false;
    }
    if (ok && calls.Rename(temporary.c_str(), path.File.c_str()) != 0) {
        reason = Because("cannot replace the file", errno);
        ok = false;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    return SyncFolder(path.Folder, reason);
}

bool SetStateFileAside(const StatePath& path, std::string& kept, std::string& reason) {
    for (int n = 0; n < 10000; ++n) {
        kept = path.File + ".bad";
        if (n > 0) kept.append(".").append(std::to_string(n));
        // link() fails rather than replace an existing name, so no kept copy is ever lost
        // to a name taken meanwhile.
        if (link(path.File.c_str(), kept.c_str()) == 0) {
            if (unlink(path.File.c_str()) != 0) {
                reason = Because("cannot remove the file after keeping a copy", errno);
                return false;
            }
            return SyncFolder(path.Folder, reason);
        }
        if (errno != EEXIST) {
            reason = Because("cannot keep a copy", errno);
            return false;
        }
    }
    reason = "cannot keep a copy: every name is taken";
    return false;
}

}  // namespace platform
