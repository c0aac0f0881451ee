// Writing a whole text to a file descriptor, however many writes it takes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace platform {

// A function with the contract of write(2).
using WriteCall = ssize_t (*)(int fd, const void* bytes, std::size_t count);

// Writes all of `text` to `fd`, going on after a write cut short or interrupted by a signal;
// 0 when it is all written, else the errno of the write that failed.
int WriteAll(int fd, std::string_view text);
// The same through `write`, which does each single write.
int WriteAll(int fd, std::string_view text, WriteCall write);

}  // namespace platform
