// The characters of a command line: what may start one at the prompt and be typed in it.
#pragma once

#include "ui/keyboard.h"

namespace app {

// The blank, "!", "%", "*", "+", "-", ".", "/", the digits, "@", the letters of both cases,
// "[", "\", "]" and "^"; every other character is refused at the prompt.
const ui::CharSet& CommandChars();

}  // namespace app
