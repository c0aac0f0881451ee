// The memory file on disk (POSIX), and the pieces the other files beside it share. Where it lives,
// reading it with a size cap, saving it atomically and privately, and setting a refused file aside.
// Every failure comes back as a one-line reason; nothing here writes to the screen.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct StatePath {
    std::string Folder;  // the folder that holds the file, created on the first save
    std::string File;    // Folder + "/state"
};

// The path from the environment: $XDG_STATE_HOME/tavelox/state, or
// $HOME/.local/state/tavelox/state when XDG_STATE_HOME is unset, empty or not absolute.
// False when neither gives an absolute folder.
bool ResolveStatePath(StatePath& path, std::string& reason);

enum class StateFileRead {
    kRead,      // `text` holds the whole file
    kMissing,   // there is no file (nor folder) yet
    kTooLarge,  // a regular file larger than the cap; `text` holds nothing
    kFailed,    // it cannot be read (permission, a folder in its place, I/O error)
};

// Reads the regular file `file`, refusing to read more than `cap` bytes.
StateFileRead ReadStateFile(const std::string& file, std::size_t cap, std::string& text,
                            std::string& reason);

// The system calls by which a save writes, flushes, closes and renames, each with the
// contract of its POSIX namesake. They start as the real calls; tests put in their own to
// make one of them fail, and put the real ones back.
struct SaveCalls {
    ssize_t (*Write)(int fd, const void* bytes, std::size_t count);
    int (*Fsync)(int fd);
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
};
extern SaveCalls SaveSystemCalls;
// The real calls.
SaveCalls RealSaveCalls();

// Replaces the file with `text` atomically: a new file created exclusively (never through a
// symlink) in the same folder, mode 0600, written and flushed, renamed over the old one,
// then the folder flushed. Missing folders are created with mode 0700. On failure the old
// file is as it was.
bool SaveStateFile(const StatePath& path, std::string_view text, std::string& reason);

// Renames the file to the first free name of state.bad, state.bad.1, state.bad.2, ... in
// the same folder, never replacing a file; `kept` is the new path.
bool SetStateFileAside(const StatePath& path, std::string& kept, std::string& reason);

// The one-line reason for a failed system call: `what`, a colon and the system's text of
// `error`.
std::string Because(std::string_view what, int error);
// The last part of `path`: the name a notice gives a file kept aside.
std::string FileNameOf(const std::string& path);
// The file named `name` in the folder of `path`, such as the tape beside the memory.
StatePath SiblingPath(const StatePath& path, std::string_view name);
// Creates each missing folder of path.Folder, mode 0700.
bool MakeStateFolder(const StatePath& path, std::string& reason);
// Flushes path.Folder, so that names created, renamed or removed in it last on the disk.
bool SyncStateFolder(const StatePath& path, std::string& reason);

// Removes the new files that saves of programs no longer running left unfinished (killed
// between creating and renaming them); those of a running program stay. Best effort.
void RemoveStaleNewFiles(const StatePath& path);

}  // namespace platform
