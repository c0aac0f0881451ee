// What a PC cursor shape (first and last scan line of an 8-line cell) looks like on a
// terminal, which knows a hidden cursor, an underline and a block.
#pragma once

#include "platform/platform.h"

namespace platform {

enum class CursorLook { Hidden, Underline, Block };

// Bit 5 of the first line switches the PC cursor off; a cursor of four or more lines (the
// insert-mode half block) is a block, anything thinner an underline.
constexpr CursorLook CursorLookOf(CursorShape shape) {
    if ((shape.First & 0x20) != 0) return CursorLook::Hidden;
    if (shape.First <= shape.Last && shape.Last - shape.First >= 3) return CursorLook::Block;
    return CursorLook::Underline;
}

}  // namespace platform
