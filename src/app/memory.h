// Continuous memory: the kept part of the calculator state is read at start-up and saved
// after every change, so that ending the program in any way loses at most the line being
// typed. Notices about the memory file stand on screen row 3, between the banner and the
// main window, until the next key.
#pragma once

#include <string>

namespace app {

// Memory reads and writes nothing for the rest of the process (--no-memory). Call it
// before StartProgram.
void DisableMemory();
// Memory on again, its start value; for programs that run StartProgram more than once.
void EnableMemory();
// Whether DisableMemory is in force: the tape beside the memory is off with it.
bool MemoryDisabled();

// At start-up, right after InitCalcState: puts the saved state in place of the start
// values, or sets a refused file aside, or turns memory off for the run, with a notice.
void LoadMemory();
// Saves the kept state when it differs from what was last written or tried; a failed save
// is shown on row 3 and tried again at the next change.
void SaveMemory();

// Shows `text` on row 3 until the next key, in place of any notice there; the tape's
// notices stand there too.
void ShowMemoryNotice(const std::string& text);
// Removes the row 3 notice, if any; the main loop calls it when a key arrives.
void ClearMemoryNotice();

}  // namespace app
