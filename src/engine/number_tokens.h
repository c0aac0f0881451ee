// Number tokens: signed decimal numbers, and unsigned numbers that are decimal or carry a
// hexadecimal ("H") or binary ("B") suffix.
#pragma once

#include <string_view>

namespace engine {

// "." or a decimal digit: the characters with which a number may begin.
constexpr bool IsNumberStart(char c) {
    return c == '.' || (c >= '0' && c <= '9');
}

// A token of a sign followed by a number start: decimal only, "+" dropped, "-" kept.
// Pushes the value, or fails with "Invalid number: ".
void ReadSignedNumber(std::string_view token);
// A token beginning with a number start: decimal if it reads as one, else hexadecimal or
// binary by its suffix. Pushes the value, or fails with "Invalid number: ".
void ReadUnsignedNumber(std::string_view token);

}  // namespace engine
