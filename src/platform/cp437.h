// Code page 437, the character set of the screen memory, and Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

char32_t Cp437ToUnicode(std::uint8_t code);
std::string Cp437ToUtf8(std::string_view bytes);
// For tests and literals: UTF-8 text to code page 437; characters code page 437 lacks
// become "?". Codes below 128 stay as they are.
std::string Utf8ToCp437(std::string_view text);

}  // namespace platform
