// Writing a whole text to a file descriptor, however many writes it takes.
#pragma once

#include <string_view>

namespace platform {

// Writes all of `text` to `fd`, going on after a write cut short or interrupted by a signal;
// 0 when it is all written, else the errno of the write that failed.
int WriteAll(int fd, std::string_view text);

}  // namespace platform
