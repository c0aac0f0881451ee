// The line-drawing characters of the two border styles, shared by the pop-up windows and
// the toolkit's boxes.
#pragma once

#include <cstdint>

namespace ui {

struct BorderCharSet {
    std::uint8_t Horizontal, Vertical, TopLeft, TopRight, BottomRight, BottomLeft;
};

// Style 1 single line, style 2 double line (code page 437).
constexpr BorderCharSet kBorderChars[3] = {
    {0, 0, 0, 0, 0, 0},
    {0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0},
    {0xCD, 0xBA, 0xC9, 0xBB, 0xBC, 0xC8},
};

// Whether `style` draws a line at all.
constexpr bool HasBorder(std::uint8_t style) {
    return style == 1 || style == 2;
}

}  // namespace ui
