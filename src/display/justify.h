// Right-justification of number text, shared by every text form here.
#pragma once

#include <cstddef>
#include <string>

namespace display {

// Texts are short strings of at most 255 characters.
constexpr int kMaxTextLength = 255;

// Blanks in front of `text` until it is `width` long; a longer text stays whole. The padding
// stops at 255 characters, so that an oversized width never pushes the digits out of the text.
inline std::string RightJustify(const std::string& text, int width) {
    int target = width < kMaxTextLength ? width : kMaxTextLength;
    int length = static_cast<int>(text.size());
    if (length >= target) return text;
    std::string result(static_cast<std::size_t>(target - length), ' ');
    result += text;
    return result;
}

}  // namespace display
