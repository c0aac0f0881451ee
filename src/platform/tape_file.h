// The tape file beside the memory: records appended one write each, under a lock that every
// program on the file takes for its appends and for replacing or setting aside the file, so
// that two programs never tear each other's records nor lose one to a replacement.
#pragma once

#include <string>
#include <string_view>

#include "platform/state_file.h"

namespace platform {

// An open descriptor of the tape file, kept between appends.
struct TapeLock {
    int Fd = -1;
    bool Held = false;
};

// Opens the file at path.File (creating it and its folders when missing, mode 0600 in 0700)
// and takes its exclusive lock, waiting while another program holds it. The descriptor then
// names the file now at the path, however often another program replaced it meanwhile.
bool LockTapeFile(TapeLock& lock, const StatePath& path, std::string& reason);
// Lets the lock go; the descriptor stays open for the next append.
void UnlockTapeFile(TapeLock& lock);
// Lets the lock go and closes the descriptor.
void CloseTapeFile(TapeLock& lock);

// Under the lock: appends `record` (whole lines with their line ends) with one write and
// flushes it with fdatasync. An empty file gets `header` first, in the same write. Bytes
// after the file's last line end, a record torn by a program killed in its write, are cut
// first, so that the new record starts a line of its own. A failed write is cut back, so
// the file is as it was.
bool AppendTapeRecord(TapeLock& lock, std::string_view header, std::string_view record,
                      std::string& reason);

}  // namespace platform
