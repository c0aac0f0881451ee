// Where a batch run writes: standard output through a buffer, standard error at once. The
// buffer is written out before anything goes to standard error and before the run waits for
// input, so the order holds on a terminal and a line typed at `-f -` gets its answer.
#pragma once

#include <string>
#include <string_view>

namespace app {

struct BatchOutput {
    int Fd = 1;
    int ErrorFd = 2;
    std::string Pending;  // written to Fd by FlushOutput
    bool Closed = false;  // the reader went away (EPIPE): nothing more is written
    int Error = 0;        // errno of a failed write other than EPIPE
};

// Appends `row` without its trailing blanks, and a line end; flushes when much is pending.
void WriteRow(BatchOutput& out, std::string_view row);
// Writes out what is pending; false once the output is closed or has failed.
bool FlushOutput(BatchOutput& out);
// Flushes standard output, then writes `text` and a line end to standard error.
void WriteErrorLine(BatchOutput& out, std::string_view text);

}  // namespace app
