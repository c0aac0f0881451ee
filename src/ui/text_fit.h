// Text padded or cut to a width, and written at a place.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

// n copies of ch; empty for n <= 0; at most 255 characters.
std::string RepeatChar(char ch, std::int16_t n);
// s cut to `width` characters, or padded with blanks to `width`.
std::string PadOrCut(std::string_view s, std::uint8_t width);
// PadOrCut(s, width) at column x, row y of the current window.
void WriteAt(std::uint8_t x, std::uint8_t y, std::string_view s, std::uint8_t width);

}  // namespace ui
