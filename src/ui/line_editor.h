// The single-line editor of the command line and of every typed field.
#pragma once

#include <cstdint>
#include <string>

#include "ui/keyboard.h"

namespace ui {

// Edits `line` in place at the cursor. maxLen (at least 1) is the longest text that may be
// typed. Esc and Ctrl-C discard the edit; every other ending key keeps it. `result` tells
// which key ended the edit.
void EditLine(std::string& line, const std::string& prompt, std::int16_t maxLen,
              const CharSet& allowed, FieldResult& result);

}  // namespace ui
