/*
 * Gathers rows in Pending and writes them out once 65536 bytes are reached or a flush is asked
 * for, while error lines go straight to their own descriptor after such a flush.
 */
#include "app/batch_output.h"

#include <errno.h>

#include <string>

#include "platform/write_all.h"

namespace app {

namespace {

using platform::WriteAll;

constexpr std::size_t kFlushSize = 1 << 16;

std::string_view WithoutTrailingBlanks(std::string_view row) {
    std::size_t end = row.find_last_not_of(' ');
    // A row of blanks only gives npos and becomes an empty row.
    return row.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

void WriteRow(BatchOutput& out, std::string_view row) {
    out.Pending.append(WithoutTrailingBlanks(row));
    out.Pending.push_back('\n');
    if (out.Pending.size() >= kFlushSize) (void)FlushOutput(out);
}

bool FlushOutput(BatchOutput& out) {
    if (out.Closed || out.Error != 0) {
        // Rows are dropped after a failure, so Pending cannot grow for the rest of the run.
        out.Pending.clear();
        return false;
    }
    int error = WriteAll(out.Fd, out.Pending);
    out.Pending.clear();
    if (error == EPIPE) {
        out.Closed = true;
    } else {
        out.Error = error;
    }
    return error == 0;
}

void WriteErrorLine(BatchOutput& out, std::string_view text) {
    (void)FlushOutput(out);
    std::string line(WithoutTrailingBlanks(text));
    line.push_back('\n');
    // Standard error that cannot take the line leaves nowhere to say so.
    (void)WriteAll(out.ErrorFd, line);
}

}  // namespace app
