// The tape: every line run at the prompt with what the main window showed below it and the
// local date and time, kept in the file `tape` beside the memory. Each line is appended as
// one record and flushed to the disk before the next prompt; the file is rewritten (as the
// memory is saved, atomically) only when it has grown past the entries kept. Batch runs
// never touch it; --no-memory (DisableMemory) keeps none.
#pragma once

#include <ctime>
#include <string_view>
#include <vector>

#include "app/tape_text.h"
#include "platform/platform.h"

namespace app {

constexpr std::size_t kTapeKeep = 10000;  // entries shown and kept
// The file may hold this many records more before it is rewritten with the last kTapeKeep,
// so that a full tape costs one rewrite every thousand lines, not one a line.
constexpr std::size_t kTapeSlack = 1000;

// At start-up, after LoadMemory: finds where the tape is. The file is read when the tape is
// first needed (KeepOnTape, TapeEntries); a refused file is then set aside as tape.bad
// (.bad.1, ...), or the tape turned off for the run, with a notice on row 3.
void StartTape();
// Keeps `line` (as typed) with `shown`, the transcript of what the line wrote (platform.h,
// SetOutputCopy), and whether it failed, unless the line is blank. A record that cannot be
// written is kept for the run and the reason shown on row 3.
void KeepOnTape(std::string_view line, const platform::Transcript& shown, bool failed);
// The entries of the tape, oldest first: those read from the file and this run's.
const std::vector<TapeEntry>& TapeEntries();

// Where the tape takes the time of a line; tests set a fixed clock.
using TapeClock = std::time_t (*)();
void SetTapeClock(TapeClock clock);
// Local date and time as the tape writes it, "YYYY-MM-DD HH:MM:SS".
std::string TapeTimeText(std::time_t when);

// --tape: the kept lines, oldest first, one a line to `out` (with `results`, each followed
// by the rows it showed, as a batch run writes them). Returns the exit status; a tape that
// cannot be read is said on `errors` with status 2. Reads the file only, without its lock.
int WriteTapeListing(bool results, int out = 1, int errors = 2);

}  // namespace app
