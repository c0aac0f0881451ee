#include "app/batch_output.h"

#include <errno.h>
#include <unistd.h>

namespace app {

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

// All of `text`, however many writes it takes; the errno of the failure, or 0.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t put = write(fd, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

}  // namespace

void WriteRow(BatchOutput& out, std::string_view row) {
    std::size_t end = row.find_last_not_of(' ');
    out.Pending.append(row.substr(0, end == std::string_view::npos ? 0 : end + 1));
    out.Pending.push_back('\n');
    if (out.Pending.size() >= kFlushSize) (void)FlushOutput(out);
}

bool FlushOutput(BatchOutput& out) {
    if (out.Closed || out.Error != 0) {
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
    std::string line(text);
    std::size_t end = line.find_last_not_of(' ');
    line.resize(end == std::string::npos ? 0 : end + 1);
    line.push_back('\n');
    // Standard error that cannot take the line leaves nowhere to say so.
    (void)WriteAll(out.ErrorFd, line);
}

}  // namespace app
