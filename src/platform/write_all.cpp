/*
 * The two-argument form hands the system's own write to the three-argument loop, so both share one
 * retry rule.
 */
#include "platform/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

int WriteAll(int fd, std::string_view text) {
    return WriteAll(fd, text, &::write);
}

int WriteAll(int fd, std::string_view text, WriteCall write) {
    while (!text.empty()) {
        ssize_t written = write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // With 3 of 10 bytes written, the next pass offers the other 7.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace platform
