// One-key prompts.
#pragma once

#include <cstdint>
#include <string>

#include "ui/keyboard.h"

namespace ui {

// Shows `prompt` and a blank at (x, y) and waits for a key in `allowed` (letters upper-cased);
// other keys are ignored silently. The accepted key is echoed.
void ReadKeyInSet(std::uint8_t x, std::uint8_t y, char& ch, const std::string& prompt,
                  const CharSet& allowed);
// `question` + " (Y/N)? " at the cursor; true for Y or y.
bool AskYesNo(const std::string& question);

}  // namespace ui
