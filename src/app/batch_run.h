// A run without a screen: lines from -e, -f and standard input through the same line
// processing as the prompt, what the main window would show below each line written to
// standard output, and each failed line, with its place, to standard error. Nothing here
// starts the platform: no terminal is needed and none is touched.
#pragma once

#include <vector>

#include "app/command_options.h"

namespace app {

// The descriptors a batch run reads "-" from and writes to.
struct BatchStreams {
    int Input = 0;
    int Output = 1;
    int Errors = 2;
};

// Exit statuses of a run.
constexpr int kStatusAllRan = 0;
constexpr int kStatusLineFailed = 1;
constexpr int kStatusTrouble = 2;  // a wrong option, an unreadable file, unwritable output

// Evaluates `sources` in order on a freshly initialised calculator. Every file is opened
// first, so a missing one ends the run before any line runs. Returns the exit status; a
// closed output ends the run quietly with the status reached so far.
int RunBatch(const std::vector<BatchSource>& sources, BatchStreams streams = {});

}  // namespace app
